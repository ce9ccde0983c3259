// Control texts set by the computations' dialogs.
#include <gtest/gtest.h>

#include "app/dialogs/TextoControl.h"
#include "platform/Afx.h"
#include "platform/DialogTemplate.h"

namespace {

// Must equal the number given to the template macro below, which is written there as a literal.
constexpr int IDD_PRUEBA_TEXTOS = 9701;
constexpr int IDC_ETIQUETA = 1001;

OSTREL_DIALOG_TEMPLATE(9701) = {
    IDD_PRUEBA_TEXTOS, 120, 40, "Textos", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {{ostrel::platform::Ctl::Static, IDC_ETIQUETA, "", 4, 4, 100, 10}}};

TEST(FijarTextoControl, SetsTheControlsTextOrNothing)
{
    CDialog dialogo(IDD_PRUEBA_TEXTOS);
    // Create returns with the window alive, so the label can be set and read without a modal loop.
    ASSERT_TRUE(dialogo.Create(IDD_PRUEBA_TEXTOS));
    FijarTextoControl(&dialogo, IDC_ETIQUETA, "Distancia reducida (m) \xB7 \xE1ngulo");
    char texto[64] = "";
    dialogo.GetDlgItemText(IDC_ETIQUETA, texto, sizeof texto);
    EXPECT_STREQ(texto, "Distancia reducida (m) \xB7 \xE1ngulo") << "Windows-1252 both ways";
    // An unknown control and a null dialog are both ignored; reading the label again shows that
    // its earlier text was left alone.
    FijarTextoControl(&dialogo, 4242, "nada");
    FijarTextoControl(nullptr, IDC_ETIQUETA, "nada");
    dialogo.GetDlgItemText(IDC_ETIQUETA, texto, sizeof texto);
    EXPECT_STREQ(texto, "Distancia reducida (m) \xB7 \xE1ngulo");
    dialogo.DestroyWindow();
}

} // namespace
