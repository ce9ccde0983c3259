#pragma once
// The dialogs and controls the scripted user works with, by the numbers the
// program gives them. The scripted user is loaded into the program beside
// it and may not include the program's headers (some register file types
// with the program's code as they are included), so the numbers are kept
// here; the test, which links the program's code, checks them against the
// program's own headers at compile time.

namespace programa {

constexpr int DLG_INICIO = 383;

constexpr int DLG_PROYECTO = 356;
constexpr int PRO_ULTIMO = 1558;
constexpr int PRO_RUTA_ULTIMO = 1142;

constexpr int DLG_MENU_INICIO = 543;

constexpr int DLG_REP_PUNTOS_ENTRADA = 311;
constexpr int RE_INTERVALO = 1473;
constexpr int RE_PRIMERO = 1479;
constexpr int RE_ULTIMO = 1480;
constexpr int RE_INTERVALO_TEXTO = 1481;

constexpr int DLG_REPLANTEO_PUNTOS = 560;
constexpr int RP_MEDIR = 1144;
constexpr int RP_GRABAR = 1143;
constexpr int RP_NOMBRE = 1136;
constexpr int RP_GUIA = 1807;
// The map in the stake-out dialog and its strip of options, cells of
// LADO_OPCION pixels in the order the options are added: the drawing
// window's five (zoom extents, zoom window, zoom in, zoom out, layers), then
// the stake-out's view mode, previous target, next target and designation.
constexpr int MAPA_X = 0;
constexpr int MAPA_Y = 22;
constexpr int LADO_OPCION = 24;
constexpr int OPCION_SIGUIENTE = 7;

// The project-data loader's notice, which closes by itself.
constexpr int DLG_LEYENDO = 469;

constexpr int DLG_JALON = 551;
constexpr int JA_ALTURA = 1810;

constexpr int DLG_DATO = 358;
constexpr int DATO_VALOR = 1664;

// The height of a full-screen dialog's title bar, where its accept and
// cancel buttons are painted.
constexpr int ALTO_BARRA_TITULO = 21;

} // namespace programa
