#include "calc/SieteParametros.h"

#include <algorithm>
#include <cmath>

#include "calc/Matriz.h"
#include "geometria/Geometria.h"

namespace {

double Distancia3D(const Punto3D& a, const Punto3D& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int Participa(const TransCoord3D& p) { return p.activo && (p.conPlanimetria || p.conAltimetria); }

// Entry k of the extras names pair i.
int Nombra(const Vector<int>& extras, int k, int i)
{
    return k >= 0 && k < extras.NumElementos() && extras.ElementoConst(k) == i;
}

} // namespace

void SieteParametros::MatrizRotacion(double rx, double ry, double rz, double R[9])
{
    const double cx = std::cos(rx), sx = std::sin(rx);
    const double cy = std::cos(ry), sy = std::sin(ry);
    const double cz = std::cos(rz), sz = std::sin(rz);
    R[0] = cy * cz;
    R[1] = -cy * sz;
    R[2] = sy;
    R[3] = cx * sz + sx * sy * cz;
    R[4] = cx * cz - sx * sy * sz;
    R[5] = -sx * cy;
    R[6] = sx * sz - cx * sy * cz;
    R[7] = sx * cz + cx * sy * sz;
    R[8] = cx * cy;
}

Punto3D SieteParametros::TransformarConParametros(double s, const double R[9], double tx, double ty, double tz,
                                                  const Punto3D& p)
{
    return Punto3D{tx + s * (R[0] * p.x + R[1] * p.y + R[2] * p.z), ty + s * (R[3] * p.x + R[4] * p.y + R[5] * p.z),
                   tz + s * (R[6] * p.x + R[7] * p.y + R[8] * p.z)};
}

void SieteParametros::Transformar(const Punto3D& origen, Punto3D& destino)
{
    double R[9];
    MatrizRotacion(rx, ry, rz, R);
    destino = TransformarConParametros(escala, R, tx, ty, tz, origen);
}

int SieteParametros::ValoresIniciales(std::vector<double>& v, const Vector<int>& extras)
{
    const int n = NumElementos();
    // Scale: ratio of the 3D distances between every two complete pairs. With
    // fewer than two such pairs (no ratio to take) the scale starts at 1.
    double numerador = 0.0, denominador = 0.0;
    for (int i = 0; i < n; i++) {
        const TransCoord3D& p = (*this)[i];
        if (!p.activo || !p.conPlanimetria || !p.conAltimetria)
            continue;
        for (int j = i + 1; j < n; j++) {
            const TransCoord3D& q = (*this)[j];
            if (!q.activo || !q.conPlanimetria || !q.conAltimetria)
                continue;
            const double dd = Distancia3D(p.destino, q.destino);
            const double ds = Distancia3D(p.origen, q.origen);
            numerador += dd * ds;
            denominador += ds * ds;
        }
    }
    const double s0 = denominador > 0.0 ? numerador / denominador : 1.0;
    // Shifts: mean of target minus scaled source; 0 where no pair gives one.
    double sdx = 0.0, sox = 0.0, sdy = 0.0, soy = 0.0, sdz = 0.0, soz = 0.0;
    int nPlan = 0, nAlt = 0;
    for (int i = 0; i < n; i++) {
        const TransCoord3D& p = (*this)[i];
        if (!p.activo)
            continue;
        if (p.conPlanimetria) {
            sdx += p.destino.x;
            sox += p.origen.x;
            sdy += p.destino.y;
            soy += p.origen.y;
            nPlan++;
        }
        if (p.conAltimetria) {
            sdz += p.destino.z;
            soz += p.origen.z;
            nAlt++;
        }
    }
    const double tx0 = nPlan ? (sdx - s0 * sox) / nPlan : 0.0;
    const double ty0 = nPlan ? (sdy - s0 * soy) / nPlan : 0.0;
    const double tz0 = nAlt ? (sdz - s0 * soz) / nAlt : 0.0;
    // Rotation about Z: the turn of the direction from the first to the third pair.
    double rz0 = 0.0;
    if (n >= 3) {
        const TransCoord3D& p1 = (*this)[0];
        const TransCoord3D& p3 = (*this)[2];
        rz0 = (CalcularAzimut(&p1.origen, &p3.origen) - CalcularAzimut(&p1.destino, &p3.destino)) * GON_A_RADIANES;
    }
    escala = s0;
    rx = ry = 0.0;
    rz = rz0;
    tx = tx0;
    ty = ty0;
    tz = tz0;
    v[0] = s0;
    v[1] = 0.0;
    v[2] = 0.0;
    v[3] = rz0;
    v[4] = tx0;
    v[5] = ty0;
    v[6] = tz0;
    double R[9];
    MatrizRotacion(0.0, 0.0, rz0, R);
    for (int k = 0; k < extras.NumElementos(); k++) {
        TransCoord3D& par = (*this)[extras.ElementoConst(k)];
        const Punto3D p = TransformarConParametros(s0, R, tx0, ty0, tz0, par.origen);
        if (Nombra(extras, k + 1, extras.ElementoConst(k))) {
            v[7 + k] = p.x;
            v[8 + k] = p.y;
            par.destino.x = 0.0;
            par.destino.y = 0.0;
            k++;
        } else {
            v[7 + k] = p.z;
            par.destino.z = 0.0;
        }
    }
    return 1;
}

int SieteParametros::CalcularParametros()
{
    const int n = NumElementos();
    if (n == 0)
        return parametrosCalculados;
    parametrosCalculados = 0;
    const int activos = NumParesActivos();
    if (activos < 3)
        return 0;
    Vector<int> extras;
    int m = 0;
    for (int i = 0; i < n; i++) {
        const TransCoord3D& p = (*this)[i];
        if (!Participa(p))
            continue;
        if (p.conAltimetria && !p.conPlanimetria) {
            extras.Anadir(i);
            extras.Anadir(i);
        } else if (p.conPlanimetria && !p.conAltimetria) {
            extras.Anadir(i);
        }
        m += 3;
    }
    const int E = extras.NumElementos();
    const int u = 7 + E;
    if (m < 7 || m < u)
        return 0;
    Matriz A(m, u);
    Matriz K(m, 1);
    std::vector<double> v(u, 0.0), w(u, 0.0), varianzas(u, 0.0);
    puntoReduccion = Punto3D{};
    ValoresIniciales(v, extras);
    w = v;

    double maximaCorreccion = 2.0 * TOLERANCIA_SIETE_PARAMETROS;
    for (int pasada = 0; maximaCorreccion > TOLERANCIA_SIETE_PARAMETROS && pasada < MAXIMO_PASADAS_SIETE_PARAMETROS;
         pasada++) {
        const double s = v[0];
        const double ex = v[1], ey = v[2], ez = v[3];
        double R[9];
        MatrizRotacion(ex, ey, ez, R);
        const double cx = std::cos(ex), sx = std::sin(ex), cy = std::cos(ey), sy = std::sin(ey);
        const double cz = std::cos(ez), sz = std::sin(ez);
        A.Anular();
        int f = 1;
        for (int i = 0; i < n; i++) {
            TransCoord3D& p = (*this)[i];
            if (!Participa(p))
                continue;
            const double x = p.origen.x, y = p.origen.y, z = p.origen.z;
            const Punto3D c = TransformarConParametros(s, R, v[4], v[5], v[6], p.origen);
            // The corrections of this pair's unknown target coordinates.
            for (int k = 0; k < E; k++) {
                if (!Nombra(extras, k, i))
                    continue;
                if (Nombra(extras, k + 1, i))
                    p.destino.x += w[7 + k];
                else if (Nombra(extras, k - 1, i))
                    p.destino.y += w[7 + k];
                else
                    p.destino.z += w[7 + k];
            }
            // X row
            A(f, 1) = R[0] * x + R[1] * y + R[2] * z;
            A(f, 2) = 0.0;
            A(f, 3) = s * (-sy * cz * x + sy * sz * y + cy * z);
            A(f, 4) = s * (R[1] * x - R[0] * y);
            A(f, 5) = 1.0;
            // Y row
            A(f + 1, 1) = R[3] * x + R[4] * y + R[5] * z;
            A(f + 1, 2) = -s * (R[6] * x + R[7] * y + R[8] * z);
            A(f + 1, 3) = s * (sx * cy * cz * x - sx * cy * sz * y + sx * sy * z);
            A(f + 1, 4) = s * (R[4] * x - R[3] * y);
            A(f + 1, 6) = 1.0;
            // Z row
            A(f + 2, 1) = R[6] * x + R[7] * y + R[8] * z;
            A(f + 2, 2) = s * (R[3] * x + R[4] * y + R[5] * z);
            A(f + 2, 3) = s * (-cx * cy * cz * x + cx * cy * sz * y - cx * sy * z);
            A(f + 2, 4) = s * (R[7] * x - R[6] * y);
            A(f + 2, 7) = 1.0;
            for (int k = 0; k < E; k++) {
                if (!Nombra(extras, k, i))
                    continue;
                if (Nombra(extras, k + 1, i))
                    A(f, 8 + k) = -1.0;
                else if (Nombra(extras, k - 1, i))
                    A(f + 1, 8 + k) = -1.0;
                else if (!p.conAltimetria)
                    A(f + 2, 8 + k) = -1.0;
            }
            K(f, 1) = p.destino.x - c.x;
            K(f + 1, 1) = p.destino.y - c.y;
            K(f + 2, 1) = p.destino.z - c.z;
            f += 3;
        }
        Matriz Qxx;
        double sigma0 = 0.0;
        if (!ResolverMinimosCuadrados(A, K, &Qxx, w.data(), varianzas.data(), &sigma0))
            return 0;
        maximaCorreccion = 0.0;
        for (int j = 0; j < u; j++) {
            // A correction that is no number ends the estimate as diverged.
            if (!std::isfinite(w[j]))
                return 0;
            v[j] += w[j];
            maximaCorreccion = std::max(maximaCorreccion, std::fabs(w[j]));
        }
    }
    if (maximaCorreccion < TOLERANCIA_SIETE_PARAMETROS) {
        escala = v[0];
        rx = v[1];
        ry = v[2];
        rz = v[3];
        tx = v[4];
        ty = v[5];
        tz = v[6];
        // The last corrections of the unknown target coordinates.
        for (int k = 0; k < E; k++) {
            TransCoord3D& p = (*this)[extras.ElementoConst(k)];
            if (Nombra(extras, k + 1, extras.ElementoConst(k)))
                p.destino.x += w[7 + k];
            else if (Nombra(extras, k - 1, extras.ElementoConst(k)))
                p.destino.y += w[7 + k];
            else
                p.destino.z += w[7 + k];
        }
        CalcularResiduos(1);
        emc = ErrorMedioCuadratico(activos);
        parametrosCalculados = 1;
    }
    return parametrosCalculados;
}
