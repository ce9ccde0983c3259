/*
 * Reads and changes text data files record by record, through the parse, format and key operations
 * registered for each kind. Lookups walk the lines in order, count the records from 0 and stop at
 * the one wanted. Insertion into an existing file and deletion build the whole new contents in
 * memory and replace the file as the last step, while AnadirRegistro appends without rewriting.
 * Field books count only the lines their parser accepts, so reading and deleting them must agree
 * on that rule.
 */
#include "data/RegistrosFichero.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/LineasTexto.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace plataforma = ostrel::platform;

namespace {

// The line as the kinds' parsers expect it: with its "\n".
std::string ConSalto(const LineaTexto& l)
{
    std::string s(l.texto);
    s += '\n';
    return s;
}

// Parses into a zeroed scratch record, so nothing of an earlier line shows
// through fields a parser leaves alone.
bool Parsear(const OperacionesTipoFichero& ops, std::vector<unsigned char>& temporal, const LineaTexto& l,
             const char* ruta)
{
    std::fill(temporal.begin(), temporal.end(), 0);
    return ops.parsear(temporal.data(), ConSalto(l).c_str(), ruta) != 0;
}

bool LeerDatos(const char* ruta, std::string& datos)
{
    plataforma::FileHandle f(ruta, "rb");
    return LeerFicheroEntero(f.Get(), datos);
}

// Hands each line of the file to `alVer` until it answers false; false when
// the file cannot be opened or read.
template <class F>
bool RecorrerLineas(const char* ruta, F&& alVer)
{
    plataforma::FileHandle f(ruta, "rb");
    if (!f)
        return false;
    LineasFichero lineas(f.Get());
    LineaTexto l;
    // The work is done in the condition: when alVer answers false, no further line is read.
    while (lineas.Siguiente(l) && alVer(l)) {
    }
    return lineas.SinErrores();
}

// Tells which lines count when a field-book record is deleted. With a parser registered it must
// accept the line, as in LeerRegistro; if the two counted differently, index i would delete a
// record other than the one read. Without a parser the first letter decides.
bool EsRegistroLibreta(const LineaTexto& l, const OperacionesTipoFichero* ops, const char* ruta,
                       std::vector<unsigned char>& temporal)
{
    if (!EsLineaRegistro(l))
        return false;
    if (ops != nullptr && ops->parsear != nullptr)
        return Parsear(*ops, temporal, l, ruta);
    const char c = l.texto[0];
    return c == 'S' || c == 'E' || c == 'P';
}

// Replaces the file's contents; on failure the user is told and the old
// file stays whole.
int Reescribir(const char* ruta, const std::string& datos)
{
    if (plataforma::ReplaceFileContents(ruta, datos))
        return 1;
    MensajeError(2, 8, 110, ruta);
    return 0;
}

// Copies a line with its own line break and adds one only where it is missing. Sorting may move
// the file's unended last line ahead of others, and the next record would otherwise run into it.
void AnadirLinea(std::string& salida, std::string_view bytes)
{
    salida.append(bytes);
    if (!bytes.empty() && !TerminaEnSalto(bytes))
        salida += '\n';
}

// Comparison of the current sort, for qsort over entries that carry it.
thread_local int (*comparacionActual)(const void*, const void*) = nullptr;

// One record to be sorted. It owns nothing: the pointers lead into the buffers of InsertarOrdenado
// and to the caller's record, which must stay in place until the output is built.
struct Entrada {
    const unsigned char* registro;
    std::string_view bytes;  // the line as it is in the file; empty for the new one
};

// Unwraps the entries, so the caller's comparison receives bare records and need not know of
// Entrada.
int CompararEntradas(const void* a, const void* b)
{
    return comparacionActual(static_cast<const Entrada*>(a)->registro, static_cast<const Entrada*>(b)->registro);
}

// The kinds whose files are rewritten in order. Points files are not among them, as
// InsertarRegistroOrdenado handles them apart.
bool InsertaOrdenado(TipoFicheroDatos tipo)
{
    switch (tipo) {
    case TIPO_BASES:
    case TIPO_EJE:
    case TIPO_RASANTE:
    case TIPO_PERALTES:
    case TIPO_TRANSVERSAL:
    case TIPO_LONGITUDINAL:
        return true;
    default:
        return false;
    }
}

// Splits the file into parsed records and other lines, sorts the records together with the new
// one, and writes the other lines first and the records after them. Each entry carries its
// original line through the sort, so existing records are not formatted again.
int InsertarOrdenado(const char* ruta, const OperacionesTipoFichero& ops, TipoFicheroDatos tipo,
                     const void* registro, int (*comparar)(const void*, const void*))
{
    std::string datos;
    if (!LeerDatos(ruta, datos))
        return 0;
    const std::size_t tam = static_cast<std::size_t>(ops.tamanoRegistro);
    // All records lie end to end in one buffer, tam bytes each: with tam = 40, record 2 starts at
    // byte 80.
    std::vector<unsigned char> registros;
    std::vector<std::string_view> otras;
    std::vector<std::string_view> lineasRegistro;
    std::vector<unsigned char> temporal(tam);
    // The lines are views into datos, which must not change until salida is complete.
    LineasTexto lineas(datos);
    LineaTexto l;
    while (lineas.Siguiente(l)) {
        if (EsLineaRegistro(l) && Parsear(ops, temporal, l, ruta)) {
            registros.insert(registros.end(), temporal.begin(), temporal.end());
            lineasRegistro.push_back(l.bytes);
        } else {
            otras.push_back(l.bytes);
        }
    }
    // For this kind a file without a single record that parses refuses the insertion and is left
    // as it is.
    if (tipo == TIPO_TRANSVERSAL && lineasRegistro.empty())
        return 0;

    std::string nuevo;
    if (!ops.formatear(nuevo, registro))
        return 0;
    const std::size_t n = lineasRegistro.size();
    std::vector<Entrada> entradas(n + 1);
    // Pointers into registros are taken only now that it has stopped growing, since each growth
    // may move its storage.
    for (std::size_t k = 0; k < n; k++)
        entradas[k] = {registros.data() + k * tam, lineasRegistro[k]};
    entradas[n] = {static_cast<const unsigned char*>(registro), {}};
    // qsort passes no context to its comparison, so the caller's function travels through this
    // variable. Records that compare equal may come out in either order, because qsort is not
    // stable.
    comparacionActual = comparar;
    std::qsort(entradas.data(), entradas.size(), sizeof(Entrada), CompararEntradas);
    comparacionActual = nullptr;

    // Records keep their own text; only the new one is formatted.
    std::string salida;
    // Room for the old text, the new line and the one line break the last line may lack.
    salida.reserve(datos.size() + nuevo.size() + 1);
    for (std::string_view linea : otras)
        AnadirLinea(salida, linea);
    for (const Entrada& e : entradas) {
        // The new record is recognised by its address: the other entries point into registros.
        if (e.registro == registro)
            salida += nuevo;
        else
            AnadirLinea(salida, e.bytes);
    }
    return Reescribir(ruta, salida);
}

int InsertarAlFinal(const char* ruta, const OperacionesTipoFichero& ops, const void* registro)
{
    std::string datos;
    if (!LeerDatos(ruta, datos))
        return 0;
    std::string nuevo;
    if (!ops.formatear(nuevo, registro))
        return 0;
    // The new record must start a line of its own; an empty file needs no break before it.
    if (!datos.empty() && !TerminaEnSalto(datos))
        datos += '\n';
    datos += nuevo;
    return Reescribir(ruta, datos);
}

} // namespace

int ContarRegistros(const char* ruta)
{
    int n = 0;
    const bool ok = RecorrerLineas(ruta, [&](const LineaTexto& l) {
        n += EsLineaRegistro(l);
        return true;
    });
    // A read that fails part way also answers -1, not the count so far.
    return ok ? n : -1;
}

int LeerLineaRegistro(char* linea, const char* ruta, int i)
{
    if (i < 0)
        return 0;
    int k = 0;
    bool encontrada = false;
    RecorrerLineas(ruta, [&](const LineaTexto& l) {
        // k moves only on record lines. For i = 2 the first two raise it to 2 and the third is the
        // match.
        if (!EsLineaRegistro(l) || k++ != i)
            return true;
        const std::string texto = ConSalto(l);
        // The closing null is copied too, so the buffer needs room for the line, its break and the
        // null.
        std::memcpy(linea, texto.c_str(), texto.size() + 1);
        encontrada = true;
        return false;
    });
    return encontrada ? 1 : 0;
}

int LeerRegistro(const char* ruta, TipoFicheroDatos tipo, void* registro, int i)
{
    if (i < 0)
        return 0;
    const OperacionesTipoFichero* ops = OperacionesDeTipo(tipo);
    if (tipo == TIPO_LEVANTAMIENTO) {
        if (ops == nullptr || ops->parsear == nullptr)
            return 0;
        int k = 0;
        bool encontrado = false;
        RecorrerLineas(ruta, [&](const LineaTexto& l) {
            // The order of the tests matters: k++ is reached only for lines the parser accepts.
            // Each try parses into the caller's record, so its contents count only when the answer
            // is 1.
            encontrado = EsLineaRegistro(l) && ops->parsear(registro, ConSalto(l).c_str(), ruta) && k++ == i;
            return !encontrado;
        });
        return encontrado ? 1 : 0;
    }
    char linea[256];
    if (!LeerLineaRegistro(linea, ruta, i))
        return 0;
    // The caller's record is not filled for these kinds, although the answer is 1.
    if (tipo == TIPO_CODIGOS || tipo > TIPO_LONGITUDINAL)
        return 1;
    if (ops == nullptr || ops->parsear == nullptr)
        return 0;
    return ops->parsear(registro, linea, ruta) ? 1 : 0;
}

int AnadirRegistro(const char* ruta, TipoFicheroDatos tipo, const void* registro)
{
    const OperacionesTipoFichero* ops = OperacionesDeTipo(tipo);
    if (ops == nullptr || ops->formatear == nullptr || ruta == nullptr || ruta[0] == '\0')
        return 0;
    std::string texto;
    if (!ops->formatear(texto, registro))
        return 0;
    // Never glued to a last line without a line break, and whole or not at all.
    return AnadirAlFichero(ruta, texto);
}

int InsertarRegistroOrdenado(const char* ruta, TipoFicheroDatos tipo, int tamano, const void* registro,
                             int (*comparar)(const void*, const void*))
{
    // With no file there is nothing to sort, so the record is simply appended, whatever its kind.
    if (!ExisteFichero(ruta))
        return AnadirRegistro(ruta, tipo, registro);
    if (!InsertaOrdenado(tipo) && tipo != TIPO_PUNTOS)
        return 1;
    const OperacionesTipoFichero* ops = OperacionesDeTipo(tipo);
    // The size check catches a caller whose record type is not the one the kind's operations work
    // on. A comparison is needed except for points, which are not sorted.
    if (ops == nullptr || ops->formatear == nullptr || ops->parsear == nullptr || tamano != ops->tamanoRegistro ||
        (comparar == nullptr && tipo != TIPO_PUNTOS))
        return 0;
    // The old and new contents are held in memory whole. Running out while they are built leaves
    // the file as it was.
    try {
        if (tipo == TIPO_PUNTOS)
            return InsertarAlFinal(ruta, *ops, registro);
        return InsertarOrdenado(ruta, *ops, tipo, registro, comparar);
    } catch (const std::bad_alloc&) {
        MensajeError(2, 8, 94);
        return 0;
    }
}

int BorrarRegistro(const char* ruta, int i, TipoFicheroDatos tipo)
{
    // An unreadable file counts -1, so any index is refused here. For field books this is only an
    // upper limit, as the parser may accept fewer lines; quitado settles the rest.
    if (i < 0 || i >= ContarRegistros(ruta))
        return 0;
    const OperacionesTipoFichero* ops = tipo == TIPO_LEVANTAMIENTO ? OperacionesDeTipo(tipo) : nullptr;
    std::vector<unsigned char> temporal(ops ? static_cast<std::size_t>(ops->tamanoRegistro) : 0);
    std::string salida;
    bool quitado = false;
    int k = 0;
    const bool leido = RecorrerLineas(ruta, [&](const LineaTexto& l) {
        const bool cuenta = tipo == TIPO_LEVANTAMIENTO ? EsRegistroLibreta(l, ops, ruta, temporal) : EsLineaRegistro(l);
        // After the removal the test stops at quitado, and the remaining lines are copied with
        // their own line breaks.
        if (cuenta && !quitado && k++ == i)
            quitado = true;
        else
            salida.append(l.bytes);
        return true;
    });
    // Contents read only in part must not be written back, or the rest of the file would be lost.
    if (!leido || !quitado)
        return 0;
    return Reescribir(ruta, salida);
}

int ExisteRegistro(const char* ruta, TipoFicheroDatos tipo, int tamano, const void* registro)
{
    (void)tamano;  // the kind knows its own record size
    if (!ExisteFichero(ruta))
        return 0;
    const OperacionesTipoFichero* ops = OperacionesDeTipo(tipo);
    if (ops == nullptr || ops->parsear == nullptr || ops->mismaClave == nullptr)
        return 0;
    std::vector<unsigned char> temporal(static_cast<std::size_t>(ops->tamanoRegistro));
    bool existe = false;
    RecorrerLineas(ruta, [&](const LineaTexto& l) {
        // Each line is parsed into the scratch record, so the caller's is only compared; the walk
        // ends at the first match.
        existe = EsLineaRegistro(l) && Parsear(*ops, temporal, l, ruta) && ops->mismaClave(temporal.data(), registro);
        return !existe;
    });
    return existe ? 1 : 0;
}
