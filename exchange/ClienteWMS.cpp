#include "exchange/ClienteWMS.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/Formato.h"
#include "exchange/CCallbackWMS.h"
#include "exchange/UrlWMS.h"
#include "platform/UrlMon.h"
#include "platform/Encoding.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

// Error codes:
//  3 a text file was not copied from its marker line
//  4 the GetCapabilities download failed
//  5 the capabilities do not load as XML
//  6 out of memory while allocating a list
//  7 a list was allocated while the old one still existed (it is replaced
//    and the operation goes on)
//  8 no image format (none offered, or the list is not loaded)
//  9 index outside the list
// 10 the server list file does not load as XML
// 11 the server list holds no server, or is not loaded
// 12 a server entry lacks its name or its address
// 13 no layer name (none offered, or the list is not loaded)
// 14 the bounding-box list is not loaded
// 15 a bounding-box entry has fewer than five fields
// 16 the GetMap download failed, or its answer is not an image
// 17 the server answered with a service exception report
// 18 the downloaded file does not open
// 19 the exception report holds no exception element

namespace {

namespace pf = ostrel::platform;

const char* const SEPARADOR_WMS = "#";

// Copies at most `tamano` - 1 characters and terminates.
void CopiarAcotado(char* destino, const std::string& texto, int tamano)
{
    FormatearEn(destino, static_cast<std::size_t>(tamano), "%s", texto);
}

bool Igual(const char* a, const char* b) { return pf::CompareNoCase(a, b) == 0; }

// XML documents are UTF-8 unless their declaration names another encoding;
// the system's texts are Windows-1252.
bool DeclaraUTF8(const std::string& inicio)
{
    const std::size_t fin = inicio.find("?>");
    if (inicio.compare(0, 5, "<?xml") != 0 || fin == std::string::npos)
        return true;
    const std::string declaracion = inicio.substr(0, fin);
    const std::size_t e = declaracion.find("encoding=");
    if (e == std::string::npos || e + 10 > declaracion.size())
        return true;
    // The value between its quotes, whichever quotes they are.
    const std::string nombre = declaracion.substr(e + 10, declaracion.find_first_of("'\"", e + 10) - (e + 10));
    return Igual(nombre.c_str(), "utf-8") || Igual(nombre.c_str(), "utf8");
}

bool FicheroUTF8(const char* ruta)
{
    pf::FileHandle f(ruta, "rb");
    if (!f)
        return true;
    char inicio[256] = {};
    const std::size_t n = std::fread(inicio, 1, sizeof inicio - 1, f.Get());
    std::size_t salto = 0;
    if (n >= 3 && std::memcmp(inicio, "\xEF\xBB\xBF", 3) == 0)
        salto = 3;
    return DeclaraUTF8(std::string(inicio + salto, n - salto));
}

// The text TinyXML parses from a file: its line ends made LF, as TinyXML's
// own file loading makes them, and zeros after it. TinyXML steps over a
// UTF-8 lead byte's whole sequence even where the text ends inside it, up
// to three bytes past the end; its file loading leaves whatever bytes
// follow there, these zeros stop it.
std::string TextoParaTinyXML(const std::string& datos)
{
    std::string texto;
    texto.reserve(datos.size() + 3);
    for (std::size_t i = 0; i < datos.size(); ++i) {
        if (datos[i] != '\r')
            texto += datos[i];
        else if (i + 1 == datos.size() || datos[i + 1] != '\n')
            texto += '\n';
    }
    return texto + std::string(3, '\0');
}

class DocumentoXML {
public:
    // Loads through the platform's path look-up; false when the file does
    // not open or is not well-formed XML. The encoding is the one declared
    // in `declarado` (a copy cut from an answer lacks the declaration).
    bool Cargar(const char* ruta, const char* declarado = nullptr)
    {
        utf8 = FicheroUTF8(declarado != nullptr ? declarado : ruta);
        std::string datos;
        if (!pf::ReadFileContents(ruta, datos))
            return false;
        documento.Parse(TextoParaTinyXML(datos).c_str(), nullptr, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
        return !documento.Error();
    }

    // An empty server list, as a first server starts it.
    void Nueva()
    {
        utf8 = true;
        documento.Parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Servidores/>\n", nullptr, TIXML_ENCODING_UTF8);
    }

    // Rewritten through a same-folder temporary file.
    bool Guardar(const char* ruta)
    {
        pf::AtomicFileWriter escritor(ruta);
        std::FILE* f = escritor.Open("wb");
        if (f == nullptr || !documento.SaveFile(f))
            return false;
        return escritor.Commit();
    }

    std::string Texto(const TiXmlElement* e) const
    {
        const char* t = e != nullptr ? e->GetText() : nullptr;
        if (t == nullptr)
            return "";
        return utf8 ? pf::Utf8ToCp1252(t) : std::string(t);
    }

    std::string AlDocumento(const char* texto) const { return utf8 ? pf::Cp1252ToUtf8(texto) : std::string(texto); }

    TiXmlDocument documento;
    bool utf8 = true;
};

// The server elements of a list file: children of the root with at least one
// child element. Their first child names the server, the next its address.
const TiXmlElement* NombreServidor(const TiXmlElement* servidor) { return servidor->FirstChildElement(); }

TiXmlElement* ServidorLlamado(const DocumentoXML& xml, TiXmlElement* raiz, const char* nombre)
{
    for (TiXmlElement* s = raiz->FirstChildElement(); s != nullptr; s = s->NextSiblingElement()) {
        const TiXmlElement* n = NombreServidor(s);
        if (n != nullptr && Igual(xml.Texto(n).c_str(), nombre))
            return s;
    }
    return nullptr;
}

TiXmlElement* ElementoConTexto(const char* nombre, const std::string& texto)
{
    auto* e = new TiXmlElement(nombre);
    e->LinkEndChild(new TiXmlText(texto.c_str()));
    return e;
}

int Copiar(char** lista, int numero, char* destino, int i, int tamano, int* error)
{
    if (i < 0 || i >= numero) {
        *error = 9;
        return 0;
    }
    CopiarAcotado(destino, lista[i], tamano);
    return 1;
}

// Reads a whole line (without its end) of any length.
bool LeerLinea(std::FILE* f, std::string* linea)
{
    linea->clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        *linea += static_cast<char>(c);
        if (c == '\n')
            return true;
    }
    return !linea->empty();
}

} // namespace

// The walk over a capabilities document: a counting pass with the lists
// absent, then a filling pass into lists of the counted sizes.
class ClienteWMS::Recorrido {
public:
    Recorrido(ClienteWMS* cliente, const DocumentoXML& xml, bool rellenar)
        : c_(cliente), xml_(xml), rellenar_(rellenar)
    {
    }

    void Nodo(const TiXmlNode* nodo)
    {
        const char* nombre = nodo->Value();
        if (nodo->Type() == TiXmlNode::TINYXML_ELEMENT && Igual(nombre, "getmap"))
            for (const TiXmlElement* f = nodo->FirstChildElement(); f != nullptr; f = f->NextSiblingElement())
                if (Igual(f->Value(), "format"))
                    Anotar(FORMATOS, xml_.Texto(f));
        if (nodo->Type() == TiXmlNode::TINYXML_ELEMENT && Igual(nombre, "layer"))
            for (const TiXmlElement* h = nodo->FirstChildElement(); h != nullptr; h = h->NextSiblingElement())
                Capa(h);
        for (const TiXmlNode* h = nodo->FirstChild(); h != nullptr; h = h->NextSibling())
            Nodo(h);
    }

    enum Lista { FORMATOS, CAPAS, EXTENSIONES };
    // Entries met in this pass, by list.
    int contados[3] = {0, 0, 0};

private:
    void Capa(const TiXmlElement* h)
    {
        if (Igual(h->Value(), "title")) {
            const std::string titulo = xml_.Texto(h);
            if (!titulo.empty() && c_->m_titulo[0] == '\0')
                CopiarAcotado(c_->m_titulo, titulo, sizeof c_->m_titulo);
        } else if (Igual(h->Value(), "boundingbox")) {
            std::string valores;
            for (const TiXmlAttribute* a = h->FirstAttribute(); a != nullptr; a = a->Next())
                valores += (xml_.utf8 ? pf::Utf8ToCp1252(a->Value()) : std::string(a->Value())) + SEPARADOR_WMS;
            Anotar(EXTENSIONES, valores);
        } else if (Igual(h->Value(), "layer")) {
            for (const TiXmlElement* n = h->FirstChildElement(); n != nullptr; n = n->NextSiblingElement())
                if (Igual(n->Value(), "name") && !xml_.Texto(n).empty())
                    Anotar(CAPAS, xml_.Texto(n));
        }
    }

    // Counting pass: one more. Filling pass: the next entry of the list,
    // never beyond what the counting pass allocated.
    void Anotar(Lista l, const std::string& texto)
    {
        char** const listas[3] = {c_->m_formatos, c_->m_capas, c_->m_extensiones};
        const int numeros[3] = {c_->m_numFormatos, c_->m_numCapas, c_->m_numExtensiones};
        if (rellenar_ && (listas[l] == nullptr || contados[l] >= numeros[l]))
            return;
        if (rellenar_)
            CopiarAcotado(listas[l][contados[l]], texto, LONGITUD_ENTRADA_WMS);
        contados[l]++;
    }

    ClienteWMS* c_;
    const DocumentoXML& xml_;
    bool rellenar_;
};

ClienteWMS::ClienteWMS()
    : m_error(0), m_servidores(nullptr), m_numServidores(0), m_formatos(nullptr), m_numFormatos(0), m_titulo{},
      m_capas(nullptr), m_numCapas(0), m_extensiones(nullptr), m_numExtensiones(0), m_excepciones(nullptr),
      m_numExcepciones(0)
{
}

ClienteWMS::~ClienteWMS()
{
    LiberarCapacidades();
    Liberar(&m_servidores, &m_numServidores);
    Liberar(&m_excepciones, &m_numExcepciones);
}

// An array of `nuevo` pointers, each to a zeroed block of `tamano` bytes,
// counted in `numero` at once so that an allocation failure leaves what was
// allocated to Liberar (the entries not reached are null).
int ClienteWMS::Reservar(char*** lista, int* numero, int nuevo, int tamano)
{
    if (*lista != nullptr) {
        m_error = 7;
        Liberar(lista, numero);
    }
    *lista = static_cast<char**>(std::calloc(static_cast<std::size_t>(nuevo > 0 ? nuevo : 1), sizeof(char*)));
    if (*lista == nullptr) {
        m_error = 6;
        return 0;
    }
    *numero = nuevo;
    for (int i = 0; i < nuevo; i++) {
        (*lista)[i] = static_cast<char*>(std::calloc(static_cast<std::size_t>(tamano), 1));
        if ((*lista)[i] == nullptr) {
            m_error = 6;
            return 0;
        }
    }
    return 1;
}

void ClienteWMS::Liberar(char*** lista, int* numero)
{
    if (*lista != nullptr) {
        // Entries past a failed allocation are null; free(nullptr) is harmless.
        for (int i = 0; i < *numero; i++)
            std::free((*lista)[i]);
        std::free(*lista);
    }
    *lista = nullptr;
    *numero = 0;
}

void ClienteWMS::LiberarCapacidades()
{
    Liberar(&m_formatos, &m_numFormatos);
    Liberar(&m_capas, &m_numCapas);
    Liberar(&m_extensiones, &m_numExtensiones);
    m_titulo[0] = '\0';
}

int ClienteWMS::Descargar(const char* url, const char* fichero)
{
    CCallbackWMS estado;
    const std::u16string u = pf::Cp1252ToUtf16(url);
    const std::u16string f = pf::Cp1252ToUtf16(fichero);
    m_causa = DESCARGA_WMS_CORRECTA;
    m_estadoHttp = 0;
    if (URLDownloadToFileW(nullptr, u.c_str(), f.c_str(), 0, &estado) == S_OK)
        return 1;
    // Kept for the message: "no answer" and "no such server" ask the user
    // for different things.
    const pf::DownloadFailure fallo = pf::LastUrlDownloadFailure();
    switch (fallo.kind) {
    case pf::DownloadFailure::Kind::NoSuchHost: m_causa = DESCARGA_WMS_SERVIDOR_DESCONOCIDO; break;
    case pf::DownloadFailure::Kind::NoAnswer: m_causa = DESCARGA_WMS_SIN_RESPUESTA; break;
    case pf::DownloadFailure::Kind::TimedOut: m_causa = DESCARGA_WMS_TIEMPO_AGOTADO; break;
    case pf::DownloadFailure::Kind::HttpStatus:
        m_causa = DESCARGA_WMS_ESTADO_HTTP;
        m_estadoHttp = fallo.http_status;
        break;
    default: m_causa = DESCARGA_WMS_FALLIDA; break;
    }
    return 0;
}

// Server list -----------------------------------------------------------------

int ClienteWMS::LeerServidores(const char* ruta)
{
    DocumentoXML xml;
    if (!xml.Cargar(ruta) || xml.documento.RootElement() == nullptr) {
        m_error = 10;
        return 0;
    }
    Liberar(&m_servidores, &m_numServidores);
    const TiXmlElement* raiz = xml.documento.RootElement();
    int numero = 0;
    for (const TiXmlElement* s = raiz->FirstChildElement(); s != nullptr; s = s->NextSiblingElement())
        if (s->FirstChildElement() != nullptr)
            numero++;
    if (numero == 0) {
        m_error = 11;
        return 0;
    }
    if (!Reservar(&m_servidores, &m_numServidores, numero, LONGITUD_SERVIDOR_WMS))
        return 0;
    int i = 0;
    for (const TiXmlElement* s = raiz->FirstChildElement(); s != nullptr; s = s->NextSiblingElement()) {
        const TiXmlElement* nombre = NombreServidor(s);
        if (nombre == nullptr)
            continue;
        const TiXmlElement* direccion = nombre->NextSiblingElement();
        // Without an address element the entry stays empty: Servidor reports 12.
        if (direccion != nullptr)
            CopiarAcotado(m_servidores[i], xml.Texto(nombre) + SEPARADOR_WMS + xml.Texto(direccion),
                          LONGITUD_SERVIDOR_WMS);
        i++;
    }
    return 1;
}

int ClienteWMS::Servidor(char* nombre, char* direccion, int i)
{
    m_error = 0;
    if (m_servidores == nullptr || m_numServidores == 0) {
        m_error = 11;
        return 0;
    }
    if (i < 0 || i >= m_numServidores) {
        m_error = 9;
        return 0;
    }
    const char* entrada = m_servidores[i];
    const char* separador = std::strchr(entrada, SEPARADOR_WMS[0]);
    if (separador == nullptr || separador == entrada || separador[1] == '\0') {
        m_error = 12;
        return 0;
    }
    CopiarAcotado(nombre, std::string(entrada, separador), LONGITUD_SERVIDOR_WMS);
    CopiarAcotado(direccion, separador + 1, LONGITUD_SERVIDOR_WMS);
    return 1;
}

int ClienteWMS::GuardarServidor(const char* ruta, const char* nombreAnterior, const char* nombre,
                                const char* direccion)
{
    if (nombre[0] == '\0' || direccion[0] == '\0')
        return 1;
    return ReescribirServidores(ruta, nombreAnterior, nombre, direccion);
}

int ClienteWMS::BorrarServidor(const char* ruta, const char* nombre)
{
    if (nombre[0] == '\0')
        return 1;
    return ReescribirServidores(ruta, nombre, nullptr, nullptr);
}

// Removes the first server called `quitar` from the list file, appends the
// server `nombre` at `direccion` when one is given, and saves the file.
int ClienteWMS::ReescribirServidores(const char* ruta, const char* quitar, const char* nombre,
                                     const char* direccion)
{
    DocumentoXML xml;
    // The first server stored starts the list file; a file that is there
    // but unreadable is never replaced.
    if (nombre != nullptr && !pf::FileExists(ruta))
        xml.Nueva();
    else if (!xml.Cargar(ruta) || xml.documento.RootElement() == nullptr) {
        m_error = 10;
        return 0;
    }
    TiXmlElement* raiz = xml.documento.RootElement();
    if (TiXmlElement* anterior = ServidorLlamado(xml, raiz, quitar))
        raiz->RemoveChild(anterior);
    if (nombre != nullptr) {
        auto* servicio = new TiXmlElement("Servicios");
        servicio->LinkEndChild(ElementoConTexto("Nombre", xml.AlDocumento(nombre)));
        servicio->LinkEndChild(ElementoConTexto("Direccion", xml.AlDocumento(direccion)));
        raiz->LinkEndChild(servicio);
    }
    return xml.Guardar(ruta) ? 1 : 0;
}

// Capabilities ----------------------------------------------------------------

int ClienteWMS::ObtenerCapacidades(const char* direccion, const char* carpeta)
{
    m_error = 0;
    const std::string temporal = std::string(carpeta) + "capabilities.tmp";
    const std::string copia = std::string(carpeta) + "capabilities.txt";
    const std::string url = DireccionConsultaWMS(direccion) + "SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities&";
    if (!Descargar(url.c_str(), temporal.c_str())) {
        m_error = 4;
        return 0;
    }
    if (LeerExcepciones(temporal.c_str())) {
        m_error = 17;
        return 0;
    }
    m_error = 0;
    // A copy left by an earlier request must not stand in for this answer.
    pf::RemoveFile(copia);
    if (!CopiarDesdeMarca(copia.c_str(), temporal.c_str(), "<WMT_MS_Capabilities")) {
        m_error = 3;
        return 0;
    }
    DocumentoXML xml;
    const bool cargado = xml.Cargar(copia.c_str(), temporal.c_str());
    LiberarCapacidades();
    // The walk starts at the root element, so that an answer written on one
    // line with its declaration is read as well as one on many lines.
    const TiXmlElement* raiz = xml.documento.RootElement();
    if (!cargado || raiz == nullptr) {
        m_error = 5;
        return 0;
    }
    Recorrido cuenta(this, xml, false);
    cuenta.Nodo(raiz);
    const int formatos = cuenta.contados[Recorrido::FORMATOS];
    const int capas = cuenta.contados[Recorrido::CAPAS];
    const int extensiones = cuenta.contados[Recorrido::EXTENSIONES];
    if (formatos == 0) {
        m_error = 8;
        return 0;
    }
    if (capas == 0) {
        m_error = 13;
        return 0;
    }
    if (!Reservar(&m_formatos, &m_numFormatos, formatos, LONGITUD_ENTRADA_WMS)
        || !Reservar(&m_capas, &m_numCapas, capas, LONGITUD_ENTRADA_WMS)
        || !Reservar(&m_extensiones, &m_numExtensiones, extensiones, LONGITUD_ENTRADA_WMS))
        return 0;
    Recorrido relleno(this, xml, true);
    relleno.Nodo(raiz);
    return 1;
}

int ClienteWMS::Formato(char* formato, int i)
{
    m_error = 0;
    if (m_formatos == nullptr) {
        m_error = 8;
        return 0;
    }
    return Copiar(m_formatos, m_numFormatos, formato, i, LONGITUD_ENTRADA_WMS, &m_error);
}

int ClienteWMS::Capa(char* capa, int i)
{
    m_error = 0;
    if (m_capas == nullptr) {
        m_error = 13;
        return 0;
    }
    return Copiar(m_capas, m_numCapas, capa, i, LONGITUD_ENTRADA_WMS, &m_error);
}

int ClienteWMS::Titulo(char* titulo)
{
    m_error = 0;
    CopiarAcotado(titulo, m_titulo, LONGITUD_ENTRADA_WMS);
    return 1;
}

int ClienteWMS::Extension(char* sistema, char* minX, char* minY, char* maxX, char* maxY, int i)
{
    m_error = 0;
    if (m_extensiones == nullptr) {
        m_error = 14;
        return 0;
    }
    if (i < 0 || i >= m_numExtensiones) {
        m_error = 9;
        return 0;
    }
    // Each value is closed by a separator; values past the fifth play no part.
    char* campos[5] = {sistema, minX, minY, maxX, maxY};
    const char* p = m_extensiones[i];
    for (char* campo : campos) {
        const char* fin = std::strchr(p, SEPARADOR_WMS[0]);
        if (fin == nullptr) {
            m_error = 15;
            return 0;
        }
        CopiarAcotado(campo, std::string(p, fin), LONGITUD_ENTRADA_WMS);
        p = fin + 1;
    }
    return 1;
}

// Maps ------------------------------------------------------------------------

int ClienteWMS::ObtenerMapa(const char* fichero, const char* direccion, const char* sistema, double minX,
                            double minY, double maxX, double maxY, int ancho, int alto, const char* capas,
                            const char* formato)
{
    m_error = 0;
    char caja[160];
    std::snprintf(caja, sizeof caja, "%0.7lf,%0.7lf,%0.7lf,%0.7lf", minX, minY, maxX, maxY);
    const std::string url = DireccionConsultaWMS(direccion) + "REQUEST=GetMap&VERSION=1.1.1&SERVICE=WMS&SRS="
                            + CodificarValorWMS(sistema) + "&BBOX=" + caja + "&WIDTH=" + std::to_string(ancho)
                            + "&HEIGHT=" + std::to_string(alto) + "&LAYERS=" + CodificarValorWMS(capas, ":/,")
                            + "&STYLES=default&FORMAT=" + CodificarValorWMS(formato) + "&TRANSPARENT=TRUE";
    if (!Descargar(url.c_str(), fichero)) {
        m_error = 16;
        return 0;
    }
    if (LeerExcepciones(fichero)) {
        m_error = 17;
        return 0;
    }
    // Whatever else came back (a broken report, an error page) is no map.
    if (m_error != 0)
        return 0;
    if (!EsFicheroImagen(fichero)) {
        m_error = 16;
        m_causa = DESCARGA_WMS_NO_ES_IMAGEN;
        return 0;
    }
    return 1;
}

// Exception reports -----------------------------------------------------------

int ClienteWMS::LeerExcepciones(const char* fichero)
{
    m_error = 0;
    bool informe = false;
    {
        pf::FileHandle f(fichero, "rb");
        if (!f) {
            m_error = 18;
            return 0;
        }
        std::string linea;
        while (!informe && LeerLinea(f.Get(), &linea))
            informe = linea.find("ServiceExceptionReport") != std::string::npos;
    }
    if (!informe)
        return 0;

    std::string destino = fichero;
    const std::size_t barra = destino.find_last_of("/\\");
    destino = (barra == std::string::npos ? std::string() : destino.substr(0, barra + 1)) + "exceptions.txt";
    if (!CopiarDesdeMarca(destino.c_str(), fichero, "<ServiceExceptionReport")) {
        m_error = 3;
        return 0;
    }
    DocumentoXML xml;
    if (!xml.Cargar(destino.c_str(), fichero) || xml.documento.RootElement() == nullptr)
        return 0;
    Liberar(&m_excepciones, &m_numExcepciones);
    const TiXmlElement* raiz = xml.documento.RootElement();
    int numero = 0;
    for (const TiXmlElement* e = raiz->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        numero++;
    if (numero == 0) {
        m_error = 19;
        return 0;
    }
    if (!Reservar(&m_excepciones, &m_numExcepciones, numero, LONGITUD_SERVIDOR_WMS))
        return 0;
    int i = 0;
    for (const TiXmlElement* e = raiz->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        CopiarAcotado(m_excepciones[i++], xml.Texto(e), LONGITUD_SERVIDOR_WMS);
    return 1;
}

int ClienteWMS::Excepcion(char* texto, int i)
{
    m_error = 0;
    return Copiar(m_excepciones, m_numExcepciones, texto, i, LONGITUD_SERVIDOR_WMS, &m_error);
}

int ClienteWMS::CopiarDesdeMarca(const char* destino, const char* origen, const char* marca)
{
    // The source is read whole before anything is written: a read that fails
    // part-way must not leave a shortened copy that looks like the answer.
    std::string datos;
    if (!pf::ReadFileContents(origen, datos))
        return 0;
    std::size_t inicio = 0;
    while (inicio < datos.size()) {
        std::size_t fin = datos.find('\n', inicio);
        fin = fin == std::string::npos ? datos.size() : fin + 1;
        if (std::string_view(datos).substr(inicio, fin - inicio).find(marca) != std::string_view::npos)
            break;
        inicio = fin;
    }
    if (inicio >= datos.size())
        return 1;
    return pf::ReplaceFileContents(destino, std::string_view(datos).substr(inicio)) ? 1 : 0;
}
