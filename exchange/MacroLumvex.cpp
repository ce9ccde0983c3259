/*
 * Hands a drawing over to an external CAD program through text files in the user's folder. Each
 * drawing call picks its macro lines, has EscribirMacro write them, and adds the entities or the
 * parameter file that goes with them. Arrancar runs only once both files have closed without
 * error, and passes the macro's path on the command line. The file names are fixed, so a later
 * call overwrites what an earlier one left.
 */
#include "exchange/MacroLumvex.h"

#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "common/ObjetoDibujo.h"
#include "platform/FileHandle.h"
#include "platform/Process.h"
#include "platform/UserFolder.h"

char ProgramaLumvex[256] = "/LumvexPro/bin/lumvexpro.exe";

namespace {

constexpr const char* FICHERO_MACRO = "macro.mcr";
constexpr const char* FICHERO_ENTIDADES = "entidades.txt";
constexpr const char* FICHERO_PARAMETROS = "parametros.txt";
constexpr const char* ABRIR_VACIO = "QOPEN /vacio.dwg";
constexpr const char* CARGAR_CADRIX = "(xload \"Cadrix\")";
constexpr const char* CARGAR_ZUVEX = "(xload \"zuvex\")";
constexpr const char* ZOOM_TOTAL = "_zoomfit";
constexpr const char* SIN_DIALOGOS = "(setvar \"filedia\" 0)";
constexpr const char* MENU_LUMVEX = "pulldown /menu.mnu";

std::string Ruta(const char* nombre)
{
    return std::string(MacroLumvex::Carpeta()) + nombre;
}

} // namespace

MacroLumvex::MacroLumvex() = default;

MacroLumvex::~MacroLumvex() = default;

const char* MacroLumvex::Carpeta()
{
    // The string outlives the call so that the returned pointer stays valid, one string per
    // thread. The next call on the same thread reassigns it, so a path that must last has to be
    // copied, as Ruta does.
    static thread_local std::string carpeta;
    carpeta = ostrel::platform::UserDataFolder();
    return carpeta.c_str();
}

int MacroLumvex::EscribirMacro(const char* const* lineas, int numLineas, bool conEntidades)
{
    // With an empty folder the bare file names would land in the working directory.
    if (Carpeta()[0] == '\0')
        return 0;
    ostrel::platform::FileHandle macro(Ruta(FICHERO_MACRO), "w");
    if (!macro)
        return 0;
    std::fprintf(macro.Get(), "%s\n", ABRIR_VACIO);
    if (conEntidades && !EscribirEntidades())
        return 0;
    for (int i = 0; i < numLineas; i++)
        std::fprintf(macro.Get(), "%s\n", lineas[i]);
    // Buffered text can fail to reach the disk as late as the close, so the answer hangs on Close
    // and not on each fprintf.
    return macro.Close() ? 1 : 0;
}

int MacroLumvex::EscribirEntidades()
{
    ostrel::platform::FileHandle entidades(Ruta(FICHERO_ENTIDADES), "w");
    if (!entidades)
        return 0;
    for (int i = 0; i < Objetos.NumElementos(); i++)
        Objetos[i]->EscribirLisp(entidades.Get());
    return entidades.Close() ? 1 : 0;
}

int MacroLumvex::EscribirParametros(const char* clave, const char* ruta)
{
    ostrel::platform::FileHandle f(Ruta(FICHERO_PARAMETROS), "w");
    if (!f)
        return 0;
    std::fprintf(f.Get(), "%s=%s", clave, ruta);
    return f.Close() ? 1 : 0;
}

int MacroLumvex::Arrancar()
{
    int error = 0;
    std::string razon;
    if (ostrel::platform::StartProcess({ProgramaLumvex, "-m", Ruta(FICHERO_MACRO)}, &error, &razon))
        return 1;
    MensajeError(FormatearMensaje(0, 10, 88, ProgramaLumvex) + "\n" + razon);
    // A failure without a system number answers -1, so that 0 is never returned.
    return error != 0 ? error : -1;
}

int MacroLumvex::DibujarEntidades()
{
    // The count passed to EscribirMacro must follow this array, whose length the callee cannot
    // see.
    const char* const lineas[] = {ZOOM_TOTAL, CARGAR_ZUVEX, SIN_DIALOGOS, MENU_LUMVEX};
    if (!EscribirMacro(lineas, 4, true))
        return -1;
    return Arrancar();
}

void MacroLumvex::DibujarPuntos(const char* ficheroPuntos)
{
    const char* const lineas[] = {CARGAR_CADRIX, "zuvex_dibujar_puntos", ZOOM_TOTAL, SIN_DIALOGOS, MENU_LUMVEX};
    if (!EscribirMacro(lineas, 5, false) || !EscribirParametros("ficheroPuntos", ficheroPuntos))
        return;
    Arrancar();
}

int MacroLumvex::DibujarRasante(const char* ficheroRasante)
{
    const char* const lineas[] = {CARGAR_CADRIX, "zuvex_dibujar_rasante", ZOOM_TOTAL, SIN_DIALOGOS, MENU_LUMVEX};
    if (!EscribirMacro(lineas, 5, false) || !EscribirParametros("ficheroRasante", ficheroRasante))
        return -1;
    return Arrancar();
}
