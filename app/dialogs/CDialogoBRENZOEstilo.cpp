// The theme file "dlg.ini": 28 positional lines, Windows-1252, CR LF.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/EstiloDialogo.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

using ostrel::platform::ReadTextLine;

EstiloDialogo_t EstiloPorDefecto()
{
    EstiloDialogo_t e{};
    e.fondoPopup = RGB(255, 255, 255);
    std::strcpy(e.fuentePopup, "Sans Serif");
    e.tamanoFuentePopup = 16;
    e.textoPopup = RGB(0, 0, 255);
    e.barraTitulo = RGB(0, 0, 255);
    e.textoTitulo = RGB(255, 255, 255);
    std::strcpy(e.fuenteTitulo, "Sans Serif");
    e.tamanoFuenteTitulo = 16;
    e.fondoVentana = RGB(255, 255, 255);
    return e;
}

EstiloDialogo_t EstiloDialogo = EstiloPorDefecto();

namespace {

constexpr int TamLinea = 256;
// A letter no taller than the device's screen: a larger size, like one that
// is no whole number, leaves the entry's built-in size.
constexpr int TamanoFuenteMaximo = 320;

enum class ClaseLineaEstilo { Seccion, Color, Fuente, Tamano };

struct LineaEstilo {
    ClaseLineaEstilo tipo;
    const char* seccion;  // section lines only
    void* valor;          // COLORREF, char[65] or int of EstiloDialogo
};

// The file's order; the section of the title font size is written without
// its accent, as existing files have it.
const LineaEstilo* Formato(int& n)
{
    static const LineaEstilo lineas[] = {
        {ClaseLineaEstilo::Seccion, "[Color Fondo Popup]", nullptr},
        {ClaseLineaEstilo::Color, nullptr, &EstiloDialogo.fondoPopup},
        {ClaseLineaEstilo::Seccion, "[Tipo Letra Popup]", nullptr},
        {ClaseLineaEstilo::Fuente, nullptr, EstiloDialogo.fuentePopup},
        {ClaseLineaEstilo::Seccion, "[Tamaño Letra Popup]", nullptr},
        {ClaseLineaEstilo::Tamano, nullptr, &EstiloDialogo.tamanoFuentePopup},
        {ClaseLineaEstilo::Seccion, "[Color Letra Popup]", nullptr},
        {ClaseLineaEstilo::Color, nullptr, &EstiloDialogo.textoPopup},
        {ClaseLineaEstilo::Seccion, "[Color Barra Título]", nullptr},
        {ClaseLineaEstilo::Color, nullptr, &EstiloDialogo.barraTitulo},
        {ClaseLineaEstilo::Seccion, "[Color Letra Barra Título]", nullptr},
        {ClaseLineaEstilo::Color, nullptr, &EstiloDialogo.textoTitulo},
        {ClaseLineaEstilo::Seccion, "[Tipo Letra Barra Título]", nullptr},
        {ClaseLineaEstilo::Fuente, nullptr, EstiloDialogo.fuenteTitulo},
        {ClaseLineaEstilo::Seccion, "[Tamaño Letra Barra Titulo]", nullptr},
        {ClaseLineaEstilo::Tamano, nullptr, &EstiloDialogo.tamanoFuenteTitulo},
        {ClaseLineaEstilo::Seccion, "[Color Fondo Ventana]", nullptr},
        {ClaseLineaEstilo::Color, nullptr, &EstiloDialogo.fondoVentana},
    };
    n = static_cast<int>(sizeof lineas / sizeof lineas[0]);
    return lineas;
}

void QuitarFinLinea(char* linea) { linea[std::strcspn(linea, "\r\n")] = '\0'; }

std::string RutaEstilo(const char* carpeta)
{
    if (carpeta != nullptr && carpeta[0] != '\0' && std::strlen(carpeta) + std::strlen("dlg.ini") <= 256)
        return std::string(carpeta) + "dlg.ini";
    return "windows/dlg.ini";
}

// Reads the lines in order; answers when a line is missing or empty.
void LeerLineas(FILE* f)
{
    int n = 0;
    const LineaEstilo* lineas = Formato(n);
    char buffer[TamLinea];
    for (int i = 0; i < n; ++i) {
        const LineaEstilo& l = lineas[i];
        if (l.tipo == ClaseLineaEstilo::Color) {
            const int r = LeerComponenteColor(f);
            const int g = LeerComponenteColor(f);
            const int b = LeerComponenteColor(f);
            *static_cast<COLORREF*>(l.valor) = static_cast<COLORREF>(r + 256 * g + 65536 * b);
            continue;
        }
        if (ReadTextLine(buffer, TamLinea, f) == nullptr)
            return;
        if (l.tipo == ClaseLineaEstilo::Seccion)
            continue;
        QuitarFinLinea(buffer);
        if (buffer[0] == '\0')
            return;
        if (l.tipo == ClaseLineaEstilo::Fuente) {
            // A longer face name is cut to the 64 characters the theme keeps.
            std::snprintf(static_cast<char*>(l.valor), 65, "%.64s", buffer);
        } else {
            LeerCampoEntero(SinBlancos(buffer), *static_cast<int*>(l.valor), 1, TamanoFuenteMaximo);
        }
    }
}

} // namespace

unsigned char LeerComponenteColor(FILE* fichero)
{
    if (std::feof(fichero))
        return 0;
    char buffer[TamLinea];
    if (ReadTextLine(buffer, TamLinea, fichero) == nullptr)
        return 0;
    QuitarFinLinea(buffer);
    // The name before the first run of '=' is ignored; a line that starts
    // with '=' has its value where the name would be, so reads as 0.
    const char* p = buffer + std::strspn(buffer, "=");
    const char* igual = std::strchr(p, '=');
    if (igual == nullptr)
        return 0;
    igual += std::strspn(igual, "=");
    // A value that is not all of it a number from 0 to 255 is malformed too.
    int componente = 0;
    if (!LeerCampoEntero(SinBlancos(igual), componente, 0, 255))
        return 0;
    return static_cast<unsigned char>(componente);
}

void CDialogoBRENZO::LeerEstilo(const char* carpeta)
{
    const std::string ruta = RutaEstilo(carpeta);
    const ostrel::platform::FileHandle f(ruta, "rb");
    if (!f) {
        // Only a missing file is written with the built-in theme: one that is
        // there but does not open holds the user's colours, and stays.
        if (!ostrel::platform::FileExists(ruta) && !ostrel::platform::FolderExists(ruta))
            EscribirEstiloPorDefecto(ruta.c_str());
        return;
    }
    LeerLineas(f.Get());
}

int CDialogoBRENZO::EscribirEstiloPorDefecto(const char* ruta)
{
    std::string texto;
    char linea[TamLinea + 16];
    int n = 0;
    const LineaEstilo* lineas = Formato(n);
    for (int i = 0; i < n; ++i) {
        const LineaEstilo& l = lineas[i];
        switch (l.tipo) {
        case ClaseLineaEstilo::Seccion:
            std::snprintf(linea, sizeof linea, "%s\r\n", l.seccion);
            break;
        case ClaseLineaEstilo::Fuente:
            std::snprintf(linea, sizeof linea, "%s\r\n", static_cast<const char*>(l.valor));
            break;
        case ClaseLineaEstilo::Tamano:
            std::snprintf(linea, sizeof linea, "%d\r\n", *static_cast<const int*>(l.valor));
            break;
        case ClaseLineaEstilo::Color: {
            const COLORREF c = *static_cast<const COLORREF*>(l.valor);
            std::snprintf(linea, sizeof linea, "R=%d\r\nG=%d\r\nB=%d\r\n", static_cast<int>(c & 0xFF),
                          static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
            break;
        }
        }
        texto += linea;
    }
    if (!ostrel::platform::ReplaceFileContents(ruta, texto)) {
        MensajeError("Error al crear fichero de configuración de ventana");
        return 0;
    }
    return 1;
}
