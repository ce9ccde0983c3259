// The project-data loader on a small road project (an alignment with an arc,
// two kerbs coded as lines, trees and a manhole with code symbols, two
// bases): the layers and items each content code makes, in a drawing window
// dialog as the features open it, and the content codes that find nothing.
// Screens of the loaded project go to build/screens/.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "cad/CDatoListaDLG.h"
#include "cad/CPuntosProyectoCAD.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/Proyecto.h"
#include "data/SimbolosCodigos.h"
#include "data/TransversalActual.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/exchange/ImagenesPrueba.h"
#include "tests/TestFolders.h"
#include "tests/cad/ElementosDibujo.h"

namespace {

using ostrel::testing::DialogDriver;

// Each test rebuilds a small project in a private folder, lets the loader fill a drawing window
// and judges the result mainly by counting elements per layer. The project reaches the loader
// through global buffers (ProyectoActual, CarpetaProyecto, BaseActual, TransversalActual) and the
// paths registered in the project, so these are set before loading and cleared by the destructor.
// Cargar opens a notice dialog, so a script for IDD_LEYENDO has to be queued before it is called.
// Some tests use the fixture's bare window, others go through the full drawing dialog, where the
// loading runs inside a callback.
const char* const FICHEROS[] = {"plano.pun", "plano.bse", "plano.eje", "plano.bdc", "plano.smb"};

class CargaProyecto : public ::testing::Test {
protected:
    CargaProyecto()
    {
        ostrel::platform::CreateFolder(carpeta);
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        ostrel::platform::ReplaceFileContents(RutaConfiguracion, "");
        CrearConfiguracionPorDefecto();
        ConfiguracionActual.mostrarBarraEstado = 0;
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%splano.prj", carpeta.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        CrearProyecto(ProyectoActual, 0);
        // The fixtures are copied, not used in place, because several tests rewrite or empty
        // plano.pun and plano.smb.
        for (const char* f : FICHEROS) {
            std::string datos;
            ostrel::platform::ReadFileContents(ostrel::testing::SourceFolder() + "/tests/fixtures/cad/" + f, datos);
            ostrel::platform::ReplaceFileContents(carpeta + f, datos);
        }
        // The number is the kind of file: 4 points, 0 bases, 1 alignment, 6 codes library.
        // plano.smb gets no entry of its own; it only has to lie beside plano.bdc for its symbols
        // to be found.
        AsignarRutaProyecto(Ruta("plano.pun").c_str(), 4);
        AsignarRutaProyecto(Ruta("plano.bse").c_str(), 0);
        AsignarRutaProyecto(Ruta("plano.eje").c_str(), 1);
        AsignarRutaProyecto(Ruta("plano.bdc").c_str(), 6);
        // Lower case on purpose: a later test checks that the current base is recognised whatever
        // its letter case.
        std::strcpy(BaseActual, "b1");
        // Layer visibility and the static view belong to the class, not to one window, so they are
        // reset here and again in the destructor to keep one test from changing the next.
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
        ventana.FijarTamanoVentana(370, 280);
        ventana.Inicializar();
    }
    ~CargaProyecto() override
    {
        ProyectoActual[0] = CarpetaProyecto[0] = RutaConfiguracion[0] = BaseActual[0] = TransversalActual[0] = '\0';
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }

    // carpeta already ends in a slash, so the bare file name is appended.
    std::string Ruta(const char* nombre) const { return carpeta + nombre; }

    // Elements per layer of the window (each point of the project's points
    // item and each segment of a coded line's item counted), empty layers
    // included, the window's own status layer left out.
    static std::map<std::string, int> Capas(CBrenzCAD& cad)
    {
        std::map<std::string, int> capas;
        CListaCapas& lista = const_cast<CListaCapas&>(cad.Capas());
        for (int i = 0; i < lista.NumCapas(); i++) {
            CCapaCAD& capa = lista.Capa(i);
            if (std::strcmp(capa.Nombre(), cad.NombreCapaEstado()) == 0)
                continue;
            // A layer with nothing on it is stored with 0, which lets a test tell an empty layer
            // from one that was never made, whose name has no entry at all.
            capas[capa.Nombre()] = prueba_cad::ElementosDibujo(capa);
        }
        return capas;
    }
    // Loads the codes into a bare window through the loader's dialog.
    std::map<std::string, int> Cargar(std::initializer_list<int> codigos)
    {
        Vector<int> lista(128);
        for (int c : codigos)
            lista.Anadir(c);
        // Queued before the call because Cargar opens this dialog. The empty script leaves the
        // notice to close by itself, and Cargar then returns 1; a notice ended by its script
        // returns the code it was ended with.
        dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
        // A new loader for each call: a loader keeps the codes of its earlier calls and would load
        // them again. The window is shared, though, so its layers pile up unless the test removes
        // them.
        CBrenzcadLeyendoDlg cargador;
        EXPECT_EQ(cargador.Cargar(&ventana, &lista, ""), 1);
        return Capas(ventana);
    }

    // Members are built in this order and destroyed in reverse, so the catalogues, the message
    // recorder and the dialog scripts exist before the window and outlive it.
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "plano/";
    CBrenzCAD ventana;

    // Layer names are read from the catalogue instead of being written out. In group 4, 134 is the
    // points layer, 135 the bases, 142 the alignment and 144 the current cross section.
    static std::string C(int c, int g, int n) { return LeeMensaje(c, g, n); }
};

// The fill routine of a feature's drawing: the loader, the menu, a redraw.
struct Relleno {
    // Borrowed from the test, which must keep the loader alive until the drawing dialog has
    // closed.
    CBrenzcadLeyendoDlg* cargador = nullptr;
    std::string pantallaCargador;
};

// The dialog hands back the untyped pointer given to FijarCallbackDibujo, so that pointer has to
// be a Relleno for the cast to hold.
void Rellenar(CBrenzCAD* ventana, void* argumento)
{
    auto* relleno = static_cast<Relleno*>(argumento);
    Vector<int> codigos(128);
    for (int c : {CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS, CONTENIDO_BASES, CONTENIDO_EJE})
        codigos.Anadir(c);
    relleno->cargador->Cargar(ventana, &codigos, "");
    ventana->CrearMenuPrincipal();
    ventana->AnadirOpcionMenu(BMP_INFO, BMP_INFO_PULSADO, CBrenzCAD::MenuInfo, ventana, 0, 1, 1);
    // The loader travels as an integer, so it is first converted to CargadorDatosCAD, the type the
    // menu handler deals with. Converting the derived pointer directly could give another address
    // if that base is not at the start of the object.
    ventana->AnadirOpcionMenu(BMP_FACTOR, BMP_FACTOR_PULSADO, CBrenzCAD::MenuFactor, ventana,
                              reinterpret_cast<std::intptr_t>(static_cast<CargadorDatosCAD*>(relleno->cargador)), 0, 0);
    ventana->MostrarMenu();
    ventana->Regenerar();
    ventana->Redibujar();
}

// Both scripts are queued before DoModal. The drawing dialog runs Rellenar, and the loader's
// notice opens from inside it.
TEST_F(CargaProyecto, AFeaturesDrawingShowsTheProjectOnItsLayers)
{
    CBrenzcadLeyendoDlg cargador;
    Relleno relleno{&cargador, ""};
    CCadDlg dlg;
    dlg.FijarCallbackDibujo(Rellenar, &relleno);
    dlg.MostrarEstado = false;
    std::strcpy(dlg.Titulo, "Plano");
    dialogos.Expect(IDD_LEYENDO, [&](DialogDriver& d) {
        d.SaveScreen("cad_cargando", 1);
        EXPECT_FALSE(d.Text(IDC_LEYENDO_MENSAJE).empty());
    });
    // Declared outside the script so that the counts survive the dialog and can be compared after
    // DoModal returns.
    std::map<std::string, int> capas;
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        // A failed ASSERT returns from this lambda alone, not from the test; capas would then
        // still be empty.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        CBrenzCAD& cad = dlg.Dibujo();
        // Counted before the information touch, so that nothing the touch may add to the window
        // enters the counts.
        capas = Capas(cad);
        // The condition is never true, so this simply lets 200 ms pass before the screen is saved.
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("cad_proyecto_cargado", 1);
        // The information option, then a touch near the manhole (point 35).
        const int info = cad.MenuPrincipal().BuscarOpcion(BMP_INFO);
        // Aims at the middle of a menu cell 24 pixels wide: option 0 is touched at x = 12, option
        // 2 at x = 60.
        cad.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, 24 * info + 12, 12);
        EXPECT_EQ(cad.Modo(), MODO_INFORMACION);
        Punto3D pozo;
        cad.MundoAPantalla(&pozo, Punto3D{1059.535, 2035.462, 0});
        // MundoAPantalla gives a position within the drawing, which lies below the menu, so the
        // menu's height is added to y. The extra 3 and 2 pixels make it a near miss, which must
        // still pick the point.
        cad.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, static_cast<int>(pozo.x) + 3,
                                 static_cast<int>(pozo.y) + cad.AltoMenu() + 2);
        EXPECT_NE(std::string(cad.ElementoDesignado().texto).find("35"), std::string::npos)
            << cad.ElementoDesignado().texto;
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("cad_proyecto_info", 1);
        d.End(IDOK);
    });
    dlg.DoModal();

    const std::map<std::string, int> esperadas = {
        {"BORDES", 28},     // two kerbs of 15 points: 14 segments each
        {C(0, 4, 134), 35}, {C(0, 4, 138), 0}, {C(0, 4, 136), 0}, {C(0, 4, 137), 0},
        {"VEGETACION", 0},  // the symbol layers of the codes with symbols
        {"POZOS", 0},       {C(0, 4, 135), 2}, {C(0, 4, 142), 1},
    };
    // The whole map is compared, so an unexpected layer fails as surely as a wrong count. The
    // symbol layers hold 0 because the symbols belong to the single points item on the points
    // layer.
    EXPECT_EQ(capas, esperadas);
    EXPECT_TRUE(cuadros.shown.empty());
}

TEST_F(CargaProyecto, BasesPointsAndTheAlignmentAsTheCodesAsk)
{
    std::map<std::string, int> capas = Cargar({CONTENIDO_BASES, CONTENIDO_EJE});
    EXPECT_EQ(capas[C(0, 4, 135)], 2);
    EXPECT_EQ(capas[C(0, 4, 142)], 1);
    // Asked with count, since operator[] would create the missing entry and hide the difference
    // between an absent layer and an empty one.
    EXPECT_EQ(capas.count(C(0, 4, 134)), 0u);
    CListaCapas& lista = const_cast<CListaCapas&>(ventana.Capas());
    CCapaCAD& bases = lista.Capa(lista.BuscarCapa(C(0, 4, 135).c_str()));
    EXPECT_EQ(bases.Elemento(0)->Color(), RGB(255, 0, 0)) << "the current base, named in other letter case";
    EXPECT_NE(bases.Elemento(1)->Color(), RGB(255, 0, 0));

    // Without this the bases and the alignment of the first load would still be counted and the
    // map could not come out empty.
    ventana.EliminarCapas();
    capas = Cargar({CONTENIDO_LINEAS_CODIGOS, CONTENIDO_TOMA_LONGITUDINAL, CONTENIDO_SECCIONES_TOMA});
    EXPECT_TRUE(capas.empty()) << "modifiers alone load nothing, and no section layer without sections";
}

TEST_F(CargaProyecto, PointsWithoutSymbolsStayOnThePointsLayerOnly)
{
    // Emptied before loading, while plano.bdc stays as it was: the codes are still known but none
    // has a symbol.
    ostrel::platform::ReplaceFileContents(Ruta("plano.smb"), "");
    const std::map<std::string, int> capas = Cargar({CONTENIDO_PUNTOS});
    EXPECT_EQ(capas.at(C(0, 4, 134)), 35);
    EXPECT_EQ(capas.count("VEGETACION"), 0u);
    EXPECT_EQ(capas.count("BORDES"), 0u) << "no coded lines without code 6";
    CListaCapas& lista = const_cast<CListaCapas&>(ventana.Capas());
    // All the project's points are one item, the first on the layer, which is why they are asked
    // for by index inside it.
    auto* puntos =
        dynamic_cast<CPuntosProyectoCAD*>(lista.Capa(lista.BuscarCapa(C(0, 4, 134).c_str())).Elemento(0));
    ASSERT_NE(puntos, nullptr);
    EXPECT_EQ(puntos->SimboloPunto(0), -1);
    EXPECT_EQ(puntos->NumSimbolos(), 0);
    EXPECT_STREQ(puntos->NombrePunto(0), "1");
}

// Each point keeps the symbol and layer the symbols file gives a point
// record of its code list, worked out here record by record.
TEST_F(CargaProyecto, EachPointsSymbolIsThatOfItsRecord)
{
    // The loader's result is compared with one worked out apart from it: the same points file is
    // read again and AsignarSimbolosPuntos fills in each record's symbol and font, with its layer
    // at the same index in capas.
    Cargar({CONTENIDO_PUNTOS});
    CListaCapas& lista = const_cast<CListaCapas&>(ventana.Capas());
    auto* puntos =
        dynamic_cast<CPuntosProyectoCAD*>(lista.Capa(lista.BuscarCapa(C(0, 4, 134).c_str())).Elemento(0));
    ASSERT_NE(puntos, nullptr);
    Vector<Pun_t> registros(128);
    ASSERT_EQ(LeerFicheroPuntos(registros, Ruta("plano.pun").c_str()), 1);
    Vector<codigo_t> capas(128);
    AsignarSimbolosPuntos(registros, Ruta("plano.bdc").c_str(), capas);
    // Fatal if it fails, because the loop below uses one index for both lists.
    ASSERT_EQ(puntos->NumPuntos(), registros.NumElementos());
    int conSimbolo = 0;
    for (int i = 0; i < registros.NumElementos(); i++) {
        SCOPED_TRACE(registros[i].nombre);
        // An index into the item's own table of symbols, not a point number; -1 means the point
        // has none.
        const int s = puntos->SimboloPunto(i);
        if (registros[i].simbolo[0] == '\0') {
            EXPECT_EQ(s, -1);
            continue;
        }
        conSimbolo++;
        ASSERT_GE(s, 0);
        EXPECT_STREQ(puntos->TextoSimbolo(s), registros[i].simbolo);
        EXPECT_STREQ(puntos->FuenteSimbolo(s), registros[i].atributoSimbolo);
        EXPECT_STREQ(puntos->CapaSimbolo(s), capas[i].texto);
        EXPECT_EQ(lista.ExisteCapa(capas[i].texto), 1) << "its layer is made";
    }
    // Keeps the test from passing on nothing: if no record had a symbol, the loop would never
    // reach the comparisons of text, font and layer.
    EXPECT_GT(conSimbolo, 2) << "the trees and the manhole";
}

TEST_F(CargaProyecto, ACodeThatFailsDoesNotStopTheCodesAfterIt)
{
    // The cross-section capture needs the points file; the project names none.
    QuitarRutaProyecto(Ruta("plano.pun").c_str(), 4);
    ostrel::platform::ReplaceFileContents(Ruta("obra.tra"), "10 -5 100 B\n10 5 100 B\n");
    std::snprintf(TransversalActual, sizeof TransversalActual, "%s", Ruta("obra.tra").c_str());
    // The capture that cannot work stands between two codes that can, so both neighbours must
    // still be drawn. Cargar also expects the usual result of 1, so the failure does not show in
    // the return value.
    const std::map<std::string, int> capas =
        Cargar({CONTENIDO_TRANSVERSAL_ACTUAL, CONTENIDO_TOMA_TRANSVERSALES, CONTENIDO_EJE});
    EXPECT_EQ(capas.at(C(0, 4, 142)), 1) << "the alignment after the failed capture is drawn";
    EXPECT_EQ(capas.at(C(0, 4, 144)), 1) << "and the current cross section across it";
}

TEST_F(CargaProyecto, ImagesLoadOnTheirOwnLayersAndThoseThatDoNotOpenAreSaid)
{
    ASSERT_TRUE(prueba_intercambio::JPEGCuadrantes(Ruta("ortofoto.jpg"), 40, 20));
    // The world file gives pixels of 1 by 1 and the centre of the top left one at (1000.5,
    // 2019.5), so the 40 by 20 image covers x from 1000 to 1040 and y from 2000 to 2020.
    ostrel::platform::ReplaceFileContents(Ruta("ortofoto.jpgw"), prueba_intercambio::Mundo(1.0, -1.0, 1000.5, 2019.5));
    AsignarRutaProyecto(Ruta("ortofoto.jpg").c_str(), 11);
    AsignarRutaProyecto(Ruta("sin_mundo.jpg").c_str(), 11);
    // Nothing is written at either .ecw path, so neither can open. Kind 11 takes several paths in
    // one project, and the notices are expected in the order the paths were assigned.
    AsignarRutaProyecto(Ruta("mapa.ecw").c_str(), 11);
    AsignarRutaProyecto(Ruta("vuelo.ecw").c_str(), 11);
    const std::map<std::string, int> capas = Cargar({CONTENIDO_IMAGENES, CONTENIDO_BASES});
    EXPECT_EQ(capas.at("ortofoto.jpg"), 1);
    EXPECT_EQ(capas.count("sin_mundo.jpg"), 0u) << "an image that does not load is discarded";
    EXPECT_EQ(capas.count("mapa.ecw"), 0u);
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{C(0, 9, 27) + "\n" + Ruta("mapa.ecw"),
                                                         C(0, 9, 27) + "\n" + Ruta("vuelo.ecw")}))
        << "each compressed image that does not open is told, the JPEG without world file is not";
    EXPECT_EQ(capas.at(C(0, 4, 135)), 2) << "the bases after the images still load";
}

// The points lines the loader passes over (a NUL byte in a code, a line of
// ten thousand characters, a line of words) are not drawn; the project's
// drawing names every one of them, in one message, once its window is filled.
TEST_F(CargaProyecto, ThePointsLinesNotReadAreToldByTheDrawing)
{
    // Kept so that each case starts from the 35 good lines; otherwise the second case would also
    // contain the damaged line of the first.
    std::string original;
    ostrel::platform::ReadFileContents(Ruta("plano.pun"), original);
    // Placed after the damaged lines, it shows that reading goes on past them: 35 points and this
    // one make the 36 expected below.
    const std::string bueno = "99 1001.000 2001.000 100.000 BORDE\n";
    // The text before the code takes 29 characters, so the line is exactly 10000 long without its
    // line end.
    const std::string largo = "37 1002.000 2002.000 100.000 " + std::string(10000 - 29, 'X') + "\n";
    // The length 36 is passed because a string built from the literal alone would stop at the NUL:
    // 29 characters up to the code, then BOR, the NUL, DE and the line end make 7 more.
    const struct {
        const char* por;
        std::string anadido;
        std::string aviso;
    } casos[] = {
        {"one line", std::string("36 1000.000 2000.000 100.000 BOR\0DE\n", 36) + bueno,
         "La línea 36 del fichero " + Ruta("plano.pun") + " no se ha podido leer: lo que contiene no se dibuja."},
        {"three lines of three kinds",
         std::string("36 1000.000 2000.000 100.000 BOR\0DE\n", 36) + largo + "una linea de palabras\n" + bueno,
         "Las líneas 36, 37 y 38 del fichero " + Ruta("plano.pun") +
             " no se han podido leer: lo que contienen no se dibuja."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        ostrel::platform::ReplaceFileContents(Ruta("plano.pun"), original + c.anadido);
        cuadros.shown.clear();
        Vector<int> lista(4);
        lista.Anadir(CONTENIDO_PUNTOS);
        dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
        CBrenzCAD lienzo;  // each load on a window of its own
        lienzo.FijarTamanoVentana(370, 280);
        lienzo.Inicializar();
        CBrenzcadLeyendoDlg cargador;
        cargador.Cargar(&lienzo, &lista, "");
        EXPECT_EQ(Capas(lienzo)[C(0, 4, 134)], 36) << "every point but those on the damaged lines";
        // The first of the unread lines, so 36 in both cases, although the second case has three.
        EXPECT_EQ(cargador.LineaPuntosNoLeida(), 36);
        EXPECT_TRUE(cuadros.shown.empty()) << "the loader itself says nothing: the drawing shown does";

        // Loads the same file a second time, now through the project's drawing, which needs its
        // own script for the notice.
        DibujoDatosProyecto dibujo({CONTENIDO_PUNTOS}, {});
        dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
        dialogos.Expect(IDD_CAD, [this](DialogDriver& d) {
            // The message comes once the window is filled, so the dialog is held open until it has
            // been recorded, for 8 seconds at most.
            d.WaitUntil([this] { return !cuadros.shown.empty(); }, 8000);
            d.End(IDOK);
        });
        MostrarDibujoDatosProyecto(nullptr, dibujo);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso});
    }
}

// A notice ended from outside (as a test's time-out ends it) while its worker
// waits on the window for its progress bar: the loading runs to its end and
// nothing hangs.
TEST_F(CargaProyecto, ANoticeEndedBeforeTheWorkIsDoneStillLoadsEverything)
{
    Vector<int> lista(4);
    lista.Anadir(CONTENIDO_PUNTOS);
    lista.Anadir(CONTENIDO_BASES);
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver& d) {
        // Gives the worker time to get going before the notice is ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        d.End(IDCANCEL);
    });
    CBrenzcadLeyendoDlg cargador;
    // The code that ended the notice is returned, yet the layers are complete as soon as Cargar
    // returns: it does not come back before the work is done.
    EXPECT_EQ(cargador.Cargar(&ventana, &lista, ""), IDCANCEL);
    std::map<std::string, int> capas = Capas(ventana);
    EXPECT_EQ(capas[C(0, 4, 134)], 35);
    EXPECT_EQ(capas[C(0, 4, 135)], 2);
}

TEST_F(CargaProyecto, TheVerticalFactorReloadsTheSameCodes)
{
    Vector<int> lista(128);
    lista.Anadir(CONTENIDO_BASES);
    CBrenzcadLeyendoDlg cargador;
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    cargador.Cargar(&ventana, &lista, "");
    Vector<int> segunda(128);
    segunda.Anadir(CONTENIDO_EJE);
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    cargador.Cargar(&ventana, &segunda, "");
    // The loader adds each call's codes to those it already holds. The second call therefore loads
    // bases and alignment, which gives 2 + 2 bases on the layer but one alignment.
    EXPECT_EQ(Capas(ventana).at(C(0, 4, 135)), 4) << "a second call loads the first list again, then the second";
    EXPECT_EQ(Capas(ventana).at(C(0, 4, 142)), 1);

    // The factor is shared by the whole process. It starts at 5 so that choosing 10 is a real
    // change, and goes back to 5 at the end for the tests that follow.
    CBrenzCAD::FijarFactorVerticalProceso(5);
    dialogos.Expect(IDD_DATO_LISTA, [](DialogDriver& d) {
        d.Select(IDC_DATO_LISTA_FACTOR, "10");
        d.End(IDOK);
    });
    // Passed as CargadorDatosCAD, just as Rellenar does when it adds the menu option.
    CBrenzCAD::MenuFactor(&ventana, reinterpret_cast<std::intptr_t>(static_cast<CargadorDatosCAD*>(&cargador)));
    EXPECT_EQ(ventana.FactorVertical(), 10);
    EXPECT_EQ(CBrenzCAD::FactorVerticalProceso(), 10);
    // Reloading empties the layers first and then loads the remembered codes once each, so the 4
    // bases go back to 2.
    EXPECT_EQ(Capas(ventana).at(C(0, 4, 135)), 2) << "the layers were emptied and loaded once more";
    EXPECT_EQ(Capas(ventana).at(C(0, 4, 142)), 1);
    CBrenzCAD::FijarFactorVerticalProceso(5);
}

} // namespace
