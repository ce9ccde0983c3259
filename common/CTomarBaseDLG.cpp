#include "common/CTomarBaseDLG.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ReduccionObservaciones.h"
#include "common/CJalonDlg.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/InicioEquipo.h"

namespace {

constexpr int LONGITUD_NOMBRE_BASE = 32;
constexpr int LONGITUD_CODIGO_BASE = 256;
constexpr double ESCALA_MINIMA = 0.9;
constexpr double ESCALA_MAXIMA = 1.1;

constexpr TextoControl TEXTOS_TOMAR_BASE[] = {
    {IDC_TB_ETIQUETA_NOMBRE, 3, 2, 3}, {IDC_TB_ETIQUETA_JALON, 3, 2, 4}, {IDC_TB_ETIQUETA_ESCALA, 3, 2, 5},
    {IDC_TB_ETIQUETA_CODIGO, 3, 2, 6}, {IDC_TB_MEDIR, 3, 2, 7},          {IDC_TB_GRABAR, 3, 2, 8},
};

} // namespace

BEGIN_MESSAGE_MAP(CTomarBaseDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_TB_MEDIR, Medir)
    ON_BN_CLICKED(IDC_TB_GRABAR, Grabar)
END_MESSAGE_MAP()

int ValidarDatosBase(const char* nombre, const char* escala, const char* codigo, const char* rutaBases, int* campo,
                     double* factorEscala)
{
    if (!ValidarCampoNumerico(nombre, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, LONGITUD_NOMBRE_BASE, 0, 0.0)) {
        *campo = IDC_TB_NOMBRE;
        return 0;
    }
    if (!LeerRealTecleado(nullptr, 0, escala, factorEscala, ESCALA_MINIMA, ESCALA_MAXIMA)) {
        *campo = IDC_TB_ESCALA;
        return 0;
    }
    if (!ValidarCampoNumerico(codigo, CAMPO_NOMBRE_FICHERO, SIN_LIMITE_ENTERO, 0, 0.0, LONGITUD_CODIGO_BASE, 0, 0.0)) {
        *campo = IDC_TB_CODIGO;
        return 0;
    }
    char buscado[LONGITUD_NOMBRE_BASE + 2] = {};
    CopiarTexto(buscado, nombre, LONGITUD_NOMBRE_BASE + 1);
    int indice = 0;
    if (BuscarBaseEnFichero(buscado, rutaBases, indice)) {
        MensajeError(2, 8, 27);
        *campo = IDC_TB_NOMBRE;
        return 0;
    }
    return 1;
}

CTomarBaseDLG::CTomarBaseDLG(CWnd* padre) : CDialogoBRENZO(IDD_TOMAR_BASE, padre) {}

CTomarBaseDLG::~CTomarBaseDLG() = default;

void CTomarBaseDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_TB_JALON, comboJalon);
    DDX_Text(dx, IDC_TB_NOMBRE, nombre);
    DDX_Text(dx, IDC_TB_CODIGO, codigo);
    DDX_Text(dx, IDC_TB_ESCALA, escala);
    DDX_Text(dx, IDC_TB_X, textoX);
    DDX_Text(dx, IDC_TB_Y, textoY);
    DDX_Text(dx, IDC_TB_Z, textoZ);
}

BOOL CTomarBaseDLG::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(3, 2, 2));
    // The status line is named before the base starts its poller.
    ActivarEstadoEquipo(IDC_TB_LINEA);
    CDialogoBRENZO::OnInitDialog();
    FijarTextosControles(this, TEXTOS_TOMAR_BASE);
    ReanudarLecturaEstado();
    // The project's bases file and a station whose orientation stands, or
    // the dialog closes.
    if (!AvisarSiNoOrientada() || !LeerRutas()) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    // A new base starts with a scale factor of one.
    escala = "1.0000000";
    // The pole heights; no target height when reading without a prism.
    if (ConfiguracionActual.lecturaConPrisma == 0)
        AlturaPrisma = 0.0;
    RellenarAlturasJalon(comboJalon);
    UpdateData(FALSE);
    return TRUE;
}

int CTomarBaseDLG::LeerRutas() { return RutaBases(rutaBases); }

void CTomarBaseDLG::Medir()
{
    UpdateData(TRUE);
    CString jalon;
    comboJalon.GetWindowText(jalon);
    if (jalon.IsEmpty()) {
        MensajeError(2, 8, 26);
        comboJalon.SetFocus();
        return;
    }
    // Read whole or refused: "l.8" is no pole of 0 m.
    if (!LeerAlturaTecleada(this, IDC_TB_JALON, jalon, &AlturaPrisma))
        return;
    // A pole of 0 (none came back with the last station) would store the
    // base at the prism's height: asked first.
    if (!ConfirmarJalonCero(&preguntarJalonCero))
        return;
    // The last measurement goes while the instrument measures: it is no
    // reading of the rod as it stands now, and Grabar has nothing to store
    // until a reading comes.
    lectura[2] = COORDENADA_NO_FIJADA;
    textoX = textoY = textoZ = "";
    UpdateData(FALSE);
    GetDlgItem(IDC_TB_GRABAR)->EnableWindow(FALSE);
    PausarLecturaEstado();
    if (!EquipoLecturaCompleta(&lectura[2], &lectura[0], &lectura[1], 1, 0)) {
        lectura[2] = COORDENADA_NO_FIJADA;
        ReanudarLecturaEstado();
        return;
    }
    // A reading without distance (one typed so) locates no base.
    if (!LecturaConDistancia(lectura[2])) {
        lectura[2] = COORDENADA_NO_FIJADA;
        ReanudarLecturaEstado();
        MensajeError(2, 6, 100);
        return;
    }
    Punto3D p{};
    CalcularCoordenadasPolares(&p, lectura[2], lectura[0], lectura[1], &PuntoEstacion, AlturaAparato, AlturaPrisma,
                               CorreccionOrientacion, FactorEscala);
    puntoMedido[0] = p.x;
    puntoMedido[1] = p.y;
    puntoMedido[2] = p.z;
    ReanudarLecturaEstado();
    textoX = FormatearTexto("%0.3lf", p.x).c_str();
    textoY = FormatearTexto("%0.3lf", p.y).c_str();
    textoZ = FormatearTexto("%0.3lf", p.z).c_str();
    escala = FormatearTexto("%0.7lf", 1.0).c_str();
    UpdateData(FALSE);
    GetDlgItem(IDC_TB_GRABAR)->EnableWindow(TRUE);
}

int CTomarBaseDLG::ValidarDatos(double* factorEscala)
{
    UpdateData(TRUE);
    int campo = 0;
    if (ValidarDatosBase(nombre, escala, codigo, rutaBases, &campo, factorEscala))
        return 1;
    GetDlgItem(campo)->SetFocus();
    return 0;
}

void CTomarBaseDLG::Grabar()
{
    // Without a reading there is no base to store.
    if (lectura[2] == COORDENADA_NO_FIJADA)
        return;
    double factorEscala = 1.0;
    if (!ValidarDatos(&factorEscala))
        return;
    Bse_t base{};
    CopiarTexto(base.nombre, static_cast<const char*>(nombre), sizeof base.nombre - 1);
    base.x = puntoMedido[0];
    base.y = puntoMedido[1];
    base.z = puntoMedido[2];
    base.factorEscala = factorEscala;
    CopiarTexto(base.texto, static_cast<const char*>(codigo), sizeof base.texto - 1);
    // A base the file could not take has been told once, with the file.
    if (!InsertarBaseOrdenada(rutaBases, base))
        return;
    GetDlgItem(IDC_TB_GRABAR)->EnableWindow(FALSE);
}

BOOL CTomarBaseDLG::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == ConfiguracionActual.TeclaRapida) {
        GetDlgItem(IDC_TB_GRABAR)->SetFocus();
        Medir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void CTomarBaseDLG::OnOK()
{
    PausarLecturaEstado();
    CDialogoBRENZO::OnOK();
}

void CTomarBaseDLG::OnCancel() { OnOK(); }
