// The painted keyboard: where a tap lands, what it types, and how the caret
// keys move and delete.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/CTecladoDlg.h"
#include "app/dialogs/EdicionTeclado.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/Catalogos.h"

namespace ostrel::testing {
namespace {

// The left key moves the start of a selection and the right key its end; with nothing selected
// both ends move together. Backspace works through the selection: an empty one at 3,3 is widened
// to 2,3, and the answer 1 tells the caller that there is something to delete.
TEST(EdicionTeclado, CaretKeysMoveWidenAndDelete)
{
    struct Caso {
        const char* por;
        char tecla;  // '<', '>' or 'b' (backspace)
        int inicio, fin, longitud;
        int inicioEsperado, finEsperado;
        int borra;
    };
    const Caso casos[] = {
        {"left moves the caret", '<', 2, 2, 3, 1, 1, 0},
        {"left widens a selection", '<', 1, 3, 3, 0, 3, 0},
        {"left at the start does nothing", '<', 0, 0, 3, 0, 0, 0},
        {"right moves the caret to the end", '>', 2, 2, 3, 3, 3, 0},
        {"right at the end does nothing", '>', 3, 3, 3, 3, 3, 0},
        {"right widens a selection", '>', 0, 1, 3, 0, 2, 0},
        {"right never passes the end", '>', 1, 3, 3, 1, 3, 0},
        {"backspace deletes the character before", 'b', 3, 3, 3, 2, 3, 1},
        {"backspace at the start deletes nothing", 'b', 0, 0, 3, 0, 0, 0},
        {"backspace deletes a selection alone", 'b', 1, 3, 3, 1, 3, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        int inicio = c.inicio, fin = c.fin, borra = 0;
        if (c.tecla == '<')
            SeleccionIzquierda(inicio, fin);
        else if (c.tecla == '>')
            SeleccionDerecha(inicio, fin, c.longitud);
        else
            borra = SeleccionBorrarAtras(inicio, fin);
        EXPECT_EQ(inicio, c.inicioEsperado);
        EXPECT_EQ(fin, c.finEsperado);
        EXPECT_EQ(borra, c.borra);
    }
}

TEST(TecladoDlg, HitTestFindsTheKeyUnderThePoint)
{
    const CRect cliente(0, 0, 300, 300);
    const CRect letras = AreaLetras(cliente);
    const CRect numerico = AreaNumerica(cliente);
    // The letters take the lowest 120 pixels of the window: 300 - 120 = 180.
    EXPECT_EQ(letras.top, 180);
    struct Caso {
        const char* por;
        int x, y;
        bool alfanumerico;
        int columna, fila;
        wchar_t primero, segundo;
    };
    // The expected cells fit a 24-pixel letter grid: x 239 gives column 239 / 24 = 9, and y 180 +
    // 95 gives row 95 / 24 = 3. A cell that carries no character, such as the space row, is still
    // found, but its character is 0.
    const Caso casos[] = {
        {"Q", 5, 180 + 30, true, 0, 1, L'Q', L'q'},
        {"the last letter row, last key", 239, 180 + 95, true, 9, 3, L'_', L'-'},
        {"the space row", 100, 180 + 100, true, 4, 4, 0, 0},
        {"right of the grid: a cell of no key", 260, 180 + 10, true, 10, 0, 0, 0},
        {"the numeric pad's 7", 48, 76, false, 0, 0, L'7', L'7'},
        {"the pad's right edge is outside it", 192, 76, false, -1, -1, 0, 0},
        {"the pad's minus", 191, 171, false, 2, 3, L'-', L'-'},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const TeclaTocada t = TeclaEnPunto(letras, numerico, CPoint(c.x, c.y));
        EXPECT_EQ(t.columna, c.columna);
        EXPECT_EQ(t.fila, c.fila);
        // A miss is marked by -1 in column and row; which of the two areas it names is then of no
        // interest.
        if (t.fila >= 0) {
            EXPECT_EQ(t.alfanumerico, c.alfanumerico);
        }
        // The flag chooses between the key's two characters: true gives Q, false gives q.
        EXPECT_EQ(CaracterTecla(t, true), c.primero);
        EXPECT_EQ(CaracterTecla(t, false), c.segundo);
    }
}

TEST(TecladoDlg, TappedKeysAreTypedAndOkWritesTheTarget)
{
    ScriptedDialogs dialogos;
    CTecladoDlg teclado;
    std::string destino;
    // The script is set before DoModal, which does not return until the dialog closes.
    dialogos.Expect(IDD_TECLADO, [&](DialogDriver& d) {
        CRect cliente;
        d.Dialog().GetClientRect(&cliente);
        // The same 120 pixels as in the hit test, so +36 is the middle of letter row 1.
        const int arriba = cliente.bottom - 120;
        d.ClickAt(12, arriba + 36);  // Q
        // The keyboard opens in capitals; after this click the same spot types a small q.
        d.Click(IDC_TK_MAYUSCULAS);
        EXPECT_EQ(d.Text(IDC_TK_MAYUSCULAS), "ABC");
        d.ClickAt(12, arriba + 36);  // q
        // The key under the release counts, not the one first pressed, so w is typed.
        d.DragAt(12, arriba + 36, 36, arriba + 36);  // pressed on q, released on w
        d.ClickAt(100, arriba + 108);  // space
        d.SaveScreen("teclado");
        EXPECT_EQ(d.Text(IDC_TK_EDICION), "Qqw ");
        // Takes off the space just typed, leaving three characters.
        d.Click(IDC_TK_BORRAR);
        EXPECT_EQ(d.Text(IDC_TK_EDICION), "Qqw");
        d.Click(IDOK);
    });
    EXPECT_EQ(teclado.DoModal(), IDOK);
    EXPECT_EQ(std::string(teclado.TextoTeclado), "Qqw");
}

} // namespace
} // namespace ostrel::testing
