/*
 * Keeps bases in a text file, one per line, and finds, adds and replaces them by name or index.
 * ParsearBase and FormatearBase turn a line into a Bse_t and back; readers walk the record lines,
 * and full writes go through EscribirBases. An index counts only lines that parse, so one given by
 * a search can be passed to LeerBase or ReemplazarBase while the file stays unchanged. A new base
 * is spliced in by name when the file is already sorted, and otherwise the file is sorted and
 * rewritten.
 */
#include "data/FicheroBases.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"

namespace {

const char* const SEPARADORES_CAMPOS_BASE = " ,\t\n";

// Reads the bases of a file in record order: record lines that parse.
int LeerRegistrosBases(const char* ruta, std::vector<Bse_t>& bases)
{
    return RecorrerLineasRegistro(ruta, [&](char* linea, int) {
        Bse_t base;
        if (ParsearBase(linea, base))
            bases.push_back(base);
        // A line that does not parse is skipped without ending the walk.
        return true;
    });
}

std::string LineaBase(const Bse_t& base)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearBase(base, texto);
    return texto;
}

int ParsearBaseLinea(Bse_t& base, char* linea)
{
    return ParsearBase(linea, base);
}

// Only what the line stores: the symbol fields never reach the file.
void BaseCanonica(const Bse_t& base, Bse_t& c)
{
    // Zeroing gives the fields not copied below one fixed value.
    std::memset(&c, 0, sizeof c);
    CopiarTexto(c.nombre, base.nombre, sizeof c.nombre - 1);
    c.x = base.x;
    c.y = base.y;
    c.z = base.z;
    c.factorEscala = base.factorEscala;
    CopiarTexto(c.texto, base.texto, sizeof c.texto - 1);
}

// Rewrites the file with the bases, keeping its other lines; tells the user
// when it cannot.
int EscribirBases(const char* ruta, const Bse_t* bases, int n)
{
    if (ReescribirRegistros(ruta, bases, n, ParsearBaseLinea, LineaBase, BaseCanonica))
        return 1;
    MensajeError(2, 8, 110, ruta);
    return 0;
}

// A file already in name order takes the new base as one line spliced into
// its bytes, before the first base named after it (after every base of the
// same name) or at the end: what the rewrite of every record would write,
// without formatting or copying the others. -1 when the file is not in order
// (the caller sorts it whole); else 1, or 0 when it cannot be read or written.
int InsertarEnFicheroOrdenado(const char* ruta, const Bse_t& base)
{
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(ruta, contenido)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    LineasTexto lineas(contenido);
    LineaTexto l;
    char buffer[LONGITUD_BUFFER_REGISTRO];
    Bse_t leida, anterior;
    bool hayAnterior = false;
    std::size_t donde = contenido.size();
    bool alFinal = true;
    // The walk goes on after the place is found, because a later line out of order means that the
    // whole file must be sorted. Inserting C into A, C, C, E: neither A nor a C is greater, so the
    // line of E gives the place.
    while (lineas.Siguiente(l)) {
        if (!EsLineaRegistro(l))
            continue;
        CopiarLineaRegistro(buffer, l);
        if (!ParsearBase(buffer, leida))
            continue;
        if (hayAnterior && CompararBasesPorNombre(leida, anterior) < 0)
            return -1;
        if (alFinal && CompararBasesPorNombre(base, leida) < 0) {
            donde = static_cast<std::size_t>(l.posicion);
            alFinal = false;
        }
        // Only the name of anterior is filled, which is all the comparison reads.
        std::memcpy(anterior.nombre, leida.nombre, sizeof anterior.nombre);
        hayAnterior = true;
    }
    std::string salida;
    const std::string_view salto = SaltoDeLinea(contenido);
    const std::string nueva = ConSalto(LineaBase(base), salto);
    salida.reserve(contenido.size() + nueva.size() + 2);
    salida.append(contenido, 0, donde);
    // A last line without an ending gets one first, or the new base would run on in the same line.
    if (alFinal && !salida.empty() && !TerminaEnSalto(salida))
        salida.append(salto);
    salida.append(nueva);
    salida.append(contenido, donde, std::string::npos);
    if (!ostrel::platform::ReplaceFileContents(ruta, salida)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    return 1;
}

} // namespace

// Name, three coordinates and a factor field must be present; the text may be empty. base is
// cleared at once, so a failed parse leaves it partly filled, not as it was.
int ParsearBase(char* linea, Bse_t& base)
{
    std::memset(&base, 0, sizeof base);
    char* cursor = linea;
    char* campo = SiguienteCampo(cursor, SEPARADORES_CAMPOS_BASE);
    if (!campo)
        return 0;
    CopiarTexto(base.nombre, campo, sizeof base.nombre - 1);
    double* numeros[] = {&base.x, &base.y, &base.z};
    for (double* numero : numeros) {
        campo = SiguienteCampo(cursor, SEPARADORES_CAMPOS_BASE);
        if (!campo || !LeerCampoReal(campo, *numero))
            return 0;
    }
    // A factor that is no positive number reads as 1.
    campo = SiguienteCampo(cursor, SEPARADORES_CAMPOS_BASE);
    if (!campo)
        return 0;
    // The negated test also catches NaN, which is not greater than 0 either; 0 and negative
    // factors become 1 as well.
    if (!LeerCampoReal(campo, base.factorEscala) || !(base.factorEscala > 0))
        base.factorEscala = 1.0;
    // The text runs to a tab or the line end and may hold blanks and commas.
    std::size_t largo = std::strcspn(cursor, "\t\r\n");
    CopiarTexto(base.texto, std::string_view(cursor, largo), sizeof base.texto - 1);
    return 1;
}

int FormatearBase(const Bse_t& base, char* texto)
{
    // Values are rounded on the way out: x = 1234.56789 is stored as 1234.568, while the factor
    // keeps eight decimals.
    std::snprintf(texto, LONGITUD_LINEA_FORMATEADA, "%s %0.3lf %0.3lf %0.3lf %0.8lf %s\n", base.nombre,
                  base.x, base.y, base.z, base.factorEscala, base.texto);
    return 1;
}

// Gives the line check the formatted line and a round trip that parses it and formats it again; a
// line that does not parse yields an empty string. A blank in a name shows the need: P 1 would
// read back as the name P with x = 1.
int BaseEscribible(const Bse_t& base)
{
    if (LineaRegistroReleible(LineaBase(base), [](char* linea) {
            Bse_t leida;
            return ParsearBase(linea, leida) ? LineaBase(leida) : std::string();
        }))
        return 1;
    AvisarBaseNoEscribible(base.nombre);
    return 0;
}

void AvisarBaseNoEscribible(const char* nombre)
{
    MensajeError(2, 8, 142, nombre, LONGITUD_MAXIMA_LINEA_REGISTRO);
}

int NombreBaseCabe(const char* nombre)
{
    const int largo = static_cast<int>(std::strlen(nombre));
    // The array also holds the terminator, so the longest name is one byte shorter than the array.
    if (largo < static_cast<int>(sizeof(Bse_t::nombre)))
        return 1;
    MensajeError(2, 8, 159, largo, static_cast<int>(sizeof(Bse_t::nombre) - 1));
    return 0;
}

int CompararBasesPorNombre(const Bse_t& a, const Bse_t& b)
{
    return CompararNombres(a.nombre, b.nombre);
}

void InicializarBase(Bse_t& base)
{
    base.nombre[0] = '\0';
    base.x = base.y = base.z = COORDENADA_DESCONOCIDA;
    base.factorEscala = 1.0;
    base.texto[0] = '\0';
}

// Appends to what bases already holds. noLeidas may be null; otherwise it receives the numbers of
// the lines that did not parse.
int LeerFicheroBases(Vector<Bse_t>& bases, const char* ruta, LineasNoLeidas* noLeidas)
{
    const int antes = bases.NumElementos();
    Bse_t base;
    bool completo = true;
    LineasNoLeidas pasadas;
    // A base that cannot be added ends the walk, so a later line cannot set completo back to true.
    const int leido = RecorrerLineasRegistro(ruta, [&](char* linea, int numeroLinea) {
        if (ParsearBase(linea, base))
            completo = bases.Anadir(base) >= 0;
        else
            pasadas.Anotar(numeroLinea);
        return completo;
    });
    // A read that failed part-way says so itself; its last line may be cut.
    if (noLeidas)
        *noLeidas = leido ? pasadas : LineasNoLeidas{};
    if (leido && completo)
        return 1;
    bases.FijarNumElementos(antes);  // a read that failed half-way adds nothing
    return 0;
}

int LeerFicheroBasesTabla(Bse_t* bases, const char* ruta, int capacidad)
{
    // Reading into a separate list first leaves the caller's table untouched on failure.
    std::vector<Bse_t> leidas;
    if (!LeerRegistrosBases(ruta, leidas))
        return 0;
    // The file may have grown since the caller counted it, and lines too
    // long for a record are not counted: never past the caller's table.
    if (static_cast<int>(leidas.size()) > capacidad)
        return 0;
    std::copy(leidas.begin(), leidas.end(), bases);
    return 1;
}

int LeerBasesTabla(Bse_t* bases, const char* ruta, int capacidad)
{
    // A file that does not exist counts as an empty table: the answer is 1 and bases is left as it
    // was.
    if (!ostrel::platform::FileExists(ruta))
        return 1;
    return LeerFicheroBasesTabla(bases, ruta, capacidad);
}

int EscribirFicheroBases(const char* ruta, const Vector<Bse_t>& bases)
{
    std::vector<Bse_t> tabla;
    tabla.reserve(bases.NumElementos());
    for (int i = 0; i < bases.NumElementos(); ++i)
        tabla.push_back(bases[i]);
    return EscribirBases(ruta, tabla.data(), static_cast<int>(tabla.size()));
}

int EscribirFicheroBasesTabla(const char* ruta, const Bse_t* bases, int n)
{
    return EscribirBases(ruta, bases, n);
}

int InsertarBaseOrdenada(const char* ruta, const Bse_t& base)
{
    // The splice is tried first, and only -1, a file out of order, goes on to read and rewrite
    // everything. A missing file skips both reads and is written with this base alone.
    if (ostrel::platform::FileExists(ruta)) {
        const int insertada = InsertarEnFicheroOrdenado(ruta, base);
        if (insertada >= 0)
            return insertada;
    }
    std::vector<Bse_t> bases;
    if (ostrel::platform::FileExists(ruta) && !LeerRegistrosBases(ruta, bases)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    // After the last base of the same name, so equal names keep their order.
    auto posicion = std::upper_bound(bases.begin(), bases.end(), base, [](const Bse_t& a, const Bse_t& b) {
        return CompararBasesPorNombre(a, b) < 0;
    });
    if (!std::is_sorted(bases.begin(), bases.end(),
                        [](const Bse_t& a, const Bse_t& b) { return CompararBasesPorNombre(a, b) < 0; })) {
        // Appended before a stable sort, the new base ends up after those of the same name, as in
        // the other branch. posicion holds only for a sorted list and is not used here.
        bases.push_back(base);
        std::stable_sort(bases.begin(), bases.end(),
                         [](const Bse_t& a, const Bse_t& b) { return CompararBasesPorNombre(a, b) < 0; });
    } else {
        bases.insert(posicion, base);
    }
    return EscribirBases(ruta, bases.data(), static_cast<int>(bases.size()));
}

int ReemplazarBase(const char* ruta, int indice, const Bse_t& base)
{
    std::vector<Bse_t> bases;
    if (!LeerRegistrosBases(ruta, bases) || indice < 0 || indice >= static_cast<int>(bases.size())) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    // The record keeps its place even if its name has changed, which can break the name order;
    // InsertarBaseOrdenada then sorts the whole file.
    bases[static_cast<std::size_t>(indice)] = base;
    return EscribirBases(ruta, bases.data(), static_cast<int>(bases.size()));
}

int LeerBase(const char* ruta, int indice, Bse_t& base)
{
    if (indice < 0)
        return 0;
    int k = 0;
    bool encontrada = false;
    Bse_t leida;
    RecorrerLineasRegistro(ruta, [&](char* linea, int) {
        // k grows only for lines that parse, because the || stops before it otherwise. For index
        // 1, a record, a broken line and a record give the third line.
        if (!ParsearBase(linea, leida) || k++ != indice)
            return true;
        base = leida;
        encontrada = true;
        return false;
    });
    return encontrada ? 1 : 0;
}

int LeerNombreBase(char* nombre, const char* ruta, int indice)
{
    Bse_t base;
    // Emptied first, so a failed read gives an empty name. On success the buffer needs room for
    // the full name field of Bse_t.
    nombre[0] = '\0';
    if (!LeerBase(ruta, indice, base))
        return 0;
    std::strcpy(nombre, base.nombre);
    return 1;
}

int BuscarBaseEnFichero(const char* nombre, const char* ruta, int& indice)
{
    // Set beforehand, so a failed read and an absent name both give -10.
    indice = -10;
    std::vector<Bse_t> bases;
    if (!LeerRegistrosBases(ruta, bases))
        return 0;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        if (CompararNombres(bases[i].nombre, nombre) == 0) {
            indice = static_cast<int>(i);
            return 1;
        }
    }
    return 0;
}

int BuscarIndiceBase(const char* nombre, const char* ruta, int& indice)
{
    std::vector<Bse_t> bases;
    if (!LeerRegistrosBases(ruta, bases))
        return 0;
    // Walks from the end, so the last base of a repeated name is found, where BuscarBaseEnFichero
    // takes the first. A failed read leaves indice as it was.
    for (int i = static_cast<int>(bases.size()) - 1; i >= 0; --i) {
        if (CompararNombres(bases[i].nombre, nombre) == 0) {
            indice = i;
            return 1;
        }
    }
    indice = -10;
    return 0;
}

int LeerBasePorNombre(Bse_t& base, const char* ruta, const char* nombre, int silencioso)
{
    int indice;
    if (!BuscarBaseEnFichero(nombre, ruta, indice)) {
        if (!silencioso) {
            std::string texto = std::string(LeeMensaje(0, 4, 86)) + " : " + nombre;
            MensajeError(texto.c_str());
        }
        return 0;
    }
    // Reads the file a second time; both passes count only lines that parse, so the index fits.
    return LeerBase(ruta, indice, base);
}

int BuscarBaseEnVector(const char* nombre, const Vector<Bse_t>& bases, int& indice)
{
    for (int i = 0; i < bases.NumElementos(); ++i) {
        if (CompararNombres(bases[i].nombre, nombre) == 0) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

void EliminarBaseDeVector(const char* nombre, Vector<Bse_t>& bases)
{
    int indice;
    // Removes the first base of that name; others with the same name stay.
    if (BuscarBaseEnVector(nombre, bases, indice))
        bases.Eliminar(indice, 1);
}

int MostrarBase(std::string textos[6], const char* ruta, int indice)
{
    Bse_t base;
    if (!LeerBase(ruta, indice, base))
        return 0;
    char numero[64];
    textos[0] = base.nombre;
    double valores[] = {base.x, base.y, base.z};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(numero, sizeof numero, "%0.3lf", valores[i]);
        textos[1 + i] = numero;
    }
    // Shown with seven decimals, one fewer than the file stores.
    std::snprintf(numero, sizeof numero, "%0.7lf", base.factorEscala);
    textos[4] = numero;
    textos[5] = base.texto;
    return 1;
}

void TitulosColumnasBases(std::string textos[6])
{
    // The order must match the columns MostrarBase fills: name, x, y, z, factor, text.
    textos[0] = LeeMensaje(0, 8, 100);
    textos[1] = LeeMensaje(0, 6, 123);
    textos[2] = LeeMensaje(0, 6, 124);
    textos[3] = LeeMensaje(0, 6, 125);
    textos[4] = LeeMensaje(0, 1, 83);
    textos[5] = LeeMensaje(0, 1, 63);
}

namespace {

int ParsearBasesRegistro(void* registro, const char* linea, const char* ruta)
{
    // ParsearBase takes a writable line, hence the copy.
    std::string copia(linea);
    (void)ruta;
    return ParsearBase(copia.data(), *static_cast<Bse_t*>(registro));
}

int FormatearBasesRegistro(std::string& texto, const void* registro)
{
    texto += LineaBase(*static_cast<const Bse_t*>(registro));
    return 1;
}

int MismaClaveBases(const void* a, const void* b)
{
    const Bse_t& ra = *static_cast<const Bse_t*>(a);
    const Bse_t& rb = *static_cast<const Bse_t*>(b);
    // The name alone is the key: two bases with different coordinates still count as the same
    // record.
    return CompararNombres(ra.nombre, rb.nombre) == 0;
}

} // namespace

// These functions cast untyped pointers to Bse_t, so the table must be used only with records of
// that type.
const OperacionesTipoFichero OperacionesBases = {static_cast<int>(sizeof(Bse_t)), ParsearBasesRegistro,
                                                   FormatearBasesRegistro, MismaClaveBases};
