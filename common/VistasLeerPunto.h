#pragma once
// The views the point input dialog opens to let the user pick a point: the
// grid listings of the points and bases files (data/ListadosSeleccion.h),
// the point view and the drawing window. They belong to the data-management
// and drawing subsystems; start-up hands each down here. One not handed down answers that it is not
// available.
#include "data/FicheroBases.h"
#include "data/FicheroPuntos.h"
#include "data/ListadosSeleccion.h"

// The point view (CDibujarPuntosDlg, EstablecerOpciones with the points, their
// count and `actual`, whose X, Y, Z centre the view): 1 with the name of the
// point picked and confirmed (256 characters), 0 otherwise.
using DialogoDibujarPuntos = int (*)(Pun_t* puntos, int n, Pun_t actual, char* nombreElegido);
DialogoDibujarPuntos FijarDialogoDibujarPuntos(DialogoDibujarPuntos dialogo);

// The element designated in the drawing window: the information text (the
// layer's name, a colon, a blank and the element's name on each line) and
// the detail line the element chose, with its label, value and point.
struct ElementoDesignado_t {
    char informacion[261];
    char nombre[104];
    char valor[104];
    double x, y, z;
};

// The drawing window (CCadDlg, no parent, status strip suspended) whose fill
// routine loads the content codes 3, 17, 18, 0 and 1 with CBrenzcadLeyendoDlg,
// builds the standard menu plus the element-information option (bitmaps
// 518 and 519, CBrenzCAD::MenuInfo, toggle and group), shows the menu,
// regenerates and redraws. Answers DESIGNACION_CANCELADA when it was not
// closed with 1, DESIGNACION_VACIA when nothing was designated (the
// CBrenzCAD::InfoElementoDesignado answer), DESIGNACION_HECHA with the element.
enum {
    DESIGNACION_NO_DISPONIBLE = -2,
    DESIGNACION_CANCELADA = -1,
    DESIGNACION_VACIA = 0,
    DESIGNACION_HECHA = 1,
};
using DialogoCadDesignar = int (*)(ElementoDesignado_t* elemento);
DialogoCadDesignar FijarDialogoCadDesignar(DialogoCadDesignar dialogo);

// What the point input dialog calls; without the view handed down, an
// information box says it is not available and the answer is 0 (or
// DESIGNACION_NO_DISPONIBLE for the drawing window).
int ElegirEnVistaPuntos(Pun_t* puntos, int n, const Pun_t& actual, char* nombreElegido);
int DesignarEnDibujo(ElementoDesignado_t* elemento);
