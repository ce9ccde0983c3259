/*
 * Computes the elevation of a road point and adds an increment to it. In mode 5 both public
 * methods take the point from the cross sections and, when the chainage needs interpolating, pass
 * through CotaEntreSecciones; in the other modes they go to CotaRasante. Results leave through
 * pointers, and a step that fails ends the computation with 0 before the increment is added.
 */
#include "stakeout/CCotaReferenciaDlg.h"

#include <cmath>

#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "road/Rasante.h"

namespace {

constexpr std::size_t LONGITUD_MENSAJE = 255;

// The first line is the same message 67 for both failures raised here; numero2 picks the second
// line, which tells them apart.
void Mensajes(char* mensaje1, char* mensaje2, int numero2)
{
    CopiarTexto(mensaje1, LeeMensaje(0, 7, 67), LONGITUD_MENSAJE);
    CopiarTexto(mensaje2, LeeMensaje(0, 7, numero2), LONGITUD_MENSAJE);
}

// Between two sections: the axis interpolated from the sections alone, or,
// with a vertical alignment, the alignment's elevation at pk corrected by the
// sections' departure from it, interpolated between the two sections. The
// height h of the section point above the axis is added in both cases.
int CotaEntreSecciones(double* cota, char* mensaje1, char* mensaje2, double pk, double h, Transversal& t,
                       const Ras_t* rasante, int nRasante)
{
    double e = 0.0, z1 = 0.0, z2 = 0.0, k1 = 0.0, k2 = 0.0;
    int interpolado = 0;
    if (!t.CotaPkInterpolada(&e, &z1, &z2, &k1, &k2, &interpolado, pk, mensaje1, mensaje2))
        return 0;
    // Without an alignment the elevation interpolated from the sections stands as it is, with no
    // correction.
    if (nRasante <= 0 || rasante == nullptr) {
        *cota = e + h;
        return 1;
    }
    // With k1 = 100, k2 = 120, pk = 110, alignment elevations 50.0, 51.0 and 50.6 there, and
    // section elevations z1 = 49.9 and z2 = 50.7, the departures are 0.1 and 0.3. Halfway that is
    // 0.2, so the result is 50.4 plus h. All three elevations are needed, so one that cannot be
    // computed fails the whole.
    double r1 = 0.0, r2 = 0.0, r = 0.0;
    if (!CalcularCotaRasante(nRasante, rasante, k1, &r1) || !CalcularCotaRasante(nRasante, rasante, k2, &r2) ||
        !CalcularCotaRasante(nRasante, rasante, pk, &r)) {
        Mensajes(mensaje1, mensaje2, 68);
        return 0;
    }
    *cota = r + h - InterpolarLineal(k1, k2, r1 - z1, r2 - z2, pk);
    return 1;
}

// Any mode but the sections': the vertical alignment, with the
// superelevation's cross slope at the offset when there is any.
int CotaRasante(double* cota, char* mensaje1, char* mensaje2, double pk, double desplazamiento,
                const Ras_t* rasante, int nRasante, const Per_t* peraltes, int nPeraltes)
{
    // The sentinel goes out with 0 and the message buffers untouched, which lets a caller tell
    // this case from a failed computation.
    if (nRasante <= 0 || rasante == nullptr) {
        *cota = COTA_REFERENCIA_SIN_VALOR;
        return 0;
    }
    // The offset counts only with superelevation; without it the alignment's elevation holds
    // across the whole width.
    const int bien = nPeraltes > 0 && peraltes != nullptr
                         ? CalcularCotaRasantePeralte(cota, pk, desplazamiento, nRasante, rasante, nPeraltes,
                                                      peraltes)
                         : CalcularCotaRasante(nRasante, rasante, pk, cota);
    if (!bien) {
        Mensajes(mensaje1, mensaje2, 69);
        return 0;
    }
    return 1;
}

} // namespace

CCotaReferenciaDlg::CCotaReferenciaDlg(CWnd* padre) : CDialogoBRENZO(IDD_COTA_REFERENCIA, padre) {}

int CCotaReferenciaDlg::CalcularCotaPkDesp(double* resultado, char* mensaje1, char* mensaje2, double incremento,
                                           double pk, double desplazamiento, Transversal& t, int modoCota,
                                           const Ras_t* rasante, int nRasante, const Per_t* peraltes,
                                           int nPeraltes)
{
    *resultado = 0.0;
    if (modoCota == MODO_COTA_TRANSVERSALES) {
        double h = 0.0, s = 0.0, z0 = 0.0, o0 = 0.0;
        int interpolado = 0;
        if (!t.PuntosVecinosPkDesplazamiento(&h, &s, &z0, &o0, pk, desplazamiento, &interpolado, mensaje1,
                                             mensaje2))
            return 0;
        // The slope s is a percentage applied to the distance between the two offsets, both
        // measured outwards from the axis. With s = -2, o0 = 3.0 and an offset of 5.0 the distance
        // is 2.0 and v is -0.04.
        const double v = s / 100.0 * std::fabs(std::fabs(o0) - std::fabs(desplazamiento));
        if (!interpolado) {
            *resultado = z0 + v;
        } else {
            if (!CotaEntreSecciones(resultado, mensaje1, mensaje2, pk, h, t, rasante, nRasante))
                return 0;
            *resultado += v;
        }
    } else if (!CotaRasante(resultado, mensaje1, mensaje2, pk, desplazamiento, rasante, nRasante, peraltes,
                            nPeraltes)) {
        return 0;
    }
    *resultado += incremento;
    return 1;
}

// Follows the same two branches as CalcularCotaPkDesp. The code and its option matter in mode 5
// only, and desplazamiento in the other modes only.
int CCotaReferenciaDlg::CalcularCotaPkCodigo(double* resultado, char* mensaje1, char* mensaje2, double incremento,
                                             double pk, double desplazamiento, const char* codigoSeccion,
                                             int opcionCodigo, Transversal& t, int modoCota, const Ras_t* rasante,
                                             int nRasante, const Per_t* peraltes, int nPeraltes)
{
    *resultado = 0.0;
    if (modoCota == MODO_COTA_TRANSVERSALES) {
        double h = 0.0, s = 0.0, z0 = 0.0, o0 = 0.0;
        int interpolado = 0;
        if (!t.DatosCodigoPk(&h, &s, &z0, &o0, pk, codigoSeccion, opcionCodigo, &interpolado, mensaje1, mensaje2))
            return 0;
        // Without interpolation z0 is already the elevation of the coded point, so h is not used.
        if (!interpolado)
            *resultado = z0;
        else if (!CotaEntreSecciones(resultado, mensaje1, mensaje2, pk, h, t, rasante, nRasante))
            return 0;
    } else if (!CotaRasante(resultado, mensaje1, mensaje2, pk, desplazamiento, rasante, nRasante, peraltes,
                            nPeraltes)) {
        return 0;
    }
    *resultado += incremento;
    return 1;
}
