#pragma once
// The program's four message boxes. Each takes either a text or a catalogue
// entry (catalogue, group, number) followed by the values its conversions
// ask for; a catalogue text given values is formatted through the checked
// formatter, one given none is shown as it stands.
#include <string>

#include "app/Formato.h"
#include "app/Mensajes.h"

void MensajeError(const char* texto);
void MensajeAviso(const char* texto);
void MensajeInformacion(const char* texto);
// 1 when the user answers Yes, else 0.
int PreguntaSiNo(const char* texto);

// A question whose Yes overwrites or deletes data is asked with No as its
// default button, so that Return or a closed box keeps the data.
struct PorDefectoNo_t {};
inline constexpr PorDefectoNo_t POR_DEFECTO_NO{};
int PreguntaSiNo(PorDefectoNo_t, const char* texto);

// The catalogue text (c,g,n) formatted with `valores`.
template <class... A>
std::string FormatearMensaje(int c, int g, int n, const A&... valores)
{
    const char* texto = LeeMensaje(c, g, n);
    if constexpr (sizeof...(A) == 0)
        return texto;
    else
        return FormatearTexto(texto, valores...);
}

inline void MensajeError(const std::string& texto) { MensajeError(texto.c_str()); }
inline void MensajeAviso(const std::string& texto) { MensajeAviso(texto.c_str()); }
inline void MensajeInformacion(const std::string& texto) { MensajeInformacion(texto.c_str()); }
inline int PreguntaSiNo(const std::string& texto) { return PreguntaSiNo(texto.c_str()); }
inline int PreguntaSiNo(PorDefectoNo_t, const std::string& texto) { return PreguntaSiNo(POR_DEFECTO_NO, texto.c_str()); }

template <class... A>
void MensajeError(int c, int g, int n, const A&... valores)
{
    MensajeError(FormatearMensaje(c, g, n, valores...));
}

template <class... A>
void MensajeAviso(int c, int g, int n, const A&... valores)
{
    MensajeAviso(FormatearMensaje(c, g, n, valores...));
}

template <class... A>
void MensajeInformacion(int c, int g, int n, const A&... valores)
{
    MensajeInformacion(FormatearMensaje(c, g, n, valores...));
}

template <class... A>
int PreguntaSiNo(int c, int g, int n, const A&... valores)
{
    return PreguntaSiNo(FormatearMensaje(c, g, n, valores...));
}

template <class... A>
int PreguntaSiNo(PorDefectoNo_t, int c, int g, int n, const A&... valores)
{
    return PreguntaSiNo(POR_DEFECTO_NO, FormatearMensaje(c, g, n, valores...));
}
