#pragma once
// A table over the dialogs that read a number typed into a field: a text
// that does not read whole as a number is refused with the field's warning,
// the dialog stays with the cursor back in the field and nothing is taken
// from it; a number is taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FocoTeclado.h"
#include "tests/app/MessageBoxRecorder.h"

namespace ostrel::testing {

// What a slip of the keys leaves in a number: a dash alone, a letter for a
// digit, a decimal comma where the point is the decimal mark.
inline const char* const TEXTOS_NO_NUMERICOS[] = {"--", "1.8o", "1,8"};

// A text a field refuses with a warning of its own: a limit, an empty field.
struct TextoRechazado {
    std::string texto;
    std::string aviso;
};

// A run of digits past either limit of a real field, refused with that limit.
inline std::vector<TextoRechazado> FueraDeLimites(double minimo, double maximo)
{
    return {{"99999999999999999999", FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), maximo)},
            {"-99999999999999999999", FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), minimo)}};
}

// A point number is digits alone, from 1 to the greatest whose next one
// still fits a whole number.
inline std::vector<TextoRechazado> NumerosDePuntoRechazados()
{
    return {{" 5", "Número inválido"}, {"+5", "Número inválido"}, {"0", "Mínimo 1"},
            {"2147483647", "Máximo 2147483646"}};
}

struct CampoNumerico {
    const char* que;
    int plantilla;  // the dialog that holds the field
    int id;         // the field
    // Opens that dialog as a crew reaches it; answers what was taken once it
    // has closed (a value, a file, the dialogs it went on to).
    std::function<std::string()> abrir;
    std::function<void(DialogDriver&)> preparar;  // the other fields filled as they should be
    std::function<void(DialogDriver&)> leer;      // the press that reads the field
    const char* valido;
    std::string sinTomar;  // what `abrir` answers when nothing was taken
    std::string tomado;    // and when `valido` was
    std::string aviso = LeeMensaje(2, 9, 20);
    std::vector<TextoRechazado> otros = {};  // refused too, each with its own warning
};

inline void ComprobarCamposNumericos(ScriptedDialogs& dialogos, MessageBoxRecorder& cuadros,
                                     const std::vector<CampoNumerico>& campos)
{
    for (const CampoNumerico& c : campos) {
        std::vector<TextoRechazado> malos;
        for (const char* malo : TEXTOS_NO_NUMERICOS)
            malos.push_back({malo, c.aviso});
        malos.insert(malos.end(), c.otros.begin(), c.otros.end());
        for (const TextoRechazado& malo : malos) {
            SCOPED_TRACE(std::string(c.que) + ", typed \"" + malo.texto + "\"");
            cuadros.shown.clear();
            dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
                if (c.preparar)
                    c.preparar(d);
                d.SetText(c.id, malo.texto);
                c.leer(d);
                const bool abierto = platform::IsModalRunning(d.Dialog());
                EXPECT_TRUE(abierto) << "the dialog stays";
                EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(malo.aviso));
                if (!abierto)
                    return;
                EXPECT_TRUE(EsperarFoco(d, c.id)) << "the cursor is back in the field";
                EXPECT_EQ(d.Text(c.id), malo.texto) << "the text stays to be mended";
                d.End(IDCANCEL);
            });
            EXPECT_EQ(c.abrir(), c.sinTomar) << "nothing taken";
        }
        SCOPED_TRACE(std::string(c.que) + ", typed " + c.valido);
        cuadros.shown.clear();
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            if (c.preparar)
                c.preparar(d);
            d.SetText(c.id, c.valido);
            c.leer(d);
            if (platform::IsModalRunning(d.Dialog()))
                d.End(IDOK);
        });
        EXPECT_EQ(c.abrir(), c.tomado);
        EXPECT_THAT(cuadros.Texts(), ::testing::Not(::testing::Contains(c.aviso)));
    }
}

} // namespace ostrel::testing
