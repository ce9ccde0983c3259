#pragma once
// Set-up shared by the alignment design tests: the program's catalogues, a
// small chain that holds elements, and closed forms to check against.
#include <cmath>
#include <cstring>
#include <vector>

#include "alignment/ElementoTrazado.h"
#include "app/CarpetasPrograma.h"
#include "app/ClaveConf.h"
#include "app/Mensajes.h"
#include "tests/TestFolders.h"

namespace prueba {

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

} // namespace prueba
