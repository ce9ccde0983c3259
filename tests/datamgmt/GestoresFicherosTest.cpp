// The data-file managers on a project in a private folder: a file of each
// kind created, chosen and deleted with the project file read after every
// step, a cancelled choice, a project file that cannot be read or written,
// the editors' opening modes, the field book's station reset, an alignment
// written from a polyline (its own file and picked in the drawing) and
// stake-out results written as points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/CarpetasPrograma.h"
#include "app/Mensajes.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CCadDlg.h"
#include "cad/InfoElementoCAD.h"
#include "data/FicheroEje.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CEditarPeralteDLG.h"
#include "datamgmt/CMetodosCrearBaseDlg.h"
#include "datamgmt/COpBseDlg.h"
#include "datamgmt/COpEjeDlg.h"
#include "datamgmt/COpLevDLG.h"
#include "datamgmt/COpLonDlg.h"
#include "datamgmt/COpPerDlg.h"
#include "datamgmt/COpPunDlg.h"
#include "datamgmt/COpRasDlg.h"
#include "datamgmt/COpResultadosDlg.h"
#include "datamgmt/COpSupDlg.h"
#include "exchange/ImportadorDXF.h"
#include "exchange/InstalarImportadorDXF.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/testing/FileDialogQueue.h"
#include "road/TablaEje.h"
#include "alignment/CEditarEjeDLG.h"
#include "alignment/CTomaEjeDLG.h"
#include "tests/datamgmt/EntornoEditores.h"

namespace ostrel::testing {
namespace {

// Expected status of the managers that pad the phrase with blanks on both sides. Texts are
// compared whole, so the blanks count. The surfaces, longitudinal and field book managers show the
// phrase without them, and their tests spell it out.
const std::string SIN_FICHERO = std::string("           ") + "No hay fichero seleccionado" + "           ";

// Takes the bare file name, as the status line shows it, not the path: Estado("variante.eje", 2)
// gives "Fichero: variante.eje   Nº Reg.: 2" and a line break. The longitudinal status has other
// spacing and a second line, so it does not go through here.
std::string Estado(const char* nombre, int n)
{
    return std::string("Fichero: ") + nombre + "   Nº Reg.: " + std::to_string(n) + "\n";
}

// The file dialog as the program's start-up hands it down: the queue of
// FileDialogQueue answers it.
int DialogoFichero(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    // The program's request is copied field by field into the platform's own type. A field left
    // out here would reach the queue with its default value, and the checks on Shown() would then
    // read that default.
    platform::FileDialogRequest r;
    r.open = peticion.abrir;
    r.title = peticion.titulo;
    r.filter = peticion.filtro;
    r.default_extension = peticion.extension;
    r.folder = peticion.carpeta;
    r.confirm_overwrite = peticion.preguntarReemplazo;
    // The callback answers with an int: 1 when a path was chosen and left in ruta, 0 when the
    // dialog was cancelled.
    return platform::RunFileDialog(r, ruta) ? 1 : 0;
}

// Fixture shared by the tests below. It points the program's globals at the private folder and has
// the file dialogs answered from a queue. The station state is copied before the constructor body
// runs and written back at the end, so what a test sets there does not reach the next one.
struct GestoresFicheros : EntornoEditores {
    FileDialogQueue ficheros;
    EstadoEstacion_t estacionAntes = EstadoEstacion;
    GestoresFicheros()
    {
        // CarpetaProyecto is a fixed buffer: snprintf always terminates it, but would cut a longer
        // folder path without a word.
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        FijarDialogoFichero(DialogoFichero);
    }
    ~GestoresFicheros() override
    {
        EstadoEstacion = estacionAntes;
        // The callback is process-wide and outlives the fixture, so it is taken out here along
        // with the project folder.
        FijarDialogoFichero(nullptr);
        CarpetaProyecto[0] = '\0';
    }

    // The cast is to a reference, so a dialog that is not a file manager throws std::bad_cast and
    // does not go on with a wrong pointer.
    static COpFicheroDlg& Gestor(DialogDriver& d) { return dynamic_cast<COpFicheroDlg&>(d.Dialog()); }
    // Reads the path from the project file on each call, not from the manager, so a test sees what
    // was really written. Any result other than 1 gives an empty string, which the tests take as
    // "no entry of this kind".
    std::string Registrada(int tipo) const
    {
        char ruta[256] = "";
        return LeerRutaProyecto(ruta, tipo, ProyectoActual) == 1 ? std::string(ruta) : std::string();
    }
    // The whole project file as text. Comparing it before and after a step shows that no entry
    // changed, not just the one of the kind under test.
    std::string Proyecto() const
    {
        std::string texto;
        platform::ReadFileContents(ProyectoActual, texto);
        return texto;
    }
    // The deletion question as a manager builds it: message text, a blank, the full path and a
    // question mark.
    std::string Pregunta(const std::string& ruta) const
    {
        return std::string(LeeMensaje(0, 3, 114)) + " " + ruta + "?";
    }
    // The script has to be queued before DoModal, which returns only once the dialog has ended.
    // Because the call is synchronous, scripts may capture the test's locals by reference.
    template <class D>
    int Ejecutar(int plantilla, DialogScript guion)
    {
        dialogos.Expect(plantilla, std::move(guion));
        D gestor;
        return static_cast<int>(gestor.DoModal());
    }
};

// The owner's round: each step read back from the project file.
TEST_F(GestoresFicheros, AnAlignmentFileIsCreatedChosenAndDeletedWithTheProjectFileInStep)
{
    // Two rows, which the status line counts as 2 records once this file is chosen.
    const std::string variante = Fichero("variante.eje", "0.000\t0.000\t0.000\t100.0000\t0.000\t0.000\n"
                                                         "100.000\t100.000\t0.000\t100.0000\t0.000\t0.000\n");
    const std::string obra = Ruta("obra.eje");
    // One choice for each file dialog, in click order: Nuevo takes obra, both Seleccionar take
    // variante, the first Borrar takes obra and the second variante. Adding or moving a click
    // below means changing this list too.
    for (const std::string& elegido : {obra, variante, variante, obra, variante})
        ficheros.Choose(elegido);
    // The box answers in order: the notice of the new file, then a question and a notice for each
    // of the two deletions. The selections show no box.
    cuadros.answers = {IDOK, IDYES, IDOK, IDYES, IDOK};
    const int resultado = Ejecutar<COpEjeDlg>(IDD_OP_EJES, [&](DialogDriver& d) {
        COpFicheroDlg& g = Gestor(d);
        EXPECT_EQ(g.HayFichero, 0);
        EXPECT_EQ(g.TextoEstado(), SIN_FICHERO);
        EXPECT_EQ(Registrada(TIPO_EJE), "");

        d.Click(IDC_OP_NUEVO);
        EXPECT_TRUE(platform::FileExists(obra));
        EXPECT_EQ(Registrada(TIPO_EJE), obra);
        // HayFichero tells that there is a current file, not that it holds records: the new file
        // has 0 and still counts.
        EXPECT_EQ(g.HayFichero, 1);
        EXPECT_EQ(g.TextoEstado(), Estado("obra.eje", 0));

        d.Click(IDC_OP_SELECCIONAR);
        EXPECT_EQ(Registrada(TIPO_EJE), variante);
        EXPECT_EQ(Proyecto().find("obra.eje"), std::string::npos) << "the old entry is replaced";
        EXPECT_EQ(g.TextoEstado(), Estado("variante.eje", 2));
        d.SaveScreen("gestor_ejes");

        const std::string antes = Proyecto();
        d.Click(IDC_OP_SELECCIONAR);
        EXPECT_EQ(Proyecto(), antes) << "the file the project names already";

        // Borrar asks for a file and does not simply take the current one. Here the queue gives
        // obra.eje while variante.eje is current, so only the file on disk goes and the manager's
        // state stays.
        d.Click(IDC_OP_BORRAR);
        EXPECT_FALSE(platform::FileExists(obra));
        EXPECT_EQ(Proyecto(), antes) << "another file than the current one";
        EXPECT_EQ(std::string(g.FicheroActual), variante);
        EXPECT_EQ(g.HayFichero, 1);

        // This time the file given is the current one, so the project entry and the manager's
        // state go with it.
        d.Click(IDC_OP_BORRAR);
        EXPECT_FALSE(platform::FileExists(variante));
        EXPECT_EQ(Registrada(TIPO_EJE), "");
        EXPECT_EQ(g.HayFichero, 0);
        EXPECT_EQ(g.TextoEstado(), SIN_FICHERO);
        d.End(IDOK);
    });
    EXPECT_EQ(resultado, IDOK);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 71), Pregunta(obra), LeeMensaje(0, 4, 72),
                                                         Pregunta(variante), LeeMensaje(0, 4, 72)}));
    // An assertion, not an expectation, since the next lines index the list.
    ASSERT_EQ(ficheros.Shown().size(), 5u);
    EXPECT_FALSE(ficheros.Shown()[0].open) << "a new file is named in a save dialog";
    EXPECT_TRUE(ficheros.Shown()[0].confirm_overwrite) << "which asks before it empties a file";
    EXPECT_EQ(ficheros.Shown()[0].default_extension, "eje");
}

// Every kind: a new file becomes the project's, deleting it takes it out.
TEST_F(GestoresFicheros, EveryManagerRegistersItsNewFileUnderItsOwnKind)
{
    // Each manager is a class of its own, so abrir wraps its construction and DoModal. avisaCreado
    // tells whether Nuevo shows a notice box, which decides how many answers the case needs.
    struct Caso {
        const char* nombre;
        int plantilla, tipo;
        std::function<int()> abrir;
        bool avisaCreado;
    };
    // The points case uses nuevos.pun because the environment's project already names obra.pun:
    // with that name, the check after Nuevo could not tell a new entry from the old one. The field
    // book is the one row without a creation notice.
    const Caso casos[] = {
        {"obra.bse", IDD_OP_BASES, TIPO_BASES, [] { return static_cast<int>(COpBseDlg().DoModal()); }, true},
        {"obra.eje", IDD_OP_EJES, TIPO_EJE, [] { return static_cast<int>(COpEjeDlg().DoModal()); }, true},
        {"obra.ras", IDD_OP_RASANTES, TIPO_RASANTE, [] { return static_cast<int>(COpRasDlg().DoModal()); }, true},
        {"obra.per", IDD_OP_PERALTES, TIPO_PERALTES, [] { return static_cast<int>(COpPerDlg().DoModal()); }, true},
        {"nuevos.pun", IDD_OP_PUNTOS, TIPO_PUNTOS, [] { return static_cast<int>(COpPunDlg().DoModal()); }, true},
        {"obra.lon", IDD_OP_LONGITUDINALES, TIPO_LONGITUDINAL,
         [] { return static_cast<int>(COpLonDlg().DoModal()); }, true},
        {"obra.res", IDD_OP_RESULTADOS, TIPO_RESULTADOS,
         [] { return static_cast<int>(COpResultadosDlg().DoModal()); }, true},
        {"obra.lea", IDD_OP_LEVANTAMIENTO, TIPO_LEVANTAMIENTO,
         [] { return static_cast<int>(COpLevDLG().DoModal()); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = Ruta(c.nombre);
        // The same path twice: the first choice answers Nuevo, the second Borrar.
        ficheros.Choose(ruta);
        ficheros.Choose(ruta);
        // The boxes accumulate over the loop. Cleared here, the count at the end of the pass is
        // this case's alone: notice, question and notice make 3, question and notice make 2.
        cuadros.shown.clear();
        cuadros.answers = c.avisaCreado ? std::deque<int>{IDOK, IDYES, IDOK} : std::deque<int>{IDYES, IDOK};
        dialogos.Expect(c.plantilla, [&](DialogDriver& d) {
            d.Click(IDC_OP_NUEVO);
            EXPECT_EQ(Registrada(c.tipo), ruta);
            EXPECT_EQ(Gestor(d).HayFichero, 1);
            d.Click(IDC_OP_BORRAR);
            EXPECT_EQ(Registrada(c.tipo), "");
            EXPECT_EQ(Gestor(d).HayFichero, 0);
            d.End(IDOK);
        });
        EXPECT_EQ(c.abrir(), IDOK);
        EXPECT_EQ(cuadros.shown.size(), c.avisaCreado ? 3u : 2u);
    }
    EXPECT_EQ(Registrada(TIPO_CODIGOS), Ruta("obra.bdc")) << "other kinds stay";
}

TEST_F(GestoresFicheros, TheSurfacesManagerChoosesAndDeletesTheProjectsSurface)
{
    // An empty file is enough: this manager's status gives the name and no record count.
    const std::string terreno = Fichero("terreno.sup", "");
    ficheros.Choose(terreno);
    ficheros.Choose(terreno);
    cuadros.answers = {IDYES, IDOK};
    Ejecutar<COpSupDlg>(IDD_OP_SUPERFICIES, [&](DialogDriver& d) {
        EXPECT_EQ(Gestor(d).TextoEstado(), "No hay fichero seleccionado\n");
        d.Click(IDC_OP_SELECCIONAR);
        EXPECT_EQ(Registrada(TIPO_SUPERFICIE), terreno);
        EXPECT_EQ(Gestor(d).TextoEstado(), "Fichero: terreno.sup\n");
        d.SaveScreen("gestor_superficies");
        d.Click(IDC_OP_BORRAR);
        EXPECT_EQ(Registrada(TIPO_SUPERFICIE), "");
        d.End(IDOK);
    });
    ASSERT_EQ(cuadros.Texts().size(), 2u);
    // The status shows only the name, but the question gives the full path.
    EXPECT_EQ(cuadros.Texts()[0], "Seguro que desea\neliminar el fichero " + terreno + "?");
}

TEST_F(GestoresFicheros, TheLongitudinalStatusGivesTheFirstAndLastChainage)
{
    // Rows from 100 to 300 give those two chainages on the second line. An empty file still has a
    // second line, made of 50 blanks, and the comparison includes them.
    const struct {
        const char* contenido;
        std::string estado;
    } casos[] = {
        {"100.000 50.000 A\n200.000 51.000 B\n300.000 52.000 C\n",
         "Fichero: obra.lon  Nº Reg.: 3\nPK ini.: 100.000  PK fin.: 300.000"},
        {"", "Fichero: obra.lon  Nº Reg.: 0\n" + std::string(50, ' ')},
    };
    // Registered once. Each pass rewrites the same file and opens a new manager, which reads it
    // afresh.
    AsignarRutaProyecto(Ruta("obra.lon").c_str(), TIPO_LONGITUDINAL);
    for (const auto& c : casos) {
        Fichero("obra.lon", c.contenido);
        Ejecutar<COpLonDlg>(IDD_OP_LONGITUDINALES, [&](DialogDriver& d) {
            EXPECT_EQ(Gestor(d).TextoEstado(), c.estado);
            EXPECT_FALSE(d.Visible(IDC_OP_CALCULAR)) << "the calculation button is hidden";
            d.SaveScreen("gestor_longitudinales");
            d.End(IDOK);
        });
    }
    // The file goes but its project entry stays. The text then says there is no file while
    // HayFichero is 1, so on opening the flag follows the project entry and not the file on disk.
    platform::RemoveFile(Ruta("obra.lon"));
    Ejecutar<COpLonDlg>(IDD_OP_LONGITUDINALES, [&](DialogDriver& d) {
        EXPECT_EQ(Gestor(d).TextoEstado(), "No hay fichero seleccionado\n" + std::string(50, ' '));
        EXPECT_EQ(Gestor(d).HayFichero, 1) << "the project names it, though it cannot be opened";
        d.End(IDOK);
    });
}

TEST_F(GestoresFicheros, ACancelledChoiceEmptiesTheCurrentFileButTheBasesManagerKeepsIt)
{
    Fichero("obra.ras", "");
    Fichero("obra.bse", "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\n");
    AsignarRutaProyecto(Ruta("obra.ras").c_str(), TIPO_RASANTE);
    AsignarRutaProyecto(Ruta("obra.bse").c_str(), TIPO_BASES);
    // Taken after both entries are written, so the comparison at the end covers only what the two
    // cancelled choices did: a cancel may empty the manager's current file, but never the
    // project's entry.
    const std::string antes = Proyecto();
    ficheros.Cancel();
    Ejecutar<COpRasDlg>(IDD_OP_RASANTES, [&](DialogDriver& d) {
        EXPECT_EQ(Gestor(d).TextoEstado(), Estado("obra.ras", 0));
        d.Click(IDC_OP_SELECCIONAR);
        EXPECT_EQ(Gestor(d).TextoEstado(), SIN_FICHERO);
        EXPECT_EQ(Gestor(d).HayFichero, 0);
        // With the current file emptied, Editar shows the box checked at the end of the test. No
        // script is queued for an editor.
        d.Click(IDC_OP_EDITAR);
        d.End(IDOK);
    });
    ficheros.Cancel();
    Ejecutar<COpBseDlg>(IDD_OP_BASES, [&](DialogDriver& d) {
        // The same cancelled choice in the bases manager: name, count and flag stay as they were.
        d.Click(IDC_OP_SELECCIONAR);
        EXPECT_EQ(Gestor(d).TextoEstado(), Estado("obra.bse", 1));
        EXPECT_EQ(Gestor(d).HayFichero, 1);
        d.SaveScreen("gestor_bases");
        d.End(IDOK);
    });
    EXPECT_EQ(Proyecto(), antes);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 60)})) << "Editar without a file";
}

TEST_F(GestoresFicheros, AProjectFileThatCannotBeReadClosesTheManager)
{
    // The project now points at a file that does not exist, so the managers fail while opening,
    // before any click.
    std::snprintf(ProyectoActual, sizeof ProyectoActual, "%s", Ruta("falta.prj").c_str());
    // Allowed and not expected, since these managers should close by themselves. If one did open,
    // the script would end it and DoModal would still return.
    for (int plantilla : {IDD_OP_EJES, IDD_OP_LONGITUDINALES, IDD_OP_LEVANTAMIENTO})
        dialogos.Allow(plantilla, [](DialogDriver& d) { d.End(IDOK); });
    // The alignment manager reports the failure as a plain cancel, the other two with a result of
    // their own. All three show the same message first.
    EXPECT_EQ(COpEjeDlg().DoModal(), IDCANCEL);
    EXPECT_EQ(COpLonDlg().DoModal(), RESULTADO_PROYECTO_ILEGIBLE);
    EXPECT_EQ(COpLevDLG().DoModal(), RESULTADO_PROYECTO_ILEGIBLE);
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>(3, LeeMensaje(0, 5, 27)));
}

TEST_F(GestoresFicheros, AProjectFileThatCannotBeRewrittenIsToldAndStaysWhole)
{
    Fichero("obra.per", "");
    AsignarRutaProyecto(Ruta("obra.per").c_str(), TIPO_PERALTES);
    const std::string antes = Proyecto();
    ficheros.Choose(Ruta("nuevo.per"));
    // Set up only after AsignarRutaProyecto has written the project, so the write that is refused
    // is the one Nuevo causes and not the preparation's.
    RenombradoRehusado rehusado("obra.prj", 1);
    Ejecutar<COpPerDlg>(IDD_OP_PERALTES, [&](DialogDriver& d) {
        d.Click(IDC_OP_NUEVO);
        EXPECT_EQ(Gestor(d).HayFichero, 0) << "the project still names its old file";
        d.End(IDOK);
    });
    EXPECT_EQ(Proyecto(), antes);
    EXPECT_EQ(Registrada(TIPO_PERALTES), Ruta("obra.per"));
    // The notice of the new file comes first and the refusal second: the file is created before
    // the project is rewritten.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 71), LeeMensaje(0, 5, 37)}));
}

TEST_F(GestoresFicheros, TheEditorOpensOnANewRecordForAnEmptyFileAndOnTheRecordsOtherwise)
{
    const struct {
        const char* contenido;
        int modo;
        const char* por;
    } casos[] = {
        {"", 1, "no records: a new record"},
        {"100.000 2.000 -1.500\n200.000 3.000 -3.000\n", 2, "records: browsing them"},
    };
    for (const auto& c : casos) {
        Fichero("obra.per", c.contenido);
        AsignarRutaProyecto(Ruta("obra.per").c_str(), TIPO_PERALTES);
        // A value that is neither mode, so an editor that did not open cannot pass for one that
        // did.
        int modo = -1;
        std::string ruta;
        // Queued before the manager runs, because the click on Editar opens the editor inside the
        // manager's own script. Mode and path are copied out here, while the editor still exists.
        dialogos.ExpectClass<CEditarPeralteDLG>([&](DialogDriver& e) {
            auto& editor = dynamic_cast<CEditarPeralteDLG&>(e.Dialog());
            modo = editor.ModoApertura;
            ruta = editor.RutaFichero;
            e.End(IDCANCEL);
        });
        Ejecutar<COpPerDlg>(IDD_OP_PERALTES, [&](DialogDriver& d) {
            d.Click(IDC_OP_EDITAR);
            d.End(IDOK);
        });
        EXPECT_EQ(modo, c.modo) << c.por;
        EXPECT_EQ(ruta, Ruta("obra.per")) << c.por;
    }
}

TEST_F(GestoresFicheros, TheFieldBookChoiceEmptiesTheScratchFileAndForgetsTheRestoredStation)
{
    const std::string otro = Fichero("otro.lea", "");
    const std::string libreta = Fichero("campo.lea", "");
    std::snprintf(NombreLibreta, sizeof NombreLibreta, "libreta");
    // Folder and name are joined without a separator, so the path relies on CarpetaPrograma ending
    // in one. NombreLibreta, set just above, gives the name.
    const std::string borrador = std::string(CarpetaPrograma) + "libreta.$$$";
    // The scratch file needs some content beforehand, or its emptying could not be seen.
    ASSERT_TRUE(platform::ReplaceFileContents(borrador, "lectura pendiente\n"));
    // The first choice answers Seleccionar, the second Borrar, which therefore deletes a book that
    // is not the current one.
    ficheros.Choose(libreta);
    ficheros.Choose(otro);
    cuadros.answers = {IDYES, IDOK};
    EstacionRecuperada = 1;
    Ejecutar<COpLevDLG>(IDD_OP_LEVANTAMIENTO, [&](DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_OP_EDITAR));
        EXPECT_EQ(Gestor(d).TextoEstado(), "No hay fichero seleccionado\n" + std::string(50, ' '));
        d.Click(IDC_OP_SELECCIONAR);
        EXPECT_EQ(Registrada(TIPO_LEVANTAMIENTO), libreta);
        EXPECT_EQ(EstacionRecuperada, 0);
        d.SaveScreen("gestor_levantamiento");
        // Raised again because the selection has just cleared it. Without this, the check after
        // Borrar would hold even if Borrar did nothing to it.
        EstacionRecuperada = 1;
        d.Click(IDC_OP_BORRAR);
        EXPECT_EQ(EstacionRecuperada, 0) << "a field book deleted that was not the current one";
        EXPECT_EQ(Registrada(TIPO_LEVANTAMIENTO), libreta);
        d.End(IDOK);
    });
    std::string resto;
    platform::ReadFileContents(borrador, resto);
    EXPECT_EQ(resto, "");
    // The field book has a deletion notice of its own, a different message from the one the
    // alignment manager shows.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{Pregunta(otro), LeeMensaje(2, 8, 66)}));
    platform::RemoveFile(borrador);
}

// Vertices (0,0), (30,40), (30,100), (90,100): segments of 50, 60 and 60 m
// at azimuths atan2(30, 40) = 36.8699 degrees = 40.9666 gon, 0 and 100 gon.
InfoElementoCAD Polilinea(std::initializer_list<std::pair<double, double>> vertices)
{
    // Builds by hand what picking a polyline would give: the element's text and one "V" detail for
    // each vertex, in drawing order, with height 0.
    InfoElementoCAD info;
    info.FijarTexto("polilinea");
    for (const auto& [x, y] : vertices)
        info.AnadirDetalle("V", x, y, 0.0, "");
    return info;
}

TEST_F(GestoresFicheros, APolylineBecomesAnAlignmentOfStraightsWithRunningChainages)
{
    const std::string salida = Ruta("poligonal.eje");
    // Each row carries the running chainage, the vertex and the azimuth of the segment that starts
    // there: 0, then 50, 50 + 60 = 110 and 110 + 60 = 170. No segment starts at the last vertex,
    // so its row repeats the azimuth before it.
    ASSERT_EQ(COpEjeDlg::EscribirEjeDesdePolilinea(Polilinea({{0, 0}, {30, 40}, {30, 100}, {90, 100}}),
                                                   salida.c_str()),
              1);
    EXPECT_EQ(Contenido("poligonal.eje"), "0.000\t0.000\t0.000\t40.9666\t0.000\t0.000\n"
                                          "50.000\t30.000\t40.000\t0.0000\t0.000\t0.000\n"
                                          "110.000\t30.000\t100.000\t100.0000\t0.000\t0.000\n"
                                          "170.000\t90.000\t100.000\t100.0000\t0.000\t0.000\n");
    Vector<Eje_t> eje;
    ASSERT_EQ(LeerFicheroEje(eje, salida.c_str()), 1) << "read back as an alignment table";
    ASSERT_EQ(eje.NumElementos(), 4);
    EXPECT_DOUBLE_EQ(eje[2].pk, 110.0);
    EXPECT_EQ(cuadros.Texts().size(), 0u);
}

TEST_F(GestoresFicheros, APolylineOfOneVertexOrAFileThatCannotBeWrittenLeavesNothingBehind)
{
    // A file with content, so it shows that the vertex check comes before the file is opened for
    // writing: one vertex makes no segment, and the old row is still there.
    const std::string anterior = Fichero("anterior.eje", "0.000\t1.000\t2.000\t100.0000\t0.000\t0.000\n");
    EXPECT_EQ(COpEjeDlg::EscribirEjeDesdePolilinea(Polilinea({{5, 5}}), anterior.c_str()), 0);
    EXPECT_EQ(Contenido("anterior.eje"), "0.000\t1.000\t2.000\t100.0000\t0.000\t0.000\n") << "file untouched";
    EXPECT_EQ(COpEjeDlg::EscribirEjeDesdePolilinea(Polilinea({}), Ruta("vacio.eje").c_str()), 0);
    EXPECT_FALSE(platform::FileExists(Ruta("vacio.eje")));
    // Two vertices pass the vertex check, so what fails here is the writing: the folder "falta"
    // does not exist. The message differs accordingly.
    EXPECT_EQ(COpEjeDlg::EscribirEjeDesdePolilinea(Polilinea({{0, 0}, {1, 1}}), Ruta("falta/eje.eje").c_str()), 0);
    EXPECT_EQ(cuadros.Texts(),
              (std::vector<std::string>{LeeMensaje(0, 3, 97), LeeMensaje(0, 3, 97), LeeMensaje(0, 3, 98)}));
}

// The owner's second round: a polyline of the project's drawing picked with
// the information tool and written as the alignment file the user names.
TEST_F(GestoresFicheros, APolylineOfTheDrawingPickedWithTheInformationToolIsWrittenAsAnAlignment)
{
    const std::string dxf = Ruta("calle.dxf");
    // One open LWPOLYLINE on layer EJES with three vertices: (1000, 2000), (1030, 2040) and (1030,
    // 2100). Its segments are 50 and 60 m long, as in the first part of the hand-made polyline
    // above.
    ASSERT_TRUE(platform::ReplaceFileContents(dxf, "0\nSECTION\n2\nENTITIES\n"
                                                   "0\nLWPOLYLINE\n8\nEJES\n90\n3\n70\n0\n"
                                                   "10\n1000.0\n20\n2000.0\n10\n1030.0\n20\n2040.0\n"
                                                   "10\n1030.0\n20\n2100.0\n"
                                                   "0\nENDSEC\n0\nEOF\n"));
    ASSERT_EQ(AsignarRutaProyecto(dxf.c_str(), TIPO_CARTOGRAFIA), 1);
    InstalarImportadorDXF();
    // Layer visibility and the stored view are static in CBrenzCAD and outlast the dialog. They
    // are cleared before the run and again after it, so the drawing starts from its own extents
    // and later tests do too.
    CBrenzCAD::OlvidarVisibilidadCapas();
    CBrenzCAD::BorrarVistaEstatica(1);
    const std::string salida = Ruta("calle.eje");
    ficheros.Choose(salida);
    // The script does nothing: the reading dialog ends without its help.
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        // The clicks below depend on the drawn view, so they wait until the drawing has finished.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        CBrenzCAD& cad = dlg.Dibujo();
        CRect rect;
        // GetWindowRect gives screen coordinates, while the clicks are given in those of the
        // dialog, hence the conversion.
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        const int opcion = cad.MenuActual()->BuscarOpcion(BMP_INFO);
        ASSERT_GE(opcion, 0) << "the information option";
        // The option is looked up by its bitmap, not by a fixed place. Options are 24 pixels wide,
        // so this hits the middle of one: option 3 would be clicked at 24 * 3 + 12 = 84 from the
        // left edge.
        d.ClickAt(rect.left + 24 * opcion + 12, rect.top + 12);
        ASSERT_EQ(cad.Modo(), MODO_INFORMACION);
        Punto3D p;
        cad.MundoAPantalla(&p, Punto3D{1000.0, 2000.0, 0.0});
        // The drawing begins under the menu, so the menu's height is added to y. The click lands 2
        // pixels right of the first vertex and 2 above it, on the side where the segment to (1030,
        // 2040) leaves.
        d.ClickAt(rect.left + static_cast<int>(p.x) + 2, rect.top + cad.AltoMenu() + static_cast<int>(p.y) - 2);
        // The condition is never true, so this is a plain pause in which the dialog goes on
        // handling messages before the picture is taken.
        d.WaitUntil([] { return false; }, 150);
        d.SaveScreen("gestor_ejes_polilinea", 1);
        AceptarTitulo(d);
    });
    Ejecutar<COpEjeDlg>(IDD_OP_EJES, [](DialogDriver& d) {
        d.Click(IDC_OP_POLILINEA);
        d.End(IDOK);
    });
    // Chainages 0, 50 and 110. The second segment runs straight north, azimuth 0, and the last row
    // repeats it.
    EXPECT_EQ(Contenido("calle.eje"), "0.000\t1000.000\t2000.000\t40.9666\t0.000\t0.000\n"
                                      "50.000\t1030.000\t2040.000\t0.0000\t0.000\t0.000\n"
                                      "110.000\t1030.000\t2100.000\t0.0000\t0.000\t0.000\n");
    EXPECT_TRUE(platform::FileExists(Ruta("calle.bin"))) << "the drawing converted first";
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 73)}));
    CBrenzCAD::OlvidarVisibilidadCapas();
    CBrenzCAD::BorrarVistaEstatica(1);
}

TEST_F(GestoresFicheros, AProjectWithoutADrawingHasNoPolylineToConvert)
{
    Ejecutar<COpEjeDlg>(IDD_OP_EJES, [](DialogDriver& d) {
        d.Click(IDC_OP_POLILINEA);
        d.End(IDOK);
    });
    // The missing drawing is told before a file name is asked for: one message and no file dialog.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 59)}));
    EXPECT_EQ(ficheros.Shown().size(), 0u);
}

TEST_F(GestoresFicheros, TheChainageOfADesignatedPointAndNothingBeyondTheAlignment)
{
    // A straight eastwards from (1000, 2000), 100 m long.
    Eje_t tabla[3]{};
    // The table has room for three rows but only two are filled, and the calls pass 2 as the
    // count.
    tabla[0].pk = 0.0;
    tabla[0].x = 1000.0;
    tabla[0].y = 2000.0;
    tabla[0].azimut = 100.0;
    tabla[1].pk = 100.0;
    tabla[1].x = 1100.0;
    tabla[1].y = 2000.0;
    tabla[1].azimut = 100.0;
    // The point lies 5 m south of the straight and 40 m along it, so the chainage is that of its
    // foot on the axis, 1040 - 1000 = 40. X and Y are those of the point itself, not of the foot.
    EXPECT_EQ(COpEjeDlg::TextoPkEnPunto(1040.0, 1995.0, 2, tabla),
              std::string(LeeMensaje(0, 1, 80)) + ": 40.000\nX: 1040.000\nY: 1995.000\n" + LeeMensaje(0, 1, 94) +
                  ": 100.0000\n" + LeeMensaje(0, 2, 18) + ": 0.000\n" + LeeMensaje(0, 1, 95) + ": 0.000\n");
    // This point is on the straight's line but 10 m before its start. The answer is an empty text,
    // not a negative chainage.
    EXPECT_EQ(COpEjeDlg::TextoPkEnPunto(990.0, 2000.0, 2, tabla), "") << "before the start";
}

TEST_F(GestoresFicheros, ThreeResultsBecomePointsOneTwoThreeInAFileOutsideTheProject)
{
    // Each row holds two sets of coordinates and then the first minus the second: 356193.868 -
    // 356193.864 = 0.004. The points must take the first set, and the two differ enough for the
    // comparison below to tell them apart.
    const std::string resultados = Fichero(
        "obra.res",
        "09:12:40 14/ 5/2024\t356193.868\t4613487.677\t713.241\tBORDE\tP.K. 40 izq.\t356193.864\t4613487.683\t713.230\t0.004\t-0.006\t0.011\t\n"
        "09:15:02 14/ 5/2024\t356200.190\t4613484.706\t713.236\tBORDE\tP.K. 40 dcha.\t356200.198\t4613484.703\t713.230\t-0.008\t0.003\t0.006\t\n"
        "09:18:27 14/ 5/2024\t356202.382\t4613505.789\t713.626\tEJE\tP.K. 60\t356202.380\t4613505.780\t713.630\t0.002\t0.009\t-0.004\t\n");
    AsignarRutaProyecto(resultados.c_str(), TIPO_RESULTADOS);
    const std::string puntos = Ruta("replanteados.pun");
    ficheros.Choose(puntos);
    Ejecutar<COpResultadosDlg>(IDD_OP_RESULTADOS, [](DialogDriver& d) {
        d.SaveScreen("gestor_resultados");
        d.Click(IDC_OP_A_PUNTOS);
        d.End(IDOK);
    });
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{LeeMensaje(0, 4, 71)}));
    Vector<Pun_t> leidos;
    ASSERT_EQ(LeerFicheroPuntos(leidos, puntos.c_str()), 1);
    ASSERT_EQ(leidos.NumElementos(), 3);
    // Names are running numbers in row order. The code joins two fields of the row, the second in
    // brackets: BORDE and P.K. 60 would give "BORDE(P.K. 60)".
    const struct {
        const char* nombre;
        double x, y, z;
        const char* codigo;
    } esperados[] = {{"1", 356193.868, 4613487.677, 713.241, "BORDE(P.K. 40 izq.)"},
                     {"2", 356200.190, 4613484.706, 713.236, "BORDE(P.K. 40 dcha.)"},
                     {"3", 356202.382, 4613505.789, 713.626, "EJE(P.K. 60)"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(leidos[i].nombre, esperados[i].nombre);
        // Half a unit of the third decimal, the precision of the file. A coordinate from the wrong
        // set would be off by more.
        EXPECT_NEAR(leidos[i].x, esperados[i].x, 0.0005);
        EXPECT_NEAR(leidos[i].y, esperados[i].y, 0.0005);
        EXPECT_NEAR(leidos[i].z, esperados[i].z, 0.0005);
        EXPECT_STREQ(leidos[i].codigo, esperados[i].codigo);
    }
    EXPECT_EQ(Registrada(TIPO_PUNTOS), Ruta("obra.pun")) << "the points file stays the project's";
}

// "Crear Base" asks for a bases file first, then offers the ways of creating one.
TEST_F(GestoresFicheros, CreatingABaseNeedsTheProjectsBasesFile)
{
    // The order matters: the pass with a file registers it in the project, so run first it would
    // leave none for the pass without.
    for (const bool conFichero : {false, true}) {
        SCOPED_TRACE(conFichero ? "with a bases file" : "without one");
        if (conFichero) {
            ficheros.Choose(Fichero("bases.bse", "B1 1000.000 2000.000 100.000\n"));
            cuadros.answers = {IDOK};
        }
        bool abiertos = false;
        // Allowed and not expected, because in the first pass this dialog must not open. The flag
        // tells which of the two happened.
        dialogos.Allow(IDD_METODOS_CREAR_BASE, [&](DialogDriver& m) {
            abiertos = true;
            m.End(IDCANCEL);
        });
        Ejecutar<COpBseDlg>(IDD_OP_BASES, [&](DialogDriver& d) {
            if (conFichero)
                d.Click(IDC_OP_SELECCIONAR);
            // Drops whatever the selection showed, so the texts compared below come from the
            // creation button alone.
            cuadros.shown.clear();
            d.Click(IDC_OP_CREAR_BASE);
            d.End(IDOK);
        });
        EXPECT_EQ(abiertos, conFichero);
        EXPECT_EQ(cuadros.Texts(), conFichero ? std::vector<std::string>{}
                                              : std::vector<std::string>{LeeMensaje(0, 4, 54)});
    }
}

// "Eje a partir de Puntos" on a set-up station: the alignment file chosen to
// save is the one the field dialog writes; a cancelled choice opens nothing.
// The straight goes after what the file holds: the file dialog asks nothing
// of replacing it.
TEST_F(GestoresFicheros, AnAlignmentFromPointsIsTakenIntoTheFileChosen)
{
    // The command needs a station set up on a base, so both are given before the manager opens.
    std::snprintf(BaseActual, sizeof BaseActual, "%s", "B1");
    EstacionEstablecida = 1;
    const std::string destino = Ruta("campo.eje");
    for (const bool elegido : {false, true}) {
        SCOPED_TRACE(elegido ? "a file chosen" : "the choice cancelled");
        if (elegido) {
            ficheros.Choose(destino);
            // The one question here is about the station. The file does not exist yet, so there
            // are no rows to ask about adding after.
            cuadros.answers = {IDYES};
        } else {
            ficheros.Cancel();
        }
        // Stays empty when the field dialog never opens, which is what the cancelled pass expects.
        std::string recibido;
        dialogos.Allow(IDD_TOMA_EJE, [&](DialogDriver& t) {
            recibido = dynamic_cast<CTomaEjeDLG&>(t.Dialog()).FicheroEje;
            t.End(IDCANCEL);
        });
        Ejecutar<COpEjeDlg>(IDD_OP_EJES, [&](DialogDriver& d) {
            d.Click(IDC_OP_EJE_PUNTOS);
            d.End(IDOK);
        });
        EXPECT_EQ(recibido, elegido ? destino : std::string());
        ASSERT_FALSE(ficheros.Shown().empty());
        // Shown() grows over both passes, so the last entry is this pass's dialog: one for saving,
        // but without the question about replacing.
        EXPECT_FALSE(ficheros.Shown().back().open);
        EXPECT_FALSE(ficheros.Shown().back().confirm_overwrite);
    }
}

// The pixels of the status line at the bottom of a manager, as drawn.
std::vector<COLORREF> LineaEstado(CDialog& gestor)
{
    // Reads the bottom 27 pixel rows of the client area from the live window, so it can only be
    // called from a script, while the dialog is open. Pixels show whether the line was really
    // repainted, which the text in memory would not.
    CRect cliente;
    gestor.GetClientRect(&cliente);
    CClientDC dc(&gestor);
    std::vector<COLORREF> pixeles;
    for (int y = cliente.bottom - 27; y < cliente.bottom; ++y)
        for (int x = cliente.left; x < cliente.right; ++x)
            pixeles.push_back(dc.GetPixel(x, y));
    return pixeles;
}

// The status line counts the records of the shown file as an action left
// them: a straight taken into it ("Eje a partir de Puntos"), an element
// confirmed in the editor. After the action it shows what a manager opened
// afresh on that file shows, no longer what it showed before.
TEST_F(GestoresFicheros, TheRecordCountFollowsAnActionOnTheShownFile)
{
    std::snprintf(BaseActual, sizeof BaseActual, "%s", "B1");
    EstacionEstablecida = 1;
    // Three rows for two straights, since the end point has a row of its own. That makes 3 the
    // count shown before either action.
    const char* const dosRectas = "0.000\t0.000\t0.000\t100.0000\t0.000\t0.000\n"
                                  "100.000\t100.000\t0.000\t100.0000\t0.000\t0.000\n"
                                  "150.000\t150.000\t0.000\t100.0000\t0.000\t0.000\n";
    // From 3 rows, the straight adds its start and its end, giving 5, while the editor adds a
    // single element, giving 4.
    const struct {
        const char* caso;
        int boton;
        int filas;  // in the file afterwards
    } casos[] = {
        {"a straight of two rows taken into it", IDC_OP_EJE_PUNTOS, 5},
        {"the element being entered confirmed in the editor", IDC_OP_EDITAR, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string obra = Fichero("obra.eje", dosRectas);
        ASSERT_EQ(AsignarRutaProyecto(obra.c_str(), TIPO_EJE), 1);
        cuadros.shown.clear();
        if (c.boton == IDC_OP_EJE_PUNTOS) {
            ficheros.Choose(obra);
            cuadros.answers = {IDYES, IDYES};  // the station, then after what the file holds
            dialogos.Expect(IDD_TOMA_EJE, [](DialogDriver& t) {
                // A straight from (500, 0) to (600, 0), starting at chainage 500, well past the
                // 150 where the file ends.
                t.SetText(IDC_TE_PK, "500");
                const std::pair<int, const char*> campos[] = {
                    {IDC_TE_X_INICIAL, "500"}, {IDC_TE_Y_INICIAL, "0"}, {IDC_TE_Z_INICIAL, "0"},
                    {IDC_TE_X_FINAL, "600"},   {IDC_TE_Y_FINAL, "0"},   {IDC_TE_Z_FINAL, "0"}};
                for (const auto& [id, texto] : campos)
                    t.SetText(id, texto);
                t.Click(IDC_TE_ACEPTAR);
            });
        } else {
            cuadros.answers = {IDYES};  // save
            dialogos.Expect(IDD_EDITAR_EJE, [](DialogDriver& e) {
                // Only the length is typed, and accepting the dialog then brings up the question
                // to save that is answered above.
                e.SetText(IDC_EE_LONGITUD, "80");
                AceptarTitulo(e);
            });
        }
        std::vector<COLORREF> antes, despues, nuevo;
        Ejecutar<COpEjeDlg>(IDD_OP_EJES, [&](DialogDriver& d) {
            antes = LineaEstado(d.Dialog());
            d.Click(c.boton);
            // Read in the same manager straight after the click, before it closes. A manager
            // opened again would count afresh and hide a stale line.
            despues = LineaEstado(d.Dialog());
            d.End(IDOK);
        });
        EXPECT_EQ(ContarRegistros(obra.c_str()), c.filas);
        // A second manager on the same file serves as the reference: its text is checked against
        // the expected count and its pixels are kept for the comparison.
        Ejecutar<COpEjeDlg>(IDD_OP_EJES, [&](DialogDriver& d) {
            EXPECT_EQ(Gestor(d).TextoEstado(), Estado("obra.eje", c.filas));
            nuevo = LineaEstado(d.Dialog());
            d.End(IDOK);
        });
        // Shows first that the old and the new count do differ in pixels. Otherwise the equality
        // that follows would prove nothing.
        EXPECT_NE(antes, nuevo) << "the count it showed before";
        EXPECT_TRUE(despues == nuevo) << "the status line after the action";
    }
}

} // namespace
} // namespace ostrel::testing
