/*
 * Carries one alignment vertex between its table record, the text of a listing row and plan
 * geometry. Fields are copied in and out unchanged, and geometry is worked out from them at each
 * call. Points on an arc are found by turning round its centre.
 */
#include "alignment/VerticeEje.h"

#include <cmath>
#include <cstdio>

#include "app/Mensajes.h"
#include "geometria/Geometria.h"

bool VerticeEje::operator==(const VerticeEje& otro) const
{
    // Closeness does not chain: pks 0, 0.00006 and 0.00012 match neighbour to neighbour, yet the
    // first and last differ.
    return std::fabs(Pk - otro.Pk) < TOLERANCIA_PK_VERTICE;
}

Punto3D VerticeEje::Punto() const
{
    return Punto3D{X, Y, Z};
}

const char* VerticeEje::NombreTipo() const
{
    // Tested before the kind, so a zero-length arc shows blank, not "Cur".
    if (Longitud == 0.0)
        return " ";
    switch (Tipo) {
    case VERTICE_RECTA:
        return "Rec";
    case VERTICE_ARCO:
        return "Cur";
    case VERTICE_CLOTOIDE:
        return "Clt";
    default:
        return "--";
    }
}

const char* VerticeEje::TituloColumna(int c)
{
    if (c == 0)
        return "Alin.";
    if (c >= 1 && c <= 7)
        return LeeMensaje(1, 70, 42 + c);
    return "";
}

void VerticeEje::TextoColumna(char* texto, int c) const
{
    const double valores[] = {Pk, X, Y, Azimut, Parametro, Radio, Longitud};
    if (c == 0)
        std::snprintf(texto, 64, "%s", NombreTipo());
    else if (c == 4)
        std::snprintf(texto, 64, "%0.4lf", Azimut);
    else if (c >= 1 && c <= 7)
        std::snprintf(texto, 64, "%0.3lf", valores[c - 1]);
    else
        texto[0] = '\0';
}

void VerticeEje::DesdeRegistro(const Eje_t& r)
{
    Tipo = r.tipo;
    Pk = r.pk;
    X = r.x;
    Y = r.y;
    Z = r.z;
    Azimut = r.azimut;
    Radio = r.radio;
    Parametro = r.parametro;
    Longitud = r.longitud;
}

void VerticeEje::HaciaRegistro(Eje_t& r) const
{
    r.tipo = Tipo;
    r.pk = Pk;
    r.x = X;
    r.y = Y;
    r.z = Z;
    r.azimut = Azimut;
    r.parametro = Parametro;
    r.radio = Radio;
    r.longitud = Longitud;
}

int VerticeEje::CentroArco(Punto3D* centro) const
{
    if (Tipo != VERTICE_ARCO)
        return 0;
    // Azimuths run clockwise from north, so the centre lies 100 gon right of the tangent, or left
    // for a negative radius: azimuth 350 with radius 200 gives 450, that is 50 gon.
    const double direccion = NormalizarAngulo(Azimut + 100.0 * (Radio < 0.0 ? -1.0 : 1.0)) * GON_A_RADIANES;
    centro->x = X + std::fabs(Radio) * std::sin(direccion);
    centro->y = Y + std::fabs(Radio) * std::cos(direccion);
    centro->z = Z;
    return 1;
}

int VerticeEje::PuntoEnPk(Punto3D* punto, double pk) const
{
    // A pk before the start or past the length gives a point on the line or circle extended.
    const double s = pk - Pk;
    if (Tipo == VERTICE_RECTA) {
        const double a = Azimut * GON_A_RADIANES;
        *punto = Punto3D{X + s * std::sin(a), Y + s * std::cos(a), Z};
        return 1;
    }
    if (Tipo != VERTICE_ARCO || Radio == 0.0)
        return 0;
    Punto3D centro;
    CentroArco(&centro);
    const Punto3D inicio = Punto();
    const double signo = Radio < 0.0 ? -1.0 : 1.0;
    // Arc length over radius is the turn in radians: 50 m on radius -200 turns -0.25 rad, about
    // -15.92 gon.
    const double a = NormalizarAngulo(CalcularAzimut(&centro, &inicio) + signo * s / std::fabs(Radio) * RADIANES_A_GON) *
                     GON_A_RADIANES;
    *punto = Punto3D{centro.x + std::fabs(Radio) * std::sin(a), centro.y + std::fabs(Radio) * std::cos(a), Z};
    return 1;
}
