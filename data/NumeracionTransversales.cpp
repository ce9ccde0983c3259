#include "data/NumeracionTransversales.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Rutas.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"
#include "platform/Files.h"

namespace {

constexpr double LIMITE_EJE = 0.009;

// A cross-section line: chainage, offset and elevation, then an optional code.
bool ParsearPuntoSeccion(std::string_view texto, PuntoSeccion& punto)
{
    std::string linea(texto);
    char* cursor = linea.data();
    double* valores[] = {&punto.pk, &punto.desplazamiento, &punto.cota};
    for (double* valor : valores) {
        char* campo = SiguienteCampo(cursor, " \t");
        if (!campo)
            return false;
        *valor = std::atof(campo);
    }
    char* codigo = SiguienteCampo(cursor, " \t");
    CopiarTexto(punto.codigo, codigo ? codigo : "", sizeof punto.codigo - 1);
    return true;
}

bool LeerPuntos(const char* ruta, std::vector<PuntoSeccion>& puntos)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas))
        return false;
    for (const LineaTexto& linea : lineas) {
        PuntoSeccion punto;
        if (ParsearPuntoSeccion(linea.texto, punto))
            puntos.push_back(punto);
    }
    return true;
}

// Empty or repeated codes (without regard to case) on one side.
bool CodigosDefectuosos(const std::vector<const PuntoSeccion*>& lado)
{
    for (std::size_t i = 0; i < lado.size(); ++i) {
        if (!lado[i]->codigo[0])
            return true;
        for (std::size_t j = i + 1; j < lado.size(); ++j) {
            if (CompararNombres(lado[i]->codigo, lado[j]->codigo) == 0)
                return true;
        }
    }
    return false;
}

void Numerar(PuntoSeccion punto, int numero, std::vector<PuntoSeccion>& salida)
{
    std::snprintf(punto.codigo, sizeof punto.codigo, "%d", numero);
    salida.push_back(punto);
}

void NumerarSeccion(const std::vector<PuntoSeccion>& seccion, std::vector<PuntoSeccion>& salida)
{
    int n = static_cast<int>(seccion.size());
    int v = ContarPuntosIzquierda(seccion);
    if (v < n) {
        // A second point at offset 0 is numbered with the right side, so
        // that it is written back without repeating the axis code.
        int numero = 1;
        for (int j = v + 1; j < n; ++j)
            Numerar(seccion[j], numero++, salida);
        numero = 1;
        for (int k = v - 1; k >= 0; --k)
            Numerar(seccion[k], numero++, salida);
        Numerar(seccion[v], 0, salida);
        return;
    }
    int derecha = ContarPuntosDerecha(seccion);
    int izquierda = 1;
    for (int k = n - 1; k >= 0; --k) {
        if (seccion[k].desplazamiento > 0)
            Numerar(seccion[k], derecha--, salida);
        else
            Numerar(seccion[k], izquierda++, salida);
    }
}

} // namespace

int ComprobarCodigosTransversal(const char* ruta)
{
    std::vector<PuntoSeccion> puntos;
    if (!LeerPuntos(ruta, puntos) || puntos.empty())
        return 0;
    double primera = puntos.front().pk;
    std::vector<const PuntoSeccion*> derecha, izquierda;
    for (const PuntoSeccion& p : puntos) {
        if (p.pk != primera)
            break;
        (p.desplazamiento >= 0 ? derecha : izquierda).push_back(&p);
    }
    return CodigosDefectuosos(derecha) || CodigosDefectuosos(izquierda) ? 1 : 0;
}

int ContarPuntosIzquierda(const std::vector<PuntoSeccion>& seccion)
{
    for (std::size_t i = 0; i < seccion.size(); ++i) {
        if (seccion[i].desplazamiento >= 0 && seccion[i].desplazamiento < LIMITE_EJE)
            return static_cast<int>(i);
    }
    return static_cast<int>(seccion.size());
}

int ContarPuntosDerecha(const std::vector<PuntoSeccion>& seccion)
{
    return static_cast<int>(
        std::count_if(seccion.begin(), seccion.end(), [](const PuntoSeccion& p) { return p.desplazamiento > 0; }));
}

void NumerarCodigosTransversales(const char* ruta)
{
    if (!ComprobarCodigosTransversal(ruta))
        return;
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(ruta, contenido))
        return;
    char base[256];
    CopiarTexto(base, ruta, 255);
    QuitarExtension(base);
    // The file as it was stays beside it, as a ".tmp" copy.
    std::string copia = std::string(base) + ".tmp";
    if (!ostrel::platform::ReplaceFileContents(copia, contenido))
        return;

    std::vector<PuntoSeccion> puntos;
    LeerPuntos(ruta, puntos);
    std::vector<double> secciones;
    for (const PuntoSeccion& p : puntos) {
        if (std::find(secciones.begin(), secciones.end(), p.pk) == secciones.end())
            secciones.push_back(p.pk);
    }
    std::vector<PuntoSeccion> salida;
    for (double pk : secciones) {
        std::vector<PuntoSeccion> seccion;
        for (const PuntoSeccion& p : puntos) {
            if (p.pk == pk)
                seccion.push_back(p);
        }
        // In offset order, so that the numbers run outward from the axis
        // whatever order the file lists the points in.
        std::stable_sort(seccion.begin(), seccion.end(), [](const PuntoSeccion& a, const PuntoSeccion& b) {
            return a.desplazamiento < b.desplazamiento;
        });
        NumerarSeccion(seccion, salida);
    }
    std::stable_sort(salida.begin(), salida.end(), [](const PuntoSeccion& a, const PuntoSeccion& b) {
        return a.pk != b.pk ? a.pk < b.pk : a.desplazamiento < b.desplazamiento;
    });
    std::string texto;
    char linea[LONGITUD_LINEA_FORMATEADA];
    for (const PuntoSeccion& p : salida) {
        std::snprintf(linea, sizeof linea, "%8.3lf %8.3lf %8.3lf %s\n", p.pk, p.desplazamiento, p.cota, p.codigo);
        texto += linea;
    }
    if (ostrel::platform::ReplaceFileContents(ruta, texto))
        BorrarFichero((std::string(base) + ".bin").c_str());
}

void ComprobarTransversalesProyecto()
{
    Vector<Cadena_t> lista(128);
    if (!LeerTransversalesProyecto(lista))
        return;
    for (int i = 0; i < lista.NumElementos(); ++i) {
        if (lista[i].Texto()[0])
            NumerarCodigosTransversales(lista[i].Texto());
    }
}
