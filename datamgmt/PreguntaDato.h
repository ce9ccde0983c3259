#pragma once
// One value asked of the user with a title and a label (the framework's
// one-value dialog); 1 when accepted, the typed text then in `valor` (256
// characters, holding the initial text on the way in).
using PreguntaDato = int (*)(const char* titulo, const char* etiqueta, char* valor);
