#pragma once
// The driver contract's entries are plain C functions found by name; a
// library builds hidden and marks exactly the entries of its own row.
#define ENTRADA_EXPORTADA extern "C" __attribute__((visibility("default")))
// An entry the program must not bind by name: exported only under its
// C++ (decorated) name.
#define ENTRADA_DECORADA __attribute__((visibility("default")))
