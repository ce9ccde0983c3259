#pragma once
// The points entries of the data files menu that work on the project's
// points file: choosing it, moving or turning chosen points, and a grid.
class CWnd;

// A1: the points file chosen with the points filter; a file that replaces
// another opens its listing when empty, else its drawing (parent: `ventana`);
// a "prn" or "csv" file is said to be read-only.
void ElegirFicheroPuntos(void* ventana);
// A2: points chosen in the point selection, then translated (girar 0) or
// rotated (girar 1); error (0,4,11) when none was chosen.
void TransformarPuntos(CWnd* ventana, int girar);
// A3: the file to write is asked first; the grid dialog opens only then.
void MallaDePuntos(CWnd* ventana);
