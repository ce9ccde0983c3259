#pragma once
// The layout of the alignment's fixed-column listing, shared by the writer
// and the reader, and the tests by which the reader's criterion (setting
// "CriterioEje") chooses lines, finds the end and reads a header line.

// Positions of the eight vertex values in the layout table.
enum ColumnaListadoEje {
    COL_EJE_PK,
    COL_EJE_X,
    COL_EJE_Y,
    COL_EJE_Z,
    COL_EJE_AZIMUT,
    COL_EJE_RADIO,
    COL_EJE_PARAMETRO,
    COL_EJE_LONGITUD,
    NUM_COLUMNAS_LISTADO_EJE
};

struct ColumnaListado {
    int inicio;  // 1-based
    int ancho;   // 0: not in the listing
    const char* formato;
};

const ColumnaListado& ColumnaListadoEje(int c);
// Back to the default layout; the criterion setting is left as it is.
void RestablecerColumnas();
// The first `ancho` characters of `texto` at position `columna` (1-based).
void CopiarEnColumna(char* linea, const char* texto, int columna, int ancho);
int FinListado(int lineasLeidas, const char* linea);
int AceptarLineaListado(const char* linea);
// 1 when the line is a header (and not a vertex); -1 when it is one whose
// false origin does not read: a first line that begins like a number holds
// the origin, and both its words must be numbers in full.
int LeerCabeceraListado(const char* linea, int* lineasLeidas, double* pk0, double* x0, double* y0);
// The header of criterion 3: 1 when its origin reads; the chainage, which
// nothing uses, is taken when it reads.
int LeerCabeceraColumnas(const char* linea, double* pk0, double* x0, double* y0);
// The number in columns [desde, hasta] (1-based) of a line, blanks around it
// allowed: 1 when all of the rest is one (app/CamposNumericos.h), 0 with
// `valor` untouched otherwise.
int LeerNumeroColumnas(const char* linea, int desde, int hasta, double* valor);
