#pragma once
// The application object. Its initialisation runs the whole user interface
// as nested modal dialogs: splash, device selection while no instrument can
// be started, project choice, main window. It always answers FALSE, so the
// framework's message loop is never entered and the program ends after it.
#include "platform/App.h"

class CVardockApp : public CWinApp {
public:
    CVardockApp();
    BOOL InitInstance() override;
};

extern CVardockApp ProgramaPrincipal;

// The steps of start-up that belong to the layers above this one (the
// instrument, the project and the main menu); the program hands them down
// before it runs (main.cpp).
struct ServiciosArranque {
    // Starts the configured instrument, showing the device selection while
    // it cannot be started: 1 started, 0 when the user gave up.
    int (*ArrancarInstrumento)() = nullptr;
    // Runs the project choice and answers its result; -1000: a project is current.
    int (*ElegirProyecto)() = nullptr;
    // The current project file, for the title.
    const char* (*ProyectoActual)() = nullptr;
    // Shows the main window titled `titulo` as the application's main window
    // until the user leaves it.
    void (*MenuPrincipal)(CWinApp* aplicacion, const char* titulo) = nullptr;
};
ServiciosArranque FijarServiciosArranque(const ServiciosArranque& servicios);
