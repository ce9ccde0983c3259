#include "data/FicheroEje.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/Geometria.h"

namespace {

// Next number of a row: blanks, tabs and line ends separate the fields.
bool LeerCampo(const char*& cursor, double* valor)
{
    while (*cursor == ' ' || *cursor == '\t' || *cursor == '\r' || *cursor == '\n')
        cursor++;
    if (*cursor == '\0')
        return false;
    char* fin = nullptr;
    const double v = std::strtod(cursor, &fin);
    if (fin == cursor)
        return false;
    if (*fin != '\0' && *fin != ' ' && *fin != '\t' && *fin != '\r' && *fin != '\n')
        return false;
    cursor = fin;
    *valor = v;
    return true;
}

} // namespace

int ParsearEje(Eje_t* eje, const char* linea)
{
    double campos[6];
    const char* cursor = linea;
    for (double& campo : campos) {
        if (!LeerCampo(cursor, &campo))
            return 0;
    }
    eje->pk = campos[0];
    eje->x = campos[1];
    eje->y = campos[2];
    eje->azimut = campos[3];
    eje->parametro = campos[4];
    eje->radio = campos[5];
    eje->z = 0.0;
    eje->longitud = 0.0;
    AsignarTipoEje(eje);
    return 1;
}

void AsignarTipoEje(Eje_t* eje)
{
    if (eje->parametro != 0.0)
        eje->tipo = EJE_CLOTOIDE;
    else if (eje->radio != 0.0)
        eje->tipo = EJE_ARCO;
    else
        eje->tipo = EJE_RECTA;
}

int FormatearEje(char* linea, const Eje_t* eje)
{
    std::snprintf(linea, LONGITUD_LINEA_EJE, "%14.3lf\t%13.3lf\t%13.3lf\t%10.4lf\t%10.3lf\t%9.3lf\n", eje->pk, eje->x,
                  eje->y, eje->azimut, eje->parametro, eje->radio);
    return 1;
}

int CompararEjesPorPk(const void* a, const void* b)
{
    const double pa = static_cast<const Eje_t*>(a)->pk;
    const double pb = static_cast<const Eje_t*>(b)->pk;
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void InicializarEje(Eje_t* eje)
{
    eje->tipo = EJE_RECTA;
    eje->pk = EJE_VALOR_VACIO;
    eje->x = EJE_VALOR_VACIO;
    eje->y = EJE_VALOR_VACIO;
    eje->z = 0.0;
    eje->azimut = EJE_VALOR_VACIO;
    eje->parametro = EJE_VALOR_VACIO;
    eje->radio = EJE_VALOR_VACIO;
    eje->longitud = 0.0;
}

namespace {

Eje_t RectaEn(double pk, double x, double y, double z, double azimut, double longitud)
{
    Eje_t eje;
    eje.tipo = EJE_RECTA;
    eje.pk = pk;
    eje.x = x;
    eje.y = y;
    eje.z = z;
    eje.azimut = azimut;
    eje.longitud = longitud;
    return eje;
}

} // namespace

void CrearEjeRecta(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b)
{
    const double az = CalcularAzimut(a, b);
    const double l = DistanciaPlana(a, b);
    *inicio = RectaEn(0.0, a->x, a->y, a->z, az, l);
    *fin = RectaEn(l, b->x, b->y, b->z, az, 0.0);
}

void CrearEjeRectaProlongada(Eje_t* inicio, Eje_t* fin, const Punto3D* a, const Punto3D* b)
{
    const double l = DistanciaPlana(a, b) + 100.0;
    const double a1 = CalcularAzimut(b, a) * GON_A_RADIANES;
    const double a2 = CalcularAzimut(a, b);
    const Punto3D s{a->x + l * std::sin(a1), a->y + l * std::cos(a1), 0.0};
    const Punto3D e{b->x + l * std::sin(a2 * GON_A_RADIANES), b->y + l * std::cos(a2 * GON_A_RADIANES), 0.0};
    const double largo = DistanciaPlana(&s, &e);
    *inicio = RectaEn(0.0, s.x, s.y, 0.0, a2, largo);
    *fin = RectaEn(largo, e.x, e.y, 0.0, a2, 0.0);
}

int CompararRealesAsc(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompararRealesDesc(const void* a, const void* b) { return CompararRealesAsc(b, a); }

void OrdenarVectorReales(Vector<double>& valores, int descendente)
{
    double* datos = valores.HacerContiguo();
    if (datos == nullptr)
        return;
    std::qsort(datos, valores.NumElementos(), sizeof(double), descendente ? CompararRealesDesc : CompararRealesAsc);
}

namespace {

// Index of the first element nearest to x; -1 for an empty vector.
int IndiceMasCercano(Vector<double>& valores, double x)
{
    int k = -1;
    double mejor = 100000000.0;
    for (int i = 0; i < valores.NumElementos(); i++) {
        const double d = std::fabs(valores[i] - x);
        if (d < mejor) {
            mejor = d;
            k = i;
        }
    }
    return k;
}

} // namespace

double SiguienteValorVector(Vector<double>& valores, double x)
{
    const int n = valores.NumElementos();
    if (n == 0)
        return x;
    int k = IndiceMasCercano(valores, x);
    if (k < 0)
        k = 0;
    return valores[k == n - 1 ? k : k + 1];
}

double AnteriorValorVector(Vector<double>& valores, double x)
{
    const int n = valores.NumElementos();
    if (n == 0)
        return x;
    int k = IndiceMasCercano(valores, x);
    if (k < 0)
        k = 0;
    return valores[k <= 1 ? 0 : k - 1];
}
