#include "road/EmpalmeSeccion.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "compartido/LineasTexto.h"
#include "road/LineasTransversal.h"

namespace {

// The line that starts at byte `posicion` (a file without a byte-order mark).
LineaTexto LineaEn(std::string_view datos, std::size_t posicion)
{
    const FinLinea f = BuscarFinLinea(datos.data() + posicion, datos.size() - posicion);
    LineaTexto l;
    l.bytes = datos.substr(posicion, f.texto + f.salto);
    l.texto = datos.substr(posicion, f.texto);
    l.conSalto = f.salto > 0;
    l.posicion = static_cast<std::int64_t>(posicion);
    return l;
}

bool InicioDeLinea(std::string_view datos, std::size_t posicion)
{
    if (posicion == 0)
        return true;
    if (posicion >= datos.size())
        return false;
    const char antes = datos[posicion - 1];
    return antes == '\n' || (antes == '\r' && datos[posicion] != '\n');
}

// Reads the file's lines in [desde, hasta); those that hold no point are
// appended to `sinPunto` when given. False when one holds a point or the
// lines do not end exactly at `hasta`.
bool LineasSinPunto(std::string_view datos, std::size_t desde, std::size_t hasta, std::string* sinPunto)
{
    std::string buffer;
    perfilpk_t punto;
    while (desde < hasta) {
        const LineaTexto l = LineaEn(datos, desde);
        if (PuntoDeLinea(l, buffer, punto))
            return false;
        if (sinPunto != nullptr)
            sinPunto->append(l.bytes);
        desde += l.bytes.size();
    }
    return desde == hasta;
}

// The lines of one index entry: `cuenta` point lines of its chainage from
// its position (lines without a point among them pass, and are appended to
// `sinPunto` when given). `fin` is the end of its last point line, `ultimo`
// that point. False when the file does not hold what the entry says.
bool RecorrerSeccion(std::string_view datos, const postra_t& seccion, std::size_t& fin, perfilpk_t& ultimo,
                     std::string* sinPunto)
{
    std::size_t p = static_cast<std::size_t>(seccion.posicion);
    std::string buffer;
    perfilpk_t punto;
    for (int contados = 0; contados < seccion.cuenta;) {
        if (p >= datos.size())
            return false;
        const LineaTexto l = LineaEn(datos, p);
        p += l.bytes.size();
        if (!PuntoDeLinea(l, buffer, punto)) {
            if (contados == 0)
                return false;  // an entry points at its first point line
            if (sinPunto != nullptr)
                sinPunto->append(l.bytes);
            continue;
        }
        if (punto.pk != seccion.pk)
            return false;
        ultimo = punto;
        ++contados;
    }
    fin = p;
    return true;
}

// Where the lines after entry i end: the next entry's position, or the end.
std::size_t FinTramo(std::string_view datos, const Vector<postra_t>& indice, int i)
{
    return i + 1 < indice.NumElementos() ? static_cast<std::size_t>(indice[i + 1].posicion) : datos.size();
}

// Every entry starts a line holding a point of its chainage, the chainages
// rise from entry to entry, no point comes before the first entry and the
// last entry holds the points up to the end of the file. The sections a
// save touches are read whole besides. A stale index that passes this moves
// no byte of another section: it can only keep a wrong count of a section
// the save does not touch, as it had before.
bool IndiceDescribeFichero(std::string_view datos, const Vector<postra_t>& indice)
{
    const int n = indice.NumElementos();
    std::string buffer;
    perfilpk_t punto;
    for (int i = 0; i < n; ++i) {
        const postra_t& s = indice[i];
        if (s.posicion < 0 || s.cuenta <= 0 || !InicioDeLinea(datos, static_cast<std::size_t>(s.posicion)))
            return false;
        if (i > 0 && s.posicion <= indice[i - 1].posicion)
            return false;
        if (!PuntoDeLinea(LineaEn(datos, static_cast<std::size_t>(s.posicion)), buffer, punto) || punto.pk != s.pk)
            return false;
    }
    if (n == 0)
        return LineasSinPunto(datos, 0, datos.size(), nullptr);
    std::size_t fin;
    return LineasSinPunto(datos, 0, static_cast<std::size_t>(indice[0].posicion), nullptr)
           && RecorrerSeccion(datos, indice[n - 1], fin, punto, nullptr)
           && LineasSinPunto(datos, fin, datos.size(), nullptr);
}

bool PkCrecientes(const Vector<postra_t>& indice)
{
    for (int i = 1; i < indice.NumElementos(); ++i)
        if (!(indice[i - 1].pk < indice[i].pk))
            return false;
    return true;
}

// An entry appended to the new index; a run of the same chainage across
// the splice is one section, as a reading of the written file finds it.
void AnadirEntrada(Vector<postra_t>& indice, const postra_t& entrada)
{
    const int n = indice.NumElementos();
    if (n > 0 && indice[n - 1].pk == entrada.pk)
        indice[n - 1].cuenta += entrada.cuenta;
    else
        indice.Anadir(entrada);
}

// Joining two pieces must not make one line break of two ("\r" then "\n").
bool UnionSegura(char antes, char despues)
{
    return !(antes == '\r' && despues == '\n');
}

} // namespace

ResultadoEmpalme PlanearEmpalme(std::string_view datos, const Vector<postra_t>& indice, double pk,
                                const perfilpk_t* nuevos, int n, EmpalmeSeccion& empalme)
{
    if (datos.substr(0, MARCA_ORDEN_BYTES.size()) == MARCA_ORDEN_BYTES)
        return EMPALME_IMPOSIBLE;
    if (!IndiceDescribeFichero(datos, indice))
        return EMPALME_INDICE_AJENO;
    if (!PkCrecientes(indice))
        return EMPALME_IMPOSIBLE;

    // The replaced sections are the entries [a, b): with rising chainages
    // those within the tolerance of pk are consecutive.
    const int total = indice.NumElementos();
    int a = 0;
    while (a < total && indice[a].pk < pk && !(std::fabs(indice[a].pk - pk) < TOLERANCIA_REEMPLAZO))
        ++a;
    int b = a;
    while (b < total && std::fabs(indice[b].pk - pk) < TOLERANCIA_REEMPLAZO)
        ++b;

    // The section before: where it ends and its last point.
    std::size_t finAnterior = 0;
    perfilpk_t ultimoAnterior{};
    if (a > 0
        && (!RecorrerSeccion(datos, indice[a - 1], finAnterior, ultimoAnterior, nullptr)
            || !LineasSinPunto(datos, finAnterior, FinTramo(datos, indice, a - 1), nullptr)))
        return EMPALME_INDICE_AJENO;

    // The replaced sections, read whole; the lines among them that hold no
    // point stay in the file.
    std::string sinPunto;
    std::size_t finReemplazo = 0;
    for (int i = a; i < b; ++i) {
        perfilpk_t ultimo;
        if (!RecorrerSeccion(datos, indice[i], finReemplazo, ultimo, &sinPunto))
            return EMPALME_INDICE_AJENO;
        const std::size_t hasta = FinTramo(datos, indice, i);
        if (!LineasSinPunto(datos, finReemplazo, hasta, i + 1 < b ? &sinPunto : nullptr))
            return EMPALME_INDICE_AJENO;
    }

    // The new points go between the kept ones, as a sort of the whole file
    // would put them; points that fall among other sections cannot.
    if (n > 0) {
        if (a > 0 && MenorPkDesplazamiento(nuevos[0], ultimoAnterior))
            return EMPALME_IMPOSIBLE;
        std::string buffer;
        perfilpk_t primeroSiguiente;
        if (b < total) {
            PuntoDeLinea(LineaEn(datos, static_cast<std::size_t>(indice[b].posicion)), buffer, primeroSiguiente);
            if (!MenorPkDesplazamiento(nuevos[n - 1], primeroSiguiente))
                return EMPALME_IMPOSIBLE;
        }
    }

    if (b > a) {
        empalme.inicio = static_cast<std::size_t>(indice[a].posicion);
        empalme.fin = finReemplazo;
    } else if (a > 0) {
        empalme.inicio = empalme.fin = finAnterior;
    } else if (total > 0) {
        empalme.inicio = empalme.fin = static_cast<std::size_t>(indice[0].posicion);
    } else {
        empalme.inicio = empalme.fin = datos.size();
    }

    std::string& medio = empalme.medio;
    medio.clear();
    if (empalme.inicio > 0 && !TerminaEnSalto(datos.substr(0, empalme.inicio)) && (n > 0 || !sinPunto.empty()))
        medio += '\n';  // the file's last line had no line break
    medio += sinPunto;
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    for (int i = 0; i < n; ++i) {
        if (!FormatearPuntoTransversal(linea, &nuevos[i]))
            return EMPALME_IMPOSIBLE;  // checked by the caller: never written
        medio += linea;
    }

    const std::string_view despues = datos.substr(empalme.fin);
    const char previo = empalme.inicio > 0 ? datos[empalme.inicio - 1] : '\0';
    if (!medio.empty()) {
        if (!UnionSegura(previo, medio.front()) || (!despues.empty() && !UnionSegura(medio.back(), despues.front())))
            return EMPALME_IMPOSIBLE;
    } else if (!despues.empty() && !UnionSegura(previo, despues.front())) {
        return EMPALME_IMPOSIBLE;
    }
    if (medio.substr(0, MARCA_ORDEN_BYTES.size()) == MARCA_ORDEN_BYTES)
        return EMPALME_IMPOSIBLE;  // a line that starts a piece would lose it

    // The index: the entries before as they are, the new piece's sections,
    // the entries after moved by the difference in bytes.
    Vector<postra_t>& nuevo = empalme.indice;
    nuevo.Reiniciar();
    for (int i = 0; i < a; ++i)
        nuevo.Anadir(indice[i]);
    Vector<postra_t> delMedio;
    LineasTexto lineasMedio(medio);
    IndiceDeLineas(lineasMedio, delMedio);
    for (int i = 0; i < delMedio.NumElementos(); ++i) {
        postra_t s = delMedio[i];
        const std::int64_t posicion = static_cast<std::int64_t>(empalme.inicio) + s.posicion;
        if (posicion > INT32_MAX)
            return EMPALME_IMPOSIBLE;
        s.posicion = static_cast<std::int32_t>(posicion);
        AnadirEntrada(nuevo, s);
    }
    const std::int64_t diferencia =
        static_cast<std::int64_t>(medio.size()) - static_cast<std::int64_t>(empalme.fin - empalme.inicio);
    for (int i = b; i < total; ++i) {
        postra_t s = indice[i];
        const std::int64_t posicion = s.posicion + diferencia;
        if (posicion > INT32_MAX)
            return EMPALME_IMPOSIBLE;
        s.posicion = static_cast<std::int32_t>(posicion);
        AnadirEntrada(nuevo, s);
    }
    return EMPALME_HECHO;
}
