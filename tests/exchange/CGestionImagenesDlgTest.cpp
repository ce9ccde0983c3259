// The project images dialog: images are checked before they join the
// project's list, shown in a tree by folder, removed, and viewed together in
// a drawing window. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "Jpeg2000Prueba.h"
#include "app/Configuracion.h"
#include "app/Formato.h"
#include "cad/CCadDlg.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CGestionImagenesDlg.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/cad/EntornoCAD.h"
#include "tests/instrument/BotonesTitulo.h"

using namespace prueba_intercambio;
using ostrel::testing::DialogDriver;
using ostrel::testing::EscribirFichero;
using ostrel::testing::LeerFichero;

namespace {

// The file dialog: answers from a queue ("" cancels), requests recorded.
std::deque<std::string> respuestas;
// Both queues live outside the fixture because the hook below is a plain function. They outlast a
// test, so the fixture's constructor clears them.
std::vector<PeticionDialogoFichero> pedidas;

// Stands in for the file dialog: 1 with a path in ruta, or 0 for a cancel. The request is recorded
// before the queue is looked at, so pedidas also counts a call that has no answer. Such a call
// fails the test and then counts as a cancel, with ruta left as it was.
int DialogoPrueba(const PeticionDialogoFichero& peticion, std::string& ruta)
{
    pedidas.push_back(peticion);
    if (respuestas.empty()) {
        ADD_FAILURE() << "a file dialog with no answer queued";
        return 0;
    }
    ruta = respuestas.front();
    respuestas.pop_front();
    return ruta.empty() ? 0 : 1;
}

// Gives each test a new project in a folder of its own, with the file dialog replaced by the queue
// above. The members declared at the end of the class are initialised before the constructor's
// body runs, which is why the body can already use carpeta.
class GestionImagenes : public prueba_cad::PruebaCAD {
protected:
    GestionImagenes()
    {
        // The parent folder comes first, because vuelo/ lies inside it.
        ostrel::platform::CreateFolder(carpeta);
        ostrel::platform::CreateFolder(carpeta + "vuelo/");
        // The path is set and an empty file put there before the default configuration is made, so
        // the steps that follow work on this test's folder.
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        ostrel::platform::ReplaceFileContents(RutaConfiguracion, "");
        CrearConfiguracionPorDefecto();
        // Set after the defaults are made, so that making them cannot undo it.
        ConfiguracionActual.mostrarBarraEstado = 0;
        std::snprintf(ProyectoActual, sizeof ProyectoActual, "%sobra.prj", carpeta.c_str());
        std::snprintf(CarpetaProyecto, sizeof CarpetaProyecto, "%s", carpeta.c_str());
        // The global project paths are filled before this call, which takes its path from
        // ProyectoActual.
        CrearProyecto(ProyectoActual, 0);
        respuestas.clear();
        pedidas.clear();
        // The hook is global to the program, so the destructor has to take it out again.
        FijarDialogoFichero(DialogoPrueba);
    }
    // Takes the hook out and checks that the queue was used up: a test that queues a path the
    // dialog never asks for fails here. The global paths are emptied by writing a terminator in
    // their first character, so the next test does not start with this one's project.
    ~GestionImagenes() override
    {
        FijarDialogoFichero(nullptr);
        EXPECT_TRUE(respuestas.empty()) << "file dialog answers left unused";
        ProyectoActual[0] = CarpetaProyecto[0] = RutaConfiguracion[0] = '\0';
    }

    // Reads the images back from the project and not from the tree, so a test can compare what was
    // stored with what is shown. The order is the one the project returns.
    std::vector<std::string> Lista()
    {
        Vector<Cadena_t> imagenes(128);
        EXPECT_EQ(LeerImagenesProyecto(imagenes), 1);
        std::vector<std::string> lista;
        for (int i = 0; i < imagenes.NumElementos(); i++)
            lista.push_back(imagenes[i].texto);
        return lista;
    }

    // The tree as lines: folders, then their files indented.
    static std::vector<std::string> Arbol(CGestionImagenesDlg& dlg)
    {
        auto* arbol = static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_GI_ARBOL));
        std::vector<std::string> lineas;
        // The root's text goes in without indentation, folders with one space and files with two,
        // so the expected lists in the tests must carry the same leading spaces.
        const HTREEITEM raiz = arbol->GetRootItem();
        lineas.push_back(arbol->GetItemText(raiz).GetString());
        // Walks two levels under the root. Each loop ends when there is no further sibling, and a
        // folder without files adds just its own line.
        for (HTREEITEM c = arbol->GetChildItem(raiz); c; c = arbol->GetNextSiblingItem(c)) {
            lineas.push_back(" " + std::string(arbol->GetItemText(c).GetString()));
            for (HTREEITEM f = arbol->GetChildItem(c); f; f = arbol->GetNextSiblingItem(f))
                lineas.push_back("  " + std::string(arbol->GetItemText(f).GetString()));
        }
        return lineas;
    }

    // Selects the tree's item with this text.
    static void Elegir(CGestionImagenesDlg& dlg, const std::string& texto)
    {
        auto* arbol = static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_GI_ARBOL));
        const HTREEITEM raiz = arbol->GetRootItem();
        // The comparison is exact, so "C.jp2" and "c.jp2" are different items. A folder is tried
        // before its files and the first match wins; the root itself is not considered. When
        // nothing matches, the test fails and the selection stays as it was.
        for (HTREEITEM c = arbol->GetChildItem(raiz); c; c = arbol->GetNextSiblingItem(c)) {
            if (texto == arbol->GetItemText(c).GetString()) {
                arbol->SelectItem(c);
                return;
            }
            for (HTREEITEM f = arbol->GetChildItem(c); f; f = arbol->GetNextSiblingItem(f))
                if (texto == arbol->GetItemText(f).GetString()) {
                    arbol->SelectItem(f);
                    return;
                }
        }
        ADD_FAILURE() << "no item " << texto;
    }

    // Runs the dialog with the script.
    void Abrir(const std::function<void(CGestionImagenesDlg&, DialogDriver&)>& guion)
    {
        // The script holds references to guion, which is fine because DoModal runs it before this
        // function returns. The dialog is then ended with IDCANCEL, and the tests still find the
        // added or removed images in the project: changes are stored at once and do not wait for
        // an OK.
        dialogos.Expect(IDD_GESTION_IMAGENES, [&](DialogDriver& d) {
            guion(static_cast<CGestionImagenesDlg&>(d.Dialog()), d);
            d.End(IDCANCEL);
        });
        CGestionImagenesDlg dlg;
        dlg.DoModal();
    }

    // Ends in a slash, so file names are simply appended to it.
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "imagenes/";
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
};

TEST_F(GestionImagenes, CheckedImagesJoinTheListAndTheTreeShowsThemByFolder)
{
    const std::string orto = carpeta + "orto.jp2";
    ASSERT_TRUE(JP2Cuadrantes(orto, 40, 30));
    EscribirFichero(carpeta + "orto.j2w", Mundo(1, -1, 1000, 2030));
    // Two files whose names differ only in case are two images.
    const std::string vuelo = carpeta + "vuelo/Hoja.jp2";
    const std::string vueloMinusculas = carpeta + "vuelo/hoja.jp2";
    // These two have no world file, and the test still expects no message box, unlike a JPEG
    // without one. Their content is equal, so only the names tell them apart.
    ASSERT_TRUE(JP2Cuadrantes(vuelo, 40, 30));
    ASSERT_TRUE(JP2Cuadrantes(vueloMinusculas, 40, 30));
    const std::string foto = carpeta + "vuelo/foto.jpg";
    ASSERT_TRUE(JPEGCuadrantes(foto, 40, 30));
    EscribirFichero(carpeta + "vuelo/foto.jpgw", Mundo(1, -1, 1040, 2030));

    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver& d) {
        EXPECT_FALSE(d.Visible(IDC_GI_PROGRESO));
        EXPECT_FALSE(d.Visible(IDC_GI_CANCELAR));
        // orto comes twice. The file dialog is asked five times, but the list ends with four
        // images.
        for (const std::string& ruta : {orto, vuelo, foto, vueloMinusculas, orto}) {
            respuestas.push_back(ruta);
            dlg.AnadirImagen();
        }
        // Within a folder the files stand in the order they were added: Hoja.jp2, foto.jpg,
        // hoja.jp2. They are neither sorted nor merged by case.
        EXPECT_EQ(Arbol(dlg), (std::vector<std::string>{"/", " " + carpeta, "  orto.jp2", " " + carpeta + "vuelo/",
                                                         "  Hoja.jp2", "  foto.jpg", "  hoja.jp2"}));
        d.SaveScreen("gestion_imagenes");

        // The title-bar button's pop-up drops from the button.
        dialogos.ChooseMenu("");
        CRect boton;
        for (int i = 0; i < dlg.NumElementos(); ++i)
            if (dlg.Elemento(i).Identificador() == IdBotonTitulo)
                boton = dlg.Elemento(i).Rectangulo();
        ostrel::testing::PulsarBotonTitulo(d, IdBotonTitulo);
        // The button's rectangle is in client coordinates and the menu's origin in screen
        // coordinates, so the lower left corner is converted before the two are compared.
        CPoint esquina(boton.left, boton.bottom);
        dlg.ClientToScreen(&esquina);
        const POINT menu = ostrel::platform::LastPopupMenuOrigin();
        EXPECT_EQ(menu.x, esquina.x);
        EXPECT_EQ(menu.y, esquina.y);
    });
    EXPECT_EQ(Lista(), (std::vector<std::string>{orto, vuelo, foto, vueloMinusculas})) << "the second orto.jp2 changes nothing";
    EXPECT_TRUE(cuadros.Texts().empty());
    // An ASSERT, because the next lines index the first request.
    ASSERT_EQ(pedidas.size(), 5u);
    EXPECT_EQ(pedidas[0].filtro, "JPG (*.jpg)|*.jpg|JP2 (*.jp2)|*.jp2|ECW (*.ecw)|*.ecw||");
    EXPECT_TRUE(pedidas[0].abrir);
    ASSERT_EQ(dialogos.MenusShown().size(), 1u);
    std::vector<std::string> menu;
    for (const auto& item : dialogos.MenusShown()[0])
        menu.push_back(item.path);
    std::vector<std::string> esperado;
    // Each pair is the group and number of a message, in the order the menu shows them. The item
    // texts carry a leading space and are compared in UTF-8, hence the format and the conversion.
    for (const auto& [g, n] : {std::pair{9, 33}, std::pair{9, 34}, std::pair{2, 48}})
        esperado.push_back(ostrel::platform::Cp1252ToUtf8(FormatearTexto(" %s", LeeMensaje(0, g, n))));
    EXPECT_EQ(menu, esperado);
}

TEST_F(GestionImagenes, ImagesThatFailTheCheckStayOutWithTheReason)
{
    const std::string grados = carpeta + "grados.jp2";
    ASSERT_TRUE(JP2Cuadrantes(grados, 40, 30));
    // Key 1024 with value 2 makes the model geographic and key 2048 names the system. The message
    // repeats it as EPSG:4258 and gives the units as degrees.
    AnadirAlFichero(grados, CajaGeoJP2(0.0001, 0.0001, -3.7, 40.4, {{1024, 2}, {2048, 4258}}));
    const std::string ecw = carpeta + "vuelo.ecw";
    EscribirFichero(ecw, "ECW content we do not read");
    const std::string rota = carpeta + "rota.jpg";
    // Starts with the bytes of a JPEG and goes on with text. A good world file lies beside it, so
    // the refusal has to come from the image data.
    EscribirFichero(rota, "\xFF\xD8\xFF not the rest of a JPEG");
    EscribirFichero(carpeta + "rota.jpgw", Mundo(1, -1, 0, 0));
    // A header that declares more than can be shown is refused before any
    // memory is taken for it; so is an image whose data stops short.
    const std::string enorme = carpeta + "enorme.jpg";
    // 58688 x 8480 is 497,674,240 pixels, far above the 32 million the message gives as the limit.
    EscribirFichero(enorme, JPEGDeclarado(58688, 8480, 100, false));
    EscribirFichero(carpeta + "enorme.jpgw", Mundo(1, -1, 0, 0));
    const std::string flujo = carpeta + "enorme.j2k";
    // Declares the same size as the JPEG above, yet the expected reason is another one: the memory
    // that reading it would need, not the count of pixels.
    EscribirFichero(flujo, FlujoDeclarado(58688, 8480, 58688, 8480, 0, 16));
    const std::string cortada = carpeta + "cortada.jpg";
    // 40 x 30 is well within the limit, so this file gets past the size check and is refused for
    // the data it lacks.
    EscribirFichero(cortada, JPEGDeclarado(40, 30, 100, false));
    EscribirFichero(carpeta + "cortada.jpgw", Mundo(1, -1, 0, 0));
    // A world file that would not place the image: a line that is no number
    // whole, or a turn.
    const std::string mundoMalo = carpeta + "mundo_malo.jpg";
    ASSERT_TRUE(JPEGCuadrantes(mundoMalo, 40, 30));
    EscribirFichero(carpeta + "mundo_malo.jpgw", "1\n0\n0\n-1\n1000abc\n2000\n");
    const std::string girada = carpeta + "girada.jpg";
    ASSERT_TRUE(JPEGCuadrantes(girada, 40, 30));
    EscribirFichero(carpeta + "girada.jpgw", Mundo(1, -1, 0, 0, "0.1"));
    const struct {
        std::string ruta;
        std::string texto;
    } casos[] = {
        {grados, "Imagen inválida.Unidades: Grados,Datum: EPSG:4258 , Proyección: GEODETIC."},
        {ecw, "Formato de imagen no soportado: sólo se admiten imágenes JPEG 2000\n" + ecw},
        {rota, std::string(LeeMensaje(0, 9, 29)) + "\n" + rota},
        {enorme, "La imagen es demasiado grande para mostrarla: 58688 x 8480 píxeles (como máximo, 32 millones de "
                 "píxeles)\n" + enorme},
        {cortada, "La imagen está incompleta: el fichero se acaba antes que sus datos\n" + cortada},
        {flujo, "La imagen es demasiado grande para mostrarla: leerla necesitaría más memoria de la que se le puede "
                "dedicar\n" + flujo},
        {mundoMalo, FormatearMensaje(CATALOGO_COMUN, 10, 216, 5, carpeta + "mundo_malo.jpgw", "1000abc")},
        {girada, FormatearTexto("%s\n%s", LeeMensaje(0, 10, 74), (carpeta + "girada.jpgw").c_str())},
    };
    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver&) {
        for (const auto& c : casos) {
            // Cleared for each case, so that exactly one box with exactly this text is required.
            cuadros.shown.clear();
            respuestas.push_back(c.ruta);
            dlg.AnadirImagen();
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.texto}) << c.ruta;
        }
        // An empty answer cancels the file dialog, which must leave the list as it was.
        respuestas.push_back("");
        dlg.AnadirImagen();
    });
    EXPECT_TRUE(Lista().empty());
}

TEST_F(GestionImagenes, AJpegWithoutWorldFileGetsTheDefaultOneAtTheOrigin)
{
    const std::string foto = carpeta + "sin_mundo.jpg";
    ASSERT_TRUE(JPEGCuadrantes(foto, 40, 30));
    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver&) {
        respuestas.push_back(foto);
        dlg.AnadirImagen();
    });
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(0, 9, 35)});
    // The file has the six lines of a world file: x size, two turns, y size, and the x and y of
    // the first pixel. The size is one unit a pixel with y going down, at 0, 0. The image joins
    // the list all the same, after the notice.
    EXPECT_EQ(LeerFichero(carpeta + "sin_mundo.jpgw"), "1.000\n0.000\n0.000\n-1.000\n0.000\n0.000\n");
    EXPECT_EQ(Lista(), std::vector<std::string>{foto});
}

TEST_F(GestionImagenes, AJpegWithItsCommonWorldFileIsAddedAsItIs)
{
    const std::string foto = carpeta + "con_jgw.jpg";
    ASSERT_TRUE(JPEGCuadrantes(foto, 40, 30));
    // Kept as text, so the check after the dialog shows that the file was not rewritten, not even
    // with equal values in another format.
    const std::string mundo = Mundo(0.5, -0.5, 452000.25, 4478059.75);
    EscribirFichero(carpeta + "con_jgw.jgw", mundo);
    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver&) {
        respuestas.push_back(foto);
        dlg.AnadirImagen();
    });
    EXPECT_TRUE(cuadros.Texts().empty()) << "no word of a missing world file";
    EXPECT_FALSE(ostrel::platform::FileExists(carpeta + "con_jgw.jpgw")) << "none written at the origin";
    EXPECT_EQ(LeerFichero(carpeta + "con_jgw.jgw"), mundo);
    EXPECT_EQ(Lista(), std::vector<std::string>{foto});
}

TEST_F(GestionImagenes, TheTenthImageIsTheLast)
{
    // Fills the list straight through the project, without the dialog. The files do not exist, so
    // this setup must not go through the dialog's check. The expected text and the count below
    // spell out 10, so they have to change together with the constant.
    for (int i = 0; i < MAXIMO_IMAGENES_PROYECTO; i++)
        AsignarRutaProyecto(FormatearTexto("%simagen%d.jp2", carpeta.c_str(), i).c_str(), 11);
    const std::string otra = carpeta + "otra.jp2";
    // A good image, so its refusal can only come from the full list.
    ASSERT_TRUE(JP2Cuadrantes(otra, 40, 30));
    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver&) {
        respuestas.push_back(otra);
        dlg.AnadirImagen();
    });
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{"No se pueden añadir más de 10 imágenes al proyecto"});
    EXPECT_EQ(Lista().size(), 10u);
}

TEST_F(GestionImagenes, RemovingTakesTheSelectedImageOnlyNeverAFolder)
{
    const std::string a = carpeta + "a.jp2", b = carpeta + "vuelo/b.jp2", c = carpeta + "vuelo/c.jp2";
    const std::string mayusculas = carpeta + "vuelo/C.jp2";
    // C.jp2 goes in before c.jp2. A removal that ignored case would meet the wrong one first, and
    // the final list would show it.
    for (const std::string& ruta : {a, b, mayusculas, c})
        AsignarRutaProyecto(ruta.c_str(), 11);
    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver&) {
        Elegir(dlg, carpeta + "vuelo/");
        dlg.QuitarImagen();
        // Checked while the dialog is still open, since the removals that follow would hide an
        // image lost here.
        EXPECT_EQ(Lista().size(), 4u) << "a folder node removes nothing";
        Elegir(dlg, "b.jp2");
        dlg.QuitarImagen();
        Elegir(dlg, "c.jp2");
        dlg.QuitarImagen();
        EXPECT_EQ(Arbol(dlg), (std::vector<std::string>{"/", " " + carpeta, "  a.jp2", " " + carpeta + "vuelo/",
                                                         "  C.jp2"}));
    });
    EXPECT_EQ(Lista(), (std::vector<std::string>{a, mayusculas})) << "the image named in another case stays";
    EXPECT_TRUE(cuadros.Texts().empty()) << "no confirmation is asked";
}

TEST_F(GestionImagenes, ViewingDrawsEveryImageOfTheProject)
{
    const std::string orto = carpeta + "orto.jp2";
    ASSERT_TRUE(JP2Cuadrantes(orto, 400, 300, 4));
    // 400 x 300 pixels of 0.1 units from the corner (1000, 2030) cover x 1000 to 1040 and y 2000
    // to 2030. The JPEG below starts at about x 1040, so the two lie side by side.
    AnadirAlFichero(orto, CajaGeoJP2(0.1, 0.1, 1000, 2030, {{1024, 1}, {3072, 25830}}));
    const std::string foto = carpeta + "foto.jpg";
    ASSERT_TRUE(JPEGCuadrantes(foto, 40, 30));
    EscribirFichero(carpeta + "foto.jpgw", Mundo(1, -1, 1040, 2030));
    AsignarRutaProyecto(orto.c_str(), 11);
    AsignarRutaProyecto(foto.c_str(), 11);
    // This window may come up while the images are being read; its script has nothing to do.
    dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [](DialogDriver& d) {
        auto& cad = static_cast<CCadDlg&>(d.Dialog());
        // Drawing goes on after the window opens, so the pixels are not looked at until it has
        // finished.
        ASSERT_TRUE(d.WaitUntil([&] { return !cad.EstaDibujando(); }, 10000));
        int ancho = 0, alto = 0;
        cad.Dibujo().TamanoVentana(&ancho, &alto);
        const CRect caja = prueba_cad::CajaDeColor(cad.Dibujo().DCDibujo(), ancho, alto, RGB(0, 0, 255));
        EXPECT_GT(caja.Width(), 10) << "the JPEG 2000 image's blue quadrant is drawn";
        // Designating near a corner of the JPEG 2000 image tells about it.
        cad.Dibujo().ConmutarModoDesignar();
        Punto3D esquina;
        cad.Dibujo().MundoAPantalla(&esquina, Punto3D{1000, 2030, 0});
        // (1000, 2030) is the image's upper left corner, and two pixels right and down from it is
        // a point just inside. The click is given in window coordinates, so the menu's height is
        // added to the drawing's row.
        cad.Dibujo().ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, static_cast<int>(esquina.x) + 2,
                                          static_cast<int>(esquina.y) + 2 + cad.Dibujo().AltoMenu());
        EXPECT_NE(std::string(cad.Dibujo().ElementoDesignado().texto).find("orto.jp2"), std::string::npos)
            << cad.Dibujo().ElementoDesignado().texto;
        // The condition is never true, so this simply lets the time pass before the screen is
        // saved.
        d.WaitUntil([] { return false; }, 200);
        d.SaveScreen("imagenes_proyecto", 1);
        d.End(IDCANCEL);
    });
    // The drawing window runs inside the images dialog's own script, so its script above had to be
    // queued before this call.
    Abrir([&](CGestionImagenesDlg& dlg, DialogDriver&) { dlg.VerImagenes(); });
    EXPECT_TRUE(cuadros.Texts().empty());
}

} // namespace
