/*
 * Runs a two-step measurement and shows the height difference between its results. OnMedir fills
 * m_base and keeps the distance and horizontal angle; OnRemota combines those with a new vertical
 * angle to fill m_remoto; OnGrabar stores that point. The station, its orientation and the scale
 * come from shared station values, so an orientation is asked for before the dialog can be used.
 * The three button handlers pause the status reading on entry and resume it on every way out.
 */
#include "calc/dialogs/CAlturaRemotaDlg.h"

#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "common/CJalonDlg.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/UtilidadesFichero.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"

BEGIN_MESSAGE_MAP(CAlturaRemotaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_AR_MEDIR, OnMedir)
    ON_BN_CLICKED(IDC_AR_REMOTA, OnRemota)
    ON_BN_CLICKED(IDC_AR_GRABAR, OnGrabar)
END_MESSAGE_MAP()

CAlturaRemotaDlg::CAlturaRemotaDlg(CWnd* padre) : CDialogoBRENZO(IDD_ALTURA_REMOTA, padre) {}

// The distance and horizontal angle are text for display: the calculation uses m_distancia and
// m_horizontal, so editing those two boxes does not change the result. Only the vertical angle is
// read back as a number.
void CAlturaRemotaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_AR_MEDIR, m_medir);
    DDX_Control(dx, IDC_AR_JALON, m_jalones);
    DDX_Control(dx, IDC_AR_REMOTA, m_botonRemota);
    DDX_Text(dx, IDC_AR_RESULTADO, m_resultado);
    DDX_Text(dx, IDC_AR_HZ, m_textoHz);
    DDX_Text(dx, IDC_AR_V, m_textoV);
    DDX_Text(dx, IDC_AR_D, m_textoD);
}

BOOL CAlturaRemotaDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 0, 83));
    ActivarEstadoEquipo(IDC_AR_ESTADO);
    CDialogoBRENZO::OnInitDialog();
    // Both heights start at the marker value, which OnGrabar tests to refuse a remote point not
    // yet calculated.
    m_base.z = SIN_ALTURA_REMOTA;
    m_remoto.z = SIN_ALTURA_REMOTA;

    // Without a station the orientation is run here, and -2000 or a cancel closes the dialog; with
    // one, it is enough that the orientation check passes.
    if (!EstaEstacionado()) {
        LecturaReferencia referencia;
        const int fin = EjecutarOrientacionAngular(&referencia);
        if (fin == -2000 || fin == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    } else if (!AvisarSiNoOrientada()) {
        OnCancel();
        return TRUE;
    }
    SetDlgItemText(IDC_AR_GRUPO_LECTURA, LeeMensaje(2, 1, 41));
    SetDlgItemText(IDC_AR_ETIQUETA_D, LeeMensaje(2, 9, 186));
    SetDlgItemText(IDC_AR_ETIQUETA_HZ, LeeMensaje(2, 9, 187));
    SetDlgItemText(IDC_AR_ETIQUETA_V, LeeMensaje(2, 9, 188));
    SetDlgItemText(IDC_AR_ETIQUETA_JALON, LeeMensaje(3, 2, 4));
    SetDlgItemText(IDC_AR_GRUPO_RESULTADO, LeeMensaje(2, 1, 8));
    SetDlgItemText(IDC_AR_GRABAR, LeeMensaje(2, 1, 11));
    RellenarComboJalones(m_jalones);
    m_medir.LoadBitmaps(BmpMedirAlturaRemota, 0, BmpMedirAlturaRemota);
    // Stays disabled until OnMedir succeeds, because OnRemota needs its distance and horizontal
    // angle.
    m_botonRemota.EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void CAlturaRemotaDlg::OnMedir()
{
    // Disabled before anything can fail, so a refused pole height or a failed reading cannot leave
    // OnRemota available.
    m_botonRemota.EnableWindow(FALSE);
    PausarLecturaEstado();
    if (!TomarAlturaJalon(this, IDC_AR_JALON, 6, 8)) {
        ReanudarLecturaEstado();
        return;
    }
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!EquipoLecturaCompleta(&d, &hz, &v, 1, 0)) {
        ReanudarLecturaEstado();
        return;
    }
    CalcularCoordenadasPolares(&m_base, d, hz, v, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                               CorreccionOrientacion, FactorEscala);
    m_distancia = d;
    m_horizontal = hz;
    m_vertical = v;
    m_textoD = FormatearTexto("%0.3lf", d).c_str();
    m_textoHz = FormatearTexto("%0.3lf", GonAAngulo(UnidadAngulos, hz)).c_str();
    m_textoV = FormatearTexto("%0.3lf", GonAAngulo(UnidadAngulos, v)).c_str();
    UpdateData(FALSE);
    m_botonRemota.EnableWindow(TRUE);
    ReanudarLecturaEstado();
}

void CAlturaRemotaDlg::OnRemota()
{
    PausarLecturaEstado();
    double hz = 0.0, v = 0.0;
    if (!EquipoLecturaAngular(&hz, &v)) {
        ReanudarLecturaEstado();
        return;
    }
    m_textoV = FormatearTexto("%0.3lf", GonAAngulo(UnidadAngulos, v)).c_str();
    m_vertical = v;
    UpdateData(FALSE);

    // The angle enters as the edit shows it, three decimals of the display
    // unit, so that an angle the user corrects there is the one used.
    UpdateData(TRUE);
    double cenital = 0.0;
    // A vertical angle that cannot be read as a number ends the step before m_remoto changes.
    if (!LeerCamposTecleados(this, {{.id = IDC_AR_V, .texto = m_textoV, .valor = &cenital}})) {
        ReanudarLecturaEstado();
        return;
    }
    // The box holds the display unit while the reduction needs gon. In gon, a reading of 98.76543
    // is shown and used as 98.765; m_vertical keeps the unrounded reading.
    cenital = AnguloAGon(UnidadAngulos, cenital);
    // The prism height is 0 because the sight ends on the point itself, whereas OnMedir passes
    // AlturaPrisma.
    CalcularCoordenadasPolares(&m_remoto, m_distancia, m_horizontal, cenital, &PuntoEstacion, AlturaAparato, 0.0,
                               CorreccionOrientacion, FactorEscala);
    m_resultado = FormatearTexto("%0.3lf", m_remoto.z - m_base.z).c_str();
    UpdateData(FALSE);
    ReanudarLecturaEstado();
}

void CAlturaRemotaDlg::OnGrabar()
{
    PausarLecturaEstado();
    char ruta[256] = "";
    // The exact comparison works because the marker is assigned, not computed. An unmeasured
    // point, a path that cannot be obtained or a points file that does not exist ends the saving
    // without a message.
    if (m_remoto.z == SIN_ALTURA_REMOTA || LeerRutaProyecto(ruta, 4, ProyectoActual) != 1 || !ExisteFichero(ruta)) {
        ReanudarLecturaEstado();
        return;
    }
    CDatoDlg nombre(this);
    std::snprintf(nombre.Titulo, sizeof nombre.Titulo, "%s", "Almacenar Punto");
    std::snprintf(nombre.Etiqueta, sizeof nombre.Etiqueta, "%s", "Nombre");
    if (nombre.DoModal() == IDOK && nombre.Valor[0] != '\0') {
        // The height difference travels in the code of the stored point, after a tab: a base at
        // 100.250 and a remote point at 108.750 give 8.500.
        const std::string codigo = FormatearTexto("Remota\t%0.3lf", m_remoto.z - m_base.z);
        GuardarPuntoCalculado(ruta, nombre.Valor, m_remoto, codigo.c_str());
    }
    ReanudarLecturaEstado();
}
