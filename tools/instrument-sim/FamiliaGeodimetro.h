#pragma once
// The Geodimeter label family: commands ended by CR (an LF after it is
// ignored), reply lines by CR LF (or as `finLinea` says). "WG,n=value" sets
// label n and is answered with the prompt ">" (label 21 sets the circle,
// 37/38/39 the station, 2 the height).
//
// The 400 series answers "RG" with its status line "0", then the labels 7,
// 8 and 9 of the present measurement, one line each, and the prompt; "TG"
// with the prompt.
//
// The 600 series measures distances only when triggered: "TG" starts a
// measurement that is ready `duracionMedida` ms of the clock later. "RG" is
// answered with a header line, the request echoed with a "0" after it when a
// distance follows ("RG0"), the lines of labels 7 and 8 (and 9 with the
// distance) and the prompt. Labels 27 (stake-out
// azimuth) and 26 are kept; "WS=PH5V5" turns the telescope to the circle
// reading of label 27.
#include <cstdint>
#include <string>

#include "tools/instrument-sim/Simulador.h"

namespace ostrel::sim {

class FamiliaGeodimetro : public Familia {
public:
    enum class Serie { S400, S600 };
    explicit FamiliaGeodimetro(Serie serie = Serie::S400) : serie(serie) {}

    void Recibir(unsigned char byte, Simulador& simulador) override;

    // 600 series: how long a triggered distance takes, and the labels kept.
    std::uint32_t duracionMedida = 3000;
    double azimutReplanteo = 0;
    double segundoValorPosicion = 0;

private:
    void Orden(const std::string& orden, Simulador& simulador);
    void Responder(const std::string& texto, Simulador& simulador);
    // A label line: "n=" and the value, ended as the instrument ends its lines.
    std::string Etiqueta(int etiqueta, double valor, const char* formato) const;
    std::string RespuestaRG400(ModeloInstrumento& modelo);
    std::string RespuestaRG600(ModeloInstrumento& modelo);

    Serie serie;
    std::string linea;
    bool disparada = false;        // a TG came since the last turn
    std::uint32_t finMedida = 0;   // tick count when the triggered distance is ready
};

} // namespace ostrel::sim
