/*
 * Answers line commands with angle or distance records laid out in the format chosen in `formato`.
 * `Recibir` collects a line up to LF, `Orden` reads the model and builds the record, and the
 * shared fault helpers send it whole, altered or not at all. The R formats place values at fixed
 * columns of a blank-filled line, while M5 is joined from blocks of equal width. The column table
 * used to build an R record also tells which field to blank when a value is to be missing.
 */
#include "tools/instrument-sim/FamiliaTrimble.h"
#include "tools/instrument-sim/RespuestaConFallos.h"

#include <cstdio>
#include <cstdlib>

namespace ostrel::sim {

namespace {

struct Columnas {
    int horizontal, anchoH, vertical, anchoV, distancia, anchoD;
};

// Each pair is a value's first column, counted from 1, and its width. A format not named here gets
// the last set.
Columnas ColumnasDe(const std::string& formato)
{
    if (formato == "For R4")
        return {42, 12, 62, 12, 22, 12};
    if (formato == "For R5")
        return {51, 12, 71, 12, 30, 13};
    if (formato == "For M5")
        return {81, 9, 100, 13, 53, 14};
    return {55, 13, 71, 9, 40, 12};
}

// Puts `valor` right-aligned in its field at the 1-based column, its type
// letters before it with one blank between.
void Poner(std::string& registro, int columna, int ancho, const char* tipo, double valor, int decimales)
{
    char texto[40];
    // Padding to `ancho` guarantees that the copy below finds enough characters in `texto`.
    std::snprintf(texto, sizeof texto, "%*.*f", ancho, decimales, valor);
    // The line only ever grows here, so a field placed earlier is kept.
    if (registro.size() < static_cast<std::size_t>(columna - 1 + ancho))
        registro.resize(static_cast<std::size_t>(columna - 1 + ancho), ' ');
    registro.replace(static_cast<std::size_t>(columna - 1), static_cast<std::size_t>(ancho), texto, ancho);
    // For a value at column 22 the letters take columns 19 and 20, and 21 stays blank.
    registro.replace(static_cast<std::size_t>(columna - 4), 2, tipo, 2);
}

std::string Blanquear(std::string registro, int columna, int ancho)
{
    // A text too short to hold the field, such as "E112 no distance", comes back unchanged. The
    // type letters are left in place.
    if (registro.size() >= static_cast<std::size_t>(columna - 1 + ancho))
        registro.replace(static_cast<std::size_t>(columna - 1), static_cast<std::size_t>(ancho),
                         static_cast<std::size_t>(ancho), ' ');
    return registro;
}

} // namespace

std::string FamiliaTrimble::RegistroM5(double horizontal, double vertical, double distancia, bool angulos) const
{
    const bool izquierda = alineadoIzquierda;
    // A block takes 23 characters, filled or empty: type 2, value 14, unit 4, two blanks and the
    // bar. The unit's width is a minimum, so one longer than four characters would shift the
    // columns after it.
    auto bloque = [izquierda](const char* tipo, double valor, int decimales, const std::string& unidad, bool lleno) {
        char texto[40];
        if (lleno)
            std::snprintf(texto, sizeof texto, izquierda ? "%-2s %-14.*f %-4s|" : "%-2s %14.*f %-4s|", tipo,
                          decimales, valor, unidad.c_str());
        else
            std::snprintf(texto, sizeof texto, "%-2s %14s %-4s|", "", "", "");
        return std::string(texto);
    };
    // Columns 1-17 format and address, 18-48 the information block, 49 its end.
    std::string r = "For M5|Adr 00001|TI" + std::string(29, ' ') + "|";
    r += bloque(TipoDistancia(), distancia, 3, unidadDistancias, !angulos);
    r += bloque("Hz", horizontal, 4, unidadAngulos, angulos);
    r += bloque("V1", vertical, 4, unidadAngulos, angulos);
    return r + " ";
}

std::string FamiliaTrimble::Registro(double horizontal, double vertical, double distancia, bool angulos) const
{
    // A record carries either the two angles or the distance, as `angulos` says; the values of the
    // other kind are ignored.
    if (formato == "For M5")
        return RegistroM5(horizontal, vertical, distancia, angulos);
    const Columnas c = ColumnasDe(formato);
    std::string r = "0 " + formato;
    if (angulos) {
        Poner(r, c.horizontal, c.anchoH, "Hz", horizontal, 4);
        Poner(r, c.vertical, c.anchoV, "V1", vertical, 4);
    } else {
        Poner(r, c.distancia, c.anchoD, TipoDistancia(), distancia, 3);
    }
    return r;
}

void FamiliaTrimble::Recibir(unsigned char byte, Simulador& sim)
{
    if (byte == '\n') {
        std::string orden;
        orden.swap(linea);
        // The CR is optional: a line ended by LF alone gives the same command.
        if (!orden.empty() && orden.back() == '\r')
            orden.pop_back();
        Orden(orden, sim);
        return;
    }
    linea += static_cast<char>(byte);
}

void FamiliaTrimble::Responder(const std::string& respuesta, Simulador& sim)
{
    EnviarRespuesta(sim, respuesta, finLinea, finLinea);
}

const char* FamiliaTrimble::TipoDistancia() const
{
    return distanciaInclinada ? "SD" : "HD";
}

void FamiliaTrimble::Orden(const std::string& orden, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    // Lacking a value: the vertical angle's or the distance's columns blank.
    const bool m5 = formato == "For M5";
    // M5 blocks start at column 50 and repeat every 23, so their values begin at 53, 76 and 99.
    // The full 14 columns are blanked, which covers left-aligned values too.
    const Columnas c = m5 ? Columnas {76, 14, 99, 14, 53, 14} : ColumnasDe(formato);
    if (orden == "FMW") {
        const std::string r = Registro(m.LecturaHorizontal(), m.LecturaVertical(), 0, true);
        EnviarDatos(sim, {r, "E112 no angles", [=] { return Blanquear(r, c.vertical, c.anchoV); }, nullptr}, finLinea,
                    finLinea);
    } else if (orden == "FMR") {
        const double d = distanciaInclinada ? m.Inclinada(m.LecturaVertical()) : m.Distancia();
        // A distance of 0 means no prism in sight, and the error text then takes the record's
        // place.
        const std::string r = d > 0 ? Registro(0, 0, d, false) : "E112 no distance";
        EnviarDatos(sim, {r, "E112 no distance", [=] { return Blanquear(r, c.distancia, c.anchoD); }, nullptr},
                    finLinea, finLinea);
    } else if (orden.rfind("!KHz", 0) == 0) {
        // This prefix must be tested before the plain "!K", which would match it as well. A
        // refused setting leaves the circle as it was.
        if (sim.Consumir(Fallo::CirculoRechazado)) {
            Responder("E103 circle not set", sim);
            return;
        }
        const auto barra = orden.find('|');
        // The reading follows the first bar; a record without a bar sets the circle to 0.
        m.FijarCirculo(barra == std::string::npos ? 0 : std::strtod(orden.c_str() + barra + 1, nullptr));
        Responder("OK", sim);
    } else if (orden.rfind("!K", 0) == 0) {
        // Kept with a newline after each record, and not answered.
        registrosClave += orden + "\n";
    }
}

} // namespace ostrel::sim
