#pragma once
// The current project's name written near the bottom-left corner of a
// window, 50 pixels above its bottom edge, in bold black; without a project
// blanks paint over an earlier name.
class CWnd;

void DibujarNombreProyecto(CWnd* ventana);
