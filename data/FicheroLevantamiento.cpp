#include "data/FicheroLevantamiento.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/LevantamientoCompacto.h"
#include "data/LineasLibreta.h"
#include "data/NumerosPunto.h"
#include "data/RegistrosFichero.h"
#include "geometria/Geometria.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/Sound.h"

double TolParCirculos = 5.0;

namespace {

const char* const SEPARADORES = " \t\r\n";

// The field book's records in file order, each with the line it came from.
struct RegistroLeido {
    Lev_t registro;
    std::size_t linea;
};

int LeerRegistrosLevantamiento(const char* ruta, std::string& contenido, std::vector<LineaTexto>& lineas,
                               std::vector<RegistroLeido>& registros)
{
    if (!LeerLineasFichero(ruta, contenido, lineas))
        return 0;
    std::string buffer;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (!EsLineaRegistro(lineas[i]))
            continue;
        buffer.assign(lineas[i].texto);
        buffer.push_back('\n');
        RegistroLeido leido;
        if (ParsearLevantamiento(leido.registro, buffer.data())) {
            leido.linea = i;
            registros.push_back(leido);
        }
    }
    return 1;
}

// Calls leer(registro) for the records of a field book in file order.
template <class F>
int RecorrerLevantamiento(const char* ruta, F&& leer, LineasNoLeidas* noLeidas = nullptr)
{
    Lev_t registro;
    LineasNoLeidas pasadas;
    const int leido = RecorrerLineasRegistro(ruta, [&](char* linea, int numeroLinea) {
        const bool deRegistro = EsLineaDeRegistroLevantamiento(linea);
        if (ParsearLevantamiento(registro, linea))
            leer(registro);
        else if (deRegistro)
            pasadas.Anotar(numeroLinea);
        return true;
    });
    // A read that failed part-way says so itself; its last line may be cut.
    if (noLeidas)
        *noLeidas = leido ? pasadas : LineasNoLeidas{};
    return leido;
}

// The same, streamed until leer(i, registro) answers false: record i is the
// i-th line that parses, and nothing after the stop is read.
template <class F>
int RecorrerLevantamientoHasta(const char* ruta, F&& leer)
{
    Lev_t registro;
    int i = 0;
    return RecorrerLineasRegistro(ruta, [&](char* linea, int) {
        return !ParsearLevantamiento(registro, linea) || leer(i++, registro);
    });
}

// Walks the field book for the names of its point readings: registro(r)
// for each record read, noLeido(nombre) for the name on each "P" line the
// readers pass over (one that does not parse, or is too long or damaged to
// be a record line). 0 when the file cannot be read.
template <class Registro, class NoLeido>
int RecorrerNombresPuntosLevantamiento(const char* ruta, Registro&& registro, NoLeido&& noLeido)
{
    char buffer[LONGITUD_BUFFER_REGISTRO];
    Lev_t leido;
    return RecorrerLineasFichero(ruta, [&](const LineaTexto& linea, int) {
        if (EsLineaRegistro(linea)) {
            CopiarLineaRegistro(buffer, linea);
            if (ParsearLevantamiento(leido, buffer)) {
                registro(static_cast<const Lev_t&>(leido));
                return true;
            }
        } else if (!EsLineaPasada(linea)) {
            return true;
        }
        // A point line: its first field starts with P, its name follows.
        std::string_view t = linea.texto;
        auto campo = [&t]() {
            const std::size_t inicio = t.find_first_not_of(" \t");
            t.remove_prefix(inicio == std::string_view::npos ? t.size() : inicio);
            const std::string_view c = t.substr(0, t.find_first_of(" \t"));
            t.remove_prefix(c.size());
            return c;
        };
        const std::string_view tipo = campo();
        if (tipo.empty() || (tipo[0] != 'P' && tipo[0] != 'p'))
            return true;
        const std::string_view nombre = campo();
        if (!nombre.empty())
            noLeido(nombre);
        return true;
    });
}

// A station line is one whose first field starts with S: the others need
// not be copied or parsed to look for set-ups.
bool PuedeSerEstacion(std::string_view texto)
{
    std::size_t k = 0;
    while (k < texto.size() && (texto[k] == ' ' || texto[k] == '\t' || texto[k] == '\r' || texto[k] == '\n'))
        ++k;
    return k < texto.size() && (texto[k] == 'S' || texto[k] == 's');
}

// The last set-up looked for from the end of the book: the lines of a tail
// of the file, from its first whole line, widened fourfold until it holds a
// station line that parses. 1 with the station; 0 when the tail reaches the
// start of the book first (or a line there is of a kind only the whole book
// can tell), and the whole book is then read from its start.
int BuscarUltimaEstacionAlFinal(std::FILE* f, Lev_t& estacion)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return 0;
    const long tamano = std::ftell(f);
    std::string cola;
    Lev_t registro;
    char buffer[LONGITUD_BUFFER_REGISTRO];
    for (long ventana = 65536; ventana < tamano; ventana *= 4) {
        // One byte before the window, to tell whether its first byte starts a line.
        const long desde = tamano - ventana - 1;
        cola.resize(static_cast<std::size_t>(ventana + 1));
        if (std::fseek(f, desde, SEEK_SET) != 0 || std::fread(cola.data(), 1, cola.size(), f) != cola.size())
            return 0;
        // A line starts after "\n", and after a "\r" that no "\n" follows.
        std::size_t k = 1;
        while (k < cola.size() && cola[k - 1] != '\n' && (cola[k - 1] != '\r' || cola[k] == '\n'))
            ++k;
        const std::string_view lineas = std::string_view(cola).substr(k);
        // The text reader takes a mark at its start for a byte-order mark.
        if (lineas.substr(0, MARCA_ORDEN_BYTES.size()) == MARCA_ORDEN_BYTES)
            return 0;
        LineasTexto lector(lineas);
        LineaTexto l;
        bool hay = false;
        while (lector.Siguiente(l)) {
            if (!PuedeSerEstacion(l.texto) || !EsLineaRegistro(l))
                continue;
            CopiarLineaRegistro(buffer, l);
            if (ParsearLevantamiento(registro, buffer) && registro.tipo == LEV_ESTACION) {
                std::memcpy(&estacion, &registro, sizeof registro);
                hay = true;
            }
        }
        if (hay)
            return 1;
    }
    return 0;
}

// The book's last set-up, from its end when a set-up is near it, else in one
// streamed pass; `hayRegistros` tells whether the book holds any record at all.
// -1 when the book is there but could not be read through.
int BuscarUltimaEstacion(const char* ruta, Lev_t& estacion, bool& hayRegistros)
{
    hayRegistros = false;
    ostrel::platform::FileHandle f(ruta, "rb");
    if (!f)
        return ostrel::platform::FileExists(ruta) ? -1 : 0;
    if (BuscarUltimaEstacionAlFinal(f.Get(), estacion)) {
        hayRegistros = true;
        return 1;
    }
    std::clearerr(f.Get());
    if (std::fseek(f.Get(), 0, SEEK_SET) != 0)
        return -1;
    auto lineas = std::make_unique<LineasFichero>(f.Get());
    LineaTexto l;
    char buffer[LONGITUD_BUFFER_REGISTRO];
    bool hay = false;
    Lev_t registro, ultima;
    while (lineas->Siguiente(l)) {
        if ((hayRegistros && !PuedeSerEstacion(l.texto)) || !EsLineaRegistro(l))
            continue;
        CopiarLineaRegistro(buffer, l);
        if (!ParsearLevantamiento(registro, buffer))
            continue;
        hayRegistros = true;
        if (registro.tipo == LEV_ESTACION) {
            ultima = registro;
            hay = true;
        }
    }
    if (!lineas->SinErrores())
        return -1;
    if (!hay)
        return 0;
    estacion = ultima;
    return 1;
}

// First record of the name, streamed; -10 when none.
int BuscarNombre(const char* nombre, const char* ruta, int& indice)
{
    indice = -10;
    RecorrerLevantamientoHasta(ruta, [&](int i, const Lev_t& r) {
        if (CompararNombres(r.nombre, nombre) != 0)
            return true;
        indice = i;
        return false;
    });
    return indice >= 0 ? 1 : 0;
}

std::string LineaLevantamiento(const Lev_t& registro)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearLevantamiento(texto, registro);
    return texto;
}


// Copies the file with the line of record i replaced by the record's line;
// tells the user, naming the file, when it cannot.
int CopiarReemplazando(const char* origen, const char* destino, int i, const Lev_t& registro)
{
    if (!LevantamientoEscribible(registro))
        return 0;
    std::string contenido;
    std::vector<LineaTexto> lineas;
    std::vector<RegistroLeido> leidos;
    if (!LeerRegistrosLevantamiento(origen, contenido, lineas, leidos) || i < 0 ||
        i >= static_cast<int>(leidos.size())) {
        MensajeError(2, 8, 110, destino);
        return 0;
    }
    std::string nueva = LineaLevantamiento(registro);
    // The record keeps its place: no extra blank line before a station.
    if (!nueva.empty() && nueva[0] == '\n')
        nueva.erase(0, 1);
    nueva = ConSalto(std::move(nueva), SaltoDeLinea(contenido));
    std::string salida;
    salida.reserve(contenido.size() + nueva.size());
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        if (k == leidos[i].linea) {
            salida.append(nueva);
            continue;
        }
        salida.append(lineas[k].bytes);
    }
    if (!ostrel::platform::ReplaceFileContents(destino, salida)) {
        MensajeError(2, 8, 110, destino);
        return 0;
    }
    return 1;
}

// Only what the line stores of a record of its type: what the readers fill
// in afterwards (pairs, stations, order) never reaches the file.
void LevantamientoCanonico(const Lev_t& r, Lev_t& c)
{
    InicializarLevantamiento(c);
    c.tipo = r.tipo;
    CopiarTexto(c.nombre, r.nombre, sizeof c.nombre - 1);
    c.horizontal = r.horizontal;
    c.vertical = r.vertical;
    if (r.tipo == LEV_ESTACION)
        return;
    c.distancia = r.distancia;
    c.alturaPrisma = r.alturaPrisma;
    CopiarTexto(c.codigo, r.codigo, sizeof c.codigo - 1);
}


} // namespace

void InicializarLevantamiento(Lev_t& registro)
{
    std::memset(&registro, 0, sizeof registro);
    registro.indiceBase = -1;
}

int EsLineaDeRegistroLevantamiento(const char* linea)
{
    const char* inicio = linea + std::strspn(linea, SEPARADORES);
    return *inicio != '\0' && std::strchr("SsEePp", *inicio) != nullptr ? 1 : 0;
}

int ParsearLevantamiento(Lev_t& registro, char* linea)
{
    InicializarLevantamiento(registro);
    char* cursor = linea;
    char* campo = SiguienteCampo(cursor, SEPARADORES);
    if (!campo)
        return 0;
    switch (campo[0]) {
    case 'S': case 's': registro.tipo = LEV_ESTACION; break;
    case 'E': case 'e': registro.tipo = LEV_LECTURA; break;
    case 'P': case 'p': registro.tipo = LEV_PUNTO; break;
    default: return 0;
    }
    campo = SiguienteCampo(cursor, SEPARADORES);
    if (!campo)
        return 0;
    CopiarTexto(registro.nombre, campo, sizeof registro.nombre - 1);
    for (double* valor : {&registro.horizontal, &registro.vertical}) {
        campo = SiguienteCampo(cursor, SEPARADORES);
        if (!campo || !LeerCampoReal(campo, *valor))
            return 0;
    }
    if (registro.tipo == LEV_ESTACION)
        return 1;
    campo = SiguienteCampo(cursor, SEPARADORES);
    if (!campo || (std::strcmp(campo, "-") != 0 && !LeerCampoReal(campo, registro.distancia)))
        return 0;
    char terminador = '\0';
    campo = SiguienteCampo(cursor, SEPARADORES, &terminador);
    if (!campo || !LeerCampoReal(campo, registro.alturaPrisma))
        return 0;
    if (terminador == ' ' || terminador == '\t') {
        std::size_t largo = std::strcspn(cursor, "\t\r\n");
        CopiarTexto(registro.codigo, std::string_view(cursor, largo), sizeof registro.codigo - 1);
    }
    return 1;
}

int FormatearLevantamiento(char* texto, const Lev_t& r)
{
    texto[0] = '\0';
    switch (r.tipo) {
    case LEV_ESTACION:
        // The correction to the ten-thousandth of a gon, as the set-up writes
        // it: an edited instrument height must not round the correction.
        std::snprintf(texto, LONGITUD_LINEA_FORMATEADA, "\nS %s %0.3lf %0.4lf\n", r.nombre, r.horizontal,
                      r.vertical);
        break;
    case LEV_LECTURA:
        if (r.distancia == 0.0)
            std::snprintf(texto, LONGITUD_LINEA_FORMATEADA, "E %s %0.4lf %0.4lf - %0.3lf %s\n", r.nombre,
                          r.horizontal, r.vertical, r.alturaPrisma, r.codigo);
        else
            std::snprintf(texto, LONGITUD_LINEA_FORMATEADA, "E %s %0.4lf %0.4lf %0.3lf %0.3lf %s\n", r.nombre,
                          r.horizontal, r.vertical, r.distancia, r.alturaPrisma, r.codigo);
        break;
    case LEV_PUNTO:
        std::snprintf(texto, LONGITUD_LINEA_FORMATEADA, "P %s %0.4lf %0.4lf %0.3lf %0.3lf %s\n", r.nombre,
                      r.horizontal, r.vertical, r.distancia, r.alturaPrisma, r.codigo);
        break;
    }
    return 1;
}

int LevantamientoEscribible(const Lev_t& registro)
{
    const std::string escrita = LineaLevantamiento(registro);
    // The causes a user can mend are named first; what is left is a record
    // whose fields the line would run together.
    if (!LineasLibretaLegibles(escrita))
        return 0;
    if (LineaRegistroReleible(escrita, [](char* texto) {
            Lev_t leido;
            return ParsearLevantamiento(leido, texto) ? LineaLevantamiento(leido) : std::string();
        }))
        return 1;
    AvisarLevantamientoNoEscribible(registro.nombre);
    return 0;
}

void AvisarLevantamientoNoEscribible(const char* nombre)
{
    MensajeError(2, 8, 145, nombre, LONGITUD_MAXIMA_LINEA_REGISTRO);
}

int TextosLevantamientoCaben(const Lev_t& registro, const char* nombre, const char* codigo)
{
    if (nombre != nullptr && std::strlen(nombre) >= sizeof registro.nombre) {
        MensajeError(2, 8, 151, nombre, static_cast<int>(sizeof registro.nombre - 1));
        return 0;
    }
    if (codigo == nullptr || std::strlen(codigo) < sizeof registro.codigo)
        return 1;
    // The code's room in its line may be less than its field: the line's
    // own check names it then.
    if (LevantamientoEscribible(registro))
        MensajeError(2, 8, 152, registro.nombre, static_cast<int>(sizeof registro.codigo - 1));
    return 0;
}

void AvisarLecturasSinEstacion(const LecturasSinEstacion& lecturas, const char* ruta)
{
    if (lecturas.primera <= 0)
        return;
    if (lecturas.ultima > lecturas.primera)
        MensajeAviso(2, 8, 228, lecturas.primera, lecturas.ultima, ruta);
    else
        MensajeAviso(2, 8, 229, lecturas.primera, ruta);
}

int LeerFicheroLevantamientoTabla(Lev_t* tabla, const char* ruta, int capacidad)
{
    // The file may have grown since the caller counted it, and lines too
    // long for a record are not counted: never past the caller's table.
    int k = 0;
    const int leido = RecorrerLevantamiento(ruta, [&](const Lev_t& r) {
        if (k < capacidad) {
            tabla[k] = r;
            tabla[k].orden = k;
            MarcarParCirculos(tabla, k);
        }
        ++k;
    });
    return leido && k <= capacidad ? 1 : 0;
}

int LeerFicheroLevantamiento(Vector<Lev_t>& registros, const char* ruta, LineasNoLeidas* noLeidas)
{
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    if (!ostrel::platform::FileExists(ruta))
        return 0;
    registros.FijarNumElementos(0);
    int k = 0;
    bool completo = true;
    const int leido = RecorrerLevantamiento(
        ruta,
        [&](const Lev_t& r) {
            const int n = completo ? registros.Anadir(r) : -1;
            if (n < 0) {
                completo = false;  // no storage: the book in memory would be short
                return;
            }
            registros[n].orden = k++;
            MarcarParCirculos(registros, n);
        },
        noLeidas);
    if (!leido || !completo) {
        registros.FijarNumElementos(0);  // a read that failed half-way gives nothing
        return 0;
    }
    CompletarDatosEstaciones(registros);
    return registros.NumElementos() > 0 ? 1 : 0;
}

int CierraParCirculos(const char* nombreAnterior, double horizontalAnterior, const char* nombre, double horizontal)
{
    return CompararNombres(nombreAnterior, nombre) == 0 ? DireccionesDeParCirculos(horizontalAnterior, horizontal) : 0;
}

int DireccionesDeParCirculos(double horizontalAnterior, double horizontal)
{
    double diferencia = std::fabs(NormalizarAngulo(horizontalAnterior + 200.0) - horizontal);
    // Folded around 400 gon, so that a pair on either side of north is a pair.
    if (diferencia > 200.0)
        diferencia = 400.0 - diferencia;
    return diferencia < TolParCirculos ? 1 : 0;
}

void MarcarPrimeroDePar(Lev_t& anterior, const Lev_t& nuevo)
{
    if (CierraParCirculos(anterior.nombre, anterior.horizontal, nuevo.nombre, nuevo.horizontal))
        anterior.primeroDePar = 1;
}

void MarcarParCirculos(Lev_t* registros, int n)
{
    if (n >= 2)
        MarcarPrimeroDePar(registros[n - 1], registros[n]);
}

void MarcarParCirculos(Vector<Lev_t>& registros, int n)
{
    if (n >= 2 && n < registros.NumElementos())
        MarcarPrimeroDePar(registros[n - 1], registros[n]);
}

int CompletarDatosEstaciones(Vector<Lev_t>& registros)
{
    int n = registros.NumElementos();
    Lev_t* estacion = nullptr;
    for (int i = 0; i < n; ++i) {
        Lev_t& r = registros[i];
        if (r.tipo == LEV_ESTACION) {
            estacion = &r;
            continue;
        }
        if (!estacion)
            continue;
        std::strcpy(r.estacion, estacion->nombre);
        if (r.tipo == LEV_PUNTO) {
            long valor = ValorNumericoNombre(r.nombre);
            if (!estacion->primerPunto[0] || valor < ValorNumericoNombre(estacion->primerPunto))
                std::strcpy(estacion->primerPunto, r.nombre);
            if (valor > ValorNumericoNombre(estacion->ultimoPunto))
                std::strcpy(estacion->ultimoPunto, r.nombre);
        } else if (r.tipo == LEV_LECTURA) {
            r.alturaAparato = estacion->horizontal;
        }
    }
    return n;
}

int EscribirFicheroLevantamientoTabla(const char* ruta, const Lev_t* tabla, int n)
{
    return EscribirFicheroLevantamiento(ruta, n, [tabla](int i, Lev_t& r) { r = tabla[i]; });
}

int EscribirFicheroLevantamiento(const char* ruta, int n, const std::function<void(int, Lev_t&)>& registro)
{
    if (ReescribirRegistrosDe(ruta, n, registro, ParsearLevantamiento, LineaLevantamiento, LevantamientoCanonico))
        return 1;
    MensajeError(2, 8, 110, ruta);
    return 0;
}

int ReemplazarRegistroLevantamiento(const char* ruta, int i, const Lev_t& registro)
{
    // Written beside the field book and renamed over it: the book is never
    // deleted first, so a failure leaves it whole.
    return CopiarReemplazando(ruta, ruta, i, registro);
}

int CopiarLevantamientoReemplazando(const char* origen, const char* destino, int i, const Lev_t& registro)
{
    return CopiarReemplazando(origen, destino, i, registro);
}

int AnadirRegistroLevantamiento(const char* ruta, const Lev_t& registro)
{
    if (!LevantamientoEscribible(registro))
        return 0;
    if (!AnadirAlFichero(ruta, LineaLevantamiento(registro))) {
        MensajeError(2, 8, 98);
        return 0;
    }
    MessageBeep(MB_ICONQUESTION);  // the system sound of message type 32
    return 1;
}

int AnotarReplanteoLevantamiento(const char* nombre, double distancia, double horizontal, double vertical,
                                 double alturaPrisma)
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, 7, ProyectoActual) != 1)
        return 0;
    Lev_t ultima;
    int hayEstacion = LeerUltimaEstacion(ruta, ultima);
    std::string texto;
    if (!hayEstacion || CompararNombres(ultima.nombre, BaseActual) != 0)
        texto += LineaEstacionReplanteoLibreta(BaseActual, AlturaAparato);
    const std::string punto = std::string(PREFIJO_REPLANTEO) + nombre;
    texto += LineaPuntoLibreta(punto.c_str(), horizontal, vertical, distancia, alturaPrisma, PREFIJO_REPLANTEO);
    const int escrito = AnadirLineasLibreta(ruta, texto);
    if (escrito != 1 && escrito != LIBRETA_LINEA_RECHAZADA)
        MensajeError(2, 8, 98);
    return escrito > 0 ? 1 : 0;
}

int LeerUltimaEstacion(const char* ruta, Lev_t& estacion)
{
    return LeerUltimaEstacionLibreta(ruta, estacion) == 1 ? 1 : 0;
}

int LeerUltimaEstacionLibreta(const char* ruta, Lev_t& estacion)
{
    bool hayRegistros;
    return BuscarUltimaEstacion(ruta, estacion, hayRegistros);
}

int EsUltimaEstacion(const char* ruta, const char* nombre)
{
    Lev_t estacion;
    return LeerUltimaEstacion(ruta, estacion) && CompararNombres(estacion.nombre, nombre) == 0;
}

int ComprobarUltimaEstacion(Lev_t& estacion, const char* ruta, const char* nombre)
{
    bool hayRegistros = false;
    const int hay = BuscarUltimaEstacion(ruta, estacion, hayRegistros);
    if (!hayRegistros) {
        MensajeError(2, 8, 99);
        return 0;
    }
    if (hay != 1)
        return 0;
    return CompararNombres(estacion.nombre, nombre) == 0;
}

int LeerRegistroLevantamiento(const char* ruta, int i, Lev_t& registro)
{
    if (i < 0)
        return 0;
    bool encontrado = false;
    RecorrerLevantamientoHasta(ruta, [&](int k, const Lev_t& r) {
        if (k < i)
            return true;
        registro = r;
        encontrado = true;
        return false;
    });
    return encontrado ? 1 : 0;
}

int ContarRegistrosLevantamiento(const char* ruta)
{
    int n = 0;
    if (!RecorrerLevantamientoHasta(ruta, [&](int, const Lev_t&) {
            ++n;
            return true;
        }))
        return -1;
    return n;
}

int BuscarNombreEnLevantamiento(const char* nombre, const char* ruta, int& indice)
{
    if (!nombre || !nombre[0])
        return 0;
    return BuscarNombre(nombre, ruta, indice);
}

int BuscarRegistroLevantamiento(const char* nombre, const char* ruta, int& indice)
{
    if (!ostrel::platform::FileExists(ruta)) {
        indice = -10;
        return 0;
    }
    return BuscarNombre(nombre, ruta, indice);
}

int MostrarLevantamiento(std::string textos[7], const char* ruta, int i)
{
    Lev_t r;
    if (!LeerRegistroLevantamiento(ruta, i, r))
        return 0;
    char numero[64];
    std::snprintf(numero, sizeof numero, "%d", r.tipo);
    textos[0] = numero;
    textos[1] = r.nombre;
    double valores[] = {r.horizontal, r.vertical, r.distancia, r.alturaPrisma};
    for (int k = 0; k < 4; ++k) {
        std::snprintf(numero, sizeof numero, "%0.4lf", valores[k]);
        textos[2 + k] = numero;
    }
    textos[6] = r.codigo;
    return 1;
}

void TitulosColumnasLevantamiento(std::string textos[7], int tipoListado)
{
    textos[0] = LeeMensaje(0, 9, 114);
    for (int k = 1; k < 7; ++k)
        textos[k].clear();
    switch (tipoListado) {
    case 0:
        textos[1] = LeeMensaje(2, 2, 81);
        textos[2] = LeeMensaje(2, 2, 8);
        textos[3] = LeeMensaje(2, 10, 38);
        break;
    case 1:
    case 2:
        textos[1] = tipoListado == 1 ? LeeMensaje(2, 2, 81) : LeeMensaje(2, 1, 93);
        textos[2] = LeeMensaje(2, 2, 82);
        textos[3] = LeeMensaje(2, 2, 83);
        textos[4] = LeeMensaje(2, 2, 84);
        textos[5] = LeeMensaje(2, 1, 82);
        textos[6] = LeeMensaje(2, 2, 86);
        break;
    }
}

int MayorNumeroPuntoLevantamiento(const Vector<Lev_t>& registros)
{
    int mayor = 0;
    for (int i = 0; i < registros.NumElementos(); ++i) {
        if (registros[i].tipo == LEV_PUNTO)
            mayor = MayorNumeroConNombre(mayor, registros[i].nombre);
    }
    return mayor;
}

int NombresPuntosNoLeidosLevantamiento(const char* ruta, std::vector<std::string>& nombres)
{
    nombres.clear();
    return RecorrerNombresPuntosLevantamiento(
        ruta, [](const Lev_t&) {}, [&](std::string_view nombre) { nombres.emplace_back(nombre); });
}

int MayorNumeroPuntoFicheroLevantamiento(const char* ruta, int& mayor)
{
    mayor = 0;
    const int leido = RecorrerNombresPuntosLevantamiento(
        ruta,
        [&](const Lev_t& r) {
            if (r.tipo == LEV_PUNTO)
                mayor = MayorNumeroConNombre(mayor, r.nombre);
        },
        [&](std::string_view nombre) { mayor = MayorNumeroConNombre(mayor, std::string(nombre).c_str()); });
    if (leido || ruta == nullptr || !ostrel::platform::FileExists(ruta))
        return 1;
    // The part read may lack the book's greatest number.
    mayor = 0;
    return 0;
}

void AvisarLibretaSinLeer(const char* ruta)
{
    MensajeError(0, 4, 265, ruta);
}

void RegistroPuntoLevantamiento(Lev_t& r, int numero, double horizontal, double vertical, double distancia,
                                double alturaPrisma, const char* codigo)
{
    InicializarLevantamiento(r);
    r.tipo = LEV_PUNTO;
    std::snprintf(r.nombre, sizeof r.nombre, "%d", numero);
    r.horizontal = horizontal;
    r.vertical = vertical;
    r.distancia = distancia;
    r.alturaPrisma = alturaPrisma;
    CopiarTexto(r.codigo, codigo ? codigo : "", sizeof r.codigo - 1);
}

int AnadirPuntoLevantamiento(Vector<Lev_t>& registros, int numero, double horizontal, double vertical,
                             double distancia, double alturaPrisma, const char* codigo)
{
    Lev_t r;
    RegistroPuntoLevantamiento(r, numero, horizontal, vertical, distancia, alturaPrisma, codigo);
    return registros.Anadir(r);
}

void RegistroLecturaLevantamiento(Lev_t& r, const char* nombre, double horizontal, double vertical, double distancia,
                                  double alturaPrisma, const char* codigo)
{
    InicializarLevantamiento(r);
    r.tipo = LEV_LECTURA;
    CopiarTexto(r.nombre, nombre, sizeof r.nombre - 1);
    r.horizontal = horizontal;
    r.vertical = vertical;
    r.distancia = distancia;
    r.alturaPrisma = alturaPrisma;
    CopiarTexto(r.codigo, codigo ? codigo : "", sizeof r.codigo - 1);
}

int AnadirLecturaLevantamiento(Vector<Lev_t>& registros, const char* nombre, double horizontal, double vertical,
                               double distancia, double alturaPrisma, const char* codigo, int posicion)
{
    Lev_t r;
    RegistroLecturaLevantamiento(r, nombre, horizontal, vertical, distancia, alturaPrisma, codigo);
    if (posicion >= 0 && posicion < registros.NumElementos()) {
        registros[posicion] = r;
        return posicion;
    }
    return registros.Anadir(r);
}

int AnadirNombreUnico(Vector<Bse_t>& nombres, const char* nombre)
{
    int indice;
    if (BuscarBaseEnVector(nombre, nombres, indice))
        return indice;
    Bse_t base;
    std::memset(&base, 0, sizeof base);
    CopiarTexto(base.nombre, nombre, sizeof base.nombre - 1);
    return nombres.Anadir(base);
}

int ListarNombresEstacionesLecturas(const Vector<Lev_t>& registros, Vector<Bse_t>& nombres)
{
    for (int i = 0; i < registros.NumElementos(); ++i) {
        if (registros[i].tipo == LEV_ESTACION || registros[i].tipo == LEV_LECTURA)
            AnadirNombreUnico(nombres, registros[i].nombre);
    }
    return registros.NumElementos();
}

int AnadirNombresUnicos(const Vector<Bse_t>& origen, Vector<Bse_t>& nombres)
{
    for (int i = 0; i < origen.NumElementos(); ++i)
        AnadirNombreUnico(nombres, origen[i].nombre);
    return origen.NumElementos();
}

int ListarNombresBasesProyecto(Vector<Bse_t>& nombres)
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, 7, ProyectoActual) == 1) {
        // Only the names are wanted: the book is held compactly.
        LevantamientoCompacto registros;
        if (LeerFicheroLevantamiento(registros, ruta)) {
            for (int i = 0; i < registros.NumElementos(); ++i) {
                if (registros.Tipo(i) == LEV_ESTACION || registros.Tipo(i) == LEV_LECTURA)
                    AnadirNombreUnico(nombres, registros.Nombre(i));
            }
        }
    }
    if (LeerRutaProyecto(ruta, 0, ProyectoActual) == 1) {
        Vector<Bse_t> bases;
        if (LeerFicheroBases(bases, ruta))
            AnadirNombresUnicos(bases, nombres);
    }
    return 1;
}

namespace {

int ParsearLevantamientoRegistro(void* registro, const char* linea, const char* ruta)
{
    std::string copia(linea);
    (void)ruta;
    return ParsearLevantamiento(*static_cast<Lev_t*>(registro), copia.data());
}

int FormatearLevantamientoRegistro(std::string& texto, const void* registro)
{
    const Lev_t& r = *static_cast<const Lev_t*>(registro);
    if (!LevantamientoEscribible(r))
        return 0;
    texto += LineaLevantamiento(r);
    return 1;
}

int MismaClaveLevantamiento(const void* a, const void* b)
{
    return CompararNombres(static_cast<const Lev_t*>(a)->nombre, static_cast<const Lev_t*>(b)->nombre) == 0;
}

} // namespace

const OperacionesTipoFichero OperacionesLevantamiento = {static_cast<int>(sizeof(Lev_t)),
                                                         ParsearLevantamientoRegistro,
                                                         FormatearLevantamientoRegistro, MismaClaveLevantamiento};
