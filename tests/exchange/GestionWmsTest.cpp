// The WMS server dialogs against a real MapServer on 127.0.0.1 (and a
// scripted server for exception reports): the server list, what a server
// offers, the map of the chosen layers in a drawing window, and the choice
// stored on OK. Screens go to build/screens/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/ConfiguracionWMS.h"
#include "app/Mensajes.h"
#include "cad/CCadDlg.h"
#include "datamgmt/CGestionWmsDlg.h"
#include "exchange/CWmsEditarDlg.h"
#include "exchange/ClienteWMS.h"
#include "platform/Controls.h"
#include "platform/ListSelection.h"
#include "platform/Files.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/NumerosEnFicheros.h"
#include "tests/TestFolders.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/exchange/ImagenesPrueba.h"
#include "tests/exchange/ServidorMapas.h"
#include "tests/platform/HttpTestServer.h"

namespace {

using ostrel::testing::DialogDriver;
using ostrel::testing::HttpRoute;
using ostrel::testing::HttpTestServer;

// Points the program's folders and configuration at a private folder, so each test writes its own
// wms.xml and config.ini there. The helpers come in two kinds: some read or write those files
// directly, the others work the open dialog through its driver. Comparing both shows whether a
// choice is just on screen or already stored.
class GestionWms : public ::testing::Test {
protected:
    GestionWms()
    {
        ostrel::platform::CreateFolder(carpeta);
        // The two program folders are kept here because the destructor must put them back: they
        // are globals which other tests in the same process also read.
        std::snprintf(guardada[0], sizeof guardada[0], "%s", CarpetaPrograma);
        std::snprintf(guardada[1], sizeof guardada[1], "%s", CarpetaMsl);
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", carpeta.c_str());
        std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", carpeta.c_str());
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", carpeta.c_str());
        // The configuration starts from an empty file, so a choice stored by an earlier test in
        // this folder does not appear as already made.
        ostrel::platform::ReplaceFileContents(RutaConfiguracion, "");
        CrearConfiguracionPorDefecto();
        ConfiguracionActual.mostrarBarraEstado = 0;
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
        dialogos.SetTimeout(20000);
    }
    ~GestionWms() override
    {
        std::snprintf(CarpetaPrograma, sizeof CarpetaPrograma, "%s", guardada[0]);
        std::snprintf(CarpetaMsl, sizeof CarpetaMsl, "%s", guardada[1]);
        RutaConfiguracion[0] = '\0';
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }

    // The server list, one <Servidor> per (name, address).
    void Lista(const std::vector<std::pair<std::string, std::string>>& servidores)
    {
        // The texts go in without XML escaping, so names and addresses passed here must not hold
        // characters such as & or <. An empty vector writes a valid list with no servers.
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Servidores>\n";
        for (const auto& [nombre, direccion] : servidores)
            xml += "<Servidor><Nombre>" + nombre + "</Nombre><Direccion>" + direccion + "</Direccion></Servidor>\n";
        xml += "</Servidores>\n";
        ostrel::platform::ReplaceFileContents(carpeta + "wms.xml", xml);
    }

    std::vector<std::string> Servidores()
    {
        // A fresh client reads the file again, so the result is what the dialog has stored,
        // whatever its combo box shows. A file that cannot be read gives an empty vector, just
        // like an empty list.
        ClienteWMS c;
        std::vector<std::string> nombres;
        if (!c.LeerServidores((carpeta + "wms.xml").c_str()))
            return nombres;
        for (int i = 0; i < c.NumServidores(); i++) {
            char nombre[LONGITUD_SERVIDOR_WMS], direccion[LONGITUD_SERVIDOR_WMS];
            if (c.Servidor(nombre, direccion, i))
                nombres.push_back(nombre);
        }
        return nombres;
    }

    void Guardar(const ConfiguracionWMS_t& wms)
    {
        // The whole configuration is loaded first and saved again with its WMS part replaced, so
        // the other settings are kept. A failed ASSERT leaves this helper but not the test that
        // called it.
        Configuracion_t c;
        ASSERT_EQ(CargarConfiguracion(&c), 1);
        ConfiguracionWMS_t copia = wms;
        ASSERT_EQ(GuardarConfiguracionWMS(&c, copia), 1);
        ASSERT_EQ(GuardarConfiguracion(c), 1);
    }

    ConfiguracionWMS_t Guardados()
    {
        // Loads from disk on each call, so it can be used while the dialog is open to see whether
        // anything has been stored yet. EXPECT is used because GoogleTest's ASSERT macros cannot
        // stand in a function that returns a value.
        Configuracion_t c;
        EXPECT_EQ(CargarConfiguracion(&c), 1);
        ConfiguracionWMS_t wms;
        LeerConfiguracionWMS(c, &wms);
        return wms;
    }

    static CListBox* Capas(DialogDriver& d) { return static_cast<CListBox*>(d.Dialog().GetDlgItem(IDC_GW_CAPAS)); }

    static std::vector<std::string> CapasElegidas(DialogDriver& d)
    {
        std::vector<std::string> capas;
        CListBox* l = Capas(d);
        for (int i = 0; i < l->GetCount(); i++) {
            // A list box reports an error as a negative number, so the test is for more than 0,
            // not for nonzero. Names come out in list order, whatever the order they were chosen
            // in.
            if (ListBoxGetSel(*l, i) > 0) {
                CString t;
                l->GetText(i, t);
                capas.push_back(t.GetString());
            }
        }
        return capas;
    }

    static void ElegirCapas(DialogDriver& d, const std::vector<std::string>& nombres)
    {
        CListBox* l = Capas(d);
        // Index -1 stands for all items, so this clears the selection first. For the same reason
        // each name given must be in the list: FindStringExact answers -1 for an unknown one,
        // which would then address all of them.
        ListBoxSetSel(*l, -1, FALSE);
        for (const std::string& n : nombres)
            ListBoxSetSel(*l, l->FindStringExact(-1, n.c_str()), TRUE);
    }

    // Waits for the worker's first filling.
    static void Esperar(DialogDriver& d, CGestionWmsDlg& dlg)
    {
        // The dialog fills its lists from a worker, so each script calls this before it reads or
        // changes a control.
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.Ocupado(); }, 15000));
    }

    static std::string ServidorElegido(DialogDriver& d)
    {
        const std::vector<std::string> items = d.Items(IDC_GW_SERVIDOR);
        const int i = d.Selected(IDC_GW_SERVIDOR);
        // A combo box without a selection gives -1; the range check turns that into an empty name
        // instead of reading outside the vector.
        return i >= 0 && i < static_cast<int>(items.size()) ? items[i] : "";
    }

    char guardada[2][256];
    std::string carpeta = std::string(ostrel::testing::PrivateFolder()) + "wms/";
    ostrel::testing::CatalogosDelPrograma catalogos;
    ostrel::testing::MessageBoxRecorder cuadros;
    ostrel::testing::ScriptedDialogs dialogos;
};

TEST_F(GestionWms, TwoLayersOfTheChosenServerAreViewedAndStoredOnOk)
{
    prueba_intercambio::ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    // Nothing is expected to answer at port 1, so the first server is there just to be listed.
    // With the "no server" text at position 0, Catastro is 1 and Obra is 2.
    Lista({{"Catastro", "http://127.0.0.1:1/wms"}, {"Obra", servidor.Direccion()}});

    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        // The list, open or closed, names the servers; the address shows apart.
        EXPECT_EQ(d.Items(IDC_GW_SERVIDOR), (std::vector<std::string>{LeeMensaje(0, 6, 144), "Catastro", "Obra"}));
        EXPECT_EQ(d.Selected(IDC_GW_SERVIDOR), 0) << "nothing stored yet";
        d.Select(IDC_GW_SERVIDOR, 2);
        EXPECT_EQ(d.Text(IDC_GW_DIRECCION), servidor.Direccion());
        EXPECT_EQ(d.Items(IDC_GW_CAPAS), (std::vector<std::string>{"terreno", "parcelas", "agua", "camino"}));
        EXPECT_TRUE(CapasElegidas(d).empty());
        // Nothing stored: the list starts on a format the map accepts, not on
        // the first the server offers.
        const std::vector<std::string> formatos = d.Items(IDC_GW_FORMATO);
        ASSERT_FALSE(formatos.empty());
        // Guards the premise: if the server offered image/jpeg first, the check after this one
        // would pass even for a dialog that simply took the first format.
        EXPECT_NE(formatos[0], "image/jpeg") << "the case this shows";
        ASSERT_GE(d.Selected(IDC_GW_FORMATO), 0);
        EXPECT_EQ(formatos[d.Selected(IDC_GW_FORMATO)], "image/jpeg");
        // Starts from a known entry. If EPSG:25830 were not offered, the loop would leave entry 0
        // chosen, and the checks of the box and of the stored system would show it.
        d.Select(IDC_GW_SISTEMA, 0);
        const std::vector<std::string> sistemas = d.Items(IDC_GW_SISTEMA);
        for (int i = 0; i < static_cast<int>(sistemas.size()); i++)
            if (sistemas[i] == "EPSG:25830")
                d.Select(IDC_GW_SISTEMA, i);
        d.Select(IDC_GW_FORMATO, "image/jpeg");
        // The layer agua is left out on purpose: the map check below looks for bare ground at the
        // pond's place.
        ElegirCapas(d, {"terreno", "parcelas", "camino"});
        d.SaveScreen("wms_servidores", 2);

        // "+" shows the window of the reference system.
        d.Click(IDC_GW_MAS);
        ASSERT_FALSE(cuadros.Texts().empty());
        // rfind with position 0 can match just at the start, so this tests that the text begins
        // this way; the other limits after minX are not compared.
        EXPECT_EQ(cuadros.Texts().back().rfind("EPSG:25830\n\nminX:\t452000", 0), 0u) << cuadros.Texts().back();

        // The ground and two of the layers: the plot and the road, no pond.
        dialogos.Expect(IDD_CAD, [&](DialogDriver& m) {
            auto& mapa = static_cast<CCadDlg&>(m.Dialog());
            ASSERT_TRUE(m.WaitUntil([&] { return !mapa.EstaDibujando(); }, 15000));
            m.WaitUntil([] { return false; }, 300);
            CBrenzCAD& cad = mapa.Dibujo();
            // One pixel is enough here, unlike for thin lines, because the points lie inside
            // filled areas. The colours are compared with a tolerance, since the map comes as
            // JPEG, which does not keep exact values.
            const auto pixel = [&](double x, double y) {
                Punto3D p;
                cad.MundoAPantalla(&p, Punto3D{x, y, 0});
                return cad.DCDibujo()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
            };
            EXPECT_TRUE(prueba_intercambio::Parecido(pixel(452030, 4478050), RGB(196, 92, 64))) << "the plot";
            EXPECT_TRUE(prueba_intercambio::Parecido(pixel(452090, 4478028), RGB(110, 110, 110))) << "the road";
            EXPECT_TRUE(prueba_intercambio::Parecido(pixel(452080, 4478008), RGB(214, 226, 190)))
                << "the ground where the pond is not asked for";
            m.SaveScreen("wms_dos_capas", 2);
            m.End(IDOK);
        });
        d.Click(IDC_GW_VER_MAPA);
        // The configuration is read from disk while the dialog is still open, so this shows that
        // the choice is not written before OK.
        EXPECT_STREQ(Guardados().url, "") << "viewing stores nothing";

        ostrel::testing::AceptarTitulo(d);  // OK
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const ConfiguracionWMS_t wms = Guardados();
    EXPECT_STREQ(wms.url, servidor.Direccion().c_str());
    // The names are joined by commas in the order of the list, and agua, which stands between
    // parcelas and camino there, leaves no gap.
    EXPECT_STREQ(wms.capas, "terreno,parcelas,camino");
    EXPECT_STREQ(wms.src, "EPSG:25830");
    EXPECT_STREQ(wms.formato, "image/jpeg");
    // The limits were not typed in: they come from the box the server gives for the chosen system,
    // the same one whose minX was shown by "+".
    EXPECT_DOUBLE_EQ(wms.minX, 452000);
    EXPECT_DOUBLE_EQ(wms.maxY, 4478060);
}

TEST_F(GestionWms, TheStoredChoiceIsSelectedAgainWithWholeLayerNames)
{
    prueba_intercambio::ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    Lista({{"Obra", servidor.Direccion()}});
    // The braces set all fields to zero or empty, so whatever is not filled in below is stored as
    // such.
    ConfiguracionWMS_t wms{};
    std::snprintf(wms.url, sizeof wms.url, "%s", servidor.Direccion().c_str());
    // "terrenos" holds "terreno" and "caminos" holds "camino": neither is named.
    std::strcpy(wms.capas, "terrenos,agua,caminos");
    // The case differs from what the server offers for both the system and the format. Both must
    // still be found, and the dialog then shows the server's own spelling.
    std::strcpy(wms.src, "epsg:25830");
    std::strcpy(wms.formato, "IMAGE/JPEG");
    // Four small, distinct values that cannot be mistaken for the server's limits. They are looked
    // for again at the end of the test.
    wms.minX = 1;
    wms.minY = 2;
    wms.maxX = 3;
    wms.maxY = 4;
    Guardar(wms);

    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        EXPECT_EQ(ServidorElegido(d), "Obra") << "the stored address, compared without case";
        // Of the three stored names just agua equals a layer as a whole. A search for a layer's
        // name inside the stored text would have selected terreno and camino too.
        EXPECT_EQ(CapasElegidas(d), (std::vector<std::string>{"agua"}));
        const std::vector<std::string> sistemas = d.Items(IDC_GW_SISTEMA);
        ASSERT_GE(d.Selected(IDC_GW_SISTEMA), 0);
        EXPECT_EQ(sistemas[d.Selected(IDC_GW_SISTEMA)], "EPSG:25830");
        EXPECT_EQ(d.Items(IDC_GW_FORMATO)[d.Selected(IDC_GW_FORMATO)], "image/jpeg");

        // The checks of OK, in order: layers, then the format (with case).
        ElegirCapas(d, {});
        // A refused OK leaves the dialog open, which is why the same script can go on, correct one
        // thing and try again.
        ostrel::testing::AceptarTitulo(d);
        ASSERT_FALSE(cuadros.Texts().empty());
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(1, 9, 228));
        ElegirCapas(d, {"agua"});
        // With a layer chosen the first check passes, so the next box comes from the format:
        // image/png is on offer but is not accepted for the map.
        d.Select(IDC_GW_FORMATO, "image/png");
        ostrel::testing::AceptarTitulo(d);
        EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 10, 82));

        // No server: the texts are cleared, the window stays.
        d.Select(IDC_GW_SERVIDOR, 0);
        EXPECT_TRUE(d.Items(IDC_GW_CAPAS).empty());
        EXPECT_EQ(d.Text(IDC_GW_DIRECCION), "");
        // Without a server the checks on layers and format do not apply, so this OK closes the
        // dialog although no layer is chosen.
        ostrel::testing::AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const ConfiguracionWMS_t despues = Guardados();
    EXPECT_STREQ(despues.url, "");
    EXPECT_STREQ(despues.capas, "");
    EXPECT_STREQ(despues.src, "");
    EXPECT_STREQ(despues.formato, "");
    // The texts are emptied but the limits keep the 1 and 4 stored before the dialog opened. With
    // an empty address they describe no map.
    EXPECT_DOUBLE_EQ(despues.minX, 1);
    EXPECT_DOUBLE_EQ(despues.maxY, 4);
}

TEST_F(GestionWms, ServersAreAddedEditedAndDeletedByTheirWholeName)
{
    // One name is the beginning of the other, so an edit or delete that compared just the first
    // word would hit the wrong entry.
    Lista({{"Mapa de la obra", "http://127.0.0.1:1/obra"}, {"Mapa", "http://127.0.0.1:1/otro"}});
    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        // Clears the recorder so that the count of one box inside the next script covers the first
        // refused OK alone.
        cuadros.shown.clear();

        // A new server: both fields are required.
        dialogos.Expect(IDD_WMS_EDITAR, [&](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_WMS_NOMBRE), "");
            e.SetText(IDC_WMS_URL, "http://127.0.0.1:1/nuevo");
            // The name is still empty, so this OK is refused. The script tries three times in the
            // same window: without a name, without an address, then with both.
            ostrel::testing::AceptarTitulo(e);
            ASSERT_EQ(cuadros.Texts().size(), 1u);
            EXPECT_EQ(cuadros.Texts()[0], LeeMensaje(1, 1, 126));
            e.SetText(IDC_WMS_NOMBRE, "Ortofoto");
            e.SetText(IDC_WMS_URL, "");
            ostrel::testing::AceptarTitulo(e);
            EXPECT_EQ(cuadros.Texts().back(), LeeMensaje(0, 10, 85));
            e.SetText(IDC_WMS_URL, "http://127.0.0.1:1/nuevo");
            e.SaveScreen("wms_nuevo_servidor", 2);
            ostrel::testing::AceptarTitulo(e);
        });
        // The answer must be queued before the click, because the box opens while the click is
        // still being handled.
        cuadros.answers.push_back(IDOK);  // the capabilities of the new server fail
        d.Click(IDC_GW_NUEVO);
        // The new server is in the list and selected even though its capabilities could not be
        // read: storing it does not depend on an answer.
        EXPECT_EQ(ServidorElegido(d), "Ortofoto");
        EXPECT_EQ(cuadros.Texts().back(), std::string("WMS Error : 4\n") + LeeMensaje(0, 10, 210))
            << "nobody answers at that port";

        // The name with blanks is edited whole: no second entry appears.
        d.Select(IDC_GW_SERVIDOR, 1);
        EXPECT_EQ(d.Text(IDC_GW_DIRECCION), "http://127.0.0.1:1/obra");
        dialogos.Expect(IDD_WMS_EDITAR, [&](DialogDriver& e) {
            EXPECT_EQ(e.Text(IDC_WMS_NOMBRE), "Mapa de la obra");
            EXPECT_EQ(e.Text(IDC_WMS_URL), "http://127.0.0.1:1/obra");
            e.SetText(IDC_WMS_NOMBRE, "Obra nueva");
            ostrel::testing::AceptarTitulo(e);
        });
        d.Click(IDC_GW_EDITAR);
        // The renamed server ends up last, behind Ortofoto, instead of keeping its first place.
        // Code that remembers a position across an edit would point at another server.
        EXPECT_EQ(Servidores(), (std::vector<std::string>{"Mapa", "Ortofoto", "Obra nueva"}));
        EXPECT_EQ(ServidorElegido(d), "Obra nueva");

        // Deleted whole, after asking; "no" keeps it.
        cuadros.answers.push_back(IDNO);
        // The refusal must leave the selection as it was too, because the second click below
        // deletes the same server without choosing it again.
        d.Click(IDC_GW_BORRAR);
        EXPECT_EQ(Servidores().size(), 3u);
        cuadros.answers.push_back(IDYES);
        d.Click(IDC_GW_BORRAR);
        EXPECT_EQ(Servidores(), (std::vector<std::string>{"Mapa", "Ortofoto"}));
        // After a delete the combo box falls back to the "no server" entry and does not move on to
        // a neighbour.
        EXPECT_EQ(d.Selected(IDC_GW_SERVIDOR), 0);
        ostrel::testing::CancelarTitulo(d);
    });
    // Cancel drops the choice of server and layers, but not the work on the list: the checks above
    // found the edits in wms.xml while the dialog was still open.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(GestionWms, AFirstUseOpensAnEmptyListThatNuevoStarts)
{
    // No list ships with the program: the dialog opens on "no server" without
    // an error, "Nuevo" stores the first server, and deleting the last one
    // leaves an empty list again.
    HttpTestServer servidor({{"/wms", HttpRoute::Ok("<?xml version='1.0'?>\n<ServiceExceptionReport>"
                                                     "<ServiceException>Fallo</ServiceException>"
                                                     "</ServiceExceptionReport>\n")}});
    ASSERT_TRUE(servidor.Running());
    // Confirms the starting point, as this test does not call Lista and the private folder should
    // hold no list.
    ASSERT_FALSE(ostrel::platform::FileExists(carpeta + "wms.xml"));
    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        EXPECT_EQ(d.Items(IDC_GW_SERVIDOR), (std::vector<std::string>{LeeMensaje(0, 6, 144)}));
        EXPECT_TRUE(cuadros.Texts().empty());
        EXPECT_EQ(d.Text(IDC_GW_NUEVO), "Nuevo");
        EXPECT_EQ(d.Text(IDC_GW_ETIQUETA_CAPAS), "Capas");
        dialogos.Expect(IDD_WMS_EDITAR, [&](DialogDriver& e) {
            // The cast to a reference throws if the dialog is of another class, so a wrong type
            // cannot pass unnoticed.
            EXPECT_STREQ(dynamic_cast<CDialogoBRENZO&>(e.Dialog()).Titulo(), "Nuevo");
            e.SetText(IDC_WMS_NOMBRE, "Obra");
            e.SetText(IDC_WMS_URL, servidor.Url("/wms"));
            ostrel::testing::AceptarTitulo(e);
        });
        d.Click(IDC_GW_NUEVO);
        // The server answers with an exception report instead of capabilities, yet it is stored
        // and selected, just like one that does not answer.
        EXPECT_EQ(Servidores(), (std::vector<std::string>{"Obra"}));
        EXPECT_EQ(ServidorElegido(d), "Obra");
        EXPECT_EQ(d.Text(IDC_GW_DIRECCION), servidor.Url("/wms"));

        cuadros.answers.push_back(IDYES);
        d.Click(IDC_GW_BORRAR);
        // Servidores gives the same empty result for a list without servers and for a file that
        // cannot be read; the next check shows that the "no server" entry remains.
        EXPECT_TRUE(Servidores().empty());
        EXPECT_EQ(d.Items(IDC_GW_SERVIDOR).size(), 1u);
        ostrel::testing::CancelarTitulo(d);
    });
    dlg.DoModal();
    // The server's own report and the question before deleting; no "WMS Error".
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{"Fallo", LeeMensaje(1, 9, 227)}));
    // Index 1 is the second box recorded, the question before deleting; index 0 is the server's
    // report.
    EXPECT_EQ(cuadros.DefaultAnswer(1), IDNO) << "Return keeps the server";
}

// A limit of a bounding box is taken only when all of it is a number that
// the configuration keeps; a bad one refuses the choice at OK and at "Ver
// Mapa" with a box that names it, and nothing is stored.
TEST_F(GestionWms, ALimitThatIsNoNumberRefusesTheChoiceNamingIt)
{
    // The shared table, then what only a limit may hold: past what the
    // configuration keeps.
    std::vector<std::string> malos;
    for (const ostrel::testing::NumeroMalo& malo : ostrel::testing::NUMEROS_MALOS)
        malos.push_back(malo.texto);
    // Four more cases: a number far too large, one just past the limit of 1000000000, a blank
    // between sign and digit, and a unit stuck to the digits.
    malos.insert(malos.end(), {"99999999999999999999", "1000000001", "- 1", "452000m"});
    const char* const atributos[] = {"minx", "miny", "maxx", "maxy"};
    const char* const nombres[] = {"minX", "minY", "maxX", "maxY"};
    // The first box is the good one, written in forms that must be accepted: blanks around the
    // number, a negative zero, an exponent and a plus sign. The loop below adds the bad ones after
    // it.
    std::string capacidades = "<?xml version='1.0' encoding=\"UTF-8\"?>\n<WMT_MS_Capabilities version=\"1.1.1\">\n"
                              "<Capability><Request><GetMap><Format>image/jpeg</Format></GetMap></Request>\n"
                              "<Layer><Title>Obra</Title>\n"
                              "<BoundingBox SRS=\"EPSG:25830\" minx=\" 452000 \" miny=\"-0\" maxx=\"4.5e5\" "
                              "maxy=\"+4478060\"/>\n";
    const int n = static_cast<int>(malos.size());
    for (int i = 0; i < n; i++) {
        // Each box has one bad limit, and the other three are "10". For i = 5 the system is EPSG:6
        // and the bad value stands in miny, since 5 % 4 is 1. A refusal can therefore be traced to
        // a single limit.
        std::string caja = "<BoundingBox SRS=\"EPSG:" + std::to_string(i + 1) + "\"";
        for (int k = 0; k < 4; k++)
            caja += std::string(" ") + atributos[k] + "=\"" + (k == i % 4 ? malos[i] : "10") + "\"";
        capacidades += caja + "/>\n";
    }
    capacidades += "<Layer><Name>terreno</Name></Layer></Layer></Capability></WMT_MS_Capabilities>\n";
    HttpTestServer servidor({{"/wms", HttpRoute::Ok(capacidades)}});
    ASSERT_TRUE(servidor.Running());
    Lista({{"Obra", servidor.Url("/wms")}});
    std::string configuracion, lista;
    // Both files are kept as text before the dialog opens, to be compared whole later: the
    // configuration after the refusals, the server list after the dialog has closed.
    ASSERT_TRUE(ostrel::platform::ReadFileContents(RutaConfiguracion, configuracion));
    ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + "wms.xml", lista));

    // Box i has its bad value in limit i % 4.
    const auto aviso = [&](int i) {
        return std::string("El límite ") + nombres[i % 4] + " del sistema EPSG:" + std::to_string(i + 1) +
               " del servidor Obra no es un número o pasa de 1000000000: «" + malos[i] + "».";
    };
    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        d.Select(IDC_GW_SERVIDOR, 1);
        ElegirCapas(d, {"terreno"});
        // The good system plus one for each bad value: a box with a bad limit is still offered,
        // and is refused when it is used.
        ASSERT_EQ(d.Items(IDC_GW_SISTEMA).size(), static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < n; i++) {
            SCOPED_TRACE(std::string("\"") + malos[i] + "\"");
            // Entry 0 is the good system, so bad box i stands at i + 1.
            d.Select(IDC_GW_SISTEMA, i + 1);
            cuadros.shown.clear();
            ostrel::testing::AceptarTitulo(d);
            // Comparing the whole vector also proves that one box appears and no second one
            // follows it.
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso(i)});
        }
        // "Ver Mapa" refuses it too, before any map window opens.
        cuadros.shown.clear();
        d.Click(IDC_GW_VER_MAPA);
        // The last system chosen in the loop is still selected, so the message is that of box n -
        // 1. No map dialog has been scripted, since none should open.
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso(n - 1)});
        d.SaveScreen("wms_limite_no_valido", 2);
        std::string ahora;
        EXPECT_TRUE(ostrel::platform::ReadFileContents(RutaConfiguracion, ahora));
        EXPECT_EQ(ahora, configuracion) << "nothing stored";
        char textosCompletos[512];
        RutaConfiguracionWMS(textosCompletos, sizeof textosCompletos);
        // The WMS choice can also go to a file of its own, whose path is asked for here. It must
        // not exist, or a refused choice would have left something behind.
        EXPECT_FALSE(ostrel::platform::FileExists(textosCompletos));
        // Back to the good system, so that the next OK is accepted and the dialog closes; the same
        // list of systems is still in use after all the refusals.
        d.Select(IDC_GW_SISTEMA, 0);
        ostrel::testing::AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const ConfiguracionWMS_t wms = Guardados();
    EXPECT_STREQ(wms.src, "EPSG:25830");
    EXPECT_DOUBLE_EQ(wms.minX, 452000) << "blanks around a number are no part of it";
    // EXPECT_DOUBLE_EQ takes -0 and 0 as equal, so this covers the value of "-0" but not its sign.
    EXPECT_DOUBLE_EQ(wms.minY, 0);
    // "4.5e5" is read with its exponent, giving 450000. This maxX is lower than minX, so the order
    // of the limits is not among the things refused at OK.
    EXPECT_DOUBLE_EQ(wms.maxX, 450000);
    EXPECT_DOUBLE_EQ(wms.maxY, 4478060);
    std::string despues;
    ASSERT_TRUE(ostrel::platform::ReadFileContents(carpeta + "wms.xml", despues));
    EXPECT_EQ(despues, lista);
}

// A server that reprojects its extent sends the rounding noise of a limit
// that is 0 ("-1.2246467991473532E-16" for the sine of 180 degrees): the
// system is chosen, and such a limit stored as 0; the smallest magnitude the
// configuration keeps is stored as sent.
TEST_F(GestionWms, ALimitOfRoundingNoiseIsZero)
{
    // The four limits lie around 1e-9, the smallest magnitude kept: two are negative noise far
    // below it, 9.99e-10 is just under it, and maxx is exactly on it.
    const std::string capacidades =
        "<?xml version='1.0' encoding=\"UTF-8\"?>\n<WMT_MS_Capabilities version=\"1.1.1\">\n"
        "<Capability><Request><GetMap><Format>image/jpeg</Format></GetMap></Request>\n"
        "<Layer><Title>Mundo</Title>\n"
        "<BoundingBox SRS=\"EPSG:3857\" minx=\"-1.2246467991473532E-16\" miny=\"9.99e-10\" maxx=\"1e-9\" "
        "maxy=\"-1e-300\"/>\n"
        "<Layer><Name>terreno</Name></Layer></Layer></Capability></WMT_MS_Capabilities>\n";
    HttpTestServer servidor({{"/wms", HttpRoute::Ok(capacidades)}});
    ASSERT_TRUE(servidor.Running());
    Lista({{"Mundo", servidor.Url("/wms")}});
    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        d.Select(IDC_GW_SERVIDOR, 1);
        ElegirCapas(d, {"terreno"});
        ASSERT_EQ(d.Items(IDC_GW_SISTEMA), std::vector<std::string>{"EPSG:3857"});
        d.Select(IDC_GW_SISTEMA, 0);
        ostrel::testing::AceptarTitulo(d);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(cuadros.Texts().empty()) << cuadros.Texts().front();
    const ConfiguracionWMS_t wms = Guardados();
    EXPECT_STREQ(wms.src, "EPSG:3857");
    // Each row pairs a stored limit with the value expected and the reason, which is printed if
    // the row fails.
    const struct {
        double guardado, esperado;
        const char* por;
    } limites[] = {
        {wms.minX, 0.0, "minX: the noise of a reprojection"},
        {wms.minY, 0.0, "minY: just below the smallest kept"},
        {wms.maxX, 1e-9, "maxX: the smallest kept"},
        {wms.maxY, 0.0, "maxY: negative noise"},
    };
    for (const auto& l : limites) {
        // The comparison is exact on purpose: 1e-9 has to come back from the configuration as the
        // same double, and a tolerance could hide a limit that was not set to 0.
        EXPECT_EQ(l.guardado, l.esperado) << l.por;
        // -0.0 compares equal to 0.0, so the check above would let it through; the sign bit tells
        // them apart. This matters for minX and maxY, which were sent negative.
        EXPECT_FALSE(std::signbit(l.guardado)) << l.por << ": no -0 to show";
    }
}

TEST_F(GestionWms, AServersExceptionsAreToldOnce)
{
    std::string informe = "<?xml version='1.0' encoding=\"UTF-8\"?>\n<ServiceExceptionReport version=\"1.1.1\">\n";
    // Three more exceptions than the client keeps, so the report has to be cut and the rest
    // counted.
    for (int i = 1; i <= MAX_EXCEPCIONES_WMS + 3; i++)
        informe += "<ServiceException>Fallo " + std::to_string(i) + "</ServiceException>\n";
    informe += "</ServiceExceptionReport>\n";
    HttpTestServer servidor({{"/wms", HttpRoute::Ok(informe)}});
    ASSERT_TRUE(servidor.Running());

    Lista({{"Roto", servidor.Url("/wms")}});
    ConfiguracionWMS_t wms{};
    std::snprintf(wms.url, sizeof wms.url, "%s", servidor.Url("/wms").c_str());
    // With this address stored the dialog selects the server as it opens, so the report is met
    // during the first filling, without any choice by the script.
    Guardar(wms);
    CGestionWmsDlg dlg;
    dialogos.Expect(IDD_GESTION_WMS, [&](DialogDriver& d) {
        Esperar(d, dlg);
        EXPECT_TRUE(d.Items(IDC_GW_CAPAS).empty());
        // No layers could be listed, so OK is refused for lack of one and the dialog stays open;
        // Cancel is what closes it.
        ostrel::testing::AceptarTitulo(d);
        ostrel::testing::CancelarTitulo(d);
    });
    dlg.DoModal();
    // Builds the one text expected: the first MAX_EXCEPCIONES_WMS messages, one per line with no
    // break before the first, then a last line with the number left out.
    std::string esperado;
    for (int i = 1; i <= MAX_EXCEPCIONES_WMS; i++)
        esperado += (i > 1 ? "\n" : "") + std::string("Fallo ") + std::to_string(i);
    esperado += "\n(+3)";
    // Exactly two boxes in this order: the report, told once although the dialog was used further,
    // and then the refusal of OK.
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{esperado, LeeMensaje(1, 9, 228)}));
}

} // namespace
