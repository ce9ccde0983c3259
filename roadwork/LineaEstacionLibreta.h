#pragma once
// The station line that the older set-up entries append to a field book:
// "S name height correction", the instrument height in metres to the
// millimetre and the orientation correction in gon to the tenth of a
// milligon, appended whole or not at all.

enum {
    LINEA_ESTACION_ESCRITA = 1,
    LINEA_ESTACION_SIN_ABRIR = 0,   // the field book cannot be opened for appending
    LINEA_ESTACION_NO_ESCRITA = -1  // it opened, but the line could not be written
};

int AnotarLineaEstacion(const char* ruta, const char* nombre, double alturaAparato, double correccion);
