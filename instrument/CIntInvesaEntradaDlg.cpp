#include "instrument/CIntInvesaEntradaDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListadosSeleccion.h"
#include "instrument/CInterInvDlg.h"
#include "instrument/CInterInvProyeccDlg.h"

BEGIN_MESSAGE_MAP(CIntInvesaEntradaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_IIE_ELEGIR, OnElegirBase)
END_MESSAGE_MAP()

void CIntInvesaEntradaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_IIE_ALTURA, textoAltura);
    DDX_Text(dx, IDC_IIE_NOMBRE, textoNombre);
}

BOOL CIntInvesaEntradaDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarPantallaCompleta(0);
    FijarTitulo(LeeMensaje(3, 9, 46));
    CDialogoBRENZO::OnInitDialog();
    textoAltura = FormatearTexto("%0.3lf", AlturaAparato);
    if (BaseActual[0] != '\0')
        textoNombre = BaseActual;
    UpdateData(FALSE);
    SetDlgItemText(IDC_IIE_ETIQUETA_ALTURA, LeeMensaje(3, 9, 47));
    SetDlgItemText(IDC_IIE_ETIQUETA_NOMBRE, LeeMensaje(3, 9, 46));
    EnfocarAlAbrir(IDC_IIE_NOMBRE);
    return TRUE;
}

void CIntInvesaEntradaDlg::OnElegirBase()
{
    char rutaBases[257] = {};
    if (!RutaBases(rutaBases))
        return;
    UpdateData(TRUE);
    Bse_t elegida;
    InicializarBase(elegida);
    if (ElegirEnListadoBases(rutaBases, &elegida) && elegida.nombre[0] != '\0')
        textoNombre = elegida.nombre;
    UpdateData(FALSE);
}

void CIntInvesaEntradaDlg::OnOK()
{
    char rutaBases[257] = {};
    char rutaLibreta[257] = {};
    if (!RutaBases(rutaBases) || !RutaLevantamiento(rutaLibreta))
        return;
    UpdateData(TRUE);
    if (textoNombre.IsEmpty()) {
        MensajeError(3, 9, 48);
        return;
    }
    double altura = 0.0;
    if (!LeerAlturaAparatoTecleada(this, IDC_IIE_ALTURA, textoAltura, &altura))
        return;
    CInterInvProyeccDlg proyeccion(this);
    if (proyeccion.DoModal() == 2)
        return;
    CInterInvDlg inversa(this);
    CopiarTexto(inversa.nombreEstacion, textoNombre.Str(), sizeof inversa.nombreEstacion - 1);
    const double alturaAnterior = AlturaAparato;
    AlturaAparato = altura;
    inversa.alturaAparato = AlturaAparato;
    inversa.proyeccionUTM = proyeccion.utm;
    inversa.factorEscala = proyeccion.factorEscala;
    inversa.huso = proyeccion.huso;
    const INT_PTR resultado = inversa.DoModal();
    // A resection that set up nothing leaves the station's height as it
    // was: the old station and correction with a new height is no set-up.
    if (resultado != 1 && resultado != -1000)
        AlturaAparato = alturaAnterior;
    if (resultado == 2 || resultado == -2000)
        CDialogoBRENZO::OnCancel();
    else if (resultado == 1 || resultado == -1000)
        CDialogoBRENZO::OnOK();
}

void CIntInvesaEntradaDlg::OnCancel() { CDialogoBRENZO::OnCancel(); }
