#include "calc/MinimosCuadrados.h"

#include <algorithm>
#include <cmath>

#include "calc/Red.h"
#include "geometria/Geometria.h"

MinimosCuadrados::MinimosCuadrados(int u, int m, int numPuntos)
    : Vector<Ecuacion*>(m),
      incognitasPorPunto(u),
      numEcuaciones(m),
      numIncognitas(u * numPuntos),
      iteracion(0),
      A(std::make_unique<Matriz>(m, u * numPuntos)),
      K(std::make_unique<Matriz>(m, 1)),
      P(std::make_unique<Matriz>(m, m)),
      Qxx(std::make_unique<Matriz>(u * numPuntos, u * numPuntos)),
      correcciones(std::max(numIncognitas, 0)),
      residuos(std::max(numEcuaciones, 0)),
      varianzas(std::max(numIncognitas, 0)),
      sigma0(0.0)
{
}

MinimosCuadrados& MinimosCuadrados::operator=(const MinimosCuadrados& otro)
{
    if (this == &otro)
        return *this;
    // Deep copies: each object keeps owning its own matrices.
    *A = *otro.A;
    *K = *otro.K;
    *P = *otro.P;
    *Qxx = *otro.Qxx;
    correcciones = otro.correcciones;
    varianzas = otro.varianzas;
    residuos = otro.residuos;
    incognitasPorPunto = otro.incognitasPorPunto;
    numEcuaciones = otro.numEcuaciones;
    numIncognitas = otro.numIncognitas;
    iteracion = otro.iteracion;
    sigma0 = otro.sigma0;
    return *this;
}

int MinimosCuadrados::FormarSistema(Red* red)
{
    Reiniciar();
    primeraDireccion = 0;
    numDirecciones = 0;
    if (incognitasPorPunto == 2) {
        if (red->usarDistancias)
            AnadirEcuaciones(*red->distancias);
        if (red->usarDirecciones) {
            primeraDireccion = NumElementos();
            numDirecciones = red->azimutes->NumElementos();
            AnadirEcuaciones(*red->azimutes);
            AnadirEcuaciones(*red->angulos);
        }
    } else {
        AnadirEcuaciones(*red->verticales);
    }
    // Re-formed equations that no longer match the rows of A, K and P (a
    // reading that formed no equation at the new coordinates) end the
    // adjustment instead of writing outside them.
    if (NumElementos() != numEcuaciones)
        return 0;
    A->Anular();
    K->Anular();
    P->Anular();
    FormarMatrizDiseno(red->puntos.get());
    FormarTerminos(red->puntos.get());
    FormarPesos(red->puntos.get());
    return 1;
}

void MinimosCuadrados::FormarMatrizDiseno(Vector<Bse_t>* puntos)
{
    for (int i = 0; i < NumElementos(); i++)
        Elemento(i)->FormarFila(puntos, A.get(), i + 1, incognitasPorPunto);
    CentrarDirecciones();
}

// The orientation of the directions is their mean of computed azimuth minus
// reading at the current points (Red::FormarEcuaciones), so it moves with
// the points: each direction's row is its own derivative less the mean of
// the directions' derivatives. This is the orientation taken as an unknown
// and eliminated. With the orientation held fixed in the rows the solution
// crept towards the true point by about half the remaining error per
// iteration, and points that the directions do not fix (two directions only,
// every target at one place) gave a regular system and a made-up position.
void MinimosCuadrados::CentrarDirecciones()
{
    if (numDirecciones == 0)
        return;
    for (int j = 1; j <= numIncognitas; j++) {
        double media = 0.0;
        for (int i = 0; i < numDirecciones; i++)
            media += (*A)(primeraDireccion + i + 1, j);
        media /= numDirecciones;
        for (int i = 0; i < numDirecciones; i++)
            (*A)(primeraDireccion + i + 1, j) -= media;
    }
}

void MinimosCuadrados::FormarTerminos(Vector<Bse_t>*)
{
    for (int i = 0; i < NumElementos(); i++)
        (*K)(i + 1, 1) = Elemento(i)->Discrepancia();
}

void MinimosCuadrados::FormarPesos(Vector<Bse_t>*)
{
    for (int i = 0; i < NumElementos(); i++) {
        double s = Elemento(i)->sigma;
        (*P)(i + 1, i + 1) = 1.0 / (s * s);
    }
}

int MinimosCuadrados::Resolver()
{
    if (numEcuaciones <= numIncognitas)
        return 0;
    double s = ResolverMinimosCuadradosPonderados(*A, *K, *P, Qxx.get(), correcciones.data(),
                                                  varianzas.data(), residuos.data());
    if (s == SOLUCION_FALLIDA)
        return 0;  // the points are not determined by the observations
    // A coordinate known a priori no better than this is not fixed by the
    // readings (a station on the line of its targets, for example), however
    // regular the arithmetic of its normal equations.
    for (int i = 0; i < numIncognitas; i++)
        if (!(varianzas[i] <= DESVIACION_MAXIMA_INCOGNITA * DESVIACION_MAXIMA_INCOGNITA))
            return 0;
    sigma0 = s;
    return 1;
}

void MinimosCuadrados::ActualizarIncognitas(Vector<Bse_t>* puntos)
{
    int u = incognitasPorPunto;
    for (int i = 0; i < numIncognitas / u; i++) {
        Bse_t& p = (*puntos)[i];
        if (u >= 2) {
            p.x += correcciones[i * u];
            p.y += correcciones[i * u + 1];
        }
        if (u == 1)
            p.z += correcciones[i];
        if (u == 3)
            p.z += correcciones[i * u + 2];
    }
}

double MinimosCuadrados::MaximaCorreccion() const
{
    double maxima = 0.0;
    for (int i = 0; i < numIncognitas; i++)
        maxima = std::max(maxima, std::fabs(correcciones[i]));
    return maxima;
}

double MinimosCuadrados::SumaResiduosPonderados() const
{
    double suma = 0.0;
    for (int i = 0; i < numEcuaciones; i++) {
        double p = (*P)(i + 1, i + 1);
        suma += residuos[i] * residuos[i] * p * p;
    }
    return suma;
}

double MinimosCuadrados::MaximoDesplazamiento(Red* red) const
{
    // Only the unknown points have an approximate position to move from.
    double maximo = 0.0;
    int n = std::min(red->puntos->NumElementos(), red->incognitas->NumElementos());
    for (int i = 0; i < n; i++) {
        const Bse_t& p = (*red->puntos)[i];
        const Bse_t& q = (*red->incognitas)[i];
        maximo = std::max({maximo, p.x - q.x, p.y - q.y, p.z - q.z});
    }
    return maximo;
}

int MinimosCuadrados::Ajustar(Red* red, const Vector<Lev_t>* lecturas)
{
    double c = 0.0;
    for (iteracion = 1; iteracion <= MAXIMO_ITERACIONES; iteracion++) {
        if (!FormarSistema(red) || !Resolver())
            return 0;
        ActualizarIncognitas(red->puntos.get());
        c = MaximaCorreccion();
        if (c < CORRECCION_CONVERGENCIA)
            break;
        red->FormarEcuaciones(lecturas);
    }
    return c <= CORRECCION_CONVERGENCIA ? 1 : 0;
}
