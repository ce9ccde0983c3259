/*
 * Keeps the pair lists behind the estimates: counts and switches active pairs, finds the reduction
 * point and measures how well a map fits. A derived transformation first sets its parameters, then
 * calls CalcularResiduos, which maps the source points through the virtual Transformar and stores
 * the differences in the pairs. ErrorMedioCuadratico reads those stored residuals, so it must run
 * last.
 */
#include "calc/TransformacionCoords.h"

#include <cmath>

#include "data/NumerosPunto.h"

int TransCoords3D::NumParesActivos()
{
    int n = 0;
    for (int i = 0; i < NumElementos(); i++)
        if ((*this)[i].activo)
            n++;
    return n;
}

void TransCoords3D::CalcularResiduos(int conZ)
{
    for (int i = 0; i < NumElementos(); i++) {
        TransCoord3D& p = (*this)[i];
        Punto3D t;
        Transformar(p.origen, t);
        p.residuoX = p.destino.x - t.x;
        p.residuoY = p.destino.y - t.y;
        // Without conZ residuoZ is left as it was, 0 in a new pair.
        if (conZ)
            p.residuoZ = p.destino.z - t.z;
    }
}

double TransCoords3D::ErrorMedioCuadratico(int d)
{
    if (d < 2)
        return 0.0;
    double suma = 0.0;
    for (int i = 0; i < NumElementos(); i++) {
        const TransCoord3D& p = (*this)[i];
        if (p.activo)
            suma += p.residuoX * p.residuoX + p.residuoY * p.residuoY + p.residuoZ * p.residuoZ;
    }
    return std::sqrt(suma / d);
}

int TransCoords2D::NumParesActivos()
{
    int n = 0;
    for (int i = 0; i < NumElementos(); i++)
        if ((*this)[i].activo)
            n++;
    return n;
}

int TransCoords2D::SiguienteNumero() const
{
    int mayor = 0;
    for (int i = 0; i < NumElementos(); i++)
        mayor = MayorNumeroConNombre(mayor, (*this)[i].nombre);
    return NumeroPuntoSiguiente(mayor);
}

int TransCoords2D::Activo(int i)
{
    // An index outside the list reads as inactive.
    if (i < 0 || i >= NumElementos())
        return 0;
    return (*this)[i].activo;
}

void TransCoords2D::FijarActivo(int i, int valor)
{
    if (i >= 0 && i < NumElementos())
        (*this)[i].activo = valor;
}

void TransCoords2D::FijarActivoTodos(int valor)
{
    for (int i = 0; i < NumElementos(); i++)
        (*this)[i].activo = valor;
}

// Afin solves about this point and its Transformar uses it again, so moving it afterwards calls
// for a new estimate.
void TransCoords2D::CalcularPuntoReduccion()
{
    double sx = 0.0, sy = 0.0;
    int n = 0;
    for (int i = 0; i < NumElementos(); i++) {
        const TransCoord2D& p = (*this)[i];
        if (!p.activo)
            continue;
        sx += p.origen.x + p.destino.x;
        sy += p.origen.y + p.destino.y;
        // Each pair adds two points, so n counts points: one pair from (100, 200) to (300, 400)
        // gives (200, 300).
        n += 2;
    }
    puntoReduccion = n ? Punto3D{sx / n, sy / n, 0.0} : Punto3D{};
}

void TransCoords2D::CalcularResiduos()
{
    for (int i = 0; i < NumElementos(); i++) {
        TransCoord2D& p = (*this)[i];
        Punto3D t;
        Transformar(p.origen, t);
        p.residuoX = p.destino.x - t.x;
        p.residuoY = p.destino.y - t.y;
    }
}

double TransCoords2D::ErrorMedioCuadratico(int d)
{
    if (d < 2)
        return 0.0;
    double suma = 0.0;
    int m = 0;
    for (int i = 0; i < NumElementos(); i++) {
        const TransCoord2D& p = (*this)[i];
        if (p.activo) {
            suma += p.residuoX * p.residuoX + p.residuoY * p.residuoY;
            m++;
        }
    }
    // d only decides whether an error is reported; the divisor is m. Residuals (3, 4) and (0, 0)
    // give sqrt(25 / 2), about 3.54.
    return m ? std::sqrt(suma / m) : 0.0;
}
