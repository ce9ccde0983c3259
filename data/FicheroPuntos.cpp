#include "data/FicheroPuntos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "data/FicheroLevantamiento.h"
#include "data/LineasFichero.h"
#include "data/NumerosPunto.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"

namespace {

static_assert(sizeof(Pun_t::nombre) == sizeof(CamposPunto::nombre)
                  && sizeof(Pun_t::codigo) == sizeof(CamposPunto::codigo)
                  && sizeof(Pun_t::marca) == sizeof(CamposPunto::marca),
              "a point holds what a points line holds");
static_assert(LONGITUD_FORMATO_PUNTO <= LONGITUD_LINEA_FORMATEADA);

// The stored fields of a point, to and from a line's fields.
void DesdeCampos(Pun_t& punto, const CamposPunto& c)
{
    std::memset(&punto, 0, sizeof punto);
    std::memcpy(punto.nombre, c.nombre, sizeof punto.nombre);
    punto.x = c.x;
    punto.y = c.y;
    punto.z = c.z;
    std::memcpy(punto.codigo, c.codigo, sizeof punto.codigo);
    std::memcpy(punto.marca, c.marca, sizeof punto.marca);
}

void ACampos(const Pun_t& punto, CamposPunto& c)
{
    std::memset(&c, 0, sizeof c);
    CopiarTexto(c.nombre, punto.nombre, sizeof c.nombre - 1);
    c.x = punto.x;
    c.y = punto.y;
    c.z = punto.z;
    CopiarTexto(c.codigo, punto.codigo, sizeof c.codigo - 1);
    CopiarTexto(c.marca, punto.marca, sizeof c.marca - 1);
}

using Parser = int (*)(Pun_t&, char*);

Parser ParserDe(const char* ruta)
{
    return EsFicheroPuntosIntercambio(ruta) ? ParsearPuntoPrn : ParsearPunto;
}

template <class F>
int RecorrerPuntos(const char* ruta, F&& leer)
{
    return RecorrerPuntosFichero(ruta, leer);
}

// Walks a points file in record order: punto(i, p) for each point until it
// answers false (nothing after the stop is read), pasada(linea, numeroLinea)
// for each line passed over without a point: a record line that does not
// parse, or one written as a record that is none (EsLineaPasada). Lines
// without digits above the first record are the file's heading, as
// spreadsheets and other programs write one, and no point passed over.
template <class Punto, class Pasada>
int RecorrerPuntosYPasadas(const char* ruta, Punto&& punto, Pasada&& pasada)
{
    Parser parsear = ParserDe(ruta);
    bool antesDelPrimero = true;
    char buffer[LONGITUD_BUFFER_REGISTRO];
    Pun_t p;
    int i = 0;
    return RecorrerLineasFichero(ruta, [&](const LineaTexto& linea, int numero) {
        if (!EsLineaRegistro(linea)) {
            if (EsLineaPasada(linea) && !(antesDelPrimero && EsLineaSinCifras(linea)))
                pasada(linea, numero);
            return true;
        }
        antesDelPrimero = false;
        CopiarLineaRegistro(buffer, linea);
        if (!parsear(p, buffer)) {
            pasada(linea, numero);
            return true;
        }
        return punto(i++, p);
    });
}

// The points of a file, streamed until leer(i, punto) answers false.
template <class F>
int RecorrerPuntosHasta(const char* ruta, F&& leer)
{
    return RecorrerPuntosYPasadas(ruta, leer, [](const LineaTexto&, int) {});
}

// The name field of a line passed over: its first field; empty when the
// line is all separators.
std::string_view CampoNombre(const LineaTexto& linea)
{
    static constexpr const char* SEPARADORES = " ,\t";
    std::string_view t = linea.texto;
    const std::size_t inicio = t.find_first_not_of(SEPARADORES);
    if (inicio == std::string_view::npos)
        return {};
    t.remove_prefix(inicio);
    return t.substr(0, t.find_first_of(SEPARADORES));
}

// Whether a line passed over may hold the point named `nombre`: its first
// field is that name, a NUL byte standing for any one character of it, or
// for the blank after it (a write cut short leaves runs of NUL bytes in the
// place of what was there).
bool PuedeSerPuntoDe(const LineaTexto& linea, const char* nombre)
{
    const std::string_view campo = CampoNombre(linea);
    if (campo.empty())
        return false;
    const std::size_t n = std::strlen(nombre);
    if (campo.size() < n)
        return false;
    auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    for (std::size_t i = 0; i < n; ++i) {
        if (campo[i] != '\0' && minuscula(campo[i]) != minuscula(nombre[i]))
            return false;
    }
    return campo.size() == n || campo[n] == '\0';
}

// The last point for which coincide(punto) holds, in one streamed pass: 1
// with its index; 0, index -10, for a missing file or when none does; -1,
// index -10, when the file is there but cannot be read. `lineaNoLeida`,
// when given, gets the first line passed over that may hold the point
// sought (puedeSer); 0 when there is none: a line whose name is another
// point's is not named.
template <class F, class G>
int BuscarUltimo(const char* ruta, int& indice, F&& coincide, int* lineaNoLeida, G&& puedeSer)
{
    indice = -10;
    if (lineaNoLeida)
        *lineaNoLeida = 0;
    if (!ostrel::platform::FileExists(ruta))
        return 0;
    int ultimo = -10, pasadaQuePuedeSer = 0;
    if (!RecorrerPuntosYPasadas(
            ruta,
            [&](int i, const Pun_t& p) {
                if (coincide(p))
                    ultimo = i;
                return true;
            },
            [&](const LineaTexto& linea, int numero) {
                if (lineaNoLeida && pasadaQuePuedeSer == 0 && puedeSer(linea))
                    pasadaQuePuedeSer = numero;
            }))
        return -1;
    indice = ultimo;
    if (lineaNoLeida)
        *lineaNoLeida = pasadaQuePuedeSer;
    return ultimo >= 0 ? 1 : 0;
}

template <class F>
int BuscarUltimo(const char* ruta, int& indice, F&& coincide)
{
    return BuscarUltimo(ruta, indice, coincide, nullptr, [](const LineaTexto&) { return false; });
}

int LeerRegistrosPuntos(const char* ruta, std::vector<Pun_t>& puntos)
{
    return RecorrerPuntos(ruta, [&](const Pun_t& punto) { puntos.push_back(punto); });
}

std::string LineaPunto(const Pun_t& punto)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearPunto(texto, punto);
    return texto;
}

// The first of n points whose line would not read back as that point; -1
// when every one does. A rewrite checks them all before it writes anything.
int PrimerPuntoIlegible(int n, const std::function<void(int, Pun_t&)>& punto, Pun_t& ilegible)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    for (int i = 0; i < n; ++i) {
        punto(i, ilegible);
        if (!FormatearPunto(texto, ilegible))
            return i;
    }
    return -1;
}

// 1 when a line of the name alone reads back as that name: not one the
// reader would split (a blank, a tab, a comma) or pass over ('*').
int NombreEnLinea(const char* nombre)
{
    Pun_t solo{};
    CopiarTexto(solo.nombre, nombre, sizeof solo.nombre - 1);
    char linea[LONGITUD_LINEA_FORMATEADA];
    return FormatearPunto(linea, solo);
}

// Why the point's line would not read back, told in the field the user can
// mend: a coordinate past what a reader takes, a code past its room, a name
// the reader would split; what is left by the general message.
void AvisarPuntoIlegible(const Pun_t& punto)
{
    const double coordenadas[] = {punto.x, punto.y, punto.z};
    const char* const ejes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(coordenadas[i]) || std::fabs(coordenadas[i]) > VALOR_MAXIMO_CAMPO) {
            MensajeError(2, 8, 156, punto.nombre, ejes[i], VALOR_MAXIMO_CAMPO);
            return;
        }
    const int cabe = LongitudMaximaCodigoPunto(punto);
    if (static_cast<int>(std::strlen(punto.codigo)) > cabe) {
        MensajeError(2, 8, 157, punto.nombre, cabe);
        return;
    }
    if (!NombreEnLinea(punto.nombre)) {
        MensajeError(2, 8, 158, punto.nombre);
        return;
    }
    MensajeError(2, 8, 140, punto.nombre, LONGITUD_MAXIMA_LINEA_REGISTRO);
}

// 1 when every point can be written; otherwise the user is told which one
// cannot and the answer is 0.
int PuntosEscribibles(int n, const std::function<void(int, Pun_t&)>& punto)
{
    Pun_t ilegible;
    if (PrimerPuntoIlegible(n, punto, ilegible) < 0)
        return 1;
    AvisarPuntoIlegible(ilegible);
    return 0;
}

int PuntosEscribibles(const Pun_t* puntos, int n)
{
    return PuntosEscribibles(n, [puntos](int i, Pun_t& p) { p = puntos[i]; });
}

} // namespace

int PuntoEscribible(const Pun_t& punto)
{
    return PuntosEscribibles(&punto, 1);
}

int LongitudMaximaCodigoPunto(const Pun_t& punto)
{
    // The line is "name x y z code", then a blank, or a tab and the mark.
    const int resto = std::snprintf(nullptr, 0, "%s %0.3lf %0.3lf %0.3lf ", punto.nombre, punto.x, punto.y, punto.z) +
                      1 + static_cast<int>(std::strlen(punto.marca));
    return std::max(0, std::min(static_cast<int>(sizeof punto.codigo) - 1, LONGITUD_MAXIMA_LINEA_REGISTRO - resto));
}

int NombrePuntoCabe(const char* nombre)
{
    const int largo = static_cast<int>(std::strlen(nombre));
    if (largo < static_cast<int>(sizeof(Pun_t::nombre)))
        return 1;
    MensajeError(2, 8, 150, largo, static_cast<int>(sizeof(Pun_t::nombre) - 1));
    return 0;
}

int NombrePuntoGuardable(const char* nombre)
{
    if (!NombrePuntoCabe(nombre))
        return 0;
    if (NombreEnLinea(nombre))
        return 1;
    MensajeError(2, 8, 158, nombre);
    return 0;
}

namespace {

// Only what the line stores: the symbol fields never reach the file.
void PuntoCanonico(const Pun_t& punto, Pun_t& c)
{
    std::memset(&c, 0, sizeof c);
    CopiarTexto(c.nombre, punto.nombre, sizeof c.nombre - 1);
    c.x = punto.x;
    c.y = punto.y;
    c.z = punto.z;
    CopiarTexto(c.codigo, punto.codigo, sizeof c.codigo - 1);
    CopiarTexto(c.marca, punto.marca, sizeof c.marca - 1);
}

// Rewrites the file with the points, keeping its other lines; silent, for
// the operations that name their own failure.
int EscribirPuntosSinAviso(const char* ruta, const Pun_t* puntos, int n)
{
    Pun_t ilegible;
    if (PrimerPuntoIlegible(n, [puntos](int i, Pun_t& p) { p = puntos[i]; }, ilegible) >= 0)
        return 0;
    return ReescribirRegistros(ruta, puntos, n, ParserDe(ruta), LineaPunto, PuntoCanonico);
}

// The same, telling the user when the file could not be written.
int EscribirPuntos(const char* ruta, const Pun_t* puntos, int n)
{
    if (!PuntosEscribibles(puntos, n))
        return 0;
    if (EscribirPuntosSinAviso(ruta, puntos, n))
        return 1;
    MensajeError(2, 8, 110, ruta);
    return 0;
}

} // namespace

int ParsearPunto(Pun_t& punto, char* linea)
{
    CamposPunto campos;
    if (!ParsearLineaPunto(campos, linea))
        return 0;
    DesdeCampos(punto, campos);
    return 1;
}

int ParsearPuntoPrn(Pun_t& punto, char* linea)
{
    CamposPunto campos;
    if (!ParsearLineaPuntoIntercambio(campos, linea))
        return 0;
    DesdeCampos(punto, campos);
    return 1;
}

int EsNumeroDecimal(const char* texto)
{
    return EsCotaIntercambio(texto);
}

int ContienePunto(const char* texto)
{
    return std::strchr(texto, '.') != nullptr;
}

int FormatearPunto(char* texto, const Pun_t& punto)
{
    CamposPunto campos;
    ACampos(punto, campos);
    return FormatearLineaPunto(texto, campos);
}

int MayorNumeroPunto(const Vector<Pun_t>& puntos)
{
    int mayor = 0;
    for (int i = 0; i < puntos.NumElementos(); i++)
        mayor = MayorNumeroConNombre(mayor, puntos.ElementoConst(i).nombre);
    return mayor;
}

int CompararPuntosPorNumero(const Pun_t& a, const Pun_t& b)
{
    long va = ValorNumericoNombre(a.nombre);
    long vb = ValorNumericoNombre(b.nombre);
    return va < vb ? -1 : va > vb ? 1 : 0;
}

int MismasCoordenadas(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double tolerancia = 0.0001;
    return std::abs(x1 - x2) < tolerancia && std::abs(y1 - y2) < tolerancia && std::abs(z1 - z2) < tolerancia;
}

int RecorrerPuntosFichero(const char* ruta, const std::function<void(const Pun_t&)>& leer,
                          LineasNoLeidas& noLeidas)
{
    LineasNoLeidas pasadas;
    const int leido = RecorrerPuntosYPasadas(
        ruta,
        [&](int, const Pun_t& punto) {
            leer(punto);
            return true;
        },
        [&](const LineaTexto&, int numero) { pasadas.Anotar(numero); });
    // A read that failed part-way says so itself; its last line may be cut.
    noLeidas = leido ? pasadas : LineasNoLeidas{};
    return leido;
}

int RecorrerPuntosFichero(const char* ruta, const std::function<void(const Pun_t&)>& leer, int* lineaNoLeida)
{
    return LeerConPrimeraNoLeida(lineaNoLeida,
                                 [&](LineasNoLeidas& noLeidas) { return RecorrerPuntosFichero(ruta, leer, noLeidas); });
}

int LeerFicheroPuntos(Vector<Pun_t>& puntos, const char* ruta, LineasNoLeidas& noLeidas)
{
    const int antes = puntos.NumElementos();
    bool completo = true;
    if (RecorrerPuntosFichero(
            ruta, [&](const Pun_t& punto) { completo = completo && puntos.Anadir(punto) >= 0; }, noLeidas) &&
        completo)
        return 1;
    puntos.FijarNumElementos(antes);  // a read that failed half-way adds nothing
    return 0;
}

int LeerFicheroPuntos(Vector<Pun_t>& puntos, const char* ruta, int* lineaNoLeida)
{
    return LeerConPrimeraNoLeida(lineaNoLeida,
                                 [&](LineasNoLeidas& noLeidas) { return LeerFicheroPuntos(puntos, ruta, noLeidas); });
}

int LeerFicheroPuntosTabla(Pun_t* puntos, const char* ruta, int capacidad)
{
    // The file may have grown since the caller counted it, and lines too
    // long for a record are not counted: never past the caller's table.
    int k = 0;
    const int leido = RecorrerPuntos(ruta, [&](const Pun_t& punto) {
        if (k < capacidad)
            puntos[k] = punto;
        ++k;
    });
    return leido && k <= capacidad ? 1 : 0;
}

int EscribirFicheroPuntos(const char* ruta, const Vector<Pun_t>& puntos)
{
    return EscribirFicheroPuntos(ruta, puntos.NumElementos(), [&puntos](int i, Pun_t& p) { p = puntos[i]; });
}

int EscribirFicheroPuntos(const char* ruta, int n, const std::function<void(int, Pun_t&)>& punto)
{
    if (!PuntosEscribibles(n, punto))
        return 0;
    if (ReescribirRegistrosDe(ruta, n, punto, ParserDe(ruta), LineaPunto, PuntoCanonico))
        return 1;
    MensajeError(2, 8, 110, ruta);
    return 0;
}

int EscribirFicheroPuntosTabla(const char* ruta, const Pun_t* puntos, int n)
{
    return EscribirPuntos(ruta, puntos, n);
}

int GuardarPuntoFichero(const char* ruta, const Pun_t& punto)
{
    if (!PuntosEscribibles(&punto, 1))
        return 0;
    // Points are kept in the order they were taken: the new one goes last.
    if (!AnadirAlFichero(ruta, LineaPunto(punto))) {
        MensajeError(0, 5, 58);
        return 0;
    }
    return 1;
}

int FusionarPuntosFichero(const char* ruta, const Vector<Pun_t>& nuevos, int* nombres)
{
    std::vector<Pun_t> puntos;
    // A missing file counts as empty; one that does not read would be
    // rewritten with the new points only.
    if (!LeerRegistrosPuntos(ruta, puntos) && ostrel::platform::FileExists(ruta)) {
        MensajeError(2, 8, 113, ruta);
        return 0;
    }
    // The points a new one replaced or added: a name given twice (a point
    // read from two set-ups) is one name. Of a name the file holds twice,
    // the last is replaced: it is the one every search by name finds.
    std::vector<char> tocados(puntos.size(), 0);
    for (int i = 0; i < nuevos.NumElementos(); ++i) {
        const Pun_t& nuevo = nuevos[i];
        std::size_t k = puntos.size();
        while (k > 0 && CompararNombres(puntos[k - 1].nombre, nuevo.nombre) != 0)
            --k;
        if (k == 0) {
            puntos.push_back(nuevo);
            tocados.push_back(1);
        } else {
            puntos[k - 1] = nuevo;
            tocados[k - 1] = 1;
        }
    }
    if (!PuntosEscribibles(puntos.data(), static_cast<int>(puntos.size())))
        return 0;
    if (!EscribirPuntosSinAviso(ruta, puntos.data(), static_cast<int>(puntos.size()))) {
        MensajeError(0, 5, 59);
        return 0;
    }
    if (nombres)
        *nombres = static_cast<int>(std::count(tocados.begin(), tocados.end(), 1));
    return 1;
}

int ReemplazarPuntoEnVector(Vector<Pun_t>& puntos, const Pun_t& punto)
{
    int indice;
    if (!BuscarPuntoEnVector(punto.nombre, puntos, indice))
        return 0;
    puntos[indice] = punto;
    return 1;
}

int BorrarUltimoPunto(const char* ruta)
{
    std::vector<Pun_t> puntos;
    if (!LeerRegistrosPuntos(ruta, puntos))
        return 0;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%d", static_cast<int>(puntos.size()));
    MensajeError(texto);
    if (!puntos.empty())
        puntos.pop_back();
    std::snprintf(texto, sizeof texto, "%d", static_cast<int>(puntos.size()));
    MensajeError(texto);
    return EscribirPuntos(ruta, puntos.data(), static_cast<int>(puntos.size()));
}

int LeerPunto(const char* ruta, int indice, Pun_t& punto)
{
    if (indice < 0)
        return 0;
    bool encontrado = false;
    RecorrerPuntosHasta(ruta, [&](int i, const Pun_t& p) {
        if (i < indice)
            return true;
        punto = p;
        encontrado = true;
        return false;
    });
    return encontrado ? 1 : 0;
}

int LeerNombrePunto(char* nombre, const char* ruta, int indice)
{
    Pun_t punto;
    if (!LeerPunto(ruta, indice, punto))
        return 0;
    std::strcpy(nombre, punto.nombre);
    return 1;
}

int LeerCoordenadasPunto(const char* ruta, int indice, Punto3D& coordenadas)
{
    Pun_t punto;
    if (!LeerPunto(ruta, indice, punto))
        return 0;
    coordenadas.x = punto.x;
    coordenadas.y = punto.y;
    coordenadas.z = punto.z;
    return 1;
}

int BuscarPuntoEnFichero(const char* nombre, const char* ruta, int& indice, int* lineaNoLeida)
{
    const int hallado = BuscarUltimo(
        ruta, indice, [&](const Pun_t& p) { return CompararNombres(p.nombre, nombre) == 0; }, lineaNoLeida,
        [&](const LineaTexto& linea) { return PuedeSerPuntoDe(linea, nombre); });
    return hallado > 0 ? 1 : 0;
}

int BuscarPuntoAntesDeGuardar(const char* nombre, const char* ruta, int& indice)
{
    return BuscarUltimo(ruta, indice, [&](const Pun_t& p) { return CompararNombres(p.nombre, nombre) == 0; });
}

void AvisarFicheroPuntosSinLeer(const char* ruta)
{
    MensajeError(0, 4, 264, ruta);
}

void AvisarPuntoEnLineaNoLeida(const char* ruta, int lineaNoLeida, const char* nombre)
{
    MensajeError(2, 8, 227, lineaNoLeida, ruta, nombre);
}

int AvisarLineaQuePuedeTenerPunto(const char* ruta, const char* nombre)
{
    int indice = -10, linea = 0;
    BuscarPuntoEnFichero(nombre, ruta, indice, &linea);
    if (linea == 0)
        return 0;
    AvisarPuntoEnLineaNoLeida(ruta, linea, nombre);
    return 1;
}

int NombresEnLineasNoLeidas(const char* ruta, std::vector<std::string>& nombres)
{
    nombres.clear();
    return RecorrerPuntosYPasadas(
        ruta, [](int, const Pun_t&) { return true; },
        [&](const LineaTexto& linea, int) {
            const std::string_view nombre = CampoNombre(linea);
            if (!nombre.empty())
                nombres.emplace_back(nombre);
        });
}

int BuscarPuntoPorCoordenadas(double x, double y, double z, const char* ruta, int& indice)
{
    const int hallado =
        BuscarUltimo(ruta, indice, [&](const Pun_t& p) { return MismasCoordenadas(p.x, p.y, p.z, x, y, z) != 0; });
    return hallado > 0 ? 1 : 0;
}

int BuscarPuntoPorNombreYCodigo(const char* nombre, const char* codigo, const char* ruta, int& indice)
{
    const bool conCodigo = codigo && codigo[0];
    const bool conNombre = nombre && nombre[0];
    const int hallado = BuscarUltimo(ruta, indice, [&](const Pun_t& p) {
        if (conCodigo && conNombre)
            return CompararNombres(p.nombre, nombre) == 0 && std::strcmp(p.codigo, codigo) == 0;
        if (conCodigo)
            return std::strcmp(p.codigo, codigo) == 0;
        return CompararNombres(p.nombre, nombre ? nombre : "") == 0;
    });
    return hallado > 0 ? 1 : 0;
}

int BuscarUltimoPuntoEnVector(const char* nombre, const Vector<Pun_t>& puntos, int& indice)
{
    for (int i = puntos.NumElementos() - 1; i >= 0; --i) {
        if (CompararNombres(puntos[i].nombre, nombre) == 0) {
            indice = i;
            return 1;
        }
    }
    indice = -10;
    return 0;
}

int BuscarPuntoEnVector(const char* nombre, const Vector<Pun_t>& puntos, int& indice)
{
    indice = -1;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (CompararNombres(puntos[i].nombre, nombre) == 0) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

int BuscarPuntoEnTabla(const char* nombre, const Pun_t* puntos, int n, int& indice)
{
    indice = -1;
    for (int i = 0; i < n; ++i) {
        if (CompararNombres(puntos[i].nombre, nombre) == 0) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

int BuscarCoordenadasPuntoEnTabla(const char* nombre, const Pun_t* puntos, int n, Punto3D& coordenadas)
{
    int indice;
    if (!BuscarPuntoEnTabla(nombre, puntos, n, indice))
        return 0;
    coordenadas.x = puntos[indice].x;
    coordenadas.y = puntos[indice].y;
    coordenadas.z = puntos[indice].z;
    return 1;
}

int SiguienteNumeroFicheroPuntos(const char* ruta, const char* rutaLibreta)
{
    // A point on a line the reader passes over is still in the file, and
    // its name is taken.
    int mayor = 0;
    const int leido = RecorrerPuntosYPasadas(
        ruta,
        [&](int, const Pun_t& p) {
            mayor = MayorNumeroConNombre(mayor, p.nombre);
            return true;
        },
        [&](const LineaTexto& linea, int) {
            mayor = MayorNumeroConNombre(mayor, std::string(CampoNombre(linea)).c_str());
        });
    if (!leido && ruta != nullptr && ostrel::platform::FileExists(ruta))
        return NUMERO_PUNTO_SIN_LEER;
    if (rutaLibreta != nullptr && rutaLibreta[0] != '\0') {
        int mayorLibreta = 0;
        if (!MayorNumeroPuntoFicheroLevantamiento(rutaLibreta, mayorLibreta))
            return NUMERO_PUNTO_LIBRETA_SIN_LEER;
        mayor = std::max(mayor, mayorLibreta);
    }
    return NumeroPuntoSiguiente(mayor);
}

int NumeroPuntoGuardable(int numero, const char* ruta, const char* rutaLibreta)
{
    if (numero == NUMERO_PUNTO_SIN_LEER)
        AvisarFicheroPuntosSinLeer(ruta);
    else if (numero == NUMERO_PUNTO_LIBRETA_SIN_LEER)
        AvisarLibretaSinLeer(rutaLibreta);
    else if (numero < 1)
        AvisarSinNumeroPunto(0);
    return numero >= 1 ? 1 : 0;
}

int NumeroPuntoParaGuardar(int& numero, const char* ruta, const char* rutaLibreta)
{
    if (numero == NUMERO_PUNTO_SIN_LEER || numero == NUMERO_PUNTO_LIBRETA_SIN_LEER)
        numero = SiguienteNumeroFicheroPuntos(ruta, rutaLibreta);
    return NumeroPuntoGuardable(numero, ruta, rutaLibreta);
}

int SiguienteNombrePunto(Pun_t& punto, const char* ruta)
{
    const int siguiente = SiguienteNumeroFicheroPuntos(ruta);
    punto.nombre[0] = '\0';
    if (siguiente >= 1)
        std::snprintf(punto.nombre, sizeof punto.nombre, "%d", siguiente);
    punto.x = punto.y = punto.z = COORDENADA_DESCONOCIDA;
    punto.codigo[0] = '\0';
    punto.marca[0] = '\0';
    return siguiente >= 1 ? 1 : 0;
}

int MostrarPunto(std::string textos[6], const char* ruta, int indice)
{
    Pun_t punto;
    if (!LeerPunto(ruta, indice, punto))
        return 0;
    char numero[64];
    textos[0] = punto.nombre;
    double valores[] = {punto.x, punto.y, punto.z};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(numero, sizeof numero, "%0.3lf", valores[i]);
        textos[1 + i] = numero;
    }
    textos[4] = punto.codigo;
    textos[5] = punto.marca;
    return 1;
}

void TitulosColumnasPuntos(std::string textos[6])
{
    textos[0] = LeeMensaje(0, 6, 135);
    textos[1] = LeeMensaje(0, 6, 136);
    textos[2] = LeeMensaje(0, 6, 137);
    textos[3] = LeeMensaje(0, 6, 138);
    textos[4] = LeeMensaje(0, 6, 139);
    textos[5] = LeeMensaje(0, 6, 126);
}

namespace {

int ParsearPuntosRegistro(void* registro, const char* linea, const char* ruta)
{
    std::string copia(linea);
    (void)ruta;
    return ParserDe(ruta)(*static_cast<Pun_t*>(registro), copia.data());
}

int FormatearPuntosRegistro(std::string& texto, const void* registro)
{
    char linea[LONGITUD_LINEA_FORMATEADA];
    if (!FormatearPunto(linea, *static_cast<const Pun_t*>(registro)))
        return 0;
    texto += linea;
    return 1;
}

int MismaClavePuntos(const void* a, const void* b)
{
    const Pun_t& ra = *static_cast<const Pun_t*>(a);
    const Pun_t& rb = *static_cast<const Pun_t*>(b);
    return CompararNombres(ra.nombre, rb.nombre) == 0;
}

} // namespace

const OperacionesTipoFichero OperacionesPuntos = {static_cast<int>(sizeof(Pun_t)), ParsearPuntosRegistro,
                                                   FormatearPuntosRegistro, MismaClavePuntos};
