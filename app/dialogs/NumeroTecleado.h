#pragma once
// A number the user typed into a box whose empty text means 0 (a pole
// height, a prism constant). A text that is no number, such as "1,5" or
// "1.5m", is refused instead of being read as its leading digits.

// 1 with the value (0 for an empty text); else the warning that the value is
// not a valid number, and 0 with `valor` untouched.
int LeerNumeroTecleado(const char* texto, double* valor);
