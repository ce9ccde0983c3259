#pragma once
// Bitmap resources of the drawing window's on-screen menu, normal and
// pressed. The normal bitmap also names the option in every lookup.

constexpr int BMP_ZOOM_EXTENSION = 460, BMP_ZOOM_EXTENSION_PULSADO = 459;
constexpr int BMP_ZOOM_VENTANA = 465, BMP_ZOOM_VENTANA_PULSADO = 470;
constexpr int BMP_AMPLIAR_ZOOM = 462, BMP_AMPLIAR_ZOOM_PULSADO = 461;
constexpr int BMP_REDUCIR_ZOOM = 464, BMP_REDUCIR_ZOOM_PULSADO = 463;
constexpr int BMP_CAPAS = 471, BMP_CAPAS_PULSADO = 472;
constexpr int BMP_DESIGNAR = 477, BMP_DESIGNAR_PULSADO = 478;
constexpr int BMP_MEDIR = 528, BMP_MEDIR_PULSADO = 526;
constexpr int BMP_MEDIR_PUNTOS = 745, BMP_MEDIR_PUNTOS_PULSADO = 746;
constexpr int BMP_BORRAR_ULTIMO_PUNTO = 748, BMP_BORRAR_ULTIMO_PUNTO_PULSADO = 749;
constexpr int BMP_CALCULAR_MEDICION = 754, BMP_CALCULAR_MEDICION_PULSADO = 755;
constexpr int BMP_TERMINAR_MEDICION = 757, BMP_TERMINAR_MEDICION_PULSADO = 758;

// Options the hosts add with the window's callbacks.
constexpr int BMP_ZOOM_PREVIO = 469, BMP_ZOOM_PREVIO_PULSADO = 468;
constexpr int BMP_PROPIEDADES = 451, BMP_PROPIEDADES_PULSADO = 452;
constexpr int BMP_SEGUIMIENTO = 458, BMP_SEGUIMIENTO_PULSADO = 457;
constexpr int BMP_INFO = 518, BMP_INFO_PULSADO = 519;
constexpr int BMP_LINEA_ELASTICA = 499, BMP_LINEA_ELASTICA_PULSADO = 500;
constexpr int BMP_FACTOR = 728, BMP_FACTOR_PULSADO = 725;
