#include "road/Transversal.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/LineasTexto.h"
#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "data/UtilidadesFichero.h"
#include "geometria/Geometria.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "road/EmpalmeSeccion.h"
#include "road/LineasPuntoConservadas.h"
#include "road/LineasTransversal.h"

namespace {

constexpr int TAMANO_BLOQUE = 128;

constexpr int TAMANO_REGISTRO_INDICE = 16;

int ParsearLinea(void* registro, const char* linea, const char*)
{
    return ParsearPuntoTransversal(static_cast<perfilpk_t*>(registro), linea);
}

int FormatearLinea(std::string& texto, const void* registro)
{
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    if (!FormatearPuntoTransversal(linea, static_cast<const perfilpk_t*>(registro)))
        return 0;
    texto += linea;
    return 1;
}

void TextosPunto(std::string textos[4], const perfilpk_t& punto)
{
    textos[0] = TextoDecimal(punto.pk);
    textos[1] = TextoDecimal(punto.desplazamiento);
    textos[2] = TextoDecimal(punto.cota);
    textos[3] = punto.codigo;
}

} // namespace

// Points of cross-section files have no key: no point "already exists".
const OperacionesTipoFichero OperacionesTransversal{static_cast<int>(sizeof(perfilpk_t)), ParsearLinea,
                                                    FormatearLinea, nullptr};

void TitulosColumnasTransversal(std::string titulos[7])
{
    titulos[0] = LeeMensaje(0, 6, 126);
    titulos[1] = LeeMensaje(0, 6, 183);
    titulos[2] = LeeMensaje(0, 6, 184);
    titulos[3] = LeeMensaje(0, 6, 139);
    for (int i = 4; i < 7; ++i)
        titulos[i].clear();
}

int MostrarPuntoTransversal(std::string textos[4], const char* ruta, int indice)
{
    perfilpk_t punto;
    if (!LeerRegistro(ruta, TIPO_TRANSVERSAL, &punto, indice))
        return 0;
    TextosPunto(textos, punto);
    return 1;
}

int Transversal::MostrarPunto(std::string textos[4], int i)
{
    if (i < 0 || i >= puntos.NumElementos())
        return 0;
    TextosPunto(textos, puntos[i]);
    return 1;
}

int ParsearPuntoTransversal(perfilpk_t* punto, const char* linea)
{
    double valores[3];
    if (!ParsearCamposPuntoSeccion(linea, valores, punto->codigo, sizeof punto->codigo))
        return 0;
    punto->pk = valores[0];
    punto->desplazamiento = valores[1];
    punto->cota = valores[2];
    return 1;
}

namespace {

// "%8.3lf" of a value below 1e15 into `destino`: to_chars rounds the exact
// binary value to three decimals as printf does, without its cost. Answers
// the end, or null when the value is not finite or too large for this path.
char* Real83(char* destino, double valor)
{
    if (!std::isfinite(valor) || std::fabs(valor) >= 1e15)
        return nullptr;
    char cifras[32];
    const std::to_chars_result r = std::to_chars(cifras, cifras + sizeof cifras, valor, std::chars_format::fixed, 3);
    if (r.ec != std::errc())
        return nullptr;
    const std::size_t largo = static_cast<std::size_t>(r.ptr - cifras);
    for (std::size_t k = largo; k < 8; ++k)
        *destino++ = ' ';
    std::memcpy(destino, cifras, largo);
    return destino + largo;
}

} // namespace

namespace {

// True when a reader takes the line back as the same point: a record line
// whose three numbers parse and whose one code field is the code. Quick
// when the values are well inside a data file's range and the code holds no
// field separator; otherwise the line is read back as a reader would.
bool SeLeeIgual(const char* texto, std::size_t largo, const perfilpk_t* punto, std::size_t codigo)
{
    bool separador = false;
    for (std::size_t k = 0; k < codigo && !separador; ++k)
        separador = EsSeparadorCampo(punto->codigo[k]);
    if (separador || largo - 1 > static_cast<std::size_t>(LONGITUD_MAXIMA_LINEA_REGISTRO))
        return false;
    if (std::fabs(punto->pk) < VALOR_MAXIMO_CAMPO && std::fabs(punto->desplazamiento) < VALOR_MAXIMO_CAMPO
        && std::fabs(punto->cota) < VALOR_MAXIMO_CAMPO)
        return true;
    LineasTexto lineas(std::string_view(texto, largo));
    LineaTexto l;
    if (!lineas.Siguiente(l) || !EsLineaRegistro(l) || l.bytes.size() != largo)
        return false;
    char copia[LONGITUD_BUFFER_REGISTRO];
    CopiarLineaRegistro(copia, l);
    perfilpk_t leido;
    return ParsearPuntoTransversal(&leido, copia) && std::strcmp(leido.codigo, punto->codigo) == 0;
}

} // namespace

// A point's line: "%8.3lf %8.3lf %8.3lf %s\n", the code up to the record's
// end; what the quick path does not cover goes through snprintf.
int FormatearPuntoTransversal(char* texto, const perfilpk_t* punto)
{
    char* c = texto;
    bool rapido = true;
    for (double v : {punto->pk, punto->desplazamiento, punto->cota}) {
        char* fin = rapido ? Real83(c, v) : nullptr;
        if (fin == nullptr) {
            rapido = false;
            break;
        }
        *fin = ' ';
        c = fin + 1;
    }
    const std::size_t codigo = strnlen(punto->codigo, sizeof punto->codigo);
    if (codigo == sizeof punto->codigo) {
        // No terminating zero: no code a reader could give back.
        std::snprintf(texto, LONGITUD_PUNTO_TRANSVERSAL, "%8.3lf %8.3lf %8.3lf %.*s\n", punto->pk,
                      punto->desplazamiento, punto->cota, static_cast<int>(codigo), punto->codigo);
        return 0;
    }
    std::size_t largo;
    if (rapido && static_cast<std::size_t>(c - texto) + codigo + 2 <= static_cast<std::size_t>(LONGITUD_PUNTO_TRANSVERSAL)) {
        std::memcpy(c, punto->codigo, codigo);
        c[codigo] = '\n';
        c[codigo + 1] = '\0';
        largo = static_cast<std::size_t>(c - texto) + codigo + 1;
    } else {
        std::snprintf(texto, LONGITUD_PUNTO_TRANSVERSAL, "%8.3lf %8.3lf %8.3lf %s\n", punto->pk, punto->desplazamiento,
                      punto->cota, punto->codigo);
        largo = std::strlen(texto);
    }
    return SeLeeIgual(texto, largo, punto, codigo) ? 1 : 0;
}

int PuntoTransversalEscribible(const perfilpk_t& punto)
{
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    if (FormatearPuntoTransversal(linea, &punto))
        return 1;
    MensajeError(2, 8, 141, punto.pk, punto.desplazamiento, punto.codigo, LONGITUD_MAXIMA_LINEA_REGISTRO);
    return 0;
}

int CompararXY(const void* a, const void* b)
{
    const auto& pa = *static_cast<const perfilpk_t*>(a);
    const auto& pb = *static_cast<const perfilpk_t*>(b);
    if (MenorPkDesplazamiento(pa, pb))
        return -1;
    return MenorPkDesplazamiento(pb, pa) ? 1 : 0;
}

void OrdenarPuntosTransversal(perfilpk_t* puntos, int n)
{
    if (puntos != nullptr && n > 1)
        std::stable_sort(puntos, puntos + n, MenorPkDesplazamiento);
}

std::string RutaIndiceTransversal(const char* ruta)
{
    std::string indice = ruta;
    if (indice.size() < 3)
        return {};
    indice.replace(indice.size() - 3, 3, "bin");
    // A file already named "...bin" would be overwritten by its own index.
    if (MismoTextoSinMayusculas(indice, ruta))
        return {};
    return indice;
}

int PkExtremosTransversales(const char* ruta, double* primero, double* ultimo)
{
    Transversal transversal;
    if (transversal.Leer(ruta) <= 0)
        return 0;
    *primero = transversal.PrimerPk();
    *ultimo = transversal.UltimoPk();
    return 1;
}

Transversal::Transversal() : indice(TAMANO_BLOQUE), puntos(TAMANO_BLOQUE) {}

Transversal::Transversal(const Transversal& otro) : indice(otro.indice), puntos(otro.puntos) {}

Transversal& Transversal::operator=(const Transversal& otro)
{
    if (this != &otro) {
        indice = otro.indice;
        puntos = otro.puntos;
    }
    return *this;
}

Transversal::~Transversal() = default;

int Transversal::Asignar(Transversal otro)
{
    *this = otro;
    return 1;
}

int Transversal::Leer(const char* ruta, LineasNoLeidas* noLeidas)
{
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return 0;
    puntos.Reiniciar();
    LineasFichero lineas(fichero.Get());
    LineaTexto l;
    std::string buffer;
    int leidos = 0;
    int numeroLinea = 0;
    perfilpk_t punto;
    while (lineas.Siguiente(l)) {
        ++numeroLinea;
        if (!PuntoDeLinea(l, buffer, punto)) {
            if (noLeidas && EsLineaRegistro(l))
                noLeidas->Anotar(numeroLinea);
            continue;
        }
        if (puntos.Anadir(punto) < 0) {
            puntos.Reiniciar();
            return 0;
        }
        ++leidos;
    }
    // A file that failed part-way gives no points: the first of them must
    // not pass for the whole file.
    if (!lineas.SinErrores()) {
        puntos.Reiniciar();
        if (noLeidas)
            *noLeidas = LineasNoLeidas{};  // the failure says so itself: its last line may be cut
        return 0;
    }
    return leidos;
}

// The lines of the file being replaced that hold no point (comments,
// headings, lines that do not parse) are kept, ahead of the points: the
// points in memory take the place of the file's points, not of what the
// reading passed over. A point the file already holds is written as the
// file's own line: its decimals beyond the three of the format stay.
int Transversal::Escribir(const char* ruta)
{
    for (int i = 0; i < puntos.NumElementos(); ++i)
        if (!PuntoTransversalEscribible(puntos[i]))
            return 0;
    std::string datos, otras;
    LineasPuntoConservadas conservadas;
    if (ostrel::platform::FileExists(ruta)) {
        // A file that is there but cannot be read is not replaced.
        if (!ostrel::platform::ReadFileContents(ruta, datos)) {
            MensajeError(2, 8, 110, ruta);
            return 0;
        }
        LineasTexto lineas(datos);
        LineaTexto l;
        std::string buffer;
        perfilpk_t punto;
        while (lineas.Siguiente(l)) {
            if (PuntoDeLinea(l, buffer, punto)) {
                conservadas.Anadir(punto, l);
                continue;
            }
            otras.append(l.bytes);
            if (!l.conSalto)
                otras += '\n';
        }
    }
    ostrel::platform::AtomicFileWriter escritor(ruta);
    std::FILE* fichero = escritor.Open("wb");
    if (fichero == nullptr) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    bool escrito = std::fwrite(otras.data(), 1, otras.size(), fichero) == otras.size();
    const int n = puntos.NumElementos();
    for (int i = 0; i < n && escrito; ++i) {
        std::string_view propia;
        bool conSalto = true;
        if (!conservadas.Tomar(puntos[i], propia, conSalto)) {
            FormatearPuntoTransversal(linea, &puntos[i]);
            escrito = std::fputs(linea, fichero) >= 0;
            continue;
        }
        escrito = std::fwrite(propia.data(), 1, propia.size(), fichero) == propia.size();
        // The file's last line without a break stays so only at the end.
        if (escrito && !conSalto && i + 1 < n)
            escrito = std::fputc('\n', fichero) != EOF;
    }
    if (!escrito || !escritor.Commit()) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    return 1;
}

void Transversal::Ordenar()
{
    perfilpk_t* inicio = puntos.HacerContiguo();
    if (inicio != nullptr)
        std::sort(inicio, inicio + puntos.NumElementos(), MenorPkDesplazamiento);
}

namespace {

// Largest value whose "%8.3lf" text a reader takes back as a number.
constexpr double VALOR_INDICE_DIRECTO = 1.0e8;

// The chainage a reader of the file takes from a point's line just
// formatted, so that the index is built as the file is written instead of
// by reading the written text again. False when the line is not one the
// reading surely takes as a point (values near a reader's limits, a code
// that breaks the line, a line longer than a reading piece): the index is
// then built from the text.
bool PkDeLineaEscrita(const char* linea, const perfilpk_t& punto, double& pk)
{
    for (double v : {punto.pk, punto.desplazamiento, punto.cota}) {
        if (!(std::fabs(v) <= VALOR_INDICE_DIRECTO))
            return false;
    }
    const std::size_t largo = std::strlen(linea);
    if (largo > static_cast<std::size_t>(TAM_PIEZA_LECTURA) || largo == 0 || linea[largo - 1] != '\n'
        || std::memchr(linea, '\r', largo) != nullptr || std::memchr(linea, '\n', largo - 1) != nullptr)
        return false;
    const char* cursor = linea;
    return ValorCampo(SiguienteCampo(cursor), pk);
}

} // namespace

int Transversal::ConstruirIndice(const char* ruta)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return 0;
    indice.Reiniciar();
    LineasFichero lineas(fichero.Get());
    if (!IndiceDeLineas(lineas, indice) || !lineas.SinErrores()) {
        indice.Reiniciar();
        return 0;
    }
    return 1;
}

// The same from the bytes just written to the file, without reading it again.
int Transversal::ConstruirIndiceDeTexto(std::string_view datos)
{
    indice.Reiniciar();
    LineasTexto lineas(datos);
    if (!IndiceDeLineas(lineas, indice)) {
        indice.Reiniciar();
        return 0;
    }
    return 1;
}

int Transversal::GuardarIndice(const char* ruta)
{
    const std::string rutaIndice = RutaIndiceTransversal(ruta);
    if (rutaIndice.empty())
        return 0;
    ostrel::platform::AtomicFileWriter escritor(rutaIndice);
    std::FILE* bin = escritor.Open("wb");
    if (bin == nullptr)
        return 0;
    for (int i = 0; i < indice.NumElementos(); ++i) {
        unsigned char registro[TAMANO_REGISTRO_INDICE];
        const postra_t& entrada = indice[i];
        std::memcpy(registro, &entrada.pk, 8);
        std::memcpy(registro + 8, &entrada.posicion, 4);
        std::memcpy(registro + 12, &entrada.cuenta, 4);
        if (std::fwrite(registro, sizeof registro, 1, bin) != 1)
            return 0;
    }
    return escritor.Commit() ? 1 : 0;
}

// After a save the file holds the section: its index is only a cache. One
// the disk refused goes, rather than stay beside the file it no longer
// describes (where times are kept to the second it could pass for current).
int Transversal::GuardarIndiceDeGuardado(const char* ruta)
{
    if (!GuardarIndice(ruta))
        ostrel::platform::RemoveFile(RutaIndiceTransversal(ruta));
    return 1;
}

int Transversal::CrearIndice(const char* ruta)
{
    return ConstruirIndice(ruta) && GuardarIndice(ruta) ? 1 : 0;
}

namespace {

// An index read from disk is trusted only when it can describe the file:
// whole records, finite chainages, positions inside the file in increasing
// order, and counts that the lines between two positions can hold.
bool IndiceValido(const Vector<postra_t>& indice, std::int64_t tamanoFichero)
{
    std::int64_t anterior = -1;
    for (int i = 0; i < indice.NumElementos(); ++i) {
        const postra_t& e = indice[i];
        if (!std::isfinite(e.pk) || e.posicion <= anterior || e.posicion >= tamanoFichero || e.cuenta <= 0)
            return false;
        anterior = e.posicion;
    }
    return true;
}

// The bytes of the ".bin" when it holds no more than `maximo` of them;
// false, nothing read, otherwise.
bool LeerBytesIndice(const std::string& rutaIndice, std::int64_t maximo, std::string& bytes)
{
    ostrel::platform::FileHandle fichero(rutaIndice, "rb");
    if (!fichero || std::fseek(fichero.Get(), 0, SEEK_END) != 0)
        return false;
    const long tamano = std::ftell(fichero.Get());
    if (tamano < 0 || tamano > maximo || std::fseek(fichero.Get(), 0, SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(tamano));
    return std::fread(bytes.data(), 1, bytes.size(), fichero.Get()) == bytes.size();
}

// The ".bin" beside the file when it is there, no older than the file and
// can describe a file of `tamano` bytes; otherwise false with `indice` empty.
// Its entries name distinct positions of the file, so one longer than an
// entry a byte of the file is not its index and is not even read.
bool IndiceGuardado(const char* ruta, std::int64_t tamano, Vector<postra_t>& indice)
{
    indice.Reiniciar();
    const std::string rutaIndice = RutaIndiceTransversal(ruta);
    std::string bytesIndice;
    std::int64_t modificadoFichero = 0, modificadoIndice = 0;
    const bool vigente = !rutaIndice.empty() && LeerBytesIndice(rutaIndice, tamano * TAMANO_REGISTRO_INDICE, bytesIndice)
                         && ostrel::platform::FileModificationTime(ruta, modificadoFichero)
                         && ostrel::platform::FileModificationTime(rutaIndice, modificadoIndice)
                         && modificadoIndice >= modificadoFichero && bytesIndice.size() % TAMANO_REGISTRO_INDICE == 0;
    if (!vigente)
        return false;
    for (std::size_t k = 0; k < bytesIndice.size(); k += TAMANO_REGISTRO_INDICE) {
        postra_t entrada;
        std::memcpy(&entrada.pk, bytesIndice.data() + k, 8);
        std::memcpy(&entrada.posicion, bytesIndice.data() + k + 8, 4);
        std::memcpy(&entrada.cuenta, bytesIndice.data() + k + 12, 4);
        indice.Anadir(entrada);
    }
    if (IndiceValido(indice, tamano))
        return true;
    indice.Reiniciar();
    return false;
}

} // namespace

// The ".bin" beside the file, checked before it is used. A missing, damaged
// or stale one (the cross-section file changed after it was written, as a
// point added by the record layer does) is built again from the file; the
// rebuilt index is saved when the folder lets it be.
int Transversal::LeerIndice(const char* ruta)
{
    indice.Reiniciar();
    std::string datos;
    if (RutaIndiceTransversal(ruta).empty() || !ostrel::platform::ReadFileContents(ruta, datos))
        return 0;
    if (IndiceGuardado(ruta, static_cast<std::int64_t>(datos.size()), indice))
        return 1;
    if (!ConstruirIndice(ruta))
        return 0;
    GuardarIndice(ruta);  // only a cache: the index in memory serves without it
    return 1;
}

// Reads the entry's count of point lines: lines that hold no point inside
// the section do not use up the count, so its last point is read too. The
// entry must point at the start of a line of its own chainage, and the read
// stops at a point of another chainage rather than mixing sections.
int Transversal::LeerSeccionDeEntrada(Vector<perfilpk_t>& destino, const char* ruta, int entrada)
{
    const postra_t seccion = indice[entrada];
    if (seccion.posicion < 0 || seccion.cuenta <= 0)
        return 0;
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return 0;
    bool inicioDeLinea = seccion.posicion == 0;
    if (!inicioDeLinea && std::fseek(fichero.Get(), seccion.posicion - 1, SEEK_SET) == 0) {
        const int anterior = std::fgetc(fichero.Get());
        inicioDeLinea = anterior == '\n' || anterior == '\r';
    }
    if (!inicioDeLinea || std::fseek(fichero.Get(), seccion.posicion, SEEK_SET) != 0)
        return 0;
    LineasFichero lineas(fichero.Get(), seccion.posicion);
    LineaTexto l;
    std::string buffer;
    perfilpk_t punto;
    bool primera = true;
    for (int leidas = 0; leidas < seccion.cuenta && lineas.Siguiente(l);) {
        if (!PuntoDeLinea(l, buffer, punto))
            continue;
        ++leidas;
        if (punto.pk != seccion.pk)
            break;
        primera = false;
        destino.Anadir(punto);
    }
    // A section cut short by the disk is no section: its caller could save
    // the part it holds over the whole.
    return primera || !lineas.SinErrores() ? 0 : 1;
}

int Transversal::LeerSeccionesEnPk(Vector<perfilpk_t>& destino, const char* ruta, double pk)
{
    int hay = 0;
    for (int i = 0; i < indice.NumElementos(); ++i) {
        if (!(std::fabs(indice[i].pk - pk) < TOLERANCIA_REEMPLAZO))
            continue;
        hay = 1;
        if (!LeerSeccionDeEntrada(destino, ruta, i))
            return -1;
    }
    return hay;
}

int Transversal::LeerSeccion(Vector<perfilpk_t>& destino, const char* ruta, double pk)
{
    const int n = indice.NumElementos();
    if (n == 0 || pk < indice[0].pk || pk > indice[n - 1].pk)
        return 0;
    for (int i = 0; i < n; ++i)
        if (indice[i].pk == pk)
            return LeerSeccionDeEntrada(destino, ruta, i);
    return 0;
}

int Transversal::LeerSeccionCercana(Vector<perfilpk_t>& destino, const char* ruta, double pk)
{
    const int n = indice.NumElementos();
    if (n == 0)
        return 0;
    int elegida = 0;
    if (pk < indice[0].pk) {
        elegida = 0;
    } else if (pk > indice[n - 1].pk) {
        elegida = n - 1;
    } else {
        for (int i = 0; i < n; ++i) {
            if (indice[i].pk == pk) {
                elegida = i;
                break;
            }
            if (indice[i].pk > pk) {
                const bool estaMasCerca = i > 0 && indice[i].pk - pk < pk - indice[i - 1].pk;
                elegida = (i == 0 || estaMasCerca) ? i : i - 1;
                break;
            }
        }
    }
    return LeerSeccionDeEntrada(destino, ruta, elegida);
}

double Transversal::PkSeccion(int i)
{
    if (indice.NumElementos() == 0)
        return 0;
    return indice[i].pk;
}

int Transversal::NumeroSecciones() const
{
    return indice.NumElementos();
}

// This object then holds the saved file's points, as read back.
int Transversal::ReemplazarSeccionEnPk(Vector<perfilpk_t>& nuevos, double pk, const char* ruta)
{
    if (nuevos.NumElementos() > 0)
        pk = nuevos[0].pk;
    if (!SustituirSeccionEnPk(nuevos, pk, ruta))
        return 0;
    Leer(ruta);
    return 1;
}

// The section is spliced into the file as it stands (EmpalmeSeccion.h);
// a file the splice cannot keep in order is rewritten whole.
int Transversal::SustituirSeccionEnPk(Vector<perfilpk_t>& nuevos, double pk, const char* ruta)
{
    std::string datos;
    // A file that is there but cannot be read must not be replaced by one section.
    if (ostrel::platform::FileExists(ruta) && !ostrel::platform::ReadFileContents(ruta, datos)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    if (!std::isfinite(pk))
        return 0;
    // The new points are checked before anything changes.
    char prueba[LONGITUD_PUNTO_TRANSVERSAL];
    for (int i = 0; i < nuevos.NumElementos(); ++i)
        if (!FormatearPuntoTransversal(prueba, &nuevos[i]))
            return PuntoTransversalEscribible(nuevos[i]);
    std::vector<perfilpk_t> ordenados(static_cast<std::size_t>(nuevos.NumElementos()));
    for (int i = 0; i < nuevos.NumElementos(); ++i)
        ordenados[static_cast<std::size_t>(i)] = nuevos[i];
    std::stable_sort(ordenados.begin(), ordenados.end(), MenorPkDesplazamiento);

    // The index beside the file when it describes it, else one read from
    // the file (not saved: a failed save leaves nothing new beside it).
    EmpalmeSeccion empalme;
    Vector<postra_t> indiceFichero;
    ResultadoEmpalme plan = EMPALME_INDICE_AJENO;
    if (IndiceGuardado(ruta, static_cast<std::int64_t>(datos.size()), indiceFichero))
        plan = PlanearEmpalme(datos, indiceFichero, pk, ordenados.data(), nuevos.NumElementos(), empalme);
    if (plan == EMPALME_INDICE_AJENO) {
        indiceFichero.Reiniciar();
        LineasTexto lineas(datos);
        plan = IndiceDeLineas(lineas, indiceFichero)
                   ? PlanearEmpalme(datos, indiceFichero, pk, ordenados.data(), nuevos.NumElementos(), empalme)
                   : EMPALME_IMPOSIBLE;
    }
    if (plan != EMPALME_HECHO)
        return GuardarFicheroEntero(ordenados, pk, ruta, datos);

    ostrel::platform::AtomicFileWriter escritor(ruta);
    std::FILE* fichero = escritor.Open("wb");
    const std::string_view antes(datos.data(), empalme.inicio);
    const std::string_view despues(datos.data() + empalme.fin, datos.size() - empalme.fin);
    const bool escrito = fichero != nullptr && std::fwrite(antes.data(), 1, antes.size(), fichero) == antes.size()
                         && std::fwrite(empalme.medio.data(), 1, empalme.medio.size(), fichero) == empalme.medio.size()
                         && std::fwrite(despues.data(), 1, despues.size(), fichero) == despues.size();
    if (!escrito || !escritor.Commit()) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    indice = empalme.indice;
    return GuardarIndiceDeGuardado(ruta);
}

// Every point of the file read, the replaced ones left out and the new
// ones merged in, all written again in order. The file's lines that hold
// no point (comments, headings, lines that do not parse) are kept, ahead
// of the points, as every rewrite of a user's file keeps what it cannot read;
// a point of another section goes back as its own line, so that a save of
// one section changes no value of the others.
int Transversal::GuardarFicheroEntero(const std::vector<perfilpk_t>& nuevos, double pk, const char* ruta,
                                      const std::string& datos)
{
    Vector<perfilpk_t> todos(TAMANO_BLOQUE);
    LineasPuntoConservadas conservadas;
    std::string salida;
    LineasTexto lineas(datos);
    LineaTexto l;
    std::string buffer;
    perfilpk_t punto;
    while (lineas.Siguiente(l)) {
        if (PuntoDeLinea(l, buffer, punto)) {
            // The replaced section's points are left out as they are read.
            if (!(std::fabs(punto.pk - pk) < TOLERANCIA_REEMPLAZO)) {
                todos.Anadir(punto);
                conservadas.Anadir(punto, l);
            }
            continue;
        }
        salida.append(l.bytes);
        if (!l.conSalto)
            salida += '\n';
    }
    const int conservados = todos.NumElementos();
    for (const perfilpk_t& p : nuevos)
        todos.Anadir(p);
    // A file in order, as the program writes it, only needs the new points
    // (already sorted) merged in; a file in any other order is sorted whole.
    perfilpk_t* inicio = todos.HacerContiguo();
    const int n = todos.NumElementos();
    if (inicio != nullptr && std::is_sorted(inicio, inicio + conservados, MenorPkDesplazamiento))
        std::inplace_merge(inicio, inicio + conservados, inicio + n, MenorPkDesplazamiento);
    else if (inicio != nullptr)
        std::sort(inicio, inicio + n, MenorPkDesplazamiento);
    // The index of the sections as the lines are written: each section's
    // first byte and its count of point lines, as IndiceDeLineas finds them
    // in the written text (the kept lines ahead hold no point).
    bool indiceDirecto = salida.compare(0, MARCA_ORDEN_BYTES.size(), MARCA_ORDEN_BYTES) != 0;
    Vector<postra_t> escrito(TAMANO_BLOQUE);
    postra_t seccion{0, 0, 0};
    bool abierta = false;
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    for (int i = 0; i < n; ++i) {
        const std::size_t posicion = salida.size();
        std::string_view propia;
        bool conSalto = true;
        if (conservadas.Tomar(todos[i], propia, conSalto)) {
            salida.append(propia);
            if (!conSalto)
                salida += '\n';
            // The file's own line may end otherwise: the index is read from
            // the text written.
            indiceDirecto = false;
            continue;
        }
        // A point the file would not give back leaves the file as it was.
        if (!FormatearPuntoTransversal(linea, &todos[i]))
            return PuntoTransversalEscribible(todos[i]);
        salida += linea;
        double pkLinea;
        if (!indiceDirecto || !PkDeLineaEscrita(linea, todos[i], pkLinea) || posicion > INT32_MAX) {
            indiceDirecto = false;
            continue;
        }
        if (!abierta || pkLinea != seccion.pk) {
            if (abierta)
                escrito.Anadir(seccion);
            seccion = {pkLinea, static_cast<std::int32_t>(posicion), 0};
            abierta = true;
        }
        ++seccion.cuenta;
    }
    if (abierta)
        escrito.Anadir(seccion);
    if (!ostrel::platform::ReplaceFileContents(ruta, salida)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    if (indiceDirecto)
        indice = escrito;
    else if (!ConstruirIndiceDeTexto(salida))
        return 0;
    return GuardarIndiceDeGuardado(ruta);
}

int Transversal::ReemplazarSeccion(Vector<perfilpk_t>& nuevos, const char* ruta)
{
    if (nuevos.NumElementos() == 0)
        return 1;
    return ReemplazarSeccionEnPk(nuevos, nuevos[0].pk, ruta);
}

int Transversal::EliminarPunto(int i)
{
    puntos.Eliminar(i, 1);
    return 1;
}
