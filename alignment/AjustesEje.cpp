#include "alignment/AjustesEje.h"

#include "app/AjustesConf.h"

namespace {

constexpr const char* SECCION_EJE = "Eje";

double Real(const char* nombre, double defecto, double minimo = 0.0, double maximo = 0.0)
{
    return RealConf(SECCION_EJE, nombre, defecto, minimo, maximo);
}

int Entero(const char* nombre, int defecto, int minimo = 0, int maximo = 0)
{
    return EnteroConf(SECCION_EJE, nombre, defecto, minimo, maximo);
}

} // namespace

double ToleranciaAngularEje() { return Real("ToleranciaAngular", 0.0001); }
double ToleranciaDistanciaEje() { return Real("ToleranciaDistancia", 0.001); }
double ToleranciaRadiosEje() { return Real("ToleranciaRadios", 0.001); }
int IteracionesEncajeEje() { return Entero("IteracionesEncaje", 256); }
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
