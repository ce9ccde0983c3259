#pragma once
// What the actions of the main window's pop-up menus share: the menu tables,
// the retitle, the project's name, the stop of a remote-controlled
// instrument after a measuring dialog and the re-read of the configuration
// after a settings dialog.
#include <cstddef>
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"

// The text of an entry: catalogue text (c,g,n), the same with one leading
// blank (the menus' " %s"), or a literal of the program.
struct TextoMenu {
    int catalogo = -1, grupo = 0, numero = 0;
    bool blanco = false;
    const char* literal = nullptr;
};
constexpr TextoMenu Catalogo(int c, int g, int n) { return {c, g, n, false, nullptr}; }
constexpr TextoMenu ConBlanco(int c, int g, int n) { return {c, g, n, true, nullptr}; }
constexpr TextoMenu Literal(const char* texto) { return {-1, 0, 0, false, texto}; }

enum TipoEntradaMenu { ORDEN = 0, SEPARADOR = 1, SUBMENU = 2, TITULO = 3, FIN_SUBMENU = 4 };

// One entry of a pop-up, in menu order; `condicion`, when given, is asked
// while the menu is built and leaves the entry out when it answers 0.
struct EntradaMenu {
    TipoEntradaMenu tipo;
    TextoMenu texto{};
    FuncionBoton accion = nullptr;
    int (*condicion)() = nullptr;
};

std::string TextoEntrada(const TextoMenu& texto);

// Builds the pop-up of `dialogo` anew from the table and shows it; every
// command runs with the dialog as its context and 0 as its value.
void MostrarMenuTabla(CDialogoBRENZO* dialogo, const EntradaMenu* entradas, int n);
template <std::size_t N>
void MostrarMenuTabla(CDialogoBRENZO* dialogo, const EntradaMenu (&entradas)[N])
{
    MostrarMenuTabla(dialogo, entradas, static_cast<int>(N));
}

// The action of entry `entrada` of a table, numbered from 1 as the pop-up
// shows them; null when that entry runs nothing.
FuncionBoton AccionEntrada(const EntradaMenu* entradas, int n, int entrada);
template <std::size_t N>
FuncionBoton AccionEntrada(const EntradaMenu (&entradas)[N], int entrada)
{
    return AccionEntrada(entradas, static_cast<int>(N), entrada);
}

// The current project's file name without folder and extension; 1, or 0 and
// an empty text when no project is open.
int NombreProyectoActual(std::string& nombre);
// Retitles the main window with the project and the base; leaves it as it is
// when no project is open.
void ActualizarTituloMenu(CDialogoBRENZO* ventana);

// After a measuring dialog: a remote-controlled instrument stops measuring.
void DetenerLecturaRemota();
// After a settings dialog: the configuration as the file now holds it (the
// reader reports a failure itself).
void ReleerConfiguracion();
