#include "road/TablaEje.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "calc/Utilidades.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "data/TablasRegistros.h"
#include "geometria/Geometria.h"
#include "platform/FileStamp.h"
#include "platform/Files.h"
#include "road/IndiceEje.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"


// Every record line must be a row: the first that is not is named to the
// user and the read answers 0.
int LeerEjeTabla(Eje_t* tabla, const char* ruta, int capacidad)
{
    return LeerTablaConParser(tabla, ruta, ParsearEje, capacidad);
}

int LeerFicheroEje(Vector<Eje_t>& eje, const char* ruta)
{
    LineasNoLeidas malas;
    bool completo = true;
    const int leido = RecorrerRegistros<Eje_t>(
        ruta, ParsearEje,
        [&](int, const Eje_t& fila) {
            completo = eje.Anadir(fila) >= 0;
            return completo;
        },
        &malas);
    if (malas.Cuantas() > 0)
        AvisarLineaNoValida(ruta, malas.Primera());
    // The rows before a bad line stay (a listing shows them); a row that
    // found no storage makes the answer a failed read all the same.
    return leido && completo ? 1 : 0;
}

int LeerPkExtremosEje(const char* ruta, double* primero, double* ultimo)
{
    return LeerPkExtremosTabla(ruta, primero, ultimo, ParsearEje);
}

// The record lines that hold a row, in order; lines that do not are passed
// over. They are a subset of the record lines that the caller counted to
// size the array, so the array is never overrun.
int CargarFicheroEje(Eje_t* tabla, const char* ruta, int capacidad)
{
    int n = 0;
    bool cabe = true;
    const int leido = RecorrerLineasRegistro(ruta, [&](char* linea, int) {
        Eje_t fila;
        if (ParsearEje(&fila, linea)) {
            cabe = n < capacidad;
            if (cabe)
                tabla[n++] = fila;
        }
        return cabe;
    });
    return leido && cabe ? 1 : 0;
}

namespace {

// Alignment files the program has written, counted: a held table checks its
// file's stamp again after any of them.
std::atomic<unsigned> escriturasEje{0};

} // namespace

int EscribirFicheroEjeTabla(const char* ruta, const Eje_t* tabla, int n)
{
    const int escrito = EscribirTablaConFormato(ruta, tabla, n, FormatearEje, ParsearEje);
    escriturasEje.fetch_add(1);
    return escrito;
}

int EscribirFicheroEje(const char* ruta, Vector<Eje_t>& eje)
{
    const Eje_t* tabla = eje.HacerContiguo();
    if (tabla == nullptr && eje.NumElementos() > 0)
        return 0;
    return EscribirFicheroEjeTabla(ruta, tabla, eje.NumElementos());
}

namespace {

// The alignment table of the chainage look-ups below. Road stake-out asks
// for the chainage of every reading against the same file, so the rows read
// last stay in memory and are read again only when the file changed: a file
// is known by its path, size, times and identity on disk. A file changed
// (or given new times) less than two seconds before it was read, the
// coarsest time stamps of a memory card, could change again within the same
// stamp: its rows are not trusted and it is read again at the next reading.
// One table per thread, so that a worker never sees another's.
constexpr std::int64_t ANTIGUEDAD_FIABLE_NS = 2000000000;

struct TablaEnMemoria {
    std::string ruta;
    ostrel::platform::FileStamp firma;
    std::vector<Eje_t> filas;  // the rows and one more, as every reader sizes them
    bool fiable = false;
    // Held by a stake-out (EjeRetenido): the rows of `ruta`, read whole,
    // answer without a look at the file until the program writes an
    // alignment file (`escrituras` is the count when they were read).
    int retenciones = 0;
    bool leida = false;
    unsigned escrituras = 0;
    // Of `filas`, built whenever they are read, so that every reading held
    // or not looks its chainage up without a pass over the rows.
    IndiceEje indice;
};

thread_local TablaEnMemoria tablaEnMemoria;

std::int64_t AhoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The rows of the file (n of them) in one read; null when the file cannot be
// read or a row does not parse (the user has been told which).
Eje_t* LeerTablaFichero(const char* ruta, int* n)
{
    TablaEnMemoria& t = tablaEnMemoria;
    if (ruta != nullptr && t.retenciones > 0 && t.leida && t.ruta == ruta && t.escrituras == escriturasEje.load()) {
        *n = static_cast<int>(t.filas.size()) - 1;
        return t.filas.data();
    }
    const unsigned escrituras = escriturasEje.load();
    ostrel::platform::FileStamp firma;
    if (ruta == nullptr || !ostrel::platform::GetFileStamp(ruta, firma)) {
        t.fiable = false;
        t.leida = false;
        return nullptr;
    }
    if (!(t.fiable && t.ruta == ruta && t.firma == firma)) {
        t.fiable = false;
        t.leida = false;
        const std::int64_t leidaEn = AhoraNs();
        t.indice.Vaciar();
        try {
            t.filas.clear();
            LineasNoLeidas malas;
            const int leido = RecorrerRegistros<Eje_t>(
                ruta, ParsearEje,
                [&](int, const Eje_t& fila) {
                    t.filas.push_back(fila);
                    return true;
                },
                &malas);
            if (!leido) {
                if (malas.Cuantas() > 0)
                    AvisarLineaNoValida(ruta, malas.Primera());
                return nullptr;
            }
            t.filas.emplace_back();
            t.indice.Construir(static_cast<int>(t.filas.size()) - 1, t.filas.data());
        } catch (const std::bad_alloc&) {
            MensajeError(2, 8, 94);
            return nullptr;
        }
        t.ruta = ruta;
        t.firma = firma;
        t.fiable = leidaEn - firma.modified > ANTIGUEDAD_FIABLE_NS && leidaEn - firma.changed > ANTIGUEDAD_FIABLE_NS;
    }
    t.leida = true;
    t.escrituras = escrituras;
    *n = static_cast<int>(t.filas.size()) - 1;
    return t.filas.data();
}

} // namespace

void EjeRetenido::Retener(const char* ruta)
{
    Soltar();
    TablaEnMemoria& t = tablaEnMemoria;
    ++t.retenciones;
    retenido = true;
    // The stamp is checked here, once; a file that cannot be read now is
    // read (and told about) at the first reading as before.
    t.leida = false;
    int n = 0;
    LeerTablaFichero(ruta, &n);
}

void EjeRetenido::Soltar()
{
    if (!retenido)
        return;
    retenido = false;
    TablaEnMemoria& t = tablaEnMemoria;
    if (t.retenciones > 0)
        --t.retenciones;
}

int CalcularPuntoPkDesplazamientoFichero(Punto3D* punto, const char* ruta, double pk, double desplazamiento)
{
    int n = 0;
    Eje_t* tabla = LeerTablaFichero(ruta, &n);
    if (tabla == nullptr)
        return 0;
    double azimut, radio;
    return CalcularPuntoPkDesplazamiento(n, tabla, pk, desplazamiento, punto, &azimut, &radio);
}

int CalcularPkDesplazamientoFichero(const char* ruta, const Punto3D* punto, double* pk, double* desplazamiento,
                                    int mostrarMensaje)
{
    int n = 0;
    Eje_t* tabla = LeerTablaFichero(ruta, &n);
    if (tabla == nullptr)
        return 0;
    Eje_t resultado;
    double d = 0.0;
    if (!CalcularPkDesplazamientoEnEje(punto, n, tabla, &resultado, &d, 1, 1, &tablaEnMemoria.indice)) {
        if (mostrarMensaje)
            MensajeError(LeeMensaje(0, 4, 97));
        return 0;
    }
    *pk = resultado.pk;
    *desplazamiento = d;
    return 1;
}

void TitulosColumnasEje(char* pk, char* x, char* y, char* azimut, char* parametro, char* radio)
{
    constexpr int LARGO = 256;
    std::snprintf(pk, LARGO, "%s", LeeMensaje(0, 6, 126));
    std::snprintf(x, LARGO, "%s", LeeMensaje(0, 6, 123));
    std::snprintf(y, LARGO, "%s", LeeMensaje(0, 6, 124));
    std::snprintf(azimut, LARGO, "%s", LeeMensaje(0, 6, 127));
    std::snprintf(parametro, LARGO, "%s", LeeMensaje(0, 6, 128));
    std::snprintf(radio, LARGO, "%s", LeeMensaje(0, 6, 129));
}

namespace {

// A singular point must lie this far beyond the chainage to count as the next one.
constexpr double MARGEN_PUNTO_SINGULAR = 0.01;

void FusionarSingulares(Vector<double>& todos, int n, const Eje_t* tabla, Vector<double>& extras)
{
    for (int i = 0; i < extras.NumElementos(); i++)
        todos.Anadir(extras[i]);
    for (int i = 0; i < n; i++)
        todos.Anadir(tabla[i].pk);
    OrdenarVectorReales(todos, 0);
}

} // namespace

double SiguientePuntoSingular(double pk, int n, const Eje_t* tabla, Vector<double>& extras)
{
    const double limite = pk + MARGEN_PUNTO_SINGULAR;
    if (extras.NumElementos() == 0) {
        for (int i = 0; i < n; i++) {
            if (tabla[i].pk > limite)
                return tabla[i].pk;
        }
        return SIN_PK_SIGUIENTE;
    }
    Vector<double> todos;
    FusionarSingulares(todos, n, tabla, extras);
    for (int i = 0; i < todos.NumElementos(); i++) {
        if (todos[i] > limite)
            return todos[i];
    }
    return SIN_PK_SIGUIENTE;
}

double AnteriorPuntoSingular(double pk, int n, const Eje_t* tabla, Vector<double>& extras)
{
    const double limite = pk - MARGEN_PUNTO_SINGULAR;
    if (extras.NumElementos() == 0) {
        for (int i = n - 1; i >= 0; i--) {
            if (tabla[i].pk < limite)
                return tabla[i].pk;
        }
        return SIN_PK_ANTERIOR;
    }
    Vector<double> todos;
    FusionarSingulares(todos, n, tabla, extras);
    for (int i = todos.NumElementos() - 1; i >= 0; i--) {
        if (todos[i] < limite)
            return todos[i];
    }
    return SIN_PK_ANTERIOR;
}

double SiguientePkPerfil(const Eje_t* filas, int n, double x, int singulares, double intervalo, Vector<double>& extras,
                         double origen)
{
    const bool sinIntervalo = std::fabs(intervalo) < TOLERANCIA_COMPARACION;
    if (!singulares)
        return sinIntervalo ? x : SiguientePkIntervalo(filas, n, x, intervalo, origen);
    const double s = SiguientePuntoSingular(x, n, filas, extras);
    if (s == SIN_PK_SIGUIENTE)
        return x;
    if (sinIntervalo)
        return s;
    const double estacion = SiguientePkIntervalo(filas, n, x, intervalo, origen);
    return estacion < s ? estacion : s;
}

double AnteriorPkPerfil(const Eje_t* filas, int n, double x, int singulares, double intervalo, Vector<double>& extras,
                        double origen)
{
    const bool sinIntervalo = std::fabs(intervalo) < TOLERANCIA_COMPARACION;
    if (!singulares)
        return sinIntervalo ? x : AnteriorPkIntervalo(filas, n, x, intervalo, origen);
    const double s = AnteriorPuntoSingular(x, n, filas, extras);
    if (s == SIN_PK_ANTERIOR)
        return x;
    if (sinIntervalo)
        return s;
    const double estacion = AnteriorPkIntervalo(filas, n, x, intervalo, origen);
    return estacion > s ? estacion : s;
}

double AjustarAIntervalo(double origen, double valor, double paso)
{
    if (paso == 0.0)
        return valor;
    if (valor < 0.0)
        return -AjustarAIntervalo(origen, -valor, -paso);
    if (paso > 0.0)
        return valor + paso - std::fmod(valor - origen, paso);
    return valor - std::fmod(valor - origen, -paso);
}

namespace {

// A tick across the alignment at a chainage, half-length h either side.
void AnadirMarca(Eje_t* tabla, int n, Vector<transver_t>& marcas, double pk, double h, int etiqueta)
{
    transver_t marca;
    double az, radio;
    if (CalcularPuntoPkDesplazamiento(n, tabla, pk, -h, &marca.izquierda, &az, &radio)
        && CalcularPuntoPkDesplazamiento(n, tabla, pk, h, &marca.derecha, &az, &radio)) {
        marca.etiqueta = etiqueta;
        marcas.Anadir(marca);
    }
}

double IntervaloMarcas(double vista)
{
    if (vista > 2000.0)
        return 1000.0;
    if (vista > 1000.0)
        return 500.0;
    if (vista > 500.0)
        return 200.0;
    if (vista > 200.0)
        return 100.0;
    if (vista > 100.0)
        return 50.0;
    return 20.0;
}

} // namespace

void CalcularMarcasTransversales(Eje_t* tabla, int n, Vector<transver_t>& marcas, double primero, double ultimo)
{
    const double vista = ultimo - primero;
    // An empty or reversed view has no scale to size the ticks by.
    if (n < 1 || !(vista > 0.0))
        return;
    const double h = 5000.0 / vista;
    for (int i = 0; i < n; i++) {
        if (tabla[i].pk >= primero && tabla[i].pk <= ultimo)
            AnadirMarca(tabla, n, marcas, tabla[i].pk, 2.0 * h, -1);
    }
    const double intervalo = IntervaloMarcas(vista);
    const double inicio = AjustarAIntervalo(0.0, tabla[0].pk, intervalo);
    const double fin = AjustarAIntervalo(0.0, tabla[n - 1].pk, -intervalo);
    for (int k = 0;; k++) {
        const double pk = inicio + k * intervalo;
        if (!(pk < fin))
            break;
        if (pk >= primero && pk <= ultimo)
            AnadirMarca(tabla, n, marcas, pk, h, static_cast<int>(pk));
    }
}

namespace {

constexpr double TOLERANCIA_LISTA_PK = 0.0001;

void AnadirSiNoEsta(Vector<double>& lista, double pk)
{
    for (int i = 0; i < lista.NumElementos(); i++) {
        if (std::fabs(lista[i] - pk) < TOLERANCIA_LISTA_PK)
            return;
    }
    lista.Anadir(pk);
}

} // namespace

int GenerarPuntosEje(Vector<double>& lista, const char* ruta, double pkA, double pkB, double paso, int singulares,
                     Vector<double>& extras)
{
    Vector<Eje_t> eje;
    if (!LeerFicheroEje(eje, ruta) || eje.NumElementos() == 0) {
        MensajeError(LeeMensaje(0, 4, 98));
        return 0;
    }
    const int n = eje.NumElementos();
    const bool descendente = pkA >= pkB;
    double menor = std::min(pkA, pkB);
    double mayor = std::max(pkA, pkB);
    menor = std::max(menor, eje[0].pk);
    mayor = std::min(mayor, eje[n - 1].pk);

    lista.Reiniciar();
    // A range wholly outside the alignment gives no chainage. The ends are
    // compared by their difference: chainages below 0 are chainages too.
    if (menor <= mayor + TOLERANCIA_LISTA_PK) {
        const double diferencia = mayor - menor;
        if (diferencia > TOLERANCIA_LISTA_PK && paso <= 0.0) {
            lista.Anadir(menor);
            lista.Anadir(mayor);
        } else if (diferencia <= TOLERANCIA_LISTA_PK || paso <= 0.0) {
            lista.Anadir(menor);
        } else {
            for (double pk = menor;;) {
                lista.Anadir(pk);
                if (std::fabs(pk - mayor) < TOLERANCIA_LISTA_PK)
                    break;
                // A step lost in the chainage's rounding would never arrive.
                const double siguiente = pk + paso;
                pk = siguiente > mayor || siguiente == pk ? mayor : siguiente;
            }
        }
        if (singulares) {
            for (int i = 0; i < n - 1; i++) {
                if (eje[i].pk > menor && eje[i].pk < mayor)
                    AnadirSiNoEsta(lista, eje[i].pk);
            }
            for (int i = 0; i < extras.NumElementos(); i++) {
                if (extras[i] > menor && extras[i] < mayor)
                    AnadirSiNoEsta(lista, extras[i]);
            }
        }
        OrdenarVectorReales(lista, descendente ? 1 : 0);
    }
    if (lista.NumElementos() == 0) {
        MensajeError(LeeMensaje(0, 4, 99));
        return 0;
    }
    return 1;
}

namespace {

Eje_t RectaEn(double pk, double x, double y, double z, double azimut, double longitud)
{
    Eje_t eje;
    eje.tipo = EJE_RECTA;
    eje.pk = pk;
    eje.x = x;
    eje.y = y;
    eje.z = z;
    eje.azimut = azimut;
    eje.longitud = longitud;
    return eje;
}

} // namespace

void CrearEjeRecta(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b)
{
    const double az = CalcularAzimut(a, b);
    const double l = DistanciaPlana(a, b);
    *inicio = RectaEn(0.0, a->x, a->y, a->z, az, l);
    *fin = RectaEn(l, b->x, b->y, b->z, az, 0.0);
}

void CrearEjeRectaProlongada(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b)
{
    const double l = DistanciaPlana(a, b) + 100.0;
    const double a1 = CalcularAzimut(b, a) * GON_A_RADIANES;
    const double a2 = CalcularAzimut(a, b);
    const Punto3D s{a->x + l * std::sin(a1), a->y + l * std::cos(a1), 0.0};
    const Punto3D e{b->x + l * std::sin(a2 * GON_A_RADIANES), b->y + l * std::cos(a2 * GON_A_RADIANES), 0.0};
    const double largo = DistanciaPlana(&s, &e);
    *inicio = RectaEn(0.0, s.x, s.y, 0.0, a2, largo);
    *fin = RectaEn(largo, e.x, e.y, 0.0, a2, 0.0);
}

