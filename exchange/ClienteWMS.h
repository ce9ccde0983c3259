#pragma once
// Client of map servers that speak the Web Map Service 1.1.1 over HTTP: the
// user's server list "wms.xml", a server's capabilities (image formats,
// layer names, bounding boxes per reference system), map images of a window,
// and the service exception reports a server may answer with. A client lives
// on its caller's stack for one operation; every operation answers 1 or 0
// and leaves its error code (table in ClienteWMS.cpp) for CodigoError.
//
// Entries are bounded: formats, layer names, bounding boxes and the title
// hold at most 255 characters, servers and exception texts 511; longer texts
// from a server are cut there. The copying queries write at most an entry
// (and a terminator) into the caller's buffer, so buffers of
// LONGITUD_ENTRADA_WMS, or LONGITUD_SERVIDOR_WMS for servers and
// exceptions, always suffice.

constexpr int LONGITUD_ENTRADA_WMS = 256;
constexpr int LONGITUD_SERVIDOR_WMS = 512;

// What failed in the last download of a client, beside its error code (4
// for the capabilities, 16 for a map).
enum CausaDescargaWMS {
    DESCARGA_WMS_CORRECTA,
    DESCARGA_WMS_SERVIDOR_DESCONOCIDO,  // the server's name does not resolve
    DESCARGA_WMS_SIN_RESPUESTA,         // the connection refused or not made
    DESCARGA_WMS_TIEMPO_AGOTADO,        // no answer in time
    DESCARGA_WMS_ESTADO_HTTP,           // an error status, in EstadoHttp
    DESCARGA_WMS_NO_ES_IMAGEN,          // a map answer that is no image
    DESCARGA_WMS_FALLIDA,               // anything else
};

class ClienteWMS {
public:
    ClienteWMS();
    ~ClienteWMS();
    ClienteWMS(const ClienteWMS&) = delete;
    ClienteWMS& operator=(const ClienteWMS&) = delete;

    int CodigoError() const { return m_error; }
    CausaDescargaWMS CausaDescarga() const { return m_causa; }
    long EstadoHttp() const { return m_estadoHttp; }

    // Server list file.
    int LeerServidores(const char* ruta);
    int GuardarServidor(const char* ruta, const char* nombreAnterior, const char* nombre, const char* direccion);
    int BorrarServidor(const char* ruta, const char* nombre);
    int NumServidores() const { return m_numServidores; }
    int Servidor(char* nombre, char* direccion, int i);

    // Capabilities, asked of the server at `direccion`; the answer's files
    // go to `carpeta` (ending in a separator).
    int ObtenerCapacidades(const char* direccion, const char* carpeta);
    int NumFormatos() const { return m_numFormatos; }
    int Formato(char* formato, int i);
    int NumCapas() const { return m_numCapas; }
    int Capa(char* capa, int i);
    int Titulo(char* titulo);
    int NumExtensiones() const { return m_numExtensiones; }
    int Extension(char* sistema, char* minX, char* minY, char* maxX, char* maxY, int i);

    // A map image of the window into `fichero`.
    int ObtenerMapa(const char* fichero, const char* direccion, const char* sistema, double minX, double minY,
                    double maxX, double maxY, int ancho, int alto, const char* capas, const char* formato);

    // Service exception reports.
    int LeerExcepciones(const char* fichero);
    int NumExcepciones() const { return m_numExcepciones; }
    int Excepcion(char* texto, int i);

    // Copies `origen` into `destino` from the line that holds `marca` on; 1
    // with nothing written when no line holds it. 0 when the source cannot be
    // read whole or the copy cannot be written: `destino` is then as it was.
    int CopiarDesdeMarca(const char* destino, const char* origen, const char* marca);

private:
    class Recorrido;

    int Reservar(char*** lista, int* numero, int nuevo, int tamano);
    static void Liberar(char*** lista, int* numero);
    void LiberarCapacidades();
    int Descargar(const char* url, const char* fichero);
    int ReescribirServidores(const char* ruta, const char* quitar, const char* nombre, const char* direccion);

    int m_error;
    char** m_servidores;
    int m_numServidores;
    char** m_formatos;
    int m_numFormatos;
    char m_titulo[LONGITUD_ENTRADA_WMS];
    char** m_capas;
    int m_numCapas;
    char** m_extensiones;
    int m_numExtensiones;
    char** m_excepciones;
    int m_numExcepciones;
    CausaDescargaWMS m_causa = DESCARGA_WMS_CORRECTA;
    long m_estadoHttp = 0;
};
