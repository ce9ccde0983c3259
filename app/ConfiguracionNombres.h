#pragma once
// Two names kept in a small text file as one line of comma-separated fields.

class ConfiguracionNombres {
public:
    ConfiguracionNombres();

    // Reads the names from the file named by `ruta`; on a failure shows why
    // and answers 0 (a name already read stays).
    int Leer();
    // Writes the names as "first,second," and a line break.
    int Escribir();

    char ruta[257];
    char nombre1[257];
    char nombre2[257];
};
