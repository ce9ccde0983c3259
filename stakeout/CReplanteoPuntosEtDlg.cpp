#include "stakeout/CReplanteoPuntosEtDlg.h"

#include <cstring>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "geometria/Geometria.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/DesignacionReplanteo.h"
#include "stakeout/MenuOpcionesEquipo.h"
#include "stakeout/PasosReplanteo.h"
#include "stakeout/ResultadoReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoPuntosEtDlg, DialogoReplanteoEt)
    ON_BN_CLICKED(IDC_RP_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RP_GRABAR, Grabar)
    ON_EN_CHANGE(IDC_RP_NOMBRE, OnCambioNombre)
    ON_EN_KILLFOCUS(IDC_RP_NOMBRE, CambiarNombreObjetivo)
    ON_BN_CLICKED(IDC_RP_DATOS, MostrarDatosObjetivo)
    ON_BN_CLICKED(IDC_RP_DIFERENCIAS, MostrarDiferencias)
END_MESSAGE_MAP()

namespace {

// The name field's words for targets that are not points of the file.
const char* const NOMBRE_MANUAL = "Manual";
const char* const NOMBRE_CAD = "CAD";
const char* const NOMBRE_GRAFICO = "Gráfico";
const char* const TEXTO_DESIGNAR = "Seleccione vértice/punto a replantear";
const char* const TEXTO_N = "N.";

template <std::size_t N>
void Copiar(char (&destino)[N], const char* origen)
{
    CopiarTexto(destino, origen, N - 1);
}

Punto3D Reducir(double distancia, double horizontal, double vertical)
{
    int reducida = 0;
    return ReducirLecturaJalon(distancia, horizontal, vertical, &reducida);
}

// The design point's horizontal reading and distance from the station: the
// reduction takes azimuth = reading + correction, so the reading that points
// at it is the azimuth minus the correction.
void DireccionObjetivo(const Punto3D& objetivo, double* direccion, double* distancia)
{
    CalcularAzimutDistancia(direccion, distancia, &PuntoEstacion, &objetivo, FactorEscala, -CorreccionOrientacion);
}

} // namespace

CReplanteoPuntosEtDlg::CReplanteoPuntosEtDlg(CWnd* padre) : DialogoReplanteoEt(IDD_REPLANTEO_PUNTOS, padre)
{
    modoLectura = ConfiguracionActual.modoAltaPrecision;
    cerrojoGuia = &cerrojo;
    FijarPantallaCompleta(1);
}

CReplanteoPuntosEtDlg::~CReplanteoPuntosEtDlg()
{
    CerrarSeguimiento(this, seguidor);
}

void CReplanteoPuntosEtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_RP_CAD, cad);
    DDX_Control(dx, IDC_RP_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RP_MEDIR, botonMedir);
    DDX_Control(dx, IDC_RP_DATOS, botonDatos);
    DDX_Control(dx, IDC_RP_DIFERENCIAS, botonDiferencias);
    ++actualizandoNombre;
    DDX_Text(dx, IDC_RP_NOMBRE, campoNombre);
    --actualizandoNombre;
    DDX_Radio(dx, IDC_RP_RADIO, valorRadio);
}

// Targets.

void CReplanteoPuntosEtDlg::ReiniciarObjetivos(int pedir)
{
    estadoObjetivo = -1;
    puntos.Vaciar();
    for (auto& texto : textosObjetivo)
        texto[0] = '\0';
    rutaPuntos[0] = '\0';
    codigo[0] = '\0';
    primerIndice = ultimoIndice = paso = 0;
    pedirCodigo = pedir;
    // Read quietly: coordinate targets need no points file.
    if (LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual) != 1) {
        rutaPuntos[0] = '\0';
        return;
    }
    if (!LeerObjetivosReplanteo(puntos, rutaPuntos)) {
        MensajeError(2, 8, 5);
        puntos.Vaciar();
    }
}

void CReplanteoPuntosEtDlg::FijarObjetivosLista(int modo, int primero, int ultimo, int pasoLista,
                                                const char* codigoLista, int pedir)
{
    ReiniciarObjetivos(pedir);
    estadoObjetivo = 0;
    modoObjetivo = modo;
    primerIndice = primero;
    ultimoIndice = ultimo;
    paso = pasoLista;
    Copiar(codigo, codigoLista);
    indiceActual = primero;
    if (primero >= 0 && primero < puntos.NumElementos()) {
        puntoObjetivo = Punto3D{puntos.X(primero), puntos.Y(primero), puntos.Z(primero)};
        Copiar(nombreObjetivo, puntos.Nombre(primero));
    }
}

void CReplanteoPuntosEtDlg::FijarObjetivoCoordenadas(int modo, double x, double y, double z, int pedir)
{
    ReiniciarObjetivos(pedir);
    estadoObjetivo = 0;
    modoObjetivo = modo;
    if (modo == OBJETIVO_COORDENADAS || modo == OBJETIVO_DIBUJO) {
        puntoObjetivo = Punto3D{x, y, z};
        Copiar(nombreObjetivo, modo == OBJETIVO_COORDENADAS ? NOMBRE_MANUAL : NOMBRE_CAD);
    }
}

void CReplanteoPuntosEtDlg::FijarObjetivoNombrado(int modo, const char* texto, double x, double y, double z,
                                                  int pedir)
{
    ReiniciarObjetivos(pedir);
    estadoObjetivo = 0;
    Copiar(textosObjetivo[0], texto);
    if (modo == OBJETIVO_COORDENADAS || modo == OBJETIVO_DIBUJO) {
        puntoObjetivo = Punto3D{x, y, z};
        Copiar(nombreObjetivo, LeeMensaje(2, 9, modo == OBJETIVO_COORDENADAS ? 176 : 177));
    }
}

// Opening.

BOOL CReplanteoPuntosEtDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 2, 27));
    AnadirBotonTitulo(MenuOpcionesEquipo, static_cast<CDialogoBRENZO*>(this), 0);
    ActivarEstadoEquipoDiferencia(IDC_RP_LINEA);
    cad.FijarPosicionVentana(CAD_RP_X, CAD_RP_Y);
    cad.FijarTamanoVentana(CAD_RP_ANCHO, CAD_RP_ALTO);
    CDialogoBRENZO::OnInitDialog();

    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    for (int id : {IDC_RP_LINEA, IDC_RP_GUIA, IDC_RP_COTA, IDC_RP_ESTACION})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);
    if (!PrepararTextos())
        return TRUE;
    CrearVistaReplanteo();
    ApuntarObjetivo();
    return TRUE;
}

int CReplanteoPuntosEtDlg::PrepararTextos()
{
    if (modoObjetivo != OBJETIVO_COORDENADAS && !RutaPuntos(rutaComprobacionPuntos)) {
        CDialogoBRENZO::OnCancel();
        return 0;
    }
    botonGrabar.LoadBitmaps(BMP_ET_GRABAR);
    if (EquipoTieneSoportaRC2())
        botonMedir.LoadBitmaps(BMP_ET_MEDIR_REMOTO);
    else
        botonMedir.LoadBitmaps(BMP_ET_MEDIR[0], BMP_ET_MEDIR[1], BMP_ET_MEDIR[2]);
    campoNombre = nombreObjetivo;
    MostrarInfoEstacion(GetDlgItem(IDC_RP_ESTACION));
    if (estadoObjetivo != 0) {
        CDialogoBRENZO::OnCancel();
        return 0;
    }
    SetDlgItemText(IDC_RP_ETIQUETA_NOMBRE, TEXTO_N);
    for (int id : {IDC_RP_D, IDC_RP_RADIO, IDC_RP_RADIO2})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return 1;
}

void CReplanteoPuntosEtDlg::CrearMenuVista()
{
    cad.FijarVisibilidadCapa(cad.NombreCapaEstado(), false);
    cad.CrearMenuPrincipal();
    AnadirOpcionReplanteo(&cad, BMP_MODO_VISTA, BMP_MODO_VISTA_PULSADO, OpcionModoVista, this);
    AnadirOpcionReplanteo(&cad, BMP_OBJETIVO_ANTERIOR, BMP_OBJETIVO_ANTERIOR_PULSADO, MenuObjetivoAnterior, this);
    AnadirOpcionReplanteo(&cad, BMP_OBJETIVO_SIGUIENTE, BMP_OBJETIVO_SIGUIENTE_PULSADO, MenuObjetivoSiguiente, this);
    AnadirOpcionReplanteo(&cad, BMP_DESIGNAR_OBJETIVO, BMP_DESIGNAR_OBJETIVO_PULSADO, MenuDesignarObjetivo, this);
    cad.MostrarMenu();
    cad.Regenerar();
    std::lock_guard bloqueo(cerrojo);
    CrearVista(&cad, ConfiguracionActual.ModoReplanteo);
}

void CReplanteoPuntosEtDlg::CrearVistaReplanteo()
{
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    vistaOcupada = 1;
    CrearMenuVista();
    if (ConfiguracionActual.ModoReplanteo == MODO_VISTA_MAPA) {
        std::lock_guard bloqueo(cerrojo);
        DibujarObjetivo(&cad);
    }
    vistaOcupada = 0;
    ReanudarLecturaEstado();
    if (tracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
}

// Aiming.

Punto3D CReplanteoPuntosEtDlg::EscribirDatosObjetivo(double* az, double* d)
{
    Punto3D objetivo;
    {
        std::lock_guard bloqueo(cerrojo);
        objetivo = puntoObjetivo;
    }
    DireccionObjetivo(objetivo, az, d);
    SetDlgItemText(IDC_RP_GUIA, TextoDatosObjetivo(*d, *az, objetivo.z, UnidadAngulos).c_str());
    return objetivo;
}

void CReplanteoPuntosEtDlg::ApuntarObjetivo()
{
    double az = 0.0, d = 0.0;
    const Punto3D objetivo = EscribirDatosObjetivo(&az, &d);
    FijarObjetivo(az, d);
    UpdateData(FALSE);
    if (EquipoEsRobotizada() && !EquipoTieneSoportaRC2()) {
        double distancia = 0.0, hz = 0.0, v = 0.0;
        CalcularLecturasTeoricas(&distancia, &hz, &v, &objetivo, &PuntoEstacion, FactorEscala);
        EquipoPosicionar(hz, v, 1, 1, 1);
    }
    if (EquipoTieneSoportaAzimutReplanteo())
        EquipoAzimutReplanteo(az);
    botonMedir.EnableWindow(TRUE);
    {
        std::lock_guard bloqueo(cerrojo);
        distanciaObjetivo = d;
        direccionObjetivo = az;
    }
    if (EquipoTieneSoportaRC2() || EquipoTieneActivaTracking())
        FijarFuncionLectura(ActualizarSeguimiento, this);
    MostrarDatosObjetivo();
}

// Measuring.

CReplanteoPuntosEtDlg::Lectura CReplanteoPuntosEtDlg::LecturaActual()
{
    std::lock_guard bloqueo(cerrojo);
    return Lectura{puntoMedido,       puntoObjetivo,     ultimaLectura[0], ultimaLectura[1], ultimaLectura[2],
                   distanciaObjetivo, direccionObjetivo, medida,           lecturas.Ultima()};
}

void CReplanteoPuntosEtDlg::TomarLectura(const Punto3D& medido, double distancia, double horizontal,
                                         double vertical)
{
    std::lock_guard bloqueo(cerrojo);
    puntoMedido = medido;
    ultimaLectura[0] = distancia;
    ultimaLectura[1] = horizontal;
    ultimaLectura[2] = vertical;
    medida = 1;
    lecturas.Nueva();
}

void CReplanteoPuntosEtDlg::Medir()
{
    // A name still being typed is the target measured against.
    if (TomarNombreTecleado() == NOMBRE_RECHAZADO || !OrientacionParaMedir())
        return;
    const bool tracking = m_linea->trackingActivo.load() != 0;
    if (EquipoTieneSoportaRC2()) {
        BuscarPrisma(IniciarBusquedaPrisma);
        return;
    }
    double lectura[3] = {0.0, 0.0, 0.0};
    if (!LeerJalonNuevo(&botonMedir, &preguntarAlturaCero, modoLectura, lectura))
        return;
    TomarLectura(Reducir(lectura[0], lectura[1], lectura[2]), lectura[0], lectura[1], lectura[2]);
    botonGrabar.EnableWindow(TRUE);
    botonMedir.EnableWindow(TRUE);
    CompararConObjetivo();
    {
        std::lock_guard bloqueo(cerrojo);
        DibujarMedido(&cad, ConfiguracionActual.ModoReplanteo, 1, 1);
    }
    if (tracking) {
        PausarLecturaEstado();
        IniciarTracking();
    }
    ReanudarLecturaEstado();
}

void CReplanteoPuntosEtDlg::OlvidarGuia()
{
    {
        std::lock_guard bloqueo(cerrojo);
        medida = 0;
        textoGuia.clear();
        OlvidarMedido(&cad);
    }
    SetDlgItemText(IDC_RP_COTA, "");
    botonGrabar.EnableWindow(FALSE);
    // The aim at the target stands as long as the orientation does.
    if (OrientacionEnVigor())
        MostrarDatosObjetivo();
    else
        SetDlgItemText(IDC_RP_GUIA, "");
}

void CReplanteoPuntosEtDlg::MostrarGuia(const GuiaReplanteo_t& guia)
{
    SetDlgItemText(IDC_RP_COTA, guia.textoCota.c_str());
    SetDlgItemText(IDC_RP_GUIA, guia.textoDistancia.c_str());
    {
        std::lock_guard bloqueo(cerrojo);
        textoGuia = guia.textoDistancia;
    }
    MostrarDiferencias();
}

// Boxes only from the user's own measurement, never from a polled reading.
void CReplanteoPuntosEtDlg::CompararConObjetivo()
{
    CompararConObjetivo(!EquipoTieneSoportaRC2() && m_linea->trackingActivo.load() == 0);
}

void CReplanteoPuntosEtDlg::CompararConObjetivo(bool atendido)
{
    const Lectura l = LecturaActual();
    const DiferenciasReplanteo_t dif = CalcularDiferenciasReplanteo(
        l.distanciaObjetivo, l.direccionObjetivo, l.distancia, l.horizontal, l.objetivo.z, l.medido.z);
    const GuiaReplanteo_t guia = GuiarReplanteo(dif, l.objetivo.z, l.medido.z, ConfiguracionActual.TolTransversal,
                                                ConfiguracionActual.TolLongitudinal);
    if (!guia.lateralDentro && atendido) {
        if (ConfiguracionActual.RepAvisoOrientacion)
            MensajeAviso(TextoAvisoGiro(dif.giro, UnidadAngulos));
        if (EquipoEsRobotizada() && PreguntaSiNo(2, 9, 180)) {
            double distancia = 0.0, hz = 0.0, v = 0.0;
            CalcularLecturasTeoricas(&distancia, &hz, &v, &l.objetivo, &PuntoEstacion, FactorEscala);
            EquipoPosicionar(hz, v, 1, 1, 1);
            return;
        }
    }
    MostrarGuia(guia);
    if (PuntoEnTolerancia(guia)) {
        ReproducirSonido("aviso.wav");
        botonGrabar.EnableWindow(TRUE);
    }
}

// On the status line's worker: a reading of the rod goes to the interface
// thread, which reduces it, compares it and draws it; a rod the cycles have
// lost takes the guidance off (SeguirCiclo). The worker waits for
// that: the map's drawing paces the polling, so the status line's texts of
// a fast link never pile up behind it.
void CReplanteoPuntosEtDlg::ActualizarSeguimiento(void* contexto)
{
    auto* dlg = static_cast<CReplanteoPuntosEtDlg*>(contexto);
    const LecturaDelCiclo lectura(*dlg);
    if (!lectura)
        return;
    dlg->SeguirCiclo(
        lectura, [dlg](double d, double hz, double v) { dlg->SeguirLectura(d, hz, v); },
        [dlg] { return dlg->LecturaActual().medida != 0; }, true);
}

void CReplanteoPuntosEtDlg::SeguirLectura(double distancia, double horizontal, double vertical)
{
    TomarLectura(Reducir(distancia, horizontal, vertical), distancia, horizontal, vertical);
    CompararConObjetivo(false);
    std::lock_guard bloqueo(cerrojo);
    DibujarMedido(&cad, ConfiguracionActual.ModoReplanteo, 1, 1);
}

// Recording.

void CReplanteoPuntosEtDlg::Grabar()
{
    // A name still being typed names the target first: the reading of the
    // point before is not recorded under it.
    if (TomarNombreTecleado() != NOMBRE_SIN_CAMBIO || !OrientacionParaGrabarEnLibreta())
        return;
    UpdateData(TRUE);
    // The rod as it stood when the user chose to record it.
    const Lectura l = LecturaActual();
    if (!l.medida || lecturas.Grabada(l.numero))
        return;
    const std::string descripcion = PedirDescripcion(pedirCodigo, 3, 9, 137, 2, 6);
    Copiar(textoNombre, campoNombre);
    PuntoRes_t resultado = ResultadoReplanteo(l.medido, l.objetivo, descripcion.c_str(), textoNombre);
    if (GrabarResultadoReplanteo(resultado)) {
        // Grabar again waits for a new reading (one that came meanwhile may
        // already be recorded).
        lecturas.MarcarGrabada(l.numero);
        if (LecturaActual().numero == l.numero)
            botonGrabar.EnableWindow(FALSE);
    }
    // A results line the file did not take leaves the reading to record
    // again: the field book is asked about it once.
    if (lecturas.Anotada(l.numero))
        return;
    const double lectura[3] = {l.distancia, l.horizontal, l.vertical};
    if (AnotarEnLibreta(9, 138, 9, 139, lectura))
        lecturas.MarcarAnotada(l.numero);
}

// Targets: navigation, names and designation.

void CReplanteoPuntosEtDlg::FijarObjetivoPunto(const Punto3D& punto)
{
    {
        std::lock_guard bloqueo(cerrojo);
        puntoObjetivo = punto;
    }
    // A reading of the rod belongs to the target it was taken for.
    OlvidarGuia();
}

void CReplanteoPuntosEtDlg::PonerNombre(const char* nombre)
{
    campoNombre = nombre;
    UpdateData(FALSE);
    nombreEditado = 0;
}

void CReplanteoPuntosEtDlg::IrAIndice(int indice)
{
    if (indice < 0 || indice >= puntos.NumElementos())
        return;
    indiceActual = indice;
    Copiar(nombreObjetivo, puntos.Nombre(indice));
    FijarObjetivoPunto(Punto3D{puntos.X(indice), puntos.Y(indice), puntos.Z(indice)});
    PonerNombre(nombreObjetivo);
    {
        std::lock_guard bloqueo(cerrojo);
        MostrarNuevoObjetivo(&cad, ConfiguracionActual.ModoReplanteo);
    }
    ApuntarObjetivo();
}

int CReplanteoPuntosEtDlg::IndiceAnterior() const
{
    return IndiceObjetivoAnterior(modoObjetivo, indiceActual, primerIndice, paso, codigo, puntos);
}

int CReplanteoPuntosEtDlg::IndiceSiguiente() const
{
    return IndiceObjetivoSiguiente(modoObjetivo, indiceActual, ultimoIndice, paso, codigo, puntos);
}

void CReplanteoPuntosEtDlg::CambiarObjetivo(int sentido)
{
    UpdateData(TRUE);
    Copiar(textoNombre, campoNombre);
    if (CompararNombres(textoNombre, NOMBRE_GRAFICO) == 0)
        return;
    if (CompararNombres(textoNombre, nombreObjetivo) != 0) {
        const int i = BuscarNombreObjetivo(textoNombre, puntos);
        if (i >= 0) {
            IrAIndice(i);
            indiceActual = -1;
            return;
        }
        if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, textoNombre))
            MensajeError(2, 8, 8);
        PonerNombre(nombreObjetivo);
    }
    const int nuevo = indiceActual == -1 ? primerIndice : (sentido < 0 ? IndiceAnterior() : IndiceSiguiente());
    if (nuevo < 0 || nuevo >= puntos.NumElementos())
        return;
    IrAIndice(nuevo);
}

void CReplanteoPuntosEtDlg::OnCambioNombre()
{
    if (actualizandoNombre == 0)
        nombreEditado = 1;
}

// A typed name is looked up once the user has finished it (the field loses
// the focus), not at every keystroke: otherwise the first letters of a name
// would turn the instrument to other points or be refused.
void CReplanteoPuntosEtDlg::CambiarNombreObjetivo() { TomarNombreTecleado(); }

int CReplanteoPuntosEtDlg::TomarNombreTecleado()
{
    if (!nombreEditado)
        return NOMBRE_SIN_CAMBIO;
    nombreEditado = 0;
    UpdateData(TRUE);
    Copiar(textoNombre, campoNombre);
    if (CompararNombres(textoNombre, nombreObjetivo) == 0)
        return NOMBRE_SIN_CAMBIO;
    const int i = BuscarNombreObjetivo(textoNombre, puntos);
    if (i < 0) {
        if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, textoNombre))
            MensajeError(2, 8, 8);
        PonerNombre(nombreObjetivo);
        return NOMBRE_RECHAZADO;
    }
    IrAIndice(i);
    return NOMBRE_NUEVO;
}

void CReplanteoPuntosEtDlg::CambiarObjetivoEnPausa(int sentido)
{
    const bool tracking = m_linea->trackingActivo.load() != 0;
    PausarLecturaEstado();
    CambiarObjetivo(sentido);
    if (tracking)
        IniciarTracking();
    ReanudarLecturaEstado();
}

namespace {

CReplanteoPuntosEtDlg* Dialogo(std::intptr_t dialogo) { return reinterpret_cast<CReplanteoPuntosEtDlg*>(dialogo); }

} // namespace

void CReplanteoPuntosEtDlg::MenuObjetivoAnterior(void*, std::intptr_t dialogo)
{
    Dialogo(dialogo)->CambiarObjetivoEnPausa(-1);
}

void CReplanteoPuntosEtDlg::MenuObjetivoSiguiente(void*, std::intptr_t dialogo)
{
    Dialogo(dialogo)->CambiarObjetivoEnPausa(1);
}

// Whether a press starts designating or takes the designated element follows
// the window's mode, not a switch of its own: a view rebuilt meanwhile, or
// another dialog left while designating, cannot turn the two round. The
// press that takes the element also leaves the information mode, so that the
// map pans again.
void CReplanteoPuntosEtDlg::MenuDesignarObjetivo(void* v, std::intptr_t dialogo)
{
    auto* ventana = static_cast<CBrenzCAD*>(v);
    CReplanteoPuntosEtDlg* dlg = Dialogo(dialogo);
    const bool tracking = dlg->m_linea->trackingActivo.load() != 0;
    dlg->PausarLecturaEstado();
    if (ventana->Modo() != MODO_INFORMACION) {
        {
            // Not between a reading's look at the mode and its zoom.
            std::lock_guard bloqueo(dlg->cerrojo);
            CBrenzCAD::MenuInfo(ventana, 0);
        }
        MensajeInformacion(TEXTO_DESIGNAR);
        dlg->ReanudarLecturaEstado();
        return;
    }
    Punto3D elegido;
    const int designado = PuntoDesignado(ventana, &elegido);
    if (designado < 0) {
        // An image's corner or the target's own mark is no point of the
        // plan: the user designates again.
        MensajeInformacion(TEXTO_DESIGNAR);
        dlg->ReanudarLecturaEstado();
        return;
    }
    {
        std::lock_guard bloqueo(dlg->cerrojo);
        CBrenzCAD::MenuInfo(ventana, 0);
    }
    if (designado > 0) {
        dlg->FijarObjetivoPunto(elegido);
        dlg->PonerNombre(NOMBRE_GRAFICO);
        {
            std::lock_guard bloqueo(dlg->cerrojo);
            dlg->MostrarNuevoObjetivo(ventana, ConfiguracionActual.ModoReplanteo);
        }
        dlg->ApuntarObjetivo();
    }
    if (tracking)
        dlg->IniciarTracking();
    dlg->ReanudarLecturaEstado();
}

void CReplanteoPuntosEtDlg::OpcionModoVista(void* ventana, std::intptr_t dialogo)
{
    CReplanteoPuntosEtDlg* dlg = Dialogo(dialogo);
    std::lock_guard bloqueo(dlg->cerrojo);
    dlg->CambiarModoVista(static_cast<CBrenzCAD*>(ventana), dlg);
}

// Line 1807: the aiming data ("<") or the guidance (">").

void CReplanteoPuntosEtDlg::MostrarDatosObjetivo()
{
    double az = 0.0, d = 0.0;
    EscribirDatosObjetivo(&az, &d);
    botonDatos.ShowWindow(SW_HIDE);
    botonDiferencias.ShowWindow(SW_SHOW);
}

// The guidance of the last reading comes back (none before the first
// reading of this target: the aiming data stay).
void CReplanteoPuntosEtDlg::MostrarDiferencias()
{
    std::string texto;
    {
        std::lock_guard bloqueo(cerrojo);
        texto = textoGuia;
    }
    if (texto.empty())
        return;
    SetDlgItemText(IDC_RP_GUIA, texto.c_str());
    botonDiferencias.ShowWindow(SW_HIDE);
    botonDatos.ShowWindow(SW_SHOW);
}
