#pragma once
// Formatting with printf formats that come from outside the code (catalogue
// texts): every conversion is checked against the value handed to it, so a
// text with a wrong or extra conversion can never read past the arguments or
// write through them. A format that does not fit its values is shown as it
// stands, unformatted.
#include <cstddef>
#include <string>
#include <type_traits>

struct ArgumentoFormato {
    enum Clase { Entero, Real, Texto, Puntero };
    Clase clase;
    long long entero = 0;
    double real = 0.0;
    const char* texto = nullptr;
    const void* puntero = nullptr;
};

// Formats `formato` with `n` checked values; `correcto` (optional) tells
// whether every conversion found its value.
std::string FormatearConArgumentos(const char* formato, const ArgumentoFormato* argumentos, int n,
                                   bool* correcto = nullptr);

namespace ostrel_formato {

template <class T>
ArgumentoFormato Argumento(const T& valor)
{
    using D = std::decay_t<T>;
    ArgumentoFormato a{};
    if constexpr (std::is_same_v<D, char*> || std::is_same_v<D, const char*>) {
        a.clase = ArgumentoFormato::Texto;
        a.texto = valor;
    } else if constexpr (std::is_same_v<D, std::string>) {
        a.clase = ArgumentoFormato::Texto;
        a.texto = valor.c_str();
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        a.clase = ArgumentoFormato::Entero;
        a.entero = static_cast<long long>(valor);
    } else if constexpr (std::is_floating_point_v<D>) {
        a.clase = ArgumentoFormato::Real;
        a.real = static_cast<double>(valor);
    } else if constexpr (std::is_pointer_v<D>) {
        a.clase = ArgumentoFormato::Puntero;
        a.puntero = valor;
    } else if constexpr (std::is_null_pointer_v<D>) {
        a.clase = ArgumentoFormato::Puntero;
    } else if constexpr (std::is_convertible_v<const D&, const char*>) {
        a.clase = ArgumentoFormato::Texto;  // text classes of the window layer
        a.texto = static_cast<const char*>(valor);
    } else {
        static_assert(std::is_pointer_v<D>, "value that printf cannot format");
    }
    return a;
}

} // namespace ostrel_formato

// The result of formatting `formato` with `valores`.
template <class... A>
std::string FormatearTexto(const char* formato, const A&... valores)
{
    const ArgumentoFormato argumentos[sizeof...(A) + 1] = {ostrel_formato::Argumento(valores)...,
                                                          ArgumentoFormato{ArgumentoFormato::Entero}};
    return FormatearConArgumentos(formato, argumentos, static_cast<int>(sizeof...(A)));
}

// As snprintf into a caller's buffer of `tamano` characters: the text is cut
// to fit and always terminated. Answers the length of the untruncated text.
template <class... A>
int FormatearEn(char* destino, std::size_t tamano, const char* formato, const A&... valores)
{
    const std::string texto = FormatearTexto(formato, valores...);
    if (tamano > 0) {
        const std::size_t n = texto.size() < tamano ? texto.size() : tamano - 1;
        texto.copy(destino, n);
        destino[n] = '\0';
    }
    return static_cast<int>(texto.size());
}
