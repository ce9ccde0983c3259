#include "plugins/solkan/TextoDelimitado.h"

#include <algorithm>
#include <cstdio>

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
// them is the code list as it stands.
std::vector<std::string> Palabras(const std::string& linea, std::string& resto)
{
    std::vector<std::string> palabras;
    std::size_t i = 0;
    while (palabras.size() < 4) {
        i = linea.find_first_not_of(" \t", i);
        if (i == std::string::npos)
            break;
        const std::size_t fin = std::min(linea.find_first_of(" \t", i), linea.size());
        palabras.push_back(linea.substr(i, fin - i));
        i = fin;
    }
    resto = i < linea.size() ? ostrel::platform::TrimBlanks(linea.substr(i)) : "";
    return palabras;
}

bool Numero(std::string campo, bool comaDecimal, double& valor)
{
    if (comaDecimal && campo.find('.') == std::string::npos && campo.find(',') == campo.rfind(','))
        campo = conversion::Sustituir(campo, ",", '.');
    return conversion::LeerNumero(campo, valor);
}

// 1 a point, 0 a line whose coordinates are not numbers, -1 a line with no
// name or too few fields.
int LeerPunto(const std::string& linea, char separador, PuntoPrograma& punto)
{
    const bool comaDecimal = separador == '\t' || separador == ';';
    std::string restoBlancos;
    const std::vector<std::string> campos =
        separador == ' ' ? Palabras(linea, restoBlancos) : Campos(linea, separador);
    if (campos.size() < 3 || campos[0].empty())
        return -1;
    punto = PuntoPrograma();
    punto.nombre = campos[0];
    if (!Numero(campos[1], comaDecimal, punto.x) || !Numero(campos[2], comaDecimal, punto.y))
        return 0;
    std::size_t codigos = 3;
    if (campos.size() > 3 && Numero(campos[3], comaDecimal, punto.z))
        codigos = 4;
    if (separador == ' ') {
        const std::string codigo = codigos == 4 ? restoBlancos : campos.size() > 3 ? campos[3] + " " + restoBlancos : "";
        punto.codigo = ostrel::platform::TrimBlanks(codigo);
    } else {
        for (std::size_t i = codigos; i < campos.size(); ++i)
            if (!campos[i].empty())
                punto.codigo += (punto.codigo.empty() ? "" : ",") + campos[i];
    }
    punto = conversion::PuntoAjustado(punto);
    return 1;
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

bool LeerTextoPuntos(const std::vector<std::string>& lineas, std::vector<PuntoPrograma>& puntos)
{
    puntos.clear();
    char separador = 0;
    bool primera = true;
    for (const std::string& linea : lineas) {
        if (EsComentario(linea))
            continue;
        PuntoPrograma punto;
        if (separador == 0) {
            for (char candidato : {'\t', ';', ',', ' '})
                if (LeerPunto(linea, candidato, punto) == 1) {
                    separador = candidato;
                    break;
                }
        }
        const bool esPunto = separador != 0 && LeerPunto(linea, separador, punto) == 1;
        if (!esPunto && primera) {
            primera = false;
            continue;
        }
        primera = false;
        if (!esPunto)
            return false;
        puntos.push_back(punto);
    }
    return true;
}

} // namespace solkan
