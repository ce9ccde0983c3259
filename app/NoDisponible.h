#pragma once
// Features whose part of the program is not built yet answer one plain
// information box, so that a user who chose them knows nothing happened.

extern const char* const TEXTO_NO_DISPONIBLE;

void MensajeNoDisponible();
