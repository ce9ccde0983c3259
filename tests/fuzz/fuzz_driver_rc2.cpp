// Fuzz target: what the Topcon GTS/GPT-9000 streams over the RC-2 remote
// link (ET_Gravok), as bytes off the line: the listener collects them, the
// readings are taken from the newest "Q" record, the serial terminal gets
// the rest, and commands wait for their acknowledgement.
#include "FuzzDriver.h"
#include "FuzzLinea.h"

extern "C" int EjecutaLectura();
extern "C" int EstadoEstacion(int estado);
extern "C" int LecturaAngular(double* horizontal, double* vertical);
extern "C" int LecturaCompleta(double* horizontal, double* vertical, double* distancia);
extern "C" int Recibir(char* texto);

namespace {

// The program polls the readings while the instrument streams; each poll
// comes after a reply has reached the listener.
void Corriente()
{
    EjecutaLectura();
    while (fuzz::EntregarRespuesta()) {
        double h = -1, v = -1, d = -1;
        fuzz::ComprobarLectura(LecturaAngular(&h, &v), {h, v});
        fuzz::ComprobarLectura(LecturaCompleta(&h, &v, &d), {h, v, d});
    }
    char texto[2048 + 1] = {};
    Recibir(texto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    return fuzz::ProbarDriver(datos, tamano, {Corriente, [] { EstadoEstacion(1); }}, true);
}
