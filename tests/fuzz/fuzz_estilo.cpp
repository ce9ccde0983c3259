// Fuzz target: "dlg.ini", the theme of the base dialogs, read at start-up.
#include "FuzzFichero.h"

#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/EstiloDialogo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    fuzz::EscribirEntrada("dlg.ini", datos, tamano);
    EstiloDialogo = EstiloPorDefecto();
    CDialogoBRENZO::LeerEstilo(fuzz::Carpeta().c_str());
    return 0;
}
