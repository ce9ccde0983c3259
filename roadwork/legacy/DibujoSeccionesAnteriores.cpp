#include "roadwork/legacy/DibujoSeccionesAnteriores.h"

#include <cmath>

#include "app/Vector.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "roadwork/legacy/CMarcoReplanteo.h"
#include "stakeout/EstiloPantallasReplanteo.h"

namespace {

constexpr COLORREF COLOR_SEGUNDAS = RGB(0, 0, 255);
constexpr COLORREF COLOR_DISENO = RGB(0, 255, 0);
constexpr COLORREF COLOR_VERTICE = RGB(255, 0, 0);
constexpr COLORREF COLOR_MEDIDO_ANTERIOR = RGB(0, 0, 255);
constexpr int GROSOR_LINEA = 2;
constexpr int TAMANO_VERTICE_ANTERIOR = 1;

// A section's (offset, elevation) points as lines of `color`, each point
// marked.
void AnadirPerfil(VistaDibujo& vista, const Vector<double>& desplazamientos, const Vector<double>& cotas,
                  COLORREF color)
{
    const int n = desplazamientos.NumElementos();
    for (int i = 0; i + 1 < n; ++i) {
        const Punto3D a{desplazamientos[i], cotas[i], 0.0}, b{desplazamientos[i + 1], cotas[i + 1], 0.0};
        vista.Anadir(new Recta(a, b, GROSOR_LINEA, color, 0, 1, 1));
        vista.Anadir(new CPunto(a, FIGURA_CUADRADO, COLOR_VERTICE, TAMANO_VERTICE_ANTERIOR, GROSOR_LINEA));
    }
    vista.Anadir(new CPunto(Punto3D{desplazamientos[n - 1], cotas[n - 1], 0.0}, FIGURA_CUADRADO, COLOR_VERTICE,
                            TAMANO_VERTICE_ANTERIOR, GROSOR_LINEA));
}

// The section of `secciones` at `pk`, or the nearer neighbouring one; 0 when
// there is none.
int Perfil(Transversal& secciones, double pk, Vector<double>& desplazamientos, Vector<double>& cotas)
{
    return secciones.puntos.NumElementos() > 0 && secciones.PerfilSeccionCercana(desplazamientos, cotas, pk) &&
           desplazamientos.NumElementos() > 0 && desplazamientos.NumElementos() == cotas.NumElementos();
}

} // namespace

int AnadirSeccionesAnteriores(VistaDibujo& vista, Transversal& diseno, Transversal& segundas, double pk,
                              const Punto3D& medido, double desplazamientoMedido)
{
    Vector<double> desplazamientos, cotas, desplazamientos2, cotas2;
    if (!Perfil(diseno, pk, desplazamientos, cotas))
        return 0;
    // Drawn first, so that the design lies over it.
    if (Perfil(segundas, pk, desplazamientos2, cotas2))
        AnadirPerfil(vista, desplazamientos2, cotas2, COLOR_SEGUNDAS);
    AnadirPerfil(vista, desplazamientos, cotas, COLOR_DISENO);
    const int n = desplazamientos.NumElementos();
    double suma = 0.0;
    for (int i = 0; i < n; ++i)
        suma += cotas[i];
    const double media = suma / n, largo = std::fabs(desplazamientos[n - 1]);
    vista.Anadir(new Recta(Punto3D{0.0, media - largo / 2, 0.0}, Punto3D{0.0, media + largo / 2, 0.0}, GROSOR_LINEA,
                           COLOR_EJE, 0, 1, 1));
    if (HayPuntoMarco(medido))
        vista.Anadir(new CPunto(Punto3D{desplazamientoMedido, medido.z, 0.0}, FIGURA_ASPA, COLOR_MEDIDO_ANTERIOR,
                                TAMANO_MEDIDO, GROSOR_LINEA));
    return 1;
}
