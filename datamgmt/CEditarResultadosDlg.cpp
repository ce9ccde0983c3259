/*
 * Loads a whole results file into memory and pages through it without writing anything back.
 * OnInitDialog fills Resultados through LeerResultados; after that the buttons just move
 * RegistroActual and call MostrarRegistro, which turns the record at that index into strings for
 * DoDataExchange to carry to the controls. The index must stay between 0 and NumElementos() - 1.
 */
#include "datamgmt/CEditarResultadosDlg.h"

#include <algorithm>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/Proyecto.h"

BEGIN_MESSAGE_MAP(CEditarResultadosDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_ER_PRIMERO, OnPrimero)
    ON_BN_CLICKED(IDC_ER_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_ER_SIGUIENTE, OnSiguiente)
    ON_BN_CLICKED(IDC_ER_ULTIMO, OnUltimo)
END_MESSAGE_MAP()

CEditarResultadosDlg::CEditarResultadosDlg(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_RESULTADOS, padre)
{
    FijarTitulo(LeeMensaje(0, 2, 28));
    AnadirBotonCancelar();
}

void CEditarResultadosDlg::DoDataExchange(CDataExchange* d)
{
    // The parameter is called d here because dx would hide the member string bound to IDC_ER_DX.
    CDialogoBRENZO::DoDataExchange(d);
    DDX_Text(d, IDC_ER_FECHA, fecha);
    DDX_Text(d, IDC_ER_OBJETIVO, objetivo);
    DDX_Text(d, IDC_ER_DESCRIPCION, descripcion);
    DDX_Text(d, IDC_ER_X, x);
    DDX_Text(d, IDC_ER_Y, y);
    DDX_Text(d, IDC_ER_Z, z);
    DDX_Text(d, IDC_ER_DX, dx);
    DDX_Text(d, IDC_ER_DY, dy);
    DDX_Text(d, IDC_ER_DZ, dz);
}

int CEditarResultadosDlg::LeerResultados()
{
    char nota[256] = "";
    char mensaje[256] = "";
    if (!LeerFicheroResultados(Resultados, RutaResultados, nota, mensaje)) {
        MensajeError(mensaje);
        return 0;
    }
    return 1;
}

BOOL CEditarResultadosDlg::OnInitDialog()
{
    CDialogoBRENZO::OnInitDialog();
    RegistroActual = 0;
    if (!LeerResultados() || Resultados.NumElementos() == 0) {
        // An empty file ends the dialog as a failed read does: MostrarRegistro below would index
        // element 0 of an empty vector.
        MensajeError(0, 3, 78);
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    GetDlgItem(IDC_ER_BOTON_OCULTO)->ShowWindow(SW_HIDE);
    static const TextoControl textos[] = {
        {IDC_ER_MARCO_PUNTO, 0, 2, 29},
        {IDC_ER_MARCO_DIFERENCIAS, 0, 2, 30},
        {IDC_ER_ETIQUETA_DESCRIPCION, 0, 1, 71},
    };
    FijarTextosControles(this, textos);
    MostrarRegistro();
    return TRUE;
}

void CEditarResultadosDlg::MostrarRegistro()
{
    const PuntoRes_t& r = Resultados[RegistroActual];
    fecha = (std::string(r.hora) + "  " + r.fecha).c_str();
    objetivo = r.notas;
    descripcion = r.descripcion;
    CString* textos[] = {&x, &y, &z, &dx, &dy, &dz};
    // Must keep the order of textos, as the loop pairs the two arrays by index. The no-value mark
    // is tested for all six numbers; others get three decimals, so 12.3456 shows as 12.346.
    const double valores[] = {r.xMedido, r.yMedido, r.zMedido, r.dx, r.dy, r.dz};
    // A dZ without a design height is none.
    for (int i = 0; i < 6; ++i)
        *textos[i] = valores[i] == COTA_PROYECTO_SIN_VALOR ? "-" : FormatearTexto("%0.3lf", valores[i]).c_str();
    UpdateData(FALSE);
}

void CEditarResultadosDlg::OnPrimero()
{
    RegistroActual = 0;
    MostrarRegistro();
}

void CEditarResultadosDlg::OnAnterior()
{
    // On the first record this is max(-1, 0) = 0, so the same record is shown again.
    RegistroActual = std::max(RegistroActual - 1, 0);
    MostrarRegistro();
}

void CEditarResultadosDlg::OnSiguiente()
{
    // With 5 records and index 4 this is min(5, 4) = 4, which keeps the index inside the vector.
    RegistroActual = std::min(RegistroActual + 1, Resultados.NumElementos() - 1);
    MostrarRegistro();
}

void CEditarResultadosDlg::OnUltimo()
{
    RegistroActual = Resultados.NumElementos() - 1;
    MostrarRegistro();
}
