#include "roadwork/LecturaCiclo.h"

#include "app/dialogs/LineaEstado.h"
#include "geometria/Angulos.h"
#include "platform/UiThread.h"

namespace {
constexpr double DISTANCIA_MINIMA = 0.1;
}

int EsLecturaDeCiclo(double distancia, double horizontal, double vertical)
{
    return distancia > DISTANCIA_MINIMA && horizontal >= 0.0 && horizontal < GON_CIRCULO && vertical > 0.0 &&
           vertical < GON_CIRCULO;
}

void RecepcionLecturas::Ciclo(const std::shared_ptr<EstadoLinea>& linea, const CDialog* dialogo,
                              AlRecibir alRecibir, AlPerder alPerder)
{
    const double d = linea->ultimaDistancia, hz = linea->ultimoHorizontal, v = linea->ultimoVertical;
    const bool lectura = EsLecturaDeCiclo(d, hz, v) != 0;
    if (lectura) {
        sinLectura = 0;
    } else {
        if (sinLectura.load() < CICLOS_SIN_LECTURA)
            ++sinLectura;
        if (sinLectura.load() < CICLOS_SIN_LECTURA)
            return;
    }
    ostrel::platform::RunOnUiThread(
        [linea, dialogo, lectura, d, hz, v, alRecibir = std::move(alRecibir), alPerder = std::move(alPerder)] {
            if (linea->dialogo != dialogo)
                return;
            if (lectura)
                alRecibir(d, hz, v);
            else
                alPerder();
        },
        false);
}

void RecepcionLecturas::Procesar(const std::function<void()>& trabajo)
{
    if (procesando)
        return;
    procesando = 1;
    trabajo();
    procesando = 0;
}
