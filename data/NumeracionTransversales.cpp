#include "data/NumeracionTransversales.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "data/CamposLinea.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"
#include "platform/Files.h"

namespace {

constexpr double LIMITE_EJE = 0.009;

// A cross-section file as the numbering sees it, read once: its points in
// file order, and the first line that looks like a point but is none.
struct Lectura {
    std::string contenido;
    std::vector<LineaTexto> lineas;
    std::vector<PuntoSeccion> puntos;
    int lineaMala = 0;
};

bool Leer(const char* ruta, Lectura& l)
{
    if (!LeerLineasFichero(ruta, l.contenido, l.lineas))
        return false;
    std::string buffer;
    l.puntos.reserve(l.lineas.size());
    for (std::size_t i = 0; i < l.lineas.size(); ++i) {
        if (!EsLineaRegistro(l.lineas[i]))
            continue;
        buffer.assign(l.lineas[i].texto);
        PuntoSeccion punto;
        double valores[3];
        if (!ParsearCamposPuntoSeccion(buffer.c_str(), valores, punto.codigo, sizeof punto.codigo)) {
            if (l.lineaMala == 0)
                l.lineaMala = static_cast<int>(i) + 1;
            continue;
        }
        punto.pk = valores[0];
        punto.desplazamiento = valores[1];
        punto.cota = valores[2];
        punto.linea = static_cast<int>(i);
        l.puntos.push_back(punto);
    }
    return true;
}

// Codes compare without regard to the case of A to Z (CompararNombres).
std::string ClaveCodigo(const char* codigo)
{
    std::string clave(codigo);
    for (char& c : clave)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return clave;
}

// Empty or repeated codes on one side.
bool CodigosDefectuosos(const std::vector<const PuntoSeccion*>& lado)
{
    std::unordered_set<std::string> vistos;
    for (const PuntoSeccion* p : lado)
        if (!p->codigo[0] || !vistos.insert(ClaveCodigo(p->codigo)).second)
            return true;
    return false;
}

// The check on the first section: the run of points from the first point
// of the file up to the first of another chainage.
bool NecesitaNumeracion(const std::vector<PuntoSeccion>& puntos)
{
    if (puntos.empty())
        return false;
    const double primera = puntos.front().pk;
    std::vector<const PuntoSeccion*> derecha, izquierda;
    for (const PuntoSeccion& p : puntos) {
        if (p.pk != primera)
            break;
        (p.desplazamiento >= 0 ? derecha : izquierda).push_back(&p);
    }
    return CodigosDefectuosos(derecha) || CodigosDefectuosos(izquierda);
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

// A number written with three decimals when they say all of it, else with
// as many as it takes to read back the same value: a chainage of 20.0004
// must not become the section at 20.000.
std::string NumeroExacto(double valor)
{
    char texto[64];
    for (int decimales = 3; decimales <= 17; ++decimales) {
        std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
        double leido;
        if (LeerCampoReal(texto, leido) && leido == valor)
            return texto;
    }
    std::snprintf(texto, sizeof texto, "%.17g", valor);
    return texto;
}

std::string LineaPunto(const PuntoSeccion& p)
{
    char linea[LONGITUD_LINEA_FORMATEADA];
    std::snprintf(linea, sizeof linea, "%8s %8s %8s %s\n", NumeroExacto(p.pk).c_str(),
                  NumeroExacto(p.desplazamiento).c_str(), NumeroExacto(p.cota).c_str(), p.codigo);
    return linea;
}

// The renumbered file: every point with its new code, sorted by chainage
// and offset, and every other line of the file (comments, headings, blank
// lines) just before the point that followed it in the file.
std::string Renumerado(Lectura& l)
{
    // Sorted in place; which lines held points stays in their line numbers.
    std::vector<PuntoSeccion>& puntos = l.puntos;
    std::vector<bool> esPunto(l.lineas.size(), false);
    for (const PuntoSeccion& p : puntos)
        esPunto[static_cast<std::size_t>(p.linea)] = true;
    std::stable_sort(puntos.begin(), puntos.end(), [](const PuntoSeccion& a, const PuntoSeccion& b) {
        return a.pk != b.pk ? a.pk < b.pk : a.desplazamiento < b.desplazamiento;
    });
    std::vector<PuntoSeccion> salida;
    salida.reserve(puntos.size());
    std::vector<PuntoSeccion> seccion;
    for (std::size_t i = 0; i < puntos.size();) {
        std::size_t j = i;
        while (j < puntos.size() && puntos[j].pk == puntos[i].pk)
            ++j;
        seccion.assign(puntos.begin() + static_cast<std::ptrdiff_t>(i), puntos.begin() + static_cast<std::ptrdiff_t>(j));
        NumerarSeccion(seccion, salida);
        i = j;
    }
    std::stable_sort(salida.begin(), salida.end(), [](const PuntoSeccion& a, const PuntoSeccion& b) {
        return a.pk != b.pk ? a.pk < b.pk : a.desplazamiento < b.desplazamiento;
    });

    // The other lines, each tied to the point line that follows it.
    const int sinPunto = static_cast<int>(l.lineas.size());
    std::vector<int> siguientePunto(l.lineas.size() + 1, sinPunto);
    for (int k = sinPunto - 1; k >= 0; --k)
        siguientePunto[static_cast<std::size_t>(k)] = esPunto[static_cast<std::size_t>(k)] ? k : siguientePunto[static_cast<std::size_t>(k) + 1];
    std::vector<std::vector<int>> antesDe(l.lineas.size() + 1);
    for (int k = 0; k < sinPunto; ++k)
        if (!esPunto[static_cast<std::size_t>(k)])
            antesDe[static_cast<std::size_t>(siguientePunto[static_cast<std::size_t>(k)])].push_back(k);

    std::string texto;
    texto.reserve(l.contenido.size() + l.contenido.size() / 4);
    auto emitirOtras = [&](int ancla) {
        for (int k : antesDe[static_cast<std::size_t>(ancla)]) {
            if (!texto.empty() && !TerminaEnSalto(texto))
                texto += '\n';
            texto.append(l.lineas[static_cast<std::size_t>(k)].bytes);
        }
    };
    for (const PuntoSeccion& p : salida) {
        emitirOtras(p.linea);
        if (!texto.empty() && !TerminaEnSalto(texto))
            texto += '\n';
        texto += LineaPunto(p);
    }
    emitirOtras(sinPunto);
    return texto;
}

} // namespace

int ComprobarCodigosTransversal(const char* ruta)
{
    Lectura l;
    if (!Leer(ruta, l))
        return 0;
    return NecesitaNumeracion(l.puntos) ? 1 : 0;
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

// One read of the file; a line that looks like a point but is none stops
// the numbering before anything is written, and the user is told which.
int NumerarCodigosTransversales(const char* ruta)
{
    Lectura l;
    if (!Leer(ruta, l) || !NecesitaNumeracion(l.puntos))
        return 1;
    if (l.lineaMala > 0) {
        AvisarLineaNoValida(ruta, l.lineaMala);
        return 0;
    }
    char base[256];
    CopiarTexto(base, ruta, 255);
    QuitarExtension(base);
    // The file as it was stays beside it, as a ".tmp" copy.
    const std::string copia = std::string(base) + ".tmp";
    if (!ostrel::platform::ReplaceFileContents(copia, l.contenido)) {
        MensajeError(2, 8, 110, copia);
        return 0;
    }
    if (!ostrel::platform::ReplaceFileContents(ruta, Renumerado(l))) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    // An index that cannot go is older than the file now: its reader builds
    // it again.
    BorrarFichero((std::string(base) + ".bin").c_str());
    return 1;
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
