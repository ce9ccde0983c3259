// DXF import of a 50 MB drawing of 500,000 entities, made at the start by
// bench/dxf_grande.py: the conversion into the intermediate file and the
// loading of that file into a drawing window.
//
// The conversion is measured against a bare import that does the same work
// in one plain pass: it parses the group codes into lean records holding what
// the drawing needs (type, layer, colour, vertices, text with its height and
// angle; the layer table's names and colours), turns arcs, circles and bulges
// into chords by the same step rule, and writes the records to a file through
// a temporary file, fsync and rename, as the conversion writes its own. Both
// sides report the entities and vertices they yield, which must agree. Goal:
// the conversion within 1.5 times the bare import; last measured 2.7-3.5
// (medians of 5 repetitions at a load of 27-30). Most of the difference is
// the conversion's design: it reads and splits every line twice (the index,
// then each entry again from its offset, section by section) and its file
// is 1.4 times the lean records' bytes (fixed layer fields, a bulge with
// every vertex), which the page cache and fsync pay for. A bare count of
// the lines with fgets is printed beside them as the floor of reading the
// file.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Razones.h"
#include "app/CarpetasPrograma.h"
#include "cad/CBrenzCAD.h"
#include "exchange/FicheroIntermedioDXF.h"
#include "exchange/ImportadorDXF.h"
#include "platform/App.h"

extern char** environ;

namespace {

std::string RutaDXF()
{
    static const std::string ruta = (std::filesystem::temp_directory_path() / "ostrel_bench_grande.dxf").string();
    return ruta;
}

std::string RutaLigera()
{
    return RutaDXF() + ".ligero";
}

// The folder of this source file. The compiler may name it relative to the
// build folder, which holds the benchmark's own folder.
std::filesystem::path CarpetaFuente()
{
    std::filesystem::path fuente = __FILE__;
    if (fuente.is_relative())
        fuente = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / fuente;
    return fuente.parent_path();
}

// The drawing is made once per run, by the script beside this file.
bool HacerDibujo()
{
    std::string script = (CarpetaFuente() / "dxf_grande.py").string();
    std::string ruta = RutaDXF();
    char* argv[] = {const_cast<char*>("python3"), script.data(), ruta.data(), nullptr};
    pid_t pid;
    int estado = 0;
    return posix_spawnp(&pid, "python3", nullptr, nullptr, argv, environ) == 0 && waitpid(pid, &estado, 0) == pid
           && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// What an import yielded: layer-table entries, entities and vertices.
struct Cuentas {
    long long capas = 0, entidades = 0, vertices = 0;
};

// ---------------------------------------------------------------------------
// The bare import: each entry parsed into its lean record and written at
// once, as the conversion writes its records, so that neither holds the
// drawing in memory.

enum TipoLigero : std::int32_t { LIGERO_CAPA, LIGERO_NOMBRE_CAPA, LIGERO_TEXTO, LIGERO_LINEA, LIGERO_POLILINEA,
                                 LIGERO_PUNTO };

struct VerticeLigero {
    double x, y, z;
};

// One entry; its vertices are the importer's current ones.
struct EntidadLigera {
    TipoLigero tipo;
    int color;  // -1: the layer's
    int capa;   // index into the layer names, in the order first named
    double altura, angulo;  // of a text
    std::string texto;      // of a text; the name of a layer-table entry
};

std::string_view Recortar(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool Es(std::string_view valor, const char* nombre)
{
    const std::string_view v = Recortar(valor);
    return v.size() == std::strlen(nombre) && strncasecmp(v.data(), nombre, v.size()) == 0;
}

// Group pairs read from the file in blocks of 64 KiB. A value stays valid
// until the next pair is read.
class Pares {
public:
    explicit Pares(std::FILE* f) : m_f(f), m_bloque(TAMANO + 1) {}

    bool Siguiente(int& codigo, std::string_view& valor)
    {
        std::string_view linea;
        if (!Linea(linea))
            return false;
        codigo = std::atoi(linea.data());
        return Linea(valor);
    }

private:
    static constexpr std::size_t TAMANO = 1 << 16;

    bool Linea(std::string_view& linea)
    {
        for (;;) {
            char* p = m_bloque.data() + m_inicio;
            char* fin = m_bloque.data() + m_fin;
            char* salto = p;
            while (salto < fin && *salto != '\n')
                salto++;
            // A line longer than the block is cut where the block ends.
            if (salto < fin || m_final || (m_inicio == 0 && m_fin == TAMANO)) {
                if (p == fin && m_final)
                    return false;
                linea = std::string_view(p, static_cast<std::size_t>(salto - p));
                if (!linea.empty() && linea.back() == '\r')
                    linea.remove_suffix(1);
                m_inicio = static_cast<std::size_t>(std::min(salto + 1, fin) - m_bloque.data());
                return true;
            }
            Rellenar();
        }
    }

    // The unread tail to the front, then as much as fits after it.
    void Rellenar()
    {
        const std::size_t resto = m_fin - m_inicio;
        std::memmove(m_bloque.data(), m_bloque.data() + m_inicio, resto);
        const std::size_t leidos = std::fread(m_bloque.data() + resto, 1, TAMANO - resto, m_f);
        m_inicio = 0;
        m_fin = resto + leidos;
        m_bloque[m_fin] = '\0';  // numbers end at the end of the data
        m_final = leidos == 0;
    }

    std::FILE* m_f;
    std::vector<char> m_bloque;
    std::size_t m_inicio = 0, m_fin = 0;
    bool m_final = false;
};

// A value line ends at its line end, which strtod stops at.
double Real(std::string_view v)
{
    return std::strtod(v.data(), nullptr);
}

// The chords of a bulged segment from p towards q, q itself left out: one
// chord per arc of a twentieth of the segment's chord, at least 1 gon, as
// the drawing's arcs are cut.
void Cuerdas(const VerticeLigero& p, const VerticeLigero& q, double bulge, std::vector<VerticeLigero>& salida)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double cuerda = std::hypot(dx, dy);
    if (bulge == 0.0 || cuerda < 0.005) {
        salida.push_back(p);
        return;
    }
    const double barrido = 4.0 * std::atan(bulge);  // counter-clockwise positive
    const double desvio = cuerda * (1.0 - bulge * bulge) / (4.0 * bulge);
    const double cx = (p.x + q.x) / 2.0 - dy / cuerda * desvio, cy = (p.y + q.y) / 2.0 + dx / cuerda * desvio;
    const double radio = std::hypot(p.x - cx, p.y - cy);
    const double paso = std::max(cuerda / (20.0 * radio), M_PI / 200.0);
    const double inicio = std::atan2(p.y - cy, p.x - cx);
    const double sentido = barrido > 0.0 ? 1.0 : -1.0;
    for (int k = 0; k * paso < std::fabs(barrido); k++) {
        const double a = inicio + sentido * k * paso;
        salida.push_back({cx + radio * std::cos(a), cy + radio * std::sin(a), p.z});
    }
}

class ImportacionLigera {
public:
    explicit ImportacionLigera(std::FILE* salida) : m_salida(salida) {}

    long long capas = 0, entidades = 0, vertices = 0;

    void Leer(Pares& pares)
    {
        int codigo;
        std::string_view valor;
        bool entidades = false, tablaCapas = false;
        while (pares.Siguiente(codigo, valor)) {
            if (codigo == 2 && Es(valor, "ENTITIES"))
                entidades = true;
            else if (codigo == 2 && Es(valor, "LAYER"))
                tablaCapas = true;
            if (!(entidades || tablaCapas) || codigo != 0)
                continue;
            // One entry after another: each returns on the code 0 after it.
            while (codigo == 0 && !Es(valor, "ENDSEC") && !Es(valor, "ENDTAB") && !Es(valor, "EOF")) {
                if (!Entrada(pares, valor, codigo, valor))
                    return;
            }
            entidades = false;
            tablaCapas = false;
        }
    }

private:
    // Reads one entry whose type is `tipo`, up to the next code 0, and
    // writes it; false at the end of the file.
    bool Entrada(Pares& pares, std::string_view tipo, int& codigo, std::string_view& valor)
    {
        if (Es(tipo, "LAYER"))
            return Capa(pares, codigo, valor);
        if (Es(tipo, "LINE"))
            return Linea(pares, codigo, valor);
        if (Es(tipo, "LWPOLYLINE"))
            return PolilineaLigera(pares, codigo, valor);
        if (Es(tipo, "POLYLINE"))
            return Polilinea(pares, codigo, valor);
        if (Es(tipo, "ARC") || Es(tipo, "CIRCLE"))
            return Arco(pares, Es(tipo, "CIRCLE"), codigo, valor);
        if (Es(tipo, "TEXT"))
            return Texto(pares, codigo, valor);
        if (Es(tipo, "POINT"))
            return Punto(pares, codigo, valor);
        while (pares.Siguiente(codigo, valor))
            if (codigo == 0)
                return true;
        return false;
    }

    void Entero(std::int32_t v) { std::fwrite(&v, sizeof v, 1, m_salida); }

    void Cadena(std::string_view s)
    {
        Entero(static_cast<std::int32_t>(s.size()));
        std::fwrite(s.data(), 1, s.size(), m_salida);
    }

    // The record: type, colour, layer, the vertices, and a text's height,
    // angle and characters.
    void Escribir(const EntidadLigera& e)
    {
        const std::int32_t cabecera[4] = {e.tipo, e.color, e.capa, static_cast<std::int32_t>(m_vertices.size())};
        std::fwrite(cabecera, sizeof cabecera, 1, m_salida);
        std::fwrite(m_vertices.data(), sizeof(VerticeLigero), m_vertices.size(), m_salida);
        if (e.tipo == LIGERO_TEXTO) {
            const double medidas[2] = {e.altura, e.angulo};
            std::fwrite(medidas, sizeof medidas, 1, m_salida);
            Cadena(e.texto);
        }
        entidades++;
        vertices += static_cast<long long>(m_vertices.size());
        m_vertices.clear();
    }

    EntidadLigera& Nueva(TipoLigero tipo)
    {
        m_e.tipo = tipo;
        m_e.color = -1;
        m_e.capa = -1;
        m_e.altura = m_e.angulo = 0.0;
        m_e.texto.clear();
        return m_e;
    }

    // Layers by name: the last one named, else a table; a new name is written
    // as a record of its own.
    int IndiceCapa(std::string_view nombre)
    {
        nombre = Recortar(nombre);
        if (m_ultimaCapa >= 0 && m_nombreUltima == nombre)
            return m_ultimaCapa;
        auto [it, nueva] = m_capas.try_emplace(std::string(nombre), static_cast<int>(m_capas.size()));
        if (nueva) {
            Entero(LIGERO_NOMBRE_CAPA);
            Cadena(nombre);
        }
        m_nombreUltima = nombre;
        return m_ultimaCapa = it->second;
    }

    static int Color(std::string_view v)
    {
        const int c = std::atoi(v.data());
        return c > 0 && c != 256 ? c : -1;
    }

    // Pairs up to the next code 0, each handed to f.
    template <class F>
    bool Pares0(Pares& pares, int& codigo, std::string_view& valor, F&& f)
    {
        while (pares.Siguiente(codigo, valor)) {
            if (codigo == 0)
                return true;
            f(codigo, valor);
        }
        return false;
    }

    bool Capa(Pares& pares, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_CAPA);
        e.color = 0;
        const bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            if (g == 2)
                e.texto = Recortar(v);
            else if (g == 62)
                e.color = std::atoi(v.data());
        });
        Entero(LIGERO_CAPA);
        Cadena(e.texto);
        Entero(e.color);
        capas++;
        return sigue;
    }

    bool Linea(Pares& pares, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_LINEA);
        VerticeLigero a{0, 0, 0}, b{0, 0, 0};
        const bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            switch (g) {
            case 8: e.capa = IndiceCapa(v); break;
            case 62: e.color = Color(v); break;
            case 10: a.x = Real(v); break;
            case 20: a.y = Real(v); break;
            case 30: a.z = Real(v); break;
            case 11: b.x = Real(v); break;
            case 21: b.y = Real(v); break;
            case 31: b.z = Real(v); break;
            }
        });
        m_vertices.push_back(a);
        m_vertices.push_back(b);
        Escribir(e);
        return sigue;
    }

    bool Punto(Pares& pares, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_PUNTO);
        VerticeLigero a{0, 0, 0};
        const bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            switch (g) {
            case 8: e.capa = IndiceCapa(v); break;
            case 62: e.color = Color(v); break;
            case 10: a.x = Real(v); break;
            case 20: a.y = Real(v); break;
            case 30: a.z = Real(v); break;
            }
        });
        m_vertices.push_back(a);
        Escribir(e);
        return sigue;
    }

    bool Texto(Pares& pares, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_TEXTO);
        VerticeLigero a{0, 0, 0};
        const bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            switch (g) {
            case 8: e.capa = IndiceCapa(v); break;
            case 62: e.color = Color(v); break;
            case 1: e.texto = v; break;
            case 10: a.x = Real(v); break;
            case 20: a.y = Real(v); break;
            case 30: a.z = Real(v); break;
            case 40: e.altura = Real(v); break;
            case 50: e.angulo = Real(v); break;
            }
        });
        m_vertices.push_back(a);
        Escribir(e);
        return sigue;
    }

    // The vertices with their bulges as chords, the last vertex (the first
    // again when closed) at the end; then the record.
    void Terminar(EntidadLigera& e, bool cerrada)
    {
        if (!m_crudos.empty()) {
            if (cerrada) {
                m_crudos.push_back(m_crudos.front());
                m_bulges.push_back(0.0);
            }
            for (std::size_t i = 0; i + 1 < m_crudos.size(); i++)
                Cuerdas(m_crudos[i], m_crudos[i + 1], m_bulges[i], m_vertices);
            m_vertices.push_back(m_crudos.back());
        }
        Escribir(e);
        m_crudos.clear();
        m_bulges.clear();
    }

    bool PolilineaLigera(Pares& pares, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_POLILINEA);
        double elevacion = 0.0;
        bool cerrada = false;
        const bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            switch (g) {
            case 8: e.capa = IndiceCapa(v); break;
            case 62: e.color = Color(v); break;
            case 70: cerrada = (std::atoi(v.data()) & 1) != 0; break;
            case 38: elevacion = Real(v); break;
            case 10:
                m_crudos.push_back({Real(v), 0.0, 0.0});
                m_bulges.push_back(0.0);
                break;
            case 20:
                if (!m_crudos.empty())
                    m_crudos.back().y = Real(v);
                break;
            case 42:
                if (!m_bulges.empty())
                    m_bulges.back() = Real(v);
                break;
            }
        });
        for (VerticeLigero& v : m_crudos)
            v.z = elevacion;
        Terminar(e, cerrada);
        return sigue;
    }

    bool Polilinea(Pares& pares, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_POLILINEA);
        bool cerrada = false;
        bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            if (g == 8)
                e.capa = IndiceCapa(v);
            else if (g == 62)
                e.color = Color(v);
            else if (g == 70)
                cerrada = (std::atoi(v.data()) & 1) != 0;
        });
        while (sigue && Es(valor, "VERTEX")) {
            VerticeLigero a{0, 0, 0};
            double bulge = 0.0;
            sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
                switch (g) {
                case 10: a.x = Real(v); break;
                case 20: a.y = Real(v); break;
                case 30: a.z = Real(v); break;
                case 42: bulge = Real(v); break;
                }
            });
            m_crudos.push_back(a);
            m_bulges.push_back(bulge);
        }
        Terminar(e, cerrada);
        // The SEQEND that closes the vertices belongs to the polyline.
        if (sigue && Es(valor, "SEQEND"))
            return Pares0(pares, codigo, valor, [](int, std::string_view) {});
        return sigue;
    }

    // An arc is its two ends with the bulge of its sweep; a circle four
    // quarters.
    bool Arco(Pares& pares, bool circulo, int& codigo, std::string_view& valor)
    {
        EntidadLigera& e = Nueva(LIGERO_POLILINEA);
        VerticeLigero c{0, 0, 0};
        double radio = 0.0, inicio = 0.0, fin = 0.0;
        const bool sigue = Pares0(pares, codigo, valor, [&](int g, std::string_view v) {
            switch (g) {
            case 8: e.capa = IndiceCapa(v); break;
            case 62: e.color = Color(v); break;
            case 10: c.x = Real(v); break;
            case 20: c.y = Real(v); break;
            case 30: c.z = Real(v); break;
            case 40: radio = Real(v); break;
            case 50: inicio = Real(v); break;
            case 51: fin = Real(v); break;
            }
        });
        auto en = [&](double grados) {
            const double a = grados * M_PI / 180.0;
            return VerticeLigero{c.x + radio * std::cos(a), c.y + radio * std::sin(a), c.z};
        };
        double barrido = std::fmod(fin - inicio, 360.0);
        if (barrido < 0.0)
            barrido += 360.0;
        if (circulo || (barrido == 0.0 && inicio != fin)) {
            for (int i = 0; i < 4; i++) {
                m_crudos.push_back(en(90.0 * i));
                m_bulges.push_back(std::tan(M_PI / 8.0));
            }
            m_crudos.push_back(en(0.0));
            m_bulges.push_back(0.0);
        } else if (barrido != 0.0) {
            m_crudos.push_back(en(inicio));
            m_bulges.push_back(std::tan(barrido * M_PI / 720.0));
            m_crudos.push_back(en(fin));
            m_bulges.push_back(0.0);
        }
        Terminar(e, false);
        return sigue;
    }

    std::FILE* m_salida;
    EntidadLigera m_e{};
    std::unordered_map<std::string, int> m_capas;
    std::string m_nombreUltima;
    int m_ultimaCapa = -1;
    std::vector<VerticeLigero> m_vertices;
    std::vector<VerticeLigero> m_crudos;
    std::vector<double> m_bulges;
};

// The drawing parsed and written beside it through a temporary file, fsync
// and rename; false when a file fails.
bool ImportarLigero(Cuentas& cuentas)
{
    const std::string ruta = RutaLigera(), temporal = ruta + ".tmp";
    std::FILE* f = std::fopen(RutaDXF().c_str(), "rb");
    if (f == nullptr)
        return false;
    std::FILE* salida = std::fopen(temporal.c_str(), "wb");
    if (salida == nullptr) {
        std::fclose(f);
        return false;
    }
    static char bufer[1 << 16];
    std::setvbuf(salida, bufer, _IOFBF, sizeof bufer);
    ImportacionLigera importacion(salida);
    Pares pares(f);
    importacion.Leer(pares);
    std::fclose(f);
    cuentas = {importacion.capas, importacion.entidades, importacion.vertices};
    const bool ok = std::fflush(salida) == 0 && ::fsync(::fileno(salida)) == 0;
    if (std::fclose(salida) != 0 || !ok || std::rename(temporal.c_str(), ruta.c_str()) != 0) {
        std::remove(temporal.c_str());
        return false;
    }
    return true;
}

void Anotar(benchmark::State& estado, const Cuentas& c)
{
    estado.counters["capas"] = static_cast<double>(c.capas);
    estado.counters["entidades"] = static_cast<double>(c.entidades);
    estado.counters["vertices"] = static_cast<double>(c.vertices);
    estado.SetBytesProcessed(estado.iterations() * static_cast<long long>(std::filesystem::file_size(RutaDXF())));
}

void ImportacionBase(benchmark::State& estado)
{
    Cuentas c;
    for (auto _ : estado) {
        if (!ImportarLigero(c)) {
            estado.SkipWithError("cannot read the drawing or write the lean records");
            return;
        }
    }
    Anotar(estado, c);
}

// ---------------------------------------------------------------------------
// The program.

// What the conversion yielded, read back from its intermediate file.
Cuentas ContarIntermedio()
{
    Cuentas c;
    const std::string ruta = RutaIntermediaDXF(RutaDXF().c_str());
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    if (f == nullptr)
        return c;
    LectorIntermedioDXF lector(f, std::filesystem::file_size(ruta));
    for (int s = 0; s < NUM_SECCIONES_DXF; s++) {
        std::int32_t n = 0;
        if (!lector.Entero32(&n))
            break;
        for (std::int32_t i = 0; i < n; i++) {
            CapaDXF_t capa;
            TextoDXF_t texto;
            LineaDXF_t linea;
            PuntoDXF_t punto;
            char nombre[LONGITUD_CAPA_DXF];
            std::int32_t color, vertices = 0;
            VerticeDXF_t v;
            switch (s) {
            case SECCION_CAPAS: lector.Capa(&capa); c.capas++; continue;
            case SECCION_TEXTOS: lector.Texto(&texto); c.vertices += 1; break;
            case SECCION_LINEAS: lector.Linea(&linea); c.vertices += 2; break;
            case SECCION_PUNTOS: lector.Punto(&punto); c.vertices += 1; break;
            default:
                lector.CabeceraPolilinea(nombre, &color, &vertices);
                for (std::int32_t k = 0; k < vertices; k++)
                    lector.Vertice(&v);
                c.vertices += vertices;
            }
            c.entidades++;
        }
    }
    std::fclose(f);
    return c;
}

void ConvertirDXF(benchmark::State& estado)
{
    char mensaje[LONGITUD_MENSAJE_DXF];
    for (auto _ : estado)
        if (!ImportadorDXF().ConvertirDXF(RutaDXF().c_str(), mensaje))
            estado.SkipWithError(mensaje);
    Anotar(estado, ContarIntermedio());
}

void LecturaLineas(benchmark::State& estado)
{
    char linea[256];
    long long lineas = 0;
    for (auto _ : estado) {
        std::FILE* f = std::fopen(RutaDXF().c_str(), "r");
        lineas = 0;
        while (std::fgets(linea, sizeof linea, f) != nullptr)
            lineas++;
        std::fclose(f);
        benchmark::DoNotOptimize(lineas);
    }
    estado.counters["lineas"] = static_cast<double>(lineas);
    estado.SetBytesProcessed(estado.iterations() * static_cast<long long>(std::filesystem::file_size(RutaDXF())));
}

void CargarEnCAD(benchmark::State& estado)
{
    char mensaje[LONGITUD_MENSAJE_DXF];
    if (!ImportadorDXF().ConvertirDXF(RutaDXF().c_str(), mensaje)) {
        estado.SkipWithError(mensaje);
        return;
    }
    int elementos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto cad = std::make_unique<CBrenzCAD>();
        cad->FijarTamanoVentana(370, 280);
        cad->Inicializar();
        estado.ResumeTiming();
        ImportadorDXF().CargarEnCAD(RutaDXF().c_str(), cad.get(), nullptr, 0, nullptr);
        estado.PauseTiming();
        elementos = cad->NumElementos();
        cad.reset();
        estado.ResumeTiming();
    }
    estado.counters["elementos"] = elementos;
}

BENCHMARK(ImportacionBase)->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertirDXF)->Unit(benchmark::kMillisecond);
BENCHMARK(LecturaLineas)->Unit(benchmark::kMillisecond);
BENCHMARK(CargarEnCAD)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ostrel::platform::StartWindowSystem(argc, argv);
    // The catalogues of the sources: the default layer names.
    const std::string mensajes = (CarpetaFuente().parent_path() / "resources/msg/").string();
    std::snprintf(CarpetaMensajes, sizeof CarpetaMensajes, "%s", mensajes.c_str());
    if (!HacerDibujo()) {
        std::fprintf(stderr, "dxf_grande.py could not write %s\n", RutaDXF().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RazonesBench informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.Imprimir({{"ConvertirDXF", "ImportacionBase", 1.5}, {"LecturaLineas", "ImportacionBase", 0}});
    benchmark::Shutdown();
    std::remove(RutaDXF().c_str());
    std::remove(RutaLigera().c_str());
    std::remove((RutaDXF().substr(0, RutaDXF().size() - 3) + "bin").c_str());
    return 0;
}
