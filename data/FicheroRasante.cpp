#include "data/FicheroRasante.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"

namespace {

const double TOLERANCIA_PK = 0.0001;

CalculoCurvaRasante calculoCurva = nullptr;

// The vertices of a file: every record line must parse. The number of the
// first line that does not goes to `lineaMala` when given.
int LeerVertices(const char* ruta, std::vector<Ras_t>& vertices, int* lineaMala = nullptr)
{
    int mala = 0;
    int abierto = RecorrerLineasRegistro(ruta, [&](char* linea, int numeroLinea) {
        Ras_t vertice;
        if (!ParsearRasante(vertice, linea)) {
            mala = numeroLinea;
            return false;
        }
        vertices.push_back(vertice);
        return true;
    });
    if (lineaMala != nullptr)
        *lineaMala = mala;
    return abierto && mala == 0;
}

std::string LineaRasante(const Ras_t& vertice)
{
    char texto[LONGITUD_LINEA_FORMATEADA];
    FormatearRasante(texto, vertice);
    return texto;
}

} // namespace

int ParsearRasante(Ras_t& vertice, char* linea)
{
    char* cursor = linea;
    Ras_t leido;
    for (double* valor : {&leido.pk, &leido.cota, &leido.parametro, &leido.tangente, &leido.flecha}) {
        char* campo = SiguienteCampo(cursor, " \t\r\n");
        if (!campo || !LeerCampoReal(campo, *valor))
            return 0;
    }
    vertice = leido;
    return 1;
}

int FormatearRasante(char* texto, const Ras_t& v)
{
    std::snprintf(texto, LONGITUD_LINEA_FORMATEADA, "%0.3lf %0.3lf %0.3lf %0.3lf %0.3lf\n", v.pk, v.cota,
                  v.parametro, v.tangente, v.flecha);
    return 1;
}

int CompararRasantesPorPk(const Ras_t& a, const Ras_t& b)
{
    return a.pk < b.pk ? -1 : a.pk > b.pk ? 1 : 0;
}

void InicializarRasante(Ras_t& vertice)
{
    vertice.pk = vertice.cota = vertice.parametro = vertice.tangente = vertice.flecha = COORDENADA_DESCONOCIDA;
}

int LeerVerticesRasante(Vector<Ras_t>& vertices, const char* ruta)
{
    std::vector<Ras_t> leidos;
    if (!LeerVertices(ruta, leidos))
        return 0;
    for (const Ras_t& v : leidos)
        vertices.Anadir(v);
    return 1;
}

int BuscarPkAnteriorRasante(const char* pk, const char* ruta, int& indice)
{
    double x = 0.0;
    std::vector<Ras_t> vertices;
    if (!LeerCampoReal(SinBlancos(pk), x) || !ostrel::platform::FileExists(ruta) || !LeerVertices(ruta, vertices)) {
        indice = -10;
        return 0;
    }
    int n = static_cast<int>(vertices.size());
    double mejor = 100000000.0;
    int k = n;
    for (int i = 0; i < n; ++i) {
        double d = std::fabs(vertices[i].pk - x);
        if (d < TOLERANCIA_PK) {
            indice = i;
            return 1;
        }
        if (d < mejor) {
            mejor = d;
        } else if (x < vertices[i].pk) {
            k = i;
            break;
        }
    }
    indice = k > 0 ? k - 1 : 0;
    return 1;
}

int BuscarPkExactoRasante(double pk, const char* ruta, int& indice)
{
    if (!ostrel::platform::FileExists(ruta) || !std::isfinite(pk))
        return 0;
    std::vector<Ras_t> vertices;
    LeerVertices(ruta, vertices);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (std::fabs(pk - vertices[i].pk) < TOLERANCIA_PK) {
            indice = static_cast<int>(i);
            return 1;
        }
    }
    indice = -10;
    return 0;
}

int LeerVerticeRasante(const char* ruta, int indice, Ras_t& vertice)
{
    std::vector<Ras_t> vertices;
    if (indice < 0 || !LeerVertices(ruta, vertices) || indice >= static_cast<int>(vertices.size()))
        return 0;
    vertice = vertices[indice];
    return 1;
}

int ContarVerticesRasante(const char* ruta)
{
    std::vector<Ras_t> vertices;
    if (!LeerVertices(ruta, vertices))
        return -1;
    return static_cast<int>(vertices.size());
}

int LeerPkRasante(double& pk, const char* ruta, int indice)
{
    Ras_t vertice;
    if (!LeerVerticeRasante(ruta, indice, vertice))
        return 0;
    pk = vertice.pk;
    return 1;
}

int LeerPkExtremosRasante(const char* ruta, double& primero, double& ultimo)
{
    std::vector<Ras_t> vertices;
    if (!LeerVertices(ruta, vertices) || vertices.empty())
        return 0;
    primero = vertices.front().pk;
    ultimo = vertices.back().pk;
    return 1;
}

int MostrarRasante(std::string textos[5], const char* ruta, int indice)
{
    Ras_t v;
    if (!LeerVerticeRasante(ruta, indice, v))
        return 0;
    double valores[] = {v.pk, v.cota, v.parametro, v.tangente, v.flecha};
    char numero[64];
    for (int k = 0; k < 5; ++k) {
        std::snprintf(numero, sizeof numero, "%0.3lf", valores[k]);
        textos[k] = numero;
    }
    return 1;
}

void TitulosColumnasRasante(std::string textos[6])
{
    Configuracion_t configuracion;
    int parabolico = CargarConfiguracion(&configuracion) ? configuracion.TipoAcuerdo != 0 : 1;
    textos[0] = LeeMensaje(0, 6, 126);
    textos[1] = LeeMensaje(0, 6, 140);
    textos[2] = parabolico ? LeeMensaje(0, 6, 141) : LeeMensaje(0, 6, 129);
    textos[3] = LeeMensaje(0, 6, 142);
    textos[4] = LeeMensaje(0, 6, 143);
    textos[5].clear();
}

int LeerFicheroRasante(Ras_t* tabla, const char* ruta, int capacidad)
{
    std::vector<Ras_t> vertices;
    int lineaMala = 0;
    if (!LeerVertices(ruta, vertices, &lineaMala)) {
        if (lineaMala > 0)
            AvisarLineaNoValida(ruta, lineaMala);
        return 0;
    }
    // The file may have grown since the caller counted it, and lines too
    // long for a record are not counted: never past the caller's table.
    if (static_cast<int>(vertices.size()) > capacidad)
        return 0;
    std::copy(vertices.begin(), vertices.end(), tabla);
    return 1;
}

int CargarFicheroRasante(Ras_t* tabla, const char* ruta, int capacidad)
{
    return LeerFicheroRasante(tabla, ruta, capacidad);
}

int EscribirFicheroRasante(const char* ruta, const Ras_t* tabla, int n)
{
    void (*canonico)(const Ras_t&, Ras_t&) = [](const Ras_t& v, Ras_t& c) { c = v; };
    if (ReescribirRegistros(ruta, tabla, n, ParsearRasante, LineaRasante, canonico))
        return 1;
    MensajeError(2, 8, 110, ruta);
    return 0;
}

int PendienteRasanteEnPk(double& pendiente, const Ras_t* v, int n, double pk)
{
    pendiente = 0.0;
    if (!std::isfinite(pk))
        return 0;
    if (n < 2)
        return 1;
    // Before the first or past the last vertex the nearest grade goes on.
    if (pk < v[0].pk)
        pk = (v[0].pk + v[1].pk) / 2.0;
    else if (pk > v[n - 1].pk)
        pk = (v[n - 2].pk + v[n - 1].pk) / 2.0;
    double cotaAntes = 0.0, pkAntes = pk;
    double cotaDespues = 0.0, pkDespues = pk;
    for (int i = 0; i < n; ++i) {
        if (pk >= v[i].pk) {
            cotaAntes = v[i].cota;
            pkAntes = v[i].pk;
        }
        if (pk <= v[i].pk) {
            cotaDespues = v[i].cota;
            pkDespues = v[i].pk;
            break;
        }
    }
    double dk = pkAntes - pkDespues;
    if (std::fabs(dk) < TOLERANCIA_PK)
        return 1;
    pendiente = (cotaAntes - cotaDespues) / dk;
    if (std::fabs(pendiente) < 0.001)
        pendiente = 0.0;
    return 1;
}

int PendienteRasanteFichero(double& pendiente, const char* ruta, double pk)
{
    std::vector<Ras_t> vertices;
    if (!LeerVertices(ruta, vertices)) {
        MensajeError(0, 5, 62);
        pendiente = 0.0;
        return 0;
    }
    return PendienteRasanteEnPk(pendiente, vertices.data(), static_cast<int>(vertices.size()), pk);
}

CalculoCurvaRasante FijarCalculoCurvaRasante(CalculoCurvaRasante calculo)
{
    return std::exchange(calculoCurva, calculo);
}

int AjustarModoCurvasRasante(const char* ruta)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return 0;
    std::vector<Ras_t> vertices;
    if (!LeerVertices(ruta, vertices))
        return 0;
    int n = static_cast<int>(vertices.size());
    if (n < 3 || !calculoCurva)
        return 0;
    int i = 1;
    while (i < n - 1 && vertices[i].parametro == 0.0)
        ++i;
    if (i >= n - 1)
        return 0;
    Ras_t guardado = vertices[i];
    std::vector<Ras_t> tabla(vertices);
    tabla.push_back(Ras_t{});
    calculoCurva(tabla.data(), n, i, configuracion.TipoAcuerdo);
    if (std::fabs(tabla[i].tangente - guardado.tangente) <= TOLERANCIA_PK
        && std::fabs(tabla[i].flecha - guardado.flecha) <= TOLERANCIA_PK)
        return 1;
    configuracion.TipoAcuerdo = configuracion.TipoAcuerdo != 0 ? 0 : 1;
    if (!GuardarConfiguracion(configuracion)) {
        MensajeError(0, 5, 60);
        return 0;
    }
    return 1;
}

namespace {

int ParsearRasanteRegistro(void* registro, const char* linea, const char* ruta)
{
    std::string copia(linea);
    (void)ruta;
    return ParsearRasante(*static_cast<Ras_t*>(registro), copia.data());
}

int FormatearRasanteRegistro(std::string& texto, const void* registro)
{
    texto += LineaRasante(*static_cast<const Ras_t*>(registro));
    return 1;
}

int MismaClaveRasante(const void* a, const void* b)
{
    const Ras_t& ra = *static_cast<const Ras_t*>(a);
    const Ras_t& rb = *static_cast<const Ras_t*>(b);
    return ra.pk == rb.pk;
}

} // namespace

const OperacionesTipoFichero OperacionesRasante = {static_cast<int>(sizeof(Ras_t)), ParsearRasanteRegistro,
                                                   FormatearRasanteRegistro, MismaClaveRasante};
