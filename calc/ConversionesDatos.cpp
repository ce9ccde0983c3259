#include "calc/ConversionesDatos.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/LineasTexto.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

constexpr double SIN_ANTERIOR = -100000000.0;
constexpr std::size_t LONGITUD_CODIGO_SECCION = 40;

struct PuntoSeccion {
    double pk, desplazamiento, cota;
    std::string codigo;
};

// Chainage, offset, elevation and up to 40 characters of code; false when
// the line has fewer than three numbers.
bool LeerPuntoSeccion(std::string_view linea, PuntoSeccion& punto)
{
    std::string texto(linea);
    const char* p = texto.c_str();
    if (*p == '*')
        ++p;
    double valores[3];
    for (double& valor : valores) {
        char* fin = nullptr;
        valor = std::strtod(p, &fin);
        if (fin == p)
            return false;
        p = fin;
    }
    punto.pk = valores[0];
    punto.desplazamiento = valores[1];
    punto.cota = valores[2];
    while (*p == ' ' || *p == '\t')
        ++p;
    std::string codigo(p, std::min(std::strlen(p), LONGITUD_CODIGO_SECCION));
    codigo = codigo.substr(0, codigo.find_first_of("\r\n"));
    const std::size_t coma = codigo.find(',');
    if (coma != std::string::npos) {
        const bool singular = ostrel::platform::CompareNoCase(codigo.substr(coma + 1).c_str(), "Punto Singular") == 0;
        codigo = singular ? "Punto Singular" : codigo.substr(0, coma);
    }
    punto.codigo = codigo;
    return true;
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

std::string PerfilLongitudinalDeSecciones(const std::string& secciones)
{
    std::string salida;
    PuntoSeccion anterior{SIN_ANTERIOR, SIN_ANTERIOR, SIN_ANTERIOR, {}};
    LineasTexto lineas(secciones);
    LineaTexto linea;
    while (lineas.Siguiente(linea)) {
        PuntoSeccion punto;
        if (!LeerPuntoSeccion(linea.texto, punto))
            continue;
        if (punto.desplazamiento == 0.0) {
            salida += Formatear("%8.3lf %8.3lf %s\n", punto.pk, punto.cota, punto.codigo.c_str());
        } else if (punto.pk == anterior.pk && anterior.desplazamiento < 0.0 && punto.desplazamiento > 0.0) {
            const double cota = InterpolarLineal(anterior.desplazamiento, punto.desplazamiento, anterior.cota,
                                                 punto.cota, 0.0);
            salida += Formatear("%8.3lf %8.3lf\n", punto.pk, cota);
        }
        anterior = punto;
    }
    return salida;
}

int ConvertirTransversalALongitudinalFichero(const char* entrada, const char* salida)
{
    std::string secciones;
    if (entrada[0] == '\0' || !ostrel::platform::ReadFileContents(entrada, secciones))
        return 0;
    return ostrel::platform::ReplaceFileContents(salida, PerfilLongitudinalDeSecciones(secciones)) ? 1 : -1;
}

void PuntosDeResultados(const Vector<PuntoRes_t>& resultados, Vector<Pun_t>& puntos)
{
    for (int i = 0; i < resultados.NumElementos(); i++) {
        const PuntoRes_t& r = resultados[i];
        Pun_t punto{};
        std::snprintf(punto.nombre, sizeof punto.nombre, "%d", i + 1);
        punto.x = r.xMedido;
        punto.y = r.yMedido;
        punto.z = r.zMedido;
        const std::string codigo = std::string(r.descripcion) + "(" + r.notas + ")";
        CopiarTexto(punto.codigo, codigo, sizeof punto.codigo - 1);
        puntos.Anadir(punto);
    }
}
