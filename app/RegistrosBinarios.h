#pragma once
// Fixed-size binary records: a plain sequence of records without header,
// record i at byte i x size.

// Rewrites record `indice` of an existing file (through a temporary file and
// a rename, so a failure leaves the file as it was); bytes past the record
// stay. 0 when the file does not exist or cannot be written.
int EscribirRegistroBinario(const char* ruta, int tamano, const void* registro, int indice);
// Appends one record, creating the file when missing.
int AnadirRegistroBinario(const char* ruta, int tamano, const void* registro);
// Reads record `indice`; 0 when the file cannot be opened or holds no whole
// record there.
int LeerRegistroBinario(const char* ruta, int tamano, void* registro, int indice);
