#pragma once
// One value of the settings kept in the registry store, below the program's
// root key "Software\Quenor\Gelvor", one key per section. Every failure is
// silent: the caller gets 0 and the settings keep their defaults.
#include <vector>

#include "platform/Registry.h"

class ClaveConf {
public:
    ClaveConf(const char* seccion, const char* nombreValor);
    ClaveConf(const ClaveConf&) = delete;
    ClaveConf& operator=(const ClaveConf&) = delete;

    // Reads the value into the buffer; the type and the data stay for
    // LeerEntero and LeerTexto. 1 on success.
    int Leer();
    // Writes a REG_DWORD of 4 bytes or a REG_SZ of `tamano` bytes; 1 on success.
    int Escribir(DWORD tipo, const void* datos, int tamano);

    // Both leave the output unchanged and answer 0 when the value is missing
    // or of another type. A REG_SZ reads as a decimal integer in LeerEntero;
    // a text in double quotes loses them in LeerTexto.
    int LeerEntero(int* valor);
    int LeerTexto(char* texto, int capacidad);
    int LeerReal(double* valor);

    int EscribirEntero(int valor);
    // At most 255 characters are written.
    int EscribirTexto(const char* texto);
    // "%0.3lf", or "%0.10lf" when three decimals would read back as 0.
    int EscribirReal(double valor);

private:
    char Seccion[100];
    char NombreValor[100];
    DWORD Tipo = 0;
    int Tamano = 4;
    std::vector<unsigned char> Datos;
};
