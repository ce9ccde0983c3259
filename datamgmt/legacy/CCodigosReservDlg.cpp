#include "datamgmt/legacy/CCodigosReservDlg.h"

#include <cstring>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "datamgmt/CListadoCodigos.h"

BEGIN_MESSAGE_MAP(CCodigosReservDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CRS_ELEGIR_EJE, OnElegirCodigoEje)
    ON_BN_CLICKED(IDC_CRS_ELEGIR_LON, OnElegirCodigoLon)
    ON_BN_CLICKED(IDC_CRS_ELEGIR_TRA, OnElegirCodigoTra)
END_MESSAGE_MAP()

namespace {

constexpr int TIPO_CODIGO_LINEA = 1;
constexpr int OCULTOS[] = {IDC_CRS_ETIQUETA_EJE, IDC_CRS_EJE, IDC_CRS_ELEGIR_EJE,
                           IDC_CRS_ETIQUETA_TRA, IDC_CRS_TRA, IDC_CRS_ELEGIR_TRA};

// The configured code, or the catalogue's default when it is empty.
const char* CodigoOPorDefecto(const char* codigo, int numero)
{
    return codigo[0] != '\0' ? codigo : LeeMensaje(0, 10, numero);
}

void CopiarCodigo(char (&destino)[LARGO_CODIGO_RESERVADO + 1], const CString& codigo)
{
    CopiarTexto(destino, codigo.Str(), LARGO_CODIGO_RESERVADO);
}

} // namespace

int CCodigosReservDlg::EsCodigoDeLinea(const Vector<def_codigo_t>& codigos, const char* codigo, int tipo)
{
    def_codigo_t definicion;
    return LeerDefinicionCodigo(codigos, codigo, definicion) && definicion.tipo == tipo ? 1 : 0;
}

CCodigosReservDlg::CCodigosReservDlg(CWnd* padre) : CDialogoBRENZO(IDD_CODIGOS_RESERVADOS, padre)
{
    RutaBiblioteca[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CCodigosReservDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CRS_EJE, CodigoEje);
    DDX_Text(dx, IDC_CRS_LON, CodigoLon);
    DDX_Text(dx, IDC_CRS_TRA, CodigoTra);
}

BOOL CCodigosReservDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 10, 56));
    CDialogoBRENZO::OnInitDialog();
    configuracionLeida = CargarConfiguracion(&ConfiguracionLeida);
    if (!configuracionLeida)
        return TRUE;
    for (int id : OCULTOS)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_CRS_ETIQUETA_LON, LeeMensaje(1, 3, 79));
    CodigoEje = CodigoOPorDefecto(ConfiguracionLeida.codReservEje, 30);
    CodigoLon = CodigoOPorDefecto(ConfiguracionLeida.codReservLon, 51);
    CodigoTra = CodigoOPorDefecto(ConfiguracionLeida.codReservTra, 33);
    for (int id : {IDC_CRS_ELEGIR_EJE, IDC_CRS_ELEGIR_TRA, IDC_CRS_ELEGIR_LON})
        SetDlgItemText(id, LeeMensaje(0, 10, 17));
    UpdateData(FALSE);
    RutaCodigos(RutaBiblioteca);
    return TRUE;
}

void CCodigosReservDlg::ElegirCodigo(CString& codigo)
{
    UpdateData(TRUE);
    const CString anterior = codigo;
    CListadoCodigos listado;
    MostrarYGuardar(listado);
    const int fila = listado.FilaActual;
    const bool elegida = fila >= 0 && fila < listado.Registros.NumElementos();
    char elegido[256] = "";
    if (elegida) {
        CopiarTexto(elegido, listado.Registros[fila].codigo, sizeof elegido - 1);
        RecortarCodigo(elegido);
    }
    codigo = anterior;
    if (elegida) {
        // The library as the listing left it.
        Vector<def_codigo_t> codigos(128);
        int cuantos = 0;
        LeerBibliotecaCodigos(cuantos, codigos, RutaBiblioteca);
        if (EsCodigoDeLinea(codigos, elegido, TIPO_CODIGO_LINEA))
            codigo = elegido;
        else
            MensajeError(0, 10, 57);
    }
    UpdateData(FALSE);
}

void CCodigosReservDlg::OnElegirCodigoEje() { ElegirCodigo(CodigoEje); }
void CCodigosReservDlg::OnElegirCodigoLon() { ElegirCodigo(CodigoLon); }
void CCodigosReservDlg::OnElegirCodigoTra() { ElegirCodigo(CodigoTra); }

void CCodigosReservDlg::OnOK()
{
    // Without the configuration read there is nothing to write back: writing
    // would empty every field of the file.
    if (!configuracionLeida) {
        CDialogoBRENZO::OnCancel();
        return;
    }
    UpdateData(TRUE);
    CopiarCodigo(ConfiguracionLeida.codReservEje, CodigoEje);
    CopiarCodigo(ConfiguracionLeida.codReservTra, CodigoTra);
    CopiarCodigo(ConfiguracionLeida.codReservLon, CodigoLon);
    if (!GuardarConfiguracion(ConfiguracionLeida)) {
        MensajeError(2, 6, 30);
        return;
    }
    CDialogoBRENZO::OnOK();
}
