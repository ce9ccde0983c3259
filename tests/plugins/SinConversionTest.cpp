// The formats whose layouts are not published: each of their exports is
// there, so the conversion only answers that nothing was converted (no
// library-load error), and the target stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "data/TiposFicheroDatos.h"
#include "app/Mensajes.h"
#include "exchange/ConversionFicheros.h"
#include "tests/plugins/EntornoConversores.h"

namespace ostrel::testing {
namespace {

class SinConversionTest : public EntornoConversores {};

TEST_F(SinConversionTest, EveryRoadFormatAnswersNothingConvertedAndLeavesTheTarget)
{
    const struct {
        int tipo;
        int entrada;  // COMUN 9/entrada
    } casos[] = {
        {TIPO_EJE, 137}, {TIPO_EJE, 138}, {TIPO_EJE, 139},
        {TIPO_RASANTE, 137}, {TIPO_RASANTE, 138}, {TIPO_RASANTE, 139},
        {TIPO_TRANSVERSAL, 137}, {TIPO_TRANSVERSAL, 141}, {TIPO_TRANSVERSAL, 142},
        {TIPO_TRANSVERSAL, 143},
    };
    const std::string origen = Escribir("origen.txt", "0.000 100.000 200.000\n");
    const std::string destino = Escribir("destino", "ANTES\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.tipo << ", entry 9/" << c.entrada);
        EXPECT_EQ(ConvertirFichero(LeeMensaje(0, 9, c.entrada), c.tipo, CONVERSION_IMPORTAR, origen.c_str(),
                                   destino.c_str()),
                  0);
        EXPECT_EQ(Leer(destino), "ANTES\n");
    }
    EXPECT_TRUE(cuadros.shown.empty()) << "a plug-in library is missing from the program folder";
}

} // namespace
} // namespace ostrel::testing
