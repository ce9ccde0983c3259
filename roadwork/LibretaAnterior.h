#pragma once
// What the older data-collection menus do on a field book: the station line
// of a set-up, "S name height correction" (the instrument height in metres
// to the millimetre, the orientation correction in gon to the tenth of a
// milligon) appended whole or not at all, and the reading dialogs opened on it.
class CWnd;

// The error boxes (EST group and number) when the field book cannot be
// opened for appending, and when it opened but the line could not be written.
struct AvisosLineaEstacion {
    int grupoAbrir, numeroAbrir;
    int grupoEscribir, numeroEscribir;
};

// 1 when the line was appended; else 0 after the box that says why.
int AnotarLineaEstacion(const char* ruta, const char* nombre, double alturaAparato, double correccion,
                        const AvisosLineaEstacion& avisos);

// The orientation menu; when the user completed a set-up, its station line
// goes to the field book and the set-up becomes the last orientation. 1
// when it was recorded; nothing is written after a cancelled orientation,
// which leaves the set-up as it was (AbandonarOrientacion).
int OrientarYAnotarEstacion(CWnd* padre, const char* ruta, const AvisosLineaEstacion& avisos);

// The point readings (in longitudinal-profile mode with `modoPerfil`), or
// the station readings with `estaciones`, on the field book `ruta`.
void AbrirLecturasLibreta(CWnd* padre, const char* ruta, int estaciones, int modoPerfil);
