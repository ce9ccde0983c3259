/*
 * Runs the dialog that pairs a GPS point with a local one. The opener may preset the pair through
 * FijarPares; OnInitDialog then turns the GPS values into the texts that DoDataExchange moves to
 * and from the controls. The two point buttons refill one side's texts through ElegirPunto, and
 * OnOK lets ValidarCampos check the texts before it writes the point numbers and the local
 * coordinates back to the members the preset came in.
 */
#include "exchange/CGeoImgDLG.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/LineasFichero.h"
#include "platform/Controls.h"

// The three buttons tied to OnNada are hidden by OnInitDialog.
BEGIN_MESSAGE_MAP(CGeoImgDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_GEO_ELEGIR_GPS, BotonPuntoGPS)
    ON_BN_CLICKED(IDC_GEO_ELEGIR_LOCAL, BotonPuntoLocal)
    ON_BN_CLICKED(IDC_GEO_ELEGIR_OTRO, OnNada)
    ON_BN_CLICKED(IDC_GEO_BUSCAR, OnNada)
    ON_BN_CLICKED(IDC_GEO_CANCELAR, OnNada)
END_MESSAGE_MAP()

CGeoImgDLG::CGeoImgDLG(CWnd* padre) : CDialogoBRENZO(IDD_GEO_IMG, padre) {}

// Has to run before the dialog opens, because OnInitDialog reads the GPS values and m_edicion,
// which picks the title.
void CGeoImgDLG::FijarPares(const char* numeroGpsPreset, const Punto3D& gps, const char* numeroLocalPreset,
                            const Punto3D& local, int a, int b)
{
    CopiarTexto(numeroGps, numeroGpsPreset, sizeof numeroGps - 1);
    CopiarTexto(numeroLocal, numeroLocalPreset, sizeof numeroLocal - 1);
    m_gps = gps;
    xLocal = local.x;
    yLocal = local.y;
    zLocal = local.z;
    indicadorA = a;
    indicadorB = b;
    m_edicion = 1;
}

void CGeoImgDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_GEO_NUMERO_GPS, m_numeroGps);
    DDX_Text(dx, IDC_GEO_X_GPS, m_xGps);
    DDX_Text(dx, IDC_GEO_Y_GPS, m_yGps);
    DDX_Text(dx, IDC_GEO_Z_GPS, m_zGps);
    DDX_Text(dx, IDC_GEO_NUMERO_LOCAL, m_numeroLocal);
    DDX_Text(dx, IDC_GEO_X_LOCAL, m_xLocal);
    DDX_Text(dx, IDC_GEO_Y_LOCAL, m_yLocal);
    DDX_Text(dx, IDC_GEO_Z_LOCAL, m_zLocal);
    DDX_Check(dx, IDC_GEO_PLANIMETRIA, m_planimetria);
    DDX_Check(dx, IDC_GEO_ALTIMETRIA, m_altimetria);
}

BOOL CGeoImgDLG::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(m_edicion ? LeeMensaje(1, 3, 29) : LeeMensaje(1, 8, 146));
    CDialogoBRENZO::OnInitDialog();
    // The local side starts empty, also when a pair is edited.
    m_numeroGps = numeroGps;
    m_xGps = FormatearTexto("%0.3lf", m_gps.x).c_str();
    m_yGps = FormatearTexto("%0.3lf", m_gps.y).c_str();
    m_zGps = FormatearTexto("%0.3lf", m_gps.z).c_str();
    // Both check boxes are hidden further down, so the user cannot tick either; this 1 is what
    // gets past the first test of ValidarCampos.
    m_planimetria = 1;
    // Coordinates cannot be typed and change only through ElegirPunto; the two point numbers stay
    // editable.
    for (int id : {IDC_GEO_X_GPS, IDC_GEO_Y_GPS, IDC_GEO_Z_GPS, IDC_GEO_X_LOCAL, IDC_GEO_Y_LOCAL, IDC_GEO_Z_LOCAL})
        static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(TRUE);
    UpdateData(FALSE);
    SetDlgItemText(IDC_GEO_GRUPO_GPS, LeeMensaje(2, 1, 6));
    for (int id : {IDC_GEO_ETIQUETA_NUMERO_GPS, IDC_GEO_ETIQUETA_NUMERO_LOCAL})
        SetDlgItemText(id, LeeMensaje(1, 5, 45));
    for (int id : {IDC_GEO_ETIQUETA_X_GPS, IDC_GEO_ETIQUETA_X_LOCAL})
        SetDlgItemText(id, LeeMensaje(1, 5, 42));
    for (int id : {IDC_GEO_ETIQUETA_Y_GPS, IDC_GEO_ETIQUETA_Y_LOCAL})
        SetDlgItemText(id, LeeMensaje(1, 5, 43));
    for (int id : {IDC_GEO_ETIQUETA_Z_GPS, IDC_GEO_ETIQUETA_Z_LOCAL})
        SetDlgItemText(id, LeeMensaje(1, 5, 44));
    SetDlgItemText(IDC_GEO_GRUPO_LOCAL, LeeMensaje(1, 3, 23));
    SetDlgItemText(IDC_GEO_PLANIMETRIA, LeeMensaje(1, 8, 167));
    SetDlgItemText(IDC_GEO_ALTIMETRIA, LeeMensaje(1, 8, 168));
    SetDlgItemText(IDC_GEO_CANCELAR, LeeMensaje(0, 1, 35));
    for (int id : {IDC_GEO_PLANIMETRIA, IDC_GEO_ALTIMETRIA, IDC_GEO_ELEGIR_GPS, IDC_GEO_BUSCAR, IDC_GEO_CANCELAR,
                   IDC_GEO_ELEGIR_OTRO})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

// The four texts are the members DoDataExchange binds for one side, so filling them and calling
// UpdateData(FALSE) shows the chosen point.
void CGeoImgDLG::ElegirPunto(bool medir, CString& numero, CString& x, CString& y, CString& z)
{
    // Fetches what was typed so far; otherwise the UpdateData(FALSE) at the end would put older
    // texts over it, even after a cancel.
    UpdateData(TRUE);
    CReplanteoLeerPuntoDlg punto(this);
    punto.mostrarMedir = medir ? 1 : 0;
    if (punto.DoModal() == IDOK) {
        // The text holds three decimals and OnOK works from the text, so a local 1234.56789 is
        // kept as 1234.568.
        x = FormatearTexto("%0.3lf", punto.puntoX).c_str();
        y = FormatearTexto("%0.3lf", punto.puntoY).c_str();
        z = FormatearTexto("%0.3lf", punto.puntoZ).c_str();
        // A point without a name leaves the number already in the field.
        if (punto.nombrePunto[0] != '\0')
            numero = punto.nombrePunto;
    }
    UpdateData(FALSE);
}

void CGeoImgDLG::BotonPuntoGPS()
{
    ElegirPunto(true, m_numeroGps, m_xGps, m_yGps, m_zGps);
}

void CGeoImgDLG::BotonPuntoLocal()
{
    ElegirPunto(false, m_numeroLocal, m_xLocal, m_yLocal, m_zLocal);
}

bool CGeoImgDLG::ValidarCampos(double local[3])
{
    UpdateData(TRUE);
    if (!m_planimetria && !m_altimetria) {
        MensajeAviso(1, 8, 164);
        return false;
    }
    // The point numbers are names of points; they are checked as numbers
    // from 1 and kept as typed.
    int numero = 0;
    // The chain stops at the first field that fails, so later entries of `local` may be unset when
    // the answer is false. The value in `numero` is discarded, as both numbers are stored as text.
    return LeerEnteroCortoTecleado(this, IDC_GEO_NUMERO_GPS, m_numeroGps, &numero, 1) &&
           LeerEnteroCortoTecleado(this, IDC_GEO_NUMERO_LOCAL, m_numeroLocal, &numero, 1) &&
           LeerRealTecleado(this, IDC_GEO_X_GPS, m_xGps) && LeerRealTecleado(this, IDC_GEO_X_LOCAL, m_xLocal, &local[0]) &&
           LeerRealTecleado(this, IDC_GEO_Y_GPS, m_yGps) && LeerRealTecleado(this, IDC_GEO_Y_LOCAL, m_yLocal, &local[1]) &&
           LeerRealTecleado(this, IDC_GEO_Z_GPS, m_zGps) && LeerRealTecleado(this, IDC_GEO_Z_LOCAL, m_zLocal, &local[2]);
}

void CGeoImgDLG::OnOK()
{
    // Values are read into a temporary array, so a field that fails halfway leaves xLocal, yLocal
    // and zLocal as they were and the dialog open.
    double local[3] = {};
    if (!ValidarCampos(local))
        return;
    xLocal = local[0];
    yLocal = local[1];
    zLocal = local[2];
    CopiarTexto(numeroGps, m_numeroGps.GetString(), sizeof numeroGps - 1);
    CopiarTexto(numeroLocal, m_numeroLocal.GetString(), sizeof numeroLocal - 1);
    CDialogoBRENZO::OnOK();
}
