// A listing that writes its file at the grid's OK saves while the grid is
// still open: a write the disk refuses is told once, over the grid, and the
// grid keeps every edit, the highlighted row and the steps to undo; OK saves
// again once the disk takes it. Leaving after a failed save asks first, and
// a file changed from outside since it was read is shown anew at the user's
// word.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoLevPos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoTransversal.h"
#include "datamgmt/GuardarListado.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace rejilla_guardado_fallido {

using namespace tabvix;

const char* const CODIGOS = "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n";

// While set, the disk refuses every temporary file, as a full disk does.
std::atomic<bool> discoLleno{false};
bool DiscoLleno(const char* paso, const std::string&)
{
    return !(discoLleno && std::string(paso) == "create");
}

struct DiscoDePrueba {
    DiscoDePrueba() { platform::SetFileFaultHook(DiscoLleno); }
    ~DiscoDePrueba()
    {
        discoLleno = false;
        platform::SetFileFaultHook(nullptr);
    }
};

// Shows and saves the listing of the file as its menu does.
template <class Listado>
void MostrarYGuardarFichero(const std::string& ruta)
{
    Listado listado(ruta.c_str());
    MostrarYGuardar(listado);
}

void MostrarYGuardarCodigos(const std::string&)
{
    CListadoCodigos listado;
    MostrarYGuardar(listado);
}

void MostrarYGuardarEstaciones(const std::string& ruta)
{
    CListadoLevPos listado(ruta.c_str());
    listado.Cargar(VISTA_ESTACIONES, 0);
    MostrarYGuardar(listado);
}

bool Abierta(DialogDriver& d)
{
    return platform::IsModalRunning(d.Dialog());
}

struct GuardadoEnRejilla : Rejilla {
    DiscoDePrueba disco;
    GuardadoEnRejilla()
    {
        Fichero("obra.bdc", CODIGOS);
        Fichero("obra.smb", "");
    }
};

// Each listing: the user's edits, OK on a full disk, then (after what he
// does next) OK once the disk takes the file, which then holds every edit.
TEST_F(GuardadoEnRejilla, AFailedSaveKeepsTheGridOpenWithItsEditsUntilASaveSucceeds)
{
    using Accion = std::function<void(DialogDriver&)>;
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        std::string antes;
        Accion editar;            // before the failed OK
        Accion despuesDelFallo;   // between the failed OK and the good one
        std::string despues;      // the file once saved
        bool biblioteca;          // the failure told in the codes library's words
        void (*mostrar)(const std::string&);
        // The field book writes each change as it is made: the disk is full
        // from the edit on, which is told too.
        bool llenoAlEditar = false;
    };
    const Accion nada = [](DialogDriver&) {};
    const Caso casos[] = {
        {"points: a height typed, a row deleted, the deletion undone after the failure", "obra.pun",
         "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n3 3.000 3.000 3.000 C\n",
         [](DialogDriver& d) {
             Escribir(d, 0, 3, "5");
             d.SelectCell(IDC_LISTA, 2, 0);
             d.Click(IDC_BORRAR);
             d.SelectCell(IDC_LISTA, 1, 0);
         },
         [](DialogDriver& d) {
             d.Click(IDC_DESHACER);
             EXPECT_EQ(d.Items(IDC_LISTA).size(), 3u) << "the deletion undone";
         },
         "1 1.000 1.000 5.000 A \n2 2.000 2.000 2.000 B\n3 3.000 3.000 3.000 C\n", false,
         MostrarYGuardarFichero<CListadoPuntos>},
        {"bases: a coordinate typed, a base deleted", "obra.bse",
         "B1 1.000 2.000 3.000 1.00000000 uno\nB2 4.000 5.000 6.000 1.00000000 dos\n",
         [](DialogDriver& d) {
             Escribir(d, 1, 1, "7");
             d.SelectCell(IDC_LISTA, 0, 0);
             d.Click(IDC_BORRAR);
         },
         nada, "B2 7.000 5.000 6.000 1.00000000 dos\n", false, MostrarYGuardarFichero<CListadoBases>},
        {"codes library: a layer typed", "obra.bdc", CODIGOS, [](DialogDriver& d) { Escribir(d, 0, 2, "ARBOLADO"); },
         nada, "ARBOL\t  2\tP\tARBOLADO\t  0\tx\t0.000\nBORDE\t  1\tL\tBORDES\t  3\tx\t0.000\n", true,
         MostrarYGuardarCodigos},
        {"longitudinal profile: an elevation typed", "obra.lon", "0.000 100.000 inicio\n50.000 101.250 cuneta\n",
         [](DialogDriver& d) { Escribir(d, 1, 1, "102"); }, nada, "0.000 100.000 inicio\n50.000 102.000 cuneta\n",
         false, MostrarYGuardarFichero<CListadoLongitudinal>},
        {"superelevation: a slope typed", "obra.per", "10.000 2.000 -2.000\n20.000 1.500 -1.500\n",
         [](DialogDriver& d) { Escribir(d, 0, 1, "3"); }, nada, "10.000 3 -2.000\n20.000 1.500 -1.500\n", false,
         MostrarYGuardarFichero<CListadoPeraltes>},
        // The failed save must not leave the rows sorted under the grid: the
        // code typed afterwards goes to the point it was typed for.
        {"cross sections: an offset that reorders the section, then a code", "obra.tra",
         "  10.000   -5.000  100.000 BD\n  10.000    0.000  100.200 EJE\n",
         [](DialogDriver& d) { Escribir(d, 0, 1, "5"); }, [](DialogDriver& d) { Escribir(d, 1, 3, "EJE2"); },
         "  10.000    0.000  100.200 EJE2\n  10.000    5.000  100.000 BD\n", false,
         MostrarYGuardarFichero<CListadoTransversal>},
        {"field-book set-ups: an instrument height typed", "obra.lea", LIBRETA_EJEMPLO,
         [](DialogDriver& d) { Escribir(d, 1, 1, "1.650"); }, nada,
         // The rewritten set-up gives its correction to the ten-thousandth.
         std::string(LIBRETA_EJEMPLO).replace(std::string(LIBRETA_EJEMPLO).find("S B3 1.600 0.000"), 16,
                                              "S B3 1.650 0.0000"),
         false, MostrarYGuardarEstaciones, true},
    };
    int pantalla = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        const std::string ruta = Fichero(c.fichero, c.antes);
        const std::string aviso =
            c.biblioteca ? FormatearMensaje(0, 5, 63, ruta.c_str()) : FormatearMensaje(2, 8, 110, ruta.c_str());
        const std::vector<std::string> avisos(c.llenoAlEditar ? 2 : 1, aviso);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            discoLleno = c.llenoAlEditar;
            c.editar(d);
            const std::vector<std::string> filas = d.Items(IDC_LISTA);
            const int resaltada = d.Selected(IDC_LISTA);
            discoLleno = true;
            d.ClickCaptionButton(0);
            discoLleno = false;
            ASSERT_TRUE(Abierta(d)) << "the grid stays open";
            EXPECT_EQ(cuadros.Texts(), avisos) << "each failure told once, naming the file";
            EXPECT_EQ(d.Items(IDC_LISTA), filas) << "every edit kept";
            EXPECT_EQ(d.Selected(IDC_LISTA), resaltada) << "the highlighted row kept";
            EXPECT_TRUE(d.Enabled(IDC_DESHACER)) << "the steps to undo kept";
            EXPECT_EQ(Contenido(c.fichero), c.antes);
            d.SaveScreen("rejilla_guardado_fallido_" + std::to_string(++pantalla), 2);
            c.despuesDelFallo(d);
            d.ClickCaptionButton(0);
            EXPECT_TRUE(d.WaitUntil([&] { return !Abierta(d); }, 2000)) << "saved, the grid closes";
        });
        c.mostrar(ruta);
        // The record lines: how the field book's writer sets blank lines
        // between set-ups is no matter here.
        EXPECT_EQ(LineasRegistro(Contenido(c.fichero)), LineasRegistro(c.despues));
        EXPECT_EQ(cuadros.Texts(), avisos);
    }
}

// After a failed save, Escape and the window's close button ask before
// leaving, No the default: No stays in the grid, Yes leaves the file as it was.
TEST_F(GuardadoEnRejilla, LeavingAfterAFailedSaveAsksFirst)
{
    const struct {
        const char* etiqueta;
        std::function<void(DialogDriver&)> salir;
    } casos[] = {
        {"Escape", [](DialogDriver& d) { d.PressKey(VK_ESCAPE); }},
        {"the close button", [](DialogDriver& d) { d.Dialog().SendMessage(WM_CLOSE, 0, 0); }},
    };
    const std::string antes = "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        const std::string ruta = Fichero("obra.pun", antes);
        cuadros.shown.clear();
        cuadros.answers = {IDOK, IDNO, IDYES};
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            Escribir(d, 0, 3, "5");
            const std::vector<std::string> filas = d.Items(IDC_LISTA);
            discoLleno = true;
            d.ClickCaptionButton(0);
            c.salir(d);
            ASSERT_TRUE(Abierta(d)) << "No stays in the grid";
            EXPECT_EQ(d.Items(IDC_LISTA), filas);
            c.salir(d);
            EXPECT_TRUE(d.WaitUntil([&] { return !Abierta(d); }, 2000)) << "Yes leaves";
        });
        MostrarYGuardarFichero<CListadoPuntos>(ruta);
        discoLleno = false;
        const std::string pregunta = FormatearMensaje(2, 8, 208);
        EXPECT_EQ(pregunta, "Los cambios no se han guardado. \xBFSalir del listado sin guardarlos?");
        EXPECT_EQ(cuadros.Texts(),
                  (std::vector<std::string>{FormatearMensaje(2, 8, 110, ruta.c_str()), pregunta, pregunta}));
        EXPECT_EQ(cuadros.DefaultAnswer(1), IDNO) << "Return stays in the grid";
        EXPECT_EQ(Contenido("obra.pun"), antes);
    }
}

// Before the first save fails, Escape and the close button save and close
// as OK does: nothing is asked.
TEST_F(GuardadoEnRejilla, EscapeSavesAsOkDoesWhileNoSaveHasFailed)
{
    const std::string ruta = Fichero("obra.pun", "1 1.000 1.000 1.000 A\n");
    dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
        Escribir(d, 0, 3, "5");
        d.PressKey(VK_ESCAPE);
    });
    MostrarYGuardarFichero<CListadoPuntos>(ruta);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{});
    EXPECT_EQ(Contenido("obra.pun"), "1 1.000 1.000 5.000 A \n");
}

// A point another program appended after the listing read the file: at OK
// the user is asked. Reading the file again shows it anew in the grid (the
// edit gone); not saving keeps him in the grid with his edit, and leaving
// then keeps the other program's file.
TEST_F(GuardadoEnRejilla, AFileChangedFromOutsideIsShownAnewOrKept)
{
    const std::string antes = "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n";
    const std::string deFuera = antes + "9 9.000 9.000 9.000 Z\n";
    for (const bool releer : {true, false}) {
        SCOPED_TRACE(releer ? "read again" : "not saved");
        const std::string ruta = Fichero("obra.pun", antes);
        cuadros.shown.clear();
        cuadros.answers = {releer ? IDYES : IDNO, IDYES};
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            Fichero("obra.pun", deFuera);
            Escribir(d, 0, 3, "5");
            d.ClickCaptionButton(0);
            if (releer)
                return;
            ASSERT_TRUE(Abierta(d));
            EXPECT_EQ(d.Items(IDC_LISTA)[0], "1|1.000|1.000|5.000|A");
            d.PressKey(VK_ESCAPE);
        });
        if (releer) {
            dialogos.Expect(IDD_REJILLA, [](DialogDriver& d) {
                EXPECT_EQ(d.Items(IDC_LISTA),
                          (std::vector<std::string>{"1|1.000|1.000|1.000|A", "2|2.000|2.000|2.000|B",
                                                    "9|9.000|9.000|9.000|Z"}));
                d.ClickCaptionButton(0);
            });
        }
        MostrarYGuardarFichero<CListadoPuntos>(ruta);
        std::vector<std::string> esperados = {FormatearMensaje(2, 8, 207, ruta.c_str())};
        if (!releer)
            esperados.push_back(FormatearMensaje(2, 8, 208));
        EXPECT_EQ(cuadros.Texts(), esperados);
        EXPECT_EQ(Contenido("obra.pun"), deFuera);
    }
}

} // namespace rejilla_guardado_fallido
} // namespace ostrel::testing
