#include "FuzzDriver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FuzzFichero.h"
#include "FuzzLinea.h"
#include "instrument/ContratoDriver.h"

// The library's entries, bound when the target links: one the library does
// not export is null.
#define FUZZ_DECLARAR_ENTRADA(nombre, resultado, parametros, argumentos) \
    extern "C" __attribute__((weak)) resultado nombre parametros;
OSTREL_ENTRADAS_DRIVER(FUZZ_DECLARAR_ENTRADA)
#undef FUZZ_DECLARAR_ENTRADA

namespace fuzz {

namespace {

// Where the program would stand: a station, a target, a height.
constexpr double HORIZONTAL = 123.4567;
constexpr double VERTICAL = 98.7654;

void LlamarLecturaAngular()
{
    double h = -1, v = -1;
    ComprobarLectura(LecturaAngular(&h, &v), {h, v});
}

void LlamarLecturaCompleta()
{
    double h = -1, v = -1, d = -1;
    ComprobarLectura(LecturaCompleta(&h, &v, &d), {h, v, d});
}

void LlamarBusquedaPrisma()
{
    double h = HORIZONTAL, v = VERTICAL;
    BusquedaPrisma(&h, &v);
}

// The serial terminal's buffer.
void LlamarRecibir()
{
    char texto[2048 + 1] = {};
    Recibir(texto);
}

struct EntradaContrato {
    bool presente;
    LlamadaDriver llamar;
};

// The entries that talk to the instrument; those that show a dialog or load
// another library are left out. EstadoEstacion is a global of the program
// too, which the weak reference would bind to in a library without that
// entry: a target whose library has it adds it as its own call.
const EntradaContrato ENTRADAS_CONTRATO[] = {
    {LecturaAngular != nullptr, LlamarLecturaAngular},
    {LecturaCompleta != nullptr, LlamarLecturaCompleta},
    {OrientaAparato != nullptr, [] { OrientaAparato(HORIZONTAL); }},
    {EnviaCoordsBase != nullptr, [] { EnviaCoordsBase(452000.123, 4478000.456, 650.789); }},
    {EnviaAlturaAparato != nullptr, [] { EnviaAlturaAparato(1.55); }},
    {Posicionar != nullptr, [] { Posicionar(HORIZONTAL, VERTICAL, 0, 0); }},
    {BusquedaPrisma != nullptr, LlamarBusquedaPrisma},
    {AzimutReplanteo != nullptr, [] { AzimutReplanteo(HORIZONTAL); }},
    {DirectReflect != nullptr, [] { DirectReflect(1); }},
    {CirculoInverso != nullptr, [] { CirculoInverso(); }},
    {Recibir != nullptr, LlamarRecibir},
};

// What a call leaves in the folder (a driver's notes file) goes with it.
void VaciarCarpeta()
{
    std::error_code error;
    for (const auto& f : std::filesystem::directory_iterator(Carpeta(), error))
        std::filesystem::remove_all(f.path(), error);
}

} // namespace

void ComprobarLectura(int resultado, std::initializer_list<double> valores)
{
    if (resultado != 1)
        return;
    for (double v : valores)
        if (!std::isfinite(v)) {
            std::fprintf(stderr, "a reading answered 1 with a value that is not finite\n");
            std::abort();
        }
}

int ProbarDriver(const std::uint8_t* datos, std::size_t tamano, std::initializer_list<LlamadaDriver> propias,
                 bool conEscucha)
{
    static const std::vector<LlamadaDriver> llamadas = [&propias] {
        std::vector<LlamadaDriver> v;
        for (const EntradaContrato& e : ENTRADAS_CONTRATO)
            if (e.presente)
                v.push_back(e.llamar);
        v.insert(v.end(), propias.begin(), propias.end());
        return v;
    }();
    if (tamano == 0 || AbreCom == nullptr || CierraCom == nullptr)
        return 0;
    PrepararLinea(conEscucha);
    const bool bluetooth = (datos[0] & 0x80) != 0;
    const LlamadaDriver llamada = llamadas[(datos[0] & 0x7F) % llamadas.size()];

    // The drivers keep their notes in the current folder: the private one.
    const int anterior = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (anterior < 0 || ::chdir(Carpeta().c_str()) != 0)
        std::abort();
    EmpezarLinea(datos + 1, tamano - 1);
    if (ConexionBluetooth != nullptr)
        ConexionBluetooth(bluetooth ? 1 : 0);
    if (AbreCom(PuertoLinea(), 9600, 8, 0, 0, 0) == 1) {
        llamada();
        CierraCom();
    }
    TerminarLinea();
    if (ConexionBluetooth != nullptr)
        ConexionBluetooth(0);
    VaciarCarpeta();
    if (::fchdir(anterior) != 0)
        std::abort();
    ::close(anterior);
    return 0;
}

} // namespace fuzz
