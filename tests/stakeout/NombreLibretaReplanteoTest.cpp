// The name a staked point is noted under in the field book. After the
// stake-out's prefix the book's record holds 29 characters of it: a longer
// name is refused in its box with that limit, and the field book stays byte
// for byte; the longest one goes in whole. The rod stands on point 1.
#include <string>
#include <vector>

#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "platform/Dialog.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ReplanteoSimulado.h"

namespace ostrel::testing {
namespace nombre_libreta {

const Punto3D PUNTO_1{445130.350, 4480200.720, 650.000};
const char* const PUNTOS = "1 445130.350 4480200.720 650.000 ESTACA\n";

TEST_F(ReplanteoSimulado, ANameTheFieldBookCannotHoldWholeIsRefusedInItsBox)
{
    const std::string limite = std::string(LeeMensaje(2, 9, 18)) + "29" + LeeMensaje(2, 9, 17);
    const struct {
        const char* porque;
        std::string nombre;
        bool cabe;
    } casos[] = {
        {"300 letters", std::string(300, 'A'), false},
        {"one past the room", std::string(30, 'B'), false},
        {"the longest", std::string(29, 'C'), true},
    };
    ConfiguracionActual.RepAvisoOrientacion = 0;
    dialogos.SetTimeout(60000);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        Proyecto proyecto(PUNTOS);
        std::string libretaAntes;
        dialogos.Expect(IDD_REPLANTEO_PUNTOS, [&](DialogDriver& d) {
            PonerJalon(PUNTO_1);
            d.Click(IDC_RP_MEDIR);
            ASSERT_TRUE(d.Enabled(IDC_RP_GRABAR));
            TextosCuadros();
            cuadros.answers = {IDYES};
            dialogos.Expect(IDD_DATO, [&](DialogDriver& dato) {
                // As the name is asked: this set-up's station line is in.
                libretaAntes = proyecto.Libreta();
                dato.SetText(IDC_DATO_VALOR, c.nombre);
                AceptarTitulo(dato);
                if (c.cabe)
                    return;
                EXPECT_TRUE(platform::IsModalRunning(dato.Dialog()));
                EXPECT_EQ(dato.Text(IDC_DATO_VALOR), c.nombre) << "the name stays to be mended";
                CancelarTitulo(dato);
            });
            d.Click(IDC_RP_GRABAR);
            std::vector<std::string> avisos{LeeMensaje(2, 9, 138)};
            if (!c.cabe)
                avisos.push_back(limite);
            EXPECT_EQ(TextosCuadros(), avisos);
            AceptarTitulo(d);
        });
        CReplanteoPuntosEtDlg dlg;
        dlg.ReiniciarObjetivos(0);
        dlg.FijarObjetivosLista(OBJETIVO_INDIVIDUAL, 0, 0, 0, "", 0);
        dlg.DoModal();
        EXPECT_THAT(dialogos.Opened(), ::testing::Contains(IDD_DATO));
        if (!c.cabe) {
            EXPECT_EQ(proyecto.Libreta(), libretaAntes);
            continue;
        }
        // Under the set-up's station line, the point line with the name whole.
        const std::string nueva = proyecto.Libreta().substr(libretaAntes.size());
        EXPECT_EQ(nueva.substr(0, 5 + c.nombre.size() + 1), "P REP" + c.nombre + " ") << nueva;
        EXPECT_EQ(nueva.substr(nueva.size() - 5), " REP\n") << nueva;
        EXPECT_EQ(nueva.find('\n'), nueva.size() - 1) << "one line";
    }
}

} // namespace nombre_libreta
} // namespace ostrel::testing
