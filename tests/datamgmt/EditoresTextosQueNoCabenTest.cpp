// Every record editor refuses, when the user accepts, what its file could not
// keep as typed: a text longer than the record's field (cut, two long names
// could become one) or a record whose line would not read back as it is. The
// user is told with the file's message, the editor stays open on the fields
// and the file is as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/CuadrosMensaje.h"
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarLonDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/datamgmt/EntornoEditores.h"

namespace ostrel::testing {
namespace {

// Two records, so that opening with -1 lands on the second: the expected messages name "B2" here
// and chainage 20.0 in the profile.
const char* const BASES = "B1 1.000 2.000 3.000 1.00000000 clavo\nB2 4.000 5.000 6.000 1.00000000 hito\n";
const char* const PERFIL = "10.000 100.000 EJE\n20.000 101.000 BORDE\n";
const char* const PUNTOS = "1 1.000 2.000 3.000 BORDE\n2 4.000 5.000 6.000 ARBOL\n";
// The empty first line is not a record: 0 is the set-up and 1 the point, the one the field-book
// case opens.
const char* const LIBRETA = "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 20.000 1.500 BORDE\n";

struct EditoresTextosQueNoCaben : EntornoEditores {
    // Opens an editor on a file of the project: its opener as in the program.
    using Abrir = std::function<void(EditoresTextosQueNoCaben&)>;

    // Runs a record editor on the project file `nombre` from `registro` in `modo`.
    template <class D>
    void EditarFichero(D& dialogo, const char* nombre, int registro, int modo)
    {
        std::snprintf(dialogo.RutaFichero, sizeof dialogo.RutaFichero, "%s", Ruta(nombre).c_str());
        dialogo.RegistroActual = registro;
        dialogo.ModoApertura = modo;
        dialogo.DoModal();
    }

    // A complete, valid point reading, so that the text typed by the script is the one thing to
    // refuse. The braces set the remaining members to zero before the others are filled in.
    Lev_t LecturaDePunto() const
    {
        Lev_t l{};
        l.tipo = LEV_PUNTO;
        std::strcpy(l.nombre, "1");
        l.horizontal = 100.0;
        l.vertical = 100.0;
        l.distancia = 20.0;
        l.alturaPrisma = 1.5;
        std::strcpy(l.codigo, "BORDE");
        l.indiceBase = -1;
        return l;
    }
};

TEST_F(EditoresTextosQueNoCaben, AnEditorRefusesWhatItsFileCouldNotKeep)
{
    // 64 and 33 are one more than the 63 characters of a point name and the 32 of a base or
    // field-book name. The 240 characters are too many for the line: "B2 4.000 5.000 6.000
    // 1.00000000 " already takes 32, and 272 exceeds 254.
    const std::string nombre64(64, 'N'), nombre33(33, 'N'), texto240(240, 'T'), codigo257(257, 'C');
    // A case names the dialog template whose script is expected, the field to fill, the text to
    // type and the exact message. The opener must bring up that same template, or the script would
    // not meet its dialog.
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        const char* contenido;
        int plantilla;
        EditoresTextosQueNoCaben::Abrir abrir;
        int campo;
        std::string escrito;
        std::string aviso;
    } casos[] = {
        {"a base name the reader would split at its comma", "obra.bse", BASES, IDD_EDITAR_BASE,
         [](auto& t) {
             // The comma would end the name when the line is read back, so "B,3" would not return
             // as one name. It is refused for that, not for its length.
             CEditarBaseDLG e;
             t.EditarFichero(e, "obra.bse", -1, 2);
         },
         IDC_EBA_NOMBRE, "B,3", FormatearMensaje(2, 8, 142, "B,3", 254)},
        {"a base text no line holds", "obra.bse", BASES, IDD_EDITAR_BASE,
         [](auto& t) {
             CEditarBaseDLG e;
             t.EditarFichero(e, "obra.bse", -1, 2);
         },
         IDC_EBA_CODIGO, texto240, FormatearMensaje(2, 8, 142, "B2", 254)},
        {"a profile text of two words, of which the reader keeps one", "obra.lon", PERFIL, IDD_EDITAR_LONGITUDINAL,
         [](auto& t) {
             // The reader takes one word as the text, so "BORDE NORTE" would come back as "BORDE".
             CEditarLonDlg e;
             t.EditarFichero(e, "obra.lon", -1, 2);
         },
         IDC_ELO_CODIGO, "BORDE NORTE", FormatearMensaje(2, 8, 143, 20.0, 254)},
        {"a profile text longer than its field", "obra.lon", PERFIL, IDD_EDITAR_LONGITUDINAL,
         [](auto& t) {
             CEditarLonDlg e;
             t.EditarFichero(e, "obra.lon", -1, 2);
         },
         IDC_ELO_CODIGO, std::string(256, 'T'), FormatearMensaje(2, 8, 143, 20.0, 254)},
        {"a point name longer than a point name holds", "obra.pun", PUNTOS, IDD_EDITAR_PUNTO,
         [](auto& t) {
             CEditarPuntoDLG e;
             e.TituloFichero = 1;
             t.EditarFichero(e, "obra.pun", 1, 2);
         },
         IDC_EP_NOMBRE, nombre64, FormatearMensaje(2, 8, 150, 64, 63)},
        {"a listed point's name longer than a point name holds", "obra.pun", PUNTOS, IDD_EDICION_LISTADO_PUNTO,
         [](auto&) {
             CEdicionListadoPuntoDlg e;
             e.DoModal();
         },
         IDC_ELP_NOMBRE, nombre64, FormatearMensaje(2, 8, 150, 64, 63)},
        {"a listed base's name longer than a base name holds", "obra.bse", BASES, IDD_EDICION_LISTADO_PUNTO,
         [](auto&) {
             CEdicionListadoPuntoDlg e;
             // Zero switches the dialog from a point to a base, and with it the limit of the name
             // goes from 63 to 32 characters.
             e.EsPunto = 0;
             e.DoModal();
         },
         IDC_ELP_NOMBRE, nombre33, FormatearMensaje(2, 8, 159, 33, 32)},
        {"a field-book name longer than a record's name", "obra.lea", LIBRETA, IDD_EDITAR_LEV,
         [](auto& t) {
             CEditarLevDlg e;
             std::snprintf(e.RutaFichero, sizeof e.RutaFichero, "%s", t.Ruta("obra.lea").c_str());
             e.FijarRegistroInicial(1);
             e.DoModal();
         },
         IDC_EL_NOMBRE, nombre33, FormatearMensaje(2, 8, 151, nombre33.c_str(), 32)},
        {"a point reading's code longer than a code holds", "obra.lea", LIBRETA, IDD_EDITAR_PUN_LEV,
         [](auto& t) {
             CEditarPunLevDlg e;
             // The dialog edits a reading handed to it instead of opening a file. The message
             // names the reading, "1", and the 219 characters its line has left.
             e.FijarLectura(t.LecturaDePunto());
             e.DoModal();
         },
         IDC_EPL_CODIGO, codigo257, FormatearMensaje(2, 8, 152, "1", 219)},
        {"a reading's code no line holds", "obra.lea", LIBRETA, IDD_EDITAR_EST_LEV,
         [](auto& t) {
             CEditarEstLevDlg e;
             e.FijarLecturas(t.LecturaDePunto(), t.LecturaDePunto(), 0);
             e.DoModal();
         },
         // "P 1 100.0000 100.0000 20.000 1.500 " leaves 219 characters.
         IDC_EEL_CODIGO, texto240, FormatearMensaje(2, 8, 152, "1", 219)},
        {"a section point's code with a blank", "obra.tra", "", IDD_EDITAR_TRA_PUNTO,
         [](auto&) {
             CDibujarTraNodoDLG e;
             // The message identifies the section point by its chainage 20.0 and offset -3.5, so
             // both are given here.
             perfilpk_t p{};
             p.pk = 20.0;
             p.desplazamiento = -3.5;
             p.cota = 101.0;
             std::strcpy(p.codigo, "BORDE");
             e.FijarPunto(p);
             e.DoModal();
         },
         IDC_TN_CODIGO, "BORDE NORTE", FormatearMensaje(2, 8, 141, 20.0, -3.5, "BORDE NORTE", 254)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        Fichero(caso.fichero, caso.contenido);
        cuadros.shown.clear();
        dialogos.Expect(caso.plantilla, [&](DialogDriver& d) {
            // Only the listing dialog gets these values. It starts from no record, so its
            // coordinates and code are filled in, leaving the name as the reason for the refusal.
            for (int id : {IDC_ELP_X, IDC_ELP_Y, IDC_ELP_Z})
                if (caso.plantilla == IDD_EDICION_LISTADO_PUNTO)
                    d.SetText(id, "1.000");
            if (caso.plantilla == IDD_EDICION_LISTADO_PUNTO && caso.campo == IDC_ELP_NOMBRE)
                d.SetText(IDC_ELP_CODIGO, "BORDE");
            d.SetText(caso.campo, caso.escrito);
            AceptarTitulo(d);
            // Checked before cancelling: the accept must have been refused with the dialog still
            // running. The typed text must also be whole, not cut to the length of the field.
            EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the editor stays on the fields";
            EXPECT_EQ(d.Text(caso.campo), caso.escrito);
            // The editor is still open after the refusal, and this lets DoModal return so that the
            // next case can start.
            CancelarTitulo(d);
        });
        caso.abrir(*this);
        // Exactly one message is expected, so a second warning for the same text would fail the
        // case as well.
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{caso.aviso});
        EXPECT_EQ(Contenido(caso.fichero), caso.contenido);
    }
}

} // namespace
} // namespace ostrel::testing
