#include "data/FicherosGeograficos.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/Mensajes.h"
#include "data/LineasFichero.h"

namespace {

constexpr double TOLERANCIA_SIGNO = 0.0001;
// Beyond this many degrees the whole degrees no longer fit an int.
constexpr double LIMITE_GRADOS = 1.0e6;

// Largest packed latitude and longitude: 90 and 180 degrees.
constexpr double LATITUD_MAXIMA = 9000.0;
constexpr double LONGITUD_MAXIMA = 18000.0;

// How a reader turns a latitude or longitude field into a packed angle;
// false when the field is no angle of that kind.
using LeerAngulo = bool (*)(const char* campo, bool latitud, double& angulo);

bool DentroDeRango(double empaquetado, bool latitud)
{
    return std::fabs(empaquetado) <= (latitud ? LATITUD_MAXIMA : LONGITUD_MAXIMA);
}

// Degrees, minutes, seconds and a hemisphere letter: "40 25 12.5 S". Minutes
// and seconds stay below 60; the hemisphere is N or S for a latitude and E,
// W or O for a longitude, in either case.
bool AnguloGms(const char* campo, bool latitud, double& angulo)
{
    std::string texto(campo);
    char* cursor = texto.data();
    char* d = SiguienteCampo(cursor, " ");
    char* m = d ? SiguienteCampo(cursor, " ") : nullptr;
    char* s = m ? SiguienteCampo(cursor, " ") : nullptr;
    while (*cursor == ' ')
        ++cursor;
    int grados, minutos;
    double segundos;
    if (!s || !LeerCampoEntero(d, grados, 0, latitud ? 90 : 180) || !LeerCampoEntero(m, minutos, 0, 59)
        || !LeerCampoReal(s, segundos, 60.0) || segundos < 0.0 || segundos >= 60.0)
        return false;
    const std::string_view hemisferio = SinBlancos(cursor);
    if (hemisferio.size() != 1)
        return false;
    const char h = static_cast<char>(std::toupper(static_cast<unsigned char>(hemisferio[0])));
    if (latitud ? (h != 'N' && h != 'S') : (h != 'E' && h != 'W' && h != 'O'))
        return false;
    const double empaquetado = GmsASexagesimal(grados, minutos, segundos);
    if (!DentroDeRango(empaquetado, latitud))
        return false;
    angulo = h == 'S' || h == 'W' || h == 'O' ? -empaquetado : empaquetado;
    return true;
}

bool AnguloDecimal(const char* campo, bool latitud, double& angulo)
{
    double valor;
    if (!LeerCampoReal(SinBlancos(campo), valor) || !DentroDeRango(valor, latitud))
        return false;
    angulo = valor;
    return true;
}

bool AnguloSexagesimal(const char* campo, bool latitud, double& angulo)
{
    double grados;
    if (!LeerCampoReal(SinBlancos(campo), grados, latitud ? 90.0 : 180.0))
        return false;
    angulo = GradosASexagesimal(grados);
    return true;
}

int LeerFicheroGeografico(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje,
                          LeerAngulo leerAngulo)
{
    puntos.Vaciar();
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas)) {
        std::strcpy(nota, LeeMensaje(0, 8, 88));
        std::strcpy(mensaje, LeeMensaje(0, 8, 87));
        return 0;
    }
    for (const LineaTexto& linea : lineas) {
        if (!EsLineaRegistro(linea))
            continue;
        std::string texto(linea.texto);
        char* cursor = texto.data();
        char* campos[5] = {};
        for (char*& campo : campos)
            campo = SiguienteCampo(cursor, ",");
        CodigoBDC_t punto;
        std::memset(&punto, 0, sizeof punto);
        if (!campos[3] || !leerAngulo(campos[1], true, punto.latitud) || !leerAngulo(campos[2], false, punto.longitud)
            || !LeerCampoReal(SinBlancos(campos[3]), punto.altura))
            continue;
        CopiarTexto(punto.nombre, campos[0], sizeof punto.nombre - 1);
        CopiarTexto(punto.codigo, campos[4] ? campos[4] : "", sizeof punto.codigo - 1);
        puntos.Anadir(punto);
    }
    return 1;
}

} // namespace

int SignoConTolerancia(double x)
{
    return x < -TOLERANCIA_SIGNO ? -1 : x > TOLERANCIA_SIGNO ? 1 : 0;
}

// An angle that is not finite, or beyond a full circle of circles, has no
// degrees, minutes and seconds: all three are 0.
void GradosAGms(double grados, int& d, int& m, double& s)
{
    if (!std::isfinite(grados) || std::fabs(grados) > LIMITE_GRADOS) {
        d = m = 0;
        s = 0.0;
        return;
    }
    double x = std::fabs(grados);
    d = static_cast<int>(x);
    double minutos = (x - d) * 60.0;
    m = static_cast<int>(minutos);
    s = (minutos - m) * 60.0;
    if (s >= 60.0) {
        s -= 60.0;
        ++m;
    }
    if (m >= 60) {
        m -= 60;
        ++d;
    }
}

double GmsAGrados(int d, int m, double s)
{
    return std::abs(d) + m / 60.0 + s / 3600.0;
}

double SexagesimalAGrados(double empaquetado)
{
    double x = std::fabs(empaquetado);
    double grados = std::floor(x / 100.0);
    double minutos = x - grados * 100.0;
    double enteros = std::floor(minutos);
    return SignoConTolerancia(empaquetado) * (grados + enteros / 60.0 + (minutos - enteros) * 60.0 / 3600.0);
}

double GradosASexagesimal(double grados)
{
    double x = std::fabs(grados);
    double d = std::floor(x);
    double minutos = (x - d) * 60.0;
    double m = std::floor(minutos);
    return SignoConTolerancia(grados) * (d * 100.0 + m + (minutos - m) * 60.0 / 60.0);
}

void SexagesimalAGms(double empaquetado, int& d, int& m, double& s)
{
    if (!std::isfinite(empaquetado) || std::fabs(empaquetado) > LIMITE_GRADOS * 100.0) {
        d = m = 0;
        s = 0.0;
        return;
    }
    double x = std::fabs(empaquetado);
    d = static_cast<int>(x / 100.0);
    double minutos = x - d * 100.0;
    m = static_cast<int>(minutos);
    s = (minutos - m) * 60.0;
}

double GmsASexagesimal(int d, int m, double s)
{
    return d * 100.0 + m + s / 60.0;
}

int LeerFicheroGeograficoGms(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje)
{
    return LeerFicheroGeografico(puntos, ruta, nota, mensaje, AnguloGms);
}

int LeerFicheroGeograficoGms2(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje)
{
    return LeerFicheroGeografico(puntos, ruta, nota, mensaje, AnguloGms);
}

int LeerFicheroGeograficoDecimal(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje)
{
    return LeerFicheroGeografico(puntos, ruta, nota, mensaje, AnguloDecimal);
}

int LeerFicheroGeograficoSexagesimal(Vector<CodigoBDC_t>& puntos, const char* ruta, char* nota, char* mensaje)
{
    return LeerFicheroGeografico(puntos, ruta, nota, mensaje, AnguloSexagesimal);
}
