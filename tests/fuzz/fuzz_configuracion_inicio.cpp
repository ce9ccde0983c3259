// Fuzz target: "config.ini" as start-up meets it in the program folder: read,
// moved aside and replaced when it cannot be, mended when its values are out
// of range. The record it leaves in memory must hold only values the settings
// can take.
#include "FuzzFichero.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/CamposNumericos.h"
#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "platform/Files.h"

namespace {

// Start-up rebuilds the program's folders from the one it is given; the
// catalogues of the fuzzer stay where they are.
struct Carpetas {
    char programa[256], mensajes[256], sonidos[256], msl[256], mslIdioma[256], dispositivos[256],
        formatos[256], geo[256];

    Carpetas()
    {
        Copiar(true);
    }
    ~Carpetas() { Copiar(false); }

    void Copiar(bool guardar)
    {
        char* globales[] = {CarpetaPrograma, CarpetaMensajes, CarpetaSonidos, CarpetaMsl, CarpetaMslIdioma,
                            CarpetaDispositivos, CarpetaFormatos, CarpetaGeo};
        char* propias[] = {programa, mensajes, sonidos, msl, mslIdioma, dispositivos, formatos, geo};
        for (int i = 0; i < 8; ++i)
            std::memcpy(guardar ? propias[i] : globales[i], guardar ? globales[i] : propias[i], 256);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    // Each unreadable input leaves its damaged copy beside; the names would
    // run out over a long run.
    for (const std::string& copia : ostrel::platform::ListFolder(fuzz::Carpeta(), "config-da*.ini"))
        ostrel::platform::RemoveFile(fuzz::Carpeta() + copia);
    fuzz::EscribirEntrada("config.ini", datos, tamano);
    Carpetas carpetas;
    std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", fuzz::Carpeta().c_str());
    if (CargarConfiguracionInicio() != 1)
        std::abort();  // the folder is writable: a default record can always be made
    const Configuracion_t& c = ConfiguracionActual;
    for (double v : {c.TolLongitudinal, c.TolTransversal, c.DistMinima, c.CtePrisma, c.rBusqSeg, c.wmsMaxY})
        if (!std::isfinite(v) || std::fabs(v) > VALOR_MAXIMO_CAMPO)
            std::abort();
    if (c.NumLecturaMultiple < 1 || c.NumLecturaMultiple > 5 || c.uAngulos < 0 || c.uAngulos > 2
        || c.uTaludes < 0 || c.uTaludes > 2 || c.Huso < 1 || c.Huso > 60 || std::strlen(c.Idioma) > 2)
        std::abort();
    if ((c.ModoReplanteo != 4 && c.ModoReplanteo != 4096) || c.TeclaRapida < 1 || c.TeclaRapida > 255
        || c.lecturaConPrisma < 0 || c.lecturaConPrisma > 1 || c.TolLongitudinal < 0.0
        || c.tiempoEsperaLocPrisma < 1 || c.tiempoEsperaLocPrisma > 32767)
        std::abort();
    for (double v : {c.ventanaVertical, c.ventanaHorizontal})
        if (!(v >= 0.0 && v <= 9999.0))
            std::abort();
    return 0;
}
