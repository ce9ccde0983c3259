// Leica TC800 family: GSI online with measuring types, laser pointer, prism search and turning.
#include "drivers/sorvel/Sorvel.h"

#include "drivers/common/Exportacion.h"
#include "drivers/common/PlantillasModulo.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/gsi/Gsi.h"
#include "drivers/sorvel/CEquipoDlg.h"

using namespace ostrel::drivers;

namespace {

// Measuring type 0..3 sent before every full reading.
int TipoMedida = 1;

} // namespace

void FijarTipoMedida(int tipo)
{
    if (tipo < 0 || tipo > 3)
        return;
    EscribirBytes(gsi::ComandosTipoMedida[tipo], 10);
    TipoMedida = tipo;
}

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    return gsi::LecturaAngular(horizontal, vertical, true);
}

ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    return gsi::LecturaCompleta(gsi::ComandosTipoMedida[TipoMedida], horizontal, vertical, distancia, true);
}

ENTRADA_EXPORTADA int AltaPrecision(int tipo)
{
    FijarTipoMedida(tipo);
    return 1;
}

ENTRADA_EXPORTADA int DirectReflect(int tipo)
{
    FijarTipoMedida(tipo);
    return 1;
}

ENTRADA_EXPORTADA int PunteroLaser(int activar)
{
    EscribirBytes(activar ? "SET/36/1\r" : "SET/36/0\r", 9);
    return 1;
}

// The settings dialog; the program reads what it chose back from "confeq.dat".
ENTRADA_EXPORTADA int ConfEquipo()
{
    PlantillasModulo plantillas {&PlantillaEquipo};
    CEquipoDlg dialogo;
    dialogo.DoModal();
    return 1;
}
