// Loading of a DXF drawing's intermediate file into the drawing window.
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPtCAD.h"
#include "cad/CTextoCAD.h"
#include "exchange/FicheroIntermedioDXF.h"
#include "exchange/ImportadorDXF.h"
#include "platform/Controls.h"
#include "platform/Files.h"

namespace {

// The word each section shows in the progress text.
constexpr int PALABRA_SECCION[NUM_SECCIONES_DXF] = {102, 103, 104, 105, 105, 105, 105, 106};

bool Dado(double x, double y)
{
    return x != COORDENADA_DXF_NO_DADA && y != COORDENADA_DXF_NO_DADA;
}

// The drawing was changed after its intermediate file was written. A time
// that cannot be read tells nothing.
bool CambiadoDespues(const char* rutaDxf, const std::string& ruta)
{
    std::int64_t dxf = 0, intermedio = 0;
    return ostrel::platform::FileModificationTime(rutaDxf, dxf)
           && ostrel::platform::FileModificationTime(ruta, intermedio) && intermedio < dxf;
}

// The vertices of the lines and polylines read, in blocks. The handing over
// frees each block once it has taken its vertices, in the order they were
// read: the window keeps its own copy, and a big drawing held twice would
// need twice the memory.
class VerticesLeidos {
public:
    struct Vertice {
        double x, y, z;
    };

    std::size_t Tamano() const { return m_tamano; }

    void Anadir(double x, double y, double z)
    {
        if (m_tamano % BLOQUE == 0)
            m_bloques.emplace_back(new Vertice[BLOQUE]);
        m_bloques.back()[m_tamano % BLOQUE] = Vertice{x, y, z};
        m_tamano++;
    }

    // Vertex `i`; the blocks before its own are freed.
    Punto3D Tomar(std::size_t i)
    {
        const std::size_t bloque = i / BLOQUE;
        for (; m_liberados < bloque; m_liberados++)
            m_bloques[m_liberados].reset();
        const Vertice& v = m_bloques[bloque][i % BLOQUE];
        return Punto3D{v.x, v.y, v.z};
    }

private:
    // 96 KiB, below the size the allocator maps on its own: a freed block
    // serves the window's store as it grows.
    static constexpr std::size_t BLOQUE = 1 << 12;
    std::vector<std::unique_ptr<Vertice[]>> m_bloques;
    std::size_t m_tamano = 0;
    std::size_t m_liberados = 0;
};

// Layer names as the file has them, looked up without a copy of each
// record's name.
struct HashNombre {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The drawing as it is read: layers and items built, held here until the
// whole file has passed, then handed to the window in the file's order.
// Polylines keep their vertices here, since the window's polylines store
// theirs in the window.
class Carga : public DestinoIntermedioDXF {
public:
    Carga(CWnd* ventanaTexto, int idTexto, CProgressCtrl* progreso)
        : m_ventanaTexto(ventanaTexto), m_idTexto(idTexto), m_progreso(progreso)
    {
        if (m_progreso != nullptr) {
            m_progreso->SetRange(0, 100);
            m_progreso->SetStep(1);
            m_progreso->SetPos(0);
        }
    }

    void Seccion(int s, std::int32_t n) override
    {
        if (m_ventanaTexto == nullptr)
            return;
        const std::string texto = FormatearTexto("%s (%d %s)...", LeeMensaje(0, 1, 101), static_cast<int>(n),
                                                 LeeMensaje(0, 1, PALABRA_SECCION[s]));
        m_ventanaTexto->SetDlgItemText(m_idTexto, texto.c_str());
    }

    // The bar runs over the reading for its first half and over the handing
    // to the window for the rest.
    void Avance(std::uint64_t leidos, std::uint64_t tamano) override
    {
        if (tamano != 0)
            Mostrar(static_cast<int>(leidos * MITAD_BARRA / tamano));
    }

    // The first layer of a name (compared without case) with a colour.
    void Capa(const CapaDXF_t& r) override
    {
        if (r.nombre[0] == '\0' || r.color == COLOR_DXF_DE_CAPA)
            return;
        if (m_colorCapas.emplace(Clave(r.nombre), r.color).second)
            m_capas.emplace_back(r.nombre);
    }

    void Texto(const TextoDXF_t& r) override
    {
        if (!Dado(r.x, r.y) || r.altura <= 0.0 || r.texto[0] == '\0')
            return;
        const int capa = IndiceCapa(r.capa);
        auto texto = std::make_unique<CTextoCAD>(Punto3D{r.x, r.y, r.z}, r.texto);
        texto->FijarAlturaMundo(r.altura);
        texto->FijarAngulo(r.rotacion);
        texto->FijarColorACI(ColorDe(r.color, capa));
        texto->FijarAlturaEnMundo(true);
        m_elementos.push_back({std::move(texto), capa, 0, 0, 0});
    }

    void Linea(const LineaDXF_t& r) override
    {
        if (!Dado(r.x1, r.y1) || !Dado(r.x2, r.y2))
            return;
        const int capa = IndiceCapa(r.capa);
        m_elementos.push_back({nullptr, capa, ColorDe(r.color, capa), m_vertices.Tamano(), 2});
        m_vertices.Anadir(r.x1, r.y1, r.z1);
        m_vertices.Anadir(r.x2, r.y2, r.z2);
    }

    void Punto(const PuntoDXF_t& r) override
    {
        if (!Dado(r.x, r.y))
            return;
        auto punto = std::make_unique<CPtCAD>(Punto3D{r.x, r.y, r.z});
        punto->FijarSimbolo(SIMBOLO_CRUZ);
        m_elementos.push_back({std::move(punto), IndiceCapa(r.capa), 0, 0, 0});
    }

    // Vertices without X or Y are left out, and so is a polyline left with
    // none; bulges were turned into chords by the conversion.
    void Polilinea(const char* capa, std::int32_t color, const VerticeDXF_t* vertices, std::int32_t n) override
    {
        const std::size_t primero = m_vertices.Tamano();
        for (std::int32_t i = 0; i < n; i++)
            if (Dado(vertices[i].x, vertices[i].y))
                m_vertices.Anadir(vertices[i].x, vertices[i].y, vertices[i].z);
        if (m_vertices.Tamano() == primero)
            return;
        const int indice = IndiceCapa(capa);
        m_elementos.push_back({nullptr, indice, ColorDe(color, indice), primero, m_vertices.Tamano() - primero});
    }

    // Everything read, into the window: the layers, then each item on its
    // layer (created by the window when the table did not name it).
    void Entregar(CBrenzCAD* ventana)
    {
        for (const std::string& capa : m_capas)
            ventana->AnadirCapa(capa.c_str());
        const std::size_t total = m_elementos.size();
        for (std::size_t i = 0; i < total; i++) {
            Elemento& e = m_elementos[i];
            Mostrar(MITAD_BARRA + static_cast<int>(i * MITAD_BARRA / total));
            CItemCAD* item = e.item.release();
            if (item == nullptr) {
                auto* polilinea = new CPolilineaCAD;
                for (std::size_t k = 0; k < e.vertices; k++)
                    polilinea->AnadirVertice(m_vertices.Tomar(e.primero + k), ventana);
                ventana->FijarColorACIElemento(polilinea, e.color);
                item = polilinea;
            }
            ventana->AnadirElemento(m_nombres[static_cast<std::size_t>(e.capa)].c_str(), item);
        }
        Mostrar(2 * MITAD_BARRA);
    }

private:
    // A text or a point is built as it is read; a line or a polyline is
    // built on handing over, from its run of vertices.
    struct Elemento {
        std::unique_ptr<CItemCAD> item;
        int capa;  // in m_nombres
        int color;
        std::size_t primero;
        std::size_t vertices;
    };

    static constexpr int MITAD_BARRA = 50;

    // The bar moves only when its percentage changes: a drawing has far more
    // records than the bar has steps.
    void Mostrar(int porcentaje)
    {
        if (m_progreso != nullptr && porcentaje != m_porcentaje) {
            m_porcentaje = porcentaje;
            m_progreso->SetPos(porcentaje);
        }
    }

    // Layer names compare without regard to case, as the window's do.
    static std::string Clave(const char* nombre)
    {
        std::string clave(nombre);
        for (char& c : clave)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return clave;
    }

    // Each layer name of the items once, as written, with the colour its
    // items take when they have none: the table's, or 0 without one. The
    // table is the file's first section, so it is whole by then.
    int IndiceCapa(const char* nombre)
    {
        const auto encontrada = m_indiceNombres.find(std::string_view(nombre));
        if (encontrada != m_indiceNombres.end())
            return encontrada->second;
        const int indice = static_cast<int>(m_nombres.size());
        m_indiceNombres.emplace(nombre, indice);
        m_nombres.emplace_back(nombre);
        const auto color = m_colorCapas.find(Clave(nombre));
        m_colorNombres.push_back(color == m_colorCapas.end() ? 0 : color->second);
        return indice;
    }

    int ColorDe(int color, int capa) const
    {
        return color != COLOR_DXF_DE_CAPA ? color : m_colorNombres[static_cast<std::size_t>(capa)];
    }

    CWnd* m_ventanaTexto;
    int m_idTexto;
    CProgressCtrl* m_progreso;
    int m_porcentaje = 0;
    std::unordered_map<std::string, int> m_colorCapas;
    std::vector<std::string> m_capas;
    std::unordered_map<std::string, int, HashNombre, std::equal_to<>> m_indiceNombres;
    std::vector<std::string> m_nombres;
    std::vector<int> m_colorNombres;
    std::vector<Elemento> m_elementos;
    VerticesLeidos m_vertices;
};

// Reads the intermediate file whole into the window; 0, the window
// untouched, when it does not read whole.
int CargarIntermedio(const std::string& ruta, CBrenzCAD* ventana, CWnd* ventanaTexto, int idTexto,
                     CProgressCtrl* progreso)
{
    Carga carga(ventanaTexto, idTexto, progreso);
    if (!LeerIntermedioDXF(ruta, carga))
        return 0;
    carga.Entregar(ventana);
    return 1;
}

} // namespace

int ImportadorDXF::CargarEnCAD(const char* rutaDxf, CBrenzCAD* ventana, CWnd* ventanaTexto, int idTexto,
                               CProgressCtrl* progreso)
{
    const std::string ruta = RutaIntermediaDXF(rutaDxf);
    if (ventana == nullptr || ruta.empty())
        return 0;
    const bool hayDibujo = ostrel::platform::FileExists(rutaDxf);
    // A drawing changed since its conversion, or without its intermediate
    // file (a project copied without it), is converted first. One that no
    // longer converts is refused with the message its choice would have
    // shown, and nothing is loaded.
    const auto Convertir = [&] {
        char mensaje[LONGITUD_MENSAJE_DXF] = "";
        if (ConvertirDXF(rutaDxf, mensaje))
            return true;
        MensajeError(mensaje);
        return false;
    };
    bool convertido = false;
    if (hayDibujo && (!ostrel::platform::FileExists(ruta) || CambiadoDespues(rutaDxf, ruta))) {
        if (!Convertir())
            return 0;
        convertido = true;
    }
    if (CargarIntermedio(ruta, ventana, ventanaTexto, idTexto, progreso))
        return 1;
    // A file cut short, or holding what no conversion writes, is written
    // again from the drawing; a file of another kind is never replaced, and
    // the conversion says so.
    if (!hayDibujo || convertido || !Convertir())
        return 0;
    return CargarIntermedio(ruta, ventana, ventanaTexto, idTexto, progreso);
}
