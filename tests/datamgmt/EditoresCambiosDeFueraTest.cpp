// A record editor writes the shown record back over, or deletes, the file's
// record at the same place. When another program has changed that record,
// or moved it by writing a line before it, since it was shown, the edit is
// not written: the user is asked whether to see the record as the file has
// it now, or to leave it unsaved; a deletion is refused and the record shown
// as it is now. The file keeps the other program's change in every case.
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
        int borrar;                 // the delete button
    } casos[] = {
        {"a point moved down by one written before it", "obra.pun",
         "1 1.000 2.000 3.000 BORDE\n2 4.000 5.000 6.000 ARBOL\n",
         "0 9.000 9.000 9.000 FUERA\n1 1.000 2.000 3.000 BORDE\n2 4.000 5.000 6.000 ARBOL\n",
         [](auto& t, DialogScript g) {
             CEditarPuntoDLG e;
             t.Editar(e, IDD_EDITAR_PUNTO, "obra.pun", 1, 2, std::move(g));
         },
         IDC_EP_CODIGO, "BORDE", IDC_EP_BORRAR},
        {"a reading whose code was changed", "obra.lea", "S B1 1.500 0.0000\nP 1 321.2345 101.1111 20.000 1.500 BORDE\n",
         "S B1 1.500 0.0000\nP 1 321.2345 101.1111 20.000 1.500 FUERA\n",
         [](auto& t, DialogScript g) {
             CEditarLevDlg e;
             std::snprintf(e.RutaFichero, sizeof e.RutaFichero, "%s", t.Ruta("obra.lea").c_str());
             e.FijarRegistroInicial(1);
             t.dialogos.Expect(IDD_EDITAR_LEV, std::move(g));
             e.DoModal();
         },
         IDC_EL_CODIGO, "FUERA", IDC_EL_BORRAR},
        {"a base whose coordinates were changed", "obra.bse",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.00000000 hito\n",
         "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.500 5.000 6.000 1.00000000 hito\n",
         [](auto& t, DialogScript g) {
             CEditarBaseDLG e;
             t.Editar(e, IDD_EDITAR_BASE, "obra.bse", -1, 2, std::move(g));
         },
         IDC_EBA_X, "4.500", IDC_EDR_BORRAR},
    };
    enum Accion { MOSTRAR, NO_GUARDAR, BORRAR };
    for (const Caso& caso : casos) {
        const std::string editado = caso.campo == IDC_EBA_X ? "7.000" : "EDITADO";
        for (const Accion accion : {MOSTRAR, NO_GUARDAR, BORRAR}) {
            SCOPED_TRACE(std::string(caso.etiqueta) + (accion == MOSTRAR      ? ", shown anew"
                                                       : accion == NO_GUARDAR ? ", not saved"
                                                                              : ", not deleted"));
            Fichero(caso.fichero, caso.antes);
            cuadros.shown.clear();
            cuadros.answers = {accion == NO_GUARDAR ? IDNO : IDYES};
            if (accion == BORRAR)
                cuadros.answers.push_back(IDOK);
            caso.abrir(*this, [&](DialogDriver& d) {
                Fichero(caso.fichero, caso.ahora);
                if (accion == BORRAR) {
                    d.Click(caso.borrar);
                } else {
                    d.SetText(caso.campo, editado);
                    AceptarTitulo(d);
                }
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the editor stays open";
                EXPECT_EQ(d.Text(caso.campo), accion == NO_GUARDAR ? editado : caso.mostradoAhora);
                CancelarTitulo(d);
            });
            const std::string aviso = accion == BORRAR ? FormatearMensaje(2, 8, 411, Ruta(caso.fichero))
                                                       : FormatearMensaje(2, 8, 410, Ruta(caso.fichero));
            ASSERT_FALSE(cuadros.Texts().empty());
            EXPECT_EQ(cuadros.Texts().back(), aviso);
            EXPECT_EQ(cuadros.Texts().size(), accion == BORRAR ? 2u : 1u) << "the delete question first";
            if (accion != BORRAR) {
                EXPECT_EQ(cuadros.DefaultAnswer(0), IDNO) << "Return keeps the user's edits";
            }
            EXPECT_EQ(Contenido(caso.fichero), caso.ahora);
        }
    }
}

} // namespace
} // namespace ostrel::testing
