// Topcon GTS/GPT-9000 instruments over the RC-2 remote link: the instrument
// streams its readings, a receiver thread collects them and the entries take
// the newest; commands are framed and repeated until acknowledged.
#include "drivers/gravok/Gravok.h"
#include "drivers/common/Circulo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <string_view>

#include "drivers/common/Exportacion.h"
#include "drivers/common/PlantillasModulo.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/common/TramaTopcon.h"
#include "drivers/gravok/CConfig9000ADlg.h"
#include "drivers/gravok/RegistrosQ.h"
#include "drivers/gravok/TReceptorSerie.h"
#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"
#include "platform/WaitCursor.h"

using namespace ostrel::drivers;
using namespace ostrel::drivers::gravok;

namespace {

constexpr char STX = 0x02;
constexpr int INTENTOS_ACUSE = 6;
// A frame's acknowledgement is awaited for up to a second, and looked for
// this often (ms) meanwhile: one that came is taken at once.
constexpr std::uint32_t ESPERA_ACUSE_MS = 1000;
constexpr std::uint32_t PASO_ACUSE_MS = 100;
// A record that came longer ago than this (ms) is no reading: the line
// may have died since.
constexpr std::uint32_t ANTIGUEDAD_MAXIMA_MS = 1000;

// Owned here so that unloading the library stops the listener thread and
// closes the port even when CierraCom was never called.
std::unique_ptr<TReceptorSerie> Receptor;
LecturaQ UltimaLectura;
// The tick count at which the last reading's record came; none since the
// text was last emptied when HayRegistro is false.
std::uint32_t LlegadaUltimoRegistro = 0;
bool HayRegistro = false;
int LecturaDetenida = 1;
int PrecisionFina = 0;

bool LecturaReciente()
{
    return HayRegistro && GetTickCount() - LlegadaUltimoRegistro <= ANTIGUEDAD_MAXIMA_MS;
}

// Emptying the text also forgets the last reading's time: after a stop or
// a restart only records that come afterwards are readings.
void VaciarRecepcion()
{
    std::lock_guard cerrojo(Receptor->cerrojoTexto);
    Receptor->Vaciar();
    HayRegistro = false;
}

void EscribirTrama(const char* comando)
{
    Receptor->Write(TramaTopcon(comando).c_str());
}

void BuscarRegistrosQ()
{
    if (!Receptor)
        return;
    char copia[TAMANO_RECEPCION];
    std::uint32_t llegada[TAMANO_RECEPCION];
    int longitud = 0;
    unsigned generacion = 0;
    {
        std::lock_guard cerrojo(Receptor->cerrojoTexto);
        longitud = Receptor->longitudRecibida;
        std::memcpy(copia, Receptor->textoRecibido, static_cast<std::size_t>(longitud) + 1);
        std::copy_n(Receptor->llegada, longitud, llegada);
        generacion = Receptor->generacion;
    }
    const ExploracionQ exploracion = ExplorarRegistrosQ(copia, longitud);
    if (exploracion.consumidos > 0) {
        std::lock_guard cerrojo(Receptor->cerrojoTexto);
        if (Receptor->generacion == generacion)
            Receptor->QuitarDelanteros(exploracion.consumidos);
    }
    if (exploracion.hayLectura) {
        UltimaLectura = exploracion.ultima;
        LlegadaUltimoRegistro = llegada[exploracion.finUltima - 1];
        HayRegistro = true;
    }
}

bool AcuseRecibido()
{
    std::lock_guard cerrojo(Receptor->cerrojoTexto);
    return std::string_view(Receptor->textoRecibido, static_cast<std::size_t>(Receptor->longitudRecibida))
               .find("06")
        != std::string_view::npos;
}

// Waits up to a second for the acknowledgement of the frame just written.
bool EsperarAcuse()
{
    for (std::uint32_t esperado = 0; esperado < ESPERA_ACUSE_MS; esperado += PASO_ACUSE_MS) {
        Sleep(PASO_ACUSE_MS);
        if (AcuseRecibido())
            return true;
    }
    return false;
}

} // namespace

ENTRADA_EXPORTADA int DetieneLectura();
ENTRADA_EXPORTADA int LocalizarPrisma();

namespace ostrel::drivers::gravok {

int EnviarConAcuse(const std::string& comando)
{
    // Without a link there is nobody to acknowledge.
    if (!Receptor)
        return 0;
    DetieneLectura();
    BeginWaitCursor();
    DetieneLectura();
    Sleep(3000);
    // What came while the output stopped (the stop's own acknowledgement, a
    // record in flight) must not pass for this command's acknowledgement.
    VaciarRecepcion();
    const std::string trama = TramaTopcon(comando.c_str());
    for (int intento = 0; intento < INTENTOS_ACUSE; ++intento) {
        Receptor->Write(trama.c_str());
        if (EsperarAcuse()) {
            EndWaitCursor();
            return 1;
        }
    }
    EndWaitCursor();
    LocalizarPrisma();
    return 0;
}

} // namespace ostrel::drivers::gravok

ENTRADA_EXPORTADA int AbreCom(const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad, int)
{
    // A receiver left by an earlier opening goes first: two would fight for the port.
    Receptor.reset();
    Receptor = std::make_unique<TReceptorSerie>();
    // A port that cannot be opened, or not set up as asked, is let go at
    // once: the program takes the link as shut and would never close it.
    if (Receptor->Open(NombrePuerto(puerto).c_str(), 0, 0) != ERROR_SUCCESS
        || Receptor->Setup(static_cast<DWORD>(baudios), bitsDatos, paridad, bitsParo) != ERROR_SUCCESS) {
        Receptor.reset();
        return 0;
    }
    Receptor->StartListener();
    // A new link starts with the output taken as stopped, so that starting
    // it sends its frame even when an earlier link had it running.
    LecturaDetenida = 1;
    return 1;
}

ENTRADA_EXPORTADA int CierraCom()
{
    if (Receptor) {
        Receptor->Close();
        Receptor.reset();
    }
    return 1;
}

ENTRADA_EXPORTADA int LecturaAngular(double* horizontal, double* vertical)
{
    if (!Receptor)
        return 0;
    BuscarRegistrosQ();
    // Angles of a record that is not recent are no reading.
    if (!LecturaReciente())
        return 0;
    *horizontal = UltimaLectura.horizontal;
    *vertical = UltimaLectura.vertical;
    return 1;
}

// The record's distance is the slope distance: the program takes a
// reading's distance as horizontal, so it is reduced with the record's own
// zenith angle. No recent record is no reading, not one of zeros.
ENTRADA_EXPORTADA int LecturaCompleta(double* horizontal, double* vertical, double* distancia)
{
    if (!Receptor)
        return 0;
    BuscarRegistrosQ();
    if (!LecturaReciente()) {
        UltimaLectura = LecturaQ {};
        return 0;
    }
    *horizontal = UltimaLectura.horizontal;
    *vertical = UltimaLectura.vertical;
    *distancia = std::sin(UltimaLectura.vertical * std::numbers::pi / 200) * UltimaLectura.distancia;
    return 1;
}

ENTRADA_EXPORTADA int EjecutaLectura()
{
    if (LecturaDetenida == 0)
        return 1;
    if (!Receptor)
        return 0;
    VaciarRecepcion();
    EscribirTrama("F211");
    LecturaDetenida = 0;
    return 0;
}

ENTRADA_EXPORTADA int DetieneLectura()
{
    if (!Receptor)
        return 0;
    VaciarRecepcion();
    EscribirTrama("N");
    LecturaDetenida = 1;
    return 0;
}

ENTRADA_EXPORTADA int Enviar(char* texto)
{
    if (!Receptor)
        return 1;
    DetieneLectura();
    Sleep(2000);
    const std::string trama = std::string(1, STX) + texto + ETX;
    Receptor->Write(trama.c_str());
    return 1;
}

ENTRADA_EXPORTADA int Recibir(char* texto)
{
    if (!Receptor)
        return 1;
    // Copy and removal in one hold of the lock: a restart of the text in
    // between would otherwise remove characters nobody was given.
    std::lock_guard cerrojo(Receptor->cerrojoTexto);
    const int n = std::min(Receptor->longitudRecibida, TAMANO_RECEPCION - 1);
    std::memcpy(texto, Receptor->textoRecibido, static_cast<std::size_t>(n));
    texto[n] = '\0';
    Receptor->QuitarDelanteros(n);
    return 1;
}

ENTRADA_EXPORTADA int LocalizarPrisma()
{
    char orden[] = "Kt063";
    Enviar(orden);
    return 1;
}

ENTRADA_EXPORTADA int SleepConexion()
{
    char orden[] = "Ki034";
    Enviar(orden);
    return 1;
}

ENTRADA_EXPORTADA int OrientaAparato(double horizontal)
{
    if (!Receptor)
        return 0;
    Sleep(500);
    horizontal = CirculoSinNegativos(horizontal);
    // Ten-thousandths of a gon in seven digits. The small bias keeps a value
    // such as 12.3456, stored just below itself, from losing its last digit.
    const int b = static_cast<int>(horizontal * 10000.0 + 1e-6);
    char orden[32];
    if (horizontal > 0 && horizontal <= 400)
        std::snprintf(orden, sizeof orden, "ZB1+%07dg", b);
    else
        std::snprintf(orden, sizeof orden, "ZB1+0000000g");
    return EnviarConAcuse(orden);
}

ENTRADA_EXPORTADA int DirectReflect(int modo)
{
    if (!Receptor)
        return 1;
    if (modo < 0 || modo > 2)
        return 1;
    char orden[8];
    std::snprintf(orden, sizeof orden, "ZBA%d", modo);
    return EnviarConAcuse(orden);
}

ENTRADA_EXPORTADA int EstadoEstacion(int estado)
{
    if (!Receptor)
        return 0;
    return EnviarConAcuse(estado ? "ZSE*2*21*000101*****************1g" : "ZSE*4*21*000101*****************1g");
}

ENTRADA_EXPORTADA int CirculoInverso()
{
    if (!Receptor)
        return 0;
    Sleep(500);
    char orden[32];
    std::snprintf(orden, sizeof orden, "TFR+%07d+%07dg", 2000000, 4000000);
    return EnviarConAcuse(orden);
}

ENTRADA_EXPORTADA int ConfEquipo()
{
    PlantillasModulo plantillas {&PlantillaConfig9000A};
    CConfig9000ADlg dialogo;
    dialogo.DoModal();
    return 1;
}

ENTRADA_EXPORTADA int ActivaRadioFC200(int activar)
{
    using FuncionFC200 = int (*)(int);
    ostrel::platform::LibraryHandle libreria = ostrel::platform::LoadLibrary("FC200Lib.DLL");
    if (!libreria)
        return 0;
    auto buscar = [libreria](const char* nombre) {
        return reinterpret_cast<FuncionFC200>(ostrel::platform::GetProcAddress(libreria, nombre));
    };
    FuncionFC200 estadoEnergia = buscar("FC200_SetSSPowerState");
    FuncionFC200 espera = buscar("FC200_SetSSStandby");
    FuncionFC200 encendido = buscar("FC200_SetSSPower_ON");
    FuncionFC200 inicio = buscar("FC200_SetSSInit");
    if (!estadoEnergia || !espera || !encendido || !inicio) {
        ostrel::platform::FreeLibrary(libreria);
        return 0;
    }
    int resultado = 0;
    if (activar) {
        estadoEnergia(1);
        encendido(1);
        espera(0);
        resultado = inicio(1);
    } else {
        resultado = estadoEnergia(0);
    }
    ostrel::platform::FreeLibrary(libreria);
    return resultado;
}

ENTRADA_EXPORTADA int AltaPrecision(int activar)
{
    PrecisionFina = activar;
    return 1;
}

ENTRADA_EXPORTADA int ConexionBluetooth(int activar)
{
    ModoBluetooth = activar;
    return 1;
}

// The contract's entries this instrument does not offer over the link.
ENTRADA_EXPORTADA int BusquedaPrisma(double*, double*) { return 0; }
ENTRADA_EXPORTADA int EnviaAlturaAparato(double) { return 0; }
ENTRADA_EXPORTADA int EnviaCoordsBase(double, double, double) { return 0; }
ENTRADA_EXPORTADA int Posicionar(double, double, int, int) { return 0; }
ENTRADA_EXPORTADA int SoportaBusquedaPrisma() { return 0; }

// Capabilities, by presence and by answer.
ENTRADA_EXPORTADA int EsRobotizada() { return 1; }
ENTRADA_EXPORTADA int SoportaPrismaLejano() __attribute__((alias("EsRobotizada")));
ENTRADA_EXPORTADA int SoportaRC2() __attribute__((alias("EsRobotizada")));
