/*
 * Shows two readings taken between the same two stations, one from each end, with their absolute
 * differences. FijarDatos must run before the dialog opens, because OnInitDialog formats its
 * stored copies once and sends the texts to the controls. The save button just sets a flag; it
 * neither closes the dialog nor writes anything.
 */
#include "survey/CLeaEstOrientarDlg.h"

#include <cmath>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "data/ConsultasLevantamiento.h"
#include "data/LineasFichero.h"

BEGIN_MESSAGE_MAP(CLeaEstOrientarDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_LEO_GUARDAR, OnGuardar)
END_MESSAGE_MAP()

CLeaEstOrientarDlg::CLeaEstOrientarDlg(CWnd* padre) : CDialogoZUVEX(IDD_LEA_EST_ORIENTAR, padre) {}

void CLeaEstOrientarDlg::FijarDatos(const char* e, const char* o, const Lev_t& f, const Lev_t& r, double altura)
{
    CopiarTexto(estacion, e, sizeof estacion - 1);
    CopiarTexto(objetivo, o, sizeof objetivo - 1);
    // The records are copied, so the caller's own may change or go away while the dialog is up.
    ida = f;
    vuelta = r;
    alturaVuelta = altura;
}

void CLeaEstOrientarDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_LEO_ESTACION, textoEstacion);
    DDX_Text(dx, IDC_LEO_OBJETIVO, textoObjetivo);
    DDX_Text(dx, IDC_LEO_DT, dt);
    DDX_Text(dx, IDC_LEO_HT, ht);
    DDX_Text(dx, IDC_LEO_ZT, zt);
    DDX_Text(dx, IDC_LEO_DM, dm);
    DDX_Text(dx, IDC_LEO_HM, hm);
    DDX_Text(dx, IDC_LEO_ZM, zm);
    DDX_Text(dx, IDC_LEO_DIF_D, difD);
    DDX_Text(dx, IDC_LEO_DIF_H, difH);
    DDX_Text(dx, IDC_LEO_DIF_Z, difZ);
}

BOOL CLeaEstOrientarDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(2, 2, 20));
    static const TextoControl textos[] = {
        {IDC_LEO_MARCO, 2, 2, 25},        {IDC_LEO_ETIQUETA_NOMBRES, 2, 2, 22}, {IDC_LEO_ETIQUETA_VUELTA, 2, 2, 24},
        {IDC_LEO_ETIQUETA_D, 2, 2, 26},   {IDC_LEO_ETIQUETA_D2, 2, 2, 26},      {IDC_LEO_ETIQUETA_Z, 2, 2, 28},
        {IDC_LEO_ETIQUETA_Z2, 2, 2, 28},  {IDC_LEO_ETIQUETA_Z3, 2, 2, 28},
    };
    FijarTextosControles(this, textos);
    textoEstacion = estacion;
    textoObjetivo = objetivo;
    // The plain differences of the values shown.
    const double distanciaVuelta = vuelta.distancia, distanciaIda = ida.distancia;
    const double hVuelta = GonAAngulo(UnidadAngulos, vuelta.horizontal);
    const double hIda = GonAAngulo(UnidadAngulos, ida.horizontal);
    // Each height difference uses the instrument height of its own set-up: the one handed to
    // FijarDatos for the backward reading, the current AlturaAparato for the forward one.
    const double zVuelta = CalcularDesnivelLectura(vuelta, alturaVuelta, 0);
    const double zIda = CalcularDesnivelLectura(ida, AlturaAparato, 0);
    dt = FormatearTexto("%0.3lf", distanciaVuelta).c_str();
    ht = FormatearTexto("%0.4lf", hVuelta).c_str();
    zt = FormatearTexto("%0.4lf", zVuelta).c_str();
    dm = FormatearTexto("%0.3lf", distanciaIda).c_str();
    hm = FormatearTexto("%0.4lf", hIda).c_str();
    zm = FormatearTexto("%0.4lf", zIda).c_str();
    // Taken before rounding: 10.0004 and 10.0006 show as 10.000 and 10.001, yet their difference
    // shows as 0.000.
    difD = FormatearTexto("%0.3lf", std::fabs(distanciaVuelta - distanciaIda)).c_str();
    // The half circle between opposite directions is not removed: 50.1200 and 250.1230 gon give
    // 200.0030.
    difH = FormatearTexto("%0.4lf", std::fabs(hVuelta - hIda)).c_str();
    difZ = FormatearTexto("%0.4lf", std::fabs(zIda - zVuelta)).c_str();
    UpdateData(FALSE);
    return TRUE;
}

void CLeaEstOrientarDlg::OnGuardar() { Guardar = 1; }
