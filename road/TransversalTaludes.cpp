// Slope lines from the cross sections: the segment of a side that a level
// reaches, searched from the outer end inwards with the outermost segment
// prolonged outwards, or the segment between two coded points, as two points
// (offset, elevation) at a section or interpolated between two sections.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "road/Transversal.h"

#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "geometria/Geometria.h"

namespace {

// Horizontal reach, in offset units, of a prolonged segment or a built slope line; it also places
// the two points that define the level line in the search.
constexpr double PROLONGACION = 100.0;
// Value of zr that stands for no vertical alignment elevation. CotaInicioLinea compares it
// exactly, so callers must pass this same number.
constexpr double SIN_RASANTE = -99999999.0;

void Mensajes(char* titulo, char* texto, int numero, int numeroTexto)
{
    if (titulo != nullptr)
        std::snprintf(titulo, 256, "%s", LeeMensaje(2, 9, numero));
    if (texto != nullptr)
        std::snprintf(texto, 256, "%s", LeeMensaje(2, 9, numeroTexto));
}

// The code's absence, formatted within the callers' 256 characters.
void CodigoAusente(char* titulo, char* texto, const char* codigo)
{
    char linea[256];
    // The message itself is the format and takes the code as its argument. The result goes out
    // through "%s", so a percent sign inside the code is not read as a format again.
    std::snprintf(linea, sizeof linea, LeeMensaje(1, 9, 146), codigo);
    if (titulo != nullptr)
        std::snprintf(titulo, 256, "%s", linea);
    if (texto != nullptr)
        std::snprintf(texto, 256, "%s", linea);
}

// Rise over the horizontal distance measured from the axis outwards.
double Razon(const perfilpk_t& a, const perfilpk_t& b)
{
    // Offsets lose their sign here, so the ratio is positive when a is higher than b on either
    // side: a = (-8, 12) and b = (-5, 10) give 2 / 3 = 0.667. Equal distances from the axis give 0
    // instead of a division by zero.
    const double h = std::fabs(std::fabs(a.desplazamiento) - std::fabs(b.desplazamiento));
    return h == 0.0 ? 0.0 : (a.cota - b.cota) / h;
}

double Signo(int lado) { return lado == 0 ? -1.0 : 1.0; }

// Elevation of the line's inner point between two sections, `h` above the
// section axis interpolated at pk, or taken to the vertical alignment: its
// elevation at pk less the axis's interpolated offset from it.
int CotaInicioLinea(double* y, Transversal& t, double pk, double pk1, double pk2, double zr, double zr1, double zr2,
                    double h, char* titulo, char* texto)
{
    // ea and es serve as the axis elevations at pk1 and pk2. With zr1 - ea = 0.2, zr2 - es = 0.4,
    // pk halfway, zr = 105 and h = 1, the result is 105 + 1 - 0.3 = 105.7.
    double e, ea, es, ka, ks;
    int interpolado;
    if (!t.CotaPkInterpolada(&e, &ea, &es, &ka, &ks, &interpolado, pk, titulo, texto))
        return 0;
    *y = zr != SIN_RASANTE ? zr + h - InterpolarLineal(pk1, pk2, zr1 - ea, zr2 - es, pk) : e + h;
    return 1;
}

} // namespace

// Gives the first and last index of a side's points at pk, counting on each section being stored
// from left to right. Offsets -8, -3, 0, 4, 9 at indices 0 to 4 give 0 and 2 for the left side, 2
// and 4 for the right. The indices may be used only when it returns 1.
int Transversal::LimitesPuntosPk(int* primero, int* ultimo, double pk, int lado)
{
    *primero = *ultimo = -1;
    int primerIzq = -1, ultimoIzq = -1, eje = -1, primerDer = -1, ultimoDer = -1;
    for (int i = 0; i < puntos.NumElementos(); i++) {
        const perfilpk_t& p = puntos[i];
        if (std::fabs(p.pk - pk) >= TOLERANCIA_COMPARACION)
            continue;
        if (p.desplazamiento < 0.0) {
            if (primerIzq < 0)
                primerIzq = i;
            else
                ultimoIzq = i;
        } else if (p.desplazamiento == 0.0 && eje < 0) {
            eje = i;
        } else if (primerDer < 0) {
            primerDer = i;
        } else {
            ultimoDer = i;
        }
    }
    // Without an axis point the left side ends at its last left point or, when it has just one, at
    // the first right point, so offsets -8 and 4 still give a segment.
    if (lado == 0) {
        if (primerIzq < 0)
            return 0;
        *primero = primerIzq;
        *ultimo = eje >= 0 ? eje : ultimoIzq >= 0 ? ultimoIzq : primerDer >= 0 ? primerDer : ultimoDer;
    } else {
        if (primerDer < 0)
            return 0;
        *ultimo = ultimoDer >= 0 ? ultimoDer : primerDer;
        *primero = eje >= 0 ? eje : primerDer;
    }
    if (*primero < 0 || *ultimo < 0)
        return 0;
    return *primero != *ultimo ? 1 : 0;
}

// The first crossing found wins, so a level that meets the side several times gives the outermost
// segment. prolongado warns the caller that the hit is on the lengthened segment, whose outer end
// is not the stored point.
int Transversal::BuscarLimitesDesplazamiento(int* interior, int* exterior, int* prolongado, double pk, double cota,
                                             int lado, char* titulo, char* texto)
{
    int primero, ultimo;
    if (!LimitesPuntosPk(&primero, &ultimo, pk, lado)) {
        Mensajes(titulo, texto, 234, 235);
        return 0;
    }
    *prolongado = 0;
    const Punto3D n1{-PROLONGACION, cota, 0.0}, n2{PROLONGACION, cota, 0.0};
    // Outer point p and its inner neighbour q of each segment, from outside in.
    const int paso = lado == 0 ? 1 : -1;
    // Side 0 walks up the indices and the other side down. The loop stops before hasta, which has
    // no inner neighbour.
    const int desde = lado == 0 ? primero : ultimo;
    const int hasta = lado == 0 ? ultimo : primero;
    for (int p = desde; p != hasta; p += paso) {
        const int q = p + paso;
        const perfilpk_t& exteriorP = puntos[p];
        const perfilpk_t& interiorP = puntos[q];
        Punto3D a{exteriorP.desplazamiento, exteriorP.cota, 0.0};
        const Punto3D b{interiorP.desplazamiento, interiorP.cota, 0.0};
        const bool extremo = p == desde;
        if (extremo) {
            // The outermost point is replaced by one 100 beyond its neighbour on the same slope.
            // Points (8, 12) and (5, 10) give (105, 76.67), so level 15 is found although the
            // section stops at 12.
            const double s = Razon(exteriorP, interiorP);
            a = Punto3D{b.x + Signo(lado) * PROLONGACION, b.y + PROLONGACION * s, 0.0};
        }
        if (std::fabs(a.y - b.y) < TOLERANCIA_COMPARACION * std::fabs(a.x - b.x))
            continue;  // level with the line: never crossed
        Punto3D corte;
        if (IntersectarRectas(&a, &b, &n1, &n2, 1, 0, &corte)) {
            *interior = q;
            *exterior = p;
            *prolongado = extremo ? 1 : 0;
            return 1;
        }
    }
    Mensajes(titulo, texto, 156, 255);
    return 0;
}

int Transversal::PuntosLimiteDesplazamiento(Punto3D* p1, Punto3D* p2, double pk, double cota, int lado, char* titulo,
                                            char* texto)
{
    int interior, exterior, prolongado;
    if (!BuscarLimitesDesplazamiento(&interior, &exterior, &prolongado, pk, cota, lado, titulo, texto)) {
        // Replaces the text left by the search, so a side without points and a level not reached
        // give the caller the same message.
        Mensajes(titulo, texto, 156, 254);
        return 0;
    }
    const perfilpk_t& i = puntos[interior];
    const perfilpk_t& e = puntos[exterior];
    *p1 = Punto3D{i.desplazamiento, i.cota, 0.0};
    if (prolongado)
        *p2 = Punto3D{p1->x + Signo(lado) * PROLONGACION, p1->y + PROLONGACION * Razon(e, i), 0.0};
    else
        *p2 = Punto3D{e.desplazamiento, e.cota, 0.0};
    return 1;
}

int Transversal::CalcularPuntoCorte(Punto3D* p1, Punto3D* p2, double pk, double pk1, double pk2, double zr,
                                    double zr1, double zr2, double cota, int lado, char* titulo, char* texto)
{
    int i1, e1, f1, i2, e2, f2;
    double h1, s1, c1, o1, h2, s2, c2, o2;
    // Short-circuiting keeps the order: a search must fill i1 or i2 before that index is used for
    // the neighbour call, and the first failure ends the chain with its own messages.
    if (!BuscarLimitesDesplazamiento(&i1, &e1, &f1, pk1, cota, lado, titulo, texto) ||
        !PuntosVecinosEnSeccion(&h1, &s1, &c1, &o1, pk1, puntos[i1].desplazamiento, titulo, texto) ||
        !BuscarLimitesDesplazamiento(&i2, &e2, &f2, pk2, cota, lado, titulo, texto) ||
        !PuntosVecinosEnSeccion(&h2, &s2, &c2, &o2, pk2, puntos[i2].desplazamiento, titulo, texto))
        return 0;
    const double h = InterpolarLineal(pk1, pk2, h1, h2, pk);
    const double s = InterpolarLineal(pk1, pk2, s1, s2, pk);
    p1->x = InterpolarLineal(pk1, pk2, puntos[i1].desplazamiento, puntos[i2].desplazamiento, pk);
    p1->z = 0.0;
    if (!CotaInicioLinea(&p1->y, *this, pk, pk1, pk2, zr, zr1, zr2, h, titulo, texto))
        return 0;
    double largo = PROLONGACION;
    // Real segment lengths count only when neither section needed prolonging; otherwise the reach
    // of 100 stays.
    if (!f1 && !f2) {
        auto longitud = [this](int a, int b) {
            return std::hypot(puntos[a].desplazamiento - puntos[b].desplazamiento, puntos[a].cota - puntos[b].cota);
        };
        largo = InterpolarLineal(pk1, pk2, longitud(i1, e1), longitud(i2, e2), pk);
    }
    p2->x = p1->x + Signo(lado) * largo;
    // s is a percentage here, unlike the plain ratio of Razon: 50 over a reach of 100 raises the
    // line by 50.
    p2->y = p1->y + s / 100.0 * largo;
    p2->z = 0.0;
    return 1;
}

// The line starts at the first coded point and runs 100 outwards on the slope towards the second,
// so p2 is not the second coded point itself. Codes match regardless of case, and the first match
// in index order counts.
int Transversal::CalcularPuntoCorteCodigos(Punto3D* p1, Punto3D* p2, int* indice1, int* indice2, double* razon,
                                           const char* codigo1, const char* codigo2, double pk, int lado,
                                           char* titulo, char* texto)
{
    *indice1 = *indice2 = -1;
    *razon = 0.0;
    int primero, ultimo;
    if (!LimitesPuntosPk(&primero, &ultimo, pk, lado)) {
        Mensajes(titulo, texto, 234, 235);
        return 0;
    }
    for (int i = primero; i <= ultimo && (*indice1 < 0 || *indice2 < 0); i++) {
        if (*indice1 < 0 && MismoTextoSinMayusculas(puntos[i].codigo, codigo1))
            *indice1 = i;
        if (*indice2 < 0 && MismoTextoSinMayusculas(puntos[i].codigo, codigo2))
            *indice2 = i;
    }
    if (*indice1 < 0 || *indice2 < 0) {
        CodigoAusente(titulo, texto, *indice1 < 0 ? codigo1 : codigo2);
        return 0;
    }
    const perfilpk_t& a = puntos[*indice1];
    const perfilpk_t& b = puntos[*indice2];
    *p1 = Punto3D{a.desplazamiento, a.cota, 0.0};
    *razon = Razon(b, a);
    *p2 = Punto3D{p1->x + Signo(lado) * PROLONGACION, p1->y + PROLONGACION * *razon, 0.0};
    return 1;
}

// Interpolates the start offset, the height over the axis and the slope ratio, so both sections
// must hold both codes on this side. Ratios 0.5 and 0.7 give 0.6 halfway, a rise of 60 over the
// reach of 100.
int Transversal::CalcularPuntoCorteTalud(Punto3D* p1, Punto3D* p2, const char* codigo1, const char* codigo2,
                                         double pk, double pk1, double pk2, double zr, double zr1, double zr2,
                                         int lado, char* titulo, char* texto)
{
    Punto3D a1, b1, a2, b2;
    int i1, j1, i2, j2;
    double r1, r2, h1, s1, c1, o1, h2, s2, c2, o2;
    if (!CalcularPuntoCorteCodigos(&a1, &b1, &i1, &j1, &r1, codigo1, codigo2, pk1, lado, titulo, texto) ||
        !PuntosVecinosEnSeccion(&h1, &s1, &c1, &o1, pk1, puntos[i1].desplazamiento, titulo, texto) ||
        !CalcularPuntoCorteCodigos(&a2, &b2, &i2, &j2, &r2, codigo1, codigo2, pk2, lado, titulo, texto) ||
        !PuntosVecinosEnSeccion(&h2, &s2, &c2, &o2, pk2, puntos[i2].desplazamiento, titulo, texto))
        return 0;
    const double h = InterpolarLineal(pk1, pk2, h1, h2, pk);
    const double r = InterpolarLineal(pk1, pk2, r1, r2, pk);
    p1->x = InterpolarLineal(pk1, pk2, a1.x, a2.x, pk);
    p1->z = 0.0;
    if (!CotaInicioLinea(&p1->y, *this, pk, pk1, pk2, zr, zr1, zr2, h, titulo, texto))
        return 0;
    *p2 = Punto3D{p1->x + Signo(lado) * PROLONGACION, p1->y + PROLONGACION * r, 0.0};
    return 1;
}
