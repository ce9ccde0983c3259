#include "road/Rasante.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/RegistrosFichero.h"
#include "geometria/Geometria.h"
#include "platform/Encoding.h"

// Legend: pk chainage, cota elevation, g1/g2 incoming/outgoing grade, d = g2 - g1,
// Delta = atan(g1) - atan(g2) the deflection of a circular curve (radians),
// T tangent length, Kv parabola parameter, R radius, f fifth value.
//
// The fifth value has one meaning per mode. Parabolic: the mid-ordinate
// T*|d|/4. Circular: the length of the arc, |R*Delta|, which is what the
// derivations store and what files written by this system carry (the mode
// check on opening a project recomputes it, and tells the modes apart by
// it). The circular elevation never reads it as the distance from the vertex
// to the curve's middle point: it takes that distance, T*tan(Delta/4), from
// the tangent length, which fixes the circle tangent to both grades.

namespace {

constexpr double MARGEN_CURVA = 0.0001;        // chainage margin inside a curve's ends
constexpr double PENDIENTE_VERTICAL = 1e8;     // grade between vertices of one chainage
constexpr double TOLERANCIA_DESVIO = 1e-12;    // no curve without a grade change

// The configuration record is 2728 bytes read from disk: read it once and
// again only when the file's modification time changes (one status call
// instead of a read per elevation). A file modified within the clock's
// granularity of our read cannot be told apart from an unchanged one, so it
// is read again until it has been quiet for a while, as version control
// systems treat "racily clean" files.
struct CacheTipoAcuerdo {
    std::string ruta;
    std::filesystem::path disco;
    std::filesystem::file_time_type modificado{};
    std::filesystem::file_time_type leidoEn{};
    int tipo = 1;
    bool valido = false;
};

constexpr auto MARGEN_RELOJ_FICHEROS = std::chrono::seconds(2);

CacheTipoAcuerdo cacheTipo;

int LeerTipoAcuerdo(int& tipo)
{
    namespace fs = std::filesystem;
    if (cacheTipo.ruta != RutaConfiguracion) {
        cacheTipo.ruta = RutaConfiguracion;
        cacheTipo.disco = fs::path(ostrel::platform::Cp1252ToUtf8(cacheTipo.ruta));
        cacheTipo.valido = false;
    }
    std::error_code error;
    const auto modificado = fs::last_write_time(cacheTipo.disco, error);
    if (!error && cacheTipo.valido && cacheTipo.modificado == modificado
        && modificado + MARGEN_RELOJ_FICHEROS < cacheTipo.leidoEn) {
        tipo = cacheTipo.tipo;
        return 1;
    }
    cacheTipo.valido = false;
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return 0;
    tipo = configuracion.TipoAcuerdo;
    if (!error) {
        cacheTipo.modificado = modificado;
        cacheTipo.leidoEn = fs::file_time_type::clock::now();
        cacheTipo.tipo = tipo;
        cacheTipo.valido = true;
    }
    return 1;
}

double Pendiente(const Ras_t* v, int desde) { return PendienteEntreVertices(&v[desde], &v[desde + 1]); }

double DesvioCircular(const Ras_t* v, int i)
{
    return std::atan(Pendiente(v, i - 1)) - std::atan(Pendiente(v, i));
}

// Half the tangent length on each side must stay between the neighbouring vertices.
bool SolapaConVecinos(const Ras_t* v, int i, double tangente)
{
    return v[i].pk - tangente / 2 < v[i - 1].pk || v[i].pk + tangente / 2 > v[i + 1].pk;
}

// Distance from the vertex to the middle of the circular curve that touches
// both grades T from the vertex: R*(1/cos(Delta/2) - 1) with R = T/tan(Delta/2).
double BisectrizDesdeTangente(double tangente, double desvio)
{
    return std::fabs(tangente * std::tan(desvio / 4));
}

double CotaEnTangentes(const Ras_t* v, int i, double pk)
{
    return pk <= v[i].pk ? InterpolarLineal(v[i - 1].pk, v[i].pk, v[i - 1].cota, v[i].cota, pk)
                         : InterpolarLineal(v[i].pk, v[i + 1].pk, v[i].cota, v[i + 1].cota, pk);
}

bool ContienePk(double inicio, double fin, double pk)
{
    return inicio + MARGEN_CURVA <= pk && pk <= fin - MARGEN_CURVA;
}

} // namespace

double PendienteEntreVertices(const Ras_t* a, const Ras_t* b)
{
    if (b->pk == a->pk)
        return CalcularSigno(b->cota - a->cota) * PENDIENTE_VERTICAL;
    return (b->cota - a->cota) / (b->pk - a->pk);
}

double DiferenciaPendientes(const Ras_t* vertices, int i)
{
    return Pendiente(vertices, i) - Pendiente(vertices, i - 1);
}

int SentidoCurvaVertical(const Ras_t* vertices, int i)
{
    return DiferenciaPendientes(vertices, i) > 0 ? 1 : -1;
}

int CalcularCurvaDesdeParametro(Ras_t* v, int n, int i)
{
    if (i <= 0 || i >= n - 1)
        return 0;
    int tipo;
    if (!LeerTipoAcuerdo(tipo))
        return 0;
    return CalcularCurvaDesdeParametroTipo(v, n, i, tipo);
}

int CalcularCurvaDesdeParametroTipo(Ras_t* v, int n, int i, int tipo)
{
    if (i <= 0 || i >= n - 1)
        return 0;
    double tangente, flecha;
    if (tipo != 0) {
        const double d = DiferenciaPendientes(v, i);
        tangente = std::fabs(v[i].parametro * d / 2);
        flecha = std::fabs(tangente * d / 4);
    } else {
        const double desvio = DesvioCircular(v, i);
        tangente = std::fabs(v[i].parametro * CalcularTangente(desvio / 2));
        flecha = std::fabs(v[i].parametro * desvio);
    }
    if (SolapaConVecinos(v, i, tangente))
        return tipo != 0 ? -2 : 0;
    v[i].tangente = tangente;
    v[i].flecha = flecha;
    return 1;
}

int CalcularCurvaDesdeTangente(Ras_t* v, int n, int i)
{
    if (i <= 0 || i >= n - 1)
        return 0;
    int tipo;
    if (!LeerTipoAcuerdo(tipo))
        return 0;
    if (SolapaConVecinos(v, i, v[i].tangente))
        return -2;
    double parametro, flecha;
    if (tipo != 0) {
        const double d = DiferenciaPendientes(v, i);
        if (std::fabs(d) < TOLERANCIA_DESVIO)
            return 0;
        parametro = std::fabs(2 * v[i].tangente / d);
        flecha = std::fabs(v[i].tangente * d / 4);
    } else {
        const double desvio = DesvioCircular(v, i);
        if (std::fabs(desvio) < TOLERANCIA_DESVIO)
            return 0;
        parametro = std::fabs(v[i].tangente / CalcularTangente(desvio / 2));
        flecha = std::fabs(parametro * desvio);
    }
    v[i].parametro = parametro;
    v[i].flecha = flecha;
    return 1;
}

int CalcularCurvaDesdeFlecha(Ras_t* v, int n, int i)
{
    if (i <= 0 || i >= n - 1)
        return 0;
    int tipo;
    if (!LeerTipoAcuerdo(tipo))
        return 0;
    double tangente, parametro;
    if (tipo != 0) {
        const double d = DiferenciaPendientes(v, i);
        if (std::fabs(d) < TOLERANCIA_DESVIO)
            return 0;
        tangente = std::fabs(4 * v[i].flecha / d);
        parametro = std::fabs(2 * tangente / d);
    } else {
        const double desvio = DesvioCircular(v, i);
        if (std::fabs(desvio) < TOLERANCIA_DESVIO)
            return 0;
        parametro = std::fabs(v[i].flecha / desvio);
        tangente = std::fabs(parametro * CalcularTangente(desvio / 2));
    }
    if (SolapaConVecinos(v, i, tangente))
        return tipo != 0 ? -2 : 0;
    v[i].tangente = tangente;
    v[i].parametro = parametro;
    return 1;
}

int CotaRasanteTangentes(int n, const Ras_t* v, double pk, double* cota)
{
    *cota = COTA_FUERA_RASANTE;
    for (int i = 0; i + 1 < n; ++i) {
        if (v[i].pk <= pk && pk <= v[i + 1].pk) {
            *cota = InterpolarLineal(v[i].pk, v[i + 1].pk, v[i].cota, v[i + 1].cota, pk);
            break;
        }
    }
    return *cota != COTA_FUERA_RASANTE;
}

double OrdenadaParabola(int n, const Ras_t* v, double pk)
{
    for (int i = 1; i < n - 1; ++i) {
        if (v[i].parametro == 0 || !ContienePk(v[i].pk - v[i].tangente, v[i].pk + v[i].tangente, pk))
            continue;
        const double s = pk - (v[i].pk - v[i].tangente);
        return SentidoCurvaVertical(v, i) * s * s / (2 * std::fabs(v[i].parametro));
    }
    return 0;
}

double CotaCurvaCircular(const Ras_t* v, int i, double pkInicio, double cotaInicio, double pkFin,
                         double cotaFin, double pk)
{
    const double desvio = DesvioCircular(v, i);
    if (std::fabs(desvio) < TOLERANCIA_DESVIO)
        return CotaEnTangentes(v, i, pk);
    // Work relative to the vertex: the circle's terms then stay small.
    const Punto3D vertice{0, 0, 0};
    const Punto3D inicio{pkInicio - v[i].pk, cotaInicio - v[i].cota, 0};
    const Punto3D fin{pkFin - v[i].pk, cotaFin - v[i].cota, 0};
    const int sentido = SentidoCurvaVertical(v, i);
    Punto3D medio;
    PuntoBisectriz(&inicio, &vertice, &fin, BisectrizDesdeTangente(v[i].tangente, desvio), &medio, sentido);

    Punto3D centro;
    double radio, azimut1, azimut2;
    // The construction divides by the rise from its first point to the middle
    // point; starting from the other tangent point avoids a level pair.
    if (!CircunferenciaTresPuntos(&inicio, &fin, &medio, &centro, &radio, &azimut1, &azimut2)
        && !CircunferenciaTresPuntos(&fin, &inicio, &medio, &centro, &radio, &azimut1, &azimut2))
        return CotaEnTangentes(v, i, pk);
    const double x = pk - v[i].pk;
    double y1, y2;
    const double c = x * x - 2 * x * centro.x + centro.x * centro.x + centro.y * centro.y - radio * radio;
    if (!ResolverSegundoGrado(1, -2 * centro.y, c, &y1, &y2))
        return CotaEnTangentes(v, i, pk);
    return v[i].cota + (sentido < 0 ? std::max(y1, y2) : std::min(y1, y2));
}

int CalcularCotaRasante(int n, const Ras_t* v, double pk, double* cota)
{
    int tipo;
    if (!std::isfinite(pk) || !LeerTipoAcuerdo(tipo))
        return 0;
    *cota = COTA_FUERA_RASANTE;
    for (int i = 1; i < n - 1; ++i) {
        if (v[i].parametro == 0)
            continue;
        if (tipo != 0) {
            if (!ContienePk(v[i].pk - v[i].tangente, v[i].pk + v[i].tangente, pk))
                continue;
            *cota = InterpolarLineal(v[i - 1].pk, v[i].pk, v[i - 1].cota, v[i].cota, pk)
                   + OrdenadaParabola(n, v, pk);
            return 1;
        }
        // The curve's ends lie within T of the vertex along the chainage: skip
        // the trigonometry for curves that cannot hold it.
        if (pk < v[i].pk - v[i].tangente || pk > v[i].pk + v[i].tangente)
            continue;
        const double inicio = v[i].pk - std::cos(std::atan(Pendiente(v, i - 1))) * v[i].tangente;
        const double fin = v[i].pk + std::cos(std::atan(Pendiente(v, i))) * v[i].tangente;
        if (!ContienePk(inicio, fin, pk))
            continue;
        const double cotaInicio = InterpolarLineal(v[i - 1].pk, v[i].pk, v[i - 1].cota, v[i].cota, inicio);
        const double cotaFin = InterpolarLineal(v[i].pk, v[i + 1].pk, v[i].cota, v[i + 1].cota, fin);
        *cota = CotaCurvaCircular(v, i, inicio, cotaInicio, fin, cotaFin, pk);
        return 1;
    }
    return CotaRasanteTangentes(n, v, pk, cota);
}

void PuntoBisectriz(const Punto3D* p1, const Punto3D* vertice, const Punto3D* p3, double distancia,
                    Punto3D* punto, int sentido)
{
    const double b = CalcularAzimut(vertice, p1);
    const double c = CalcularAzimut(vertice, p3);
    double medio = b < c ? (b + c) / 2 : (b + c + 400) / 2;
    if (sentido == -1)
        medio -= 200;
    const double radianes = medio * GON_A_RADIANES;
    *punto = {vertice->x + distancia * std::sin(radianes), vertice->y + distancia * std::cos(radianes), 0};
}

int CircunferenciaTresPuntos(const Punto3D* p1, const Punto3D* p2, const Punto3D* p3, Punto3D* centro,
                             double* radio, double* azimut1, double* azimut2)
{
    // The chord equations with P1 as origin, so that the squares of large
    // chainages do not cancel away the digits of a short curve.
    const double x2 = p2->x - p1->x, y2 = p2->y - p1->y, x3 = p3->x - p1->x, y3 = p3->y - p1->y;
    const double a3 = -2 * x3, b3 = -2 * y3, k3 = x3 * x3 + y3 * y3;
    const double a2 = -2 * x2, b2 = -2 * y2, k2 = x2 * x2 + y2 * y2;
    const double det = a3 * b2 - a2 * b3;
    if (std::fabs(det) < TOLERANCIA_COMPARACION)
        return 0;
    const double xc = (k2 * b3 - k3 * b2) / det;
    if (std::fabs(b3) < TOLERANCIA_COMPARACION)
        return 0;
    centro->x = p1->x + xc;
    centro->y = p1->y + (-k3 - a3 * xc) / b3;
    centro->z = 0;
    *radio = std::hypot(p1->x - centro->x, p1->y - centro->y);
    *azimut1 = CalcularAzimut(centro, p1);
    *azimut2 = CalcularAzimut(centro, p2);
    return 1;
}

int ResolverSegundoGrado(double a, double b, double c, double* x1, double* x2)
{
    const double discriminante = b * b - 4 * a * c;
    if (discriminante < 0)
        return 0;
    *x1 = (-b + std::sqrt(discriminante)) / (2 * a);
    *x2 = (-b - std::sqrt(discriminante)) / (2 * a);
    return 1;
}

int SolapanCurvasVerticales(int n, const Ras_t* v, int i)
{
    int tipo;
    if (!LeerTipoAcuerdo(tipo))
        return 0;
    if (i <= 0 || i >= n - 1)
        return 0;
    if (!(v[i - 1].pk <= v[i].pk && v[i].pk <= v[i + 1].pk))
        return 0;
    double solape;
    if (tipo != 0) {
        solape = (v[i - 1].pk + v[i - 1].tangente) - (v[i].pk - v[i].tangente);
    } else {
        const double c1 = std::cos(std::atan(Pendiente(v, i - 1)));
        const double c2 = std::cos(std::atan(Pendiente(v, i)));
        const double antes = (v[i - 1].pk + c1 * v[i - 1].tangente) - (v[i].pk - c1 * v[i].tangente);
        const double despues = (v[i].pk + c2 * v[i].tangente) - (v[i + 1].pk - c2 * v[i + 1].tangente);
        solape = std::max(antes, despues);
    }
    return solape > 0;
}

int CalcularCotaRasantePeralte(double* cota, double pk, double desplazamiento, int n, const Ras_t* vertices,
                               int nPeraltes, const Per_t* peraltes)
{
    if (!CalcularCotaRasante(n, vertices, pk, cota))
        return 0;
    if (nPeraltes != 0 && desplazamiento != 0) {
        double izquierda, derecha;
        if (!InterpolarPeralte(pk, &izquierda, &derecha, peraltes, nPeraltes))
            return 0;
        const double pendiente = desplazamiento < 0 ? izquierda : derecha;
        *cota += std::fabs(desplazamiento) * pendiente / 100;
    }
    return 1;
}

int CalcularCotaRasanteFichero(const char* ruta, double pk, double* cota, int mensaje)
{
    const int n = ContarRegistros(ruta);
    std::vector<Ras_t> vertices;
    try {
        vertices.resize(std::max(n, 0) + 1);
    } catch (const std::bad_alloc&) {
        MensajeError(2, 8, 94);
        return 0;
    }
    const int resultado = n >= 0 && LeerFicheroRasante(vertices.data(), ruta, static_cast<int>(vertices.size()))
                          && CalcularCotaRasante(n, vertices.data(), pk, cota);
    if (!resultado && mensaje)
        MensajeError(0, 5, 61);
    return resultado;
}

int CompararCotaConRasante(const char* ruta, double pk, const Punto3D* punto)
{
    double cota;
    if (!CalcularCotaRasanteFichero(ruta, pk, &cota, 1))
        return 0;
    if (cota < punto->z)
        return 0;
    return cota > punto->z ? 1 : 2;
}
