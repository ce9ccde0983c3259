// The moving marker at a live reading: the base dialogs hand the window the
// instrument's reading, which it reduces from the last orientation recorded.
#include "app/EstadoEstacion.h"
#include "cad/CBrenzCAD.h"
#include "calc/ReduccionObservaciones.h"
#include "data/UltimaOrientacion.h"

// A station whose orientation no longer stands places nothing: the marker
// goes rather than stand where a stale correction would put the rod.
void CBrenzCAD::MoverMarcadorLectura(double distancia, double horizontal, double cenital)
{
    if (!EstacionEstablecida || !UltimaOrientacionValida || !OrientacionEnVigor()) {
        OcultarMarcadorLectura();
        return;
    }
    Punto3D punto;
    if (!CalcularCoordenadasPolares(&punto, distancia, horizontal, cenital, &PuntoUltimaOrientacion,
                                    AlturaAparatoUltimaOrientacion, AlturaPrisma, CorreccionUltimaOrientacion,
                                    FactorEscala))
        return;
    {
        Cerrojo cerrojo(m_cerrojo);
        m_objetoMovil.Mostrar();
    }
    MoverObjetoMovil(punto, 0.0);
}

void CBrenzCAD::OcultarMarcadorLectura()
{
    {
        Cerrojo cerrojo(m_cerrojo);
        if (!m_objetoMovil.Visible())
            return;
    }
    OcultarObjetoMovil();
    Pintar();
}
