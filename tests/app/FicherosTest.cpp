/*
 * Exercises the file helpers in a private folder. A mandatory file that cannot be opened shows one
 * fatal message box and ends the program with code 1, while checking and deleting report their
 * outcome only as a return value.
 */
#include "app/Ficheros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"

namespace {

using namespace ostrel::testing;

TEST(Ficheros, AMandatoryFileThatDoesNotOpenEndsTheProgram)
{
    // Throwing in place of exiting lets the catch below read the exit code. The handler stays
    // installed after each call, so the last line of the test clears it.
    ostrel::platform::SetExitHandler([](int codigo) { throw SalidaPrograma{codigo}; });
    for (std::string ruta : {std::string(PrivateFolder()) + "falta.txt", std::string()}) {
        MessageBoxRecorder cajas;
        try {
            AbrirFicheroObligatorio(ruta.c_str());
            ADD_FAILURE() << "the program should have ended";
        } catch (const SalidaPrograma& salida) {
            EXPECT_EQ(salida.codigo, 1);
        }
        EXPECT_THAT(cajas.Texts(), ::testing::ElementsAre("ERROR FATAL: Archivo " + ruta + " no encontrado"));
        EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK));
    }
    ostrel::platform::SetExitHandler(nullptr);
}

TEST(Ficheros, OpenCheckAndDelete)
{
    const std::string ruta = std::string(PrivateFolder()) + "dato.txt";
    EXPECT_EQ(ComprobarFichero(ruta.c_str()), 0);
    EXPECT_EQ(ComprobarFichero(""), 0);
    std::FILE* f = AbrirFicheroEscritura(ruta.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("x\n", f);
    CerrarFichero(f);
    EXPECT_EQ(ComprobarFichero(ruta.c_str()), 1);
    std::FILE* g = AbrirFicheroObligatorio(ruta.c_str());
    ASSERT_NE(g, nullptr);
    std::fclose(g);
    EXPECT_NE(EliminarFichero(ruta.c_str()), 0);
    // The file is already gone, so a repeated deletion returns 0 where the first did not.
    EXPECT_EQ(EliminarFichero(ruta.c_str()), 0);
}

} // namespace
