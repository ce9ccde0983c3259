#include "alignment/AjustesEje.h"

#include "app/AjustesConf.h"

namespace {

constexpr const char* SECCION_EJE = "Eje";

// The tolerances hold what the engine can work with. Below a micrometre (a
// millionth of a gon) a fit would chase the rounding of grid coordinates of
// millions of metres and never close; at 0 or below nothing would ever count
// as joined. Past a metre (a gon) two elements plainly do not meet.
constexpr double TOLERANCIA_MINIMA = 0.000001;
constexpr double TOLERANCIA_DISTANCIA_MAXIMA = 1.0;  // m, ends and radii
constexpr double TOLERANCIA_ANGULAR_MAXIMA = 1.0;    // gon
// A fit that has not closed in this many passes will not; the limit keeps a
// damaged value from holding the screen (0 passes is a setting of its own).
constexpr int ITERACIONES_MAXIMAS = 10000;

double Real(const char* nombre, double defecto, double minimo = 0.0, double maximo = 0.0)
{
    return RealConf(SECCION_EJE, nombre, defecto, minimo, maximo);
}

int Entero(const char* nombre, int defecto, int minimo = 0, int maximo = 0)
{
    return EnteroConf(SECCION_EJE, nombre, defecto, minimo, maximo);
}

} // namespace

double ToleranciaAngularEje()
{
    return Real("ToleranciaAngular", 0.0001, TOLERANCIA_MINIMA, TOLERANCIA_ANGULAR_MAXIMA);
}

double ToleranciaDistanciaEje()
{
    return Real("ToleranciaDistancia", 0.001, TOLERANCIA_MINIMA, TOLERANCIA_DISTANCIA_MAXIMA);
}

double ToleranciaRadiosEje()
{
    return Real("ToleranciaRadios", 0.001, TOLERANCIA_MINIMA, TOLERANCIA_DISTANCIA_MAXIMA);
}

int IteracionesEncajeEje() { return Entero("IteracionesEncaje", 256, 0, ITERACIONES_MAXIMAS); }
double DistClotoideEje() { return Real("DistClotoide", 1.0, 0.001, 100000.0); }
int FinalRectaFijoEje() { return Entero("FinalRectaFijo", 1); }
int Curvas200Eje() { return Entero("Curvas200", 1); }
int CriterioEje() { return Entero("CriterioEje", 0); }
int ColorErrorEje() { return Entero("ColorErrorEje", 1, 1, 255); }
double VelocidadEje() { return Real("Velocidad", 80.0, 0.0, 1000.0); }

std::string PrefijoEje()
{
    StrConf prefijo(SECCION_EJE, "Eje_Prefijo", "");
    return static_cast<const char*>(prefijo);
}

std::string CapaErrorEje()
{
    CapaConf capa(SECCION_EJE, "CapaErrorEje", "");
    return static_cast<const char*>(capa);
}

std::string FicheroNormaEje()
{
    StrConf fichero(SECCION_EJE, "FicheroNorma", "ES-TESK3.DAT");
    return static_cast<const char*>(fichero);
}
