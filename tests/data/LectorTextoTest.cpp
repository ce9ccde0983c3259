/*
 * Checks a reader that splits a text file into lines and fields, and the parser that sorts a list
 * of names into one drawing and its images. A reader is opened with a path and its separator
 * characters; LeerLinea has to load a line before fields can be taken, and each field read moves
 * on from the last. Errors are counted over the reader's whole life, so the expected totals depend
 * on the calls made before. The list parser works on a string in memory and needs no file.
 */
#include "data/LectorTexto.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "../app/Catalogos.h"
#include "data/ListaCartografia.h"

namespace {

using namespace ostrel::testing;

// The file name is the same on each call, so a test finishes with one text before it asks for the
// next.
std::string Fichero(const std::string& contenido)
{
    const std::string ruta = std::string(PrivateFolder()) + "lector.txt";
    EscribirFichero(ruta, contenido);
    return ruta;
}

TEST(LectorTexto, FieldsOfEachLine)
{
    // Neighbouring separators count as one, so the first line has five fields: 10, 2.5, texto,
    // libre and fin. The second is longer than the 255 characters a line can give.
    const std::string ruta = Fichero("  10, 2.5\t texto libre ,fin\r\n" + std::string(300, 'x') + "\nultima");
    LectorTexto lector(ruta.c_str(), " ,\t");
    ASSERT_EQ(lector.Errores(), 0);
    ASSERT_EQ(lector.LeerLinea(), 1);
    // Counting takes no field: the next read still starts at 10.
    EXPECT_EQ(lector.ContarCampos(), 5);
    int n = 0;
    double x = 0;
    char texto[256];
    EXPECT_EQ(lector.LeerEntero(n), 1);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(lector.LeerReal(x), 1);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(lector.LeerCampoEspecial(texto), 1);
    EXPECT_STREQ(texto, " texto libre ,fin") << "the rest of the line after the separator used up";
    // Asking for a typed field past the end counts an error. SiguienteCampo answers nullptr there
    // without counting one, so the total is still 1 at the end of the test.
    EXPECT_EQ(lector.LeerCadena(texto), 0);
    EXPECT_EQ(lector.Errores(), 1);

    ASSERT_EQ(lector.LeerLinea(), 1);
    EXPECT_EQ(std::string(lector.SiguienteCampo()).size(), 255u);
    ASSERT_EQ(lector.LeerLinea(), 1) << "the rest of the long line is skipped";
    EXPECT_STREQ(lector.SiguienteCampo(), "ultima");
    EXPECT_EQ(lector.SiguienteCampo(), nullptr);
    EXPECT_EQ(lector.LeerLinea(), 0);
    EXPECT_EQ(lector.Errores(), 1);
}

// Numbers are numbers in full: a field that is none answers 0, counts an
// error and leaves the target as it was. Every line end and a byte-order
// mark read as the other readers read them.
TEST(LectorTexto, NumbersInFullAndEveryLineEnd)
{
    // The literal is split after the byte-order mark because a hexadecimal escape has no fixed
    // length and would take in the 7. The three lines end in CR, CR LF and LF.
    const std::string ruta = Fichero("\xEF\xBB\xBF" "7 2.5\r12abc nan\r\n99999999999 1e999\n");
    LectorTexto lector(ruta.c_str(), " ");
    int n = -1;
    double x = -1;
    ASSERT_EQ(lector.LeerLinea(), 1);
    EXPECT_EQ(lector.LeerEntero(n), 1);
    EXPECT_EQ(n, 7) << "the byte-order mark is no part of the first field";
    EXPECT_EQ(lector.LeerReal(x), 1);
    EXPECT_EQ(x, 2.5);
    ASSERT_EQ(lector.LeerLinea(), 1) << "a lone CR ends a line";
    // "12abc" is not read as 12, and nan is refused as a real; n and x keep the 7 and 2.5 of the
    // line before.
    EXPECT_EQ(lector.LeerEntero(n), 0);
    EXPECT_EQ(lector.LeerReal(x), 0);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(lector.Errores(), 2);
    ASSERT_EQ(lector.LeerLinea(), 1);
    EXPECT_EQ(lector.LeerEntero(n), 0) << "too large for an int";
    EXPECT_EQ(lector.LeerReal(x), 0) << "not finite";
    EXPECT_EQ(lector.LeerLinea(), 0);

    // The length is given because a string built from a plain literal would stop at the NUL byte.
    const std::string danada = Fichero(std::string("1 2\n3\0 4\n5 6\n", 11));
    LectorTexto conNul(danada.c_str(), " ");
    conNul.LeerLinea();
    // The damaged line still answers 1, but it has no fields and adds one error. Reading then goes
    // on with the next line.
    ASSERT_EQ(conNul.LeerLinea(), 1);
    EXPECT_EQ(conNul.Errores(), 1) << "a line holding a NUL byte is damaged";
    EXPECT_EQ(conNul.SiguienteCampo(), nullptr);
    ASSERT_EQ(conNul.LeerLinea(), 1);
    EXPECT_STREQ(conNul.SiguienteCampo(), "5");
}

TEST(LectorTexto, CountingLinesAndMissingFiles)
{
    const std::string ruta = Fichero("a\nb\rc\r\nd");
    LectorTexto lector(ruta.c_str(), " ");
    lector.LeerLinea();
    // One of the four lines has already been read, so the count covers those left: b, c and d.
    EXPECT_EQ(lector.ContarLineas(), 3) << "every line end counts, and a last line without a break";
    EXPECT_EQ(lector.LeerLinea(), 0) << "counting closed the file";

    // Opening a missing file already counts as an error, so a caller can check Errores before
    // reading.
    LectorTexto falta((ruta + "x").c_str(), " ");
    EXPECT_EQ(falta.Errores(), 1);
    EXPECT_EQ(falta.LeerLinea(), 0);
}

TEST(ListaCartografia, OnlyTheFirstNameCanBeTheDrawing)
{
    // Commas and line breaks both separate names, and empty names are dropped. The extension is
    // compared without regard to case. Once foto.jpg is first, otro.dxf is listed as an image.
    struct Caso {
        const char* lista;
        const char* cartografia;
        std::vector<std::string> imagenes;
    } casos[] = {
        {"plano.DWG,foto.jpg,otro.dxf", "plano.DWG", {"foto.jpg", "otro.dxf"}},
        {"foto.jpg\notro.dxf", "", {"foto.jpg", "otro.dxf"}},
        {",,base.flx,,\n", "base.flx", {}},
        {"", "", {}},
    };
    for (const auto& c : casos) {
        char cartografia[256] = "";
        int hay = 0;
        Vector<ficheroimg_t> imagenes(128);
        ParsearListaCartografia(c.lista, cartografia, &hay, imagenes);
        EXPECT_STREQ(cartografia, c.cartografia) << c.lista;
        // The flag has to agree with the name: 1 when a drawing was found, 0 when the name is
        // empty.
        EXPECT_EQ(hay, c.cartografia[0] != '\0') << c.lista;
        std::vector<std::string> nombres;
        for (int i = 0; i < imagenes.NumElementos(); i++)
            nombres.push_back(imagenes[i].ruta);
        EXPECT_EQ(nombres, c.imagenes) << c.lista;
    }
}

} // namespace
