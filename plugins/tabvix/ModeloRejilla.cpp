/*
 * Keeps the grid's cells as texts and records changes as steps that can be undone. The columns
 * have to be described before the cells arrive, because a cell of an unknown column is dropped;
 * drop-down entries may come earlier. Each row is kept as wide as the column list, which the
 * unchecked indexing relies on. Editar, Cambiada, Anadida and Borrar push steps and Deshacer pops
 * the newest. Deleting only marks a row, so record numbers hold until RetirarBorradas erases the
 * marked rows and drops the steps with them.
 */
#include "plugins/tabvix/ModeloRejilla.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "compartido/CamposNumericos.h"

namespace tabvix {
namespace {

// A part between two separators may be empty, but a separator at the end opens no further part:
// "2,5," gives 2 and 5.
std::vector<std::string> Partes(const std::string& texto, char separador)
{
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find(separador, inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        partes.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return partes;
}

// A whole number of the listing's own texts (a column description, a row
// list), blanks around it allowed: all of it, within `minimo`..`maximo`.
bool LeerEntero(const std::string& texto, int& valor, int minimo = INT_MIN, int maximo = INT_MAX)
{
    return LeerCampoEntero(Recortado(texto), valor, minimo, maximo) != 0;
}

// A number typed into a cell is read as the program reads one typed into a
// field: "nan", "inf", "0x1A", "1e400" or "1,5" are refused there, not shown.
bool EsNumeroTecleado(const std::string& texto, bool entero)
{
    return entero ? EsEnteroTecleado(texto, nullptr) : EsRealTecleado(texto, nullptr);
}

bool MismoSinMayusculas(const std::string& a, const std::string& b)
{
    // The casts are needed because tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool ModeloRejilla::FijarCampos(const std::string& descripcion)
{
    const std::vector<std::string> p = Partes(descripcion, ';');
    // Eight parts per column: "Cota;0;1;3;1;0;0;1;" is an editable number with three decimals. An
    // empty description passes too and leaves no columns.
    if (p.size() % 8 != 0)
        return false;
    // Filled apart, so that a bad integer in a later column leaves the present columns untouched.
    std::vector<Columna> nuevas;
    for (std::size_t i = 0; i < p.size(); i += 8) {
        Columna c;
        c.titulo = p[i];
        int* enteros[] = {&c.tipoCelda, &c.tipoValor, &c.decimales, &c.editable,
                          &c.puedeVaciarse, &c.opcion6, &c.edicionMultiple};
        for (int k = 0; k < 7; ++k)
            if (!LeerEntero(p[i + 1 + static_cast<std::size_t>(k)], *enteros[k]))
                return false;
        c.decimales = std::clamp(c.decimales, 0, 12);
        nuevas.push_back(c);
    }
    columnas = nuevas;
    AplicarOpciones();
    for (Fila& f : filas) {
        f.textos.resize(columnas.size());
        if (!f.extras.empty())
            f.extras.resize(columnas.size());
    }
    return true;
}

void ModeloRejilla::FijarOpciones(int columna, const std::string& lista, int estilo)
{
    // The upper bound keeps a stray column number from growing the vector without limit.
    if (columna < 0 || columna > 1000)
        return;
    if (static_cast<std::size_t>(columna) >= opciones.size())
        opciones.resize(static_cast<std::size_t>(columna) + 1);
    auto& o = opciones[static_cast<std::size_t>(columna)];
    o.first.clear();
    for (const std::string& entrada : Partes(lista, ';'))
        if (!entrada.empty())
            o.first.push_back(entrada);
    o.second = estilo == 3;
    AplicarOpciones();
}

// Runs after either half arrives, since the entries are kept by column number and may precede or
// follow the description.
void ModeloRejilla::AplicarOpciones()
{
    for (std::size_t c = 0; c < columnas.size() && c < opciones.size(); ++c) {
        columnas[c].opciones = opciones[c].first;
        columnas[c].soloOpciones = opciones[c].second;
    }
}

void ModeloRejilla::FijarNumFilas(int filasRejilla)
{
    // The title row is not stored: 5 grid rows are 4 records, and 0 leaves none. A smaller number
    // drops rows from the end.
    filas.resize(static_cast<std::size_t>(std::max(0, filasRejilla - 1)));
    for (Fila& f : filas) {
        f.textos.resize(columnas.size());
        if (!f.extras.empty())
            f.extras.resize(columnas.size());
    }
}

void ModeloRejilla::FijarCelda(int fila, int columna, const std::string& texto, const std::string& extra)
{
    if (fila < 1 || columna < 0 || columna >= NumColumnas())
        return;
    // Grid row 5 with 3 records present asks for 6 grid rows, the title included, which makes 5
    // records.
    if (fila > NumRegistros())
        FijarNumFilas(fila + 1);
    Fila& f = filas[static_cast<std::size_t>(fila - 1)];
    f.textos[static_cast<std::size_t>(columna)] = texto;
    // The extras are allocated at the row's first non-empty one; from then on an empty extra is
    // stored too, clearing what the cell had.
    if (!extra.empty() && f.extras.empty())
        f.extras.resize(columnas.size());
    if (!f.extras.empty())
        f.extras[static_cast<std::size_t>(columna)] = extra;
}

const std::string& Fila::Extra(std::size_t columna) const
{
    // Static because a reference is returned and a row without extras has no string to refer to.
    static const std::string ninguno;
    return columna < extras.size() ? extras[columna] : ninguno;
}

std::string ModeloRejilla::Texto(int registro, int columna) const
{
    if (!Valido(registro) || columna < 0 || columna >= NumColumnas())
        return "";
    return Registro(registro).textos[static_cast<std::size_t>(columna)];
}

bool ModeloRejilla::NecesitaTexto(int columna) const
{
    const Columna& c = ColumnaEn(columna);
    return c.editable && !c.puedeVaciarse && c.tipoValor != 1 && c.tipoCelda != 2;
}

bool ModeloRejilla::Validar(int columna, const std::string& texto, std::string& mensaje) const
{
    const Columna& c = ColumnaEn(columna);
    const std::string t = Recortado(texto);
    if (t.empty()) {
        // A number cell is refused when empty even if its column may be emptied.
        if (c.puedeVaciarse && c.tipoValor != 1 && c.tipoCelda != 2)
            return true;
        mensaje = "El campo \"" + c.titulo + "\" no puede quedar vacío";
        return false;
    }
    if ((c.tipoValor == 1 || c.tipoCelda == 2) && !EsNumeroTecleado(t, c.tipoCelda == 2)) {
        mensaje = "\"" + t + "\" no es un número válido para \"" + c.titulo + "\"";
        return false;
    }
    // The trimmed text must equal an entry exactly, case included.
    if (c.tipoCelda == 1 && c.soloOpciones &&
        std::none_of(c.opciones.begin(), c.opciones.end(), [&](const std::string& o) { return o == t; })) {
        mensaje = "\"" + t + "\" no es un valor de la lista de \"" + c.titulo + "\"";
        return false;
    }
    return true;
}

std::string ModeloRejilla::TextoMostrado(int columna, const std::string& texto) const
{
    const Columna& c = ColumnaEn(columna);
    if (c.tipoValor != 1)
        return Recortado(texto);
    // A number as typed or as a file holds it (a sign, an exponent); a text
    // that is neither is shown as it stands, never as a number it is not.
    const std::string t = Recortado(texto);
    double valor = 0.0;
    if (!EsRealTecleado(t, &valor) && !LeerCampoReal(t, valor))
        return t;
    // The clamp in FijarCampos bounds this: a sign, 309 digits, the point, 12 decimals and the
    // terminator take 324 characters.
    char numero[400];
    std::snprintf(numero, sizeof numero, "%0.*f", c.decimales, valor);
    return numero;
}

bool ModeloRejilla::Editar(int registro, int columna, const std::string& texto)
{
    if (!Valido(registro) || columna < 0 || columna >= NumColumnas())
        return false;
    std::string& celda = filas[static_cast<std::size_t>(registro)].textos[static_cast<std::size_t>(columna)];
    // Compared as it will be shown: typing 2.5 over 2.500 in a three-decimal column is no change
    // and leaves no step. Nothing is refused here, so Validar has to come first.
    const std::string nuevo = TextoMostrado(columna, texto);
    if (nuevo == celda)
        return false;
    pasos.push_back({Paso::Celda, registro, columna, celda});
    celda = nuevo;
    return true;
}

void ModeloRejilla::Cambiada(int registro, int columna, const std::string& antes)
{
    // The cell already holds its new text, so only the earlier one is recorded.
    if (Valido(registro) && columna >= 0 && columna < NumColumnas())
        pasos.push_back({Paso::Celda, registro, columna, antes});
}

void ModeloRejilla::Anadida(int registro)
{
    // The row may exist already if the listing has filled its cells; otherwise record 3 asks for 5
    // grid rows, giving records 0 to 3.
    if (registro >= NumRegistros())
        FijarNumFilas(registro + 2);
    pasos.push_back({Paso::Anadida, registro, 0, ""});
}

void ModeloRejilla::Borrar(int registro)
{
    // A row already marked adds no second step, so one undo answers one deletion.
    if (!Valido(registro) || filas[static_cast<std::size_t>(registro)].borrada)
        return;
    filas[static_cast<std::size_t>(registro)].borrada = true;
    pasos.push_back({Paso::Borrada, registro, 0, ""});
}

bool ModeloRejilla::Deshacer(Paso& paso)
{
    if (pasos.empty())
        return false;
    paso = pasos.back();
    pasos.pop_back();
    Fila& f = filas[static_cast<std::size_t>(paso.registro)];
    switch (paso.tipo) {
    case Paso::Celda: f.textos[static_cast<std::size_t>(paso.columna)] = paso.texto; break;
    // The listing has already appended this row, so it is marked rather than erased: it leaves
    // with the other deleted rows, and the record numbers in older steps stay right.
    case Paso::Anadida: f.borrada = true; break;
    case Paso::Borrada: f.borrada = false; break;
    }
    return true;
}

bool ModeloRejilla::HayBorradas() const
{
    return std::any_of(filas.begin(), filas.end(), [](const Fila& f) { return f.borrada; });
}

std::vector<int> ModeloRejilla::Borradas() const
{
    std::vector<int> borradas;
    for (int r = NumRegistros() - 1; r >= 0; --r)
        if (filas[static_cast<std::size_t>(r)].borrada)
            borradas.push_back(r);
    return borradas;
}

std::vector<int> ModeloRejilla::RetirarBorradas()
{
    const std::vector<int> borradas = Borradas();
    // Going from the highest down, no erase shifts a record still to be erased: with 2 and 5
    // marked, 5 goes first.
    for (int r : borradas)
        filas.erase(filas.begin() + r);
    // The steps name records by their numbers before the erase and would now reach other rows.
    pasos.clear();
    return borradas;
}

int ModeloRejilla::Buscar(int columna, const std::string& texto, int desde) const
{
    const std::string buscado = Recortado(texto);
    if (buscado.empty() || columna < 0 || columna >= NumColumnas() || NumRegistros() == 0)
        return -1;
    for (int k = 1; k <= NumRegistros(); ++k) {
        // Goes from the record after `desde` round to `desde` itself: with 4 records and `desde`
        // 3, k = 1 gives record 0. Adding the count brings a negative remainder back into range.
        const int r = ((desde + k) % NumRegistros() + NumRegistros()) % NumRegistros();
        const Fila& f = Registro(r);
        if (!f.borrada && MismoSinMayusculas(f.textos[static_cast<std::size_t>(columna)].substr(0, buscado.size()), buscado))
            return r;
    }
    return -1;
}

std::string Recortado(const std::string& texto)
{
    const std::size_t a = texto.find_first_not_of(" \t");
    // Without this return, substr would throw on a text that is empty or all blanks.
    if (a == std::string::npos)
        return "";
    return texto.substr(a, texto.find_last_not_of(" \t") - a + 1);
}

std::vector<int> RegistrosDeLista(const std::string& lista)
{
    std::vector<int> registros;
    for (const std::string& p : Partes(lista, ',')) {
        int registro = 0;
        // Row 0 and below, and parts that are no whole number, are skipped: "1,x,4" gives records
        // 0 and 3.
        if (LeerEntero(p, registro, 1))
            registros.push_back(registro - 1);
    }
    return registros;
}

} // namespace tabvix
