// The points grid opened from the point input ("..." in Leer Punto) to
// choose a point: what the user deletes or types in it before choosing is
// in the points file afterwards, as from the data files menu, and the point
// input then shows the point chosen, or, when none was chosen, the point it
// showed as the file now holds it (the first point of the file, or none,
// once that one is gone).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/ListadosSeleccion.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/GuardarListado.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace eleccion {

using namespace tabvix;

const char* const PUNTOS = "1 1.000 1.000 1.000 BORDE\n2 2.000 2.000 2.000 ARBOL\n3 3.000 3.000 3.000 BORDE\n";

void Borrar(DialogDriver& d, int fila)
{
    d.SelectCell(IDC_LISTA, fila, 0);
    d.Click(IDC_BORRAR);
}

struct Caso {
    const char* etiqueta;
    std::function<void(Rejilla&, DialogDriver&)> rejilla;  // then OK
    std::vector<int> respuestas;
    std::string mostrado;  // name and coordinates Leer Punto shows afterwards
    std::string fichero;
};

TEST_F(Rejilla, ThePointsGridOfThePointInputKeepsItsChangesAndThePointShownFollows)
{
    const Caso casos[] = {
        {"the point shown deleted, the next row chosen",
         [](Rejilla&, DialogDriver& d) { Borrar(d, 0); }, {}, "2 2.000 2.000 2.000",
         "2 2.000 2.000 2.000 ARBOL\n3 3.000 3.000 3.000 BORDE\n"},
        {"the point shown retyped, then the last row deleted: none chosen",
         [](Rejilla&, DialogDriver& d) {
             Escribir(d, 0, 1, "5");
             Borrar(d, 2);
         },
         {}, "1 5.000 1.000 1.000", "1 5.000 1.000 1.000 BORDE \n2 2.000 2.000 2.000 ARBOL\n"},
        {"the point shown deleted, then the last row: none chosen",
         [](Rejilla&, DialogDriver& d) {
             Borrar(d, 0);
             Borrar(d, 1);
         },
         {}, "2 2.000 2.000 2.000", "2 2.000 2.000 2.000 ARBOL\n"},
        {"every row deleted", [](Rejilla&, DialogDriver& d) {
             for (int i = 0; i < 3; ++i)
                 Borrar(d, 0);
         },
         {}, " 0.000 0.000 0.000", ""},
        {"every point deleted from the title menu",
         [](Rejilla& r, DialogDriver& d) {
             r.dialogos.ChooseMenu("Borrar selecci\xc3\xb3n");  // menu paths are UTF-8
             r.dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& s) {
                 s.Click(IDC_SP_TODOS);
                 AceptarTitulo(s);
             });
             d.ClickCaptionButton(1);
             EXPECT_TRUE(d.Items(IDC_LISTA).empty());
         },
         {IDYES}, " 0.000 0.000 0.000", ""},
    };
    const auto anterior = FijarListadoPuntos(ElegirEnListado<CListadoPuntos, Pun_t>);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        Fichero("obra.pun", PUNTOS);
        cuadros.shown.clear();
        cuadros.answers.assign(c.respuestas.begin(), c.respuestas.end());
        dialogos.Expect(IDD_LEER_PUNTO, [&](DialogDriver& leer) {
            EXPECT_EQ(leer.Text(IDC_RLP_NUMERO), "1");
            dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
                c.rejilla(*this, d);
                d.ClickCaptionButton(0);
            });
            leer.Click(IDC_RLP_LISTA);
            EXPECT_EQ(leer.Text(IDC_RLP_NUMERO) + " " + leer.Text(IDC_RLP_X) + " " + leer.Text(IDC_RLP_Y) + " " +
                          leer.Text(IDC_RLP_Z),
                      c.mostrado);
            EXPECT_EQ(leer.Text(IDC_RLP_NOMBRE), leer.Text(IDC_RLP_NUMERO));
            if (c.fichero.empty()) {
                EXPECT_EQ(leer.Text(IDC_RLP_CODIGO), "") << "nothing of the point deleted stays";
            }
            CancelarTitulo(leer);
        });
        CReplanteoLeerPuntoDlg leer;
        leer.FijarPuntoInicial({0.0, 0.0, 0.0}, 0);
        leer.DoModal();
        EXPECT_EQ(Contenido("obra.pun"), c.fichero);
        EXPECT_EQ(cuadros.Texts().size(), c.respuestas.size()) << "only the question of the deletion";
    }
    FijarListadoPuntos(anterior);
}

} // namespace eleccion
} // namespace ostrel::testing
