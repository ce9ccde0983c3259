#include "survey/CLeaLeerPtDlg.h"

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "calc/ReduccionObservaciones.h"
#include "common/CJalonDlg.h"
#include "data/ConsultasLevantamiento.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/LineasLibreta.h"
#include "data/ListaCodigos.h"
#include "data/NumerosPunto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"
#include "survey/CComboSufCodigos.h"
#include "survey/NumerosTecleados.h"

BEGIN_MESSAGE_MAP(CLeaLeerPtDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_LP_MEDIR, OnMedir)
    ON_BN_CLICKED(IDC_LP_AUTOMATICO, ConmutarCapturaAutomatica)
    ON_BN_CLICKED(IDC_LP_PRUEBA, LecturaPrueba)
    ON_BN_CLICKED(IDC_LP_BUSCAR, BuscarPrisma)
    ON_BN_CLICKED(IDC_LP_CONFIG, Configurar)
    ON_CBN_SELCHANGE(IDC_LP_MODO, CambiarModo)
    ON_BN_CLICKED(IDC_LP_EQUIPO, ConfigurarEquipo)
    ON_BN_CLICKED(IDC_LP_DESPLAZADO, MedirPuntoDesplazado)
    ON_BN_CLICKED(IDC_LP_EDITAR_LECTURA, EditarLevantamiento)
    ON_BN_CLICKED(IDC_LP_EDITAR_PUNTOS, EditarPuntos)
    ON_BN_CLICKED(IDC_LP_GRAFICO, AbrirGrafico)
    ON_BN_CLICKED(IDC_LP_INICIO_LINEA, MarcarInicioLinea)
    ON_BN_CLICKED(IDC_LP_FIN_LINEA, MarcarFinLinea)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// Longest code text of a measurement.
constexpr int LONGITUD_CODIGO_LECTURA = 257;

// The profile file keeps its records by chainage, equal chainages by
// elevation.
int CompararPerfilPkCota(const void* a, const void* b)
{
    const int porPk = CompararPerfilesPorPk(a, b);
    if (porPk != 0)
        return porPk;
    const double ca = static_cast<const Lon_t*>(a)->cota, cb = static_cast<const Lon_t*>(b)->cota;
    return ca < cb ? -1 : (ca > cb ? 1 : 0);
}

// Points stored in the field book are not reduced, the record of the book
// keeps the angles as read; the point is reduced on the first face.
void CaraDirecta(double& horizontal, double& vertical, char* codigo)
{
    if (vertical <= 200.0 || vertical >= 400.0)
        return;
    horizontal = NormalizarAngulo(horizontal - 200.0);
    vertical = NormalizarAngulo(400.0 - vertical);
    const std::size_t n = std::strlen(codigo);
    CopiarTexto(codigo + n, " CI", LONGITUD_CODIGO_LECTURA - 1 - n);
}

} // namespace

void LeerPuntos()
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 0))
        return;
    CLeaLeerPtDlg dialogo;
    CopiarTexto(dialogo.rutaLevantamiento, ruta, sizeof dialogo.rutaLevantamiento - 1);
    dialogo.DoModal();
    if (EquipoTieneSoportaRC2())
        EquipoDetieneLectura();
}

CLeaLeerPtDlg::CLeaLeerPtDlg(CWnd* padre) : CDialogoBRENZO(IDD_LEER_PUNTOS, padre)
{
    comprobarJalon = EquipoTieneSoportaRC2() ? 0 : 1;
}

CLeaLeerPtDlg::~CLeaLeerPtDlg()
{
    delete codigos;
    fuenteValores.DeleteObject();
}

void CLeaLeerPtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_LP_JALON, comboJalon);
    DDX_Control(dx, IDC_LP_MODO, comboModo);
    DDX_Control(dx, IDC_LP_MEDIR, botonMedir);
    DDX_Control(dx, IDC_LP_AUTOMATICO, botonAutomatico);
    DDX_Control(dx, IDC_LP_PRUEBA, botonPrueba);
    DDX_Control(dx, IDC_LP_EDITAR_LECTURA, botonEditarLectura);
    DDX_Control(dx, IDC_LP_EDITAR_PUNTOS, botonEditarPuntos);
    DDX_Control(dx, IDC_LP_BUSCAR, botonBuscar);
    DDX_Control(dx, IDC_LP_CONFIG, botonConfig);
    DDX_Control(dx, IDC_LP_DESPLAZADO, botonDesplazado);
    DDX_Control(dx, IDC_LP_EQUIPO, botonEquipo);
    DDX_Control(dx, IDC_LP_GRAFICO, botonGrafico);
    DDX_Text(dx, IDC_LP_NUMERO, numero);
    DDX_Text(dx, IDC_LP_H, textoH);
    DDX_Text(dx, IDC_LP_V, textoV);
    DDX_Text(dx, IDC_LP_DR, textoDr);
    DDX_Text(dx, IDC_LP_X, textoX);
    DDX_Text(dx, IDC_LP_Y, textoY);
    DDX_Text(dx, IDC_LP_Z, textoZ);
    DDX_Text(dx, IDC_LP_LINEA, textoLinea);
}

BOOL CLeaLeerPtDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 0, 38));
    ActivarEstadoEquipo(IDC_LP_LINEA);
    CDialogoBRENZO::OnInitDialog();
    SetWindowText(LeeMensaje(2, 1, 92));
    SetDlgItemText(IDC_LP_ETIQUETA_NUMERO, LeeMensaje(3, 3, 13));
    SetDlgItemText(IDC_LP_ETIQUETA_JALON, LeeMensaje(2, 9, 147));
    SetDlgItemText(IDC_LP_ETIQUETA_CODIGO, LeeMensaje(3, 9, 79));
    SetDlgItemText(IDC_LP_MARCO_LECTURA, LeeMensaje(3, 9, 80));
    SetDlgItemText(IDC_LP_MARCO_COORDENADAS, LeeMensaje(3, 9, 81));
    SetDlgItemText(IDC_LP_ETIQUETA_BASE, LeeMensaje(0, 6, 48));

    // The value font.
    fuenteValores.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, FF_SWISS, "Arial");
    for (int id : {IDC_LP_LINEA, IDC_LP_ETIQUETA_DR, IDC_LP_ETIQUETA_H, IDC_LP_ETIQUETA_V, IDC_LP_DR, IDC_LP_H,
                   IDC_LP_V, IDC_LP_X, IDC_LP_Y, IDC_LP_Z, IDC_LP_ETIQUETA_X, IDC_LP_ETIQUETA_Y, IDC_LP_ETIQUETA_Z,
                   IDC_LP_ETIQUETA_BASE, IDC_LP_BASE, IDC_LP_ORIENTACION})
        GetDlgItem(id)->SetFont(&fuenteValores, FALSE);

    // The project's field book, points and bases.
    CargarLevantamiento();
    if (LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual) != 1)
        rutaPuntos[0] = '\0';
    else if (ostrel::platform::FileExists(rutaPuntos))
        CargarPuntos();
    if (LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) != 1)
        rutaBases[0] = '\0';
    else if (ostrel::platform::FileExists(rutaBases))
        LeerFicheroBases(bases, rutaBases);
    if (modoPerfil)
        CargarPerfil();

    // The next free point number.
    int siguiente = 0;
    SiguienteNumeroPunto(&siguiente);
    ProponerNumero(siguiente);

    // The pole heights.
    if (ConfiguracionActual.lecturaConPrisma == 0)
        AlturaPrisma = 0.0;
    RellenarAlturasJalon(comboJalon);

    // The code entry over the hidden combo.
    GetDlgItem(IDC_LP_INICIO_LINEA)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_LP_FIN_LINEA)->ShowWindow(SW_HIDE);
    CRect rect;
    CWnd* combo = GetDlgItem(IDC_LP_CODIGO);
    combo->GetWindowRect(&rect);
    ScreenToClient(&rect);
    combo->ShowWindow(SW_HIDE);
    codigos = new CComboSufCodigos(this, rect, MODO_CODIGOS_TODOS, 1, 1, "");

    // The reading mode.
    comboModo.ResetContent();
    for (int n : {72, 73, 74})
        comboModo.AddString(LeeMensaje(2, 9, n));
    comboModo.AddString("Tracking");
    comboModo.SetCurSel(ConfiguracionActual.TrabModoTracking == 1 ? 3 : ConfiguracionActual.modoAltaPrecision == 1 ? 0 : 1);
    comboModo.EnableWindow(EquipoTieneAltaPrecision() ? TRUE : FALSE);

    // The last orientation.
    SetDlgItemText(IDC_LP_BASE, BaseUltimaOrientacion);
    SetDlgItemText(IDC_LP_ORIENTACION,
                   FormatearTexto("%s %0.3lf  %s %0.4lf", LeeMensaje(2, 9, 75), AlturaAparatoUltimaOrientacion,
                                  LeeMensaje(2, 9, 66), GonAAngulo(UnidadAngulos, CorreccionUltimaOrientacion))
                       .c_str());

    // The buttons.
    botonMedir.LoadBitmaps(251);
    botonAutomatico.LoadBitmaps(883);
    botonPrueba.LoadBitmaps(503);
    botonEditarLectura.LoadBitmaps(339);
    botonEditarPuntos.LoadBitmaps(286);
    botonConfig.LoadBitmaps(302);
    botonDesplazado.LoadBitmaps(448);
    botonEquipo.LoadBitmaps(452);
    botonBuscar.LoadBitmaps(261);
    botonGrafico.LoadBitmaps(431);
    if (!EquipoTieneSoportaRC2() && !EquipoTieneLocalizarPrismaTracking())
        botonBuscar.ShowWindow(SW_HIDE);
    if (EstacionEstablecida == 0)
        botonGrafico.ShowWindow(SW_HIDE);

    MostrarEtiquetas();
    return TRUE;
}

BOOL CLeaLeerPtDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (codigos != nullptr && codigos->Notificar(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    return CDialogoBRENZO::OnCommand(wParam, lParam);
}

void CLeaLeerPtDlg::MostrarEtiquetas()
{
    SetDlgItemText(IDC_LP_ETIQUETA_H, "H");
    SetDlgItemText(IDC_LP_ETIQUETA_V, ConfiguracionActual.mostrarDesnivel == 1 ? LeeMensaje(2, 9, 99) : "V");
    SetDlgItemText(IDC_LP_ETIQUETA_DR, LeeMensaje(2, 9, ConfiguracionActual.mostrarReducida == 1 ? 53 : 83));
    const bool absolutas = ConfiguracionActual.mostrarCoordAbsolutas == 1;
    SetDlgItemText(IDC_LP_ETIQUETA_X, absolutas ? "X" : LeeMensaje(2, 9, 84));
    SetDlgItemText(IDC_LP_ETIQUETA_Y, absolutas ? "Y" : LeeMensaje(2, 9, 85));
    SetDlgItemText(IDC_LP_ETIQUETA_Z, absolutas ? "Z" : LeeMensaje(2, 9, 86));
    textoH.Empty();
    textoV.Empty();
    textoDr.Empty();
    textoX.Empty();
    textoY.Empty();
    textoZ.Empty();
    UpdateData(FALSE);
}

int CLeaLeerPtDlg::SiguienteNumeroPunto(int* siguiente)
{
    // The rule of every screen that numbers its points, read from the files.
    *siguiente = puntosSinLeer    ? NUMERO_PUNTO_SIN_LEER
                 : libretaSinLeer ? NUMERO_PUNTO_LIBRETA_SIN_LEER
                                  : SiguienteNumeroFicheroPuntos(rutaPuntos, rutaLevantamiento);
    if (*siguiente == NUMERO_PUNTO_SIN_LEER)
        puntosSinLeer = 1;
    else if (*siguiente == NUMERO_PUNTO_LIBRETA_SIN_LEER)
        libretaSinLeer = 1;
    return *siguiente >= 1 ? 1 : 0;
}

void CLeaLeerPtDlg::ProponerNumero(int siguiente)
{
    if (puntosSinLeer || libretaSinLeer) {
        numero.Empty();
        return;
    }
    if (siguiente != 0) {
        numero = FormatearTexto("%d", siguiente).c_str();
        return;
    }
    numero.Empty();
    AvisarSinNumeroPunto(1);
}

void CLeaLeerPtDlg::LimpiarLectura()
{
    hayCoordenadas = 0;
    textoH.Empty();
    textoV.Empty();
    textoDr.Empty();
    textoX.Empty();
    textoY.Empty();
    textoZ.Empty();
    textoLinea.Empty();
    UpdateData(FALSE);
}

int CLeaLeerPtDlg::ComprobarAlturaJalon()
{
    CString texto;
    comboJalon.GetWindowText(texto);
    if (texto.IsEmpty()) {
        if (EquipoTieneSoportaRC2())
            SetDlgItemText(IDC_LP_LINEA, LeeMensaje(2, 6, 83));
        else
            MensajeError(2, 6, 83);
        UpdateData(FALSE);
        return 0;
    }
    double altura = 0.0;
    if (!LeerAlturaTecleada(this, IDC_LP_JALON, texto, &altura))
        return 0;
    if (ConfiguracionActual.lecturaConPrisma == 1 && altura == 0.0 && !desdeGrafico && !PreguntaSiNo(3, 6, 16))
        return 0;
    comprobarJalon = 0;
    return 1;
}

int CLeaLeerPtDlg::ModoLectura()
{
    CString texto;
    comboModo.GetWindowText(texto);
    if (texto.IsEmpty())
        return 0;
    return texto[0] == 'F' ? 1 : texto[0] == 'A' ? 2 : 0;
}

// The number, then a pole height typed (an empty box is told when the
// height is taken): the cursor goes to the field refused.
int CLeaLeerPtDlg::ValidarCampos()
{
    int n = 0;
    if (!LeerNumeroPuntoTecleado(this, IDC_LP_NUMERO, numero, &n))
        return 0;
    CString jalon;
    comboJalon.GetWindowText(jalon);
    double altura = 0.0;
    return jalon.IsEmpty() || LeerAlturaTecleada(this, IDC_LP_JALON, jalon, &altura);
}

int CLeaLeerPtDlg::CodigoReservado(const char* codigo)
{
    static const int reservados[3][2] = {{30, 36}, {33, 37}, {51, 54}};
    for (const auto& r : reservados) {
        if (ostrel::platform::CompareNoCase(codigo, LeeMensaje(0, 10, r[0])) == 0) {
            MensajeError(0, 10, r[1]);
            return 1;
        }
    }
    return 0;
}

int CLeaLeerPtDlg::NumeroRepetido(int& n)
{
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "%d", n);
    int indice = 0;
    auto enLineaNoLeida = [&nombre](const std::vector<std::string>& noLeidos) {
        return std::any_of(noLeidos.begin(), noLeidos.end(),
                           [&nombre](const std::string& otro) { return CompararNombres(otro.c_str(), nombre) == 0; });
    };
    if (!BuscarPuntoEnLevantamiento(nombre, levantamiento, indice) && !BuscarUltimoPuntoEnVector(nombre, puntos, indice) &&
        !enLineaNoLeida(noLeidosLibreta) && !enLineaNoLeida(noLeidosPuntos))
        return 0;
    // Going on records a second point under the name, which look-ups then
    // find instead of the first: Return answers No.
    if (!PreguntaSiNo(POR_DEFECTO_NO, "Punto repetido. ¿Continuar?"))
        return 1;
    if (PreguntaSiNo("¿Desea cambiar el número del punto?"))
        PedirNumeroPunto(this, "Punto", "Número", "", &n);
    return 0;
}

int CLeaLeerPtDlg::LecturaEscribible(int n, double hz, double v, double d, const char* codigo)
{
    Lev_t lectura;
    RegistroPuntoLevantamiento(lectura, n, hz, v, d, AlturaPrisma, codigo);
    return LevantamientoEscribible(lectura);
}

int CLeaLeerPtDlg::EscribirLineaLibreta(int n, double hz, double v, double d, const char* codigo)
{
    // The point goes under the station line of the set-up it was read from;
    // a line written for it first joins the book held here.
    int estacionEscrita = 0;
    if (!ActualizarEstacionLibreta(rutaLevantamiento, &estacionEscrita))
        return 0;
    if (estacionEscrita)
        CargarLevantamiento();
    const std::string nombre = FormatearTexto("%ld", static_cast<long>(n));
    const std::string linea = LineaPuntoLibreta(nombre.c_str(), hz, v, d, AlturaPrisma, codigo);
    // An offset's line replaces its reading's while that is the book's last.
    int escrito = LIBRETA_LINEA_NO_HALLADA;
    lineaReemplazada = 0;
    if (!lineaAReemplazar.empty()) {
        escrito = libretaEntera.AnadirPropio(
            [&] { return ReemplazarUltimaLineaLibreta(rutaLevantamiento, lineaAReemplazar, linea); });
        lineaReemplazada = escrito > 0;
    }
    if (escrito == LIBRETA_LINEA_NO_HALLADA)
        escrito = libretaEntera.AnadirPropio([&] { return AnadirLineasLibreta(rutaLevantamiento, linea); });
    if (escrito == 0)
        MensajeError(2, 6, 86);
    else if (escrito < 0 && escrito != LIBRETA_LINEA_RECHAZADA)
        MensajeError(2, 6, 87);
    if (escrito > 0)
        ultimaLineaLibreta = linea;
    return escrito > 0 ? 1 : 0;
}

void CLeaLeerPtDlg::CargarPerfil()
{
    perfil.FijarNumElementos(0);
    nombrePerfil[0] = '\0';
    if (LeerRutaProyecto(rutaPerfil, TIPO_LONGITUDINAL, ProyectoActual) != 1
        || !ostrel::platform::FileExists(rutaPerfil)) {
        rutaPerfil[0] = '\0';
        MensajeError(2, 6, 82);
        return;
    }
    NombreSinCarpeta(nombrePerfil, rutaPerfil);
    QuitarExtension(nombrePerfil);
    CalcularPerfilCodigo(puntos, puntosPerfil, nombrePerfil);
    LeerFicheroPerfil(perfil, rutaPerfil);
}

// Without a profile file (told at opening) there is nowhere to insert: the
// record is not made up into a new file.
void CLeaLeerPtDlg::AnadirAlPerfil(const Pun_t& punto)
{
    if (rutaPerfil[0] == '\0')
        return;
    Lon_t registro{};
    AnadirPerfilCodigo(puntosPerfil, punto, &registro.pk, &registro.cota);
    CopiarTexto(registro.texto, punto.codigo, sizeof registro.texto - 1);
    perfil.Anadir(registro);
    InsertarRegistroOrdenado(rutaPerfil, TIPO_LONGITUDINAL, sizeof registro, &registro, CompararPerfilPkCota);
}

Pun_t CLeaLeerPtDlg::PuntoReducido(int n, double hz, double v, double d, const char* codigo)
{
    // A second-face reading is reduced on the first face.
    char codigoPunto[LONGITUD_CODIGO_LECTURA];
    CopiarTexto(codigoPunto, codigo, sizeof codigoPunto - 1);
    CaraDirecta(hz, v, codigoPunto);

    // The point's coordinates from the station last oriented.
    Punto3D p{};
    CalcularCoordenadasPolares(&p, d, hz, v, &PuntoUltimaOrientacion, AlturaAparatoUltimaOrientacion, AlturaPrisma,
                               CorreccionUltimaOrientacion, FactorEscala);
    Pun_t punto{};
    std::snprintf(punto.nombre, sizeof punto.nombre, desplazado ? "%dD" : "%d", n);
    punto.x = p.x;
    punto.y = p.y;
    punto.z = p.z;
    CopiarTexto(punto.codigo, modoPerfil ? nombrePerfil : desplazado ? "P.Desplazado" : codigoPunto,
                sizeof punto.codigo - 1);
    return punto;
}

int CLeaLeerPtDlg::HayFicheroPuntos() const
{
    return rutaPuntos[0] != '\0' && ostrel::platform::FileExists(rutaPuntos) ? 1 : 0;
}

int CLeaLeerPtDlg::GuardarPuntoLectura(const Pun_t& punto)
{
    if (puntosEnteros.AnadirPropio([&] { return GuardarPuntoFichero(rutaPuntos, punto); }))
        return 1;
    // An offset's line goes back to the reading's it replaced.
    if (lineaReemplazada) {
        if (libretaEntera.AnadirPropio([&] {
                return ReemplazarUltimaLineaLibreta(rutaLevantamiento, ultimaLineaLibreta, lineaAReemplazar);
            }) > 0) {
            ultimaLineaLibreta = lineaAReemplazar;
            lineaReemplazada = 0;
            return 0;
        }
        MensajeError(2, 6, 89);
        return -1;
    }
    // The book held here has not taken the reading yet: written back, the
    // file loses the reading's line (and keeps a station line written for
    // it, which the book held here has).
    if (libretaEntera.Entera() && libretaEntera.SinCambios() &&
        EscribirFicheroLevantamiento(rutaLevantamiento, levantamiento)) {
        libretaEntera.Renovar();
        return 0;
    }
    MensajeError(2, 6, 89);
    return -1;
}

void CLeaLeerPtDlg::AlmacenarPunto(int n, const Pun_t& punto, int enFichero, const char* validado)
{
    coordenadas = Punto3D{punto.x, punto.y, punto.z};
    hayCoordenadas = 1;
    ultimoPunto = Pun_t{};
    std::snprintf(ultimoPunto.nombre, sizeof ultimoPunto.nombre, "%d", n);
    if (!enFichero)
        return;
    // The file holds the older point of the name too: the accept writes
    // the points back without it.
    int indice = 0;
    if (BuscarUltimoPuntoEnVector(punto.nombre, puntos, indice)) {
        puntos.Eliminar(indice, 1);
        puntosCambiados = 1;
    }
    char copia[LONGITUD_CODIGO_LECTURA];
    CopiarTexto(copia, validado, sizeof copia - 1);
    codigos->RellenarCodigos(copia);
    char segundo[LONGITUD_CODIGO_LECTURA] = {};
    if (desdeGrafico)
        CopiarTexto(segundo, copia, sizeof segundo - 1);
    codigos->FijarCodigo(punto.codigo, segundo);
    if (desdeGrafico)
        CopiarTexto(codigoRecordado, segundo, sizeof codigoRecordado - 1);
    ultimoPunto.x = punto.x;
    ultimoPunto.y = punto.y;
    ultimoPunto.z = punto.z;
    CopiarTexto(ultimoPunto.codigo, punto.codigo, sizeof ultimoPunto.codigo - 1);
    if (puntos.Anadir(punto) < 0)
        puntosEnteros.Perder();
}

void CLeaLeerPtDlg::MostrarValoresLectura(double d, double hz, double v, double alturaPrisma)
{
    textoH = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, hz)).c_str();
    if (ConfiguracionActual.mostrarDesnivel == 1) {
        Lev_t lectura{};
        InicializarLevantamiento(lectura);
        lectura.tipo = LEV_PUNTO;
        lectura.horizontal = hz;
        lectura.vertical = v;
        lectura.distancia = d;
        lectura.alturaPrisma = alturaPrisma;
        textoV = FormatearTexto("%0.4lf", CalcularDesnivelLectura(lectura, AlturaAparato,
                                                                    ConfiguracionActual.CoefEsfericidad))
                     .c_str();
    } else {
        textoV = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, v)).c_str();
    }
    if (ConfiguracionActual.mostrarReducida == 1)
        textoDr = FormatearTexto("%0.3lf", (d + CalcularReduccionNivelMar(EstacionZ, CalcularDesnivel(d, v), d,
                                                                         FactorEscala)) *
                                               FactorEscala)
                      .c_str();
    else
        textoDr = FormatearTexto("%0.3lf", d / std::sin(v * PI / 200.0)).c_str();
    // Without a distance there is none to show, nor a height difference.
    if (!LecturaConDistancia(d)) {
        textoDr.Empty();
        if (ConfiguracionActual.mostrarDesnivel == 1)
            textoV.Empty();
    }
}

// The values of the reading just stored, the last record of the field book.
void CLeaLeerPtDlg::MostrarLectura(double d, double hz, double v)
{
    MostrarValoresLectura(d, hz, v, AlturaPrisma);
    textoX.Empty();
    textoY.Empty();
    textoZ.Empty();
    if (hayCoordenadas) {
        const bool absolutas = ConfiguracionActual.mostrarCoordAbsolutas == 1;
        textoX = FormatearTexto(" %0.3lf", absolutas ? coordenadas.x : coordenadas.x - EstacionX).c_str();
        textoY = FormatearTexto(" %0.3lf", absolutas ? coordenadas.y : coordenadas.y - EstacionY).c_str();
        textoZ = FormatearTexto(" %0.3lf", absolutas ? coordenadas.z : coordenadas.z - EstacionZ).c_str();
    }
}

int CLeaLeerPtDlg::Medir()
{
    // No point from a station whose orientation stopped standing meanwhile.
    if (!AvisarSiNoOrientada())
        return 0;
    // Stop the status reading while measuring, unless driven from the drawing.
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    botonConfig.SetFocus();
    botonMedir.EnableWindow(FALSE);
    const bool pausar = !desdeGrafico;
    bool pausado = false;
    auto pausa = [&] {
        if (pausar && !pausado) {
            PausarLecturaEstado();
            pausado = true;
        }
    };
    auto reanuda = [&] {
        if (pausar && pausado) {
            ReanudarLecturaEstado();
            pausado = false;
        }
    };
    auto fin = [&](int resultado) {
        botonMedir.EnableWindow(TRUE);
        reanuda();
        return resultado;
    };
    pausa();
    // The instrument measures the rod anew (an offset point takes the offset
    // reading instead).
    if (!desplazado)
        OcultarMarcadorGrafico();

    // Search for the prism when the instrument and configuration ask for it.
    if (EquipoTieneSoportaBusquedaPrisma() && ConfiguracionActual.busquedaPrisma == 1 &&
        !EquipoBusquedaPrisma(ConfiguracionActual.ventanaHorizontal, ConfiguracionActual.ventanaVertical)) {
        MensajeError(2, 6, 84);
        return fin(0);
    }
    // Check the pole height.
    UpdateData(TRUE);
    if (comprobarJalon && !ComprobarAlturaJalon())
        return fin(0);

    double d = 0.0, hz = 0.0, v = 0.0;
    if (desplazado) {
        // An offset point takes the offset reading.
        d = distanciaDesplazado;
        hz = horizontalDesplazado;
        v = verticalDesplazado;
    } else {
        // Otherwise check the fields and read the instrument.
        const int modo = ModoLectura();
        if (!ValidarCampos()) {
            reanuda();
            LimpiarLectura();
            ReproducirSonido("error.wav");
            botonMedir.EnableWindow(TRUE);
            if (conTracking) {
                IniciarTracking();
                ReanudarLecturaEstado();
            }
            return 1;
        }
        // The last point's values go while the instrument measures: they
        // are no reading of the rod as it stands now.
        LimpiarLectura();
        if (!EquipoLecturaCompleta(&d, &hz, &v, 1, modo) || d < 0.0) {
            // A polled reading handed over while the instrument was silent
            // may have put the marker back.
            OcultarMarcadorGrafico();
            return fin(0);
        }
    }
    // A reading of nothing at all would store a point on the station itself.
    if (d == 0.0 && hz == 0.0 && v == 0.0) {
        MensajeError(2, 6, 88);
        return fin(0);
    }
    reanuda();
    UpdateData(TRUE);

    // The code text and its validated copy.
    char codigo[LONGITUD_CODIGO_LECTURA] = {};
    if (desdeGrafico)
        CopiarTexto(codigo, codigoRecordado, sizeof codigo - 1);
    else
        codigos->LeerCodigos(codigo);
    if (codigo[0] != '\0')
        CopiarTexto(codigoRecordado, codigo, sizeof codigoRecordado - 1);
    char validado[LONGITUD_CODIGO_LECTURA];
    CopiarTexto(validado, codigo, sizeof validado - 1);
    if (validado[0] != '\0' && !codigos->ValidarListaCodigos(validado))
        return fin(0);
    if (desdeGrafico)
        CopiarTexto(codigoRecordado, validado, sizeof codigoRecordado - 1);

    // A reserved code takes no point.
    if (CodigoReservado(validado))
        return fin(0);

    // The pole height in use.
    CString jalon;
    comboJalon.GetWindowText(jalon);
    if (jalon.IsEmpty()) {
        MensajeError(2, 6, 83);
        return fin(0);
    }
    double altura = 0.0;
    if (!LeerAlturaTecleada(this, IDC_LP_JALON, jalon, &altura))
        return fin(0);
    AlturaPrisma = desplazado ? alturaDesplazado : altura;

    // The point number, not repeated.
    int n = 0;
    if (!LeerNumeroPuntoTecleado(this, IDC_LP_NUMERO, numero, &n))
        return fin(0);
    if (!desplazado && NumeroRepetido(n))
        return fin(0);

    // With a station and an orientation, the reading is reduced to a point
    // for the points file. The reading goes to the field book and its point
    // to the points file, or to neither: each is checked before either is
    // written. A reading without distance (angles only) is an observation
    // for the field book alone: it locates no point.
    const int reducida = EstacionEstablecida == 1 && UltimaOrientacionValida == 1 && LecturaConDistancia(d);
    const Pun_t punto = reducida ? PuntoReducido(n, hz, v, d, codigo) : Pun_t{};
    int enPuntos = reducida && HayFicheroPuntos();
    if (!LecturaEscribible(n, hz, v, d, codigo) || (enPuntos && !PuntoEscribible(punto)))
        return fin(0);

    // Write the field book line, then the point, and keep the reading.
    if (!EscribirLineaLibreta(n, hz, v, d, codigo))
        return fin(0);
    if (enPuntos) {
        const int guardado = GuardarPuntoLectura(punto);
        if (guardado == 0)
            return fin(0);
        enPuntos = guardado > 0;
    }
    if (AnadirPuntoLevantamiento(levantamiento, n, hz, v, d, AlturaPrisma, codigo) < 0)
        libretaEntera.Perder();
    ReproducirSonido("aviso.wav");
    hayCoordenadas = 0;
    if (reducida) {
        AlmacenarPunto(n, punto, enPuntos, validado);
        if (modoPerfil)
            AnadirAlPerfil(punto);
    }

    // Show the reading and move to the next number.
    ProponerNumero(NumeroPuntoSiguiente(n));
    MostrarLectura(d, hz, v);
    GetDlgItem(IDC_LP_EDITAR_LECTURA)->EnableWindow(TRUE);
    UpdateData(FALSE);
    reanuda();

    botonMedir.EnableWindow(TRUE);
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
    return 1;
}

void CLeaLeerPtDlg::OnMedir() { Medir(); }

// The field book's records, from the last, in its editor; read again after.
void CLeaLeerPtDlg::EditarLevantamiento()
{
    PausarLecturaEstado();
    const int registros = ContarRegistros(rutaLevantamiento);
    if (rutaLevantamiento[0] != '\0' && registros > 0) {
        CEditarLevDlg editor(this);
        CopiarTexto(editor.RutaFichero, rutaLevantamiento, sizeof editor.RutaFichero - 1);
        editor.FijarRegistroInicial(registros - 1);
        editor.DoModal();
        CargarLevantamiento();
        codigos->RellenarCodigos("");
    }
    ReanudarLecturaEstado();
}

// The points file's records, from the last, in its editor. The editor writes
// each change as the user moves on, so the points are read again however it
// ends: this dialog's accept writes them back. A file without points says so.
void CLeaLeerPtDlg::EditarPuntos()
{
    PausarLecturaEstado();
    const int registros = rutaPuntos[0] != '\0' ? ContarRegistros(rutaPuntos) : 0;
    if (registros <= 0) {
        MensajeInformacion(FormatearTexto("%s.\n%s", LeeMensaje(0, 5, 105), rutaPuntos));
    } else {
        CEditarPuntoDLG editor(this);
        CopiarTexto(editor.RutaFichero, rutaPuntos, sizeof editor.RutaFichero - 1);
        editor.RegistroActual = registros - 1;
        editor.ModoApertura = 2;
        editor.TituloFichero = 1;
        editor.DoModal();
        CargarPuntos();
    }
    ReanudarLecturaEstado();
    codigos->RellenarCodigos("");
}

void CLeaLeerPtDlg::ConmutarCapturaAutomatica()
{
    if (temporizadorActivo) {
        KillTimer(temporizador);
        botonAutomatico.LoadBitmaps(883);
        botonAutomatico.Invalidate();
        UpdateData(FALSE);
        MensajeInformacion(2, 11, 23);
        temporizadorActivo = 0;
        return;
    }
    temporizadorOcupado = 0;
    if (!PreguntaSiNo(2, 11, 22))
        return;
    temporizador = SetTimer(TEMPORIZADOR_CAPTURA, static_cast<UINT>(ConfiguracionActual.IntervaloLecturaCinematico) * 1000);
    botonAutomatico.LoadBitmaps(884);
    botonAutomatico.Invalidate();
    temporizadorActivo = 1;
}

void CLeaLeerPtDlg::OnTimer(UINT_PTR id)
{
    // Message boxes of a measurement run nested loops in which ticks keep coming.
    if (id == TEMPORIZADOR_CAPTURA && !temporizadorOcupado) {
        temporizadorOcupado = 1;
        Medir();
        temporizadorOcupado = 0;
    }
    CDialogoBRENZO::OnTimer(id);
}

BOOL CLeaLeerPtDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == ConfiguracionActual.TeclaRapida) {
        botonConfig.SetFocus();
        Medir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}

// A file that was not read whole is never written back: every measurement
// has already appended its line and its point to the files.
void CLeaLeerPtDlg::CargarLevantamiento()
{
    levantamiento.Vaciar();
    libretaCambiada = 0;
    libretaSinLeer = !libretaEntera.Anotar(LeerFicheroLevantamiento(levantamiento, rutaLevantamiento),
                                           rutaLevantamiento, ContarRegistrosLevantamiento);
    NombresPuntosNoLeidosLevantamiento(rutaLevantamiento, noLeidosLibreta);
}

void CLeaLeerPtDlg::CargarPuntos()
{
    puntos.FijarNumElementos(0);
    puntosCambiados = 0;
    int lineaNoLeida = 0;
    const int leido = LeerFicheroPuntos(puntos, rutaPuntos, &lineaNoLeida);
    puntosSinLeer = !leido && ostrel::platform::FileExists(rutaPuntos) ? 1 : 0;
    puntosEnteros.Anotar(leido, rutaPuntos);
    noLeidosPuntos.clear();
    if (lineaNoLeida > 0)
        NombresEnLineasNoLeidas(rutaPuntos, noLeidosPuntos);
}

void CLeaLeerPtDlg::EscribirLevantamiento()
{
    // The dialog's own readings are in the file already, appended as they
    // were taken: a book that holds nothing more is left alone (a file that
    // takes no writes is no error then). Another program's change since the
    // book was read is kept at the user's word.
    if (libretaCambiada && libretaEntera.PuedeReescribir() &&
        EscribirFicheroLevantamiento(rutaLevantamiento, levantamiento))
        libretaCambiada = 0;
}

void CLeaLeerPtDlg::OnOK()
{
    PausarLecturaEstado();
    EscribirLevantamiento();
    if (puntosCambiados && EstacionEstablecida == 1 && rutaPuntos[0] != '\0' &&
        ostrel::platform::FileExists(rutaPuntos) && puntos.NumElementos() > 0 && puntosEnteros.PuedeReescribir())
        EscribirFicheroPuntos(rutaPuntos, puntos);
    GuardarConfiguracion(ConfiguracionActual);
    GuardarUltimaBase();
    if (temporizadorActivo)
        KillTimer(temporizador);
    CDialogoBRENZO::OnOK();
}

void CLeaLeerPtDlg::OnCancel()
{
    PausarLecturaEstado();
    EscribirLevantamiento();
    if (temporizadorActivo)
        KillTimer(temporizador);
    CDialogoBRENZO::OnCancel();
}

void CLeaLeerPtDlg::CalcularPerfilCodigo(const Vector<Pun_t>& puntos, Vector<tempLon_t>& perfil, const char* nombre)
{
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (ostrel::platform::CompareNoCase(puntos[i].codigo, nombre) != 0)
            continue;
        double pk = 0.0, cota = 0.0;
        AnadirPerfilCodigo(perfil, puntos[i], &pk, &cota);
    }
}

void CLeaLeerPtDlg::AnadirPerfilCodigo(Vector<tempLon_t>& perfil, const Pun_t& punto, double* pk, double* cota)
{
    tempLon_t nuevo{punto.x, punto.y, punto.z, 0.0};
    const int n = perfil.NumElementos();
    if (n > 0) {
        const tempLon_t& ultimo = perfil[n - 1];
        nuevo.distancia = ultimo.distancia + std::hypot(punto.x - ultimo.x, punto.y - ultimo.y);
    }
    perfil.Anadir(nuevo);
    *pk = nuevo.distancia;
    *cota = punto.z;
}
