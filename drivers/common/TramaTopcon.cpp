/*
 * Appends an XOR check and ETX to a command and writes the frame to the shared port, which must be
 * open.
 */
#include "drivers/common/TramaTopcon.h"

#include <cstdio>

#include "drivers/common/PuertoSerie.h"

namespace ostrel::drivers {

// The digits are the check of the code byte alone: 0x15 gives "021".
const char TramaACK[5] = {ACK, '0', '0', '6', ETX};
const char TramaNAK[5] = {NAK, '0', '2', '1', ETX};

void CalcularBCC(const char* comando, char bcc[4])
{
    unsigned char suma = 0;
    for (const char* p = comando; *p; ++p)
        suma ^= static_cast<unsigned char>(*p);
    // At most 255, so `bcc` always fits; "Z10" gives 91, sent as "091".
    std::snprintf(bcc, 4, "%03d", suma);
}

std::string TramaTopcon(const char* comando)
{
    char bcc[4];
    CalcularBCC(comando, bcc);
    return std::string(comando) + bcc + ETX;
}

int EnviarTrama(const char* comando)
{
    std::string trama = TramaTopcon(comando);
    return EscribirBytes(trama.data(), trama.size());
}

int EnviarACK() { return EscribirBytes(TramaACK, sizeof TramaACK); }
int EnviarNAK() { return EscribirBytes(TramaNAK, sizeof TramaNAK); }

} // namespace ostrel::drivers
