/*
 * Plays an instrument on an RC-2 link: received bytes gather in `trama` until ETX, the finished
 * frame has its check verified, and its command then acts on the shared model or on the streaming
 * state. Apart from the input, `Tiempo` sends a record once a period has passed while `emitiendo`
 * is set. Pending faults are consumed where a reply or record is built, so they strike whichever
 * output comes next.
 */
#include "tools/instrument-sim/FamiliaRc2.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"
#include "tools/instrument-sim/FamiliaGts.h"

namespace ostrel::sim {

namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr std::size_t LONGITUD_REGISTRO = 60;

std::uint32_t Ahora()
{
    return platform::CurrentClock()->TickCount();
}

} // namespace

std::string FamiliaRc2::Registro(double distancia, double vertical, double horizontal, bool conHorizontal,
                                 const std::string& fin)
{
    char horizontalTexto[16] = "";
    if (conHorizontal)
        std::snprintf(horizontalTexto, sizeof horizontalTexto, "%08ld", std::lround(horizontal * 100000.0));
    char cuerpo[80];
    // Scaled integers, zero-filled to eight digits: a distance of 12.3456 becomes 00123456 and a
    // right angle of 100 gon becomes 10000000.
    std::snprintf(cuerpo, sizeof cuerpo, "Q+%08ldm%08ld+%sg+%08d+%08d+%08d0", std::lround(distancia * 10000.0),
                  std::lround(vertical * 100000.0), horizontalTexto, 0, 0, 0);
    std::string registro = cuerpo;
    registro += FamiliaGts::Bcc(registro);
    // A whole body has 57 characters and the check three, so nothing is added. Without the
    // horizontal angle the check covers a body of 49, and eight zeros after it restore the 60.
    registro.resize(LONGITUD_REGISTRO, '0');
    return registro + fin;
}

void FamiliaRc2::Recibir(unsigned char byte, Simulador& sim)
{
    // A start byte drops whatever was left of an unfinished frame.
    if (byte == STX) {
        trama.clear();
        return;
    }
    if (byte != ETX) {
        trama += static_cast<char>(byte);
        return;
    }
    std::string completa;
    // Emptied before the frame is handled, so the next one starts afresh even if this one is
    // refused or ignored.
    completa.swap(trama);
    Trama(completa, sim);
}

void FamiliaRc2::Trama(const std::string& completa, Simulador& sim)
{
    if (silencio)
        return;
    // The shortest frame is one command character and three check digits.
    if (completa.size() < 4) {
        sim.Enviar(std::string(1, NAK) + "021" + ETX + finLinea);
        return;
    }
    const std::string comando = completa.substr(0, completa.size() - 3);
    if (FamiliaGts::Bcc(comando) != completa.substr(completa.size() - 3)) {
        sim.Enviar(std::string(1, NAK) + "021" + ETX + finLinea);
        return;
    }
    Orden(comando, sim);
}

void FamiliaRc2::Acuse(const std::string& comando, Simulador& sim)
{
    // The faults hit the commands; the stop of the output is always acknowledged.
    const bool parada = comando == "N";
    // Testing `parada` first leaves the fault pending for a later command when "N" arrives.
    if (!parada && sim.Consumir(Fallo::SinRespuesta))
        return;
    const std::string bcc = !parada && sim.Consumir(Fallo::BccErroneo) ? "007" : "006";
    sim.Enviar(std::string(1, ACK) + bcc + ETX + finLinea);
}

void FamiliaRc2::Orden(const std::string& c, Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    if (c == "F211") {
        Acuse(c, sim);
        // A repeated "F211" is acknowledged but does not restart the period, so it cannot hold
        // back the next record.
        if (!emitiendo)
            ultimoRegistro = Ahora();
        emitiendo = true;
        return;
    }
    if (c == "N") {
        // This last record goes out ahead of the acknowledgement of "N".
        if (emitiendo && registroAlDetener)
            EnviarRegistro(sim);
        emitiendo = false;
    } else if (c.rfind("ZB1+", 0) == 0 && c.size() == 12 && c.back() == 'g') {
        if (sim.Consumir(Fallo::CirculoRechazado)) {
            sim.Enviar(std::string(1, NAK) + "021" + ETX + finLinea);
            return;
        }
        // Seven digits in units of 0.0001 gon: "ZB1+1234567g" sets 123.4567, the conversion
        // stopping at the "g".
        m.FijarCirculo(std::strtol(c.c_str() + 4, nullptr, 10) / 10000.0);
    } else if (c == "ZBA0" || c == "ZBA1" || c == "ZBA2") {
        m.conPrisma = c == "ZBA0";
    } else if (c == "Kt") {
        m.BuscarPrisma();
    } else if (c.rfind("ZSE*", 0) != 0 && c.rfind("TFR+", 0) != 0 && c != "Ki") {
        sim.Enviar(std::string(1, NAK) + "021" + ETX + finLinea);
        return;
    }
    Acuse(c, sim);
}

void FamiliaRc2::EnviarRegistro(Simulador& sim)
{
    ModeloInstrumento& m = sim.Modelo();
    const bool sinValor = sim.Consumir(Fallo::PalabraAusente);
    // The record gives the slope distance of its own zenith angle.
    const double vertical = m.LecturaVertical();
    std::string registro = Registro(m.Inclinada(vertical), vertical, m.LecturaHorizontal(), !sinValor, finLinea);
    int desde = 0;
    int cuantos = 0;
    // `erase` throws for a start past the end, hence the bound; a count reaching too far just cuts
    // to the end.
    if (sim.Consumir(Fallo::BytesPerdidos, &desde, &cuantos) && desde < static_cast<int>(registro.size()))
        registro.erase(static_cast<std::size_t>(desde), static_cast<std::size_t>(cuantos));
    if (sim.Consumir(Fallo::Colgar, &desde)) {
        sim.Enviar(registro.substr(0, static_cast<std::size_t>(desde)));
        sim.Colgar();
        return;
    }
    sim.Enviar(registro);
}

void FamiliaRc2::Tiempo(Simulador& sim)
{
    if (!emitiendo || silencio)
        return;
    const std::uint32_t ahora = Ahora();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x54 is
    // 100 ms.
    if (ahora - ultimoRegistro < periodo)
        return;
    // One record per period of the clock; time that jumped ahead gives one, not a burst.
    ultimoRegistro = ahora;
    EnviarRegistro(sim);
}

} // namespace ostrel::sim
