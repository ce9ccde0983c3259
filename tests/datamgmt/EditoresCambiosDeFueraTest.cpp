// A record editor writes the shown record back over the file's record at
// the same place. When another program has changed that record, or moved it
// by writing a line before it, since it was shown, the edit is not written:
// the user is asked whether to see the record as the file has it now, or to
// leave it unsaved; the file keeps the other program's change either way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/CuadrosMensaje.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoEditores.h"

namespace ostrel::testing {
namespace {

struct EditoresCambiosDeFuera : EntornoEditores {
    // Opens an editor on a file of the project with the script given.
    using Abrir = std::function<void(EditoresCambiosDeFuera&, DialogScript)>;
};

TEST_F(EditoresCambiosDeFuera, AnEditorDoesNotWriteOverARecordChangedFromOutside)
{
    const struct Caso {
        const char* etiqueta;
        const char* fichero;
        const char* antes;
        const char* ahora;  // as the other program left it while the editor was open
        EditoresCambiosDeFuera::Abrir abrir;
        int campo;
        const char* mostradoAhora;  // the field once the record is shown anew
    } casos[] = {
        {"a point moved down by one written before it", "obra.pun",
         "1 1.000 2.000 3.000 BORDE\n2 4.000 5.000 6.000 ARBOL\n",
         "0 9.000 9.000 9.000 FUERA\n1 1.000 2.000 3.000 BORDE\n2 4.000 5.000 6.000 ARBOL\n",
         [](auto& t, DialogScript g) {
             CEditarPuntoDLG e;
             t.Editar(e, IDD_EDITAR_PUNTO, "obra.pun", 1, 2, std::move(g));
         },
         IDC_EP_CODIGO, "BORDE"},
        {"a reading whose code was changed", "obra.lea", "S B1 1.500 0.0000\nP 1 321.2345 101.1111 20.000 1.500 BORDE\n",
         "S B1 1.500 0.0000\nP 1 321.2345 101.1111 20.000 1.500 FUERA\n",
         [](auto& t, DialogScript g) {
             CEditarLevDlg e;
             std::snprintf(e.RutaFichero, sizeof e.RutaFichero, "%s", t.Ruta("obra.lea").c_str());
             e.FijarRegistroInicial(1);
             t.dialogos.Expect(IDD_EDITAR_LEV, std::move(g));
             e.DoModal();
         },
         IDC_EL_CODIGO, "FUERA"},
        {"a base whose coordinates were changed", "obra.bse",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.00000000 hito\n",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.500 5.000 6.000 1.00000000 hito\n",
         [](auto& t, DialogScript g) {
             CEditarBaseDLG e;
             t.Editar(e, IDD_EDITAR_BASE, "obra.bse", -1, 2, std::move(g));
         },
         IDC_EBA_X, "4.500"},
    };
    for (const Caso& caso : casos) {
        const std::string editado = caso.campo == IDC_EBA_X ? "7.000" : "EDITADO";
        for (const bool mostrar : {true, false}) {
            SCOPED_TRACE(std::string(caso.etiqueta) + (mostrar ? ", shown anew" : ", not saved"));
            Fichero(caso.fichero, caso.antes);
            cuadros.shown.clear();
            cuadros.answers = {mostrar ? IDYES : IDNO};
            caso.abrir(*this, [&](DialogDriver& d) {
                Fichero(caso.fichero, caso.ahora);
                d.SetText(caso.campo, editado);
                AceptarTitulo(d);
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the editor stays open";
                EXPECT_EQ(d.Text(caso.campo), mostrar ? caso.mostradoAhora : editado);
                CancelarTitulo(d);
            });
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 410, Ruta(caso.fichero))});
            EXPECT_EQ(Contenido(caso.fichero), caso.ahora);
        }
    }
}

} // namespace
} // namespace ostrel::testing
