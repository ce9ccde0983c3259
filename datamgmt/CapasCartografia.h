#pragma once
// The layer list of the cartography view: the drawing's own layers followed
// by pseudo-layers that switch the project's data (alignment, ticks, points,
// bases and their labels) with the same layer dialog; and what the view
// remembers from one opening to the next (layer visibility by position, the
// window left on OK, the last point marker).
#include <vector>

#include "app/Vector.h"
#include "exchange/Cartografia.h"
#include "geometria/Punto3D.h"
#include "platform/WinUser.h"

// Pseudo-layer names; each ends in one blank so no drawing layer takes it.
inline constexpr const char* CAPA_EJE = "*EJE ";
inline constexpr const char* CAPA_ACOTACION = "*ACOTACION ";
inline constexpr const char* CAPA_PUNTOS = "*PUNTOS ";
inline constexpr const char* CAPA_NUMERO_PUNTOS = "*NUMERO-PUNTOS ";
inline constexpr const char* CAPA_COTA_PUNTOS = "*COTA-PUNTOS ";
inline constexpr const char* CAPA_CODIGO_PUNTOS = "*CODIGO-PUNTOS ";
inline constexpr const char* CAPA_BASES = "*BASES ";
inline constexpr const char* CAPA_NUMERO_BASES = "*NUMERO-BASES ";
inline constexpr const char* CAPA_COTA_BASES = "*COTA-BASES ";
inline constexpr const char* CAPA_CODIGO_BASES = "*CODIGO-BASES ";

// Visibility of the layers by position, kept for the life of the program.
// It holds as many layers as the list had, however many that is.
struct VisibilidadCapas_t {
    int fijada = 0;
    std::vector<int> visible;
};
extern VisibilidadCapas_t VisibilidadCapasCarto;

// The window the user left the view on with OK (two world corners).
struct VistaRecordada_t {
    Punto3D esquina1;
    Punto3D esquina2;
    int valida = 0;
};
extern VistaRecordada_t VistaCartoRecordada;

// Window pixel of the last point marker; (-1, -1) when none was drawn.
extern POINT MarcaPuntoCarto;

// A layer record of that name, colour and visibility.
CapaCartografia CrearCapa(const char* nombre, int visible, int color = 0);

// The first layer whose name matches without regard to case gives its
// colour and visibility; a missing layer is visible (1) and leaves `color`.
int EstadoCapa(const Vector<CapaCartografia>& capas, const char* nombre, int* color = nullptr);

// Appends the alignment's pseudo-layers (hidden at first).
void AnadirCapasEje(Vector<CapaCartografia>& capas);
// Appends the points' pseudo-layers: points and numbers visible, elevation
// and code labels hidden.
void AnadirCapasPuntos(Vector<CapaCartografia>& capas);
// Appends the bases' pseudo-layers, all hidden.
void AnadirCapasBases(Vector<CapaCartografia>& capas);

// The remembered flags, when there are any, to the layers at the same
// positions (as many as both have).
void AplicarVisibilidadRecordada(Vector<CapaCartografia>& capas);
// Remembers every layer's flag by position.
void RecordarVisibilidad(const Vector<CapaCartografia>& capas);
