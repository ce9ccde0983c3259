// The drawing rules of the platform layer that the drawing window relies on
// for its symbols and its copies: wide pens and plain block copies.
#include "EntornoCAD.h"

using namespace prueba_cad;

namespace {

// Both tests draw into images held in memory and read the result back pixel by pixel, with no
// window involved. The pen test checks the bounding box as well as the number of painted pixels,
// so a line of the right extent but with gaps fails. The copy test gives every source pixel its
// own colour, which shows where a copied pixel came from.
TEST(Primitivas, WidePenCoversThePixelsWithinHalfItsWidthOfTheSegment)
{
    ImagenMemoria imagen;
    imagen.Crear(40, 40);
    const struct {
        int grosor;
        CPoint a, b;
        CRect caja;
        int pixeles;
        const char* por;
    } casos[] = {
        {2, {10, 10}, {20, 10}, {9, 9, 21, 11}, 24, "two rows, the ends rounded out by one pixel"},
        {2, {10, 10}, {10, 10}, {9, 9, 11, 11}, 4, "a dot is a block of two by two"},
        {3, {10, 10}, {10, 20}, {8, 9, 12, 21}, 4 * 10 + 2 + 2, "three wide: four columns, rounded ends"},
    };
    for (const auto& c : casos) {
        imagen.Rellenar(BLANCO);
        CPen pluma(PS_DASH, c.grosor, NEGRO);
        CDC* dc = imagen.DC();
        CPen* anterior = dc->SelectObject(&pluma);
        dc->MoveTo(c.a);
        dc->LineTo(c.b);
        // The pen is destroyed at the end of each pass, so it has to be out of the device context
        // by then.
        dc->SelectObject(anterior);
        EXPECT_EQ(CajaDeColor(dc, 40, 40, NEGRO), c.caja) << c.por;
        EXPECT_EQ(PixelesPintados(dc, 0, 0, 40, 40), c.pixeles) << c.por << ": solid whatever the style";
    }
}

TEST(Primitivas, BlockCopyMovesOnlyWhatLiesInBothImages)
{
    ImagenMemoria origen, destino;
    origen.Crear(20, 20);
    destino.Crear(20, 20);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++)
            origen.DC()->SetPixel(x, y, RGB(x * 10, y * 10, 7));
    destino.Rellenar(BLANCO);
    // Columns -3 to -1 fall outside the destination, leaving seven. Destination x comes from
    // source x + 5 and y from y - 4: pixel (0, 5) takes source (5, 1), RGB(50, 10, 7).
    destino.DC()->BitBlt(-3, 5, 10, 10, origen.DC(), 2, 1, SRCCOPY);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) {
            const bool copiado = x < 7 && y >= 5 && y < 15;
            const COLORREF esperado = copiado ? RGB((x + 5) * 10, (y - 4) * 10, 7) : BLANCO;
            ASSERT_EQ(destino.DC()->GetPixel(x, y), esperado) << x << "," << y;
        }
    // From beyond the source's edge nothing comes.
    destino.Rellenar(BLANCO);
    // From (15, 15) the source has 5 by 5 pixels left, so the last one copied is (19, 19), landing
    // on (4, 4).
    destino.DC()->BitBlt(0, 0, 10, 10, origen.DC(), 15, 15, SRCCOPY);
    EXPECT_EQ(destino.DC()->GetPixel(4, 4), RGB(190, 190, 7));
    EXPECT_EQ(destino.DC()->GetPixel(5, 5), BLANCO);
}

} // namespace
