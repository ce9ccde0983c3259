#include "calc/dialogs/CCalculosCalDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/Rasante.h"
#include "road/TablaEje.h"

BEGIN_MESSAGE_MAP(CCalculosCalDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CP_CALCULAR, OnCalcular)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_PUNTOS[] = {
    {IDC_CP_ETIQUETA_PK, 2, 1, 16},     {IDC_CP_ETIQUETA_DESPLAZAMIENTO, 3, 9, 83}, {IDC_CP_CALCULAR, 2, 1, 10},
    {IDC_CP_ETIQUETA_X, 2, 9, 182},     {IDC_CP_ETIQUETA_Y, 2, 9, 183},             {IDC_CP_ETIQUETA_COTA, 2, 1, 17},
    {IDC_CP_ETIQUETA_AZIMUT, 2, 1, 18}, {IDC_CP_ETIQUETA_RADIO, 2, 1, 19},          {IDC_CP_ETIQUETA_PENDIENTE, 3, 9, 84},
};

} // namespace

CCalculosCalDlg::CCalculosCalDlg(CWnd* padre) : CDialogoBRENZO(IDD_CALCULOS_PUNTOS, padre) {}

void CCalculosCalDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CP_ETIQUETA_COTA, m_etiquetaCota);
    DDX_Control(dx, IDC_CP_ETIQUETA_PENDIENTE, m_etiquetaPendiente);
    DDX_Text(dx, IDC_CP_PK, m_pk);
    DDX_Text(dx, IDC_CP_DESPLAZAMIENTO, m_desplazamiento);
    DDX_Text(dx, IDC_CP_X, m_x);
    DDX_Text(dx, IDC_CP_Y, m_y);
    DDX_Text(dx, IDC_CP_COTA, m_cota);
    DDX_Text(dx, IDC_CP_PENDIENTE, m_pendiente);
    DDX_Text(dx, IDC_CP_RADIO, m_radio);
    DDX_Text(dx, IDC_CP_AZIMUT, m_azimut);
}

BOOL CCalculosCalDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(0, 2, 38));
    CDialogoBRENZO::OnInitDialog();
    if (!CargarEje()) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    m_x.Empty();
    m_y.Empty();
    m_cota.Empty();
    m_pendiente.Empty();
    m_radio.Empty();
    m_azimut.Empty();
    FijarTextosControles(this, TEXTOS_PUNTOS);
    UpdateData(FALSE);
    return TRUE;
}

int CCalculosCalDlg::CargarEje()
{
    if (!RutaEje(m_rutaEje, 1))
        return 0;
    if (LeerRutaProyecto(m_rutaRasante, TIPO_RASANTE, ProyectoActual) != 1)
        m_rutaRasante[0] = '\0';
    if (planimetrico) {
        m_etiquetaCota.EnableWindow(FALSE);
        m_etiquetaPendiente.EnableWindow(FALSE);
        m_rutaRasante[0] = '\0';
    }
    const int n = ContarRegistros(m_rutaEje);
    if (n < 0)
        return 0;
    m_eje.assign(static_cast<std::size_t>(n) + 1, Eje_t{});
    m_numEje = n;
    return LeerEjeTabla(m_eje.data(), m_rutaEje, n + 1);
}

int CCalculosCalDlg::ValidarDatos(double* pk, double* desplazamiento)
{
    UpdateData(TRUE);
    double primero = 0.0, ultimo = 0.0;
    if (!LeerPkExtremosEje(m_rutaEje, &primero, &ultimo))
        return 0;
    return LeerRealTecleado(this, IDC_CP_PK, m_pk, pk, primero, ultimo) &&
           LeerRealTecleado(this, IDC_CP_DESPLAZAMIENTO, m_desplazamiento, desplazamiento);
}

void CCalculosCalDlg::OnCalcular()
{
    double pk = 0.0, desplazamiento = 0.0;
    if (!ValidarDatos(&pk, &desplazamiento))
        return;
    double cota = 0.0, pendiente = 0.0;
    if (m_rutaRasante[0]) {
        if (!CalcularCotaRasanteFichero(m_rutaRasante, pk, &cota, 1))
            return;
        if (!PendienteRasanteFichero(pendiente, m_rutaRasante, pk))
            pendiente = 0.0;
    }
    Punto3D eje, punto;
    double azimut = 0.0, radio = 0.0, azimutPunto = 0.0, radioPunto = 0.0;
    if (!CalcularPuntoPkDesplazamiento(m_numEje, m_eje.data(), pk, 0.0, &eje, &azimut, &radio) ||
        !CalcularPuntoPkDesplazamiento(m_numEje, m_eje.data(), pk, desplazamiento, &punto, &azimutPunto,
                                       &radioPunto)) {
        MensajeError(2, 6, 18);
        return;
    }
    m_x = FormatearTexto("%0.3lf", punto.x).c_str();
    m_y = FormatearTexto("%0.3lf", punto.y).c_str();
    m_azimut = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, azimut)).c_str();
    m_radio = FormatearTexto("%0.3lf", radio).c_str();
    if (m_rutaRasante[0]) {
        m_pendiente = FormatearTexto("%0.3lf", pendiente).c_str();
        m_cota = FormatearTexto("%0.3lf", cota).c_str();
    } else {
        m_pendiente.Empty();
        m_cota.Empty();
    }
    UpdateData(FALSE);
}
