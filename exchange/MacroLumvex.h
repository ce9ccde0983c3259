#pragma once
// A drawing for the external CAD program instead of the system's own drawing
// window: a macro file and a parameter or entities file in the user's data
// folder, then the program started with the macro, without waiting for it.
// Every call rewrites the files it writes.
#include "app/Vector.h"

class ObjetoDibujo;

// Where the external program is installed.
extern char ProgramaLumvex[256];

class MacroLumvex {
public:
    MacroLumvex();
    ~MacroLumvex();
    MacroLumvex(const MacroLumvex&) = delete;
    MacroLumvex& operator=(const MacroLumvex&) = delete;

    // The drawables of Objetos written as the program's commands. 1 when the
    // program started; otherwise the system's error number (2: no program).
    int DibujarEntidades();
    // The points file drawn by the program's own module.
    void DibujarPuntos(const char* ficheroPuntos);
    // The vertical alignment file; answers as DibujarEntidades.
    int DibujarRasante(const char* ficheroRasante);

    // The files' folder, ending in '/'; empty when the user has none.
    static const char* Carpeta();

    // Not owned: the caller keeps and frees them.
    Vector<ObjetoDibujo*> Objetos{128};

private:
    // The macro around the lines of one operation; 0 when it, or the
    // entities file it loads, cannot be written whole.
    int EscribirMacro(const char* const* lineas, int numLineas, bool conEntidades);
    int EscribirEntidades();
    // 0 when the parameter file cannot be written whole.
    int EscribirParametros(const char* clave, const char* ruta);
    // Starts the program with the macro; a failure is told to the user.
    int Arrancar();
};
