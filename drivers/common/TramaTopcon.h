#pragma once
// Frames of the Topcon families: command text, three-digit check, ETX.
#include <cstddef>
#include <string>

namespace ostrel::drivers {

constexpr char ETX = 0x03;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;

// The check text: XOR of the command's bytes as "%03d" (3 digits and a terminator).
void CalcularBCC(const char* comando, char bcc[4]);
// The whole frame of a command.
std::string TramaTopcon(const char* comando);
// Writes the frame of `comando`; non-zero when written.
int EnviarTrama(const char* comando);

// The fixed frames, 5 bytes each.
extern const char TramaACK[5];
extern const char TramaNAK[5];
int EnviarACK();
int EnviarNAK();

} // namespace ostrel::drivers
