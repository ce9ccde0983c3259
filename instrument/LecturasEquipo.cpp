#include "instrument/LecturasEquipo.h"

#include <algorithm>
#include <cmath>

#include "app/CuadrosMensaje.h"
#include "data/FicheroLevantamiento.h"
#include "geometria/Geometria.h"
#include "instrument/CaraLectura.h"
#include "instrument/Equipo.h"
#include "platform/Clock.h"

namespace {

constexpr int MAXIMO_LECTURAS_PROMEDIADAS = 5;
constexpr DWORD PAUSA_ENTRE_LECTURAS_MS = 1000;
constexpr DWORD PAUSA_GIRO_MS = 500;

// A difference of directions along the shorter arc, in (-200, 200] gon, so
// that readings on either side of north average near north and not south.
double DiferenciaDirecciones(double diferencia)
{
    diferencia = std::fmod(diferencia, 400.0);
    if (diferencia > 200.0)
        diferencia -= 400.0;
    else if (diferencia <= -200.0)
        diferencia += 400.0;
    return diferencia;
}

// Means of a series, after the user accepts its largest deviations.
int AceptarPromedio(Vector<lectura_t>& lecturas, double* distancia, double* horizontal, double* vertical)
{
    double d = 0.0;
    double h = 0.0;
    double v = 0.0;
    if (!PromediarLecturas(lecturas, &d, &h, &v)) {
        MensajeError("Error al promediar el cálculo");
        return 0;
    }
    double dd = 0.0;
    double dh = 0.0;
    double dv = 0.0;
    DesviacionMaximaLecturas(lecturas, d, h, v, &dd, &dh, &dv);
    if (!PreguntaSiNo(2, 10, 61, dd, dh, dv))
        return 0;
    *distancia = d;
    *horizontal = h;
    *vertical = v;
    return 1;
}

} // namespace

int PromediarLecturas(Vector<lectura_t>& lecturas, double* distancia, double* horizontal, double* vertical)
{
    const int n = lecturas.NumElementos();
    if (n == 0)
        return 0;
    const double referencia = lecturas[0].horizontal;
    double d = 0.0;
    double h = 0.0;
    double v = 0.0;
    for (int i = 0; i < n; i++) {
        d += lecturas[i].distancia;
        h += DiferenciaDirecciones(lecturas[i].horizontal - referencia);
        v += lecturas[i].vertical;
    }
    *distancia = d / n;
    *horizontal = NormalizarAngulo(referencia + h / n);
    *vertical = v / n;
    return 1;
}

void DesviacionMaximaLecturas(Vector<lectura_t>& lecturas, double mediaDistancia, double mediaHorizontal,
                              double mediaVertical, double* distancia, double* horizontal, double* vertical)
{
    const int n = lecturas.NumElementos();
    if (n == 0)
        return;
    double dd = 0.0;
    double dh = 0.0;
    double dv = 0.0;
    for (int i = 0; i < n; i++) {
        dd = std::max(dd, std::fabs(lecturas[i].distancia - mediaDistancia));
        dh = std::max(dh, std::fabs(DiferenciaDirecciones(lecturas[i].horizontal - mediaHorizontal)));
        dv = std::max(dv, std::fabs(lecturas[i].vertical - mediaVertical));
    }
    *distancia = dd;
    *horizontal = dh;
    *vertical = dv;
}

int LeerEquipoPromediado(double* distancia, double* horizontal, double* vertical, int n)
{
    if (n > MAXIMO_LECTURAS_PROMEDIADAS) {
        MensajeError(2, 10, 60);
        return 0;
    }
    Vector<lectura_t> lecturas(128);
    for (int i = 0; i < n; i++) {
        lectura_t l{};
        if (EquipoLecturaCompleta(&l.distancia, &l.horizontal, &l.vertical, 1, 0)) {
            lecturas.Anadir(l);
            Sleep(PAUSA_ENTRE_LECTURAS_MS);
        }
    }
    return AceptarPromedio(lecturas, distancia, horizontal, vertical);
}

void GirarEquipoCirculoInverso()
{
    if (!EquipoEsRobotizada()) {
        MensajeInformacion(2, 10, 57);
        return;
    }
    double h = 0.0;
    double v = 0.0;
    if (EquipoLecturaAngular(&h, &v))
        EquipoPosicionar(h + 200.0, 400.0 - v, 1, 1, 1);
}

ParCirculos CombinarCirculos(const lectura_t& circuloI, const lectura_t& circuloII)
{
    double hI = circuloI.horizontal;
    double hII = NormalizarAngulo(circuloII.horizontal + 200.0);
    const double vII = NormalizarAngulo(400.0 - circuloII.vertical);
    // Directions on either side of north: bring the smaller one round.
    if (std::fabs(hII - hI) > 200.0) {
        if (hII < hI)
            hII += 400.0;
        else
            hI += 400.0;
    }
    ParCirculos par;
    par.diferencias = {std::fabs(circuloI.distancia - circuloII.distancia), std::fabs(hII - hI),
                       std::fabs(vII - circuloI.vertical)};
    par.media = {(circuloI.distancia + circuloII.distancia) / 2.0, NormalizarAngulo((hI + hII) / 2.0),
                 (circuloI.vertical + vII) / 2.0};
    return par;
}

int EsCirculoInversoDe(const lectura_t& circuloI, const lectura_t& circuloII)
{
    if (CaraLecturaEstacion(circuloII.vertical) != LECTURA_CIRCULO_INVERSO)
        return 0;
    return DireccionesDeParCirculos(circuloI.horizontal, circuloII.horizontal);
}

int LeerEquipoDobleCirculo(double* distancia, double* horizontal, double* vertical, int confirmar)
{
    lectura_t circuloI{};
    if (!EquipoLecturaCompleta(&circuloI.distancia, &circuloI.horizontal, &circuloI.vertical, 1, 0)) {
        MensajeError(2, 8, 71);
        return 0;
    }
    Sleep(PAUSA_GIRO_MS);
    GirarEquipoCirculoInverso();
    Sleep(PAUSA_GIRO_MS);
    lectura_t circuloII{};
    if (!EquipoLecturaCompleta(&circuloII.distancia, &circuloII.horizontal, &circuloII.vertical, 1, 0)) {
        MensajeError(2, 8, 71);
        MensajeInformacion(2, 10, 58);
        return 0;
    }
    Sleep(PAUSA_GIRO_MS);
    // An instrument that did not transit reads face I twice, and the mean of
    // such a "pair" is a zenith near 200 gon: nothing is averaged then.
    if (!EsCirculoInversoDe(circuloI, circuloII)) {
        MensajeError(2, 10, 56);
        if (CaraLecturaEstacion(circuloII.vertical) == LECTURA_CIRCULO_INVERSO)
            MensajeInformacion(2, 10, 58);
        return 0;
    }
    const ParCirculos par = CombinarCirculos(circuloI, circuloII);
    const std::string diferencias =
        FormatearMensaje(2, 10, 59, par.diferencias.distancia, par.diferencias.horizontal, par.diferencias.vertical);
    if (confirmar && !PreguntaSiNo(diferencias)) {
        MensajeInformacion(2, 10, 58);
        return 0;
    }
    *distancia = par.media.distancia;
    *horizontal = par.media.horizontal;
    *vertical = par.media.vertical;
    if (confirmar)
        MensajeInformacion(2, 10, 58);
    else
        GirarEquipoCirculoInverso();
    return 1;
}

int LeerEquipoDobleCirculoPromediado(double* distancia, double* horizontal, double* vertical, int n)
{
    Vector<lectura_t> pares(128);
    for (int i = 0; i < n; i++) {
        if (i > 0)
            Sleep(PAUSA_ENTRE_LECTURAS_MS);
        lectura_t l{};
        if (!LeerEquipoDobleCirculo(&l.distancia, &l.horizontal, &l.vertical, 0))
            break;
        pares.Anadir(l);
    }
    return AceptarPromedio(pares, distancia, horizontal, vertical);
}
