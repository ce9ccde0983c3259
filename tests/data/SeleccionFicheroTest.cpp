/*
 * Checks the file choice in two stages: the request prepared for the dialog, and what is done with
 * the path the dialog answers. The first test calls PrepararSeleccionFichero directly and reads
 * the fields it filled. The other two install Dialogo through FijarDialogoFichero, so that
 * SeleccionarFichero gets the path queued in respuesta without a person. CarpetaProyecto and the
 * installed dialog are globals that outlive a test, so a test that sets one clears it again.
 */
#include "data/SeleccionFichero.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../app/Catalogos.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/Proyecto.h"
#include "tests/app/MessageBoxRecorder.h"

namespace {

using namespace ostrel::testing;

// The dialog as a person would answer it: records what it was asked and
// answers the queued path (empty: Cancel).
PeticionDialogoFichero vista;
std::string respuesta;

int Dialogo(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    vista = peticion;
    ruta = respuesta;
    return respuesta.empty() ? 0 : 1;
}

TEST(SeleccionFichero, FilterTitleAndFirstFolder)
{
    CatalogosDelPrograma catalogos;
    std::strcpy(CarpetaProyecto, "/obras/norte/");
    PeticionDialogoFichero p;
    // An empty title falls back to message 119 and an empty folder to CarpetaProyecto, which is
    // why the global is filled first.
    ASSERT_EQ(PrepararSeleccionFichero(p, "Puntos", "pun", 1, "", 0, ""), 1);
    EXPECT_EQ(p.filtro, "Puntos (*.pun) | *.pun||") << "one blank on each side of the first bar";
    EXPECT_EQ(p.titulo, LeeMensaje(0, 6, 119));
    EXPECT_EQ(p.carpeta, "/obras/norte/");
    EXPECT_TRUE(p.abrir);

    // Kind 6 is expected to take its filter from message 110 instead of building it from the name
    // and extension; a title and folder that are given win over the defaults.
    ASSERT_EQ(PrepararSeleccionFichero(p, "Puntos", "pun", 0, "Exportar", 6, "/tmp/"), 1);
    EXPECT_EQ(p.filtro, LeeMensaje(0, 6, 110));
    EXPECT_EQ(p.titulo, "Exportar");
    EXPECT_EQ(p.carpeta, "/tmp/");
    EXPECT_FALSE(p.abrir);
    EXPECT_TRUE(p.preguntarReemplazo) << "a file saved over is asked about";

    ASSERT_EQ(PrepararSeleccionFichero(p, "Ejes", "eje", SELECCION_NOMBRAR, "", 0, ""), 1);
    EXPECT_FALSE(p.abrir);
    EXPECT_FALSE(p.preguntarReemplazo) << "a file added to or kept is not";

    // Null title and folder are accepted like empty ones, and kind 7 needs neither name nor
    // extension because it brings its own list.
    ASSERT_EQ(PrepararSeleccionFichero(p, "", "", 0, nullptr, 7, nullptr), 1);
    EXPECT_EQ(p.filtro, "JPG (*.jpg)|*.jpg|JP2 (*.jp2)|*.jp2|ECW (*.ecw)|*.ecw||");
    EXPECT_EQ(p.titulo, LeeMensaje(0, 1, 49));
    EXPECT_EQ(PrepararSeleccionFichero(p, "", "", 3, nullptr, 0, nullptr), 0);
    CarpetaProyecto[0] = '\0';
    ASSERT_EQ(PrepararSeleccionFichero(p, "Bases", "bse", 1, nullptr, 1, nullptr), 1);
    EXPECT_EQ(p.carpeta, "");
    EXPECT_EQ(p.filtro, LeeMensaje(0, 6, 105));
}

TEST(SeleccionFichero, ChosenPathAndName)
{
    CatalogosDelPrograma catalogos;
    FijarDialogoFichero(Dialogo);
    char titulo[256] = "previo", ruta[256] = "";
    // Only the last extension is dropped with the folder, so the earlier dot stays in the name.
    respuesta = "/obras/norte/replanteo.v2.pun";
    ASSERT_EQ(SeleccionarFichero(titulo, ruta, "Puntos", "pun", 1, "", 6, ""), 1);
    EXPECT_STREQ(ruta, "/obras/norte/replanteo.v2.pun");
    EXPECT_STREQ(titulo, "replanteo.v2");
    ASSERT_EQ(SeleccionarFichero(titulo, ruta, "Puntos", "pun", 0, "", 0, ""), 1);
    EXPECT_STREQ(titulo, "") << "saving empties the name";
    // Cutting ".pun" at its dot leaves nothing, so the choice fails although the dialog answered
    // 1.
    respuesta = "/obras/norte/.pun";
    EXPECT_EQ(SeleccionarFichero(titulo, ruta, "Puntos", "pun", 1, "", 0, ""), 0) << "an empty name";
    respuesta.clear();
    EXPECT_EQ(SeleccionarFichero(titulo, ruta, "Puntos", "pun", 1, "", 0, ""), 0) << "cancel";
    FijarDialogoFichero(nullptr);
}

// The buffers hold 255 characters: a longer path is refused with a word,
// as a cancel, and never cut into the name of another file.
TEST(SeleccionFichero, APathTooLongForTheBufferIsRefusedNotCut)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    FijarDialogoFichero(Dialogo);
    // The folder is 7 + 240 + 1 = 248 characters; "pun.pun" adds 7 and just fits at 255,
    // "punt.pun" adds 8 and does not.
    const std::string carpeta = "/obras/" + std::string(240, 'n') + "/";
    const struct {
        std::string ruta;
        int elegido;
    } casos[] = {
        {carpeta + "p.pun", 1},              // 253
        {carpeta + "pun.pun", 1},            // 255
        {carpeta + "punt.pun", 0},           // 256
        {carpeta + std::string(300, 'p'), 0},
    };
    for (int abrir : {1, 0}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.ruta.size()) + (abrir ? " open" : " save"));
            // The recorder lives through all the cases, so it is emptied to leave only the boxes
            // of this one.
            cajas.shown.clear();
            char titulo[256] = "previo", ruta[256] = "previa";
            respuesta = c.ruta;
            EXPECT_EQ(SeleccionarFichero(titulo, ruta, "Puntos", "pun", abrir, "", 0, ""), c.elegido);
            if (c.elegido) {
                EXPECT_EQ(ruta, c.ruta);
                EXPECT_TRUE(cajas.Texts().empty());
                continue;
            }
            // A refusal leaves both buffers as they were, even when saving, where a successful
            // choice empties the name.
            EXPECT_STREQ(ruta, "previa");
            EXPECT_STREQ(titulo, "previo");
            EXPECT_EQ(cajas.Texts(), (std::vector<std::string>{FormatearMensaje(
                                         0, 5, 106, c.ruta, static_cast<int>(c.ruta.size()), 255)}));
        }
    }
    FijarDialogoFichero(nullptr);
}

} // namespace
