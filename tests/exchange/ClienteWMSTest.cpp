// The map-server client: the server list file, the capabilities and map
// requests against a scripted server on 127.0.0.1 (faults included), and
// the same requests against a real MapServer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ServidorMapas.h"
#include "app/Formato.h"
#include "exchange/ClienteWMS.h"
#include "exchange/TextoErrorWMS.h"
#include "exchange/LectorJPEG.h"
#include "platform/Files.h"
#include "platform/UrlMon.h"
#include "tests/app/Catalogos.h"
#include "tests/platform/HttpTestServer.h"

using ostrel::testing::EscribirFichero;
using ostrel::testing::HttpRoute;
using ostrel::testing::HttpTestServer;
namespace pf = ostrel::platform;

namespace {

// What the user reads of a failure: the code, then the words of COMUN 10/n
// (none for 0; 212 takes the HTTP status).
std::string TextoEsperado(int codigo, int n, int estado = 0)
{
    std::string texto = FormatearTexto("WMS Error : %d", codigo);
    // The message for 212 is itself a format with a place for the HTTP status, so TextoEsperado(4,
    // 212, 404) gives "WMS Error : 4", a line break and that message with 404 filled in. The other
    // messages go in unformatted.
    if (n != 0)
        texto += "\n" + (n == 212 ? FormatearTexto(LeeMensaje(0, 10, n), estado) : std::string(LeeMensaje(0, 10, n)));
    return texto;
}

// The result of the read is dropped, so a file that can't be read is not reported here; the
// comparison in the calling test has to show it.
std::string Leer(const std::string& ruta)
{
    std::string datos;
    pf::ReadFileContents(ruta, datos);
    return datos;
}

// The servers of a list, as "name|address", or "error N" at the first that fails.
std::vector<std::string> Servidores(ClienteWMS& c)
{
    std::vector<std::string> lista;
    for (int i = 0; i < c.NumServidores(); i++) {
        char nombre[LONGITUD_SERVIDOR_WMS], direccion[LONGITUD_SERVIDOR_WMS];
        if (c.Servidor(nombre, direccion, i))
            lista.push_back(std::string(nombre) + "|" + direccion);
        else
            lista.push_back("error " + std::to_string(c.CodigoError()));
    }
    return lista;
}

TEST(ClienteWMSServidores, ReadsEveryServerWhateverItsElementNames)
{
    // File names are appended to this path with no separator between, so it has to end in one
    // already.
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string larga(600, 'x');
    struct Caso {
        const char* etiqueta;
        std::string xml;
        // What LeerServidores returns: 1 as soon as the list holds one entry, even an unusable
        // one, and 0 for no entries or for text that does not parse.
        int resultado;
        int error;
        std::vector<std::string> servidores;
    } casos[] = {
        {"names of the elements play no part",
         "<Lista><Servicios><Nombre>IGN</Nombre><Direccion>http://ign/wms</Direccion></Servicios>"
         "<Otro><A>Catastro</A><B>http://cat/wms?map=x#y</B></Otro><Vacio/></Lista>",
         1, 0, {"IGN|http://ign/wms", "Catastro|http://cat/wms?map=x#y"}},
        {"a server without an address element keeps an empty entry",
         "<L><S><Nombre>Solo</Nombre></S><S><N>B</N><D>http://b</D></S></L>", 1, 0, {"error 12", "B|http://b"}},
        {"a name starting with # is no name", "<L><S><N>#raro</N><D>http://r</D></S></L>", 1, 0, {"error 12"}},
        {"a server text longer than an entry is cut, never overflows",
         "<L><S><N>Largo</N><D>http://" + larga + "</D></S></L>", 1, 0,
         {"Largo|http://" + larga.substr(0, LONGITUD_SERVIDOR_WMS - 1 - 13)}},
        {"UTF-8 names come out in the system's code", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                      "<L><S><N>Espa\xC3\xB1" "a</N><D>http://e</D></S></L>",
         1, 0, {"Espa\xF1" "a|http://e"}},
        {"a list declared Latin-1 keeps its bytes", "<?xml version='1.0' encoding='ISO-8859-1'?>\n"
                                                   "<L><S><N>Espa\xF1" "a</N><D>http://e</D></S></L>",
         1, 0, {"Espa\xF1" "a|http://e"}},
        {"no server", "<L><Vacio/></L>", 0, 11, {}},
        {"not XML", "<L><S>", 0, 10, {}},
    };
    for (const Caso& caso : casos) {
        // Every row overwrites the same file but reads it with a new client, so no entry or code
        // passes from one row to the next.
        EscribirFichero(carpeta + "wms.xml", caso.xml);
        ClienteWMS c;
        EXPECT_EQ(c.LeerServidores((carpeta + "wms.xml").c_str()), caso.resultado) << caso.etiqueta;
        // This check has to come before Servidores is called. Reading an unusable entry sets a
        // code of its own, so a row that expects 0 here may still list "error 12" just below.
        EXPECT_EQ(c.CodigoError(), caso.error) << caso.etiqueta;
        EXPECT_EQ(Servidores(c), caso.servidores) << caso.etiqueta;
    }
    // A client that has read no list answers like one whose list was empty, with code 11. A file
    // that does not exist gives 10, the same as one that is not XML.
    ClienteWMS vacio;
    char nombre[LONGITUD_SERVIDOR_WMS], direccion[LONGITUD_SERVIDOR_WMS];
    EXPECT_EQ(vacio.Servidor(nombre, direccion, 0), 0);
    EXPECT_EQ(vacio.CodigoError(), 11);
    EXPECT_EQ(vacio.LeerServidores((carpeta + "no_existe.xml").c_str()), 0);
    EXPECT_EQ(vacio.CodigoError(), 10);
}

TEST(ClienteWMSServidores, StoresReplacesAndRemovesServers)
{
    const std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "wms.xml";
    EscribirFichero(ruta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Servidores>\n"
                          "<Servicios><Nombre>IGN</Nombre><Direccion>http://ign/wms</Direccion></Servicios>\n"
                          "<Servicios><Nombre>Catastro</Nombre><Direccion>http://cat/wms</Direccion></Servicios>\n"
                          "</Servidores>\n");
    ClienteWMS c;
    // After the path come the name of the entry to replace, the new name and the address. "Ayto"
    // matches no entry, so this call adds one at the end.
    EXPECT_EQ(c.GuardarServidor(ruta.c_str(), "Ayto", "Ayto", "http://ayto/wms?a=1&b=2"), 1);
    // The entry found as "ign" is taken out and the new one goes to the end, which is why "IGN
    // base" is expected after "Ayto" and no longer first.
    EXPECT_EQ(c.GuardarServidor(ruta.c_str(), "ign", "IGN base", "http://ign/wms2"), 1) << "edited, case ignored";
    EXPECT_EQ(c.GuardarServidor(ruta.c_str(), "Catastro", "Catastro", ""), 1) << "empty address: nothing";
    // The literal is split after \xF1 because a hexadecimal escape takes in as many hexadecimal
    // digits as follow, and the "a" would be read as one of them.
    EXPECT_EQ(c.GuardarServidor(ruta.c_str(), "Pe\xF1" "a", "Pe\xF1" "a", "http://p"), 1);
    ASSERT_EQ(c.LeerServidores(ruta.c_str()), 1);
    EXPECT_EQ(Servidores(c), (std::vector<std::string>{"Catastro|http://cat/wms", "Ayto|http://ayto/wms?a=1&b=2",
                                                       "IGN base|http://ign/wms2", "Pe\xF1" "a|http://p"}));
    // The name was passed as the single byte F1 and has to be in the file as C3 B1, matching the
    // encoding its first line declares. Servidores above has shown it coming back as F1.
    EXPECT_NE(Leer(ruta).find("Pe\xC3\xB1" "a"), std::string::npos) << "stored as the file's UTF-8";
    // The & of the address has to be written as &amp; or the list would no longer parse; reading
    // it turns it back into a plain &.
    EXPECT_NE(Leer(ruta).find("http://ayto/wms?a=1&amp;b=2"), std::string::npos);

    // Names are matched without regard to case here too. Of the four entries this removes one, and
    // the empty name in the next call removes none yet returns 1, which leaves three.
    EXPECT_EQ(c.BorrarServidor(ruta.c_str(), "CATASTRO"), 1);
    EXPECT_EQ(c.BorrarServidor(ruta.c_str(), ""), 1);
    ASSERT_EQ(c.LeerServidores(ruta.c_str()), 1);
    EXPECT_EQ(c.NumServidores(), 3);

    // The calls that fail below work on other paths; this copy of the good list shows at the end
    // that none of them touched it.
    const std::string antes = Leer(ruta);
    EscribirFichero(ruta + ".roto", "<L>");
    EXPECT_EQ(c.GuardarServidor((ruta + ".roto").c_str(), "A", "A", "http://a"), 0);
    EXPECT_EQ(c.CodigoError(), 10);
    EXPECT_EQ(Leer(ruta + ".roto"), "<L>") << "a damaged list is left as it is";
    // No file was ever written at this path. Deleting from it fails with 10, while storing to a
    // missing path, further down, creates the list.
    EXPECT_EQ(c.BorrarServidor((ruta + ".falta").c_str(), "A"), 0);
    EXPECT_EQ(c.CodigoError(), 10);
    EXPECT_FALSE(ostrel::platform::FileExists(ruta + ".falta")) << "deleting from no list makes none";
    EXPECT_EQ(Leer(ruta), antes);

    // The first server stored starts a list of its own.
    EXPECT_EQ(c.GuardarServidor((ruta + ".nueva").c_str(), "", "Pe\xF1" "a", "http://p?a=1&b=2"), 1);
    ASSERT_EQ(c.LeerServidores((ruta + ".nueva").c_str()), 1);
    // Both the accented letter and the & have to come back unchanged, so the new file's declared
    // encoding must agree with the bytes written to it.
    EXPECT_EQ(Servidores(c), (std::vector<std::string>{"Pe\xF1" "a|http://p?a=1&b=2"}));
}

// Capabilities of a server with a group of layers inside the top layer.
const char* const CAPACIDADES =
    "<?xml version='1.0' encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<!DOCTYPE WMT_MS_Capabilities SYSTEM \"http://x/WMS_MS_Capabilities.dtd\"\n"
    " [\n <!ELEMENT VendorSpecificCapabilities EMPTY>\n ]>\n"
    "<WMT_MS_Capabilities version=\"1.1.1\">\n"
    "<Service><Name>OGC:WMS</Name><Title>Servicio</Title></Service>\n"
    "<Capability><Request>\n"
    "<GetCapabilities><Format>application/vnd.ogc.wms_xml</Format></GetCapabilities>\n"
    "<GetMap><Format>image/png</Format><Format>image/jpeg</Format></GetMap>\n"
    "</Request>\n"
    "<Layer><Name>raiz</Name><Title></Title><Title>Mapa de Espa\xC3\xB1" "a</Title>\n"
    "  <LatLonBoundingBox minx=\"-4\" miny=\"40\" maxx=\"-3\" maxy=\"41\"/>\n"
    "  <BoundingBox SRS=\"EPSG:25830\" minx=\"452000\" miny=\"4478000\" maxx=\"452100\" maxy=\"4478060\"/>\n"
    "  <Layer><Name>base</Name><Title>Base</Title>\n"
    "    <BoundingBox SRS=\"EPSG:4326\" minx=\"-3.5\" miny=\"40.4\" maxx=\"-3.4\" maxy=\"40.5\"\n"
    "                 resx=\"0.1\" resy=\"0.1\"/>\n"
    "    <Layer><Name>calles</Name><Title>Calles</Title></Layer>\n"
    "  </Layer>\n"
    "  <Layer><Name>r\xC3\xADos</Name><Name></Name></Layer>\n"
    "</Layer>\n"
    "</Capability>\n</WMT_MS_Capabilities>\n";

// The declaration and the DOCTYPE stand on lines before the root element because the saved
// exceptions.txt is expected to start at the root. The first text has line breaks around it, which
// the client is expected to trim.
const char* const EXCEPCION =
    "<?xml version='1.0' encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<!DOCTYPE ServiceExceptionReport SYSTEM \"http://x/exception_1_1_1.dtd\">\n"
    "<ServiceExceptionReport version=\"1.1.1\">\n"
    "<ServiceException code=\"LayerNotDefined\">\nmsWMSLoadGetMapParams(): capa desconocida\n</ServiceException>\n"
    "<ServiceException>Segunda</ServiceException>\n"
    "</ServiceExceptionReport>\n";

// The member pointer lets one loop serve Formato, Capa and Excepcion, which share the same form:
// copy entry i into the buffer and return 0 on failure. An entry that fails appears as "error N"
// in its own position.
std::vector<std::string> Lista(ClienteWMS& c, int n, int (ClienteWMS::*copiar)(char*, int))
{
    std::vector<std::string> lista;
    for (int i = 0; i < n; i++) {
        char texto[LONGITUD_SERVIDOR_WMS];
        lista.push_back((c.*copiar)(texto, i) ? texto : "error " + std::to_string(c.CodigoError()));
    }
    return lista;
}

TEST(ClienteWMSCapacidades, ReadsFormatsNestedLayersAndBoxes)
{
    HttpTestServer servidor({{"/wms", HttpRoute::Ok(CAPACIDADES)}});
    ASSERT_TRUE(servidor.Running());
    const std::string carpeta = ostrel::testing::PrivateFolder();
    ClienteWMS c;
    ASSERT_EQ(c.ObtenerCapacidades(servidor.Url("/wms").c_str(), carpeta.c_str()), 1) << c.CodigoError();
    // The address has no query, so the client starts one with "?". The parameters end in "&".
    EXPECT_EQ(servidor.LastTarget(), "/wms?SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&");
    // The format listed under GetCapabilities is left out: only those under GetMap say what a map
    // can be asked for in.
    EXPECT_EQ(Lista(c, c.NumFormatos(), &ClienteWMS::Formato), (std::vector<std::string>{"image/png", "image/jpeg"}));
    // The order goes level by level: base and r\xEDos are met as children of the top layer, and
    // calles only when base is visited in its turn. The empty second Name of r\xEDos adds no
    // entry.
    EXPECT_EQ(Lista(c, c.NumCapas(), &ClienteWMS::Capa),
              (std::vector<std::string>{"base", "r\xEDos", "calles"}))
        << "layers inside a layer, groups included, each when its parent is met; not the top layer";
    char titulo[LONGITUD_ENTRADA_WMS];
    // Neither the title of the Service element nor the top layer's empty first Title is taken; the
    // first one with text inside the top layer wins.
    EXPECT_EQ(c.Titulo(titulo), 1);
    EXPECT_STREQ(titulo, "Mapa de Espa\xF1" "a");

    // One box comes from the top layer and the other from the layer base, so boxes of nested
    // layers are collected into the same list.
    ASSERT_EQ(c.NumExtensiones(), 2) << "the latitude-longitude box is not taken";
    char s[LONGITUD_ENTRADA_WMS], x1[LONGITUD_ENTRADA_WMS], y1[LONGITUD_ENTRADA_WMS], x2[LONGITUD_ENTRADA_WMS],
        y2[LONGITUD_ENTRADA_WMS];
    ASSERT_EQ(c.Extension(s, x1, y1, x2, y2, 0), 1);
    EXPECT_EQ(std::string(s) + " " + x1 + " " + y1 + " " + x2 + " " + y2, "EPSG:25830 452000 4478000 452100 4478060");
    ASSERT_EQ(c.Extension(s, x1, y1, x2, y2, 1), 1) << "resolutions beyond the fifth value play no part";
    EXPECT_EQ(std::string(s) + " " + x2, "EPSG:4326 -3.4");
    // With two boxes the valid indices are 0 and 1. An index past the end, like the negative one
    // below, returns 0 and sets code 9.
    EXPECT_EQ(c.Extension(s, x1, y1, x2, y2, 2), 0);
    EXPECT_EQ(c.CodigoError(), 9);
    EXPECT_EQ(Lista(c, 1, &ClienteWMS::Formato).size(), 1u);
    char f[LONGITUD_ENTRADA_WMS];
    EXPECT_EQ(c.Formato(f, -1), 0);
    EXPECT_EQ(c.CodigoError(), 9);

    // A second request on the same client replaces the lists.
    ASSERT_EQ(c.ObtenerCapacidades(servidor.Url("/wms").c_str(), carpeta.c_str()), 1);
    // Three and not six: the lists are emptied before they are filled again. The code 9 left by
    // the bad index above must be gone as well.
    EXPECT_EQ(c.NumCapas(), 3);
    EXPECT_EQ(c.CodigoError(), 0);
}

TEST(ClienteWMSCapacidades, FailuresLeaveTheirCode)
{
    std::string unaLinea = CAPACIDADES;
    // Each turn finds the first line break still left and erases it, until find returns npos; p is
    // assigned inside the condition so that the same value can be tested and used.
    for (std::size_t p; (p = unaLinea.find('\n')) != std::string::npos;)
        unaLinea.erase(p, 1);
    // The DOCTYPE is cut up to the root element, and the XML declaration stays. The search
    // includes the "<" because the DOCTYPE also contains WMT_MS_Capabilities, but without that
    // sign before it.
    unaLinea.replace(unaLinea.find("<!DOCTYPE"), unaLinea.find("<WMT_MS") - unaLinea.find("<!DOCTYPE"), "");
    // The nested layer has a name, so the missing format is the one thing that can fail. The text
    // after it is the reverse case: a format is there, but the single layer is the top one, which
    // gives no name.
    const std::string sinFormato = "<WMT_MS_Capabilities><Capability><Layer><Layer><Name>a</Name></Layer></Layer>"
                                   "</Capability></WMT_MS_Capabilities>";
    const std::string sinCapa = "<WMT_MS_Capabilities><GetMap><Format>image/jpeg</Format></GetMap>"
                                "<Layer><Name>solo</Name></Layer></WMT_MS_Capabilities>";
    HttpTestServer servidor({
        {"/una-linea", HttpRoute::Ok(unaLinea)},
        {"/excepcion", HttpRoute::Ok(EXCEPCION)},
        {"/sin-formato", HttpRoute::Ok(sinFormato)},
        {"/sin-capa", HttpRoute::Ok(sinCapa)},
        {"/no-xml", HttpRoute::Ok("<WMT_MS_Capabilities><Capability>\n")},
        {"/pagina", HttpRoute::Ok("<html><body>Mantenimiento</body></html>\n").As("text/html")},
        {"/error", HttpRoute::Answer(500, "fallo")},
    });
    ASSERT_TRUE(servidor.Running());
    // The table below works out its expected texts while it is being initialised, so the message
    // catalogues are set up before it.
    ostrel::testing::CatalogosDelPrograma catalogos;
    // A failed download says what failed beside its code.
    struct Caso {
        const char* etiqueta;
        // A value starting with "/" is a path on the scripted server; anything else is used as a
        // complete address. Paths with no route, such as /no-hay-tal, are answered with 404.
        std::string ruta;
        int resultado;
        int error;
        std::string texto;
    } casos[] = {
        {"one line with its declaration is read too", "/una-linea", 1, 0, TextoEsperado(0, 0)},
        {"exception report", "/excepcion", 0, 17, TextoEsperado(17, 0)},
        {"no format", "/sin-formato", 0, 8, TextoEsperado(8, 0)},
        {"only a top layer: no layer name", "/sin-capa", 0, 13, TextoEsperado(13, 0)},
        {"capabilities that are not XML", "/no-xml", 0, 5, TextoEsperado(5, 0)},
        {"an answer without capabilities", "/pagina", 0, 5, TextoEsperado(5, 0)},
        {"server error", "/error", 0, 4, TextoEsperado(4, 212, 500)},
        {"a wrong address", "/no-hay-tal", 0, 4, TextoEsperado(4, 212, 404)},
        {"nobody listening", "http://127.0.0.1:1/wms", 0, 4, TextoEsperado(4, 210)},
        {"no such server", "http://servidor-inexistente.invalid/wms", 0, 4, TextoEsperado(4, 209)},
        {"not http", "file:///etc/passwd", 0, 4, TextoEsperado(4, 214)},
    };
    for (const Caso& caso : casos) {
        // The folder is new for each row and gets a readable capabilities.txt that starts at the
        // root element. A client that read that file after a failed download would return 1 where
        // the row expects 0.
        const std::string carpeta = ostrel::testing::PrivateFolder();
        // What an earlier answer left must not stand in for this one.
        EscribirFichero(carpeta + "capabilities.txt", CAPACIDADES + std::string(CAPACIDADES).find("<WMT_MS"));
        ClienteWMS c;
        const std::string url = caso.ruta[0] == '/' ? servidor.Url(caso.ruta) : caso.ruta;
        EXPECT_EQ(c.ObtenerCapacidades(url.c_str(), carpeta.c_str()), caso.resultado) << caso.etiqueta;
        EXPECT_EQ(c.CodigoError(), caso.error) << caso.etiqueta;
        EXPECT_EQ(TextoErrorWMS(c), caso.texto) << caso.etiqueta;
        if (caso.error == 17) {
            EXPECT_EQ(Lista(c, c.NumExcepciones(), &ClienteWMS::Excepcion),
                      (std::vector<std::string>{"msWMSLoadGetMapParams(): capa desconocida", "Segunda"}));
            // rfind with position 0 can match only at the start of the text, so this asks whether
            // the file begins with the root element.
            EXPECT_EQ(Leer(carpeta + "exceptions.txt").rfind("<ServiceExceptionReport", 0), 0u);
        }
    }
}

TEST(ClienteWMSMapa, ValuesNeverChangeTheRequest)
{
    const HttpRoute imagen = HttpRoute::Ok("\xFF\xD8\xFF\xE0 imagen").As("image/jpeg");
    // The second route is needed by the row with a blank and "#" in its address: they arrive as
    // %20 and %23 and so become part of the path, which no longer equals /wms.
    HttpTestServer servidor({{"/wms", imagen}, {"/wms%23x%20y", imagen}});
    ASSERT_TRUE(servidor.Running());
    const std::string fichero = std::string(ostrel::testing::PrivateFolder()) + "wms.jpg";
    struct Caso {
        const char* etiqueta;
        std::string direccion;
        const char* sistema;
        const char* capas;
        const char* formato;
        // A piece that must appear somewhere in the request received, not the whole of it.
        // Coordinates are written with seven decimals, so 452100.5 becomes 452100.5000000. The
        // commas between layers stay as they are, while "=" and "#" inside a layer name become %3D
        // and %23, and the single byte ED becomes %ED.
        std::string destino;
    } casos[] = {
        {"plain values", servidor.Url("/wms"), "EPSG:25830", "parcelas,camino", "image/jpeg",
         "/wms?REQUEST=GetMap&VERSION=1.1.1&SERVICE=WMS&SRS=EPSG:25830&BBOX=452000.0000000,4478000.0000000,"
         "452100.5000000,4478060.0000000&WIDTH=400&HEIGHT=240&LAYERS=parcelas,camino&STYLES=default"
         "&FORMAT=image/jpeg&TRANSPARENT=TRUE"},
        {"an address with a query gets the parameters after it", servidor.Url("/wms?map=/srv/obra.map"), "EPSG:25830",
         "a", "image/jpeg", "/wms?map=/srv/obra.map&REQUEST=GetMap&"},
        {"an address ending its query already", servidor.Url("/wms?"), "EPSG:25830", "a", "image/jpeg",
         "/wms?REQUEST=GetMap&"},
        {"values that would add parameters are encoded", servidor.Url("/wms"), "EPSG:1&REQUEST=GetFeatureInfo",
         "capa uno,a=b#c", "image/png; mode=8bit",
         "SRS=EPSG:1%26REQUEST%3DGetFeatureInfo&BBOX"},
        {"layers encoded one by one", servidor.Url("/wms"), "EPSG:1", "capa uno,a=b#c,r\xEDo", "f",
         "&LAYERS=capa%20uno,a%3Db%23c,r%EDo&STYLES"},
        {"format encoded", servidor.Url("/wms"), "EPSG:1", "a", "image/png; mode=8bit",
         "&FORMAT=image/png%3B%20mode%3D8bit&TRANSPARENT"},
        {"blanks and # in the address", servidor.Url("/wms") + "#x y", "EPSG:1", "a", "f", "/wms%23x%20y?REQUEST"},
    };
    for (const Caso& caso : casos) {
        ClienteWMS c;
        // A failure here ends the test, because LastTarget could then still hold the request of
        // the row before and the checks below would judge the wrong one.
        ASSERT_EQ(c.ObtenerMapa(fichero.c_str(), caso.direccion.c_str(), caso.sistema, 452000, 4478000, 452100.5,
                                4478060, 400, 240, caso.capas, caso.formato),
                  1)
            << caso.etiqueta << ": " << c.CodigoError();
        EXPECT_NE(servidor.LastTarget().find(caso.destino), std::string::npos)
            << caso.etiqueta << ": " << servidor.LastTarget();
        // Finding "/wms" at position 0 shows that the address still leads the request and the
        // values come after it.
        EXPECT_EQ(servidor.LastTarget().find("/wms"), 0u) << caso.etiqueta;
    }
}

TEST(ClienteWMSMapa, AnAnswerThatIsNoMapFails)
{
    // The limits are set through a free function and not on the client, so they outlive each
    // ClienteWMS. They are kept here to be put back at the end.
    const pf::DownloadOptions limites = pf::UrlDownloadLimits();
    // This report parses but holds no exception, which gives code 19. The one sent by
    // /informe-roto is left unclosed and gives 16, as an answer that can't be used.
    std::string sinElementos = "<ServiceExceptionReport version=\"1.1.1\">\n</ServiceExceptionReport>\n";
    // The body of /enorme starts with the bytes of a JPEG, so its size is all that can make it
    // fail: 200003 bytes against the cap of 100000 set in the loop.
    HttpTestServer servidor({
        {"/excepcion", HttpRoute::Ok(EXCEPCION).As("application/vnd.ogc.se_xml")},
        {"/informe-vacio", HttpRoute::Ok(sinElementos)},
        {"/informe-roto", HttpRoute::Ok("<ServiceExceptionReport>\n<ServiceException>a\n")},
        {"/pagina", HttpRoute::Ok("<html>Mantenimiento</html>").As("text/html")},
        {"/vacio", HttpRoute::Ok("")},
        {"/callado", HttpRoute::Silent()},
        {"/enorme", HttpRoute::Ok("\xFF\xD8\xFF" + std::string(200000, 'j'))},
        {"/png", HttpRoute::Ok("\x89PNG\r\n\x1A\n datos").As("image/png")},
    });
    ASSERT_TRUE(servidor.Running());
    ostrel::testing::CatalogosDelPrograma catalogos;
    struct Caso {
        const char* etiqueta;
        const char* ruta;
        int resultado;
        int error;
        // The second number passed to TextoEsperado tells apart failures that share code 16: 213
        // where an answer came but was neither an image nor a readable report, 212 for an HTTP
        // status, 211 for silence and 214 for the size cap.
        std::string texto;
    } casos[] = {
        {"exception report", "/excepcion", 0, 17, TextoEsperado(17, 0)},
        {"report without exceptions", "/informe-vacio", 0, 19, TextoEsperado(19, 0)},
        {"report that is not XML", "/informe-roto", 0, 16, TextoEsperado(16, 213)},
        {"an error page", "/pagina", 0, 16, TextoEsperado(16, 213)},
        {"an empty answer", "/vacio", 0, 16, TextoEsperado(16, 213)},
        {"a wrong address", "/no-hay-tal", 0, 16, TextoEsperado(16, 212, 404)},
        {"a silent server (given half a second)", "/callado", 0, 16, TextoEsperado(16, 211)},
        {"an answer over the size cap", "/enorme", 0, 16, TextoEsperado(16, 214)},
        {"an image in another format is an image", "/png", 1, 0, TextoEsperado(0, 0)},
    };
    for (const Caso& caso : casos) {
        const std::string fichero = std::string(ostrel::testing::PrivateFolder()) + "wms.jpg";
        // Each row starts again from the saved limits, so the half second given to the silent
        // server does not carry over to the large answer after it.
        pf::DownloadOptions acotados = limites;
        acotados.max_bytes = 100000;
        // The path is turned into a std::string because == between two char pointers would compare
        // addresses and not text.
        if (std::string(caso.ruta) == "/callado")
            acotados.total_timeout_ms = 500;
        pf::SetUrlDownloadLimits(acotados);
        ClienteWMS c;
        EXPECT_EQ(c.ObtenerMapa(fichero.c_str(), servidor.Url(caso.ruta).c_str(), "EPSG:1", 0, 0, 1, 1, 10, 10, "a",
                                "image/jpeg"),
                  caso.resultado)
            << caso.etiqueta;
        EXPECT_EQ(c.CodigoError(), caso.error) << caso.etiqueta;
        EXPECT_EQ(TextoErrorWMS(c), caso.texto) << caso.etiqueta;
    }
    // The checks inside the loop are EXPECT ones, so this line is reached even when a row fails.
    // An ASSERT there would return first and leave the small limits in force for later tests.
    pf::SetUrlDownloadLimits(limites);
}

TEST(ClienteWMSMapa, CopyFromAMarkerKeepsItsWholeLine)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string larga(3000, 'a');
    // The marker sits mid-line after 3000 characters, one line ends in \r\n and the last has no
    // line break. The copy must drop only "uno" and keep all the rest byte for byte.
    EscribirFichero(carpeta + "origen", "uno\n" + larga + "<marca> resto\r\ndos\nfinal sin salto");
    ClienteWMS c;
    ASSERT_EQ(c.CopiarDesdeMarca((carpeta + "copia").c_str(), (carpeta + "origen").c_str(), "<marca>"), 1);
    EXPECT_EQ(Leer(carpeta + "copia"), larga + "<marca> resto\r\ndos\nfinal sin salto")
        << "a marker past the first thousand characters of its line is found";
    // The marker is matched with its case, so this one is not found. That counts as success with
    // nothing to copy, unlike a source that can't be opened or a target folder that does not
    // exist, which return 0 below.
    EXPECT_EQ(c.CopiarDesdeMarca((carpeta + "otra").c_str(), (carpeta + "origen").c_str(), "<MARCA>"), 1);
    EXPECT_FALSE(pf::FileExists(carpeta + "otra")) << "no marker: nothing written";
    EXPECT_EQ(c.CopiarDesdeMarca((carpeta + "x").c_str(), (carpeta + "no-existe").c_str(), "<marca>"), 0);
    EXPECT_EQ(c.CopiarDesdeMarca((carpeta + "no/existe/x").c_str(), (carpeta + "origen").c_str(), "<marca>"), 0);
}

TEST(ClienteWMSMapa, AFailedCopyLeavesNoPartOfIt)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    const std::string anterior = "<marca> una copia anterior\n";
    // The old copy holds the marker itself, so it would pass for a good result if the failure were
    // not reported.
    EscribirFichero(carpeta + "copia", anterior);
    // A folder opens for reading and then fails the read, as a failing card
    // does.
    pf::CreateFolder(carpeta + "ilegible");
    ClienteWMS c;
    EXPECT_EQ(c.CopiarDesdeMarca((carpeta + "copia").c_str(), (carpeta + "ilegible").c_str(), "<marca>"), 0)
        << "a source that cannot be read is no source without the marker";
    // The old contents must survive, so the target can't be emptied before the source has been
    // read. With no earlier copy, as in the next call, no file may appear.
    EXPECT_EQ(Leer(carpeta + "copia"), anterior);
    EXPECT_EQ(c.CopiarDesdeMarca((carpeta + "nueva").c_str(), (carpeta + "ilegible").c_str(), "<marca>"), 0);
    EXPECT_FALSE(pf::FileExists(carpeta + "nueva"));
    pf::RemoveFolder(carpeta + "ilegible");
}

// The requests against Debian's MapServer.
TEST(ClienteWMSMapServer, CapabilitiesAndAMapOfARealServer)
{
    prueba_intercambio::ServidorMapas servidor;
    ASSERT_TRUE(servidor.Funciona());
    const std::string carpeta = ostrel::testing::PrivateFolder();
    ClienteWMS c;
    ASSERT_EQ(c.ObtenerCapacidades(servidor.Direccion().c_str(), carpeta.c_str()), 1) << c.CodigoError();
    const std::vector<std::string> formatos = Lista(c, c.NumFormatos(), &ClienteWMS::Formato);
    // Only the presence of JPEG is checked, since the full set of formats depends on how the
    // installed server was built.
    EXPECT_NE(std::find(formatos.begin(), formatos.end(), "image/jpeg"), formatos.end());
    EXPECT_EQ(Lista(c, c.NumCapas(), &ClienteWMS::Capa),
              (std::vector<std::string>{"terreno", "parcelas", "agua", "camino"}));
    char titulo[LONGITUD_ENTRADA_WMS];
    c.Titulo(titulo);
    EXPECT_STREQ(titulo, "Obra de prueba");
    char s[LONGITUD_ENTRADA_WMS], x1[LONGITUD_ENTRADA_WMS], y1[LONGITUD_ENTRADA_WMS], x2[LONGITUD_ENTRADA_WMS],
        y2[LONGITUD_ENTRADA_WMS];
    // These two checks stop the test on failure because s, filled in by Extension, is used as the
    // reference system of both map requests below.
    ASSERT_GE(c.NumExtensiones(), 1);
    ASSERT_EQ(c.Extension(s, x1, y1, x2, y2, 0), 1);
    EXPECT_STREQ(s, "EPSG:25830");
    // The limits arrive as text and are compared as numbers, so the way the server writes its
    // decimals does not matter.
    EXPECT_DOUBLE_EQ(std::atof(x1), 452000);
    EXPECT_DOUBLE_EQ(std::atof(y2), 4478060);

    const std::string mapa = carpeta + "wms.jpg";
    ASSERT_EQ(c.ObtenerMapa(mapa.c_str(), servidor.Direccion().c_str(), s, 452000, 4478000, 452100, 4478060, 200, 120,
                            prueba_intercambio::CAPAS_MAPA_PRUEBA, "image/jpeg"),
              1)
        << c.CodigoError();
    int ancho = 0, alto = 0;
    char error[LONGITUD_ERROR_IMAGEN];
    // Reading the size from the saved file shows that a real JPEG came back and that WIDTH and
    // HEIGHT were obeyed. The box measures 100 by 60, so 200 by 120 is two pixels per unit both
    // ways.
    ASSERT_EQ(TamanoJPEG(&ancho, &alto, error, mapa.c_str()), 1) << error;
    EXPECT_EQ(ancho, 200);
    EXPECT_EQ(alto, 120);

    // The target file still holds the good map from the request before, so the 0 has to come from
    // the new answer and not from what is on disk.
    EXPECT_EQ(c.ObtenerMapa(mapa.c_str(), servidor.Direccion().c_str(), s, 452000, 4478000, 452100, 4478060, 200, 120,
                            "no_existe", "image/jpeg"),
              0);
    EXPECT_EQ(c.CodigoError(), 17);
    ASSERT_GE(c.NumExcepciones(), 1);
    char texto[LONGITUD_SERVIDOR_WMS];
    ASSERT_EQ(c.Excepcion(texto, 0), 1);
    // The wording belongs to the server, so only the name of the rejected parameter is looked for,
    // and the whole text is printed if it is missing.
    EXPECT_NE(std::string(texto).find("LAYERS"), std::string::npos) << texto;
}

} // namespace
