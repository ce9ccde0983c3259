#pragma once
// What the TC800 library's settings dialog shares with its entries.

// Sends and keeps a measuring type 0..3; any other sends nothing and keeps the last.
void FijarTipoMedida(int tipo);
