#pragma once
// A rod that the tester moves by hand: a text file holding the prism's
// X Y Z (east, north, height of the prism itself), and optionally a line
// "estacion X Y Z AI" that places the instrument and a line "circulo G" that
// sets its horizontal circle to read azimuth + G gon (an instrument set up
// on a station whose orientation the project already holds). The file is
// read again at every step, so editing it moves the rod; while the
// instrument is not turning, the telescope keeps on the prism, on the face
// it is on, as an instrument locked onto its target does. The circle is set when the file
// first gives it and again only when its value changes, so that a circle
// set through the instrument's own commands stays.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/instrument-sim/ModeloInstrumento.h"

namespace ostrel::sim {

class JalonVirtual {
public:
    explicit JalonVirtual(std::string ruta) : ruta(std::move(ruta)) {}

    // One step: the station and the prism as the file now says (the prism is
    // the site's point "J", gone when the file names none) and the telescope
    // on it unless a turn is under way at `ahora` (ms of the clock).
    void Actualizar(ModeloInstrumento& modelo, std::uint32_t ahora);

private:
    std::string ruta;
    std::optional<double> circuloPuesto;
};

} // namespace ostrel::sim
