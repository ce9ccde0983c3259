// Painted elements and pop-up entries: texts cut to 64 characters, sizes
// measured from the largest bitmaps, text-only elements never drawn pressed.
#include <gtest/gtest.h>

#include <string>

#include "BitmapsPrueba.h"
#include "app/dialogs/CBoton.h"

namespace {

TEST(CBoton, TextsKeepSixtyFourCharacters)
{
    const std::string t64(64, 'a');
    // The extra letter differs from the rest, so a cut at the wrong place would show in the
    // comparison.
    const std::string t65 = t64 + "b";
    CBoton b;
    b.FijarTexto(t64.c_str());
    EXPECT_EQ(std::string(b.Texto()), t64);
    b.FijarTexto(t65.c_str());
    EXPECT_EQ(std::string(b.Texto()), t64);
    b.FijarTexto(nullptr);
    EXPECT_EQ(std::string(b.Texto()), t64) << "a null text is ignored";

    COpcionPopup o(0, t65.c_str(), nullptr, nullptr, 0);
    EXPECT_EQ(std::string(o.Texto()), t64);
    o.FijarTexto("");
    EXPECT_EQ(std::string(o.Texto()), t64) << "an empty text is ignored";
}

TEST(CBoton, MeasuresTheLargestWidthAndHeightOfItsBitmaps)
{
    ostrel::testing::InstalarBitmapsPrueba();
    // 534 is 20 x 20, 161 is 21 x 9: width from one, height from the other.
    CBoton mezcla(161, 534, 0, nullptr, nullptr, 0);
    EXPECT_EQ(mezcla.Ancho(), 21);
    EXPECT_EQ(mezcla.Alto(), 20);
    // No picture exists under these numbers, so the element measures 0 x 0 and misses even a point
    // on its own corner.
    CBoton ausente(123456, 123457, 123458, nullptr, nullptr, 0);
    EXPECT_EQ(ausente.Ancho(), 0);
    EXPECT_EQ(ausente.Alto(), 0);
    ausente.FijarPosicion(0, 0);
    EXPECT_FALSE(ausente.Contiene(CPoint(0, 0))) << "an element without size is never hit";
}

// Placed at (100, 50) with 10 x 5 pixels, the element covers x 100 to 109 and y 50 to 54. The
// centre uses whole division: 100 + 10/2 and 50 + 5/2 give (105, 52).
TEST(CBoton, HitTestIncludesLeftAndTopOnly)
{
    CBoton b("x", 0, 10, 5, RGB(255, 255, 255), nullptr, nullptr, 0);
    b.FijarPosicion(100, 50);
    EXPECT_TRUE(b.Contiene(CPoint(100, 50)));
    EXPECT_TRUE(b.Contiene(CPoint(109, 54)));
    EXPECT_FALSE(b.Contiene(CPoint(110, 54)));
    EXPECT_FALSE(b.Contiene(CPoint(109, 55)));
    EXPECT_EQ(b.Centro(), CPoint(105, 52));
}

TEST(CBoton, TextOnlyElementDrawsAsNormalAndUsesItsFill)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap imagen;
    // Drawing into a 32-bit bitmap in memory lets the pixels be compared exactly, whatever the
    // screen's depth.
    imagen.CreateBitmap(40, 20, 1, 32, nullptr);
    dc.SelectObject(&imagen);
    dc.FillSolidRect(0, 0, 40, 20, RGB(0, 0, 0));
    CBoton b("", 12, 30, 10, RGB(10, 200, 30), nullptr, nullptr, 0);
    b.FijarPosicion(5, 5);
    // The pressed or highlighted look asked for with 2 is not taken: the state stays 0. The fill
    // runs from (5, 5) to 5+30-1 = 34 and 5+10-1 = 14.
    b.Dibujar(&dc, 2);
    EXPECT_EQ(b.Estado(), 0);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(10, 200, 30));
    EXPECT_EQ(dc.GetPixel(34, 14), RGB(10, 200, 30));
    EXPECT_EQ(dc.GetPixel(35, 15), RGB(0, 0, 0)) << "nothing outside the element";
    EXPECT_FALSE(b.Navegable());
}

TEST(CBoton, RunsItsCallbackWithContextAndValue)
{
    struct Registro { void* contexto = nullptr; int valor = 0; } r;
    // The callback is a plain function pointer, so the lambda cannot capture r; a static pointer
    // can be used without capturing.
    static Registro* ultimo = nullptr;
    ultimo = &r;
    int contexto = 0;
    CBoton b(534, [](void* c, int v) { ultimo->contexto = c; ultimo->valor = v; }, &contexto, 7);
    b.Ejecutar();
    EXPECT_EQ(r.contexto, &contexto);
    EXPECT_EQ(r.valor, 7);
    // Without a callback, running the element must simply do nothing; there is no result to check.
    CBoton sinFuncion;
    sinFuncion.Ejecutar();
}

} // namespace
