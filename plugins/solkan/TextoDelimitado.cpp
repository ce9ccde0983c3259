#include "plugins/solkan/TextoDelimitado.h"

#include <algorithm>
#include <cstdio>

#include "compartido/CamposNumericos.h"
#include "platform/TextLines.h"
#include "plugins/common/Texto.h"

namespace solkan {

using conversion::PuntoPrograma;

namespace {

bool EsComentario(const std::string& linea)
{
    const std::string limpia = ostrel::platform::TrimBlanks(linea);
    return limpia.empty() || limpia[0] == '*' || limpia[0] == '#';
}

// A field as a delimited text holds it: quoted when it holds the separator
// or a quote, since the reader takes quotes away for every separator but
// the blank (with blanks the code list is the rest of the line as it stands).
std::string Citado(const std::string& texto, char separador)
{
    const char especiales[] = {separador, '"', '\0'};
    if (separador == ' ' || texto.find_first_of(especiales) == std::string::npos)
        return texto;
    std::string citado = "\"";
    for (char c : texto) {
        if (c == '"')
            citado += '"';
        citado += c;
    }
    return citado + "\"";
}

// The fields of a line split by `separador`; double quotes enclose a field
// that holds the separator, a doubled quote inside stands for one.
std::vector<std::string> Campos(const std::string& linea, char separador)
{
    std::vector<std::string> campos(1);
    bool citado = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == '"' && citado && i + 1 < linea.size() && linea[i + 1] == '"') {
            campos.back() += '"';
            ++i;
        } else if (c == '"') {
            citado = !citado;
        } else if (c == separador && !citado) {
            campos.emplace_back();
        } else {
            campos.back() += c;
        }
    }
    for (std::string& campo : campos)
        campo = ostrel::platform::TrimBlanks(campo);
    return campos;
}

// Blank-separated: the name and up to three numbers are words; what follows
// them is the code list as it stands. Two tabs with only blanks between them
// hold an empty field, as a spreadsheet writes an empty cell: it stays one,
// so that the next number does not move into its place.
std::vector<std::string> Palabras(const std::string& linea, std::string& resto)
{
    std::vector<std::string> palabras;
    std::size_t i = 0;
    while (palabras.size() < 4) {
        const std::size_t desde = i;
        i = linea.find_first_not_of(" \t", i);
        if (i == std::string::npos)
            break;
        const auto tabs = std::count(linea.begin() + static_cast<long>(desde), linea.begin() + static_cast<long>(i), '\t');
        for (auto vacios = palabras.empty() ? 0 : tabs - 1; vacios > 0 && palabras.size() < 4; --vacios)
            palabras.emplace_back();
        if (palabras.size() == 4)
            break;
        const std::size_t fin = std::min(linea.find_first_of(" \t", i), linea.size());
        palabras.push_back(linea.substr(i, fin - i));
        i = fin;
    }
    resto = i < linea.size() ? ostrel::platform::TrimBlanks(linea.substr(i)) : "";
    return palabras;
}

// How a field where a number goes reads: a number (into `valor`), no
// value, a word, or written as a number but none the points file takes.
enum class Clase { Numero, Vacio, Palabra, NumeroMalo };

Clase Clasificar(const std::string& campo, bool comaDecimal, double& valor)
{
    if (campo.empty())
        return Clase::Vacio;
    // After tabs and semicolons one comma is the decimal point; elsewhere a
    // comma is no part of a number.
    const bool coma = comaDecimal && campo.find('.') == std::string::npos && campo.find(',') == campo.rfind(',');
    if (LeerCampoReal(coma ? conversion::Sustituir(campo, ",", '.') : campo, valor))
        return Clase::Numero;
    return conversion::PareceNumero(campo) ? Clase::NumeroMalo : Clase::Palabra;
}

// A title, the columns' names or a spreadsheet's title row (its other cells
// empty) hold no digit and nothing written as a number, however the line is
// split; a line that holds one ("P1,12abc,") is a point's, which is never
// passed over unsaid.
bool SinNumeros(const std::string& linea)
{
    if (linea.find_first_of("0123456789") != std::string::npos)
        return false;
    for (std::size_t i = linea.find_first_not_of(" \t;,"); i != std::string::npos;) {
        const std::size_t fin = std::min(linea.find_first_of(" \t;,", i), linea.size());
        if (conversion::PareceNumero(std::string_view(linea).substr(i, fin - i)))
            return false;
        i = linea.find_first_not_of(" \t;,", fin);
    }
    return true;
}

// What a line read with one separator is.
enum class Linea {
    Punto,
    Cabecera,   // no digit nor number, or words where both coordinates go: a header, if it comes first
    NoPunto,    // too few fields, or no name
    PuntoMalo,  // a point's line with a coordinate that is no number
};

// The line read with `separador`: for a point, the point, with `leido`
// taking the name as the line gives it; for a point gone wrong, `motivo`
// saying which coordinate and `malo` holding that field.
Linea LeerPunto(const std::string& linea, char separador, PuntoPrograma& punto, std::string& leido,
                std::string& motivo, std::string& malo)
{
    const bool comaDecimal = separador == '\t' || separador == ';';
    std::string restoBlancos;
    const std::vector<std::string> campos =
        separador == ' ' ? Palabras(linea, restoBlancos) : Campos(linea, separador);
    if (SinNumeros(linea))
        return Linea::Cabecera;
    if (campos.size() < 3)
        return Linea::NoPunto;
    punto = PuntoPrograma();
    const Clase x = Clasificar(campos[1], comaDecimal, punto.x);
    const Clase y = Clasificar(campos[2], comaDecimal, punto.y);
    // Words where both coordinates go make a header whatever else it holds.
    if (x == Clase::Palabra && y == Clase::Palabra)
        return Linea::Cabecera;
    if (campos[0].empty())
        return Linea::NoPunto;
    punto.nombre = campos[0];
    leido = campos[0];
    if (x != Clase::Numero || y != Clase::Numero) {
        malo = x != Clase::Numero ? campos[1] : campos[2];
        motivo = conversion::MotivoNoNumero(x != Clase::Numero ? "la X" : "la Y", malo);
        return Linea::PuntoMalo;
    }
    // The fourth field is Z when it is a number, and when it is written as
    // one it must be one; else the code list starts there.
    std::size_t codigos = 3;
    if (campos.size() > 3) {
        const Clase z = Clasificar(campos[3], comaDecimal, punto.z);
        if (z == Clase::NumeroMalo) {
            malo = campos[3];
            motivo = conversion::MotivoNoNumero("la cota", malo);
            return Linea::PuntoMalo;
        }
        if (z == Clase::Numero)
            codigos = 4;
    }
    if (separador == ' ') {
        const std::string codigo = codigos == 4 ? restoBlancos : campos.size() > 3 ? campos[3] + " " + restoBlancos : "";
        punto.codigo = ostrel::platform::TrimBlanks(codigo);
    } else {
        for (std::size_t i = codigos; i < campos.size(); ++i)
            if (!campos[i].empty())
                punto.codigo += (punto.codigo.empty() ? "" : ",") + campos[i];
    }
    punto = conversion::PuntoAjustado(punto);
    return Linea::Punto;
}

} // namespace

std::string TextoPuntos(const std::vector<PuntoPrograma>& puntos, char separador)
{
    std::string texto;
    for (const PuntoPrograma& original : puntos) {
        const PuntoPrograma p = conversion::PuntoAjustado(original);
        char numeros[1024];
        std::snprintf(numeros, sizeof numeros, "%c%0.3lf%c%0.3lf%c%0.3lf", separador, p.x, separador, p.y, separador,
                      p.z);
        texto += Citado(p.nombre, separador) + numeros;
        if (separador != ' ' || !p.codigo.empty())
            texto += separador + Citado(p.codigo, separador);
        texto += "\n";
    }
    return texto;
}

namespace {

// The text read with one separator: the points with the number of the line
// each came from (from 1) and the name as the line gave it, and the first
// line after a header that is no point (0 when every one is), with whether
// it was a point's line gone wrong and why.
struct Lectura {
    char separador;
    std::vector<PuntoPrograma> puntos;
    std::vector<int> lineas;
    std::vector<std::string> nombres;
    int lineaMala = 0;
    bool puntoMalo = false;
    std::string motivo;
    std::string campoMalo;
};

Lectura LeerCon(const std::vector<std::string>& lineas, char separador)
{
    Lectura l{separador, {}, {}, {}, 0, false, {}, {}};
    bool primera = true;
    for (std::size_t i = 0; i < lineas.size() && l.lineaMala == 0; ++i) {
        if (EsComentario(lineas[i]))
            continue;
        PuntoPrograma punto;
        std::string nombre;
        const Linea leida = LeerPunto(lineas[i], separador, punto, nombre, l.motivo, l.campoMalo);
        if (leida == Linea::Punto) {
            l.puntos.push_back(punto);
            l.lineas.push_back(static_cast<int>(i) + 1);
            l.nombres.push_back(nombre);
        } else if (!primera || leida != Linea::Cabecera) {
            l.lineaMala = static_cast<int>(i) + 1;
            l.puntoMalo = leida == Linea::PuntoMalo;
        }
        primera = false;
    }
    return l;
}

// Of two readings that fail, the one more likely to be the text's own: the
// one that read more points, then one that read every line (a header
// alone), then one that split its bad line into a point gone wrong, then the
// one that went further, then the one whose bad field is one word (a field
// with blanks inside comes of splitting at the wrong separator: "P1 100,5
// 200,5" split at commas gives "5 200", a value the user never wrote).
bool MasProbable(const Lectura& a, const Lectura& b)
{
    if (a.puntos.size() != b.puntos.size())
        return a.puntos.size() > b.puntos.size();
    if ((a.lineaMala == 0) != (b.lineaMala == 0))
        return a.lineaMala == 0;
    if (a.puntoMalo != b.puntoMalo)
        return a.puntoMalo;
    if (a.lineaMala != b.lineaMala)
        return a.lineaMala > b.lineaMala;
    const auto unaPalabra = [](const Lectura& l) { return l.campoMalo.find_first_of(" \t") == std::string::npos; };
    return unaPalabra(a) && !unaPalabra(b);
}

const char* NombreSeparador(char separador)
{
    switch (separador) {
    case '\t': return "tabuladores";
    case ';': return "puntos y comas";
    case ',': return "comas";
    default: return "blancos";
    }
}

// The first line two readings take for other points (names or coordinates;
// a code list may be split otherwise and still be the same), 0 when none.
int LineaDistinta(const Lectura& a, const Lectura& b)
{
    const std::size_t n = std::min(a.puntos.size(), b.puntos.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoPrograma& p = a.puntos[i];
        const PuntoPrograma& q = b.puntos[i];
        if (a.lineas[i] != b.lineas[i] || p.nombre != q.nombre || p.x != q.x || p.y != q.y || p.z != q.z)
            return std::min(a.lineas[i], b.lineas[i]);
    }
    if (a.puntos.size() == b.puntos.size())
        return 0;
    return a.puntos.size() > n ? a.lineas[n] : b.lineas[n];
}

std::string EnLinea(int linea, const std::string& texto)
{
    return "Línea " + std::to_string(linea) + ": " + texto;
}

} // namespace

bool LeerTextoPuntos(const std::vector<std::string>& lineas, std::vector<PuntoPrograma>& puntos, std::string& aviso)
{
    puntos.clear();
    aviso.clear();
    // Every separator is tried on the whole text: one that splits only the
    // first line into a point (a code "x;1;2" after blanks) must not be taken.
    std::vector<Lectura> lecturas;
    for (char candidato : {'\t', ';', ',', ' '})
        lecturas.push_back(LeerCon(lineas, candidato));
    const Lectura* elegida = nullptr;
    const Lectura* probable = &lecturas[0];
    for (const Lectura& l : lecturas) {
        if (l.lineaMala == 0 && !l.puntos.empty() && elegida == nullptr)
            elegida = &l;
        if (MasProbable(l, *probable))
            probable = &l;
    }
    if (elegida == nullptr) {
        if (probable->lineaMala == 0)
            aviso = "El texto no contiene ningún punto";
        else if (!probable->motivo.empty())
            aviso = EnLinea(probable->lineaMala, probable->motivo);
        else
            aviso = EnLinea(probable->lineaMala, "no es un punto (nombre, X, Y, cota y códigos separados por "
                                                 "tabuladores, puntos y comas, comas o blancos)");
        return false;
    }
    // No field of a points file holds a tab: a text that every line of which
    // splits into a point at its tabs is read so, whatever else would split it.
    for (const Lectura& otra : lecturas) {
        if (elegida->separador == '\t' || &otra == elegida || otra.lineaMala != 0 || otra.puntos.empty())
            continue;
        if (const int linea = LineaDistinta(*elegida, otra)) {
            aviso = EnLinea(linea, std::string("se lee como otro punto con ") + NombreSeparador(otra.separador) +
                                       " que con " + NombreSeparador(elegida->separador) +
                                       " entre los campos, y el texto no dice cuáles los separan");
            return false;
        }
    }
    conversion::NombresImportados nombres;
    for (std::size_t i = 0; i < elegida->puntos.size(); ++i) {
        std::string motivo = conversion::MotivoRechazo(elegida->puntos[i]);
        if (const int otro = nombres.Anotar(elegida->nombres[i]); motivo.empty() && otro > 0)
            motivo = conversion::MotivoNombreUnido("de la línea", elegida->lineas[static_cast<std::size_t>(otro) - 1]);
        if (!motivo.empty()) {
            aviso = EnLinea(elegida->lineas[i], motivo);
            return false;
        }
    }
    puntos = elegida->puntos;
    return true;
}

} // namespace solkan
