#include "plugins/common/PuntosPrograma.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Files.h"
#include "platform/TextCompare.h"
#include "platform/TextLines.h"
#include "plugins/common/Texto.h"

namespace conversion {

namespace {

constexpr const char* SEPARADORES = " ,\t\n";
constexpr std::size_t LARGO_NOMBRE = 63;
constexpr std::size_t LARGO_CODIGO = 256;
constexpr std::size_t LARGO_MARCA = 32;

// The program's record lines: at least 5 characters before the line end,
// not a '*' comment.
bool EsLineaRegistro(const std::string& linea)
{
    return linea.size() >= 5 && linea[0] != '*';
}

bool EsIntercambio(const std::string& ruta)
{
    const std::size_t punto = ruta.rfind('.');
    const std::string extension = punto == std::string::npos ? ruta : ruta.substr(punto + 1);
    return ostrel::platform::CompareNoCase(extension.c_str(), "prn") == 0
           || ostrel::platform::CompareNoCase(extension.c_str(), "csv") == 0;
}

// The next field at `i` of `linea`, ended by one of SEPARADORES; `i` moves
// one character past its end, as the program's field cutter leaves it.
bool SiguienteCampo(const std::string& linea, std::size_t& i, std::string& campo, char* terminador = nullptr)
{
    while (i < linea.size() && std::strchr(SEPARADORES, linea[i]))
        ++i;
    if (i >= linea.size())
        return false;
    const std::size_t inicio = i;
    while (i < linea.size() && !std::strchr(SEPARADORES, linea[i]))
        ++i;
    campo = linea.substr(inicio, i - inicio);
    if (terminador)
        *terminador = i < linea.size() ? linea[i] : '\0';
    if (i < linea.size())
        ++i;
    return true;
}

// The code list runs to a tab or the line end; after a tab comes the mark.
void LeerCodigoYMarca(PuntoPrograma& punto, const std::string& linea, std::size_t i)
{
    const std::size_t tab = linea.find('\t', i);
    punto.codigo = ostrel::platform::TrimBlanks(linea.substr(i, tab == std::string::npos ? std::string::npos : tab - i));
    if (tab != std::string::npos) {
        const std::string resto = linea.substr(tab + 1);
        punto.marca = resto.substr(0, resto.find_first_of(" \t"));
    }
}

bool LeerNombreYCoordenadas(PuntoPrograma& punto, const std::string& linea, std::size_t& i, int coordenadas)
{
    std::string campo;
    if (!SiguienteCampo(linea, i, punto.nombre))
        return false;
    double* numeros[] = {&punto.x, &punto.y, &punto.z};
    for (int k = 0; k < coordenadas; ++k) {
        if (!SiguienteCampo(linea, i, campo))
            return false;
        *numeros[k] = std::atof(campo.c_str());
    }
    return true;
}

bool ParsearPunto(PuntoPrograma& punto, const std::string& linea)
{
    std::size_t i = 0;
    if (!LeerNombreYCoordenadas(punto, linea, i, 3))
        return false;
    LeerCodigoYMarca(punto, linea, i);
    return true;
}

// "prn" and "csv": z only when the third field is a non-zero number with a
// decimal point, else that field is the code.
bool ParsearPuntoIntercambio(PuntoPrograma& punto, const std::string& linea)
{
    std::size_t i = 0;
    if (!LeerNombreYCoordenadas(punto, linea, i, 2))
        return false;
    std::string campo;
    char terminador = '\0';
    if (!SiguienteCampo(linea, i, campo, &terminador))
        return true;
    if (std::atof(campo.c_str()) != 0 && campo.find('.') != std::string::npos) {
        punto.z = std::atof(campo.c_str());
        if (terminador != '\n' && terminador != '\0')
            LeerCodigoYMarca(punto, linea, i);
        return true;
    }
    punto.codigo = campo;
    return true;
}

} // namespace

bool LeerPuntosPrograma(const std::string& ruta, std::vector<PuntoPrograma>& puntos)
{
    std::vector<std::string> lineas;
    if (!LeerLineas(ruta, lineas))
        return false;
    const bool intercambio = EsIntercambio(ruta);
    puntos.clear();
    for (std::string& linea : lineas) {
        if (!EsLineaRegistro(linea))
            continue;
        linea.push_back('\n');
        PuntoPrograma punto;
        if (intercambio ? ParsearPuntoIntercambio(punto, linea) : ParsearPunto(punto, linea))
            puntos.push_back(punto);
    }
    return true;
}

PuntoPrograma PuntoAjustado(const PuntoPrograma& punto)
{
    PuntoPrograma p = punto;
    p.nombre = Sustituir(ostrel::platform::TrimBlanks(p.nombre), " ,\t\r\n", '_').substr(0, LARGO_NOMBRE);
    p.codigo = ostrel::platform::TrimBlanks(Sustituir(p.codigo, "\t\r\n", ' ')).substr(0, LARGO_CODIGO);
    p.marca = Sustituir(ostrel::platform::TrimBlanks(p.marca), " \t\r\n", '_').substr(0, LARGO_MARCA);
    return p;
}

bool EscribirPuntosPrograma(const std::string& ruta, const std::vector<PuntoPrograma>& puntos)
{
    std::string texto;
    for (const PuntoPrograma& original : puntos) {
        const PuntoPrograma p = PuntoAjustado(original);
        // As the program writes a point: the mark, when there is one, after a tab.
        char numeros[1024];
        std::snprintf(numeros, sizeof numeros, " %0.3lf %0.3lf %0.3lf ", p.x, p.y, p.z);
        texto += p.nombre + numeros + p.codigo + (p.marca.empty() ? " " : "\t") + p.marca + "\n";
    }
    return ostrel::platform::ReplaceFileContents(ruta, texto);
}

} // namespace conversion
