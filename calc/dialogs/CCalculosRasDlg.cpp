#include "calc/dialogs/CCalculosRasDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "road/Rasante.h"

BEGIN_MESSAGE_MAP(CCalculosRasDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CR_CALCULAR, OnCalcular)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_RASANTE[] = {
    {IDC_CR_ETIQUETA_PK, 0, 1, 93},        {IDC_CR_ETIQUETA_COTA, 0, 1, 99}, {IDC_CR_ETIQUETA_PENDIENTE, 0, 2, 11},
    {IDC_CR_RESULTADOS, 0, 4, 158},        {IDC_CR_CALCULAR, 0, 6, 50},
};

} // namespace

CCalculosRasDlg::CCalculosRasDlg(CWnd* padre) : CDialogoBRENZO(IDD_CALCULOS_RASANTE, padre) {}

void CCalculosRasDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CR_PENDIENTE, m_pendiente);
    DDX_Text(dx, IDC_CR_PK, m_pk);
    DDX_Text(dx, IDC_CR_COTA, m_cota);
}

BOOL CCalculosRasDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(0, 1, 30));
    CDialogoBRENZO::OnInitDialog();
    if (!RutaRasante(m_rutaRasante) || !LeerPkExtremosRasante(m_rutaRasante, m_pkInicial, m_pkFinal)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    FijarTextosControles(this, TEXTOS_RASANTE);
    return TRUE;
}

void CCalculosRasDlg::OnCalcular()
{
    UpdateData(TRUE);
    double pk = 0.0;
    if (!LeerRealTecleado(this, IDC_CR_PK, m_pk, &pk, m_pkInicial, m_pkFinal))
        return;
    double cota = 0.0;
    if (!CalcularCotaRasanteFichero(m_rutaRasante, pk, &cota, 1))
        return;
    double pendiente = 0.0;
    if (!PendienteRasanteFichero(pendiente, m_rutaRasante, pk))
        pendiente = 0.0;
    m_cota = FormatearTexto("%0.3lf", cota).c_str();
    m_pendiente = FormatearTexto("%0.6lf", pendiente).c_str();
    UpdateData(FALSE);
}
