// A driver library that records every call and answers from the script of
// GuionDriver. Each build exports the entries its version script lists.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>

#include "GuionDriver.h"
#include "instrument/ContratoDriver.h"

using ostrel::testing::GuionDriver;
using ostrel::testing::RespuestaDriver;

namespace {

std::string Texto(int v) { return std::to_string(v); }

std::string Texto(double v)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.4f", v);
    return texto;
}

std::string Texto(const char* v) { return v != nullptr ? v : "(null)"; }
std::string Texto(char* v) { return Texto(static_cast<const char*>(v)); }

std::string Texto(const char16_t* v)
{
    std::string texto;
    for (; v != nullptr && *v != 0; v++)
        texto += static_cast<char>(*v < 0x80 ? *v : '?');
    return texto;
}

std::string Texto(double* v) { return "&" + Texto(*v); }
std::string Texto(int* v) { return "&" + Texto(*v); }

struct Salidas {
    const RespuestaDriver& respuesta;
    bool escribeTexto;
    std::size_t reales = 0;
    std::size_t enteros = 0;

    void Escribir(double* v)
    {
        if (reales < respuesta.reales.size())
            *v = respuesta.reales[reales++];
    }
    void Escribir(int* v)
    {
        if (enteros < respuesta.enteros.size())
            *v = respuesta.enteros[enteros++];
    }
    void Escribir(char* v)
    {
        if (escribeTexto)
            std::strcpy(v, respuesta.texto.c_str());
    }
    template <class T>
    void Escribir(T)
    {
    }
};

template <class R, class... A>
R Atender(const char* entrada, A... argumentos)
{
    const RespuestaDriver respuesta = GuionDriver::Instancia().Atender(entrada, {Texto(argumentos)...});
    const bool escribeTexto = std::strcmp(entrada, "Recibir") == 0 || std::strcmp(entrada, "NumeroSerie") == 0;
    if (respuesta.retenida)
        GuionDriver::Instancia().EsperarSuelta();
    if (respuesta.retardoMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(respuesta.retardoMs));
    [[maybe_unused]] Salidas salidas{respuesta, escribeTexto};
    (salidas.Escribir(argumentos), ...);
    GuionDriver::Instancia().Terminar();
    if constexpr (!std::is_void_v<R>)
        return respuesta.resultado;
}

__attribute__((constructor)) void AlCargar()
{
    GuionDriver::Instancia().AnotarCarga();
}

__attribute__((destructor)) void AlDescargar()
{
    GuionDriver::Instancia().AnotarDescarga();
}

} // namespace

#define OSTREL_ENTRADA_PRUEBA(nombre, resultado, parametros, argumentos)                   \
    extern "C" __attribute__((visibility("default"))) resultado nombre parametros          \
    {                                                                                      \
        return Atender<resultado>(#nombre OSTREL_ARGUMENTOS_PRUEBA argumentos);             \
    }
#define OSTREL_ARGUMENTOS_PRUEBA(...) __VA_OPT__(, ) __VA_ARGS__
OSTREL_ENTRADAS_DRIVER(OSTREL_ENTRADA_PRUEBA)
