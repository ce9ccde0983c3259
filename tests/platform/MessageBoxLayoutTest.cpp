// Message boxes as the program shows them on the device's screen: never
// wider than it, their text wrapped to the width that fits, their buttons
// in one row below the text, each box saved for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Encoding.h"
#include "platform/WinTypes.h"
#include "platform/testing/ScriptedDialogs.h"

using ostrel::testing::DrawMessageBox;
using ostrel::testing::MessageBoxPicture;
using ostrel::testing::ScreensFolder;

namespace {

// The device's screen width before the window scale.
constexpr int ANCHO_PANTALLA = 370;

struct Cuadro {
    const char* porque;
    const char* png;
    const char* texto;  // UTF-8 here; the boxes take Windows-1252
    UINT tipo;
    bool cabeEnUnaLinea;
};

const Cuadro CUADROS[] = {
    {"short OK box", "cuadro_corto_ok", "Fichero grabado.", MB_OK | MB_ICONASTERISK, true},
    {"the stake-out's turn question", "cuadro_jalon_si_no",
     "El jalón está fuera de la visual. ¿Girar el aparato hacia el punto?", MB_YESNO | MB_ICONQUESTION, false},
    {"long warning with a line break", "cuadro_largo_aviso",
     "La estación no está orientada. Las coordenadas de los puntos medidos se calcularán con la lectura "
     "horizontal sin corregir y no coincidirán con las del proyecto.\nOriente la estación antes de medir.",
     MB_OK | MB_ICONEXCLAMATION, false},
    {"a path wider than the box", "cuadro_ruta_larga",
     "No se puede escribir el fichero /home/topografo/proyectos/carretera_nacional_tramo_norte/"
     "transversales/seccion_definitiva.tra",
     MB_OK | MB_ICONHAND, false},
    {"three buttons, no icon", "cuadro_si_no_cancelar", "¿Guardar los cambios?", MB_YESNOCANCEL, true},
    {"a name the user typed, wider than the box", "cuadro_nombre_largo",
     "El punto NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN no se puede guardar: su "
     "línea pasaría de 254 caracteres o no se leería igual.",
     MB_OK | MB_ICONHAND, false},
};

TEST(MessageBoxLayout, EveryBoxFitsTheScreenWithItsTextAboveItsButtons)
{
    for (const Cuadro& c : CUADROS) {
        SCOPED_TRACE(c.porque);
        const MessageBoxPicture p = DrawMessageBox(ostrel::platform::Utf8ToCp1252(c.texto), "Ostrel", c.tipo,
                                                   ScreensFolder() + c.png + ".png", 2);
        EXPECT_TRUE(p.saved);
        EXPECT_LE(p.width, ANCHO_PANTALLA) << "wider than the program's window";
        EXPECT_GT(p.textRight, p.textLeft);
        EXPECT_LE(p.textRight, p.width);
        EXPECT_FALSE(p.textCut) << "every word shows whole";
        const int alturaLinea = 20;
        if (c.cabeEnUnaLinea)
            EXPECT_LT(p.textBottom - p.textTop, 2 * alturaLinea) << "a short text keeps one line";
        else
            EXPECT_GE(p.textRight, p.width * 2 / 3) << "a long text uses the box's width";
        ASSERT_FALSE(p.buttons.empty());
        for (const auto& b : p.buttons) {
            EXPECT_GE(b[1], p.textBottom) << "buttons below the text";
            EXPECT_EQ(b[1], p.buttons.front()[1]) << "in one row";
            EXPECT_LE(b[2], p.width);
        }
        // The row ends at the box's right side, as the other dialogs' buttons.
        int derecha = 0;
        for (const auto& b : p.buttons)
            derecha = std::max(derecha, b[2]);
        EXPECT_GT(derecha, p.width * 3 / 4);
    }
}

} // namespace
