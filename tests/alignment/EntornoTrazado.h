#pragma once
// Set-up shared by the alignment design tests: the program's catalogues, a
// small chain that holds elements, and closed forms to check against.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alignment/ElementoTrazado.h"
#include "app/CarpetasPrograma.h"
#include "app/ClaveConf.h"
#include "app/Mensajes.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace prueba {

// A file of the test's private folder, written and read whole.
inline std::string Ruta(const char* nombre)
{
    return std::string(ostrel::testing::PrivateFolder()) + nombre;
}

inline void Escribir(const std::string& ruta, const std::string& contenido)
{
    std::ofstream(ruta, std::ios::binary) << contenido;
}

inline std::string Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void CargarCatalogosTrazado()
{
    std::strcpy(CarpetaMensajes, (ostrel::testing::SourceFolder() + "/resources/msg/").c_str());
    for (int c = 0; c < 4; ++c)
        CargaMensajes(c);
}

// The settings of section "Eje" at their defaults, whatever an earlier
// test left in the store.
inline void AjustesEjePorDefecto()
{
    ClaveConf("Eje", "ToleranciaAngular").EscribirTexto("0.0001");
    ClaveConf("Eje", "ToleranciaDistancia").EscribirTexto("0.001");
    ClaveConf("Eje", "ToleranciaRadios").EscribirTexto("0.001");
    ClaveConf("Eje", "DistClotoide").EscribirTexto("1");
    ClaveConf("Eje", "FinalRectaFijo").EscribirEntero(1);
}

// Fixture of the fitting and re-fitting tests: catalogues loaded and
// section "Eje" at its defaults with 256 fitting passes, also after each test.
class EntornoAjusteEje : public ::testing::Test {
protected:
    void SetUp() override
    {
        CargarCatalogosTrazado();
        AjustesEjePorDefecto();
        ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(256);
    }
    void TearDown() override { ClaveConf("Eje", "IteracionesEncaje").EscribirEntero(256); }
};

// A chain that only holds its elements: the neighbourhood tests ask it for
// indices and kinds; its edits are not exercised here.
class CadenaPrueba : public CadenaTrazado {
public:
    explicit CadenaPrueba(std::vector<ElementoTrazado*> elementos) : elementos_(std::move(elementos))
    {
        for (ElementoTrazado* e : elementos_)
            e->AsignarPropietaria(this);
    }
    ~CadenaPrueba() override
    {
        for (ElementoTrazado* e : elementos_)
            delete e;
    }
    int IndiceElemento(const ElementoTrazado* e) const override
    {
        for (std::size_t i = 0; i < elementos_.size(); ++i)
            if (elementos_[i] == e)
                return static_cast<int>(i);
        return -1;
    }
    int NumElementosCadena() const override { return static_cast<int>(elementos_.size()); }
    ElementoTrazado* ElementoCadena(int i) const override { return elementos_[i]; }
    int CambiarLongitudRecta(double, EtRecta*) override { return 0; }
    int CambiarLongitudCurva(double, EtCurva*) override { return 0; }
    int CambiarRadioCurva(double, EtCurva*) override { return 0; }
    int MoverElemento(const Punto3D&, ElementoTrazado*) override { return 0; }
    int GirarRecta(double, EtRecta*) override { return 0; }
    int GirarElemento(double, ElementoTrazado*) override { return 0; }

private:
    std::vector<ElementoTrazado*> elementos_;
};

// The point at a distance along an azimuth in gon, written out here so that
// the checks do not lean on the code under test.
inline Punto3D Polar(const Punto3D& p, double distancia, double azimutGon)
{
    const double a = azimutGon * 3.141592653589793 / 200.0;
    return Punto3D{p.x + distancia * std::sin(a), p.y + distancia * std::cos(a), p.z};
}

inline double Distancia(const Punto3D& a, const Punto3D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline Punto3D P(double x, double y)
{
    return Punto3D{x, y, 0.0};
}

inline Punto3D Fin(const ElementoTrazado* e)
{
    Punto3D p;
    e->PuntoFinal(&p);
    return p;
}

// Start, azimuth and length of every element of a chain, to tell it unchanged.
template <class Cadena>
std::vector<double> Huella(const Cadena& cadena)
{
    std::vector<double> v;
    for (int k = 0; k < cadena.NumElementos(); ++k) {
        const Punto3D p = cadena[k]->ObtenerPuntoInicial();
        v.insert(v.end(), {p.x, p.y, cadena[k]->ObtenerAzimut(), cadena[k]->ObtenerLongitud()});
    }
    return v;
}

// The chain's own continuity check, and every joint measured here: joined,
// tangent unless both sides are straights, and (with `pks`) the chainages
// running on without a break.
template <class Cadena>
void EsperarContinua(Cadena& cadena, bool pks = true)
{
    EXPECT_EQ(cadena.ComprobarContinuidad(), 1);
    double pk = cadena.PkInicial();
    for (int k = 0; k + 1 < cadena.NumElementos(); ++k) {
        EXPECT_LT(Distancia(Fin(cadena[k]), cadena[k + 1]->ObtenerPuntoInicial()), 0.001) << "joint " << k;
        if (cadena[k]->Tipo() != TIPO_RECTA || cadena[k + 1]->Tipo() != TIPO_RECTA) {
            const double d = std::fmod(std::fabs(cadena[k]->AzimutFinal() - cadena[k + 1]->ObtenerAzimut()), 400.0);
            EXPECT_LT(std::min(d, 400.0 - d), 0.0001) << "joint " << k;
        }
        pk += cadena[k]->ObtenerLongitud();
        if (pks) {
            EXPECT_NEAR(cadena[k + 1]->ObtenerPkInicial(), pk, 1e-6) << "chainage " << k + 1;
        }
    }
}

} // namespace prueba
