#include "exchange/EntidadesDXF.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/GeometriaCAD.h"
#include "compartido/CamposNumericos.h"
#include "exchange/ArcosDXF.h"
#include "exchange/FicheroIntermedioDXF.h"
#include "platform/Encoding.h"

namespace {

// DXF colour numbers: 0 "by block" and 256 "by layer" leave the layer's.
constexpr int COLOR_DXF_POR_CAPA = 256;
// Polyline flags: closed; 3D mesh, closed mesh and polyface mesh, which the
// import leaves out.
constexpr int BANDERA_CERRADA = 1;
constexpr int BANDERAS_MALLA = 16 | 32 | 64;
// The fewest bytes a lightweight polyline vertex takes in a file: its
// "10", x, "20" and y lines.
constexpr long long BYTES_MINIMOS_VERTICE = 10;

// The section each kind of entry is written to, in the order of the file.
constexpr int TIPO_DE_SECCION[NUM_SECCIONES_DXF] = {
    ENTRADA_DXF_CAPA,  ENTRADA_DXF_TEXTO,     ENTRADA_DXF_LINEA,
    ENTRADA_DXF_ARCO,  ENTRADA_DXF_POLILINEA, ENTRADA_DXF_POLILINEA_LIGERA,
    ENTRADA_DXF_CIRCULO, ENTRADA_DXF_PUNTO};

// Vertex memory of one polyline record, freed when the record is written.
struct Polilinea {
    PolilineaDXF_t r{};

    Polilinea() { r.color = COLOR_DXF_DE_CAPA; }
    ~Polilinea() { LiberarMemoria(r.vertices); }
    Polilinea(const Polilinea&) = delete;
    Polilinea& operator=(const Polilinea&) = delete;

    bool Reservar(long long n)
    {
        LiberarMemoria(r.vertices);
        r.vertices = static_cast<VerticeDXF_t*>(ReservarMemoria(static_cast<std::size_t>(n), sizeof(VerticeDXF_t)));
        r.capacidad = r.vertices != nullptr ? static_cast<int>(n) : 0;
        r.numVertices = 0;
        return r.vertices != nullptr;
    }
    // Every vertex within what the project's files hold: an arc of a far
    // centre, or a bulge that reaches far, may take one beyond.
    bool DentroDeRango() const
    {
        for (int i = 0; i < r.numVertices; i++) {
            const VerticeDXF_t& v = r.vertices[i];
            for (double c : {v.x, v.y, v.z})
                if (!(std::fabs(c) <= VALOR_MAXIMO_CAMPO))
                    return false;
        }
        return true;
    }
    // Skipped or damaged: written without vertices.
    void Vaciar()
    {
        LiberarMemoria(r.vertices);
        r.vertices = nullptr;
        r.numVertices = r.capacidad = 0;
    }
    // The closing copy of the first vertex (a circle has its own), then the
    // bulges as chords.
    void Terminar(bool copiarPrimero)
    {
        if (r.numVertices == 0)
            return Vaciar();
        if (copiarPrimero && r.cerrada && r.numVertices < r.capacidad)
            r.vertices[r.numVertices++] = r.vertices[0];
        if (!DensificarArcosPolilinea(&r))
            Vaciar();
    }
};

// The extrusion direction of a polyline, groups 210, 220 and 230 read
// together. Many writers put the default on every polyline; a polyline in
// any other plane is left out, since the import draws in plan only.
struct Extrusion {
    double d[3] = {0.0, 0.0, 1.0};

    bool EnPlanta() const { return d[0] == 0.0 && d[1] == 0.0 && d[2] == 1.0; }
};

class Escritor {
public:
    Escritor(LectorDXF& lector, const IndiceDXF& indice, std::FILE* salida)
        : m_lector(lector), m_indice(indice), m_salida(salida), m_formatoCapa(LeeMensaje(0, 8, 63)),
          m_prefijoCapa(std::string(LeeMensaje(0, 4, 109)) + "-")
    {
    }

    bool Escribir()
    {
        const Vector<InfoDXF_t>& e = m_indice.entradas;
        for (int s = 0; s < NUM_SECCIONES_DXF; s++) {
            int n = 0;
            for (int i = 0; i < e.NumElementos(); i++)
                if (e[i].tipo == TIPO_DE_SECCION[s])
                    n++;
            if (!EscribirEntero32DXF(m_salida, n))
                return false;
            for (int i = 0; i < e.NumElementos(); i++)
                if (e[i].tipo == TIPO_DE_SECCION[s] && (!EscribirEntrada(i) || m_lector.PosicionRechazada() >= 0))
                    return false;
        }
        return true;
    }

private:
    bool EscribirEntrada(int i)
    {
        const InfoDXF_t& e = m_indice.entradas[i];
        switch (e.tipo) {
        case ENTRADA_DXF_CAPA:
            return EscribirCapaDXF(m_salida, LeerCapa(e));
        case ENTRADA_DXF_TEXTO:
            return EscribirTextoDXF(m_salida, LeerTexto(e));
        case ENTRADA_DXF_LINEA:
            return EscribirLineaDXF(m_salida, LeerLinea(e));
        case ENTRADA_DXF_PUNTO:
            return EscribirPuntoDXF(m_salida, LeerPunto(e));
        default: {
            Polilinea p;
            const bool arco = e.tipo == ENTRADA_DXF_ARCO || e.tipo == ENTRADA_DXF_CIRCULO;
            if (arco)
                LeerArco(e, &p);
            else if (e.tipo == ENTRADA_DXF_POLILINEA)
                LeerPolilinea(i, &p);
            else
                LeerPolilineaLigera(e, &p);
            p.Terminar(!arco);
            if (!p.DentroDeRango()) {
                // Named by the line of its type: the byte before its start
                // ends that line.
                m_lector.Rechazar(e.inicio - 1);
                return false;
            }
            return EscribirPolilineaDXF(m_salida, p.r);
        }
        }
    }

    // Calls f(code, value) for each pair of the entry.
    template <class F>
    void Recorrer(const InfoDXF_t& e, F&& f)
    {
        m_lector.IrA(e.inicio);
        int codigo;
        while (m_lector.Posicion() < e.fin && m_lector.LeerPar(&codigo, m_valor))
            f(codigo, m_valor);
    }

    // A real of the file: all of its value line (blanks around it
    // allowed), a decimal number within the bound of the project's
    // coordinates. Every real the import takes is a coordinate, a length, an
    // angle in degrees, a bulge or an extrusion component, and none means
    // anything beyond that bound. Anything else refuses the drawing at that
    // line (false, the value as it was).
    bool Numero(const std::string& valor, double* destino)
    {
        if (LeerCampoReal(SinBlancos(valor), *destino))
            return true;
        m_lector.RechazarValor();
        return false;
    }

    bool Entero(const std::string& valor, long long* destino, long long minimo, long long maximo)
    {
        if (LeerCampoEntero(SinBlancos(valor), *destino, minimo, maximo))
            return true;
        m_lector.RechazarValor();
        return false;
    }

    void Color(const std::string& valor, std::int32_t* destino)
    {
        long long c = 0;
        if (Entero(valor, &c, ENTERO16_MINIMO_DXF, ENTERO16_MAXIMO_DXF) && c > 0 && c != COLOR_DXF_POR_CAPA)
            *destino = static_cast<std::int32_t>(c);
    }

    // A layer name or a text, in Windows-1252, cut to 32 characters.
    void Texto(const std::string& valor, char* destino) const
    {
        const std::string texto = m_indice.textosUtf8 ? ostrel::platform::Utf8ToCp1252(valor) : valor;
        const std::size_t n = std::min<std::size_t>(texto.size(), LONGITUD_CAPA_DXF - 1);
        std::memcpy(destino, texto.data(), n);
        destino[n] = '\0';
    }

    // "<prefix>-<offset of the entity>", cut to the field as a formatted
    // "%s-%lld" would be; written by hand, since every entity starts with it.
    void CapaPorDefecto(const InfoDXF_t& e, char* destino) const
    {
        char numero[24];
        const char* fin = std::to_chars(numero, numero + sizeof numero, static_cast<long long>(e.inicio)).ptr;
        const std::size_t n = std::min<std::size_t>(m_prefijoCapa.size(), LONGITUD_CAPA_DXF - 1);
        std::memcpy(destino, m_prefijoCapa.data(), n);
        const std::size_t d = std::min<std::size_t>(static_cast<std::size_t>(fin - numero), LONGITUD_CAPA_DXF - 1 - n);
        std::memcpy(destino + n, numero, d);
        destino[n + d] = '\0';
    }

    CapaDXF_t LeerCapa(const InfoDXF_t& e)
    {
        CapaDXF_t r = CapaDXFPorDefecto();
        FormatearEn(r.nombre, LONGITUD_CAPA_DXF, m_formatoCapa.c_str(), static_cast<long long>(e.inicio));
        Recorrer(e, [&](int codigo, const std::string& v) {
            if (codigo == 2)
                Texto(v, r.nombre);
            else if (codigo == 62)
                Color(v, &r.color);
        });
        return r;
    }

    TextoDXF_t LeerTexto(const InfoDXF_t& e)
    {
        TextoDXF_t r = TextoDXFPorDefecto();
        CapaPorDefecto(e, r.capa);
        Recorrer(e, [&](int codigo, const std::string& v) {
            switch (codigo) {
            case 8: Texto(v, r.capa); break;
            case 1: Texto(v, r.texto); break;
            case 10: Numero(v, &r.x); break;
            case 20: Numero(v, &r.y); break;
            case 30: Numero(v, &r.z); break;
            case 40: Numero(v, &r.altura); break;
            case 50: Numero(v, &r.rotacion); break;
            case 62: Color(v, &r.color); break;
            }
        });
        return r;
    }

    LineaDXF_t LeerLinea(const InfoDXF_t& e)
    {
        LineaDXF_t r = LineaDXFPorDefecto();
        CapaPorDefecto(e, r.capa);
        Recorrer(e, [&](int codigo, const std::string& v) {
            switch (codigo) {
            case 8: Texto(v, r.capa); break;
            case 10: Numero(v, &r.x1); break;
            case 20: Numero(v, &r.y1); break;
            case 30: Numero(v, &r.z1); break;
            case 11: Numero(v, &r.x2); break;
            case 21: Numero(v, &r.y2); break;
            case 31: Numero(v, &r.z2); break;
            case 62: Color(v, &r.color); break;
            }
        });
        return r;
    }

    PuntoDXF_t LeerPunto(const InfoDXF_t& e)
    {
        PuntoDXF_t r = PuntoDXFPorDefecto();
        CapaPorDefecto(e, r.capa);
        Recorrer(e, [&](int codigo, const std::string& v) {
            switch (codigo) {
            case 8: Texto(v, r.capa); break;
            case 10: Numero(v, &r.x); break;
            case 20: Numero(v, &r.y); break;
            case 30: Numero(v, &r.z); break;
            }
        });
        return r;
    }

    void LeerArco(const InfoDXF_t& e, Polilinea* p)
    {
        CapaPorDefecto(e, p->r.capa);
        Punto3D centro{0.0, 0.0, 0.0};
        double radio = 0.0, inicio = 0.0, fin = 0.0;
        Recorrer(e, [&](int codigo, const std::string& v) {
            switch (codigo) {
            case 8: Texto(v, p->r.capa); break;
            case 10: Numero(v, &centro.x); break;
            case 20: Numero(v, &centro.y); break;
            case 30: Numero(v, &centro.z); break;
            case 40: Numero(v, &radio); break;
            case 50: Numero(v, &inicio); break;
            case 51: Numero(v, &fin); break;
            case 62: Color(v, &p->r.color); break;
            }
        });
        if (!p->Reservar(VERTICES_CIRCULO_DXF))
            return;
        if (e.tipo == ENTRADA_DXF_CIRCULO) {
            CirculoDXFAVertices(centro, radio, p->r.vertices);
            p->r.numVertices = VERTICES_CIRCULO_DXF;
            p->r.cerrada = 1;
            return;
        }
        p->r.numVertices = ArcoDXFAVertices(centro, radio, inicio, fin, p->r.vertices);
        p->r.cerrada = p->r.numVertices == VERTICES_CIRCULO_DXF;
    }

    // Flags and extrusion, shared by both polyline kinds: true when the group
    // was one of them; `omitir` is raised for an entity the import leaves out.
    bool Bandera(int codigo, const std::string& v, Polilinea* p, bool* omitir, Extrusion* extrusion)
    {
        if (codigo == 70) {
            long long banderas = 0;
            if (Entero(v, &banderas, ENTERO16_MINIMO_DXF, ENTERO16_MAXIMO_DXF)) {
                p->r.cerrada = (banderas & BANDERA_CERRADA) != 0;
                if (banderas & BANDERAS_MALLA)
                    *omitir = true;
            }
            return true;
        }
        if (codigo == 210 || codigo == 220 || codigo == 230) {
            Numero(v, &extrusion->d[(codigo - 210) / 10]);
            return true;
        }
        return false;
    }

    void LeerPolilinea(int i, Polilinea* p)
    {
        const InfoDXF_t& e = m_indice.entradas[i];
        CapaPorDefecto(e, p->r.capa);
        bool omitir = false;
        Extrusion extrusion;
        Recorrer(e, [&](int codigo, const std::string& v) {
            if (Bandera(codigo, v, p, &omitir, &extrusion))
                return;
            if (codigo == 8)
                Texto(v, p->r.capa);
            else if (codigo == 62)
                Color(v, &p->r.color);
        });
        int n = 0;
        const Vector<InfoDXF_t>& entradas = m_indice.entradas;
        while (i + 1 + n < entradas.NumElementos() && entradas[i + 1 + n].tipo == ENTRADA_DXF_VERTICE)
            n++;
        if (omitir || !extrusion.EnPlanta() || n == 0 || !p->Reservar(n + 1))
            return;
        for (int k = 0; k < n; k++) {
            VerticeDXF_t v{COORDENADA_DXF_NO_DADA, COORDENADA_DXF_NO_DADA, 0.0, 0.0};
            Recorrer(entradas[i + 1 + k], [&](int codigo, const std::string& valor) {
                switch (codigo) {
                case 10: Numero(valor, &v.x); break;
                case 20: Numero(valor, &v.y); break;
                case 30: Numero(valor, &v.z); break;
                case 42: Numero(valor, &v.bulge); break;
                }
            });
            p->r.vertices[p->r.numVertices++] = v;
        }
    }

    void LeerPolilineaLigera(const InfoDXF_t& e, Polilinea* p)
    {
        CapaPorDefecto(e, p->r.capa);
        bool omitir = false;
        Extrusion extrusion;
        long long cuenta = 0;
        double elevacion = 0.0;
        VerticeDXF_t v{0.0, 0.0, 0.0, 0.0};
        bool tieneX = false, tieneY = false;
        Recorrer(e, [&](int codigo, const std::string& valor) {
            if (Bandera(codigo, valor, p, &omitir, &extrusion))
                return;
            switch (codigo) {
            case 8: Texto(valor, p->r.capa); break;
            case 62: Color(valor, &p->r.color); break;
            case 38: Numero(valor, &elevacion); break;
            case 90: Entero(valor, &cuenta, -ENTERO32_MAXIMO_DXF - 1LL, ENTERO32_MAXIMO_DXF); break;
            case 10: tieneX = Numero(valor, &v.x) || tieneX; break;
            case 20: tieneY = Numero(valor, &v.y) || tieneY; break;
            case 42:
                if (!m_vertices.empty())
                    Numero(valor, &m_vertices.back().bulge);
                break;
            }
            if (tieneX && tieneY) {
                m_vertices.push_back(v);
                v = {0.0, 0.0, 0.0, 0.0};
                tieneX = tieneY = false;
            }
        });
        // The count is not trusted beyond what the entity's bytes can hold.
        const long long posibles = (e.fin - e.inicio) / BYTES_MINIMOS_VERTICE + 1;
        if (!omitir && extrusion.EnPlanta() && cuenta > 0 && cuenta <= posibles && p->Reservar(cuenta + 1)) {
            for (long long k = 0; k < cuenta; k++) {
                VerticeDXF_t w{0.0, 0.0, 0.0, 0.0};
                if (k < static_cast<long long>(m_vertices.size())) {
                    w = m_vertices[static_cast<std::size_t>(k)];
                    w.z = elevacion;
                }
                p->r.vertices[p->r.numVertices++] = w;
            }
        }
        m_vertices.clear();
    }

    LectorDXF& m_lector;
    const IndiceDXF& m_indice;
    std::FILE* m_salida;
    std::string m_valor;
    std::string m_formatoCapa;
    std::string m_prefijoCapa;
    std::vector<VerticeDXF_t> m_vertices;
};

} // namespace

bool EscribirSeccionesDXF(LectorDXF& lector, const IndiceDXF& indice, std::FILE* salida)
{
    return Escritor(lector, indice, salida).Escribir();
}
