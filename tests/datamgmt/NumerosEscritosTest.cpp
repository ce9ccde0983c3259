// A number typed into a data dialog or a listing's cell is read whole or
// refused: "--", "1.8o" and "1,8" (the comma is no decimal mark here) are
// told with the field's warning, the cursor stays in that field (a cell
// shows its old text again), and nothing is computed or stored from them;
// the file is as it was, byte for byte. A valid number goes through. A
// record editor's number is also kept within what its file's reader takes
// back, typed or worked out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/LimitesAltura.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarLonDlg.h"
#include "datamgmt/CEditarPeralteDLG.h"
#include "datamgmt/CEditarPosLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "datamgmt/CEditarRasDLG.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoRasantes.h"
#include "datamgmt/CListadoResultados.h"
#include "datamgmt/CListadoTransversal.h"
#include "datamgmt/COpCodPunDlg.h"
#include "datamgmt/ValorCampo.h"
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"
#include "datamgmt/legacy/CEditarTraDLG.h"
#include "data/RegistrosFichero.h"
#include "platform/Dialog.h"
#include "tests/FocoTeclado.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
// Named: the test sources are built together, and their tables share names.
namespace numeros_escritos {

// Two of these begin with a readable number: a reader that stops at the first odd character would
// take 1.8 from "1.8o" and 1 from "1,8". "--" has no digit at all, so it shows that a text without
// a number is not taken as 0.
const char* const MALOS[] = {"--", "1.8o", "1,8"};

// There is no space after BORDE here, while the program writes "BORDE " with one. A file rewritten
// after a refusal would therefore differ from this text even if its numbers were the same.
const char* const PUNTOS = "1 10.000 20.000 30.000 BORDE\n";
// B2 comes last because the record editor opens on the last record. Its X of 500000 lies on the
// central meridian of a UTM zone, where the scale factor is 0.9996, so the expected factor is
// known without working it out.
const char* const BASES = "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\n"
                          "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n";
const char* const PERFIL = "10.000 100.000 EJE\n20.000 101.000 BORDE\n";
const char* const PERALTES = "100.000 2.000 -1.500\n200.000 3.000 -3.000\n";
// Record 0 is the set-up and record 1 the reading. Changing the reading leaves the set-up's line
// as typed here, with "0.000", while storing the set-up writes its correction as "0.0000". The
// difference shows which line was written.
const char* const LIBRETA = "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 20.000 1.500 BORDE\n";
// Used for a listing that leaves its file alone, so the same text is expected after a valid number
// as after a refused one.
const char* const RESULTADOS = "12:00:00 1/ 1/2024\t1.0\t2.0\t3.0\tBORDE\tP 7\t1.0\t2.0\t3.0\t0.0\t0.0\t0.0\n";

struct NumerosEscritos : EntornoEditores {
    // Both copies are taken by member initialisers, which run before the constructor's body
    // changes the angle unit. Taking them inside the body after that change would make the
    // destructor put back the test's own value.
    EstadoEstacion_t estacionAntes = EstadoEstacion;
    int unidadAntes = UnidadAngulos;

    NumerosEscritos()
    {
        // Unit 1 is gon, the unit in which the angles of the samples and of the expected results
        // are written. The limits test sets the unit again for each row.
        UnidadAngulos = 1;
        // The zone asked after a base's X and Y were read.
        dialogos.Allow(IDD_DATO, [](DialogDriver& d) {
            // A standing answer, so that cases which only pass through the zone dialog need no
            // script for it. The cases that test the zone field itself queue their own script with
            // Expect.
            d.SetText(IDC_DATO_VALOR, "30");
            AceptarTitulo(d);
        });
    }
    ~NumerosEscritos() override
    {
        // These are globals shared with the other tests of the program. Restoring them in the
        // destructor also covers a test that an ASSERT has ended early.
        EstadoEstacion = estacionAntes;
        UnidadAngulos = unidadAntes;
    }

    // The values are what a refused edit must give back: 1.5 for the pole height, 20 for the
    // distance and 100 for the horizontal angle appear in the tables as "2 1.500", "2 20.000" and
    // "2 100.0000".
    static Lev_t Lectura()
    {
        Lev_t l;
        InicializarLevantamiento(l);
        l.tipo = LEV_PUNTO;
        std::strcpy(l.nombre, "1");
        std::strcpy(l.estacion, "B1");
        l.horizontal = 100.0;
        l.vertical = 100.0;
        l.distancia = 20.0;
        l.alturaPrisma = 1.5;
        std::strcpy(l.codigo, "BORDE");
        return l;
    }

    // The field-book editor on LIBRETA from record `registro`; the book afterwards.
    std::string Libreta(int registro, DialogScript guion)
    {
        // The file is written afresh on each call, so one row can run several bad texts and then
        // the valid one without an earlier run changing where the next one starts.
        Fichero("obra.lea", LIBRETA);
        // The script has to be queued before DoModal, which returns only when the dialog has
        // closed. The helpers below keep the same order.
        dialogos.Expect(IDD_EDITAR_LEV, std::move(guion));
        CEditarLevDlg e;
        std::snprintf(e.RutaFichero, sizeof e.RutaFichero, "%s", Ruta("obra.lea").c_str());
        e.FijarRegistroInicial(registro);
        e.DoModal();
        return Contenido("obra.lea");
    }

    // The reading editors on Lectura(), the set-up editor on B1 (instrument
    // height 1.5) and the section point editor on a point at 20, -3.5, 101:
    // each one's result and the value it gives back, printed with `formato`.
    std::string LecturaPunto(DialogScript guion, const char* formato, double Lev_t::*campo)
    {
        dialogos.Expect(IDD_EDITAR_PUN_LEV, std::move(guion));
        CEditarPunLevDlg e;
        e.FijarLectura(Lectura());
        // The result goes in front of the value: 1 is IDOK and 2 is IDCANCEL. "1 1.800" thus means
        // accepted with the new height, and "2 1.500" cancelled with the old one still in place.
        const int r = static_cast<int>(e.DoModal());
        // The format must take an int and then a double, in that order, as the member pointer may
        // name any double field of the record.
        return FormatearTexto(formato, r, e.Lectura.*campo);
    }
    std::string LecturaEstacion(DialogScript guion, const char* formato, double Lev_t::*campo)
    {
        dialogos.Expect(IDD_EDITAR_EST_LEV, std::move(guion));
        CEditarEstLevDlg e;
        // The same reading is given twice, but the result is taken from LecturaDirecta, so the
        // cases have to type into the fields of that reading.
        e.FijarLecturas(Lectura(), Lectura(), 0);
        const int r = static_cast<int>(e.DoModal());
        return FormatearTexto(formato, r, e.LecturaDirecta.*campo);
    }
    std::string Estacion(DialogScript guion, const char* formato, double Lev_t::*campo)
    {
        dialogos.Expect(IDD_EDITAR_POS_LEV, std::move(guion));
        CEditarPosLevDlg e;
        Lev_t s;
        InicializarLevantamiento(s);
        s.tipo = LEV_ESTACION;
        std::strcpy(s.nombre, "B1");
        // A set-up record keeps its instrument height in `horizontal` and its orientation
        // correction in `vertical`. The correction is not set here, and the cases expect it to
        // start at 0.
        s.horizontal = 1.5;
        e.FijarRegistro(s);
        const int r = static_cast<int>(e.DoModal());
        return FormatearTexto(formato, r, e.Registro.*campo);
    }
    std::string PuntoSeccion(DialogScript guion, double CDibujarTraNodoDLG::*campo)
    {
        dialogos.Expect(IDD_EDITAR_TRA_PUNTO, std::move(guion));
        CDibujarTraNodoDLG e;
        // The offset and elevation expected after a refusal, "2 -3.500" and "2 101.000", come from
        // this point. The editor holds them as members of its own, hence the pointer to a member
        // of the dialog.
        e.FijarPunto(perfilpk_t{20.0, -3.5, 101.0, "BORDE"});
        const int r = static_cast<int>(e.DoModal());
        return FormatearTexto("%d %0.3lf", r, e.*campo);
    }

    // A record editor on `nombre`, browsing from its last record.
    template <class Editor>
    std::string Registros(int plantilla, const char* nombre, const char* contenido, DialogScript guion)
    {
        Fichero(nombre, contenido);
        Editor editor;
        // With -1 the editor opens on the last record, so that is the line the expected texts
        // change: on PERFIL, a chainage of 15 turns "20.000 101.000 BORDE" into "15.000 101.000
        // BORDE" and leaves the first line alone.
        Editar(editor, plantilla, nombre, -1, 2, std::move(guion));
        return Contenido(nombre);
    }

    // The full listing of `tipo` on `nombre`: its first row opened in the
    // record's editor (`guion`), then OK, which writes what was changed.
    std::string ListadoCompleto(int tipo, const char* nombre, const char* contenido, DialogScript guion)
    {
        Fichero(nombre, contenido);
        // Bases go to path 0 of the project, and whatever else is passed goes to path 4, which
        // suits the points. A case with another kind of listing would need its own number here.
        AsignarRutaProyecto(Ruta(nombre).c_str(), tipo == LISTADO_BASES ? 0 : 4);
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(tipo, Ruta(nombre).c_str());
        // The double click opens the record editor while this script is still running, so `guion`
        // runs nested inside it. The listing is then accepted even when the editor was cancelled,
        // which means a refused number has to survive the listing's own write as well.
        dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
            d.DoubleClick(IDC_LC_LISTA, 0);
            AceptarTitulo(d);
        });
        dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, std::move(guion));
        dialogo.DoModal();
        return Contenido(nombre);
    }
};

// What a flow leaves: the file it may write, or what its caller gets back.
using Abrir = std::function<std::string(NumerosEscritos&, DialogScript)>;

// One row gives one run per bad text and one with `valido`. `abrir` hands the script to the dialog
// that owns the field and returns a string, either the file's content or the result and value
// printed together, so both kinds of flow are compared in the same way.
struct Caso {
    const char* etiqueta;
    int plantilla, campo;
    int otro;  // where the user goes on after typing (0: the field is alone)
    DialogScript pulsar;  // what reads the field
    // Compared as a whole, so the number of messages and their order count too. The zone asked
    // from the bases listing expects a second message after the field's own.
    std::vector<std::string> avisos;  // told for a text that is no number
    const char* valido;
    Abrir abrir;
    std::string antes, despues;  // left after a refusal, after the valid number
};

// The `pulsar` of fields that are read when the dialog is accepted. Fields read by a button of the
// dialog give a script of their own instead.
void Aceptar(DialogDriver& d) { AceptarTitulo(d); }

TEST_F(NumerosEscritos, ADialogFieldRefusesATextThatIsNoNumber)
{
    const std::string noNumero = LeeMensaje(2, 9, 20);
    // The X typed is the 500000 that B2 already has, so the factor is the one thing that changes.
    // B1 keeps its 1.00000000 because the editor stands on B2.
    const std::string basesUtm = "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\n"
                                 "B2 500000.000 4500000.000 50.000 0.99960000 HITO\n";
    // Each row names the action that makes the dialog read the field, since that differs:
    // accepting, the UTM button, the crown button or a caption button. The expected texts are in
    // the program's own output format, which may differ from the sample's spacing.
    const Caso casos[] = {
        {"a listed point's X", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_X, IDC_ELP_CODIGO, Aceptar, {noNumero}, "1.8",
         [](auto& t, DialogScript g) { return t.ListadoCompleto(LISTADO_PUNTOS, "obra.pun", PUNTOS, g); }, PUNTOS,
         "1 1.800 20.000 30.000 BORDE \n"},
        {"a listed base's scale factor", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_FACTOR, IDC_ELP_CODIGO,
         Aceptar, {noNumero}, "1.05",
         [](auto& t, DialogScript g) { return t.ListadoCompleto(LISTADO_BASES, "obra.bse", BASES, g); }, BASES,
         "B1 1000.000 2000.000 100.000 1.05000000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n"},
        {"a listed base's X before its UTM factor", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_X, IDC_ELP_CODIGO,
         [](DialogDriver& d) { d.Click(IDC_ELP_UTM); }, {noNumero}, "500000",
         [](auto& t, DialogScript g) {
             // The factor depends on both coordinates, and B1's own Y is only 2000, so a fitting Y
             // is typed before `g` types X and presses the button. In the refused runs that Y has
             // been typed too, yet must not reach the file.
             return t.ListadoCompleto(LISTADO_BASES, "obra.bse", BASES, [g](DialogDriver& d) {
                 d.SetText(IDC_ELP_Y, "4500000");
                 g(d);
             });
         },
         BASES,
         "B1 500000.000 4500000.000 100.000 0.99960000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n"},
        {"a base's X before its UTM factor", IDD_EDITAR_BASE, IDC_EBA_X, IDC_EBA_CODIGO,
         [](DialogDriver& d) { d.Click(IDC_EBA_UTM); }, {noNumero}, "500000",
         [](auto& t, DialogScript g) {
             // `t` is an `auto&` parameter, so its type is not known when the lambda is parsed.
             // Without `template` the `<` after Registros would be read as a comparison.
             return t.template Registros<CEditarBaseDLG>(IDD_EDITAR_BASE, "obra.bse", BASES, g);
         },
         BASES, basesUtm},
        {"the UTM zone of a base", IDD_DATO, IDC_DATO_VALOR, 0, Aceptar, {noNumero}, "30",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.bse", BASES);
             // The script under test is for the zone dialog, which the editor's own script opens
             // with the UTM button. That editor is then cancelled, so the 0.9996 expected after a
             // valid zone has to be stored without the editor's OK.
             t.dialogos.Expect(IDD_DATO, g);
             CEditarBaseDLG e;
             t.Editar(e, IDD_EDITAR_BASE, "obra.bse", -1, 2, [](DialogDriver& d) {
                 d.Click(IDC_EBA_UTM);
                 CancelarTitulo(d);
             });
             return t.Contenido("obra.bse");
         },
         BASES, basesUtm},
        {"the UTM zone of the bases listing", IDD_DATO, IDC_DATO_VALOR, 0, Aceptar, {noNumero, LeeMensaje(0, 3, 47)},
         "30",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.bse", "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n");
             t.dialogos.Expect(IDD_DATO, g);
             t.tabvix.Guion("m;E|0|0");
             CListadoBases listado(t.Ruta("obra.bse").c_str());
             listado.Mostrar(0);
             // Saving is asked for after a refused zone too, so the unchanged file shows that the
             // listing kept nothing of the refused text, and not merely that no one saved.
             listado.GuardarFichero();
             return t.Contenido("obra.bse");
         },
         "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n", "B2 500000.000 4500000.000 50.000 0.99960000 HITO\n"},
        {"a chainage rewritten for the crown", IDD_EDITAR_PERALTES, IDC_EPE_PK, IDC_EPE_IZQUIERDO,
         [](DialogDriver& d) { d.Click(IDC_EPE_BOMBEO); }, {noNumero}, "150",
         [](auto& t, DialogScript g) {
             return t.template Registros<CEditarPeralteDLG>(IDD_EDITAR_PERALTES, "obra.per", PERALTES, g);
         },
         PERALTES, "100.000 2.000 -1.500\n150.000 -2.000 -2.000\n"},
        {"a profile's chainage", IDD_EDITAR_LONGITUDINAL, IDC_ELO_PK, IDC_ELO_CODIGO, Aceptar, {noNumero}, "15",
         [](auto& t, DialogScript g) {
             return t.template Registros<CEditarLonDlg>(IDD_EDITAR_LONGITUDINAL, "obra.lon", PERFIL, g);
         },
         PERFIL, "10.000 100.000 EJE\n15.000 101.000 BORDE\n"},
        {"a field-book reading's distance", IDD_EDITAR_LEV, IDC_EL_DISTANCIA, IDC_EL_CODIGO, Aceptar, {noNumero}, "25",
         [](auto& t, DialogScript g) { return t.Libreta(1, g); }, LIBRETA,
         "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 25.000 1.500 BORDE\n"},
        {"a point reading's pole height", IDD_EDITAR_PUN_LEV, IDC_EPL_ALTURA, IDC_EPL_CODIGO,
         Aceptar, {noNumero}, "1.8",
         [](auto& t, DialogScript g) { return t.LecturaPunto(g, "%d %0.3lf", &Lev_t::alturaPrisma); },
         "2 1.500", "1 1.800"},
        {"a set-up reading's horizontal angle", IDD_EDITAR_EST_LEV, IDC_EEL_HZ_DIRECTA, IDC_EEL_CODIGO,
         Aceptar, {noNumero}, "150",
         [](auto& t, DialogScript g) { return t.LecturaEstacion(g, "%d %0.4lf", &Lev_t::horizontal); },
         "2 100.0000", "1 150.0000"},
        {"a set-up's instrument height", IDD_EDITAR_POS_LEV, IDC_PSL_ALTURA, IDC_PSL_CORRECCION,
         Aceptar, {noNumero}, "1.6",
         [](auto& t, DialogScript g) { return t.Estacion(g, "%d %0.3lf", &Lev_t::horizontal); },
         "2 1.500", "1 1.600"},
        {"a section point's offset", IDD_EDITAR_TRA_PUNTO, IDC_TN_DESPLAZAMIENTO, IDC_TN_CODIGO,
         Aceptar, {noNumero}, "-2.5",
         [](auto& t, DialogScript g) { return t.PuntoSeccion(g, &CDibujarTraNodoDLG::Desplazamiento); },
         "2 -3.500", "1 -2.500"},
        {"a code's colour", IDD_OP_COD_PUN, IDC_BDC_COLOR, IDC_BDC_CAPA, Aceptar, {"Número inválido"}, "5",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.bdc", "BORDE 1 L BORDES 3 x\n");
             t.dialogos.Expect(IDD_OP_COD_PUN, g);
             // The dialog is handed no path, yet obra.bdc is the file expected to change. A stored
             // colour rewrites the line with tabs, so the spaces of the sample still being there
             // proves that a refusal wrote nothing.
             COpCodPunDlg e;
             e.DoModal();
             return t.Contenido("obra.bdc");
         },
         "BORDE 1 L BORDES 3 x\n", "BORDE\t  1\tL\tBORDES\t  5\t\t0.000\n"},
        {"the size of the point symbols", IDD_DIBUJAR_PUNTOS_CAPAS, IDC_DPK_TAMANO, IDC_DPK_NUMERO,
         [](DialogDriver& d) { d.ClickCaptionButton(0); }, {noNumero}, "4",
         [](auto& t, DialogScript g) {
             t.dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, g);
             CDibujarPuntosCapas e;
             // The last argument is the size, 2, which Opciones must still give after a refusal:
             // "2 2" is cancelled with the old size, "1 4" accepted with the new one.
             e.FijarOpciones(0, 0, 0, 0, PUNTO_CRUZ, 2);
             const int r = static_cast<int>(e.DoModal());
             return FormatearTexto("%d %d", r, e.Opciones().tamano);
         },
         "2 2", "1 4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        for (const char* malo : MALOS) {
            SCOPED_TRACE(malo);
            // The list of messages shown grows over the whole test, so it is emptied before each
            // run for the exact comparison below.
            cuadros.shown.clear();
            // The script runs inside `abrir`, while the dialog is up, and is done when `abrir`
            // returns. Capturing the loop's variables by reference is valid for that reason.
            const std::string dejado = c.abrir(*this, [&](DialogDriver& d) {
                d.SetText(c.campo, malo);
                // Moving to another field first gives the later focus check its meaning: the
                // dialog must bring the cursor back, not just leave it where it was. A dialog with
                // a single field has nowhere else to go.
                if (c.otro != 0)
                    Enfocar(d, c.otro);
                c.pulsar(d);
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays on the field";
                EXPECT_TRUE(EsperarFoco(d, c.campo)) << "the cursor back in the field";
                EXPECT_EQ(d.Text(c.campo), malo) << "the text as typed";
                // This compares pointers, not texts, which works because `malo` is copied from an
                // element of MALOS. It takes one picture per row, named after the dialog and the
                // field.
                if (malo == MALOS[1])
                    d.SaveScreen("numero_rehusado_" + std::to_string(c.plantilla) + "_" + std::to_string(c.campo));
                // Ending with IDCANCEL gives the 2 that the value flows expect, and gets out
                // without asking the dialog to read the refused text again.
                d.End(IDCANCEL);
            });
            // Exactly the listed messages: going to another field and then pressing the button
            // must not tell the same mistake twice.
            EXPECT_EQ(cuadros.Texts(), c.avisos);
            EXPECT_EQ(dejado, c.antes);
        }
        cuadros.shown.clear();
        const std::string dejado = c.abrir(*this, [&](DialogDriver& d) {
            d.SetText(c.campo, c.valido);
            c.pulsar(d);
            // A button such as UTM leaves the dialog open, and it still has to be accepted. Where
            // `pulsar` was the OK itself the dialog has already ended, and there is nothing left
            // to press.
            if (platform::IsModalRunning(d.Dialog()))
                AceptarTitulo(d);
        });
        EXPECT_TRUE(cuadros.Texts().empty()) << ::testing::PrintToString(cuadros.Texts());
        EXPECT_EQ(dejado, c.despues);
    }
}

// Every record of a file, read back by its kind's reader.
bool SeLeeEntero(const std::string& ruta, TipoFicheroDatos tipo)
{
    const int n = ContarRegistros(ruta.c_str());
    // Raw storage for whichever record type the reader fills in, aligned for any of them. With a
    // 16-byte max_align_t it has 512 elements, 8192 bytes; a record larger than that would be
    // written past its end.
    std::vector<std::max_align_t> registro(8192 / sizeof(std::max_align_t));
    for (int i = 0; i < n; ++i)
        if (!LeerRegistro(ruta.c_str(), tipo, registro.data(), i))
            return false;
    // A file with no records gives false. The loop would have nothing to check in it, and a file
    // lost or emptied by an editor would otherwise pass.
    return n > 0;
}

// Kv 0 at every vertex; grades 0 and then +0.001 m in 1000 m: a grade change
// of 0.000001, across which a curve of Kv 1000000000 has a tangent of 500 m.
const char* const CASI_RECTA = "0.000 100.000 0.000 0.000 0.000\n"
                               "1000.000 100.000 0.000 0.000 0.000\n"
                               "2000.000 100.001 0.000 0.000 0.000\n";
// The last vertex is the one edited. Its chainage may grow to 1000000000 without passing another
// vertex, so the order of the chainages holds.
const char* const RASANTE = "0.000 100.000 0.000 0.000 0.000\n"
                            "100.000 102.000 0.000 0.000 0.000\n"
                            "200.000 101.000 0.000 0.000 0.000\n";

// A record editor on `nombre` holding `contenido`, browsing from its last record.
template <class Editor>
Abrir EditorDe(int plantilla, const char* nombre, const char* contenido)
{
    // The lambda copies the two pointers, not the texts, and is called after EditorDe has
    // returned. The names and contents passed must therefore outlive it, as string literals do.
    return [=](NumerosEscritos& t, DialogScript g) {
        return t.template Registros<Editor>(plantilla, nombre, contenido, std::move(g));
    };
}

// A function of its own because ASSERT needs one that returns void, and one of its callers is a
// lambda returning a string. A failed ASSERT leaves this function, not the test that called it.
void AcuerdoParabolico()
{
    Configuracion_t configuracion;
    // The stored configuration is loaded first so that saving it changes the curve type and keeps
    // the other settings.
    ASSERT_TRUE(CargarConfiguracion(&configuracion));
    configuracion.TipoAcuerdo = 1;
    ASSERT_TRUE(GuardarConfiguracion(configuracion));
}

// A number of a record is taken only within what the file's reader takes
// back (1000000000 either way, an angle within that many gon in the user's
// unit): past it, the field's warning, the cursor back in the field and the
// file byte for byte as it was; at it, the record is stored and every
// record of the file still reads. An editor that keeps the record for its
// opener gives back the value or, refused, the record as it was.
TEST_F(NumerosEscritos, ADialogFieldTakesOnlyWhatItsFileReadsBack)
{
    struct Limite {
        const char* etiqueta;
        int plantilla, campo;
        DialogScript pulsar;  // what reads the field
        Abrir abrir;
        const char* fichero;  // the file written, checked to read back; nullptr: none
        // Used together with `fichero`; in rows without a file its value is not looked at.
        TipoFicheroDatos tipo;
        std::string antes, despues;  // left after a refusal, after the limit
        // The members from here on have defaults, for a limit of 1000000000 either way in gon.
        // Rows are filled by position, so one that needs a later member must spell out those
        // before it, as the base's elevation does to reach `alLimite`.
        double minimo = -VALOR_MAXIMO_CAMPO, maximo = VALOR_MAXIMO_CAMPO;
        // The text typed for the limit has to be the same number as `maximo`: one is put in the
        // field, the other is printed in the warning.
        const char* limite = "1000000000";
        int unidad = 1;  // the angle unit: gon
        std::vector<std::string> alLimite = {};  // asked as the limit is stored
    };
    const auto dejar = [](DialogDriver& d) {
        // Leaving the field is what makes the curve be worked out, so that comes before accepting.
        // Between them the two steps may tell a value past the limit just once, as the warnings
        // are compared exactly.
        SalirDeCampo(d, IDC_ERA_PARAMETRO);
        if (platform::IsModalRunning(d.Dialog()))
            AceptarTitulo(d);
    };
    const auto libreta = [](auto& t, DialogScript g) { return t.Libreta(1, g); };
    const Abrir rasante = EditorDe<CEditarRasDLG>(IDD_EDITAR_RASANTE, "obra.ras", RASANTE);
    const Abrir perfil = EditorDe<CEditarLonDlg>(IDD_EDITAR_LONGITUDINAL, "obra.lon", PERFIL);
    // 400 gon make 360 degrees, so 1000000000 gon are 900000000 degrees. That number is typed in
    // the row with unit 0, and the file must then hold 1000000000.0000, since it keeps gon.
    const double gradosMaximos = GonAAngulo(0, VALOR_MAXIMO_CAMPO);
    const std::string gradosLimite = FormatearTexto("%0.4lf", gradosMaximos);
    const Limite casos[] = {
        {"a vertical alignment's chainage", IDD_EDITAR_RASANTE, IDC_ERA_PK, Aceptar,
         rasante, "obra.ras", TIPO_RASANTE, RASANTE,
         "0.000 100.000 0.000 0.000 0.000\n100.000 102.000 0.000 0.000 0.000\n"
         "1000000000.000 101.000 0.000 0.000 0.000\n"},
        {"a vertical alignment's elevation", IDD_EDITAR_RASANTE, IDC_ERA_COTA, Aceptar,
         rasante, "obra.ras", TIPO_RASANTE, RASANTE,
         "0.000 100.000 0.000 0.000 0.000\n100.000 102.000 0.000 0.000 0.000\n"
         "200.000 1000000000.000 0.000 0.000 0.000\n"},
        {"a vertex's Kv, the curve worked out and stored as the field is left", IDD_EDITAR_RASANTE,
         IDC_ERA_PARAMETRO, dejar,
         [](auto& t, DialogScript g) {
             AcuerdoParabolico();
             t.Fichero("obra.ras", CASI_RECTA);
             CEditarRasDLG e;
             // Record 1, counted from 0, is the vertex at 1000.000, which has a grade on both
             // sides, as a curve needs. The tangent of 500 m reaches from 500 to 1500 and stays
             // clear of the vertices at 0 and 2000.
             t.Editar(e, IDD_EDITAR_RASANTE, "obra.ras", 1, 3, std::move(g));
             return t.Contenido("obra.ras");
         },
         "obra.ras", TIPO_RASANTE, CASI_RECTA,
         "0.000 100.000 0.000 0.000 0.000\n1000.000 100.000 1000000000.000 500.000 0.000\n"
         "2000.000 100.001 0.000 0.000 0.000\n",
         0.0},
        {"a profile's chainage", IDD_EDITAR_LONGITUDINAL, IDC_ELO_PK, Aceptar, perfil, "obra.lon", TIPO_LONGITUDINAL, PERFIL, "10.000 100.000 EJE\n1000000000.000 101.000 BORDE\n"},
        {"a profile's elevation", IDD_EDITAR_LONGITUDINAL, IDC_ELO_COTA, Aceptar, perfil, "obra.lon", TIPO_LONGITUDINAL, PERFIL, "10.000 100.000 EJE\n20.000 1000000000.000 BORDE\n"},
        {"a superelevation's chainage", IDD_EDITAR_PERALTES, IDC_EPE_PK, Aceptar,
         EditorDe<CEditarPeralteDLG>(IDD_EDITAR_PERALTES, "obra.per", PERALTES), "obra.per", TIPO_PERALTES, PERALTES, "100.000 2.000 -1.500\n1000000000.000 3.000 -3.000\n"},
        {"a base's elevation", IDD_EDITAR_BASE, IDC_EBA_Z, Aceptar,
         EditorDe<CEditarBaseDLG>(IDD_EDITAR_BASE, "obra.bse", BASES), "obra.bse", TIPO_BASES, BASES,
         "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\nB2 500000.000 4500000.000 1000000000.000 1.00000000 HITO\n",
         -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO, "1000000000", 1, {LeeMensaje(0, 4, 128)}},
        {"a section point's offset in the section editor", IDD_EDITAR_TRANSVERSAL, IDC_ETR_DISTANCIA, Aceptar,
         [](auto& t, DialogScript g) {
             // The sample is not padded, while the program writes columns eight characters wide,
             // as in "  10.000". The limit is longer than its column and pushes the line out, but
             // a space still parts it from its neighbours, so the line can be read back.
             t.Fichero("obra.tra", "10.000 -3.500 99.500 BORDE\n");
             CEditarTraDLG e;
             t.Editar(e, IDD_EDITAR_TRANSVERSAL, "obra.tra", -1, 2, std::move(g));
             return t.Contenido("obra.tra");
         },
         "obra.tra", TIPO_TRANSVERSAL, "10.000 -3.500 99.500 BORDE\n", "  10.000 1000000000.000   99.500 BORDE\n"},
        {"a point's X", IDD_EDITAR_PUNTO, IDC_EP_X, Aceptar,
         [](auto& t, DialogScript g) {
             t.Fichero("obra.pun", PUNTOS);
             CEditarPuntoDLG e;
             t.Editar(e, IDD_EDITAR_PUNTO, "obra.pun", 0, 2, std::move(g));
             return t.Contenido("obra.pun");
         },
         "obra.pun", TIPO_PUNTOS, PUNTOS, "1 1000000000.000 20.000 30.000 BORDE \n"},
        {"a listed point's Y", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_Y, Aceptar,
         [](auto& t, DialogScript g) { return t.ListadoCompleto(LISTADO_PUNTOS, "obra.pun", PUNTOS, g); }, "obra.pun",
         TIPO_PUNTOS, PUNTOS, "1 10.000 1000000000.000 30.000 BORDE \n"},
        {"a field-book reading's distance", IDD_EDITAR_LEV, IDC_EL_DISTANCIA, Aceptar, libreta, "obra.lea",
         TIPO_LEVANTAMIENTO, LIBRETA, "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 1000000000.000 1.500 BORDE\n"},
        {"a field-book reading's Hz in degrees", IDD_EDITAR_LEV, IDC_EL_HZ, Aceptar, libreta, "obra.lea",
         TIPO_LEVANTAMIENTO, LIBRETA, "\nS B1 1.500 0.000\nP 1 1000000000.0000 101.1111 20.000 1.500 BORDE\n",
         -gradosMaximos, gradosMaximos, gradosLimite.c_str(), 0},
        // Heights no higher than a pole or an instrument can stand.
        {"a set-up's instrument height in the field book", IDD_EDITAR_LEV, IDC_EL_HZ, Aceptar,
         [](auto& t, DialogScript g) { return t.Libreta(0, g); }, "obra.lea", TIPO_LEVANTAMIENTO, LIBRETA,
         "\nS B1 100.000 0.0000\nP 1 321.2345 101.1111 20.000 1.500 BORDE\n", ALTURA_APARATO_MINIMA,
         ALTURA_APARATO_MAXIMA, "100"},
        {"a field-book reading's pole height", IDD_EDITAR_LEV, IDC_EL_ALTURA, Aceptar, libreta, "obra.lea",
         TIPO_LEVANTAMIENTO, LIBRETA, "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 20.000 100.000 BORDE\n",
         ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA, "100"},
        {"a point reading's pole height", IDD_EDITAR_PUN_LEV, IDC_EPL_ALTURA, Aceptar,
         [](auto& t, DialogScript g) { return t.LecturaPunto(g, "%d %0.3lf", &Lev_t::alturaPrisma); }, nullptr,
         TIPO_LEVANTAMIENTO, "2 1.500", "1 100.000", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA, "100"},
        {"a set-up reading's distance", IDD_EDITAR_EST_LEV, IDC_EEL_DIST_DIRECTA, Aceptar,
         [](auto& t, DialogScript g) { return t.LecturaEstacion(g, "%d %0.3lf", &Lev_t::distancia); }, nullptr, TIPO_LEVANTAMIENTO, "2 20.000", "1 1000000000.000"},
        {"a set-up reading's pole height", IDD_EDITAR_EST_LEV, IDC_EEL_ALTURA_DIRECTA, Aceptar,
         [](auto& t, DialogScript g) { return t.LecturaEstacion(g, "%d %0.3lf", &Lev_t::alturaPrisma); }, nullptr,
         TIPO_LEVANTAMIENTO, "2 1.500", "1 100.000", ALTURA_JALON_MINIMA, ALTURA_JALON_MAXIMA, "100"},
        {"a set-up's instrument height", IDD_EDITAR_POS_LEV, IDC_PSL_ALTURA, Aceptar,
         [](auto& t, DialogScript g) { return t.Estacion(g, "%d %0.3lf", &Lev_t::horizontal); }, nullptr,
         TIPO_LEVANTAMIENTO, "2 1.500", "1 100.000", ALTURA_APARATO_MINIMA, ALTURA_APARATO_MAXIMA, "100"},
        {"a set-up's orientation correction", IDD_EDITAR_POS_LEV, IDC_PSL_CORRECCION, Aceptar,
         [](auto& t, DialogScript g) { return t.Estacion(g, "%d %0.4lf", &Lev_t::vertical); }, nullptr,
         TIPO_LEVANTAMIENTO, "2 0.0000", "1 1000000000.0000"},
        {"a section point's elevation in the section view", IDD_EDITAR_TRA_PUNTO, IDC_TN_COTA, Aceptar,
         [](auto& t, DialogScript g) { return t.PuntoSeccion(g, &CDibujarTraNodoDLG::Cota); }, nullptr, TIPO_TRANSVERSAL, "2 101.000", "1 1000000000.000"},
    };
    for (const Limite& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        // Set before the dialog opens and before the file is read back, so that the typed angle
        // and the limit in the warning are in the same unit.
        UnidadAngulos = c.unidad;
        // The warning ends with the row's own limit in three decimals: "1000000000.000" for a
        // coordinate, "100.000" for a pole or instrument height.
        const std::string avisoMaximo = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), c.maximo);
        const std::string avisoMinimo = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), c.minimo);
        // The first text is past the limit by 0.001, a step that a double still tells apart at
        // this size but a float would round away. The same three texts suit the narrower rows, as
        // they lie outside 100 and 0 too. `aviso` refers to the two strings above, which live as
        // long as this table.
        const struct {
            const char* texto;
            const std::string& aviso;
        } pasados[] = {{"1000000000.001", avisoMaximo}, {"2000000000", avisoMaximo}, {"-1000000000.001", avisoMinimo}};
        for (const auto& p : pasados) {
            SCOPED_TRACE(p.texto);
            cuadros.shown.clear();
            const std::string dejado = c.abrir(*this, [&](DialogDriver& d) {
                d.SetText(c.campo, p.texto);
                c.pulsar(d);
                EXPECT_TRUE(EsperarFoco(d, c.campo)) << "the cursor back in the field";
                // The script may have closed the dialog already, as when the field is left and the
                // dialog accepted in a row, so it is ended only if it is still up.
                if (platform::IsModalRunning(d.Dialog()))
                    d.End(IDCANCEL);
            });
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{p.aviso});
            EXPECT_EQ(dejado, c.antes) << "byte for byte";
            if (c.fichero) {
                EXPECT_TRUE(SeLeeEntero(Ruta(c.fichero), c.tipo));
            }
        }
        cuadros.shown.clear();
        // The limit itself belongs to the valid range. Typing it checks that editor, writer and
        // reader agree on that, since a reader that left out the limit would fail the read-back
        // below.
        const std::string dejado = c.abrir(*this, [&](DialogDriver& d) {
            d.SetText(c.campo, c.limite);
            c.pulsar(d);
            if (platform::IsModalRunning(d.Dialog()))
                AceptarTitulo(d);
        });
        EXPECT_EQ(cuadros.Texts(), c.alLimite);
        EXPECT_EQ(dejado, c.despues);
        if (c.fichero) {
            EXPECT_TRUE(SeLeeEntero(Ruta(c.fichero), c.tipo)) << "the file reads back";
        }
    }
}

// A curve value worked out from the one typed is stored only when the file
// takes it back: a tangent of 400 m across a grade change of 0.000001 makes
// Kv 800000000, one of 600 m Kv 1200000000, which no reader takes. That one
// is told, the tangent shows the stored value again and the file is as it
// was.
TEST_F(NumerosEscritos, ACurveValueWorkedOutPastTheReadersLimitIsRefused)
{
    AcuerdoParabolico();
    // Refused: told, the tangent shown as stored, the file as it was.
    Fichero("obra.ras", CASI_RECTA);
    CEditarRasDLG rehusado;
    Editar(rehusado, IDD_EDITAR_RASANTE, "obra.ras", 1, 3, [&](DialogDriver& d) {
        // Kv is twice the tangent divided by the grade change: 2 * 600 / 0.000001 = 1200000000,
        // past the limit of 1000000000. The typed tangent is well within its own limit, so what is
        // refused is the value worked out.
        d.SetText(IDC_ERA_TANGENTE, "600");
        SalirDeCampo(d, IDC_ERA_TANGENTE);
        EXPECT_EQ(d.Text(IDC_ERA_TANGENTE), "0.000");
        EXPECT_EQ(d.Text(IDC_ERA_PARAMETRO), "0.000");
        CancelarTitulo(d);
    });
    // The message names the vertex by its chainage, 1000, and gives the limit.
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 160, 1000.0, VALOR_MAXIMO_CAMPO)});
    EXPECT_EQ(Contenido("obra.ras"), CASI_RECTA);

    // Taken: the vertex stored at once with the Kv worked out.
    cuadros.shown.clear();
    // A new editor, so nothing of the refused one carries over. The file is not written again, as
    // the check above expects it to be CASI_RECTA still.
    CEditarRasDLG tomado;
    Editar(tomado, IDD_EDITAR_RASANTE, "obra.ras", 1, 3, [&](DialogDriver& d) {
        d.SetText(IDC_ERA_TANGENTE, "400");
        SalirDeCampo(d, IDC_ERA_TANGENTE);
        // Cancelled on purpose: the vertex must already be in the file once the tangent has been
        // left. This also gives weight to the refused half, where cancelling would not have hidden
        // a stored value.
        CancelarTitulo(d);
    });
    EXPECT_TRUE(cuadros.Texts().empty());
    Ras_t vertice;
    // ASSERT and not EXPECT, because `vertice` has no values to compare if the read fails.
    ASSERT_EQ(LeerRegistro(Ruta("obra.ras").c_str(), TIPO_RASANTE, &vertice, 1), 1);
    // The grade change comes from elevations that are nearly equal, so rounding weighs more in Kv
    // and a margin of 1 is left. The tangent is the number typed, and 400 is exact in a double.
    EXPECT_NEAR(vertice.parametro, 800000000.0, 1.0);
    EXPECT_EQ(vertice.tangente, 400.0);
    EXPECT_TRUE(SeLeeEntero(Ruta("obra.ras"), TIPO_RASANTE));
}

// The listing of the file shown, then what the grid changed saved.
template <class Listado>
void MostrarYGuardar(const char* ruta)
{
    Listado listado(ruta);
    listado.Mostrar(0);
    // Saved whether or not the cell was accepted, so that a refused text kept in the listing's
    // memory would show up in the file.
    listado.GuardarFichero();
}

// A cell of a listing: the plug-in's edit arrives as ModificarCampo. A text
// that is no number is told, the cell shows the record's text again, and
// the file the grid then saves is as it was.
TEST_F(NumerosEscritos, AGridCellRefusesATextThatIsNoNumber)
{
    const std::string noNumero = LeeMensaje(2, 9, 20);
    struct Celda {
        const char* etiqueta;
        const char* fichero;
        std::string contenido;
        // Counted from 0: in the bases listing 2 is Y and 5 the scale factor.
        int columna;
        // In the grid's format, not the file's: the factor stored as 1.00000000 is shown with
        // seven decimals.
        const char* mostrado;  // the cell's text, shown again after a refusal
        std::string aviso;
        const char* valido;
        std::string despues;
        // A plain function pointer, so a row may give an instance of MostrarYGuardar or a lambda
        // that captures nothing.
        void (*listar)(const char* ruta);
    } celdas[] = {
        {"a point's X", "obra.pun", PUNTOS, 1, "10.000", noNumero, "1.8", "1 1.800 20.000 30.000 BORDE \n",
         MostrarYGuardar<CListadoPuntos>},
        {"a base's Y", "obra.bse", BASES, 2, "2000.000", noNumero, "2100",
         "B1 1000.000 2100.000 100.000 1.00000000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n",
         MostrarYGuardar<CListadoBases>},
        {"a base's scale factor", "obra.bse", BASES, 5, "1.0000000", noNumero, "0.9996",
         "B1 1000.000 2000.000 100.000 0.99960000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n",
         MostrarYGuardar<CListadoBases>},
        {"a profile's elevation", "obra.lon", PERFIL, 1, "100.000", noNumero, "99.5",
         "10.000 99.500 EJE\n20.000 101.000 BORDE\n",
         MostrarYGuardar<CListadoLongitudinal>},
        {"a superelevation's chainage", "obra.per", PERALTES, 0, "100.000", noNumero, "50",
         "50.000 2.000 -1.500\n200.000 3.000 -3.000\n",
         MostrarYGuardar<CListadoPeraltes>},
        {"a section point's offset", "obra.tra", "10.000 -3.500 99.500 BORDE\n", 1, "-3.500", noNumero, "-4",
         "  10.000   -4.000   99.500 BORDE\n",
         MostrarYGuardar<CListadoTransversal>},
        // The two listings that never write take no such text either.
        {"a vertical alignment's elevation", "obra.ras", "0.000 100.000 0.000 0.000 0.000\n", 1, "100.000", noNumero,
         "101", "0.000 100.000 0.000 0.000 0.000\n",
         [](const char* r) {
             CListadoRasantes listado(r);
             listado.Mostrar(0);
         }},
        {"a staked point's X", "obra.res", RESULTADOS, 2, "1.000", noNumero, "1.5", RESULTADOS,
         MostrarYGuardar<CListadoResultados>},
        {"a code's colour", "obra.bdc", "BORDE 1 L BORDES 3 x\n", 3, "3", "Número inválido", "5",
         "BORDE\t  1\tL\tBORDES\t  5\tx\t0.000\n",
         [](const char*) {
             // The project's library, which the listing finds itself.
             CListadoCodigos listado;
             listado.Mostrar(0);
             listado.GuardarFichero();
         }},
    };
    for (const Celda& c : celdas) {
        SCOPED_TRACE(c.etiqueta);
        for (const char* malo : MALOS) {
            SCOPED_TRACE(malo);
            Fichero(c.fichero, c.contenido);
            cuadros.shown.clear();
            // Read and dropped, so that the calls recorded in earlier runs are not found by the
            // search below.
            tabvix.Llamadas();
            // The edit is queued before the listing is shown: row 0, the column and the new text,
            // parted by bars.
            tabvix.Guion("m;M|0|" + std::to_string(c.columna) + "|" + malo);
            c.listar(Ruta(c.fichero).c_str());
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso});
            const std::vector<std::string> llamadas = tabvix.Llamadas();
            // The row edited as 0 is updated as row 1, while the column keeps its number. For the
            // point's X the call looked for is "ActualizarCelda(1,1,10.000,)".
            const std::string devuelta = "ActualizarCelda(1," + std::to_string(c.columna) + "," + c.mostrado + ",)";
            EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), devuelta), llamadas.end()) << "the old text back";
            // For the points this also means that saving an unchanged listing must not rewrite the
            // file, as the writer would add a space after BORDE.
            EXPECT_EQ(Contenido(c.fichero), c.contenido);
        }
        Fichero(c.fichero, c.contenido);
        cuadros.shown.clear();
        tabvix.Guion("m;M|0|" + std::to_string(c.columna) + "|" + c.valido);
        c.listar(Ruta(c.fichero).c_str());
        EXPECT_TRUE(cuadros.Texts().empty()) << ::testing::PrintToString(cuadros.Texts());
        EXPECT_EQ(Contenido(c.fichero), c.despues);
    }
}

} // namespace numeros_escritos
} // namespace ostrel::testing
