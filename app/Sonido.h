#pragma once
// The program's sounds: .wav files of the language's sound folder.

// Plays `nombre` from CarpetaSonidos; when the file is not there, the
// system's question beep sounds instead.
void ReproducirSonido(const char* nombre);

// Plays the system sound of a message-beep type (32 after a field-book record).
void EmitirPitido(unsigned int tipo);
