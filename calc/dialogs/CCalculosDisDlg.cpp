#include "calc/dialogs/CCalculosDisDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "calc/DistanciaPolares.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "data/FicheroProyecto.h"
#include "data/RegistrosFichero.h"

BEGIN_MESSAGE_MAP(CCalculosDisDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CD_ELEGIR_INICIAL, OnElegirInicial)
    ON_BN_CLICKED(IDC_CD_ELEGIR_FINAL, OnElegirFinal)
    ON_BN_CLICKED(IDC_CD_CALCULAR, OnCalcular)
END_MESSAGE_MAP()

CCalculosDisDlg::CCalculosDisDlg(CWnd* padre) : CDialogoBRENZO(IDD_CALCULOS_DISTANCIA, padre) {}

void CCalculosDisDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CD_DISTANCIA, m_distancia);
    DDX_Text(dx, IDC_CD_FINAL, m_nombreFinal);
    DDX_Text(dx, IDC_CD_INICIAL, m_nombreInicial);
    DDX_Text(dx, IDC_CD_DIFCOTA, m_difCota);
    DDX_Text(dx, IDC_CD_AZIMUT, m_azimut);
    DDX_Text(dx, IDC_CD_PENDIENTE, m_pendiente);
}

BOOL CCalculosDisDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 2, 89));
    CDialogoBRENZO::OnInitDialog();
    if (!RutaPuntos(m_rutaPuntos)) {
        OnCancel();
        return TRUE;
    }
    if (ContarRegistros(m_rutaPuntos) == -1) {
        MensajeError(2, 6, 19);
        OnCancel();
        return TRUE;
    }
    m_distancia.Empty();
    m_azimut.Empty();
    m_difCota.Empty();
    SetDlgItemText(IDC_CD_ETIQUETA_INICIAL, LeeMensaje(2, 2, 90));
    SetDlgItemText(IDC_CD_ETIQUETA_FINAL, LeeMensaje(2, 2, 91));
    SetDlgItemText(IDC_CD_CALCULAR, LeeMensaje(2, 1, 10));
    SetDlgItemText(IDC_CD_GRUPO, LeeMensaje(2, 1, 8));
    SetDlgItemText(IDC_CD_ETIQUETA_DISTANCIA, LeeMensaje(2, 2, 92));
    SetDlgItemText(IDC_CD_ETIQUETA_AZIMUT, LeeMensaje(2, 1, 18));
    SetDlgItemText(IDC_CD_ETIQUETA_DIFCOTA, LeeMensaje(2, 1, 21));
    SetDlgItemText(IDC_CD_ETIQUETA_PENDIENTE, LeeMensaje(0, 2, 11));
    UpdateData(FALSE);
    return TRUE;
}

void CCalculosDisDlg::Elegir(PuntoNombrado_t& punto, CString& nombre)
{
    UpdateData(TRUE);
    PuntoElegido_t elegido;
    if (ElegirPuntoCalculo(this, Punto3D{}, elegido)) {
        nombre = elegido.nombre;
        punto.nombre = elegido.nombre;
        punto.punto = elegido.punto;
        punto.elegido = 1;
    }
    UpdateData(FALSE);
}

int CCalculosDisDlg::TomarPunto(PuntoNombrado_t& punto, const CString& nombre, int edicion)
{
    if (TomarPuntoTecleado(m_rutaPuntos, nombre, punto))
        return 1;
    // Results of other points are not left beside the name refused.
    m_distancia.Empty();
    m_azimut.Empty();
    m_difCota.Empty();
    m_pendiente.Empty();
    UpdateData(FALSE);
    GotoDlgCtrl(GetDlgItem(edicion));
    return 0;
}

void CCalculosDisDlg::OnCalcular()
{
    UpdateData(TRUE);
    if (!TomarPunto(m_inicial, m_nombreInicial, IDC_CD_INICIAL) || !TomarPunto(m_final, m_nombreFinal, IDC_CD_FINAL))
        return;
    const DistanciaEntrePuntos_t r = CalcularDistanciaEntrePuntos(m_inicial.punto, m_final.punto);
    m_distancia = FormatearTexto("%0.3lf", r.distancia).c_str();
    m_azimut = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, r.azimut)).c_str();
    m_difCota = FormatearTexto("%0.3lf", r.difCota).c_str();
    m_pendiente = FormatearTexto("%0.3lf", r.pendiente).c_str();
    UpdateData(FALSE);
}
