// JPEG decoding with libjpeg on images made by cjpeg, the world file beside
// a geo-referenced image, and the raster utilities.
#include <gtest/gtest.h>

#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "ImagenesPrueba.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "exchange/BufferBytes.h"
#include "exchange/CSTScreenBuffer.h"
#include "exchange/FicheroMundo.h"
#include "exchange/LectorJPEG.h"
#include "tests/app/Catalogos.h"
#include "tests/MemoriaMaxima.h"
#include "tests/NumerosEnFicheros.h"

using namespace prueba_intercambio;
using ostrel::testing::EscribirFichero;
using ostrel::testing::LeerFichero;
using ostrel::testing::MemoriaMaxima;
using ostrel::testing::MemoriaTomadaDesde;

namespace {

// The tests write images and world files into a private folder, some whole and some damaged, and
// check the size, the pixels or the error text that the readers give back. Expected texts come
// from the message catalogues through Error and LineaMala, so a check names a message by its
// numbers and not by its wording. Drawing goes to a Lienzo, whose starting colour shows where
// nothing was painted. The last tests leave the image files aside for the growing byte buffer and
// the screen buffer, and then decode a JPEG straight from memory with an error handler of their
// own.
class PruebaJPEG : public ::testing::Test {
protected:
    ostrel::testing::CatalogosDelPrograma catalogos;
    std::string carpeta = ostrel::testing::PrivateFolder();
};

// The error of a world file's line that holds no number it takes, naming
// the line and its first word.
std::string LineaMala(int linea, const std::string& ruta, const std::string& palabra)
{
    // The word goes in as the message is to show it, so a caller that expects a shortened word
    // passes it already shortened.
    return FormatearMensaje(CATALOGO_COMUN, 10, 216, linea, ruta, palabra.c_str());
}

// The catalogue text goes in as an argument and not as the format, with the path on a second line;
// this is for errors that name no line of the file.
std::string Error(int grupo, int numero, const std::string& ruta)
{
    return FormatearTexto("%s\n%s", LeeMensaje(0, grupo, numero), ruta.c_str());
}

// A memory device context with a colour bitmap of that size.
struct Lienzo {
    CDC dc;
    CBitmap bitmap;
    // Leaves the bitmap selected in dc, ready to be drawn on and read back with GetPixel.
    Lienzo(int ancho, int alto)
    {
        CDC pantalla;
        pantalla.CreateCompatibleDC(nullptr);
        // A new memory context holds a monochrome bitmap of one pixel, and a compatible bitmap
        // made from it would be monochrome too. Selecting a 32-bit bitmap first makes pantalla a
        // colour reference.
        CBitmap color;
        color.CreateBitmap(1, 1, 1, 32, nullptr);
        pantalla.SelectObject(&color);
        dc.CreateCompatibleDC(&pantalla);
        // Made from pantalla and not from dc, which still holds its monochrome default at this
        // point.
        bitmap.CreateCompatibleBitmap(&pantalla, ancho, alto);
        dc.SelectObject(&bitmap);
        // The fill is a marker: a pixel that still reads RGB(1, 2, 3) later was not painted.
        dc.FillSolidRect(0, 0, ancho, alto, RGB(1, 2, 3));
    }
};

TEST_F(PruebaJPEG, SizeOfColourAndGreyImages)
{
    ASSERT_TRUE(JPEGCuadrantes(carpeta + "color.jpg", 40, 30));
    // 21 x 17 is no multiple of JPEG's 8-pixel blocks, so a size rounded up to whole blocks, 24 x
    // 24, would be noticed.
    ASSERT_TRUE(JPEGCuadrantes(carpeta + "gris.jpg", 21, 17, true));
    char error[LONGITUD_ERROR_IMAGEN] = "";
    int ancho = 0, alto = 0;
    ASSERT_EQ(TamanoJPEG(&ancho, &alto, error, (carpeta + "color.jpg").c_str()), 1) << error;
    EXPECT_EQ(ancho, 40);
    EXPECT_EQ(alto, 30);
    ASSERT_EQ(TamanoJPEG(&ancho, &alto, error, (carpeta + "gris.jpg").c_str()), 1) << error;
    EXPECT_EQ(ancho, 21);
    EXPECT_EQ(alto, 17);
}

// Each failure comes back to the caller with its text: libjpeg's own errors
// would end the program.
TEST_F(PruebaJPEG, DamagedImagesFailWithTheirText)
{
    ASSERT_TRUE(JPEGCuadrantes(carpeta + "bueno.jpg", 64, 48));
    const std::string bueno = LeerFichero(carpeta + "bueno.jpg");
    EscribirFichero(carpeta + "cortado.jpg", bueno.substr(0, bueno.size() / 2));
    EscribirFichero(carpeta + "texto.jpg", "esto no es una imagen\n");
    EscribirFichero(carpeta + "vacio.jpg", "");
    std::string cabecera = bueno.substr(0, 300);
    EscribirFichero(carpeta + "solo_cabecera.jpg", cabecera);
    // A file that is missing has a message of its own, number 27; the four that exist but cannot
    // be read as an image share number 29.
    const struct {
        const char* fichero;
        int grupo, numero;
    } casos[] = {{"no_existe.jpg", 9, 27}, {"cortado.jpg", 9, 29}, {"texto.jpg", 9, 29},
                 {"vacio.jpg", 9, 29},     {"solo_cabecera.jpg", 9, 29}};
    for (const auto& c : casos) {
        const std::string ruta = carpeta + c.fichero;
        char error[LONGITUD_ERROR_IMAGEN] = "";
        int ancho = -1, alto = -1;
        EXPECT_EQ(TamanoJPEG(&ancho, &alto, error, ruta.c_str()), 0) << c.fichero;
        EXPECT_EQ(std::string(error), Error(c.grupo, c.numero, ruta)) << c.fichero;
        Lienzo lienzo(8, 8);
        EXPECT_EQ(DibujarJPEG(&lienzo.dc, error, ruta.c_str()), 0) << c.fichero;
        EXPECT_EQ(std::string(error), Error(c.grupo, c.numero, ruta)) << c.fichero;
        EXPECT_EQ(lienzo.dc.GetPixel(0, 0), RGB(1, 2, 3)) << c.fichero << ": the bitmap untouched";
    }
}

// The size comes from the header alone: an image larger than the program
// can show, or whose data stops short, is refused before anything is
// decoded, so the refusal costs neither time nor memory (a 222-byte file
// declaring 58688 x 8480 pixels once took 10 s and 2 GB to be accepted).
TEST_F(PruebaJPEG, TheHeaderSizeIsCheckedBeforeAnythingIsDecoded)
{
    const std::string grande = FormatearMensaje(0, 9, 31, 58688, 8480, 32);
    // The limit counts megapixels of 1,000,000: 8000 x 4000 is exactly 32,000,000 and is taken,
    // while 8000 x 4001 is 32,008,000 and is refused. The first case is both too large and cut
    // short, and must report the size, so that check comes first.
    const struct {
        const char* caso;
        std::string bytes;
        std::string texto;  // empty: taken, with the declared size
    } casos[] = {
        {"a few hundred bytes declaring 500 megapixels, cut short",
         JPEGDeclarado(58688, 8480, 100, false), grande},
        {"the same with its end marker", JPEGDeclarado(58688, 8480, 100, true), grande},
        {"one row over 32 megapixels", JPEGDeclarado(8000, 4001, 100, true),
         FormatearMensaje(0, 9, 31, 8000, 4001, 32)},
        {"32 megapixels", JPEGDeclarado(8000, 4000, 100, true), ""},
        {"a small image cut short", JPEGDeclarado(64, 48, 100, false), LeeMensaje(0, 9, 39)},
    };
    EXPECT_EQ(JPEGDeclarado(58688, 8480, 100, false).size(), 222u);
    for (const auto& c : casos) {
        const std::string ruta = carpeta + "declarada.jpg";
        EscribirFichero(ruta, c.bytes);
        char error[LONGITUD_ERROR_IMAGEN] = "";
        int ancho = 0, alto = 0;
        // The peak is read before the call, so that only what this case adds to it is measured
        // below.
        const long long memoriaAntes = MemoriaMaxima();
        const auto inicio = std::chrono::steady_clock::now();
        const int tomada = TamanoJPEG(&ancho, &alto, error, ruta.c_str());
        int dibujada = 0;
        // Drawing is tried for the refused images only, inside the measured stretch, because it
        // must refuse as cheaply as reading the size does. The accepted image is not decoded here.
        if (!c.texto.empty()) {
            Lienzo lienzo(8, 8);
            dibujada = DibujarJPEG(&lienzo.dc, error, ruta.c_str());
            EXPECT_EQ(lienzo.dc.GetPixel(0, 0), RGB(1, 2, 3)) << c.caso << ": the bitmap untouched";
        }
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1)) << c.caso;
        // 64 << 20 is 64 MiB. Decoding 32 megapixels at 3 bytes each would take 96,000,000 bytes,
        // so a full decode would go over it.
        EXPECT_LT(MemoriaTomadaDesde(memoriaAntes), 64 << 20) << c.caso << ": bytes of peak memory taken";
        if (c.texto.empty()) {
            EXPECT_EQ(tomada, 1) << c.caso;
            // The size can be written out because a single case has an empty text; another
            // accepted image would need its own size in the table.
            EXPECT_EQ(ancho, 8000);
            EXPECT_EQ(alto, 4000);
            continue;
        }
        EXPECT_EQ(tomada, 0) << c.caso;
        EXPECT_EQ(dibujada, 0) << c.caso;
        EXPECT_EQ(std::string(error), c.texto + "\n" + ruta) << c.caso;
    }
}

// Whether the data runs to the end of the image is read from the markers, not
// decoded: restart markers and the segments between a progressive file's
// scans are passed over, so that bytes inside a segment never pass for the
// end, and whatever follows the end is no concern.
TEST_F(PruebaJPEG, TheDataMustReachTheEndOfTheImage)
{
    // Noise compresses badly, which keeps the last progressive scan long enough for the cut of 40
    // bytes below to fall inside it.
    EscribirPixmap(carpeta + "ruido.ppm", 96, 64, false,
                   [](int x, int y) { return RGB((x * 37 + y * 11) % 256, (x * y * 7) % 256, (x * 5 + y * 53) % 256); });
    ASSERT_TRUE(HacerJPEG(carpeta + "ruido.ppm", carpeta + "progresiva.jpg", {"-progressive"}));
    // This asks cjpeg for a restart marker after each row of coding units, so markers turn up in
    // the middle of the scan data.
    ASSERT_TRUE(HacerJPEG(carpeta + "ruido.ppm", carpeta + "reinicios.jpg", {"-restart", "1"}));
    const std::string progresiva = LeerFichero(carpeta + "progresiva.jpg");
    const std::string reinicios = LeerFichero(carpeta + "reinicios.jpg");
    // A comment holding an end marker before the last scan, and the file cut
    // inside that scan.
    const std::size_t ultimoBarrido = progresiva.rfind("\xFF\xDA");
    // Without a start-of-scan marker, the substr from npos below would throw instead of failing
    // the test with a clear message.
    ASSERT_NE(ultimoBarrido, std::string::npos);
    // FF FE opens a comment segment and 00 04 is its length, which counts its own two bytes, so
    // the content is just FF D9. The explicit 6 is needed because the literal holds a zero byte,
    // where a plain C string would end.
    const std::string comentario = progresiva.substr(0, ultimoBarrido) + std::string("\xFF\xFE\x00\x04\xFF\xD9", 6)
                                   + progresiva.substr(ultimoBarrido, (progresiva.size() - ultimoBarrido) / 2);
    const struct {
        const char* caso;
        std::string bytes;
        bool tomada;
    } casos[] = {
        {"progressive", progresiva, true},
        {"progressive cut inside its last scan", progresiva.substr(0, progresiva.size() - 40), false},
        {"progressive cut after a comment holding an end marker", comentario, false},
        {"restart markers", reinicios, true},
        {"restart markers, cut short", reinicios.substr(0, reinicios.size() * 2 / 3), false},
        {"bytes after the end of the image", reinicios + "trailer of a camera", true},
    };
    for (const auto& c : casos) {
        const std::string ruta = carpeta + "datos.jpg";
        EscribirFichero(ruta, c.bytes);
        char error[LONGITUD_ERROR_IMAGEN] = "";
        int ancho = 0, alto = 0;
        EXPECT_EQ(TamanoJPEG(&ancho, &alto, error, ruta.c_str()), c.tomada ? 1 : 0) << c.caso;
        if (c.tomada) {
            EXPECT_EQ(ancho, 96) << c.caso;
            // Only the images taken are decoded, to show that one accepted from its markers can
            // also be drawn.
            Lienzo lienzo(96, 64);
            EXPECT_EQ(DibujarJPEG(&lienzo.dc, error, ruta.c_str()), 1) << c.caso << ": " << error;
        } else {
            EXPECT_EQ(std::string(error), Error(9, 39, ruta)) << c.caso;
        }
    }
}

TEST_F(PruebaJPEG, DecodesIntoTheSelectedBitmapTheRightWayUp)
{
    // A row of 42 pixels takes 126 bytes, which bitmaps aligned to 4 bytes pad to 128; code that
    // mixed up the two lengths would shift each row further than the last.
    ASSERT_TRUE(JPEGCuadrantes(carpeta + "color.jpg", 42, 30));
    Lienzo lienzo(42, 30);
    char error[LONGITUD_ERROR_IMAGEN] = "";
    ASSERT_EQ(DibujarJPEG(&lienzo.dc, error, (carpeta + "color.jpg").c_str()), 1) << error;
    // The points lie well inside the quadrants, away from the borders where lossy compression
    // mixes colours. A picture drawn upside down would give blue at (5, 5) instead of red.
    const struct {
        int x, y;
        COLORREF color;
    } muestras[] = {{5, 5, RGB(255, 0, 0)}, {36, 5, RGB(0, 255, 0)}, {5, 25, RGB(0, 0, 255)}, {36, 25, RGB(255, 255, 255)}};
    for (const auto& m : muestras)
        EXPECT_TRUE(Parecido(lienzo.dc.GetPixel(m.x, m.y), m.color)) << m.x << "," << m.y;
}

TEST_F(PruebaJPEG, GreyImagesComeOutGreyAndWhole)
{
    // A grey image holds one byte a pixel: read as three it would run past
    // its rows.
    ASSERT_TRUE(JPEGCuadrantes(carpeta + "gris.jpg", 37, 23, true));
    // Larger than the 37 x 23 image by three columns and one row, so that painting past its right
    // or bottom edge can be seen: x = 38 and y = 23 are both outside.
    Lienzo lienzo(40, 24);
    char error[LONGITUD_ERROR_IMAGEN] = "";
    ASSERT_EQ(DibujarJPEG(&lienzo.dc, error, (carpeta + "gris.jpg").c_str()), 1) << error;
    const struct {
        int x, y;
        int gris;
    } muestras[] = {{3, 3, 255}, {33, 3, 0}, {3, 20, 0}, {33, 20, 255}};
    for (const auto& m : muestras) {
        const COLORREF c = lienzo.dc.GetPixel(m.x, m.y);
        // The three channels must be exactly equal, although the grey level itself is compared
        // with a tolerance.
        EXPECT_EQ(GetRValue(c), GetGValue(c));
        EXPECT_EQ(GetRValue(c), GetBValue(c));
        EXPECT_TRUE(Parecido(c, RGB(m.gris, m.gris, m.gris))) << m.x << "," << m.y;
    }
    EXPECT_EQ(lienzo.dc.GetPixel(38, 5), RGB(1, 2, 3)) << "nothing beyond the image";
    EXPECT_EQ(lienzo.dc.GetPixel(5, 23), RGB(1, 2, 3));
}

TEST_F(PruebaJPEG, WorldFiles)
{
    const std::string ruta = carpeta + "imagen.jpgw";
    const struct {
        const char* caso;
        std::string texto;
        int linea;  // named by the error; 0 for a file that reads, -1 for one a line short
        double px, py, x, y;
        // The sign of the fourth line comes back apart from its size: -0.25 gives py 0.25 and
        // negativo 1, while 2 gives py 2 and negativo 0.
        int negativo;
        std::string palabra = "";  // named with the line
    } casos[] = {
        {"usual", "0.5\n0.0\n0.0\n-0.25\n1000.0\n2000.0\n", 0, 0.5, 0.25, 1000, 2000, 1},
        {"CR LF, blanks and a comment", " 0.5 m\r\n0\r\n0\r\n-0.25\r\n\t1000\r\n2000", 0, 0.5, 0.25, 1000, 2000, 1},
        {"negative zero rotation", "1\n-0.0\n-0.0\n-1\n5\n6\n", 0, 1, 1, 5, 6, 1},
        {"positive y size", "1\n0\n0\n2\n5\n6\n", 0, 1, 2, 5, 6, 0},
        {"coordinates at the files' bound", "1\n0\n0\n-1\n1e9\n-1e9\n", 0, 1, 1, 1e9, -1e9, 1},
        {"pixels at the least size", "1e-9\n0\n0\n-1e-9\n5\n6\n", 0, 1e-9, 1e-9, 5, 6, 1},
        {"five lines", "1\n0\n0\n-1\n5\n", -1, 0, 0, 0, 0, 0},
        {"line without a number", "1\n0\nx 0\n-1\n5\n6\n", 3, 0, 0, 0, 0, 0, "x"},
        {"empty line", "1\n0\n\n-1\n5\n6\n", 3, 0, 0, 0, 0, 0, ""},
        {"pixel of no size", "0\n0\n0\n-1\n5\n6\n", 1, 0, 0, 0, 0, 0, "0"},
        {"pixel smaller than any image's", "1\n0\n0\n-1e-12\n5\n6\n", 4, 0, 0, 0, 0, 0, "-1e-12"},
        {"a long word, its start", "1\n0\n0\n-1\n12345678901234567890123456789\n6\n", 5, 0, 0, 0, 0, 0,
         "123456789012345678901234..."},
    };
    for (const auto& c : casos) {
        EscribirFichero(ruta, c.texto);
        double px, g1, g2, py, x, y;
        int negativo;
        char error[LONGITUD_ERROR_IMAGEN] = "";
        // The comparison turns into 1 or 0, the value the function must return: 1 only for the
        // cases whose linea is 0.
        EXPECT_EQ(LeerFicheroMundo(&px, &g1, &g2, &py, &x, &y, &negativo, error, ruta.c_str()), c.linea == 0) << c.caso;
        if (c.linea != 0) {
            // A file that runs out of lines has no line to blame, so it gets the general message
            // with the path alone.
            EXPECT_EQ(std::string(error), c.linea < 0 ? Error(9, 29, ruta) : LineaMala(c.linea, ruta, c.palabra))
                << c.caso;
            continue;
        }
        EXPECT_DOUBLE_EQ(px, c.px) << c.caso;
        EXPECT_DOUBLE_EQ(py, c.py) << c.caso;
        EXPECT_DOUBLE_EQ(x, c.x) << c.caso;
        EXPECT_DOUBLE_EQ(y, c.y) << c.caso;
        EXPECT_EQ(negativo, c.negativo) << c.caso;
        EXPECT_EQ(g1, 0.0) << c.caso;
    }
    // Each value that is no number, in every line: that line is named with it.
    for (const ostrel::testing::NumeroMalo& malo : ostrel::testing::NUMEROS_MALOS) {
        for (int linea = 1; linea <= 6; linea++) {
            SCOPED_TRACE(std::string(malo.por) + ", line " + std::to_string(linea));
            std::string texto;
            for (int k = 1; k <= 6; k++)
                texto += std::string(k == linea ? malo.texto : k == 1 || k == 4 ? "1" : "0") + "\n";
            EscribirFichero(ruta, texto);
            // px has no value yet, so the check for 0.0 below depends on LeerFicheroMundo writing
            // it even when it fails.
            double px, g1, g2, py, x, y;
            int negativo;
            char error[LONGITUD_ERROR_IMAGEN] = "";
            EXPECT_EQ(LeerFicheroMundo(&px, &g1, &g2, &py, &x, &y, &negativo, error, ruta.c_str()), 0);
            EXPECT_EQ(std::string(error), LineaMala(linea, ruta, malo.texto));
            EXPECT_EQ(px, 0.0) << "outputs start at 0";
        }
    }
    double px, g1, g2, py, x, y;
    int negativo;
    char error[LONGITUD_ERROR_IMAGEN];
    EXPECT_EQ(LeerFicheroMundo(&px, &g1, &g2, &py, &x, &y, &negativo, error, (carpeta + "no.jpgw").c_str()), 0);
    EXPECT_EQ(std::string(error), Error(5, 89, carpeta + "no.jpgw"));
    EXPECT_EQ(px, 0.0) << "outputs start at 0";

    char mundo[256];
    // Only the text after the last dot counts as the extension; "foto.aerea" stays whole.
    RutaFicheroMundo(mundo, sizeof mundo, "/obras/v1.2/foto.aerea.jpg");
    EXPECT_STREQ(mundo, "/obras/v1.2/foto.aerea.jpgw");
    // Here the last dot belongs to the folder "v1.2". Taking it for the start of an extension
    // would cut the path inside the folder's name, so the ending is added to the whole path.
    RutaFicheroMundo(mundo, sizeof mundo, "/obras/v1.2/foto");
    EXPECT_STREQ(mundo, "/obras/v1.2/foto.jpgw");
}

// Only the start of a file named as a world file is read: one of gigabytes
// (here a sparse one of 4 GiB) costs no more than its six lines, and a line
// that the start cuts is not read as a shorter number.
TEST_F(PruebaJPEG, AWorldFileIsReadNoFurtherThanItsSixLines)
{
    const std::string seisLineas = "0.5\n0\n0\n-0.25\n1000\n2000\n";
    const struct {
        const char* caso;
        // In the third case the first five lines take 19 bytes, and 19 + 65530 blanks make 65549,
        // past the 65536 bytes of 64 KiB. The sixth number is then out of reach, and the file is
        // refused like one that is a line short.
        std::string inicio;
        // The length the file is stretched to after writing; 0 leaves it as written.
        std::uintmax_t tamano;
        int resultado;
    } casos[] = {
        {"six lines, then 4 GiB of zeros", seisLineas, std::uintmax_t{4} << 30, 1},
        {"six lines, then a long comment", seisLineas + std::string(100000, '#'), 0, 1},
        {"the sixth number past the first 64 KiB", "0.5\n0\n0\n-0.25\n1000\n" + std::string(65530, ' ') + "2000.125\n",
         0, 0},
    };
    for (const auto& c : casos) {
        const std::string ruta = carpeta + "grande.jpgw";
        EscribirFichero(ruta, c.inicio);
        if (c.tamano > 0)
            std::filesystem::resize_file(ruta, c.tamano);
        double px, g1, g2, py, x, y;
        int negativo;
        char error[LONGITUD_ERROR_IMAGEN] = "";
        const long long memoriaAntes = MemoriaMaxima();
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(LeerFicheroMundo(&px, &g1, &g2, &py, &x, &y, &negativo, error, ruta.c_str()), c.resultado) << c.caso;
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1)) << c.caso;
        EXPECT_LT(MemoriaTomadaDesde(memoriaAntes), 64 << 20) << c.caso;
        if (c.resultado)
            EXPECT_EQ(y, 2000.0) << c.caso;
        else
            EXPECT_EQ(std::string(error), Error(9, 29, ruta)) << c.caso;
        // Removed after each case, so that the file of 4 GiB does not stay in the folder.
        std::filesystem::remove(ruta);
    }
}

TEST(BufferBytes, GrowsByWholeStepsAndRefusesWhatCannotFit)
{
    // The step is 10 bytes: the first 4 need one step, and 4 + 20 = 24 need three, hence a
    // capacity of 30.
    BufferBytes buffer(10);
    const char datos[25] = "abcdefghijklmnopqrstuvwx";
    ASSERT_TRUE(buffer.Anadir(datos, 4));
    EXPECT_EQ(buffer.Capacidad(), 10);
    ASSERT_TRUE(buffer.Anadir(datos + 4, 20));
    EXPECT_EQ(buffer.Capacidad(), 30);
    EXPECT_EQ(buffer.Tamano(), 24);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.Datos()), 24), std::string(datos, 24));
    EXPECT_FALSE(buffer.Anadir(datos, -1));
    // 24 bytes held plus 2147483632 asked for is 2147483656, over the largest 32-bit int,
    // 2147483647. The refusal must come before any copying, since datos holds only 25 bytes.
    EXPECT_FALSE(buffer.Anadir(datos, 0x7FFFFFF0)) << "past the 32-bit sizes";
    EXPECT_EQ(buffer.Tamano(), 24);
    // With a step of 0 the capacity cannot grow, so even one byte must be refused.
    BufferBytes sinPaso(0);
    EXPECT_FALSE(sinPaso.Anadir(datos, 1));
}

TEST_F(PruebaJPEG, ScreenBufferKit)
{
    // 5 x 3 RGB, rows top-down: a red row, a green row, a blue row.
    std::vector<unsigned char> rgb;
    for (COLORREF c : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)})
        for (int i = 0; i < 5; i++)
            rgb.insert(rgb.end(), {static_cast<unsigned char>(GetRValue(c)), static_cast<unsigned char>(GetGValue(c)),
                                   static_cast<unsigned char>(GetBValue(c))});
    CSTScreenBuffer buffer;
    ASSERT_TRUE(buffer.CrearDesdeRGB(rgb.data(), 5, 3));
    // The row length is in pixels and is rounded up, here from 5 to 8.
    EXPECT_EQ(buffer.LongitudFila(), 8);
    Lienzo lienzo(10, 6);
    // Drawn at (2, 1), the image covers x from 2 to 6 and y from 1 to 3; x = 7 would already be
    // the padding of the row.
    EXPECT_TRUE(buffer.Dibujar(&lienzo.dc, 2, 1));
    EXPECT_EQ(lienzo.dc.GetPixel(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(lienzo.dc.GetPixel(6, 2), RGB(0, 255, 0));
    EXPECT_EQ(lienzo.dc.GetPixel(4, 3), RGB(0, 0, 255));
    EXPECT_EQ(lienzo.dc.GetPixel(7, 1), RGB(1, 2, 3)) << "only the image's width";

    // The colour is read as 0xRRGGBB, so 0x10 is the red, unlike a COLORREF, which keeps red in
    // its lowest byte.
    ASSERT_TRUE(buffer.CrearRelleno(3, 2, 0x102030));
    EXPECT_EQ(buffer.Pixeles()[0], 0x30) << "blue first";
    ASSERT_TRUE(buffer.Dibujar(&lienzo.dc, 0, 0));
    EXPECT_EQ(lienzo.dc.GetPixel(2, 1), RGB(0x10, 0x20, 0x30));

    CSTScreenBuffer copia;
    // The right and bottom edges are excluded, so the copy is 4 x 3: its (0, 0) is the canvas's
    // (1, 1), from the fill just drawn, and its (3, 2) is (4, 3), from the blue row.
    ASSERT_TRUE(copia.CrearDesdeDC(&lienzo.dc, CRect(1, 1, 5, 4)));
    EXPECT_EQ(copia.ObtenerDC()->GetPixel(0, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(copia.ObtenerDC()->GetPixel(3, 2), RGB(0, 0, 255));
    EXPECT_FALSE(copia.Crear(0, 4));

    // The caller owns this bitmap and deletes it at the end.
    CBitmap* bitmap = BitmapDesdeRGB(rgb.data(), 5, 3);
    ASSERT_NE(bitmap, nullptr);
    CSTScreenBuffer desdeBitmap;
    ASSERT_TRUE(desdeBitmap.CrearDesdeBitmap(bitmap));
    EXPECT_EQ(desdeBitmap.Ancho(), 8) << "the bitmap keeps the rounded rows";
    EXPECT_EQ(desdeBitmap.ObtenerDC()->GetPixel(1, 2), RGB(0, 0, 255));
    delete bitmap;
}

struct ErrorPrueba {
    // This must stay the first member: libjpeg hands back a pointer to it, and the handler casts
    // that to the whole ErrorPrueba to reach the jump buffer.
    jpeg_error_mgr base;
    std::jmp_buf salto;
};

// Decodes a block of memory; the number of rows read, -1 on a decoder error.
int DecodificarMemoria(const std::string& datos, int* avisos)
{
    jpeg_decompress_struct d;
    ErrorPrueba error;
    // Set before jpeg_create_decompress, which keeps this pointer and may already report errors
    // through it.
    d.err = jpeg_std_error(&error.base);
    // libjpeg relies on error_exit not returning, so it jumps back to the setjmp below.
    error.base.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<ErrorPrueba*>(c->err)->salto, 1); };
    // Only the printing is silenced; warnings are still counted in num_warnings.
    error.base.output_message = [](j_common_ptr) {};
    // setjmp gives 0 when first called and 1 after a jump from the handler. On that path the
    // decompressor is freed and avisos keeps the value it had.
    if (setjmp(error.salto)) {
        jpeg_destroy_decompress(&d);
        return -1;
    }
    jpeg_create_decompress(&d);
    // The source has to be in place after the decompressor is created and before the header is
    // read.
    FuenteMemoriaJPEG(&d, reinterpret_cast<const unsigned char*>(datos.data()), datos.size());
    jpeg_read_header(&d, TRUE);
    jpeg_start_decompress(&d);
    // The output width and components are settled by jpeg_start_decompress, so the row can be
    // sized only from here on.
    std::vector<unsigned char> fila(d.output_width * d.output_components);
    JSAMPROW filas[1] = {fila.data()};
    int leidas = 0;
    // output_scanline advances as rows are read, so the loop ends after the height the header
    // declares, even when the data stops short.
    while (d.output_scanline < d.output_height)
        leidas += static_cast<int>(jpeg_read_scanlines(&d, filas, 1));
    // Finishing reads on to the end-of-image marker and may add warnings, so they are counted
    // after it.
    jpeg_finish_decompress(&d);
    *avisos = static_cast<int>(error.base.num_warnings);
    jpeg_destroy_decompress(&d);
    return leidas;
}

TEST_F(PruebaJPEG, MemorySourceNeverReadsPastItsBlock)
{
    // Noise, so that the scan data and not the tables fill most of the file.
    EscribirPixmap(carpeta + "ruido.ppm", 120, 80, false,
                   [](int x, int y) { return RGB((x * 37 + y * 11) % 256, (x * y * 7) % 256, (x * 5 + y * 53) % 256); });
    ASSERT_TRUE(HacerJPEG(carpeta + "ruido.ppm", carpeta + "memoria.jpg"));
    const std::string datos = LeerFichero(carpeta + "memoria.jpg");
    // Starts at -1 so that the 0 expected below must have been written by the decoding.
    int avisos = -1;
    EXPECT_EQ(DecodificarMemoria(datos, &avisos), 80);
    EXPECT_EQ(avisos, 0);
    // Cut short: the rest reads as the end of the image, with a warning.
    EXPECT_EQ(DecodificarMemoria(datos.substr(0, datos.size() * 3 / 4), &avisos), 80);
    EXPECT_GT(avisos, 0);
}

} // namespace
