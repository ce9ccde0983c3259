#pragma once
// The grid's two dialogs and their controls. Their templates are in force
// only while the grid is shown, so nothing of the plug-in stays registered
// in the program once MostrarGrid returns.
#include "platform/DialogTemplate.h"

namespace tabvix {

constexpr int IDD_REJILLA = 30100;
constexpr int IDC_ANADIR = 1001;
constexpr int IDC_BORRAR = 1002;
constexpr int IDC_DESHACER = 1003;
constexpr int IDC_BUSCAR = 1004;
constexpr int IDC_BOTON_EXTRA = 1005;
constexpr int IDC_LISTA = 1010;
constexpr int IDC_ETIQUETA_CELDA = 1020;
constexpr int IDC_TEXTO_CELDA = 1021;
constexpr int IDC_OPCIONES_CELDA = 1022;
constexpr int IDC_APLICAR = 1023;
// Caption buttons.
constexpr int ID_MENU_TITULO = 1030;

constexpr int IDD_BUSCAR = 30101;
constexpr int IDC_ETIQUETA_BUSCAR = 1101;
constexpr int IDC_TEXTO_BUSCAR = 1102;

extern const ostrel::platform::DialogTemplate PlantillaRejilla;
extern const ostrel::platform::DialogTemplate PlantillaBuscar;

} // namespace tabvix
