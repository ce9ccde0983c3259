#include "FuzzFichero.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Cadenas.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "calc/Superficie.h"
#include "data/FicheroPuntos.h"
#include "data/RegistrosFichero.h"
#include "platform/Exit.h"
#include "platform/MessageBox.h"
#include "platform/WinTypes.h"

namespace fuzz {

namespace {

std::string carpetaPrivada;

void BorrarCarpeta()
{
    std::error_code error;
    std::filesystem::remove_all(carpetaPrivada, error);
}

} // namespace

void Preparar()
{
    static bool preparado = false;
    if (preparado)
        return;
    preparado = true;

    // In memory where there is room: the readers open a file per input.
    char enMemoria[] = "/dev/shm/ostrel-fuzz-XXXXXX";
    char enDisco[] = "/tmp/ostrel-fuzz-XXXXXX";
    const char* carpeta = mkdtemp(enMemoria);
    if (carpeta == nullptr)
        carpeta = mkdtemp(enDisco);
    if (carpeta == nullptr)
        std::abort();
    carpetaPrivada = std::string(carpeta) + "/";
    std::atexit(BorrarCarpeta);

    // A box would wait for a person: answer it as its default button does.
    ostrel::platform::SetMessageBoxResponder([](const ostrel::platform::MessageBoxRequest& peticion) {
        return ostrel::platform::DefaultMessageBoxAnswer(peticion.type);
    });
    // A reader must never end the program: let the fuzzer see it as a crash.
    ostrel::platform::SetExitHandler([](int codigo) {
        std::fprintf(stderr, "reader ended the process with code %d\n", codigo);
        std::abort();
    });

    std::snprintf(CarpetaMensajes, sizeof CarpetaMensajes, "%s/resources/msg/", OSTREL_SOURCE_DIR);
    for (int c = 0; c < 4; ++c) {
        if (!CargaMensajes(c))
            std::abort();
    }
}

std::string EscribirEntrada(const char* nombre, const uint8_t* datos, std::size_t tamano)
{
    std::string ruta = carpetaPrivada + nombre;
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f)
        std::abort();
    if (tamano > 0 && std::fwrite(datos, 1, tamano, f) != tamano)
        std::abort();
    std::fclose(f);
    return ruta;
}

const std::string& Carpeta()
{
    return carpetaPrivada;
}

void LeerPuntos(const char* nombre, const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = EscribirEntrada(nombre, datos, tamano);
    Vector<Pun_t> puntos;
    LeerFicheroPuntos(puntos, ruta.c_str());
    const int n = ContarRegistros(ruta.c_str());
    if (n >= 0) {
        std::vector<Pun_t> tabla(n + 1);
        LeerFicheroPuntosTabla(tabla.data(), ruta.c_str(), n + 1);
    }
    Pun_t punto;
    for (int i = 0; i < n && i < 64; ++i)
        LeerRegistro(ruta.c_str(), TIPO_PUNTOS, &punto, i);
}

void ConsultarSuperficie(Superficie& superficie)
{
    const int n = superficie.NumeroPuntos();
    if (n == 0)
        return;
    const Punto3D a = *superficie.Punto(0);
    const Punto3D b = *superficie.Punto(n - 1);
    double z = 0.0;
    superficie.CotaEnPunto(a, &z);
    superficie.CotaEnPunto(Punto3D{(a.x + b.x) / 2, (a.y + b.y) / 2, 0}, &z);
    NubePuntos perfil;
    superficie.CalcularPerfil(a, b, perfil);
}

std::unique_ptr<CBrenzCAD> NuevaVentana()
{
    // Windows remember the visibility of the layers they held: each input
    // starts without what earlier ones left.
    CBrenzCAD::OlvidarVisibilidadCapas();
    auto ventana = std::make_unique<CBrenzCAD>();
    ventana->FijarTamanoVentana(120, 160);
    ventana->Inicializar();
    return ventana;
}

void MostrarDibujo(CBrenzCAD& ventana)
{
    ventana.ZoomExtension();
}

} // namespace fuzz

// libFuzzer calls this once before the first input of every target.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Preparar();
    return 0;
}
