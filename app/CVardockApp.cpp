#include "app/CVardockApp.h"

#include <cstdio>
#include <string>
#include <utility>

#include "app/CInicioDlg.h"
#include "app/CarpetasPrograma.h"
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

} // namespace

CVardockApp::CVardockApp() : CWinApp("Ostrel") {}

ServiciosArranque FijarServiciosArranque(const ServiciosArranque& s)
{
    return std::exchange(servicios, s);
}

BOOL CVardockApp::InitInstance()
{
    // The program folder, from the program's own file.
    char modulo[258];
    std::snprintf(modulo, sizeof modulo, "%s", ostrel::platform::ProgramPath().c_str());
    char carpeta[258];
    CarpetaFichero(carpeta, modulo);
    // A folder longer than the program keeps is cut, as every path of it is.
    std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%.255s", carpeta);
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
