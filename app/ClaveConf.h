#pragma once
// One value of the settings kept in the registry store, below the program's
// root key "Software\Quenor\Gelvor", one key per section. Every failure of
// the store is silent: the caller gets 0 and the settings keep their
// defaults. A value that is there but holds no number is told apart
// (ValorNoValido), so that its setting can say so.
#include <string>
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

    // All three leave the output unchanged and answer 0 when the value is
    // missing, of another type or no such number. A REG_SZ reads as a
    // decimal integer in LeerEntero; a text in double quotes loses them. A
    // number is read whole (blanks around it aside) and finite, as every
    // number of the program's files: "12abc", "1,5" or "nan" are none.
    int LeerEntero(int* valor);
    int LeerTexto(char* texto, int capacidad);
    int LeerReal(double* valor);
    // After a LeerEntero or LeerReal that answered 0: 1 when the value was
    // there but held no such number (damaged, or edited by hand), with what
    // it held in `hallado`; 0 when it was missing or the store unreadable.
    int ValorNoValido(std::string& hallado) const;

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
    int NoValido = 0;
};
