#include "app/CVardockApp.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/CInicioDlg.h"
#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/TituloPrograma.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/Files.h"

CVardockApp ProgramaPrincipal;

namespace {

ServiciosArranque servicios;

// Catalogue numbers in the order start-up loads them: COMUN, EST, TUNEL, GPS.
constexpr int ORDEN_CATALOGOS[] = {0, 2, 3, 1};

void CargarCatalogos()
{
    for (int catalogo : ORDEN_CATALOGOS)
        CargaMensajes(catalogo);
}

BOOL LiberarCatalogos()
{
    for (int catalogo : ORDEN_CATALOGOS)
        LiberaFicheroMensajes(catalogo);
    return FALSE;
}

void CopiarCarpetaPrograma(bool conIdioma)
{
    for (char* carpeta : {CarpetaMensajes, CarpetaDispositivos, CarpetaFormatos, CarpetaMsl})
        std::snprintf(carpeta, sizeof CarpetaPrograma, "%s", CarpetaPrograma);
    if (conIdioma)
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", CarpetaPrograma);
}

// A program folder too long for the program's paths stops the start rather
// than run on a cut one, which names another folder. The words are fixed:
// no catalogue is loaded yet.
bool CarpetaProgramaCabe(const std::string& carpeta)
{
    if (carpeta.size() <= LARGO_MAXIMO_CARPETA_PROGRAMA)
        return true;
    MensajeError(FormatearTexto("La carpeta del programa %s es demasiado larga (%d caracteres; como mucho %d). "
                                "El programa no puede arrancar: instálelo en una carpeta de ruta más corta.",
                                carpeta, static_cast<int>(carpeta.size()),
                                static_cast<int>(LARGO_MAXIMO_CARPETA_PROGRAMA)));
    return false;
}

} // namespace

CVardockApp::CVardockApp() : CWinApp("Ostrel") {}

ServiciosArranque FijarServiciosArranque(const ServiciosArranque& s)
{
    return std::exchange(servicios, s);
}

BOOL CVardockApp::InitInstance()
{
    // The program folder, from the program's own file.
    const std::string modulo = ostrel::platform::ProgramPath();
    std::vector<char> carpeta(modulo.size() + 1);
    CarpetaFichero(carpeta.data(), modulo.c_str());
    if (!CarpetaProgramaCabe(carpeta.data()))
        return FALSE;
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", carpeta.data());
    CopiarCarpetaPrograma(true);

    // Catalogues and configuration.
    CargarCatalogos();
    if (!CargarConfiguracionInicio())
        return LiberarCatalogos();
    // The sound and geoid folders keep their sub-folders, and so does the
    // language folder of the format files, where the default codes library
    // is delivered.
    CopiarCarpetaPrograma(false);

    // The start gate.
    if (!ConfiguracionActual.BasadaEnMenus)
        return LiberarCatalogos();

    // The splash closes itself; its result never stops start-up.
    CInicioDlg inicio;
    inicio.DoModal();

    TecladoVisible = ConfiguracionActual.MostrarTeclado != 0;

    // The instrument, with the device selection until it starts.
    if (servicios.ArrancarInstrumento == nullptr || !servicios.ArrancarInstrumento())
        return LiberarCatalogos();

    // The project.
    if (servicios.ElegirProyecto == nullptr || servicios.ElegirProyecto() != -1000)
        return LiberarCatalogos();

    // The main window, titled with the project and its base.
    const char* proyecto = servicios.ProyectoActual ? servicios.ProyectoActual() : "";
    const std::string titulo = TituloInicio(proyecto, BaseActual);
    if (servicios.MenuPrincipal != nullptr)
        servicios.MenuPrincipal(this, titulo.c_str());

    return LiberarCatalogos();
}
