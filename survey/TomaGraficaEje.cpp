/*
 * Takes points with the instrument from a drawing window and records them as a longitudinal
 * profile or an alignment. A preparation call fixes mode, paths and names and recovers the state
 * from the files; Ejecutar then runs the window, whose callbacks reach the controller through an
 * untyped context. A capture measures, derives coordinates and chainage, appends to the files and
 * draws the point. Undo rewrites the files without the last record and reloads the drawing, whose
 * loader supplies the last point and chainage. In alignment mode the axis table is rebuilt from
 * the points file, not extended point by point.
 */
#include "survey/TomaGraficaEje.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/InfoElementoCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "data/NumerosPunto.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/SimbolosCodigos.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/DibujoCodigos.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Files.h"
#include "road/TablaEje.h"
#include "platform/WaitCursor.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "survey/CCodigosDlg.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CTomaEjeGraDLG.h"
#include "survey/NumerosTecleados.h"

namespace {

constexpr double DISTANCIA_MINIMA = 0.1;
// Two chainages closer than this count as the same axis record in ConstruirEje.
constexpr double TOLERANCIA_PK = 0.0001;
constexpr int ACI_SEGMENTO_PERFIL = 94;
constexpr int ACI_SEGMENTO_EJE = 12;
constexpr int BMP_TOMAR_PUNTO = 473, BMP_TOMAR_PUNTO_PULSADO = 474;
constexpr int BMP_CODIGO_TOMA = 508, BMP_CODIGO_TOMA_PULSADO = 509;
constexpr int BMP_DESHACER_PUNTO = 879, BMP_DESHACER_PUNTO_PULSADO = 878;
const char* const TEXTO_SIN_PUNTOS = "No existen puntos.";

// The context must have been stored as a TomaGraficaEje pointer: Ejecutar passes this and Dibujar
// passes toma.
TomaGraficaEje* Controlador(void* contexto) { return static_cast<TomaGraficaEje*>(contexto); }

// The menu callbacks get the dialog as context, not the controller, so the two casts are not
// interchangeable.
CTomaEjeGraDLG* DialogoTomaEje(void* contexto) { return static_cast<CTomaEjeGraDLG*>(contexto); }

// The first code of a code list, trimmed.
std::string PrimerCodigoDe(const char* lista)
{
    Vector<codigo_t> piezas(8);
    SepararListaCodigos(lista, piezas);
    if (piezas.NumElementos() == 0)
        return "";
    RecortarCodigo(piezas[0].texto);
    return piezas[0].texto;
}

bool Iguales(const char* a, const char* b) { return CompararNombres(a, b) == 0; }

// The whole number above a coordinate as the points file holds it (to the
// millimetre): the point just taken keeps all its decimals, its record only
// three, and 6.0000001 must meet 6.000.
double Techo(double v) { return std::ceil(std::round(v * 1000.0) / 1000.0); }

// A later capture started after ours: a start marker with another name.
int CapturaPosteriorIniciada(const Vector<Pun_t>& puntos, const char* inicio, const char* nombre)
{
    // Becomes true at our own start marker, so markers standing before it do not count. With
    // nombre P1, the order P1, P2 gives 1 and the order P2, P1 gives 0. The name is the second
    // code, where TomarPunto writes it on a first point, hence the minimum of two codes.
    bool vista = false;
    Vector<codigo_t> piezas(8);
    for (int i = 0; i < puntos.NumElementos(); i++) {
        SepararListaCodigos(puntos[i].codigo, piezas);
        if (piezas.NumElementos() < 2)
            continue;
        RecortarCodigo(piezas[0].texto);
        RecortarCodigo(piezas[1].texto);
        if (!Iguales(piezas[0].texto, inicio))
            continue;
        if (Iguales(piezas[1].texto, nombre))
            vista = true;
        else if (vista)
            return 1;
    }
    return 0;
}

// The loader's content codes of each mode, in loading order.
Vector<int> ContenidosToma(int modo)
{
    Vector<int> codigos(8);
    for (int c : {CONTENIDO_IMAGENES, CONTENIDO_CARTOGRAFIA, CONTENIDO_SHAPES, CONTENIDO_WMS, CONTENIDO_PUNTOS,
                  CONTENIDO_EJE})
        codigos.Anadir(c);
    if (modo == MODO_TOMA_PERFIL) {
        codigos.Anadir(CONTENIDO_BASES);
        codigos.Anadir(CONTENIDO_TOMA_LONGITUDINAL);
    }
    return codigos;
}

// Loads the project's data and takes the last taken point and chainage from
// the loader.
void CargarDatosToma(CBrenzCAD* ventana, TomaGraficaEje* toma)
{
    // The loader is created on the first drawing and kept, so a redraw after undo just reads the
    // data again with the same contents and window.
    if (toma->cargador == nullptr) {
        Vector<int> codigos = ContenidosToma(toma->modo);
        toma->cargador = new CBrenzcadLeyendoDlg;
        toma->cargador->Cargar(ventana, &codigos, toma->codigoExtra);
    } else {
        toma->cargador->CargarDatos();
    }
    // The loader writes straight into the controller's state. After an undo this is what puts
    // ultimoPunto and pk back to the point before the removed one.
    Punto3D& u = toma->ultimoPunto;
    if (toma->modo == MODO_TOMA_PERFIL)
        toma->cargador->UltimoPuntoLongitudinal(&u.x, &u.y, &u.z, &toma->pk);
    else
        toma->cargador->UltimoPuntoEje(&u.x, &u.y, &u.z, &toma->pk);
}

// Sets up the drawing for both modes; the callers supply the take and undo callbacks. The data is
// loaded first because the last step tests the point the loader has just delivered.
void Dibujar(CBrenzCAD* ventana, TomaGraficaEje* toma, FuncionMenuCAD tomar, FuncionMenuCAD deshacer)
{
    CargarDatosToma(ventana, toma);
    ventana->FijarObjetoMovil(1);
    ventana->MostrarBrujula();
    ventana->AnadirCapa(ventana->NombreCapaEstado());
    ventana->FijarVisibilidadCapa(ventana->NombreCapaEstado(), true);
    ventana->DesactivarMedir();
    // The menu callbacks receive the controller as context and the drawing as an integer, which
    // they cast back to CBrenzCAD. The zoom options need no controller and get the drawing itself
    // as context.
    const auto argumento = reinterpret_cast<std::intptr_t>(ventana);
    ventana->AnadirOpcionMenu(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, CBrenzCAD::MenuZoomExtension, ventana, 0,
                              0, 0);
    ventana->AnadirOpcionMenu(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuZoomVentana, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuAmpliarZoom, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuReducirZoom, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_ZOOM_PREVIO, BMP_ZOOM_PREVIO_PULSADO, CBrenzCAD::MenuZoomPrevio, ventana, 0, 0, 0);
    if (toma->modo == MODO_TOMA_PERFIL) {
        ventana->AnadirOpcionMenu(BMP_TOMAR_PUNTO, BMP_TOMAR_PUNTO_PULSADO, tomar, toma, argumento, 0, 0);
        ventana->AnadirOpcionMenu(BMP_CODIGO_TOMA, BMP_CODIGO_TOMA_PULSADO, EditarCodigoToma, toma, argumento, 0, 0);
    } else {
        ventana->AnadirOpcionMenu(BMP_CODIGO_TOMA, BMP_CODIGO_TOMA_PULSADO, EditarCodigoToma, toma, argumento, 0, 0);
        ventana->AnadirOpcionMenu(BMP_TOMAR_PUNTO, BMP_TOMAR_PUNTO_PULSADO, tomar, toma, argumento, 0, 0);
    }
    ventana->AnadirOpcionMenu(BMP_DESHACER_PUNTO, BMP_DESHACER_PUNTO_PULSADO, deshacer, toma, argumento, 0, 0);
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
    if (toma->ventana != nullptr && toma->ultimoPunto.x != COORDENADA_NO_FIJADA)
        toma->MostrarUltimoPunto();
}

// The new point on the drawing, with the segment from the point before it.
void DibujarPuntoTomado(CBrenzCAD* ventana, TomaGraficaEje* toma, const Punto3D& anterior, bool hayAnterior)
{
    Punto3D nuevo{toma->punto.x, toma->punto.y, toma->punto.z};
    RutaCodigos(toma->rutaCodigos);
    // Symbols are assigned to a vector of points, so the new point goes through a vector of one
    // and is copied back with its symbol and attribute filled in.
    Vector<Pun_t> uno(1);
    uno.Anadir(toma->punto);
    Vector<codigo_t> capas(1);
    AsignarSimbolosPuntos(uno, toma->rutaCodigos, capas);
    toma->punto = uno[0];
    const char* capaSimbolo = capas.NumElementos() > 0 ? capas[0].texto : "";
    // A layer for the symbol is added when both the symbol and its attribute are present;
    // otherwise the point is drawn with an empty symbol layer.
    const bool conSimbolo = toma->punto.simbolo[0] != '\0' && toma->punto.atributoSimbolo[0] != '\0';
    if (conSimbolo)
        ventana->AnadirCapa(capaSimbolo);
    ventana->AnadirElemento(LeeMensaje(0, 4, 134),
                            new CPuntoCAD(nuevo, toma->punto.nombre, toma->punto.codigo, toma->punto.simbolo,
                                          toma->punto.atributoSimbolo, conSimbolo ? capaSimbolo : ""));
    // The first point has no predecessor, and a segment from the unset coordinates would run
    // across the whole drawing.
    if (hayAnterior) {
        auto* segmento = new CLineaCAD(anterior, nuevo);
        segmento->FijarColorACI(toma->modo == MODO_TOMA_PERFIL ? ACI_SEGMENTO_PERFIL : ACI_SEGMENTO_EJE);
        ventana->AnadirElemento(LeeMensaje(0, 4, toma->modo == MODO_TOMA_PERFIL ? 143 : 142), segmento);
    }
    ventana->Redibujar();
}

void Tomar(CBrenzCAD* ventana, TomaGraficaEje* toma)
{
    toma->tomado = 1;
    // Copied before TomarPunto, which overwrites ultimoPunto with the new point on success; the
    // segment would otherwise start and end at the same place.
    const Punto3D anterior = toma->ultimoPunto;
    const bool hayAnterior = anterior.x != COORDENADA_NO_FIJADA;
    if (toma->TomarPunto())
        DibujarPuntoTomado(ventana, toma, anterior, hayAnterior);
    toma->MostrarUltimoPunto();
}

void MenuToma(CTomaEjeGraDLG* dlg, bool conNumero)
{
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(0, 9, 2), nullptr, dlg, 0);
    if (conNumero)
        dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(0, 9, 3), CambiarNumeroPunto, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 1, 3)).c_str(), PropiedadesVista, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(0, 9, 9), CapasVista, dlg, 0);
    dlg->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, 0);
    // These two options are given the dialog as a CDialogoBRENZO pointer, unlike the others. Once
    // the pointer is untyped its address is no longer adjusted between base and derived class, so
    // the conversion has to happen here.
    CDialogoBRENZO* base = dlg;
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 33), OpcionAlturaJalon, base, 0);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 34), OpcionPrecisionLectura, base, 0);
    dlg->MostrarMenu();
}

// Undo's redraw: the drawing emptied and loaded again from the files.
void RecargarDibujo(CBrenzCAD* ventana, TomaGraficaEje* toma)
{
    ventana->VaciarCapas();
    CargarDatosToma(ventana, toma);
    ventana->Regenerar();
    ventana->Redibujar();
}

} // namespace

// Orders by chainage, then by height, as qsort expects. It compares instead of subtracting because
// a difference such as 0.4 would become 0 as an int and make two different chainages look equal.
int CompararPerfil(const void* a, const void* b)
{
    const auto* p = static_cast<const Lon_t*>(a);
    const auto* q = static_cast<const Lon_t*>(b);
    if (p->pk != q->pk)
        return p->pk < q->pk ? -1 : 1;
    if (p->cota != q->cota)
        return p->cota < q->cota ? -1 : 1;
    return 0;
}

// Picks the user's text out of an alignment point's code list. With reserved code R, "R,X" gives X
// and "R I,P1,X" gives X. "R I,P1" also has two codes, but its first one carries the start mark,
// so the name P1 is not taken for text and the result is empty. If the configuration cannot be
// loaded, texto keeps its content, so callers should pass it initialised.
void TextoPerfilDesdeCodigos(char* texto, const char* lista)
{
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return;
    Vector<codigo_t> piezas(8);
    SepararListaCodigos(lista, piezas);
    texto[0] = '\0';
    if (piezas.NumElementos() == 2 && Iguales(PrimerCodigoDe(lista).c_str(), ConfiguracionLeida.codReservEje))
        CopiarTexto(texto, piezas[1].texto, 255);
    else if (piezas.NumElementos() == 3)
        CopiarTexto(texto, piezas[2].texto, 255);
}

TomaGraficaEje::TomaGraficaEje() { OlvidarUltimoPunto(); }

// The controller owns these three objects, created with new in Ejecutar, PrepararCodigos and
// CargarDatosToma.
TomaGraficaEje::~TomaGraficaEje()
{
    delete ventana;
    delete codigos;
    delete cargador;
}

// Testing x is enough, because OlvidarUltimoPunto sets the three coordinates to the marker
// together.
int TomaGraficaEje::HayUltimoPunto() const { return ultimoPunto.x != COORDENADA_NO_FIJADA ? 1 : 0; }

void TomaGraficaEje::OlvidarUltimoPunto()
{
    ultimoPunto = Punto3D{COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA, COORDENADA_NO_FIJADA};
}

// Call it after modo is set, since the mode decides which codes the combo offers. It also clears
// the extra code, so one chosen in an earlier taking does not pass into the new one.
void TomaGraficaEje::PrepararCodigos()
{
    delete codigos;
    codigos = new CComboSufCodigos(modo == MODO_TOMA_PERFIL ? MODO_CODIGOS_LONGITUDINAL : MODO_CODIGOS_PUNTO);
    codigoExtra[0] = '\0';
}

// Builds the plain, start and end forms of the mode's reserved code by inserting it into message
// texts. It reads ConfiguracionLeida without loading it, so callers load the configuration first.
// Each destination must hold 256 characters, as up to 255 are copied.
void TomaGraficaEje::CodigosReservados(char* reservado, char* inicio, char* fin) const
{
    const bool eje = modo == MODO_TOMA_EJE;
    const char* r = eje ? ConfiguracionLeida.codReservEje : ConfiguracionLeida.codReservLon;
    CopiarTexto(reservado, r, 255);
    CopiarTexto(inicio, FormatearTexto(LeeMensaje(0, 10, eje ? 31 : 52), r), 255);
    CopiarTexto(fin, FormatearTexto(LeeMensaje(0, 10, eje ? 32 : 53), r), 255);
}

// Returns 1 when the profile and points files are both settled and the state is recovered. The
// order matters: recovery needs the two paths and nombrePerfil, and the next number is read from
// the points file.
int TomaGraficaEje::PrepararLongitudinales()
{
    modo = MODO_TOMA_PERFIL;
    // The reserved codes for this profile.
    PrepararCodigos();
    // The project's profile file, created when there is none.
    const int hayPerfil = LeerRutaProyecto(rutaPerfil, TIPO_LONGITUDINAL, ProyectoActual);
    if (hayPerfil < 0)
        return 0;
    // Zero means the project has no profile file yet, so the user may name one. The path is
    // assigned to the project after the file has been created, so a failed creation leaves the
    // project without it.
    if (hayPerfil == 0) {
        if (!PreguntaSiNo(1, 8, 59))
            return 0;
        char nombre[256];
        // A profile file asked for but not chosen ends the preparation: every
        // point would go to the points file while its profile record failed.
        if (!SeleccionarFichero(nombre, rutaPerfil, "Longitudinales", "lon", 0, "", 0, ""))
            return 0;
        if (!CrearFicheroVacio(rutaPerfil)) {
            MensajeError(1, 8, 60);
            return 0;
        }
        AsignarRutaProyecto(rutaPerfil, TIPO_LONGITUDINAL);
    }
    // This name goes into the first point's code list and is later compared with the names found
    // there, so it has to be formed the same way in each session.
    NombreSinCarpeta(nombrePerfil, rutaPerfil);
    QuitarExtension(nombrePerfil);
    // The points file the taken points go to.
    if (!PrepararFicheroPuntos())
        return 0;
    // The alignment table is only checked; the taking does not use it.
    char rutaTabla[256];
    if (LeerRutaProyecto(rutaTabla, TIPO_EJE, ProyectoActual) == 1) {
        Vector<Eje_t> tabla(64);
        if (!LeerFicheroEje(tabla, rutaTabla))
            MensajeError(1, 5, 52);
    }
    // Carry on from the points already taken.
    RecuperarEstadoPerfil();
    SiguienteNumeroPunto();
    return 1;
}

// A negative answer ends the preparation, 1 accepts the project's file and 0 asks for one. A newly
// named file is not created here; AnadirPunto creates it with the first point.
int TomaGraficaEje::PrepararFicheroPuntos()
{
    const int hay = LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual);
    if (hay < 0)
        return 0;
    if (hay == 1)
        return 1;
    if (!PreguntaSiNo(1, 8, 48))
        return 0;
    char nombre[256];
    // The points taken are added to the file named.
    if (!SeleccionarFichero(nombre, rutaPuntos, "Puntos", "pun", SELECCION_NOMBRAR, "", 0, ""))
        return 0;
    AsignarRutaProyecto(rutaPuntos, TIPO_PUNTOS);
    return 1;
}

// Fills tomados with this profile's or alignment's own points and leaves the whole file in the
// member puntos, which the recovery functions then search for later captures. Returns 0, with both
// outputs untouched, when the file is missing, unreadable or empty. Returning 1 does not promise
// any taken points: the file may hold only others.
int TomaGraficaEje::PuntosTomados(Vector<Pun_t>& tomados, double* ultimoPk)
{
    // Emptied before the checks so that a missing file does not leave the points of an earlier
    // reading for CapturaPosteriorIniciada to find.
    puntos.Reiniciar();
    if (!ostrel::platform::FileExists(rutaPuntos) || !LeerFicheroPuntos(puntos, rutaPuntos) ||
        puntos.NumElementos() == 0)
        return 0;
    if (modo == MODO_TOMA_PERFIL)
        ExtraerPuntosLongitudinal(&tomados, ultimoPk, &puntos, rutaPerfil);
    else
        ExtraerPuntosEje(&tomados, ultimoPk, &puntos, rutaEje);
    return 1;
}

// Rebuilds from the files what a capture continues from: last point, chainage, and the first-point
// and closed marks.
void TomaGraficaEje::RecuperarEstadoPerfil()
{
    BeginWaitCursor();
    OlvidarUltimoPunto();
    // Reset beforehand because PuntosTomados does not touch the chainage when it has no points to
    // read.
    pk = 0.0;
    CargarConfiguracion(&ConfiguracionLeida);
    char reservado[256], inicio[256], fin[256];
    CodigosReservados(reservado, inicio, fin);
    // The last point taken and whether the profile was already closed.
    Vector<Pun_t> tomados(64);
    if (!PuntosTomados(tomados, &pk)) {
        primerPunto = 1;
    } else if (tomados.NumElementos() == 0) {
        primerPunto = 1;
        cerrado = 0;
    } else {
        const Pun_t& u = tomados.Ultimo();
        ultimoPunto = Punto3D{u.x, u.y, u.z};
        for (int i = 0; i < tomados.NumElementos(); i++)
            cerrado = Iguales(PrimerCodigoDe(tomados[i].codigo).c_str(), fin) ? 1 : 0;
    }
    // A later taking of this profile also closes it.
    if (CapturaPosteriorIniciada(puntos, inicio, nombrePerfil))
        cerrado = 1;
    EndWaitCursor();
}

// Keeps the number in the controller as well as returning it. TomarPunto tells apart two special
// values: NUMERO_PUNTO_SIN_LEER, when the points file could not be read, and 0, when no number is
// left.
int TomaGraficaEje::SiguienteNumeroPunto()
{
    siguienteNumero = SiguienteNumeroFicheroPuntos(rutaPuntos);
    return siguienteNumero;
}

// Runs the window once and returns 1 if it was accepted. The callbacks must be set before DoModal,
// because the drawing, the menu and the captures all happen inside it.
int TomaGraficaEje::Ejecutar(CWnd* padre)
{
    // The old loader was tied to the previous window's drawing. Clearing it makes CargarDatosToma
    // create one for the new window instead of reusing it.
    delete cargador;
    cargador = nullptr;
    delete ventana;
    ventana = new CTomaEjeGraDLG(padre);
    ventana->PuntoNumero = siguienteNumero;
    if (modo == MODO_TOMA_PERFIL) {
        CopiarTexto(ventana->Titulo, LeeMensaje(1, 4, 186), sizeof ventana->Titulo - 1);
        ventana->FijarCallbackMenu(MenuTomaPerfil, ventana, 0);
        ventana->FijarCallbackDibujo(DibujarTomaPerfil, this);
        ventana->FijarCallbackTecla(TomarPuntoPerfil, this);
        return ventana->DoModal() == IDOK ? 1 : 0;
    }
    CopiarTexto(ventana->Titulo, LeeMensaje(0, 1, 29), sizeof ventana->Titulo - 1);
    // Brings the axis table into line with the points already taken before the window loads it;
    // with none taken, the table stays as it is.
    if (RecuperarEstadoEje() > 0)
        ConstruirEje();
    ventana->FijarCallbackMenu(MenuTomaEje, ventana, 0);
    ventana->FijarCallbackDibujo(DibujarTomaEje, this);
    ventana->FijarCallbackTecla(TomarPuntoEje, this);
    const int aceptado = ventana->DoModal() == IDOK ? 1 : 0;
    // Captures in alignment mode write to the points file alone, so the table is rebuilt once the
    // window closes, whether it was accepted or cancelled.
    ConstruirEje();
    return aceptado;
}

void TomaGraficaEje::MostrarUltimoPunto()
{
    if (ventana == nullptr)
        return;
    std::string texto;
    // Without a last point the text stays empty and clears what the window showed before. The
    // chainage is added in alignment mode alone.
    if (HayUltimoPunto()) {
        texto = FormatearTexto("%0.2lf,%0.2lf,%0.2lf\n", ultimoPunto.x, ultimoPunto.y, ultimoPunto.z);
        if (modo == MODO_TOMA_EJE)
            texto += FormatearTexto("%s:%0.2lf", LeeMensaje(0, 1, 80), pk);
    }
    ventana->FijarTexto(texto.c_str());
}

// Measures and stores one point, returning 1 only when everything was written. The checks on file,
// number and pole come before the measurement. The chainage, last point and next number advance
// after the write, so a failed one does not shift the chainage of the next attempt.
int TomaGraficaEje::TomarPunto()
{
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return 0;
    char reservado[256], inicio[256], fin[256];
    CodigosReservados(reservado, inicio, fin);
    const char* nombre = modo == MODO_TOMA_PERFIL ? nombrePerfil : nombreEje;
    // A points file that could not be read gave neither the next number nor
    // the points taken before, and may hold any number, typed or not: it is
    // read again, and nothing is taken while it still cannot be.
    if (siguienteNumero == NUMERO_PUNTO_SIN_LEER) {
        if (SiguienteNumeroPunto() == NUMERO_PUNTO_SIN_LEER) {
            AvisarFicheroPuntosSinLeer(rutaPuntos);
            return 0;
        }
        // The recovery functions set this mark to 1 when there are no taken points but do not set
        // it to 0 when there are, so it is cleared before calling them.
        primerPunto = 0;
        if (modo == MODO_TOMA_PERFIL)
            RecuperarEstadoPerfil();
        else
            RecuperarEstadoEje();
    }
    // The number typed in the window wins over the next free one.
    if (ventana != nullptr && ventana->PuntoNumero >= 0)
        siguienteNumero = ventana->PuntoNumero;
    // Past the last point number nothing is measured until one is typed.
    if (siguienteNumero == 0) {
        AvisarSinNumeroPunto(1);
        return 0;
    }
    Pun_t nuevo{};
    std::snprintf(nuevo.nombre, sizeof nuevo.nombre, "%d", siguienteNumero);
    Lon_t perfil{};
    perfil.pk = pk;
    // A complete reading, asked about first on a pole of 0 m; too short a
    // distance takes nothing.
    if (!ConfirmarJalonCero(&preguntarJalonCero))
        return 0;
    double d = 0.0, hz = 0.0, v = 0.0;
    // The distance is compared only after a successful reading, since otherwise d would still be
    // its initial 0.
    if (!EquipoLecturaCompleta(&d, &hz, &v, 1, 0) || d < DISTANCIA_MINIMA)
        return 0;
    // The reading's coordinates from the station.
    Punto3D p{};
    if (!CalcularCoordenadasPolares(&p, d, hz, v, &PuntoEstacion, AlturaAparato, AlturaPrisma, CorreccionOrientacion,
                                    FactorEscala)) {
        MensajeError(2, 8, 7);
        return 0;
    }
    // Chainage: the previous one plus the plan distance from the last point.
    double nuevoPk = pk;
    // Only x and y count, not the height. With the last point at (100, 200) and chainage 50, a
    // point at (103, 204) lies 5 away and gets 55. The first point has nothing to measure from and
    // keeps the current chainage.
    if (HayUltimoPunto())
        nuevoPk += std::hypot(p.x - ultimoPunto.x, p.y - ultimoPunto.y);
    perfil.pk = nuevoPk;
    // The profile record keeps the extra code alone as its text, while the point's code becomes
    // the full list composed below.
    if (codigoExtra[0] != '\0') {
        CopiarTexto(nuevo.codigo, codigoExtra, sizeof nuevo.codigo - 1);
        CopiarTexto(perfil.texto, codigoExtra, sizeof perfil.texto - 1);
    }
    // The code list: the reserved code, with the start mark on the first point.
    std::string lista;
    // With reserved code R, name P1 and extra code X, the first point gets "R I,P1,X" and the
    // following ones "R,X", or just "R" without an extra code. Later readings recognise the taking
    // by this form, so a change here must also be made in LeerUltimoPuntoTomado,
    // CapturaPosteriorIniciada and TextoPerfilDesdeCodigos.
    if (primerPunto) {
        lista = codigoExtra[0] != '\0' ? FormatearTexto("%s I,%s,%s", reservado, nombre, codigoExtra)
                                       : FormatearTexto("%s I,%s", reservado, nombre);
    } else if (cerrado) {
        // The alignment refuses silently.
        if (modo == MODO_TOMA_PERFIL)
            MensajeError(0, 10, 41);
        return 0;
    } else {
        lista = codigoExtra[0] != '\0' ? FormatearTexto("%s,%s", reservado, codigoExtra) : std::string(reservado);
    }
    CopiarTexto(nuevo.codigo, lista, sizeof nuevo.codigo - 1);
    // An extra code must be a valid one.
    if (codigoExtra[0] != '\0' && codigos != nullptr) {
        // Validated on a copy, so codigoExtra stays as the user chose it whatever the validation
        // does to its argument. A refused code returns before anything is written.
        char codigo[256];
        CopiarTexto(codigo, codigoExtra, sizeof codigo - 1);
        if (!codigos->ValidarCodigo(codigo))
            return 0;
    }
    primerPunto = 0;
    nuevo.x = p.x;
    nuevo.y = p.y;
    nuevo.z = p.z;
    // The member is what AnadirPunto formats for the file and what DibujarPuntoTomado draws
    // afterwards.
    punto = nuevo;
    perfil.cota = p.z;
    // Write the point, and the profile record with it when taking a profile.
    const int escrito = modo == MODO_TOMA_PERFIL ? AnadirPuntoYPerfil(perfil) : AnadirPunto();
    if (!escrito)
        return 0;
    pk = nuevoPk;
    ultimoPunto = p;
    // The window must get the new number too: its number wins at the next capture, and the old one
    // would be used again.
    siguienteNumero = NumeroPuntoSiguiente(siguienteNumero);
    if (ventana != nullptr)
        ventana->PuntoNumero = siguienteNumero;
    return 1;
}

// Appends the member punto as one line, creating the points file if it is not there yet.
// Formatting and writing failures give the same message and 0.
int TomaGraficaEje::AnadirPunto()
{
    if (!ostrel::platform::FileExists(rutaPuntos) && !CrearFicheroVacio(rutaPuntos)) {
        MensajeError(1, 8, 62);
        return 0;
    }
    char linea[LONGITUD_LINEA_FORMATEADA];
    if (!FormatearPunto(linea, punto) || !AnadirAlFichero(rutaPuntos, linea)) {
        MensajeError(1, 8, 51);
        return 0;
    }
    return 1;
}

int TomaGraficaEje::AnadirPuntoYPerfil(const Lon_t& perfil)
{
    if (!AnadirPunto())
        return 0;
    // Unlike the points file, the profile file is not created here: PrepararLongitudinales has
    // already settled it, so its absence is reported as an error.
    if (!ostrel::platform::FileExists(rutaPerfil)) {
        MensajeError(1, 8, 63);
        return 0;
    }
    char linea[LONGITUD_LINEA_FORMATEADA];
    if (!FormatearPerfil(linea, &perfil) || !AnadirAlFichero(rutaPerfil, linea)) {
        MensajeError(1, 8, 64);
        return 0;
    }
    return 1;
}

// Loads the points file for an undo and judges its last record: -1 when there are no points to
// read, 0 when the record does not carry this mode's reserved code, 1 when it may be removed. On
// 1, registros holds the whole file for the caller to shorten and write back; abria is set in that
// case alone.
int TomaGraficaEje::LeerUltimoPuntoTomado(Vector<Pun_t>& registros, bool* abria)
{
    char reservado[256], inicio[256], fin[256];
    CodigosReservados(reservado, inicio, fin);
    if (!LeerFicheroPuntos(registros, rutaPuntos) || registros.NumElementos() == 0) {
        MensajeError(TEXTO_SIN_PUNTOS);
        return -1;
    }
    Vector<codigo_t> piezas(8);
    SepararListaCodigos(registros.Ultimo().codigo, piezas);
    // The first code is compared without its suffix, so that an opening point also matches. With
    // reserved code R and name P1, "R I,P1" is the taking's own point and sets abria, while "R,X"
    // is its own but did not open it.
    char primero[256] = "";
    if (piezas.NumElementos() > 0) {
        CopiarTexto(primero, piezas[0].texto, sizeof primero - 1);
        RecortarCodigo(primero);
        QuitarSufijoCodigo(primero);
    }
    if (!Iguales(primero, reservado)) {
        MensajeError(0, 10, 39);
        return 0;
    }
    *abria = piezas.NumElementos() > 1 && Iguales(piezas[1].texto, modo == MODO_TOMA_PERFIL ? nombrePerfil : nombreEje);
    return 1;
}

// A profile record goes only with its point: the profile file is read whole
// before anything is removed, and a file that cannot be read whole is left
// as it is, as is everything when no profile point can be removed.
void TomaGraficaEje::BorrarUltimoPuntoPerfil()
{
    // The configuration is needed for the reserved codes that LeerUltimoPuntoTomado compares.
    // Without a capture since the last undo there is nothing to remove.
    if (!CargarConfiguracion(&ConfiguracionLeida) || !tomado)
        return;
    // Remove the last point from the points file.
    Vector<Pun_t> registros(256);
    bool abria = false;
    if (LeerUltimoPuntoTomado(registros, &abria) != 1)
        return;
    Vector<Lon_t> perfil(256);
    if (!LeerFicheroPerfil(perfil, rutaPerfil)) {
        MensajeError(1, 8, 63);
        return;
    }
    registros.FijarNumElementos(registros.NumElementos() - 1);
    if (!EscribirFicheroPuntos(rutaPuntos, registros))
        return;
    // Removing the opening point returns to the state before the taking, so the next point carries
    // the start mark and the name again and its chainage starts at 0.
    if (abria || registros.NumElementos() == 0) {
        OlvidarUltimoPunto();
        pk = 0.0;
        primerPunto = 1;
    }
    std::string texto;
    // Shows the record that is now last in the file. ultimoPunto itself is renewed afterwards,
    // when the undo callback reloads the drawing.
    if (HayUltimoPunto() && registros.NumElementos() > 0) {
        const Pun_t& u = registros.Ultimo();
        texto = FormatearTexto("%0.2lf,%0.2lf,%0.2lf\n", u.x, u.y, u.z);
    }
    if (ventana != nullptr)
        ventana->FijarTexto(texto.c_str());
    // Then its profile record, keeping the table sorted by chainage.
    if (perfil.NumElementos() > 0) {
        perfil.FijarNumElementos(perfil.NumElementos() - 1);
        std::vector<Lon_t> tabla;
        for (int i = 0; i < perfil.NumElementos(); i++)
            tabla.push_back(perfil[i]);
        // The last record removed may leave none, and no table to sort.
        if (!tabla.empty())
            std::qsort(tabla.data(), tabla.size(), sizeof(Lon_t), CompararPerfil);
        if (!EscribirFicheroPerfilTabla(rutaPerfil, tabla.data(), static_cast<int>(tabla.size())))
            return;
    }
    // Allows one undo per capture: a second call returns at the first check until Tomar sets the
    // mark again.
    tomado = 0;
}

// Offers to turn the last taken point into the profile's end by replacing its reserved code with
// the end form. It searches backwards from the newest record, changes at most one and does nothing
// without a last point.
void TomaGraficaEje::CompletarCodigoEstacion()
{
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return;
    char reservado[256], inicio[256], fin[256];
    CodigosReservados(reservado, inicio, fin);
    Vector<Pun_t> registros(256);
    if (!HayUltimoPunto() || !LeerFicheroPuntos(registros, rutaPuntos))
        return;
    // Find the last point's record, the first one too.
    for (int i = registros.NumElementos() - 1; i >= 0; i--) {
        Pun_t& r = registros[i];
        if (Techo(r.x) != Techo(ultimoPunto.x) || Techo(r.y) != Techo(ultimoPunto.y) ||
            Techo(r.z) != Techo(ultimoPunto.z))
            continue;
        // Records already marked as a start or an end are passed over and the search goes on to
        // older ones.
        const std::string primero = PrimerCodigoDe(r.codigo);
        if (Iguales(primero.c_str(), inicio) || Iguales(primero.c_str(), fin))
            continue;
        // Ask before marking it as the profile's end.
        if (!PreguntaSiNo(0, 10, 38))
            return;
        Vector<codigo_t> piezas(8);
        SepararListaCodigos(r.codigo, piezas);
        // A lone reserved code becomes the end code, and "R,X" becomes the end code followed by X,
        // so the user's code survives. A list of three or more codes is left as it is.
        if (piezas.NumElementos() == 1)
            CopiarTexto(r.codigo, fin, sizeof r.codigo - 1);
        else if (piezas.NumElementos() == 2)
            CopiarTexto(r.codigo, FormatearTexto("%s,%s", fin, piezas[1].texto), sizeof r.codigo - 1);
        EscribirFicheroPuntos(rutaPuntos, registros);
        return;
    }
}

// Alignment mode.

int TomaGraficaEje::PrepararDesdeEje(const char* ruta, int conRasante, int conPerfil, int asignarProyecto)
{
    // The mode comes first, because PrepararCodigos and the later recovery choose their codes and
    // files by it.
    modo = MODO_TOMA_EJE;
    PrepararCodigos();
    escribirRasante = conRasante ? 1 : 0;
    escribirPerfil = conPerfil ? 1 : 0;
    if (!PrepararFicheroPuntos())
        return 0;
    CopiarTexto(rutaEje, ruta, sizeof rutaEje - 1);
    // A new alignment starts as an empty table, which its points are read against.
    if (!ostrel::platform::FileExists(rutaEje) && !CrearFicheroVacio(rutaEje)) {
        MensajeError(1, 8, 76);
        return 0;
    }
    NombreSinCarpeta(nombreEje, rutaEje);
    QuitarExtension(nombreEje);
    // The companions: the alignment's path with "ras" and "lon" for its last three characters.
    auto companero = [&](char* destino, const char* extension) {
        CopiarTexto(destino, rutaEje, 255);
        // For a path ending in "e1.eje" this gives "e1.ras" and "e1.lon". It overwrites three
        // characters in place, so the alignment's extension must have three letters; the length
        // check keeps a shorter path from being written before its start.
        const std::size_t n = std::strlen(destino);
        if (n >= 3)
            std::memcpy(destino + n - 3, extension, 3);
    };
    // Emptied first, so a companion that was not asked for has no path left from an earlier
    // preparation.
    rutaRasante[0] = rutaPerfilEje[0] = '\0';
    if (escribirRasante)
        companero(rutaRasante, "ras");
    if (escribirPerfil)
        companero(rutaPerfilEje, "lon");
    if (asignarProyecto) {
        AsignarRutaProyecto(rutaEje, TIPO_EJE);
        if (escribirRasante)
            AsignarRutaProyecto(rutaRasante, TIPO_RASANTE);
        if (escribirPerfil)
            AsignarRutaProyecto(rutaPerfilEje, TIPO_LONGITUDINAL);
    }
    // Done last because recovery compares nombreEje and reads both the points file and the table
    // set above.
    RecuperarEstadoEje();
    SiguienteNumeroPunto();
    return 1;
}

// Recovers the last point, chainage and marks of the alignment, and returns how many of its points
// were found. Ejecutar builds the table when that is above 0. A configuration that cannot be
// loaded also gives 0, with the state unchanged.
int TomaGraficaEje::RecuperarEstadoEje()
{
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return 0;
    BeginWaitCursor();
    char reservado[256], inicio[256], fin[256];
    CodigosReservados(reservado, inicio, fin);
    OlvidarUltimoPunto();
    pk = 0.0;
    Vector<Pun_t> tomados(64);
    if (!PuntosTomados(tomados, &pk) || tomados.NumElementos() == 0) {
        primerPunto = 1;
    } else {
        const Pun_t& u = tomados.Ultimo();
        ultimoPunto = Punto3D{u.x, u.y, u.z};
        // An end mark on any of the taken points closes the alignment, not just one on the last.
        for (int i = 0; i < tomados.NumElementos(); i++)
            if (Iguales(PrimerCodigoDe(tomados[i].codigo).c_str(), fin))
                cerrado = 1;
    }
    if (CapturaPosteriorIniciada(puntos, inicio, nombreEje))
        cerrado = 1;
    EndWaitCursor();
    return tomados.NumElementos();
}

// Built whole in memory and written only when the points could be read, so
// that a points file that cannot be read leaves the table as it was.
int TomaGraficaEje::ConstruirEje()
{
    BeginWaitCursor();
    Vector<Pun_t> tomados(64);
    double ultimoPk = 0.0;
    if (!PuntosTomados(tomados, &ultimoPk)) {
        EndWaitCursor();
        return 0;
    }
    if (tomados.NumElementos() > 0) {
        const Pun_t& u = tomados.Ultimo();
        ultimoPunto = Punto3D{u.x, u.y, u.z};
    }
    Vector<Eje_t> tabla(64);
    std::string rasante;
    std::vector<Lon_t> perfil;
    // Extends the axis table, the grade text and the profile together, so the three outputs have
    // the same stations in the same order until the profile is sorted. A station at 10 with height
    // 5.25 adds the grade line "10.000 5.250 0.000 0.000 0.000".
    auto anadir = [&](double enPk, const Pun_t& p, double azimut, double longitud) {
        Eje_t e{};
        e.tipo = EJE_RECTA;
        e.pk = enPk;
        e.x = p.x;
        e.y = p.y;
        e.z = p.z;
        e.azimut = azimut;
        e.longitud = longitud;
        tabla.Anadir(e);
        rasante += FormatearTexto("%0.3lf %0.3lf 0.000 0.000 0.000\n", enPk, p.z);
        Lon_t l{};
        l.pk = enPk;
        l.cota = p.z;
        TextoPerfilDesdeCodigos(l.texto, p.codigo);
        perfil.push_back(l);
    };
    double q = 0.0;
    // Goes through consecutive pairs, with q as the chainage of the pair's first point. For three
    // points 10 m apart, the first pair adds 0 and 10; the second finds 10 already there and adds
    // 20. A single point forms no pair and leaves the table empty.
    for (int i = 0; i + 1 < tomados.NumElementos(); i++) {
        const Pun_t& a = tomados[i];
        const Pun_t& b = tomados[i + 1];
        const Punto3D pa{a.x, a.y, a.z}, pb{b.x, b.y, b.z};
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        const double azimut = CalcularAzimut(&pa, &pb);
        const double qRedondeado = std::atof(FormatearTexto("%0.3lf", q).c_str());
        const bool hayRegistroEnQ = tabla.NumElementos() > 0 &&
                                    std::fabs(tabla.Ultimo().pk - qRedondeado) < TOLERANCIA_PK;
        if (!hayRegistroEnQ)
            anadir(q, a, azimut, d);
        anadir(q + d, b, azimut, 0.0);
        q += d;
    }
    // The axis is written before its companions, and a failure here leaves them untouched.
    if (!EscribirFicheroEje(rutaEje, tabla)) {
        MensajeError(1, 8, 76);
        EndWaitCursor();
        return 0;
    }
    if (escribirRasante && !ostrel::platform::ReplaceFileContents(rutaRasante, rasante)) {
        MensajeError(1, 9, 16);
        EndWaitCursor();
        return 0;
    }
    // The summed length becomes the chainage the next capture adds to, matching the ultimoPunto
    // set above.
    pk = q;
    if (escribirPerfil) {
        // An empty vector may have a null data pointer, which qsort should not be given.
        if (!perfil.empty())
            std::qsort(perfil.data(), perfil.size(), sizeof(Lon_t), CompararPerfil);
        EscribirFicheroPerfilTabla(rutaPerfilEje, perfil.data(), static_cast<int>(perfil.size()));
    }
    EndWaitCursor();
    return 1;
}

void TomaGraficaEje::BorrarUltimoPuntoEje()
{
    if (!CargarConfiguracion(&ConfiguracionLeida) || !tomado)
        return;
    Vector<Pun_t> registros(256);
    bool abria = false;
    const int ultimo = LeerUltimoPuntoTomado(registros, &abria);
    // With no points to read there is nothing left to undo, so the mark is dropped. A last record
    // belonging to something else returns below with the mark kept.
    if (ultimo < 0)
        tomado = 0;
    if (ultimo != 1)
        return;
    registros.FijarNumElementos(registros.NumElementos() - 1);
    if (!EscribirFicheroPuntos(rutaPuntos, registros))
        return;
    if (abria || registros.NumElementos() == 0) {
        OlvidarUltimoPunto();
        pk = 0.0;
        primerPunto = 1;
    }
    // The table, last point and chainage are worked out again from the shortened points file, so
    // this must follow its writing; the text shown afterwards uses the renewed values.
    ConstruirEje();
    tomado = 0;
    MostrarUltimoPunto();
}

// The window's callbacks.

void DibujarTomaPerfil(CBrenzCAD* ventana, void* controlador)
{
    // The key callback takes the drawing first and the controller second, while a menu option
    // passes the controller and then an integer. The lambda swaps them so that key and button run
    // the same capture.
    Dibujar(ventana, Controlador(controlador),
            [](void* c, std::intptr_t v) { TomarPuntoPerfil(reinterpret_cast<CBrenzCAD*>(v), c); }, DeshacerPuntoPerfil);
}

void DibujarTomaEje(CBrenzCAD* ventana, void* controlador)
{
    Dibujar(ventana, Controlador(controlador),
            [](void* c, std::intptr_t v) { TomarPuntoEje(reinterpret_cast<CBrenzCAD*>(v), c); }, DeshacerPuntoEje);
}

void TomarPuntoPerfil(CBrenzCAD* ventana, void* controlador) { Tomar(ventana, Controlador(controlador)); }

void TomarPuntoEje(CBrenzCAD* ventana, void* controlador) { Tomar(ventana, Controlador(controlador)); }

// The reload is needed even after the files are rewritten: it takes the removed point off the
// drawing and renews ultimoPunto and pk from the loader. It also runs when nothing could be
// removed.
void DeshacerPuntoPerfil(void* controlador, std::intptr_t ventana)
{
    TomaGraficaEje* toma = Controlador(controlador);
    toma->BorrarUltimoPuntoPerfil();
    RecargarDibujo(reinterpret_cast<CBrenzCAD*>(ventana), toma);
}

void DeshacerPuntoEje(void* controlador, std::intptr_t ventana)
{
    TomaGraficaEje* toma = Controlador(controlador);
    toma->BorrarUltimoPuntoEje();
    RecargarDibujo(reinterpret_cast<CBrenzCAD*>(ventana), toma);
}

// Edits the extra code added to the points taken from now on. The dialog starts with the current
// code, and cancelling leaves both the code and the suffix state unchanged.
void EditarCodigoToma(void* controlador, std::intptr_t ventana)
{
    TomaGraficaEje* toma = Controlador(controlador);
    CCodigosDlg dlg(toma->ventana);
    CopiarTexto(dlg.codigo, toma->codigoExtra, sizeof dlg.codigo - 1);
    dlg.tipoDatos = toma->modo == MODO_TOMA_PERFIL ? MODO_CODIGOS_LONGITUDINAL : MODO_CODIGOS_PUNTO;
    dlg.mostrarMas = 0;
    dlg.mostrarSufijo = 0;
    if (dlg.DoModal() == IDOK) {
        CopiarTexto(toma->codigoExtra, dlg.codigo, sizeof toma->codigoExtra - 1);
        if (toma->codigos != nullptr)
            toma->codigos->SeleccionarEstadoSufijo(dlg.estadoSufijo);
    }
    reinterpret_cast<CBrenzCAD*>(ventana)->Redibujar();
}

// The profile menu includes the option to change the point number; the alignment menu omits it.
void MenuTomaPerfil(void* dialogo, int) { MenuToma(DialogoTomaEje(dialogo), true); }

void MenuTomaEje(void* dialogo, int) { MenuToma(DialogoTomaEje(dialogo), false); }

void CambiarNumeroPunto(void* dialogo, int)
{
    CTomaEjeGraDLG* dlg = DialogoTomaEje(dialogo);
    // The status bar is suspended while the box is open and resumed at the end; an early return
    // added between the two calls would leave it suspended.
    dlg->SuspenderBarraEstado();
    int numero = 0;
    // No number left: the box starts empty for the user to type one.
    const std::string inicial = dlg->PuntoNumero > 0 ? FormatearTexto("%d", dlg->PuntoNumero) : std::string();
    // Cancelling keeps the window's number. An accepted one takes effect at the next capture,
    // where TomarPunto prefers it to its own.
    if (PedirNumeroPunto(dlg, LeeMensaje(0, 1, 5), LeeMensaje(0, 3, 107), inicial.c_str(), &numero))
        dlg->PuntoNumero = numero;
    dlg->ReanudarBarraEstado();
}

// The option's context is the dialog, while the CAD menu function works on a drawing, so the
// dialog's own drawing is passed on.
void PropiedadesVista(void* dialogo, int) { CBrenzCAD::MenuPropiedades(&DialogoTomaEje(dialogo)->Dibujo(), 0); }

void CapasVista(void* dialogo, int) { CBrenzCAD::MenuCapas(&DialogoTomaEje(dialogo)->Dibujo(), 0); }

// Runs a complete profile taking with a local controller. Points are written as they are taken, so
// cancelling the window does not discard them; it just skips the offer to mark the last one as the
// profile's end.
void TomaGraficaPerfiles(CWnd* padre)
{
    TomaGraficaEje toma;
    toma.modo = MODO_TOMA_PERFIL;
    if (!toma.PrepararLongitudinales())
        return;
    if (toma.Ejecutar(padre))
        toma.CompletarCodigoEstacion();
}
