#include "data/FicherosGeograficos.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "data/LineasFichero.h"

namespace {

constexpr double TOLERANCIA_SIGNO = 0.0001;

// How a reader turns a latitude or longitude field into a packed angle.
using LeerAngulo = bool (*)(const char* campo, bool latitud, double& angulo);

// Degrees, minutes, seconds and a hemisphere letter: "40 25 12.5 S".
bool AnguloGms(const char* campo, bool latitud, double& angulo)
{
    std::string texto(campo);
    char* cursor = texto.data();
    char* d = SiguienteCampo(cursor, " ");
    char* m = d ? SiguienteCampo(cursor, " ") : nullptr;
    char* s = m ? SiguienteCampo(cursor, " ") : nullptr;
    while (*cursor == ' ')
        ++cursor;
    if (!s || !*cursor)
        return false;
    angulo = GmsASexagesimal(std::atoi(d), std::atoi(m), std::atof(s));
    char hemisferio = *cursor;
    bool negativo = latitud ? (hemisferio == 'S' || hemisferio == 's')
                            : (hemisferio == 'W' || hemisferio == 'w' || hemisferio == 'O' || hemisferio == 'o');
    if (negativo)
        angulo = -angulo;
    return true;
}

bool AnguloDecimal(const char* campo, bool, double& angulo)
{
    angulo = std::atof(campo);
    return true;
}

bool AnguloSexagesimal(const char* campo, bool, double& angulo)
{
    angulo = GradosASexagesimal(std::atof(campo));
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
        std::string texto(linea.texto);
        char* cursor = texto.data();
        char* campos[5] = {};
        for (char*& campo : campos)
            campo = SiguienteCampo(cursor, ",");
        CodigoBDC_t punto;
        std::memset(&punto, 0, sizeof punto);
        if (!campos[3] || !leerAngulo(campos[1], true, punto.latitud) || !leerAngulo(campos[2], false, punto.longitud))
            continue;
        CopiarTexto(punto.nombre, campos[0], sizeof punto.nombre - 1);
        punto.altura = std::atof(campos[3]);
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

void GradosAGms(double grados, int& d, int& m, double& s)
{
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
