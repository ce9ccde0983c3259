/*
 * Checks the message box helpers through a recorder that answers each box and keeps its type and
 * text. One test covers icons, buttons and the yes/no result, the other the texts taken from a
 * catalogue written for the test.
 */
#include "app/CuadrosMensaje.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"

namespace {

using namespace ostrel::testing;

// Catalogue numbers: the tests use texts of their own catalogues.
constexpr int COMUN = 0, GPS = 1, EST = 2, TUNEL = 3;

TEST(CuadrosMensaje, EachBoxHasItsIconAndButtons)
{
    MessageBoxRecorder cajas;
    // Answers are used up in order: the last two go to the questions, where IDYES gives 1 and IDNO
    // gives 0.
    cajas.answers = {IDOK, IDOK, IDOK, IDYES, IDNO};
    MensajeError("e");
    MensajeAviso("a");
    MensajeInformacion("i");
    EXPECT_EQ(PreguntaSiNo("¿Seguro?"), 1);
    EXPECT_EQ(PreguntaSiNo("¿Seguro?"), 0);
    ASSERT_EQ(cajas.shown.size(), 5u);
    EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONHAND));
    EXPECT_EQ(cajas.shown[1].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(cajas.shown[2].type, static_cast<UINT>(MB_OK | MB_ICONASTERISK));
    EXPECT_EQ(cajas.shown[3].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

TEST(CuadrosMensaje, CatalogueTextsAreFormattedOnlyWhenGivenValues)
{
    CarpetaCatalogos carpeta;
    carpeta.Escribir("EST.MSG", "8,1,\"Fichero %s: %d registros\"\n8,2,\"Cien por cien %\"\n");
    MessageBoxRecorder cajas;
    MensajeError(EST, 8, 1, "bases.bse", 12);
    // Without values the lone % must be shown as it is, not read as the start of a conversion.
    MensajeAviso(EST, 8, 2);
    // The number arrives where %s wants a text, so the text is shown unformatted.
    MensajeInformacion(EST, 8, 1, 12, "al revés");
    EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre("Fichero bases.bse: 12 registros", "Cien por cien %",
                                                      "Fichero %s: %d registros"));
}

} // namespace
