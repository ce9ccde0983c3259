/*
 * Turns the text rows of an alignment table into Eje_t records and back, and finds chainages among
 * them. ParsearEje and FormatearEje do the conversion, and the small adapters around them fill
 * OperacionesEje, the table through which the record layer handles this kind of file. The file
 * searches stream rows through ParsearEje, and the nearest-row search shares PkMasCercano between
 * a file and rows in memory. That search and the interval functions count on rows in ascending
 * chainage, an order the reading code here neither sets nor checks.
 */
#include "data/FicheroEje.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/CamposNumericos.h"
#include "data/CamposLinea.h"
#include "data/RegistrosFichero.h"
#include "data/TablasRegistros.h"
#include "data/UtilidadesFichero.h"

namespace {

// Next number of a row: blanks, tabs and line ends separate the fields, and
// the whole field must be a number.
bool LeerCampo(const char*& cursor, double* valor)
{
    // The cursor is taken by reference and moves on with each call, so repeated calls walk along
    // the row.
    return LeerCampoReal(SiguienteCampo(cursor), *valor) != 0;
}

} // namespace

int ParsearEje(Eje_t* eje, const char* linea)
{
    // The numbers are gathered here first, so a row that fails on any of its six fields leaves the
    // caller's record untouched.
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
    // The type is not in the file: it is derived, so the parameter and radius must already be set.
    AsignarTipoEje(eje);
    return 1;
}

// The parameter is tested before the radius because a clothoid may carry both: A = 100 with R =
// 300 is a clothoid, A = 0 with R = -250 an arc, and both 0 a straight. The tests are for exact
// zero, so a field still at EJE_VALOR_VACIO counts as given.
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
    // The widths are minimums, so a longer number pushes its column out but the tab still
    // separates it from the next. Chainage and coordinates are rounded to the millimetre, azimuth
    // to four decimals.
    std::snprintf(linea, LONGITUD_LINEA_EJE, "%14.3lf\t%13.3lf\t%13.3lf\t%10.4lf\t%10.3lf\t%9.3lf\n", eje->pk, eje->x,
                  eje->y, eje->azimut, eje->parametro, eje->radio);
    return 1;
}

int CompararEjesPorPk(const void* a, const void* b)
{
    const double pa = static_cast<const Eje_t*>(a)->pk;
    const double pb = static_cast<const Eje_t*>(b)->pk;
    // Compared rather than subtracted: a difference of 0.4 converted to int would be 0 and make
    // two distinct chainages equal.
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

int CompararRealesAsc(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompararRealesDesc(const void* a, const void* b) { return CompararRealesAsc(b, a); }

void OrdenarVectorReales(Vector<double>& valores, int descendente)
{
    // qsort needs all the values in one block; when none is given, the list is left as it was.
    double* datos = valores.HacerContiguo();
    if (datos == nullptr)
        return;
    std::qsort(datos, valores.NumElementos(), sizeof(double), descendente ? CompararRealesDesc : CompararRealesAsc);
}

namespace {

// Index of the first element nearest to x (distances compared with "less
// than"), or 0 when none is nearer than 1e8.
int IndiceMasCercano(Vector<double>& valores, double x)
{
    int k = 0;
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

// An empty vector has no neighbours: x itself is answered.
double SiguienteValorVector(Vector<double>& valores, double x)
{
    const int n = valores.NumElementos();
    if (n == 0)
        return x;
    // The step is taken from the element nearest to x: in 0, 20, 40, the value 20 leads to 40, and
    // 40 stays at 40 because the index is held at the last element.
    const int k = IndiceMasCercano(valores, x);
    return valores[std::min(k + 1, n - 1)];
}

double AnteriorValorVector(Vector<double>& valores, double x)
{
    if (valores.NumElementos() == 0)
        return x;
    const int k = IndiceMasCercano(valores, x);
    return valores[std::max(k - 1, 0)];
}

namespace {

int ParsearEjeRegistro(void* registro, const char* linea, const char*)
{
    return ParsearEje(static_cast<Eje_t*>(registro), linea);
}

int FormatearEjeRegistro(std::string& texto, const void* registro)
{
    char linea[LONGITUD_LINEA_EJE];
    FormatearEje(linea, static_cast<const Eje_t*>(registro));
    texto += linea;
    return 1;
}

// The key is compared exactly, without the tolerance that the chainage searches allow.
int MismoPkEje(const void* a, const void* b)
{
    return static_cast<const Eje_t*>(a)->pk == static_cast<const Eje_t*>(b)->pk ? 1 : 0;
}

} // namespace

const OperacionesTipoFichero OperacionesEje{sizeof(Eje_t), ParsearEjeRegistro, FormatearEjeRegistro, MismoPkEje};

int LeerPkEje(double* pk, const char* ruta, int i)
{
    Eje_t eje;
    if (!LeerRegistro(ruta, TIPO_EJE, &eje, i))
        return 0;
    *pk = eje.pk;
    return 1;
}

int CalcularLongitudElementoEje(Eje_t* eje, const char* ruta, int i)
{
    if (i == 0) {
        eje->longitud = 0.0;
        return 1;
    }
    Eje_t anterior;
    // If the previous row cannot be read, the record keeps the length it had.
    if (!LeerRegistro(ruta, TIPO_EJE, &anterior, i - 1))
        return 0;
    eje->longitud = eje->pk - anterior.pk;
    return 1;
}

namespace {

// Negative, so that it can never be taken for a row index.
constexpr int INDICE_EJE_ILEGIBLE = -10;
constexpr double TOLERANCIA_PK_EXACTO = 0.0001;

} // namespace

namespace {

// The row nearest to a chainage, the rows visited in order: Visitar answers
// false where no nearer row can follow.
struct PkMasCercano {
    double pk;
    int* indice;
    double mejor = 100000000.0;

    // For chainage 25 over rows 0, 20, 40 the distances are 25, 5 and 15: row 1 is kept and row 2,
    // already beyond 25, ends the visit. For 30, rows 1 and 2 are both 10 away, and the strict
    // comparison keeps the earlier.
    bool Visitar(int i, const Eje_t& eje)
    {
        const double d = std::fabs(eje.pk - pk);
        if (d < TOLERANCIA_PK_EXACTO) {
            *indice = i;
            return false;
        }
        if (d < mejor) {
            mejor = d;
            *indice = i;
            return true;
        }
        return !(pk < eje.pk);  // rows are sorted by chainage: none nearer follows
    }
};

} // namespace

// One read of the file, the visit stopping where no nearer row can follow.
int BuscarPkCercanoEje(double pk, const char* ruta, int* indice)
{
    // Against a NaN or infinite chainage no distance would compare as smaller, so no row could
    // ever be chosen.
    if (!ExisteFichero(ruta) || !std::isfinite(pk)) {
        *indice = INDICE_EJE_ILEGIBLE;
        return 0;
    }
    PkMasCercano busqueda{pk, indice};
    const int leido = RecorrerRegistros<Eje_t>(
        ruta, ParsearEje, [&](int i, const Eje_t& eje) { return busqueda.Visitar(i, eje); });
    // Rows visited before the read failed may already have set the index, so it is overwritten.
    if (!leido) {
        *indice = INDICE_EJE_ILEGIBLE;
        return 0;
    }
    return 1;
}

int BuscarPkCercanoFilas(double pk, const Vector<Eje_t>& filas, int* indice)
{
    *indice = INDICE_EJE_ILEGIBLE;
    if (filas.NumElementos() == 0 || !std::isfinite(pk))
        return 0;
    PkMasCercano busqueda{pk, indice};
    for (int i = 0; i < filas.NumElementos(); ++i)
        if (!busqueda.Visitar(i, filas[i]))
            break;
    return 1;
}

int BuscarPkExactoEje(double pk, const char* ruta, int* indice)
{
    int encontrado = INDICE_EJE_ILEGIBLE;
    if (ExisteFichero(ruta) && std::isfinite(pk)) {
        // The first match ends the visit. Chainage order is not used, so a search without a match
        // goes through all the rows.
        RecorrerRegistros<Eje_t>(ruta, ParsearEje, [&](int i, const Eje_t& eje) {
            if (std::fabs(pk - eje.pk) <= TOLERANCIA_PK_EXACTO)
                encontrado = i;
            return encontrado == INDICE_EJE_ILEGIBLE;
        });
    }
    *indice = encontrado;
    return encontrado != INDICE_EJE_ILEGIBLE ? 1 : 0;
}

int MostrarEje(char* textos[9], const char* ruta, int i)
{
    Eje_t eje;
    if (!LeerRegistro(ruta, TIPO_EJE, &eje, i))
        return 0;
    constexpr int LARGO = 32;
    std::snprintf(textos[0], LARGO, "%0.3lf", eje.pk);
    std::snprintf(textos[1], LARGO, "%0.3lf", eje.x);
    std::snprintf(textos[2], LARGO, "%0.3lf", eje.y);
    std::snprintf(textos[3], LARGO, "%0.4lf", eje.azimut);
    std::snprintf(textos[4], LARGO, "%0.3lf", eje.parametro);
    std::snprintf(textos[5], LARGO, "%0.3lf", eje.radio);
    std::snprintf(textos[6], LARGO, "%d", eje.tipo);
    std::snprintf(textos[7], LARGO, "%0.3lf", eje.longitud);
    std::snprintf(textos[8], LARGO, "%0.3lf", eje.z);
    return 1;
}

// An interval that is not positive would never reach the next station: the
// chainage itself is answered instead of looping for ever.
double SiguientePkIntervalo(const Eje_t* filas, int n, double x, double intervalo, double origen)
{
    // Written as a negation so that a NaN interval is turned away too.
    if (n < 1 || !(intervalo > 0.0))
        return x;
    const double o = origen == SIN_ORIGEN_PK ? filas[0].pk : origen;
    const double ultimo = filas[n - 1].pk;
    double r = o;
    // With origin 0 and interval 20, x = 25 gives 40. The second condition lets x at the origin
    // itself move on to 20. The last row's chainage bounds the loop when x lies beyond the table.
    while ((x > r || (x == r && x == o)) && ultimo > r)
        r += intervalo;
    return r;
}

double AnteriorPkIntervalo(const Eje_t* filas, int n, double x, double intervalo, double origen)
{
    if (n < 1 || !(intervalo > 0.0))
        return x;
    const double o = origen == SIN_ORIGEN_PK ? filas[0].pk : origen;
    const double ultimo = filas[n - 1].pk;
    double r = o;
    // Climbs to the first station past x, or to the first that reaches the last row's chainage;
    // the answer is then sought one interval back.
    while (ultimo > r) {
        r += intervalo;
        if (x < r)
            break;
    }
    const double c = r - intervalo;
    if (c <= filas[0].pk)
        return filas[0].pk;
    // When x is itself a station, the one just below r is x, so the answer lies two intervals
    // back: with origin 0, interval 20 and last row 100, x = 40 stops at r = 60 and gives 20,
    // while x = 50 gives 40.
    if (c == x)
        return r - 2.0 * intervalo;
    return c;
}
