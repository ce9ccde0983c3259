/*
 * Builds a line of text, draws it into a memory image as wide as the client area and copies the
 * measured part to the window. The fill colour is read from the window's right edge before
 * anything is drawn. Without a live window, or when the image cannot be created, nothing is
 * painted.
 */
#include "cad/NombreProyecto.h"

#include <cstdio>
#include <string>

#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "cad/ImagenMemoria.h"
#include "data/Proyecto.h"
#include "platform/Wnd.h"

namespace {
constexpr int kAlturaTexto = 12;
constexpr int kSobreElBorde = 50;
constexpr int kBlancos = 35;
} // namespace

void DibujarNombreProyecto(CWnd* ventana)
{
    if (ventana == nullptr || !ventana->GetSafeHwnd())
        return;
    std::string texto(kBlancos, ' ');
    if (ProyectoActual[0] != '\0') {
        char nombre[256];
        NombreSinCarpeta(nombre, ProyectoActual);
        QuitarExtension(nombre);
        texto = std::string(LeeMensaje(3, 9, 65)) + nombre;
    }
    CRect cliente;
    ventana->GetClientRect(&cliente);
    // With a client bottom of 600, the image of 12 + 2 pixels covers rows 550 to 563.
    const int arriba = cliente.bottom - kSobreElBorde;
    CClientDC pantalla(ventana);
    // The text is composed off screen on the window's own background and
    // copied in one go, so that the blanks wipe out a name shown before.
    const COLORREF fondo = pantalla.GetPixel(cliente.right - 1, arriba);
    CFont fuente;
    fuente.CreateFont(kAlturaTexto, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Sans Serif");
    ImagenMemoria imagen;
    if (!imagen.Crear(cliente.Width(), kAlturaTexto + 2))
        return;
    imagen.Rellenar(fondo);
    CDC* dc = imagen.DC();
    CFont* anterior = dc->SelectObject(&fuente);
    const CSize medida = dc->GetTextExtent(texto.c_str(), static_cast<int>(texto.size()));
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(0, 0, texto.c_str(), static_cast<int>(texto.size()));
    dc->SelectObject(anterior);

    // The image is no wider than the client area, so text measuring 300 pixels in a 200-pixel
    // window copies 200.
    const int ancho = medida.cx < cliente.Width() ? medida.cx : cliente.Width();
    pantalla.BitBlt(cliente.left, arriba, ancho, imagen.Alto(), dc, 0, 0, SRCCOPY);
}
