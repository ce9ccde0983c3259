#include "instrument/CIntInversaResDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "instrument/Equipo.h"
#include "instrument/EquipoOrientacion.h"
#include "instrument/InicioEquipo.h"
#include "instrument/ProyeccionInversa.h"

BEGIN_MESSAGE_MAP(CIntInversaResDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_IIR_CALCULO, OnCalculo)
    ON_BN_CLICKED(IDC_IIR_ANAMORFOSIS, OnAnamorfosis)
    ON_BN_CLICKED(IDC_IIR_PLANAS, OnPlanas)
    ON_BN_CLICKED(IDC_IIR_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

void CIntInversaResDlg::FijarDatos(const Punto3D& punto, double calculada, double anamorfosis, double az,
                                   double altura)
{
    estacion = punto;
    escalaCalculada = calculada;
    escalaAnamorfosis = anamorfosis;
    azimut = az;
    alturaAparato = altura;
}

void CIntInversaResDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_IIR_X, textoX);
    DDX_Text(dx, IDC_IIR_Y, textoY);
    DDX_Text(dx, IDC_IIR_Z, textoZ);
    DDX_Text(dx, IDC_IIR_ESCALA, textoEscala);
    DDX_Radio(dx, IDC_IIR_CALCULO, eleccion);
}

BOOL CIntInversaResDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    textoX = FormatearTexto("%0.3lf", estacion.x);
    textoY = FormatearTexto("%0.3lf", estacion.y);
    textoZ = FormatearTexto("%0.3lf", estacion.z);
    textoEscala = FormatearTexto("%0.6lf", escalaCalculada);
    eleccion = 0;
    UpdateData(FALSE);
    return TRUE;
}

void CIntInversaResDlg::MostrarEscala(double escala)
{
    UpdateData(TRUE);
    textoEscala = FormatearTexto("%0.6lf", escala);
    UpdateData(FALSE);
}

void CIntInversaResDlg::OnCalculo() { MostrarEscala(escalaCalculada); }
void CIntInversaResDlg::OnAnamorfosis() { MostrarEscala(escalaAnamorfosis); }
void CIntInversaResDlg::OnPlanas() { MostrarEscala(1.0); }

void CIntInversaResDlg::OnOK()
{
    UpdateData(TRUE);
    double escala = 0.0;
    if (!LeerRealTecleado(this, IDC_IIR_ESCALA, textoEscala, &escala))
        return;
    if (!(escala >= ESCALA_INVERSA_MINIMA && escala <= ESCALA_INVERSA_MAXIMA)) {
        MensajeError(2, 6, 56);
        GetDlgItem(IDC_IIR_ESCALA)->SetFocus();
        return;
    }
    // The station changes from here: until it is written as oriented, a
    // start after a power loss asks for an orientation.
    if (!MarcarUltimaBaseAntesDeOrientar())
        return;
    Bse_t base;
    InicializarBase(base);
    CopiarTexto(base.nombre, BaseActual, sizeof base.nombre - 1);
    base.x = estacion.x;
    base.y = estacion.y;
    base.z = estacion.z;
    base.factorEscala = escala;
    char ruta[257] = {};
    // The base of that name takes the new record in one rewrite, so a
    // failure leaves the file as it was.
    const int hayFichero = LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1;
    int guardada = hayFichero;
    if (hayFichero) {
        int indice = -1;
        Bse_t anterior;
        if (BuscarIndiceBase(base.nombre, ruta, indice) && LeerBase(ruta, indice, anterior)) {
            // Its coordinates and scale are the station's now; what the crew
            // wrote of the mark stays.
            CopiarTexto(base.texto, anterior.texto, sizeof base.texto - 1);
            guardada = ReemplazarBase(ruta, indice, base);
        } else {
            guardada = InsertarBaseOrdenada(ruta, base);
        }
    }
    // A write the file refused has been told once, with the file. A
    // station the bases file did not take is no station to set up: a
    // restart would restore it at the file's old coordinates. The dialog
    // stays, the station state and the instrument untouched, and the last
    // station's file says it is not oriented.
    if (!hayFichero)
        MensajeError(2, 6, 57);
    if (!guardada)
        return;
    MensajeInformacion(2, 8, 59);
    EstacionX = estacion.x;
    EstacionY = estacion.y;
    EstacionZ = estacion.z;
    FactorEscala = escala;
    // The station stays on screen when its orientation could not be checked.
    if (!Orientar())
        return;
    EndDialog(IDOK);
}

void CIntInversaResDlg::OnCancel() { EndDialog(IDCANCEL); }

int CIntInversaResDlg::Orientar()
{
    AlturaAparato = alturaAparato;
    const int tomado = EquipoOrientaAparato(azimut);
    double c = 0.0;
    int leida = 0;
    if (!ComprobarCirculo(azimut, tomado, EsEquipoLocal(), &c, &leida)) {
        OrientacionNoComprobada();
        return 0;
    }
    if (leida) {
        CorreccionOrientacion = c;
        CorreccionUltimaOrientacion = c;
    }
    EstacionOrientada = 1;
    EstacionEstablecida = 1;
    GuardarUltimaBase();
    return 1;
}
