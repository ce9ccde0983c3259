/*
 * Shows how a measured reference point compares with its coordinates and asks whether to go on.
 * FijarPuntos works out the whole report and keeps it in Informe; OnInitDialog only formats it, so
 * the points must be set before DoModal. The two buttons close the dialog with the answer, and no
 * judgement is made on the figures.
 */
#include "instrument/COrientaInformeDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"

BEGIN_MESSAGE_MAP(COrientaInformeDlg, CDialog)
    ON_BN_CLICKED(IDC_OI_SI, OnSi)
    ON_BN_CLICKED(IDC_OI_NO, OnNo)
END_MESSAGE_MAP()

namespace {

// Both difference labels share message 209.
constexpr TextoControl Etiquetas[] = {
    {IDC_OI_GRUPO_DISTANCIA, 2, 9, 40},
    {IDC_OI_ETIQUETA_DISTANCIA_CALCULADA, 2, 9, 207},
    {IDC_OI_ETIQUETA_DISTANCIA_MEDIDA, 2, 9, 208},
    {IDC_OI_ETIQUETA_DISTANCIA_DIFERENCIA, 2, 9, 209},
    {IDC_OI_GRUPO_DESNIVEL, 2, 9, 47},
    {IDC_OI_ETIQUETA_DESNIVEL_CALCULADO, 2, 9, 210},
    {IDC_OI_ETIQUETA_DESNIVEL_MEDIDO, 2, 9, 211},
    {IDC_OI_ETIQUETA_DESNIVEL_DIFERENCIA, 2, 9, 209},
    {IDC_OI_PREGUNTA, 2, 9, 212},
    {IDC_OI_SI, 2, 9, 213},
    {IDC_OI_NO, 2, 9, 214},
};

} // namespace

COrientaInformeDlg::COrientaInformeDlg(CWnd* padre) : CDialog(IDD_ORIENTA_INFORME, padre) {}

void COrientaInformeDlg::FijarPuntos(const Punto3D& estacion, const Punto3D& referencia, const Punto3D& medido)
{
    Informe = CalcularInformeOrientacion(estacion, referencia, medido);
}

BOOL COrientaInformeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(LeeMensaje(2, 9, 206));
    FijarTextosControles(this, Etiquetas);
    // Pairs each field with its figure so that all six get the same three decimals: 12.3456 is
    // shown as 12.346.
    const struct {
        int id;
        double valor;
    } valores[] = {
        {IDC_OI_DISTANCIA_CALCULADA, Informe.distanciaCalculada},
        {IDC_OI_DISTANCIA_MEDIDA, Informe.distanciaMedida},
        {IDC_OI_DISTANCIA_DIFERENCIA, Informe.diferenciaDistancia},
        {IDC_OI_DESNIVEL_CALCULADO, Informe.desnivelCalculado},
        {IDC_OI_DESNIVEL_MEDIDO, Informe.desnivelMedido},
        {IDC_OI_DESNIVEL_DIFERENCIA, Informe.diferenciaDesnivel},
    };
    for (const auto& v : valores)
        SetDlgItemText(v.id, FormatearTexto("%0.3lf", v.valor).c_str());
    return TRUE;
}
