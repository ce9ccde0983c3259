/*
 * Answers the commands of both SET dialects from the shared model. Bytes become a command either
 * at once, for the single-byte ones, or at CR, and `Orden` then takes one set of readings and
 * formats the reply. Measured replies are prepared in two versions, whole and lacking a value, and
 * pass through `ResponderDatos`, which adds the check sum and lets the pending faults choose what
 * is sent. Set-up commands change the model and get a bare ACK or NAK.
 */
#include "tools/instrument-sim/FamiliaSokkia.h"
#include "tools/instrument-sim/LineaRecibida.h"
#include "tools/instrument-sim/RespuestaConFallos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ostrel::sim {

namespace {

constexpr char DC1 = 0x11;
constexpr char DC2 = 0x12;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;

// "ddd.dd ddd": an angle in gon split after its second decimal, as the record has it.
std::string AnguloPartido(double gon)
{
    // Three digits, the point and five decimals make nine characters, which the split relies on:
    // 5.25 gives "005.25000" and then "005.25 000".
    char texto[16];
    std::snprintf(texto, sizeof texto, "%09.5f", gon);
    std::string t = texto;  // ddd.ddddd
    return t.substr(0, 6) + " " + t.substr(6, 3);
}

} // namespace

std::string FamiliaSokkia::RegistroFijo(double horizontal, double vertical, double inclinada)
{
    char distancia[16];
    std::snprintf(distancia, sizeof distancia, "%08ld", std::lround(inclinada * 1000.0));
    // Columns 1-6 label, 7-16 Hz, 17-21 blank, 22-31 V, 32-35 blank, 36-43 slope distance.
    return "SD    " + AnguloPartido(horizontal) + "     " + AnguloPartido(vertical) + "    " + distancia;
}

std::string FamiliaSokkia::Suma(const std::string& texto)
{
    // Only the low eight bits are kept, so "SD" (0x53 + 0x44) gives "97".
    unsigned suma = 0;
    for (char c : texto)
        suma += static_cast<unsigned char>(c);
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", suma & 0xFF);
    return hex;
}

void FamiliaSokkia::ResponderDatos(const std::string& campos, const std::string& sinValor, Simulador& sim)
{
    // Without the check sum the separator before it goes too.
    auto conSuFin = [this](const std::string& texto) {
        // The sum includes the closing separator, so `texto` must end in one; with the sum off
        // that last character is cut.
        return conSuma ? texto + Suma(texto) : texto.substr(0, texto.size() - 1);
    };
    RespuestaDatos r {conSuFin(campos), "E120", [=] { return conSuFin(sinValor); }, nullptr};
    // The changed digit keeps the sum of the unchanged text, so the check must fail. Starting at
    // the first nonzero digit passes over leading zeros and the zero fields of "Ee" and "Eb". With
    // the sum off this stays empty and `EnviarDatos` leaves the fault pending.
    if (conSuma)
        r.digitoCambiado = [=] { return CambiarDigito(campos, campos.find_first_of("123456789")) + Suma(campos); };
    EnviarDatos(sim, r, finLinea, finLinea);
}

void FamiliaSokkia::Recibir(unsigned char byte, Simulador& sim)
{
    // These commands come without a CR, and are recognised only as the first byte of a line; later
    // in a line the same bytes are ordinary text.
    if (linea.empty() && (byte == DC1 || byte == DC2 || byte == 'A')) {
        Orden(std::string(1, static_cast<char>(byte)), sim);
        return;
    }
    std::string orden;
    if (OrdenCompleta(linea, byte, orden))
        Orden(orden, sim);
}


void FamiliaSokkia::Orden(const std::string& orden, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    // Read once per command, so that the whole reply and the one lacking a value agree even with
    // noise, and the slope distance belongs to the vertical angle sent.
    const double h = m.LecturaHorizontal();
    const double v = m.LecturaVertical();
    char texto[120];
    const double inclinada = m.Inclinada(v);
    char sinValor[120];
    if (orden == std::string(1, DC1)) {
        const long mm = std::lround(inclinada * 1000.0);
        // Millimetres and 0.0001 gon: 12.345 m is "0012345" and 98.7654 gon is "0987654".
        std::snprintf(texto, sizeof texto, "%07ld %07ld %07ld ", mm, std::lround(v * 10000.0), std::lround(h * 10000.0));
        std::snprintf(sinValor, sizeof sinValor, "%07ld %07ld ", mm, std::lround(v * 10000.0));
        ResponderDatos(texto, sinValor, sim);
    } else if (orden == "A") {
        // Lacking its distance, the record ends after the vertical angle.
        const std::string registro = RegistroFijo(h, v, inclinada);
        // The first 31 characters reach to the end of the vertical angle; the added blank is the
        // separator that `ResponderDatos` expects.
        ResponderDatos(registro + " ", registro.substr(0, 31) + " ", sim);
    } else if (orden == "Ee") {
        std::snprintf(texto, sizeof texto, "0,0,0,0,%.4f,%.4f,", v, h);
        std::snprintf(sinValor, sizeof sinValor, "0,0,0,0,%.4f,", v);
        ResponderDatos(texto, sinValor, sim);
    } else if (orden == "Eb") {
        // The slope distance, as every measured output of the SET gives it.
        std::snprintf(texto, sizeof texto, "0,0,0,0,%.3f,%.4f,%.4f,", inclinada, v, h);
        std::snprintf(sinValor, sizeof sinValor, "0,0,0,0,%.3f,%.4f,", inclinada, v);
        ResponderDatos(texto, sinValor, sim);
    } else if (orden.rfind("/Dc ", 0) == 0) {
        if (sim.Consumir(Fallo::CirculoRechazado)) {
            sim.Enviar(std::string(1, NAK));
            return;
        }
        m.FijarCirculo(std::strtod(orden.c_str() + 4, nullptr));
        sim.Enviar(std::string(1, ACK));
    } else if (orden.rfind("/Da ", 0) == 0) {
        char* p = nullptr;
        m.estacionX = std::strtod(orden.c_str() + 4, &p);
        // `p` stands where the last number ended, and a coordinate without a comma before it keeps
        // its old value: "/Da 100.5,200" sets X and Y and leaves Z.
        m.estacionY = *p == ',' ? std::strtod(p + 1, &p) : m.estacionY;
        m.estacionZ = *p == ',' ? std::strtod(p + 1, &p) : m.estacionZ;
        sim.Enviar(std::string(1, ACK));
    } else if (orden.rfind("/De ", 0) == 0) {
        m.alturaAparato = std::strtod(orden.c_str() + 4, nullptr);
        sim.Enviar(std::string(1, ACK));
    }
    // DC2, "%" and "Xg" close or open the set-up and need no answer.
}

} // namespace ostrel::sim
