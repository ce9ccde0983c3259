// Elevations and slopes at any chainage and offset from the cross sections:
// each query has a form for a chainage that is a section and a form for any
// chainage, which interpolates linearly between the neighbouring sections.
#include <array>
#include <cmath>
#include <cstring>

#include "road/Transversal.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"
#include "road/MensajesTransversal.h"

namespace {

// Computes elevations, edge slopes and heights from the loaded points. The general form of a query
// calls ExistePk, sets the interpolation flag, and either calls the section form directly or calls
// it at both neighbours and interpolates the results. Side 0 is walked from the leftmost point
// rightwards and the other side from the rightmost leftwards, so inward always means toward the
// axis. Failures mostly leave a message in the caller's title and text; CotaCodigoInterpolada
// shows its own. The points must be loaded and sorted by chainage and offset.
constexpr double PENDIENTE_SEGMENTO_VERTICAL = 9000000000.0;
// Compared with the interpolated slope, not with those of the two sections.
constexpr double PENDIENTE_MINIMA_BORDE = 0.1;  // percent

bool Coincide(double a, double b) { return std::fabs(a - b) < TOLERANCIA_COMPARACION; }

// Slope in percent of a segment from its inner point to its outer point,
// positive when the outer end is higher; 0 for two points at one distance.
double PendienteSegmento(const perfilpk_t& exterior, const perfilpk_t& interior)
{
    const double h = std::fabs(std::fabs(exterior.desplazamiento) - std::fabs(interior.desplazamiento));
    // An outer point at 6 with elevation 9 and an inner one at 4 with elevation 10 give (9 - 10) /
    // 2 * 100 = -50. Distances to the axis are used, so the sign means the same on both sides.
    return h == 0 ? 0 : (exterior.cota - interior.cota) / h * 100;
}

// Runs the section form at the previous and the next section and
// interpolates each of its N outputs at pk. `enSeccion(k, valores)` answers
// 1 or passes its failure on.
template <std::size_t N, class Funcion>
int InterpolarEntreSecciones(Transversal& t, double pk, char* titulo, char* texto, Funcion&& enSeccion,
                             std::array<double*, N> salidas)
{
    // The callers come here only when pk is no section, so the neighbours lie strictly on either
    // side of it and the interpolation has a nonzero span.
    double anterior, siguiente;
    if (!t.PkAnteriorConMensaje(pk, &anterior, titulo, texto)
        || !t.PkSiguienteConMensaje(pk, &siguiente, titulo, texto))
        return 0;
    std::array<double, N> antes{}, despues{};
    int resultado = enSeccion(anterior, antes);
    // The failure value is returned as it is, because CotaEnSeccion distinguishes 0 from -1. The
    // caller's outputs are written only after both sections have succeeded.
    if (resultado != 1)
        return resultado;
    resultado = enSeccion(siguiente, despues);
    if (resultado != 1)
        return resultado;
    for (std::size_t i = 0; i < N; ++i)
        *salidas[i] = InterpolarLineal(anterior, siguiente, antes[i], despues[i], pk);
    return 1;
}

} // namespace

// Answers 1 with the elevation, -1 when the offset lies outside the section, and 0 for other
// failures. Since -1 is also true in a condition, callers must compare with 1.
int Transversal::CotaEnSeccion(double* cota, double pk, double desplazamiento, char* titulo, char* texto)
{
    int a, b;
    // Both ends are required, so a section with all its points strictly on one side of the axis
    // has no elevations here, even for an offset between two of them.
    if (!BuscarExtremo(&a, pk, 0) || !BuscarExtremo(&b, pk, 1)) {
        CopiarMensajeTransversal(titulo, texto, 234);
        return 0;
    }
    if (desplazamiento < puntos[a].desplazamiento || desplazamiento > puntos[b].desplazamiento) {
        CopiarMensajeTransversal(titulo, texto, 236);
        return -1;
    }
    // The right end is tested apart because the loop only compares the offset with the left point
    // of each segment, and the last point is never one.
    if (Coincide(desplazamiento, puntos[b].desplazamiento)) {
        *cota = puntos[b].cota;
        return 1;
    }
    for (int i = a; i < b; ++i) {
        const perfilpk_t& p = puntos[i];
        const perfilpk_t& q = puntos[i + 1];
        // Where two points share an offset short of the right end, the first in order gives the
        // elevation.
        if (Coincide(desplazamiento, p.desplazamiento)) {
            *cota = p.cota;
            return 1;
        }
        // Strict limits keep the divisor above zero. From (-4, 10.0) to (0, 10.2), offset -1 gives
        // 10.15.
        if (p.desplazamiento < desplazamiento && desplazamiento < q.desplazamiento) {
            *cota = InterpolarLineal(p.desplazamiento, q.desplazamiento, p.cota, q.cota, desplazamiento);
            return 1;
        }
    }
    // With sorted points only a NaN offset gets this far, as it fails every comparison above.
    CopiarMensajeTransversal(titulo, texto, 238);
    return 0;
}

// Between sections, the offset must lie within both neighbours: if either is too narrow its -1 is
// passed on, even when the other reaches far enough.
int Transversal::CotaPkDesplazamiento(double* cota, double pk, double desplazamiento, int* interpolado,
                                      char* titulo, char* texto)
{
    *interpolado = ExistePk(pk) ? 0 : 1;
    if (!*interpolado)
        return CotaEnSeccion(cota, pk, desplazamiento, titulo, texto);
    auto enSeccion = [&](double k, std::array<double, 1>& v) {
        return CotaEnSeccion(&v[0], k, desplazamiento, titulo, texto);
    };
    return InterpolarEntreSecciones<1>(*this, pk, titulo, texto, enSeccion, {cota});
}

// The axis lying outside a section (all its points on one side) gives no
// axis elevation: that is a failure here, not an elevation of 0.
int Transversal::CotaPkInterpolada(double* cota, double* cotaAnterior, double* cotaSiguiente, double* pkAnterior,
                                   double* pkSiguiente, int* interpolado, double pk, char* titulo, char* texto)
{
    *cota = *cotaAnterior = *cotaSiguiente = 0;
    *interpolado = ExistePk(pk) ? 0 : 1;
    int sinUso;
    // At a section only *cota is filled: the neighbours' elevations stay 0 and their chainages are
    // not written. Comparing with 1 turns an answer of -1 into 0.
    if (!*interpolado)
        return CotaPkDesplazamiento(cota, pk, 0, &sinUso, titulo, texto) == 1;
    if (!PkAnteriorConMensaje(pk, pkAnterior, titulo, texto) || !PkSiguienteConMensaje(pk, pkSiguiente, titulo, texto))
        return 0;
    // The nested calls get a throwaway flag, so that they do not overwrite *interpolado, already
    // set to 1 for the caller.
    if (CotaPkDesplazamiento(cotaAnterior, *pkAnterior, 0, &sinUso, titulo, texto) != 1
        || CotaPkDesplazamiento(cotaSiguiente, *pkSiguiente, 0, &sinUso, titulo, texto) != 1)
        return 0;
    *cota = InterpolarLineal(*pkAnterior, *pkSiguiente, *cotaAnterior, *cotaSiguiente, pk);
    return 1;
}

// Measures the slope between the end point of the side and the next point inward; positive means
// the end is higher. The bounds test prevents reading outside the array when the end has no such
// neighbour.
int Transversal::PendienteBordeEnSeccion(double* pendiente, double pk, int lado, char* titulo, char* texto)
{
    *pendiente = 0;
    int extremo;
    const int vecino = lado == 0 ? 1 : -1;
    if (!BuscarExtremo(&extremo, pk, lado) || extremo + vecino < 0 || extremo + vecino >= puntos.NumElementos()) {
        CopiarMensajeTransversal(titulo, texto, 240);
        return 0;
    }
    const perfilpk_t& e = puntos[extremo];
    const perfilpk_t& n = puntos[extremo + vecino];
    // Two points at the same distance from the axis would divide by zero; the very large constant
    // stands for the vertical slope, with the same sign whether it rises or falls.
    const double h = std::fabs(std::fabs(e.desplazamiento) - std::fabs(n.desplazamiento));
    *pendiente = h == 0 ? PENDIENTE_SEGMENTO_VERTICAL : (e.cota - n.cota) / h * 100;
    return 1;
}

int Transversal::PendienteBorde(double* pendiente, double pk, int lado, int* interpolado, char* titulo, char* texto)
{
    *interpolado = ExistePk(pk) ? 0 : 1;
    if (!*interpolado)
        return PendienteBordeEnSeccion(pendiente, pk, lado, titulo, texto);
    double anterior, siguiente, s1, s2;
    if (!PkAnteriorConMensaje(pk, &anterior, titulo, texto) || !PkSiguienteConMensaje(pk, &siguiente, titulo, texto))
        return 0;
    if (!PendienteBordeEnSeccion(&s1, anterior, lado, titulo, texto)
        || !PendienteBordeEnSeccion(&s2, siguiente, lado, titulo, texto))
        return 0;
    *pendiente = InterpolarLineal(anterior, siguiente, s1, s2, pk);
    // Slopes of opposite sense, or one too flat, give no slope head to stake.
    if ((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0) || std::fabs(*pendiente) < PENDIENTE_MINIMA_BORDE) {
        // The interpolated slope is already in *pendiente here, so it must be used only when the
        // answer is 1. Slopes of -50 at 20 and -30 at 40 give -45 at 25 and pass; 50 and -30 are
        // refused.
        CopiarMensajeTransversal(titulo, texto, 243, 243);
        return 0;
    }
    return 1;
}

int Transversal::DesnivelBordeEnSeccion(double* desnivel, double* cota, double* desplazamiento, double pk, int lado,
                                        char* titulo, char* texto)
{
    *desnivel = 0;
    int extremo;
    const int paso = lado == 0 ? 1 : -1;
    const int n = puntos.NumElementos();
    if (!BuscarExtremo(&extremo, pk, lado) || extremo + paso < 0 || extremo + paso >= n) {
        CopiarMensajeTransversal(titulo, texto, 240);
        return 0;
    }
    // The reported point is the one next to the end, not the end itself. On the right with (0,
    // 10.0), (3, 9.9), (5, 9.8) and (8, 7.0) it is the one at 5, and the sum below gives -0.1 -
    // 0.1 = -0.2.
    int r = extremo + paso;
    *cota = puntos[r].cota;
    *desplazamiento = puntos[r].desplazamiento;
    // Walk inward along the side: the height is the next-to-end point over the innermost point.
    while (r + paso >= 0 && r + paso < n && Coincide(puntos[r + paso].pk, pk)
           && (lado == 0 ? puntos[r + paso].desplazamiento <= 0 : puntos[r + paso].desplazamiento >= 0)) {
        *desnivel += puntos[r].cota - puntos[r + paso].cota;
        // The differences add up to the starting elevation minus that of the last point reached;
        // if no point lies further in, the height stays 0.
        r += paso;
    }
    return 1;
}

// The reported point's offset is interpolated along with its elevation and height: next-to-end
// points at 5 and 7 give 6 halfway, where no surveyed point need exist.
int Transversal::DesnivelBorde(double* desnivel, double* cota, double* desplazamiento, double pk, int lado,
                               int* interpolado, char* titulo, char* texto)
{
    *interpolado = ExistePk(pk) ? 0 : 1;
    if (!*interpolado)
        return DesnivelBordeEnSeccion(desnivel, cota, desplazamiento, pk, lado, titulo, texto);
    auto enSeccion = [&](double k, std::array<double, 3>& v) {
        return DesnivelBordeEnSeccion(&v[0], &v[1], &v[2], k, lado, titulo, texto);
    };
    return InterpolarEntreSecciones<3>(*this, pk, titulo, texto, enSeccion, {desnivel, cota, desplazamiento});
}

// The segment of the section holding the offset: its slope (positive when its
// outer end is higher), its inner point (or its outer point when the offset
// is on it) and that point's height over the innermost point of the side.
int Transversal::PuntosVecinosEnSeccion(double* desnivel, double* pendiente, double* cota,
                                        double* desplazamientoPunto, double pk, double desplazamiento,
                                        char* titulo, char* texto)
{
    *desnivel = *pendiente = *desplazamientoPunto = 0;
    // On the axis there is no side to walk: only the elevation is looked up, and height, slope and
    // offset remain 0.
    if (std::fabs(desplazamiento) < TOLERANCIA_COMPARACION) {
        int sinUso;
        return CotaPkDesplazamiento(cota, pk, 0, &sinUso, titulo, texto) == 1;
    }
    const int lado = desplazamiento < 0 ? 0 : 1;
    const int paso = lado == 0 ? 1 : -1;  // from the end of the side toward the axis
    int i;
    if (!BuscarExtremo(&i, pk, lado)) {
        CopiarMensajeTransversal(titulo, texto, 240);
        return 0;
    }
    // The end of the side must reach the offset, with no tolerance; past this check, only a gap
    // next to the axis can leave it without a segment.
    if ((lado == 0 && puntos[i].desplazamiento > desplazamiento)
        || (lado == 1 && puntos[i].desplazamiento < desplazamiento)) {
        CopiarMensajeTransversal(titulo, texto, 236);
        return 0;
    }
    const int n = puntos.NumElementos();
    bool encontrado = false;
    for (; i + paso >= 0 && i + paso < n && Coincide(puntos[i + paso].pk, pk)
           && (lado == 0 ? puntos[i + paso].desplazamiento <= 0 : puntos[i + paso].desplazamiento >= 0);
         i += paso) {
        const perfilpk_t& exterior = puntos[i];
        const perfilpk_t& interior = puntos[i + paso];
        // Once the segment is found, the remaining turns only add the drops further in, so the
        // height ends up being the chosen point's over the innermost one.
        if (encontrado) {
            *desnivel += exterior.cota - interior.cota;
            continue;
        }
        const double dExterior = std::fabs(exterior.desplazamiento), dInterior = std::fabs(interior.desplazamiento);
        const double d = std::fabs(desplazamiento);
        // Both limits are included, and the walk comes from outside, so an offset exactly on an
        // intermediate point takes the outer of its two segments and that segment's slope.
        if (!(dInterior <= d && d <= dExterior))
            continue;
        *pendiente = PendienteSegmento(exterior, interior);
        const perfilpk_t& tomado = Coincide(desplazamiento, exterior.desplazamiento) ? exterior : interior;
        *cota = tomado.cota;
        *desplazamientoPunto = tomado.desplazamiento;
        // The addresses tell which point was chosen. With (0, 10.0), (3, 9.9), (5, 9.8) and (8,
        // 7.0), offset 6 chooses the point at 5 and gets -0.2, while offset 8 chooses the end
        // itself and must also count this segment: -2.8 - 0.2 = -3.0.
        if (&tomado == &exterior)
            *desnivel += exterior.cota - interior.cota;
        encontrado = true;
    }
    // An offset between the axis and the innermost point of a section without
    // an axis point lies on no segment of its side: no elevation to give.
    if (!encontrado) {
        CopiarMensajeTransversal(titulo, texto, 238);
        return 0;
    }
    return 1;
}

// The same offset is looked up in both neighbours, which may place it on different segments. Each
// result is interpolated by itself, so points at 5 and 4 give a point offset of 4.5 halfway.
int Transversal::PuntosVecinosPkDesplazamiento(double* desnivel, double* pendiente, double* cota,
                                               double* desplazamientoPunto, double pk, double desplazamiento,
                                               int* interpolado, char* titulo, char* texto)
{
    *interpolado = ExistePk(pk) ? 0 : 1;
    if (!*interpolado)
        return PuntosVecinosEnSeccion(desnivel, pendiente, cota, desplazamientoPunto, pk, desplazamiento, titulo,
                                      texto);
    auto enSeccion = [&](double k, std::array<double, 4>& v) {
        return PuntosVecinosEnSeccion(&v[0], &v[1], &v[2], &v[3], k, desplazamiento, titulo, texto);
    };
    return InterpolarEntreSecciones<4>(*this, pk, titulo, texto, enSeccion,
                                       {desnivel, pendiente, cota, desplazamientoPunto});
}

// Finds the point bearing the code and hands its offset to PuntosVecinosEnSeccion. Between
// sections each neighbour uses its own point's offset, so the code is followed even where the road
// widens.
int Transversal::DatosCodigoPk(double* desnivel, double* pendiente, double* cota, double* desplazamientoPunto,
                               double pk, const char* codigo, int lado, int* interpolado, char* titulo, char* texto)
{
    *interpolado = ExistePk(pk) ? 0 : 1;
    int punto;
    if (!*interpolado) {
        if (!BuscarCodigo(&punto, pk, codigo, lado)) {
            CopiarMensajeTransversal(titulo, texto, 244);
            return 0;
        }
        return PuntosVecinosEnSeccion(desnivel, pendiente, cota, desplazamientoPunto, pk,
                                      puntos[punto].desplazamiento, titulo, texto);
    }
    double anterior, siguiente;
    int puntoAnterior, puntoSiguiente;
    if (!PkAnteriorConMensaje(pk, &anterior, titulo, texto))
        return 0;
    // The code is checked in the previous section before the next section is sought, so the
    // message reports the first obstacle: 246 for the code missing before pk, 248 for it missing
    // after.
    if (!BuscarCodigo(&puntoAnterior, anterior, codigo, lado)) {
        CopiarMensajeTransversal(titulo, texto, 246);
        return 0;
    }
    if (!PkSiguienteConMensaje(pk, &siguiente, titulo, texto))
        return 0;
    if (!BuscarCodigo(&puntoSiguiente, siguiente, codigo, lado)) {
        CopiarMensajeTransversal(titulo, texto, 248);
        return 0;
    }
    std::array<double, 4> v1{}, v2{};
    // A plain negation is enough here, because PuntosVecinosEnSeccion answers only 0 or 1.
    if (!PuntosVecinosEnSeccion(&v1[0], &v1[1], &v1[2], &v1[3], anterior, puntos[puntoAnterior].desplazamiento, titulo,
                                texto)
        || !PuntosVecinosEnSeccion(&v2[0], &v2[1], &v2[2], &v2[3], siguiente, puntos[puntoSiguiente].desplazamiento,
                                   titulo, texto))
        return 0;
    double* salidas[4] = {desnivel, pendiente, cota, desplazamientoPunto};
    for (int i = 0; i < 4; ++i)
        *salidas[i] = InterpolarLineal(anterior, siguiente, v1[i], v2[i], pk);
    return 1;
}

// Drops the interpolation flag, so the caller cannot tell a point's own elevation from an
// interpolated one.
int Transversal::CotaCodigo(double* cota, const char* codigo, double pk, int lado)
{
    int interpolado;
    return CotaCodigoInterpolada(cota, codigo, pk, lado, &interpolado);
}

int Transversal::CotaCodigoInterpolada(double* cota, const char* codigo, double pk, int lado, int* interpolado)
{
    int punto;
    // The test is for the code, not for the section: if 40 is a section without the code, the
    // elevation is interpolated between its neighbours, say 20 and 60, and the flag becomes 1.
    if (BuscarCodigo(&punto, pk, codigo, lado)) {
        *interpolado = 0;
        *cota = puntos[punto].cota;
        return 1;
    }
    *interpolado = 1;
    double anterior, siguiente;
    int puntoAnterior, puntoSiguiente;
    // Each of the four failures below has its own message, shown at once rather than copied to the
    // caller. *interpolado is already 1 by then, but *cota has not been written.
    if (!PkAnterior(pk, &anterior)) {
        MensajeError(LeeMensaje(0, 5, 82));
        return 0;
    }
    if (!PkSiguiente(pk, &siguiente)) {
        MensajeError(LeeMensaje(0, 5, 83));
        return 0;
    }
    if (!BuscarCodigo(&puntoAnterior, anterior, codigo, lado)) {
        MensajeError(LeeMensaje(0, 5, 84));
        return 0;
    }
    if (!BuscarCodigo(&puntoSiguiente, siguiente, codigo, lado)) {
        MensajeError(LeeMensaje(0, 5, 85));
        return 0;
    }
    *cota = InterpolarLineal(anterior, siguiente, puntos[puntoAnterior].cota, puntos[puntoSiguiente].cota, pk);
    return 1;
}

// A plain mean of the section's points, not weighted by the distance between them: 10.0, 10.4 and
// 9.6 give 10.0 wherever they lie. The chainage must be exactly equal, and 0 is returned when no
// point matches, the same as for a true mean of 0.
double Transversal::CotaMediaEnPk(double pk)
{
    double suma = 0;
    int n = 0;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (puntos[i].pk == pk) {
            suma += puntos[i].cota;
            ++n;
        }
    }
    return n > 0 ? suma / n : 0;
}
