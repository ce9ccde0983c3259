#pragma once
// Small text helpers, all in place.

char* EspaciosASubrayado(char* texto);
char* QuitarBlancosFinales(char* texto);
char* QuitarBlancosIniciales(char* texto);
char* QuitarBlancos(char* texto);
// The text from `columna` (from 1) on, cut to `longitud`, in a buffer of 256
// characters that stays valid until the next call.
char* SubcadenaColumnas(const char* texto, int columna, int longitud);
