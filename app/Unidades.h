#pragma once
// Conversions between the internal units (angles in gon, slopes as the ratio
// x/y) and the units the user chose: angles 0 sexagesimal D.MMSS, 1 gon,
// 2 radians; slopes 0 x/y, 1 y/x, 2 percent.

// The units in use, copied from the configuration at start-up.
extern int UnidadAngulos;
extern int UnidadTaludes;

// D.MMSS (degrees, two digits of minutes, seconds with decimals) to gon.
double DmsAGon(double dms);
// Gon to D.MMSS, seconds cut to whole seconds.
double GonADms(double gon);

double AnguloAGon(int unidad, double valor);
double GonAAngulo(int unidad, double gon);

double TaludAUnidad(int notacion, double razon);
double TaludDesdeUnidad(int notacion, double valor);
// Writes the notation's suffix (" x/y", " y/x", " %") into `destino`.
char* SufijoUnidadTalud(int notacion, char* destino);
