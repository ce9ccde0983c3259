#include "survey/CLeaLeerEstDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "calc/ReduccionObservaciones.h"
#include "data/ConsultasLevantamiento.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/LineasLibreta.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CCadDlg.h"
#include "cad/CPuntoCAD.h"
#include "cad/InfoElementoCAD.h"
#include "data/ListaCodigos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CEditarLevDlg.h"
#include "geometria/Geometria.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/EquipoOrientacion.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/FicheroConfeq.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturasEquipo.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "common/CJalonDlg.h"
#include "survey/CCalEstacionesDlg.h"
#include "survey/CLeaEstOrientarDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "survey/LecturaEstaciones.h"
#include "survey/NumerosTecleados.h"

Bse_t UltimaBaseCalculada{};
double DireccionOrientacionAuto = -1.0;
int OrientacionAutoConCorreccion = 0;

BEGIN_MESSAGE_MAP(CLeaLeerEstDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_LE_MEDIR, OnMedir)
    ON_BN_CLICKED(IDC_LE_DESPLAZADA, OnDesplazada)
    ON_BN_CLICKED(IDC_LE_EDITAR, EditarLibreta)
    ON_BN_CLICKED(IDC_LE_GRAFICO, MostrarGrafico)
    ON_BN_CLICKED(IDC_LE_CONFIG, ConfigurarToma)
    ON_BN_CLICKED(IDC_LE_EQUIPO, ConfigurarEquipo)
    ON_BN_CLICKED(IDC_LE_INFO, MostrarInfoOrientacion)
    ON_BN_CLICKED(IDC_LE_CALCULAR, CalcularEstacion)
    ON_BN_CLICKED(IDC_LE_BUSCAR, BuscarPrisma)
    ON_BN_CLICKED(IDC_LE_EJECUTAR_INVERSO, EjecutarCirculoInverso)
    ON_BN_CLICKED(IDC_LE_GIRAR_INVERSO, GirarCirculoInverso)
    ON_BN_CLICKED(IDC_LE_CIRCULO_INVERSO, OnCirculoInverso)
    ON_BN_CLICKED(IDC_LE_ORIENTACION_AUTO, OnOrientacionAuto)
    ON_CBN_SELCHANGE(IDC_LE_TIPO, OnCambioTipo)
END_MESSAGE_MAP()

namespace {

// Entry kinds of the base dialog's pop-up menu.

// Longest target name and code text of a reading.
constexpr int LONGITUD_OBJETIVO = 33;
constexpr int LONGITUD_CODIGO = 257;
// Pause before the reference check opens from the pop-up (ms).
constexpr DWORD PAUSA_REFERENCIA_MS = 2000;
// Wait for the remote instrument to turn to face II and to settle (ms).
constexpr DWORD GIRO_REMOTO_MS = 6000;
constexpr DWORD ASENTAR_REMOTO_MS = 2000;
// Below this distance (m) a face II reading has no distance.
constexpr double DISTANCIA_MINIMA_INVERSA = 0.01;
// The drawing window's own options: the pole height and a named base measured.
constexpr int BMP_ALTURA_JALON_ESTACION = 195;
constexpr int BMP_MEDIR_BASE = 590;
// Circle already set when the reading is this close to the wanted azimuth (gon).
constexpr double TOLERANCIA_ORIENTADO = 0.001;

CLeaLeerEstDlg* DialogoLecturaEstaciones(void* contexto) { return static_cast<CLeaLeerEstDlg*>(contexto); }

void LecturaDosCirculos(void* contexto, int) { DialogoLecturaEstaciones(contexto)->MedirDosCirculos(); }
void LecturaSerie(void* contexto, int) { DialogoLecturaEstaciones(contexto)->MedirSerie(); }

void ComprobarReferencia(void* contexto, int)
{
    CLeaLeerEstDlg* dlg = DialogoLecturaEstaciones(contexto);
    dlg->PausarLecturaEstado();
    Sleep(PAUSA_REFERENCIA_MS);
    CLeaReferenciaDlg referencia(dlg);
    referencia.DoModal();
    dlg->ReanudarLecturaEstado();
}

// The title bar's pop-up: face pair, series and the reference check.
void MenuLecturaEstacion(void* contexto, int valor)
{
    CLeaLeerEstDlg* dlg = DialogoLecturaEstaciones(contexto);
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(2, 10, 62), nullptr, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 63), LecturaDosCirculos, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 64), LecturaSerie, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 0, 111), ComprobarReferencia, dlg, valor);
    dlg->MostrarMenu();
}

std::string Angulo(double gon) { return FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, gon)); }

} // namespace

void LeerEstaciones()
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 0))
        return;
    CLeaLeerEstDlg dialogo;
    CopiarTexto(dialogo.rutaLevantamiento, ruta, sizeof dialogo.rutaLevantamiento - 1);
    dialogo.DoModal();
    if (EquipoTieneSoportaRC2())
        EquipoDetieneLectura();
}

CLeaLeerEstDlg::CLeaLeerEstDlg(CWnd* padre) : CDialogoBRENZO(IDD_LEER_ESTACIONES, padre)
{
    ComprobarJalonPendiente = EquipoTieneSoportaRC2() ? 0 : 1;
}

CLeaLeerEstDlg::~CLeaLeerEstDlg()
{
    delete codigos;
    fuenteValores.DeleteObject();
}

void CLeaLeerEstDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_LE_OBJETIVO, comboObjetivo);
    DDX_Control(dx, IDC_LE_JALON, comboJalon);
    DDX_Control(dx, IDC_LE_TIPO, comboTipo);
    DDX_Control(dx, IDC_LE_MEDIR, botonMedir);
    DDX_Control(dx, IDC_LE_DESPLAZADA, botonDesplazada);
    DDX_Control(dx, IDC_LE_EDITAR, botonEditar);
    DDX_Control(dx, IDC_LE_GRAFICO, botonGrafico);
    DDX_Control(dx, IDC_LE_CONFIG, botonConfig);
    DDX_Control(dx, IDC_LE_EQUIPO, botonEquipo);
    DDX_Control(dx, IDC_LE_INFO, botonInfo);
    DDX_Control(dx, IDC_LE_BUSCAR, botonBuscar);
    DDX_Control(dx, IDC_LE_EJECUTAR_INVERSO, botonEjecutarInverso);
    DDX_Text(dx, IDC_LE_DIST_I, textoDistI);
    DDX_Text(dx, IDC_LE_HZ_I, textoHzI);
    DDX_Text(dx, IDC_LE_V_I, textoVI);
    DDX_Text(dx, IDC_LE_DESN_I, textoDesnI);
    DDX_Text(dx, IDC_LE_DIST_II, textoDistII);
    DDX_Text(dx, IDC_LE_HZ_II, textoHzII);
    DDX_Text(dx, IDC_LE_V_II, textoVII);
    DDX_Text(dx, IDC_LE_DESN_II, textoDesnII);
    DDX_Text(dx, IDC_LE_X, textoX);
    DDX_Text(dx, IDC_LE_Y, textoY);
    DDX_Text(dx, IDC_LE_Z, textoZ);
    DDX_Text(dx, IDC_LE_LINEA, textoLinea);
}

BOOL CLeaLeerEstDlg::OnInitDialog()
{
    // The title, its menu and the status line.
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 0, 39));
    AnadirBotonTitulo(MenuLecturaEstacion, this, 0);
    ActivarEstadoEquipo(IDC_LE_LINEA);
    CDialogoBRENZO::OnInitDialog();
    SetWindowText(LeeMensaje(2, 1, 86));

    // The labels in the language in use.
    static const int etiquetas[][2] = {{IDC_LE_ETIQUETA_BASE, 48},    {IDC_LE_ETIQUETA_OBJETIVO, 51},
                                       {IDC_LE_MARCO_DIRECTA, 52},    {IDC_LE_MARCO_INVERSA, 53},
                                       {IDC_LE_ETIQUETA_DIST_I, 54},  {IDC_LE_ETIQUETA_DIST_II, 54},
                                       {IDC_LE_ETIQUETA_HZ_I, 55},    {IDC_LE_ETIQUETA_HZ_II, 55},
                                       {IDC_LE_ETIQUETA_V_I, 56},     {IDC_LE_ETIQUETA_V_II, 56},
                                       {IDC_LE_ETIQUETA_DESN_I, 57},  {IDC_LE_ETIQUETA_DESN_II, 57},
                                       {IDC_LE_CALCULAR, 59},         {IDC_LE_ETIQUETA_CODIGO, 49},
                                       {IDC_LE_ETIQUETA_JALON, 58}};
    for (const auto& e : etiquetas)
        SetDlgItemText(e[0], LeeMensaje(0, 6, e[1]));

    // The readings in bold; the survey read from the project.
    fuenteValores.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, FF_SWISS, "Arial");
    for (int id : {IDC_LE_LINEA, IDC_LE_DIST_I, IDC_LE_HZ_I, IDC_LE_V_I, IDC_LE_DESN_I, IDC_LE_DIST_II, IDC_LE_HZ_II,
                   IDC_LE_V_II, IDC_LE_DESN_II, IDC_LE_ETIQUETA_DIST_I, IDC_LE_ETIQUETA_HZ_I, IDC_LE_ETIQUETA_V_I,
                   IDC_LE_ETIQUETA_DESN_I, IDC_LE_ETIQUETA_DIST_II, IDC_LE_ETIQUETA_HZ_II, IDC_LE_ETIQUETA_V_II,
                   IDC_LE_ETIQUETA_DESN_II, IDC_LE_ETIQUETA_BASE, IDC_LE_BASE})
        GetDlgItem(id)->SetFont(&fuenteValores, FALSE);
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1)
        LeerLevantamiento(ruta);

    // No configuration, no readings.
    if (!CargarConfiguracion(&copia)) {
        EndDialog(IDCANCEL);
        EscribirLevantamiento();
        return TRUE;
    }

    // The pole heights; with no prism the pole is zero and cannot change.
    RellenarAlturasJalon(comboJalon);
    if (copia.lecturaConPrisma == 0) {
        comboJalon.SetWindowText("0.000");
        comboJalon.EnableWindow(FALSE);
        AlturaPrisma = 0.0;
    }

    // The reading modes, the configured one chosen.
    comboTipo.ResetContent();
    for (int n : {72, 73, 74})
        comboTipo.AddString(LeeMensaje(2, 9, n));
    comboTipo.AddString("Tracking");
    comboTipo.SetCurSel(copia.TrabModoTracking ? 3 : copia.modoAltaPrecision == 1 ? 0 : 1);

    // The code list alone over the hidden combo.
    CRect rect;
    CWnd* combo = GetDlgItem(IDC_LE_CODIGO);
    combo->GetWindowRect(&rect);
    ScreenToClient(&rect);
    combo->ShowWindow(SW_HIDE);
    codigos = new CComboSufCodigos(this, rect, MODO_CODIGOS_ESTACION, 0, 0, "");

    // The station base and the targets.
    SetDlgItemText(IDC_LE_ETIQUETA_BASE, LeeMensaje(2, 1, 84));
    SetDlgItemText(IDC_LE_ETIQUETA_OBJETIVO, LeeMensaje(0, 6, 51));
    RellenarBases();

    // The buttons' pictures.
    botonMedir.LoadBitmaps(251);
    botonDesplazada.LoadBitmaps(448);
    botonEditar.LoadBitmaps(339);
    botonGrafico.LoadBitmaps(431);
    botonConfig.LoadBitmaps(302);
    botonEquipo.LoadBitmaps(452);
    botonInfo.LoadBitmaps(334);
    botonBuscar.LoadBitmaps(261);
    if (!EquipoTieneSoportaRC2())
        botonBuscar.ShowWindow(SW_HIDE);
    if (EstacionEstablecida == 0)
        botonGrafico.ShowWindow(SW_HIDE);
    comboTipo.EnableWindow(EquipoTieneAltaPrecision() ? TRUE : FALSE);
    GetDlgItem(IDC_LE_GIRAR_INVERSO)->ShowWindow(SW_HIDE);
    // "Info" shows only after a reading whose target read this station back.
    botonInfo.ShowWindow(SW_HIDE);
    ActualizarEtiquetas();
    GetDlgItem(IDC_LE_EJECUTAR_INVERSO)->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CLeaLeerEstDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (codigos != nullptr && codigos->Notificar(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CDialogoBRENZO::OnCommand(wParam, lParam);
}

void CLeaLeerEstDlg::RellenarBases()
{
    SetDlgItemText(IDC_LE_BASE, BaseUltimaOrientacion);
    SetDlgItemText(IDC_LE_POSICION,
                   FormatearTexto("%s %0.3lf", LeeMensaje(2, 9, 75), AlturaAparatoUltimaOrientacion).c_str());
    nombres.Vaciar();
    ListarNombresBasesProyecto(nombres);
    comboObjetivo.ResetContent();
    for (int i = 0; i < nombres.NumElementos(); ++i)
        comboObjetivo.AddString(nombres[i].nombre);
}

void CLeaLeerEstDlg::ActualizarEtiquetas()
{
    const bool absolutas = copia.mostrarCoordAbsolutas != 0;
    SetDlgItemText(IDC_LE_ETIQUETA_X, absolutas ? "X" : LeeMensaje(2, 9, 84));
    SetDlgItemText(IDC_LE_ETIQUETA_Y, absolutas ? "Y" : LeeMensaje(2, 9, 85));
    SetDlgItemText(IDC_LE_ETIQUETA_Z, absolutas ? "Z" : LeeMensaje(2, 9, 86));
    const char* distancia = LeeMensaje(2, 9, copia.mostrarReducida ? 53 : 83);
    SetDlgItemText(IDC_LE_ETIQUETA_DIST_I, distancia);
    SetDlgItemText(IDC_LE_ETIQUETA_DIST_II, distancia);
    LimpiarLecturas();
}

void CLeaLeerEstDlg::LimpiarLecturas()
{
    for (CString* t : {&textoDistI, &textoHzI, &textoVI, &textoDesnI, &textoDistII, &textoHzII, &textoVII,
                       &textoDesnII, &textoX, &textoY, &textoZ, &textoLinea})
        t->Empty();
    UpdateData(FALSE);
}

void CLeaLeerEstDlg::LimpiarAntesDeLeer(const char* objetivo)
{
    if (!CirculoDirectoPendiente || ostrel::platform::CompareNoCase(objetivo, objetivoCirculoDirecto.c_str()) != 0) {
        LimpiarLecturas();
        return;
    }
    for (CString* t : {&textoDistII, &textoHzII, &textoVII, &textoDesnII, &textoLinea})
        t->Empty();
    UpdateData(FALSE);
}

void CLeaLeerEstDlg::Objetivo(char* objetivo)
{
    CString texto;
    comboObjetivo.GetWindowText(texto);
    CopiarTexto(objetivo, static_cast<const char*>(texto), LONGITUD_OBJETIVO - 1);
}

void CLeaLeerEstDlg::FijarObjetivo(const char* objetivo) { comboObjetivo.SetWindowText(objetivo); }

int CLeaLeerEstDlg::EsLaEstacion(const char* objetivo) const
{
    return ostrel::platform::CompareNoCase(objetivo, BaseUltimaOrientacion) == 0 ? 1 : 0;
}

// In the remote-control mode the message goes to the status text.
void CLeaLeerEstDlg::MensajeJalon(int grupo, int numero)
{
    if (EquipoTieneSoportaRC2()) {
        textoLinea = LeeMensaje(2, grupo, numero);
        SetDlgItemText(IDC_LE_LINEA, textoLinea);
    } else {
        MensajeError(2, grupo, numero);
    }
}

int CLeaLeerEstDlg::AlturaJalon(double* altura, int vacio)
{
    CString texto;
    comboJalon.GetWindowText(texto);
    if (texto.IsEmpty()) {
        if (vacio != 0)
            MensajeJalon(6, vacio);
        return 0;
    }
    return LeerAlturaTecleada(this, IDC_LE_JALON, texto, altura);
}

int CLeaLeerEstDlg::ComprobarAlturaJalon()
{
    double altura = 0.0;
    if (!AlturaJalon(&altura, 83)) {
        botonMedir.EnableWindow(TRUE);
        if (!MedidaDesdeGrafico)
            ReanudarLecturaEstado();
        return 0;
    }
    if (copia.lecturaConPrisma == 1 && altura == 0.0 && !MedidaDesdeGrafico && !PreguntaSiNo(3, 6, 16))
        return 0;
    return 1;
}

int CLeaLeerEstDlg::ModoLectura()
{
    CString texto;
    comboTipo.GetWindowText(texto);
    if (texto.IsEmpty())
        return 0;
    return texto[0] == 'F' ? 1 : texto[0] == 'A' ? 2 : 0;
}

void CLeaLeerEstDlg::MostrarDistancia(CString& texto, double d, double v)
{
    if (copia.mostrarReducida) {
        const double dn = CalcularDesnivel(d, v);
        const double reducida = d + CalcularReduccionNivelMar(PuntoUltimaOrientacion.z, dn, d, FactorEscala);
        texto = FormatearTexto("%0.3lf", reducida * FactorEscala).c_str();
    } else {
        // The slope distance; a face II zenith has a negative sine.
        texto = FormatearTexto("%0.3lf", std::fabs(d / std::sin(v * PI / 200.0))).c_str();
    }
}

void CLeaLeerEstDlg::MostrarCoordenadas(const Punto3D& p)
{
    const bool absolutas = copia.mostrarCoordAbsolutas != 0;
    const Punto3D& e = PuntoUltimaOrientacion;
    textoX = FormatearTexto(" %0.3lf", absolutas ? p.x : p.x - e.x).c_str();
    textoY = FormatearTexto(" %0.3lf", absolutas ? p.y : p.y - e.y).c_str();
    textoZ = FormatearTexto(" %0.3lf", absolutas ? p.z : p.z - e.z).c_str();
}

int CLeaLeerEstDlg::Medir()
{
    // The automatic orientation may have left the station not oriented.
    if (!AvisarSiNoOrientada())
        return 0;
    // A pole height left to check is checked first.
    GetDlgItem(IDC_LE_CIRCULO_INVERSO)->SetFocus();
    if (ComprobarJalonPendiente) {
        if (!ComprobarAlturaJalon())
            return 0;
        ComprobarJalonPendiente = 0;
    }
    // A target other than the station.
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    if (objetivo[0] == '\0') {
        MensajeError(2, 6, 58);
        return 0;
    }
    if (EsLaEstacion(objetivo)) {
        MensajeError(2, 6, 62);
        return 0;
    }
    // The reading, the status line paused while it is taken.
    distanciaLeida = horizontalLeido = verticalLeido = 0.0;
    const int modo = ModoLectura();
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    auto fin = [&](int resultado) {
        if (conTracking) {
            IniciarTracking();
            ReanudarLecturaEstado();
        }
        return resultado;
    };
    PausarLecturaEstado();
    LimpiarAntesDeLeer(objetivo);
    const int leida = EquipoLecturaCompleta(&distanciaLeida, &horizontalLeido, &verticalLeido, 1, modo);
    ReanudarLecturaEstado();
    // The face tells a face-left reading from a face-right one.
    if (!leida) {
        MensajeError(2, 6, 61);
        return fin(0);
    }
    switch (CaraLecturaEstacion(verticalLeido)) {
    case LECTURA_CIRCULO_DIRECTO: {
        // A target already read from the last orientation's base may be renamed.
        if (LeerHorizontalEntreEstaciones(BaseUltimaOrientacion, objetivo, rutaLevantamiento) != 0.0) {
            if (!PreguntaSiNo(2, 9, 87))
                return fin(0);
            if (PreguntaSiNo(2, 9, 88)) {
                CDatoDlg dato(this);
                CopiarTexto(dato.Titulo, LeeMensaje(2, 9, 89), sizeof dato.Titulo - 1);
                CopiarTexto(dato.Etiqueta, LeeMensaje(2, 2, 81), sizeof dato.Etiqueta - 1);
                if (dato.DoModal() == IDOK && dato.Valor[0] != '\0') {
                    CopiarTexto(objetivo, dato.Valor, sizeof objetivo - 1);
                    FijarObjetivo(objetivo);
                }
            }
        }
        if (!ProcesarLectura())
            return fin(0);
        CirculoDirectoPendiente = 1;
        objetivoCirculoDirecto = objetivo;
        int indice = 0;
        if (!BuscarBaseEnVector(objetivo, nombres, indice)) {
            AnadirNombreUnico(nombres, objetivo);
            comboObjetivo.AddString(objetivo);
        }
        return fin(1);
    }
    case LECTURA_CIRCULO_INVERSO:
        // Face right only after a face-left reading.
        if (!CirculoDirectoPendiente) {
            MensajeError(2, 6, 60);
            return fin(0);
        }
        if (!ProcesarCirculoInverso())
            return fin(0);
        CirculoDirectoPendiente = 0;
        return fin(1);
    default:
        // Between the faces or off the circle.
        return fin(0);
    }
}

// The automatic orientation's reading was taken before the circle was set:
// its direction replaces the reading's, the pole height is checked, and an
// orientation by coordinates shows the misclosure on the base and asks to go
// on. 0 when the reading is dropped.
int CLeaLeerEstDlg::AplicarOrientacionAutomatica(const char* objetivo, double d, double* hz, double v)
{
    *hz = DireccionOrientacionAuto;
    if (!AlturaJalon(&AlturaPrisma, 69))
        return 0;
    if (!OrientacionPorCoordenadas)
        return 1;
    Punto3D p{};
    Bse_t base{};
    char rutaBases[256];
    if (EstacionEstablecida && UltimaOrientacionValida && LecturaConDistancia(d) &&
        CalcularCoordenadasPolares(&p, d, *hz, v, &PuntoUltimaOrientacion, AlturaAparatoUltimaOrientacion,
                                   AlturaPrisma, CorreccionUltimaOrientacion, FactorEscala) &&
        LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) == 1 &&
        LeerBasePorNombre(base, rutaBases, objetivo, 1) == 1) {
        MensajeInformacion(FormatearTexto("%s: %6.3lf\n%s: %6.3lf\n%s: %6.3lf", LeeMensaje(2, 9, 92), base.x - p.x,
                                          LeeMensaje(2, 9, 93), base.y - p.y, LeeMensaje(2, 9, 94), base.z - p.z));
    }
    OrientacionPorCoordenadas = 0;
    return PreguntaSiNo(2, 9, 91);
}

// The codes typed for the reading (LONGITUD_CODIGO each), validated, into `leidos` as typed and
// into `codigo` with the configured suffix. 0 when the list is refused.
int CLeaLeerEstDlg::CodigosDeLectura(char* leidos, char* codigo)
{
    codigos->LeerCodigos(leidos);
    codigo[0] = '\0';
    if (leidos[0] == '\0')
        return 1;
    char validados[LONGITUD_CODIGO];
    CopiarTexto(validados, leidos, sizeof validados - 1);
    if (!codigos->ValidarListaCodigos(validados))
        return 0;
    std::snprintf(codigo, LONGITUD_CODIGO, "%s%s", copia.SufCodigo, leidos);
    return 1;
}

int CLeaLeerEstDlg::EstacionLibretaAlDia()
{
    int escrita = 0;
    if (!ActualizarEstacionLibreta(rutaLevantamiento, &escrita))
        return 0;
    // The line written joins the book held here, which goes back to the file.
    if (escrita)
        LeerLevantamiento(rutaLevantamiento);
    return 1;
}

// The reading as `linea` of the field book and in the survey, with the
// acceptance sound. 0 when the field book cannot take it (its error box):
// a line no reader would take back is not written, and a reading the file
// did not take is not held either, so that the rewrite at the end neither
// adds it nor writes it twice.
int CLeaLeerEstDlg::GrabarLinea(const char* objetivo, double hz, double v, double d, double h, const char* codigo,
                                const std::string& linea)
{
    Lev_t lectura;
    RegistroLecturaLevantamiento(lectura, objetivo, hz, v, d, h, codigo);
    if (!LevantamientoEscribible(lectura) || !EstacionLibretaAlDia())
        return 0;
    // An offset's line replaces its reading's while that is the book's last.
    int escrito = LIBRETA_LINEA_NO_HALLADA;
    lineaReemplazada = 0;
    if (LecturaDesplazada && !lineaAReemplazar.empty()) {
        escrito = libretaEntera.AnadirPropio(
            [&] { return ReemplazarUltimaLineaLibreta(rutaLevantamiento, lineaAReemplazar, linea); });
        lineaReemplazada = escrito > 0;
    }
    if (escrito == LIBRETA_LINEA_NO_HALLADA)
        escrito = libretaEntera.AnadirPropio([&] { return AnadirLineasLibreta(rutaLevantamiento, linea); });
    if (escrito == 0) {
        MensajeError(2, 6, 71);
        return 0;
    }
    if (escrito < 0) {
        if (escrito != LIBRETA_LINEA_RECHAZADA)
            MensajeError(2, 6, 72);
        return 0;
    }
    ultimaLineaLibreta = linea;
    AnadirLectura(objetivo, hz, v, d, h, codigo);
    ReproducirSonido("aviso.wav");
    return 1;
}

int CLeaLeerEstDlg::GrabarLectura(const char* objetivo, double hz, double v, double d, double h, const char* codigo)
{
    return GrabarLinea(objetivo, hz, v, d, h, codigo, LineaLecturaLibreta(objetivo, hz, v, d, h, codigo));
}

// A reading without distance: the "-" line, held with a distance of 0.
int CLeaLeerEstDlg::GrabarLecturaAngular(const char* objetivo, double hz, double v, double h)
{
    return GrabarLinea(objetivo, hz, v, 0.0, h, "", LineaLecturaAngularLibreta(objetivo, hz, v, h));
}

// From an oriented station, the target's coordinates, shown and, when the
// configuration asks, recorded as a computed base. -1 when they cannot be
// computed (its error box), 1 when computed, 0 with no oriented station or
// a reading without distance, which locates nothing.
int CLeaLeerEstDlg::CoordenadasDeLectura(const char* objetivo, double d, double hz, double v, double h,
                                         const char* codigo, Punto3D* p)
{
    if (!EstacionEstablecida || !UltimaOrientacionValida || !LecturaConDistancia(d))
        return 0;
    if (!CalcularCoordenadasPolares(p, d, hz, v, &PuntoUltimaOrientacion, AlturaAparatoUltimaOrientacion, h,
                                    CorreccionUltimaOrientacion, FactorEscala)) {
        MensajeError(2, 6, 66);
        return -1;
    }
    MostrarCoordenadas(*p);
    if (copia.calcCoordEstaciones) {
        GrabarBaseCalculada(objetivo, p->x, p->y, p->z, codigo);
        UltimaBaseCalculada = Bse_t{};
        CopiarTexto(UltimaBaseCalculada.nombre, objetivo, sizeof UltimaBaseCalculada.nombre - 1);
        UltimaBaseCalculada.x = p->x;
        UltimaBaseCalculada.y = p->y;
        UltimaBaseCalculada.z = p->z;
        UltimaBaseCalculada.factorEscala = 1.0;
        CopiarTexto(UltimaBaseCalculada.texto, codigo, sizeof UltimaBaseCalculada.texto - 1);
    }
    return 1;
}

// The face-left reading on screen, the face-right fields emptied.
void CLeaLeerEstDlg::MostrarLecturaCirculoDirecto(double d, double hz, double v, const Punto3D* p)
{
    textoHzI = Angulo(hz).c_str();
    textoVI = Angulo(v).c_str();
    // Without a distance, none and no height difference, as for angles only.
    textoDesnI.Empty();
    textoDistI.Empty();
    if (LecturaConDistancia(d)) {
        textoDesnI = FormatearTexto("%0.3lf", CalcularDesnivel(d, v)).c_str();
        MostrarDistancia(textoDistI, d, v);
    }
    if (p != nullptr) {
        MostrarCoordenadas(*p);
    } else {
        textoX.Empty();
        textoY.Empty();
        textoZ.Empty();
    }
    textoDistII.Empty();
    textoHzII.Empty();
    textoVII.Empty();
    textoDesnII.Empty();
    UpdateData(FALSE);
}

int CLeaLeerEstDlg::ProcesarLectura()
{
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    // No second reading while this one is processed; every way out gives the
    // button back and resumes the status line and the tracking.
    botonInfo.ShowWindow(SW_HIDE);
    botonMedir.EnableWindow(FALSE);
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    auto fin = [&](int resultado) {
        botonMedir.EnableWindow(TRUE);
        if (!MedidaDesdeGrafico)
            ReanudarLecturaEstado();
        if (conTracking) {
            IniciarTracking();
            ReanudarLecturaEstado();
        }
        return resultado;
    };
    // The station cannot be its own target.
    if (EsLaEstacion(objetivo)) {
        MensajeError(2, 6, 62);
        return fin(0);
    }
    // Where the reading comes from: an averaged or offset reading given from
    // outside, the automatic orientation, or the instrument.
    const int modo = ModoLectura();
    const int externa = LecturaPromediada || LecturaDesplazada;
    const int automatica = OrientacionAutomatica() != 0 && DireccionOrientacionAuto >= 0.0 &&
                           OrientacionAutoConCorreccion == 0;
    // Angles only: a reading of its own.
    if (!LecturaDesplazada && modo == 2) {
        PausarLecturaEstado();
        ProcesarLecturaAngular();
        ReanudarLecturaEstado();
        botonMedir.EnableWindow(TRUE);
        return 1;
    }
    // A target read before from the last orientation's base offers its information.
    if (!externa && LeerHorizontalEntreEstaciones(objetivo, BaseUltimaOrientacion, rutaLevantamiento) != 0.0)
        botonInfo.ShowWindow(SW_SHOW);
    if (!MedidaDesdeGrafico)
        PausarLecturaEstado();
    // The instrument searches for the prism when it can and is asked to.
    if (EquipoTieneSoportaBusquedaPrisma() && copia.busquedaPrisma &&
        !EquipoBusquedaPrisma(copia.ventanaHorizontal, copia.ventanaVertical)) {
        MensajeError(2, 6, 63);
        return fin(0);
    }
    double d = distanciaLeida, hz = horizontalLeido, v = verticalLeido;
    if (externa) {
        d = distanciaExterna;
        hz = horizontalExterno;
        v = verticalExterno;
    } else if (automatica && !AplicarOrientacionAutomatica(objetivo, d, &hz, v)) {
        return fin(0);
    }
    if (!MedidaDesdeGrafico)
        ReanudarLecturaEstado();
    // The pole height: the typed one, or the outside reading's.
    double tecleada = 0.0;
    if (!AlturaJalon(&tecleada, 83))
        return fin(0);
    const double h = externa ? alturaExterna : tecleada;
    AlturaPrisma = h;
    char leidos[LONGITUD_CODIGO] = {};
    char codigo[LONGITUD_CODIGO] = {};
    if (!CodigosDeLectura(leidos, codigo) || !GrabarLectura(objetivo, hz, v, d, h, codigo))
        return fin(0);
    Punto3D p{};
    const int conCoordenadas = CoordenadasDeLectura(objetivo, d, hz, v, h, codigo, &p);
    if (conCoordenadas < 0)
        return fin(0);
    MostrarLecturaCirculoDirecto(d, hz, v, conCoordenadas ? &p : nullptr);
    // Ready for the face-right reading or the next target, the codes kept.
    GetDlgItem(IDC_LE_CIRCULO_INVERSO)->EnableWindow(TRUE);
    botonEditar.EnableWindow(TRUE);
    UltimaLecturaGrabada = v;
    if (!MedidaDesdeGrafico)
        ReanudarLecturaEstado();
    codigos->RellenarCodigos(leidos);
    // An empty code stays empty rather than taking the list's first entry.
    if (leidos[0] == '\0')
        codigos->FijarTexto("");
    botonMedir.EnableWindow(TRUE);
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
    return 1;
}

int CLeaLeerEstDlg::ProcesarCirculoInverso()
{
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    // No second reading while this one is processed.
    botonInfo.ShowWindow(SW_HIDE);
    botonMedir.EnableWindow(FALSE);
    auto fin = [&](int resultado) {
        botonMedir.EnableWindow(TRUE);
        ReanudarLecturaEstado();
        return resultado;
    };
    if (EsLaEstacion(objetivo)) {
        MensajeError(2, 6, 67);
        return fin(0);
    }
    // A target read before from the last orientation's base offers its information.
    PausarLecturaEstado();
    if (LeerHorizontalEntreEstaciones(objetivo, BaseUltimaOrientacion, rutaLevantamiento) != 0.0)
        botonInfo.ShowWindow(SW_SHOW);
    // The instrument searches for the prism when it can and is asked to.
    if (EquipoTieneSoportaBusquedaPrisma() && copia.busquedaPrisma &&
        !EquipoBusquedaPrisma(copia.ventanaHorizontal, copia.ventanaVertical)) {
        MensajeError(2, 6, 68);
        return fin(0);
    }
    // Too short a distance is no reading: a sound, and the next one awaited.
    const double d2 = distanciaLeida, hz2 = horizontalLeido, v2 = verticalLeido;
    if (d2 <= DISTANCIA_MINIMA_INVERSA) {
        ReproducirSonido("error.wav");
        botonMedir.EnableWindow(TRUE);
        ReanudarLecturaEstado();
        return 1;
    }
    // The pole height typed.
    ReanudarLecturaEstado();
    double h2 = 0.0;
    if (!AlturaJalon(&h2, 83))
        return fin(0);
    AlturaPrisma = h2;
    // The face-right reading must match the face-left one.
    if (!CirculoInversoCorresponde(UltimaLecturaGrabada, v2)) {
        MensajeError(2, 6, 70);
        return fin(0);
    }
    // The line in the field book.
    if (!EstacionLibretaAlDia())
        return fin(0);
    const std::string linea = LineaLecturaLibreta(objetivo, hz2, v2, d2, h2, "");
    const int escrito = libretaEntera.AnadirPropio([&] { return AnadirLineasLibreta(rutaLevantamiento, linea); });
    if (escrito == 0) {
        MensajeError(2, 6, 64);
        return fin(0);
    }
    if (escrito < 0) {
        if (escrito != LIBRETA_LINEA_RECHAZADA)
            MensajeError(2, 6, 72);
        return fin(0);
    }
    ultimaLineaLibreta = linea;
    // The reading in the survey.
    AnadirLectura(objetivo, hz2, v2, d2, h2, "");
    ReproducirSonido("aviso.wav");
    // The face-right reading on screen.
    textoHzII = Angulo(hz2).c_str();
    textoVII = Angulo(v2).c_str();
    MostrarDistancia(textoDistII, d2, v2);
    Lev_t inversa;
    RegistroLecturaLevantamiento(inversa, objetivo, hz2, v2, d2, h2, "");
    textoDesnII = FormatearTexto("%0.3lf", CalcularDesnivelLectura(inversa, AlturaAparato, 0)).c_str();
    UpdateData(FALSE);
    botonMedir.EnableWindow(TRUE);
    return 1;
}

void CLeaLeerEstDlg::ProcesarLecturaAngular()
{
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    // A target other than the station, and a pole height.
    if (EsLaEstacion(objetivo)) {
        MensajeError(2, 6, 74);
        return;
    }
    if (objetivo[0] == '\0') {
        MensajeError(2, 6, 75);
        return;
    }
    if (!AlturaJalon(&AlturaPrisma, 83))
        return;
    // The angles read into the field book and the survey, or into neither.
    double hz = 0.0, v = 0.0;
    if (EquipoLecturaAngular(&hz, &v) && GrabarLecturaAngular(objetivo, hz, v, AlturaPrisma)) {
        textoHzI = Angulo(hz).c_str();
        textoVI = Angulo(v).c_str();
    }
    // No distance with an angles-only reading.
    textoDistI.Empty();
    textoDesnI.Empty();
    UpdateData(FALSE);
    if (conTracking)
        IniciarTracking();
}

int CLeaLeerEstDlg::OrientacionAutomatica()
{
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    // Nothing to orient by without a field book.
    OrientacionPorCoordenadas = 0;
    DireccionOrientacionAuto = -1.0;
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) != 1)
        return 0;
    // The direction to the target as read before from the last orientation's base...
    Lev_t lectura{}, estacion{};
    double direccion = -1.0;
    if (PromediarDireccionesEstacion(levantamiento, objetivo, BaseUltimaOrientacion, lectura, estacion) >= 0)
        direccion = lectura.horizontal;
    // ...or else computed from the two bases' coordinates.
    if (direccion == -1.0) {
        char rutaBases[256];
        Bse_t base{}, estacionBase{};
        if (LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) != 1 ||
            LeerBasePorNombre(estacionBase, rutaBases, BaseUltimaOrientacion, 1) != 1 ||
            LeerBasePorNombre(base, rutaBases, objetivo, 1) != 1)
            return 0;
        const Punto3D desde{base.x, base.y, base.z};
        const Punto3D hacia{estacionBase.x, estacionBase.y, estacionBase.z};
        direccion = CalcularAzimut(&desde, &hacia);
        OrientacionPorCoordenadas = 1;
    }
    // No direction, or an instrument that turns itself: nothing to turn.
    if (direccion < 0.0 || EquipoTieneSoportaRC2()) {
        OrientacionPorCoordenadas = 0;
        return 1;
    }
    // The circle reading that points at the target.
    const double q = DireccionHaciaObjetivo(direccion);
    // Already pointing at it: nothing to do.
    double hz = 0.0, v = 0.0;
    if (EsEquipoLocal() && EquipoLecturaAngular(&hz, &v) && std::fabs(q - hz) < TOLERANCIA_ORIENTADO)
        return 1;
    // The user may decline the turn.
    if (!PreguntaSiNo(2, 9, 95)) {
        OrientacionPorCoordenadas = 0;
        return 1;
    }
    // A power loss once the circle is set must not restore the correction
    // of the circle before: the last-station file says not oriented first,
    // and a file that cannot say so leaves the circle as it is.
    if (!MarcarUltimaBaseAntesDeOrientar()) {
        OrientacionPorCoordenadas = 0;
        return 1;
    }
    // The circle set to read q on the target; any difference left is the correction.
    const int tomado = EquipoOrientaAparato(q);
    double c = 0.0;
    int leida = 0;
    if (!ComprobarCirculo(q, tomado, EsEquipoLocal(), &c, &leida)) {
        // The reading keeps the direction the instrument gave it.
        OrientacionNoComprobada();
        OrientacionPorCoordenadas = 0;
        return 1;
    }
    DireccionOrientacionAuto = q;
    // Without a read-back the circle was set by hand to q: it reads the
    // azimuths, and the correction of the circle before no longer holds.
    CorreccionOrientacion = leida ? c : 0.0;
    CorreccionUltimaOrientacion = CorreccionOrientacion;
    // The standing orientation, written before the box, which may stay up
    // until the power goes.
    GuardarUltimaBase();
    OrientacionAutoConCorreccion = 0;
    if (leida && c > 0.001 && c < 399.999) {
        MensajeInformacion(FormatearTexto("%s %0.3lf", LeeMensaje(2, 8, 67), GonAAngulo(UnidadAngulos, c)));
        OrientacionAutoConCorreccion = 1;
    }
    return 1;
}

int CLeaLeerEstDlg::GrabarBaseCalculada(const char* nombre, double x, double y, double z, const char* codigo)
{
    // The base as computed, the code as its text.
    Bse_t nueva{};
    CopiarTexto(nueva.nombre, nombre, sizeof nueva.nombre - 1);
    nueva.x = x;
    nueva.y = y;
    nueva.z = z;
    nueva.factorEscala = 1.0;
    CopiarTexto(nueva.texto, codigo, sizeof nueva.texto - 1);
    // A base of that name already in the file is replaced only if the user agrees.
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) != 1 || !ostrel::platform::FileExists(ruta))
        return 0;
    Vector<Bse_t> bases;
    LeerFicheroBases(bases, ruta);
    int indice = 0;
    if (BuscarBaseEnVector(nombre, bases, indice)) {
        const Bse_t& b = bases[indice];
        if (!PreguntaSiNo(POR_DEFECTO_NO, FormatearTexto(LeeMensaje(2, 10, 67), x, x - b.x, y, y - b.y, z, z - b.z)))
            return 0;
        EliminarBaseDeVector(nombre, bases);
    }
    // The bases file written again with the new base last.
    bases.Anadir(nueva);
    std::vector<Bse_t> tabla;
    for (int i = 0; i < bases.NumElementos(); ++i)
        tabla.push_back(bases[i]);
    return EscribirFicheroBasesTabla(ruta, tabla.data(), static_cast<int>(tabla.size()));
}

int CLeaLeerEstDlg::MedirSerie() { return MedirExterna(LeerEquipoPromediado, ConfiguracionActual.NumLecturaMultiple); }

int CLeaLeerEstDlg::MedirDosCirculos() { return MedirExterna(LeerEquipoDobleCirculo, 0); }

int CLeaLeerEstDlg::MedirDosCirculosSerie()
{
    return MedirExterna(LeerEquipoDobleCirculoPromediado, ConfiguracionActual.NumLecturaMultiple);
}

// The averaged reading is processed as a face I reading, whatever its
// zenith; it leaves the face cycle alone.
int CLeaLeerEstDlg::MedirExterna(int (*leer)(double*, double*, double*, int), int n)
{
    if (!AvisarSiNoOrientada())
        return 0;
    // A target other than the station.
    PausarLecturaEstado();
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    if (objetivo[0] == '\0') {
        MensajeError(2, 10, 65);
        ReanudarLecturaEstado();
        return 0;
    }
    if (EsLaEstacion(objetivo)) {
        MensajeError(2, 6, 62);
        ReanudarLecturaEstado();
        return 0;
    }
    // The reading by the given method.
    LimpiarAntesDeLeer(objetivo);
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!leer(&d, &hz, &v, n)) {
        ReanudarLecturaEstado();
        return 0;
    }
    // With a pole height, processed as a reading given from outside.
    if (!AlturaJalon(&alturaExterna, 0)) {
        ReanudarLecturaEstado();
        return 0;
    }
    AlturaPrisma = alturaExterna;
    distanciaExterna = d;
    horizontalExterno = hz;
    verticalExterno = v;
    LecturaPromediada = 1;
    const int r = ProcesarLectura();
    LecturaPromediada = 0;
    ReanudarLecturaEstado();
    return r;
}

int CLeaLeerEstDlg::MedirBaseConNombre()
{
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    PausarLecturaEstado();
    MedidaDesdeGrafico = 1;
    CDatoDlg dato(this);
    CopiarTexto(dato.Etiqueta, "Nombre base a leer", sizeof dato.Etiqueta - 1);
    if (dato.DoModal() == IDOK && dato.Valor[0] != '\0')
        FijarObjetivo(dato.Valor);
    const int r = Medir();
    MedidaDesdeGrafico = 0;
    ReanudarLecturaEstado();
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
    return r;
}

void CLeaLeerEstDlg::OnMedir() { Medir(); }

// A reading, then the offset dialog on the record it stored; the offset
// reading takes that record's place in the field book in memory, while the
// file keeps both lines until the dialog ends and is rewritten from memory.
// A first measurement that stored nothing (a face II without distance, an
// angles-only reading the instrument refused) leaves the earlier readings
// alone, and when the offset reading itself is not stored the first one is
// put back, so that the field book loses neither.
int CLeaLeerEstDlg::MedirDesplazada()
{
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    const int antes = levantamiento.NumElementos();
    // Measure the point as usual first.
    if (!Medir())
        return 0;
    if (levantamiento.NumElementos() <= antes)
        return 0;
    // Then ask for the offset from that reading.
    PausarLecturaEstado();
    const int ultimo = levantamiento.NumElementos() - 1;
    Lev_t lectura;
    levantamiento.Registro(ultimo, lectura);
    CLeaPtDespDlg offset(this);
    offset.FijarLectura(lectura);
    int r = 0;
    if (offset.DoModal() == IDOK) {
        // The offset reading: distance and height corrected, the angle given.
        distanciaExterna = lectura.distancia + offset.incrementoDistancia;
        horizontalExterno = offset.angulo;
        verticalExterno = lectura.vertical;
        alturaExterna = lectura.alturaPrisma - offset.incrementoDesnivel;
        LecturaDesplazada = 1;
        // Take it again in place of the plain reading, in the file at once;
        // a reading not stored puts the plain one back, and the book then
        // holds what its file does. One appended instead (another line came
        // after the plain one) leaves that to the rewrite at the end.
        levantamiento.Eliminar(ultimo, 1);
        lineaAReemplazar = ultimaLineaLibreta;
        r = Medir();
        LecturaDesplazada = 0;
        if (levantamiento.NumElementos() > ultimo) {
            if (!lineaReemplazada)
                libretaCambiada = 1;
        } else if (levantamiento.Anadir(lectura) < 0) {
            libretaEntera.Perder();
        }
        lineaAReemplazar.clear();
        lineaReemplazada = 0;
        // The offset's target height served that reading only: the pole is
        // still as high as the box says.
        AlturaPrisma = lectura.alturaPrisma;
    }
    ReanudarLecturaEstado();
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
    return r;
}

void CLeaLeerEstDlg::OnDesplazada() { MedirDesplazada(); }

void CLeaLeerEstDlg::OnCirculoInverso()
{
    if (AvisarSiNoOrientada())
        ProcesarCirculoInverso();
}

void CLeaLeerEstDlg::OnOrientacionAuto() { OrientacionAutomatica(); }

BOOL CLeaLeerEstDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == copia.TeclaRapida) {
        GetDlgItem(IDC_LE_CIRCULO_INVERSO)->SetFocus();
        Medir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

void CLeaLeerEstDlg::OnCambioTipo()
{
    if (EquipoTieneSoportaRC2()) {
        PausarLecturaEstado();
        CString texto;
        comboTipo.GetWindowText(texto);
        if (!texto.IsEmpty() && texto[0] == 'F')
            EquipoEstadoEstacion(0);
        else if (!texto.IsEmpty() && texto[0] == 'G')
            EquipoEstadoEstacion(1);
        ReanudarLecturaEstado();
        return;
    }
    // 0 fine, 1 normal, 2 angles only stop tracking; 3 starts it.
    const int indice = comboTipo.GetCurSel();
    if (indice == 3) {
        IniciarTracking();
        ReanudarLecturaEstado();
        return;
    }
    if (indice < 0 || indice > 2)
        return;
    if (Linea() && Linea()->trackingActivo.load() != 0)
        DetenerTracking();
    if (indice < 2) {
        ConfiguracionActual.modoAltaPrecision = indice == 0 ? 1 : 0;
        EquipoAltaPrecision(ConfiguracionActual.modoAltaPrecision);
    }
}

void CLeaLeerEstDlg::EditarLibreta()
{
    PausarLecturaEstado();
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1) {
        const int registros = ContarRegistros(ruta);
        if (registros > 0) {
            CEditarLevDlg editor(this);
            CopiarTexto(editor.RutaFichero, ruta, sizeof editor.RutaFichero - 1);
            editor.FijarRegistroInicial(registros - 1);
            editor.DoModal();
            LeerLevantamiento(ruta);
        }
    }
    ReanudarLecturaEstado();
}

void CLeaLeerEstDlg::ConfigurarToma()
{
    CConfigTomarDatosDlg configuracion(this);
    if (configuracion.DoModal() == IDOK)
        CargarConfiguracion(&copia);
    ActualizarEtiquetas();
}

void CLeaLeerEstDlg::ConfigurarEquipo()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    int aceptado = 0;
    if (EquipoTieneConfEquipo()) {
        aceptado = ConfigurarEquipoDriver();
    } else {
        ConfigEquipoEstacion opciones(this);
        aceptado = opciones.DoModal() == IDOK;
    }
    if (aceptado) {
        CargarConfiguracion(&copia);
        comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
    }
    LimpiarLecturas();
    ReanudarLecturaEstado();
}

void CLeaLeerEstDlg::BuscarPrisma()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    IniciarBusquedaPrisma();
    ReanudarLecturaEstado();
    LimpiarLecturas();
}

void CLeaLeerEstDlg::GirarCirculoInverso()
{
    if (!EquipoEsRobotizada())
        return;
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    double hz = 0.0, v = 0.0;
    if (EquipoLecturaAngular(&hz, &v)) {
        PausarLecturaEstado();
        EquipoPosicionar(hz + 200.0, 400.0 - v, 1, 1, 1);
        ReanudarLecturaEstado();
    }
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
}

void CLeaLeerEstDlg::EjecutarCirculoInverso()
{
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    double hz = 0.0, v = 0.0;
    if (!EquipoLecturaAngular(&hz, &v)) {
        if (conTracking)
            IniciarTracking();
        return;
    }
    if (EquipoTieneSoportaRC2()) {
        PausarLecturaEstado();
        EquipoPosicionar(200.0, -NormalizarAngulo(400.0 - 2.0 * v), 1, 1, 1);
        Sleep(GIRO_REMOTO_MS);
        MensajeInformacion("Círculo inverso ejecutado");
        Sleep(ASENTAR_REMOTO_MS);
        ReanudarLecturaEstado();
        EquipoDetieneLectura();
        EquipoEstadoEstacion(ConfiguracionActual.modoAltaPrecision == 0 ? 1 : 0);
        EquipoEjecutaLectura();
    } else {
        EquipoPosicionar(hz + 200.0, 400.0 - v, 1, 1, 1);
    }
}

// A book that could not be read whole reads as empty and is never written
// back. A missing book is an empty one.
void CLeaLeerEstDlg::LeerLevantamiento(const char* ruta)
{
    levantamiento.Vaciar();
    libretaCambiada = 0;
    libretaEntera.Anotar(LeerFicheroLevantamiento(levantamiento, ruta), ruta, ContarRegistrosLevantamiento);
}

// Every reading goes to the book in memory beside its line in the file.
void CLeaLeerEstDlg::AnadirLectura(const char* objetivo, double hz, double v, double d, double h, const char* codigo)
{
    if (AnadirLecturaLevantamiento(levantamiento, objetivo, hz, v, d, h, codigo, -1) < 0)
        libretaEntera.Perder();
}

// The dialog's own readings are in the file already, appended as they were
// taken: a book that holds nothing more is left alone (a file that takes no
// writes is no error then). Another program's change since the book was
// read is kept at the user's word.
void CLeaLeerEstDlg::EscribirLevantamiento()
{
    if (libretaCambiada && libretaEntera.PuedeReescribir() &&
        EscribirFicheroLevantamiento(rutaLevantamiento, levantamiento))
        libretaCambiada = 0;
}

void CLeaLeerEstDlg::OnOK()
{
    PausarLecturaEstado();
    EscribirLevantamiento();
    UpdateData(TRUE);
    GuardarConfiguracion(copia);
    GuardarUltimaBase();
    CDialogoBRENZO::OnOK();
}

void CLeaLeerEstDlg::OnCancel()
{
    PausarLecturaEstado();
    EscribirLevantamiento();
    CDialogoBRENZO::OnCancel();
}

void CLeaLeerEstDlg::CalcularEstacion()
{
    UpdateData(TRUE);
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    // The project's field book and bases.
    Vector<Lev_t> libreta(256);
    Vector<Bse_t> bases(64);
    LecturaEntera libretaLeida;
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1)
        libretaLeida.Anotar(LeerFicheroLevantamiento(libreta, ruta), ruta, ContarRegistrosLevantamiento);
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1)
        LeerFicheroBases(bases, ruta);
    // The stations with a base and the current one among them.
    if (libreta.NumElementos() == 0) {
        MensajeError(2, 6, 78);
        return;
    }
    Vector<Lev_t> estaciones(32);
    ExtraerEstacionesConBase(libreta, estaciones);
    if (estaciones.NumElementos() == 0) {
        MensajeError("No existen posicionamiento con coordenadas");
        return;
    }
    int s = -1;
    for (int i = 0; i < estaciones.NumElementos() && s < 0; ++i) {
        if (ostrel::platform::CompareNoCase(estaciones[i].nombre, BaseActual) == 0)
            s = i;
    }
    if (s < 0) {
        MensajeError("La base actual no tiene coordenadas asignadas");
        return;
    }
    // The readings taken from that set-up.
    Lev_t estacion = estaciones[s];
    Vector<Lev_t> lecturas(32);
    if (ExtraerLecturasEstacion(libreta, lecturas, estacion.nombre, estacion.horizontal) == 0)
        return;
    // A target this set-up never read has nothing to compute from.
    int r = -1;
    for (int i = 0; i < lecturas.NumElementos() && r < 0; ++i) {
        if (ostrel::platform::CompareNoCase(lecturas[i].nombre, objetivo) == 0)
            r = i;
    }
    if (r < 0) {
        MensajeError(FormatearTexto("%s no se ha leído desde esta estación", objetivo));
        return;
    }
    Lev_t lectura = lecturas[r];
    int editada = 0;
    CalcularEstacionLectura(this, libreta, bases, lectura, estacion, &editada, libretaLeida);
    // Readings corrected there were written to the file; the copy in memory,
    // which this dialog writes back when it ends, takes them as well.
    if (editada)
        LeerLevantamiento(rutaLevantamiento);
}

void CLeaLeerEstDlg::MostrarInfoOrientacion()
{
    UpdateData(TRUE);
    char objetivo[LONGITUD_OBJETIVO];
    Objetivo(objetivo);
    // The return reading: the directions to the target averaged.
    Lev_t vuelta{}, estacionVuelta{};
    if (PromediarDireccionesEstacion(levantamiento, objetivo, BaseUltimaOrientacion, vuelta, estacionVuelta) < 0) {
        MensajeError(2, 6, 80);
        return;
    }
    // The outward reading: the last one, or the last two faces averaged.
    const int n = levantamiento.NumElementos();
    auto esDelObjetivo = [&](int i) {
        return i >= 0 && levantamiento.Tipo(i) == LEV_LECTURA &&
               ostrel::platform::CompareNoCase(levantamiento.Nombre(i), objetivo) == 0;
    };
    // Only the last two readings are expanded to records.
    Lev_t ultima{}, penultima{};
    levantamiento.Registro(n - 1, ultima);
    levantamiento.Registro(n - 2, penultima);
    Lev_t ida{};
    int quitar = 0;
    if (n > 0 && EsCirculoInverso(ultima)) {
        if (!esDelObjetivo(n - 1) || !esDelObjetivo(n - 2)) {
            MensajeError(2, 6, 81);
            botonInfo.ShowWindow(SW_HIDE);
            return;
        }
        PromediarCirculos(penultima, ultima, ida);
        quitar = 2;
    } else {
        if (!esDelObjetivo(n - 1)) {
            MensajeError(2, 6, 81);
            botonInfo.ShowWindow(SW_HIDE);
            return;
        }
        ida = ultima;
        quitar = 1;
    }
    // Show both side by side.
    CLeaEstOrientarDlg comparacion(this);
    comparacion.FijarDatos(BaseUltimaOrientacion, objetivo, ida, vuelta, estacionVuelta.horizontal);
    comparacion.DoModal();
    // On a no, the outward reading is removed and the readings cleared.
    if (PreguntaSiNo(2, 9, 91))
        return;
    CirculoDirectoPendiente = 0;
    levantamiento.Eliminar(n - quitar, quitar);
    libretaCambiada = 1;
    ReproducirSonido("aviso.wav");
    botonInfo.ShowWindow(SW_HIDE);
    LimpiarLecturas();
}

void CLeaLeerEstDlg::MostrarGrafico()
{
    // Pause the status reading; the radio port is closed while drawing.
    UpdateData(TRUE);
    PausarLecturaEstado();
    const bool radio = ConfiguracionActual.Puerto == 3 && EquipoTieneActivaRadioFC200();
    if (radio)
        CerrarPuertoEquipo();
    grafico = new CCadDlg(this);
    if (EquipoTieneSoportaRC2())
        grafico->MostrarEstado = false;
    grafico->FijarCallbackDibujo(RellenarGrafico, this);
    grafico->Dibujo().FijarCallbackDesignar(InfoPuntoGrafico, reinterpret_cast<std::intptr_t>(this), 1);
    grafico->DoModal();
    delete grafico;
    grafico = nullptr;
    if (radio)
        AbrirPuertoEquipo();
    ReanudarLecturaEstado();
}

void CLeaLeerEstDlg::RellenarGrafico(CBrenzCAD* ventana, void* dialogo)
{
    CBrenzcadLeyendoDlg cargador;
    Vector<int> contenidos;
    for (int c : {CONTENIDO_IMAGENES, CONTENIDO_ARISTAS_SUPERFICIE, CONTENIDO_LINEAS_CODIGOS, CONTENIDO_CARTOGRAFIA,
                  CONTENIDO_SHAPES, CONTENIDO_WMS, CONTENIDO_PUNTOS, CONTENIDO_BASES})
        contenidos.Anadir(c);
    cargador.Cargar(ventana, &contenidos, "");
    ventana->FijarVisibilidadCapa(LeeMensaje(0, 4, 141), true);
    ventana->CrearMenuPrincipal();
    if (EquipoTieneSoportaRC2()) {
        ventana->FijarObjetoMovil(0);
        ventana->AnadirOpcionMenu(BMP_SEGUIMIENTO, BMP_SEGUIMIENTO_PULSADO, CBrenzCAD::MenuConmutarSeguimiento, ventana,
                                  0, 1, 0);
    }
    const auto argumento = reinterpret_cast<std::intptr_t>(ventana);
    ventana->AnadirOpcionMenu(BMP_ALTURA_JALON_ESTACION, BMP_ALTURA_JALON_ESTACION, AlturaJalonDesdeGrafico, dialogo, argumento, 0, 0);
    ventana->AnadirOpcionMenu(BMP_MEDIR_BASE, BMP_MEDIR_BASE, MedirBaseDesdeGrafico, dialogo, argumento, 0, 0);
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

void CLeaLeerEstDlg::InfoPuntoGrafico(CBrenzCAD* ventana, std::intptr_t dialogo)
{
    CLeaLeerEstDlg* dlg = reinterpret_cast<CLeaLeerEstDlg*>(dialogo);
    if (dlg->grafico != nullptr)
        dlg->grafico->PausarLecturaEstado();
    double x = COORDENADA_NO_FIJADA, y = COORDENADA_NO_FIJADA;
    ventana->PuntoDesignado(&x, &y);
    if (x != COORDENADA_NO_FIJADA && y != COORDENADA_NO_FIJADA) {
        Vector<codigo_t> capas(2);
        for (int n : {134, 135}) {
            codigo_t capa{};
            CopiarTexto(capa.texto, LeeMensaje(0, 4, n), sizeof capa.texto - 1);
            capas.Anadir(capa);
        }
        InfoElementoCAD info;
        ventana->InfoElementoEnPunto(&info, x, y, capas);
        ventana->FijarInfoElemento(info);
    }
    if (dlg->grafico != nullptr)
        dlg->grafico->ReanudarLecturaEstado();
}

void CLeaLeerEstDlg::MedirBaseDesdeGrafico(void* dialogo, std::intptr_t argumento)
{
    CLeaLeerEstDlg* dlg = DialogoLecturaEstaciones(dialogo);
    CBrenzCAD* ventana = reinterpret_cast<CBrenzCAD*>(argumento);
    if (dlg->grafico != nullptr)
        dlg->grafico->PausarLecturaEstado();
    UltimaBaseCalculada.nombre[0] = '\0';
    if (dlg->MedirBaseConNombre() && dlg->copia.calcCoordEstaciones && UltimaBaseCalculada.nombre[0] != '\0') {
        const Bse_t& b = UltimaBaseCalculada;
        ventana->AnadirElemento(LeeMensaje(0, 4, 135), new CPuntoCAD(Punto3D{b.x, b.y, b.z}, b.nombre, b.texto));
        ventana->Pintar();
    }
    if (dlg->grafico != nullptr)
        dlg->grafico->ReanudarLecturaEstado();
}

void CLeaLeerEstDlg::AlturaJalonDesdeGrafico(void* dialogo, std::intptr_t)
{
    CLeaLeerEstDlg* dlg = DialogoLecturaEstaciones(dialogo);
    if (ConfiguracionActual.lecturaConPrisma == 0) {
        MensajeAviso(2, 10, 37);
        return;
    }
    if (dlg->grafico != nullptr)
        dlg->grafico->PausarLecturaEstado();
    CJalonDlg jalon(dlg->grafico);
    if (jalon.DoModal() == IDOK)
        dlg->comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
    if (dlg->grafico != nullptr)
        dlg->grafico->ReanudarLecturaEstado();
}
