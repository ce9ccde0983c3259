#pragma once
// The symbol fonts of the program folder's "fonts" folder, registered with the
// window system for the run: before the first symbol is needed, and removed
// when the main menu closes.

extern int FuentesSimbolosCargadas;

// Registers every "*.ttf" of the fonts folder once; always 1.
int CargarFuentesSimbolos();
// Removes them again when they were registered; always 1.
int DescargarFuentesSimbolos();
