/*
 * Turns the text of cross-sections into a longitudinal profile along offset 0, and measured
 * results into named points. Each section line is parsed into chainage, offset, height and code,
 * and the profile needs only the current point and the one before it. The file version reads
 * everything, converts it in memory and writes only a complete profile.
 */
#include "calc/ConversionesDatos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/LineasTexto.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

// Stands for "no point yet": its chainage keeps the first point read from pairing with it.
constexpr double SIN_ANTERIOR = -100000000.0;
constexpr std::size_t LONGITUD_CODIGO_SECCION = 40;

struct PuntoSeccion {
    double pk, desplazamiento, cota;
    std::string codigo;
};

enum class LineaSeccion { Punto, Pasada, Mala };

// Chainage, offset, elevation, each a whole field read as every data file is
// read (a glued "12.5-3" is no two numbers), and up to 40 characters of
// code. A line without any digit (a heading, an empty line) is passed over;
// any other line that does not hold the three numbers is a bad one.
LineaSeccion LeerPuntoSeccion(std::string_view linea, PuntoSeccion& punto)
{
    std::string texto(linea);
    const char* p = texto.c_str();
    if (*p == '*')
        ++p;
    double valores[3];
    for (double& valor : valores) {
        // Any digit in the line makes it a bad one: "Perfil 3" stops the conversion, "Perfil" is
        // passed over.
        if (!ValorCampo(SiguienteCampo(p), valor))
            return texto.find_first_of("0123456789") == std::string::npos ? LineaSeccion::Pasada : LineaSeccion::Mala;
    }
    punto.pk = valores[0];
    punto.desplazamiento = valores[1];
    punto.cota = valores[2];
    while (*p == ' ' || *p == '\t')
        ++p;
    // The cut to 40 characters comes before the comma is looked for, so a mark beyond that length
    // is not seen.
    std::string codigo(p, std::min(std::strlen(p), LONGITUD_CODIGO_SECCION));
    codigo = codigo.substr(0, codigo.find_first_of("\r\n"));
    const std::size_t coma = codigo.find(',');
    if (coma != std::string::npos) {
        const bool singular = ostrel::platform::CompareNoCase(codigo.substr(coma + 1).c_str(), "Punto Singular") == 0;
        // "EJE,punto singular" becomes "Punto Singular"; "EJE,3" becomes "EJE".
        codigo = singular ? "Punto Singular" : codigo.substr(0, coma);
    }
    punto.codigo = codigo;
    return LineaSeccion::Punto;
}

std::string Formatear(const char* formato, double a, double b, const char* texto = nullptr)
{
    char linea[512];
    if (texto)
        std::snprintf(linea, sizeof linea, formato, a, b, texto);
    else
        std::snprintf(linea, sizeof linea, formato, a, b);
    return linea;
}

} // namespace

bool PerfilLongitudinalDeSecciones(const std::string& secciones, std::string& salida, int& lineaMala)
{
    salida.clear();
    lineaMala = 0;
    PuntoSeccion anterior{SIN_ANTERIOR, SIN_ANTERIOR, SIN_ANTERIOR, {}};
    LineasTexto lineas(secciones);
    LineaTexto linea;
    for (int numero = 1; lineas.Siguiente(linea); ++numero) {
        PuntoSeccion punto;
        const LineaSeccion leida = LeerPuntoSeccion(linea.texto, punto);
        if (leida == LineaSeccion::Mala) {
            salida.clear();
            lineaMala = numero;
            return false;
        }
        if (leida == LineaSeccion::Pasada)
            continue;
        // A point on the axis is written as it stands, with its code. Its offset 0 is not below 0,
        // so the next point does not add a second line.
        if (punto.desplazamiento == 0.0) {
            salida += Formatear("%8.3lf %8.3lf %s\n", punto.pk, punto.cota, punto.codigo.c_str());
        } else if (punto.pk == anterior.pk && anterior.desplazamiento < 0.0 && punto.desplazamiento > 0.0) {
            // Two consecutive points of one chainage on either side of the axis: offsets -4 and 6
            // with heights 100 and 105 give 100 + 5 * 4 / 10 = 102.
            const double cota = InterpolarLineal(anterior.desplazamiento, punto.desplazamiento, anterior.cota,
                                                 punto.cota, 0.0);
            salida += Formatear("%8.3lf %8.3lf\n", punto.pk, cota);
        }
        anterior = punto;
    }
    return true;
}

// Answers 1 when written, 0 without a readable input, -1 when the output cannot be replaced and -2
// for a bad line, the one case that sets *lineaMala.
int ConvertirTransversalALongitudinalFichero(const char* entrada, const char* salida, int* lineaMala)
{
    std::string secciones, perfil;
    int mala = 0;
    if (entrada[0] == '\0' || !ostrel::platform::ReadFileContents(entrada, secciones))
        return 0;
    if (!PerfilLongitudinalDeSecciones(secciones, perfil, mala)) {
        if (lineaMala != nullptr)
            *lineaMala = mala;
        return -2;
    }
    return ostrel::platform::ReplaceFileContents(salida, perfil) ? 1 : -1;
}

void PuntosDeResultados(const Vector<PuntoRes_t>& resultados, Vector<Pun_t>& puntos)
{
    for (int i = 0; i < resultados.NumElementos(); i++) {
        const PuntoRes_t& r = resultados[i];
        Pun_t punto{};
        // Names count from 1 by position in the results, whatever `puntos` already holds, since
        // the new points are added after its own.
        std::snprintf(punto.nombre, sizeof punto.nombre, "%d", i + 1);
        punto.x = r.xMedido;
        punto.y = r.yMedido;
        punto.z = r.zMedido;
        const std::string codigo = std::string(r.descripcion) + "(" + r.notas + ")";
        CopiarTexto(punto.codigo, codigo, sizeof punto.codigo - 1);
        puntos.Anadir(punto);
    }
}
