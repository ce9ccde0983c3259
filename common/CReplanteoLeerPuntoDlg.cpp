#include "common/CReplanteoLeerPuntoDlg.h"

#include <cstdio>

#include "app/Configuracion.h"
#include "app/Mensajes.h"

BEGIN_MESSAGE_MAP(CReplanteoLeerPuntoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_RLP_BUSCAR, OnBuscar)
    ON_BN_CLICKED(IDC_RLP_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_RLP_SIGUIENTE, OnSiguiente)
    ON_BN_CLICKED(IDC_RLP_BASES, OnBases)
    ON_BN_CLICKED(IDC_RLP_PUNTOS, OnPuntos)
    ON_BN_CLICKED(IDC_RLP_LISTA, OnLista)
    ON_BN_CLICKED(IDC_RLP_VER_PUNTOS, OnVerPuntos)
    ON_BN_CLICKED(IDC_RLP_CAD, OnCad)
    ON_BN_CLICKED(IDC_RLP_MEDIR, OnMedir)
    ON_EN_SETFOCUS(IDC_RLP_X, OnTecleo)
    ON_EN_SETFOCUS(IDC_RLP_Y, OnTecleo)
    ON_EN_SETFOCUS(IDC_RLP_Z, OnTecleo)
    ON_BN_CLICKED(IDC_RLP_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CReplanteoLeerPuntoDlg::CReplanteoLeerPuntoDlg(CWnd* padre) : CDialogoBRENZO(IDD_LEER_PUNTO, padre) {}

void CReplanteoLeerPuntoDlg::FijarPuntoInicial(const Punto3D& punto, int ocultar)
{
    puntoX = punto.x;
    puntoY = punto.y;
    puntoZ = punto.z;
    ocultarMedir = ocultar;
}

void CReplanteoLeerPuntoDlg::FijarPuntoInicialNumero(const Punto3D& punto, int numero, int ocultar)
{
    FijarPuntoInicial(punto, ocultar);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d", numero);
    textoNumero = texto;
}

void CReplanteoLeerPuntoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_RLP_VER_PUNTOS, botonVerPuntos);
    DDX_Control(dx, IDC_RLP_LISTA, botonLista);
    DDX_Control(dx, IDC_RLP_BUSCAR, botonBuscar);
    DDX_Text(dx, IDC_RLP_X, textoX);
    DDX_Text(dx, IDC_RLP_Y, textoY);
    DDX_Text(dx, IDC_RLP_Z, textoZ);
    DDX_Text(dx, IDC_RLP_NUMERO, textoNumero);
    DDX_Radio(dx, IDC_RLP_BASES, tipoFichero);
    DDX_Text(dx, IDC_RLP_CODIGO, textoCodigo);
    DDX_Text(dx, IDC_RLP_ETIQUETA_NUMERO, textoEtiquetaNumero);
    DDX_Text(dx, IDC_RLP_NOMBRE, textoNombre);
    DDX_Control(dx, IDC_RLP_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RLP_CAD, botonCad);
}

BOOL CReplanteoLeerPuntoDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 2, 77));
    CDialogoBRENZO::OnInitDialog();
    AbrirLeerPunto(*this);
    const bool sinPuntos = rutaPuntos[0] == '\0';
    const bool sinBases = rutaBases[0] == '\0';
    if (sinPuntos && sinBases) {
        for (int id : {IDC_RLP_LISTA, IDC_RLP_BUSCAR, IDC_RLP_NOMBRE, IDC_RLP_BASES, IDC_RLP_PUNTOS})
            GetDlgItem(id)->EnableWindow(FALSE);
    } else if (sinPuntos) {
        GetDlgItem(IDC_RLP_PUNTOS)->EnableWindow(FALSE);
    } else if (sinBases) {
        GetDlgItem(IDC_RLP_BASES)->EnableWindow(FALSE);
    }
    // After the base dialog's own focus move, which is posted too.
    PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(IDC_RLP_NUMERO)->GetSafeHwnd()), TRUE);
    if (mostrarMedir == 0 || ocultarMedir != 0)
        botonMedir.ShowWindow(SW_HIDE);
    botonVerPuntos.LoadBitmaps(BmpVerPuntos, BmpVerPuntos, BmpVerPuntos);
    SetDlgItemText(IDC_RLP_GRUPO_COORDENADAS, LeeMensaje(2, 1, 83));
    SetDlgItemText(IDC_RLP_ETIQUETA_CODIGO, LeeMensaje(2, 2, 86));
    SetDlgItemText(IDC_RLP_GRUPO_TIPO, LeeMensaje(2, 2, 80));
    SetDlgItemText(IDC_RLP_BASES, LeeMensaje(2, 2, 78));
    SetDlgItemText(IDC_RLP_PUNTOS, LeeMensaje(2, 2, 70));
    SetDlgItemText(IDC_RLP_MEDIR, LeeMensaje(2, 1, 85));
    SetDlgItemText(IDC_RLP_BUSCAR, LeeMensaje(2, 2, 67));
    UpdateData(FALSE);
    return FALSE;
}

void CReplanteoLeerPuntoDlg::OnBuscar()
{
    UpdateData(TRUE);
    if (BuscarLeerPunto(*this))
        UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::Pasar(int paso)
{
    UpdateData(TRUE);
    if (PasarLeerPunto(*this, paso))
        UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::ElegirFichero(int tipo)
{
    ElegirFicheroLeerPunto(*this, tipo);
    UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::OnLista()
{
    UpdateData(TRUE);
    ListadoLeerPunto(*this);
    UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::OnVerPuntos()
{
    if (VistaPuntosLeerPunto(*this))
        UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::OnCad()
{
    if (DibujoLeerPunto(*this))
        UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::OnMedir()
{
    // What was typed meanwhile stays in the controls the measurement refreshes.
    UpdateData(TRUE);
    if (MedirLeerPunto(*this))
        UpdateData(FALSE);
}

void CReplanteoLeerPuntoDlg::OnTecleo()
{
    UpdateData(TRUE);
    TecleoLeerPunto(*this);
    UpdateData(FALSE);
}

BOOL CReplanteoLeerPuntoDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == ConfiguracionActual.TeclaRapida) {
        GotoDlgCtrl(&botonBuscar);
        OnMedir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void CReplanteoLeerPuntoDlg::OnOK()
{
    UpdateData(TRUE);
    const int ids[4] = {IDC_RLP_X, IDC_RLP_Y, IDC_RLP_Z, IDC_RLP_NUMERO};
    static_assert(RECHAZADO_NOMBRE == 3);
    const int refusado = AceptarLeerPunto(*this);
    if (refusado >= 0) {
        GotoDlgCtrl(GetDlgItem(ids[refusado]));
        return;
    }
    CDialogoBRENZO::OnOK();
}
