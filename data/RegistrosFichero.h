#pragma once
// The generic record layer: records of any data file by index, through the
// operations each kind registers (data/TiposFicheroDatos.h).
//
// Record i is the i-th record line of the file by the one rule every reader
// uses (EsLineaRegistro in data/LineasFichero.h: comments, headings, short,
// long and damaged lines are none). Other lines are skipped by counting and
// reading but stay in the file.
#include "data/TiposFicheroDatos.h"

// Number of record lines; -1 when the file cannot be opened.
int ContarRegistros(const char* ruta);

// Copies record line i, its line break included, into `linea` (256
// characters); 0 when the file cannot be opened or has fewer records.
int LeerLineaRegistro(char* linea, const char* ruta, int i);

// Fills the caller's record of kind `tipo` from record i. Kinds 6 and above 8
// only check that the line exists. For field books (kind 7) record i is the
// i-th record line that the field-book parser accepts.
int LeerRegistro(const char* ruta, TipoFicheroDatos tipo, void* registro, int i);

// Appends the record's formatted line at the end of the file (created when
// missing). A last line without a line break gets one first.
int AnadirRegistro(const char* ruta, TipoFicheroDatos tipo, const void* registro);

// Adds a record and rewrites the file with its records sorted by `comparar`
// (points files keep their order and get the new point last). Lines that are
// no records of the kind stay, ahead of the records. Other kinds: nothing is
// done, answer 1.
int InsertarRegistroOrdenado(const char* ruta, TipoFicheroDatos tipo, int tamano, const void* registro,
                             int (*comparar)(const void*, const void*));

// Removes record i: `tipo` -1 counts record lines, 7 the field book's records.
// Every other line stays byte for byte. The file is rewritten beside itself
// and renamed over the original; on a failure it stays as it was and the
// user is told.
int BorrarRegistro(const char* ruta, int i, TipoFicheroDatos tipo);

// 1 when the file holds a record with the same key as `registro`.
int ExisteRegistro(const char* ruta, TipoFicheroDatos tipo, int tamano, const void* registro);
