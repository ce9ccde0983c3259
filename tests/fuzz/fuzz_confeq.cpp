// Fuzz target: "confeq.dat", the settings the program and a driver's own
// settings dialog hand each other, in both its forms, read in the current
// folder as they read it; the values read are written back and read again
// unchanged.
#include "FuzzFichero.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "compartido/FicheroConfeq.h"

namespace {

void LeerYReescribir()
{
    int medicion = -7, laser = -7;
    if (LeerFicheroConfeq(&medicion, &laser) && EscribirFicheroConfeq(&medicion, &laser)) {
        int otraMedicion = 0, otroLaser = 0;
        if (!LeerFicheroConfeq(&otraMedicion, &otroLaser) || otraMedicion != medicion || otroLaser != laser)
            std::abort();
    }
}

void LeerYReescribirRadio()
{
    ConfeqRadio valores;
    if (LeerFicheroConfeqRadio(valores) && EscribirFicheroConfeqRadio(valores)) {
        ConfeqRadio otros;
        if (!LeerFicheroConfeqRadio(otros) || otros.canal != valores.canal || otros.sentidoGiro != valores.sentidoGiro
            || otros.modeloBusqueda != valores.modeloBusqueda || otros.precisionTracking != valores.precisionTracking
            || otros.rangoVertical != valores.rangoVertical || otros.rangoHorizontal != valores.rangoHorizontal)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const int anterior = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (anterior < 0 || ::chdir(fuzz::Carpeta().c_str()) != 0)
        std::abort();
    fuzz::EscribirEntrada("confeq.dat", datos, tamano);
    LeerYReescribir();
    fuzz::EscribirEntrada("confeq.dat", datos, tamano);
    LeerYReescribirRadio();
    if (::fchdir(anterior) != 0)
        std::abort();
    ::close(anterior);
    return 0;
}
