/*
 * Turns the layers, polylines, lines and texts of a DXF drawing into the project's own binary
 * file, and loads that file into memory or into a view. LeerDXF goes through the drawing twice,
 * layers first, so that each entity can take its layer's colour. Guardar then writes the four
 * lists in a fixed order, which LeerContenido follows field by field. A drawing refused at some
 * line empties the lists and sets m_dxfRechazado, which stops Guardar from writing them.
 */
#include "exchange/Cartografia.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/CuadrosMensaje.h"
#include "common/ObjetoDibujo.h"
#include "common/Polilinea.h"
#include "common/VistaDibujo.h"
#include "compartido/CamposNumericos.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "exchange/BytesLE.h"
#include "exchange/LectorDXF.h"
#include "exchange/LineaNoValida.h"
#include "geometria/Angulos.h"
#include "platform/Files.h"
#include "platform/Gdi.h"
#include "platform/TextCompare.h"

namespace {

// Sizes in the file, in bytes. They must match what Guardar writes and LeerContenido reads, or the
// counts are checked wrongly. A layer is two reserved integers, the name, the colour and the
// visibility: 8 + 32 + 8 = 48.
constexpr int BYTES_CAPA = 48;
constexpr int BYTES_NOMBRE = 32;
// Four reals of 8 bytes: x, y, z and bulge.
constexpr int BYTES_VERTICE = 32;
// Vertex count, colour, layer name and two corners of three reals: 4 + 4 + 32 + 48 = 88.
constexpr int BYTES_CABECERA_POLILINEA = 4 + 4 + BYTES_NOMBRE + 48;
constexpr int BYTES_LINEA = 4 + 4 + BYTES_NOMBRE + 48 + 2 * BYTES_VERTICE;
// After the first layer name come the layer again (16), four reals (32), the string (16) and the
// height (8), 72 in all.
constexpr int BYTES_TEXTO = BYTES_NOMBRE + 72;
constexpr std::int32_t TIPO_LINEA = 2;
constexpr int GROSOR_CARTOGRAFIA = 2;
// An arc is cut in at most this many chords, however sharp it is.
constexpr int MAX_CUERDAS_ARCO = 2000;
// Measured in plan only: DensificarArcosCartografia leaves out a point nearer than this to the one
// before it.
constexpr double TOLERANCIA_VERTICE = 0.0001;

bool MismoTextoSinCaso(const char* a, const char* b)
{
    return ostrel::platform::CompareNoCase(a, b) == 0;
}

// The DXF's pairs through the DXF import's own reader, with one pair that
// can be handed back to be read again by the next step. A line that does not
// read (a group code that is no whole number, a number its reader does not
// take) stops the reading, and the drawing is refused naming that line. The
// pair 0 "EOF" ends the drawing: what some writers leave after it (blank
// lines) is no part of it.
class LectorPares {
public:
    // Keeps a reference, so the LectorDXF must outlive this object.
    explicit LectorPares(LectorDXF& l) : lector(l) {}

    bool Leer()
    {
        // Asked before a handed-back pair is served, so that after a refusal no further pair comes
        // out and the loops of LeerDXF run out by themselves.
        if (lector.PosicionRechazada() >= 0)
            return false;
        if (devuelto) {
            devuelto = false;
            return true;
        }
        if (terminado || !lector.LeerPar(&grupo, valor))
            return false;
        // The EOF pair answers false but stays in grupo and valor, so code that looks at them
        // after a failed Leer sees the pair 0 "EOF".
        terminado = grupo == 0 && EsNombreDXF(valor, "EOF");
        return !terminado;
    }
    // Only a flag is set: the pair is still in grupo and valor, so just the one read last can be
    // handed back.
    void Devolver() { devuelto = true; }

    // The first word of the value (blanks and tabs separate words).
    std::string Palabra() const
    {
        const std::size_t inicio = valor.find_first_not_of(" \t");
        if (inicio == std::string::npos)
            return {};
        // When no blank follows, the length comes out larger than what is left and substr takes
        // the rest.
        return valor.substr(inicio, valor.find_first_of(" \t", inicio) - inicio);
    }
    // The value as a number: all of it, blanks around it allowed. One that is
    // not stops the reading at its line (false, the number as it was).
    bool Entero(int* v, int minimo = ENTERO16_MINIMO_DXF, int maximo = ENTERO16_MAXIMO_DXF)
    {
        // The default range is that of a 16-bit group; the vertex count of an LWPOLYLINE passes
        // the wider one.
        return Tomar(LeerCampoEntero(SinBlancos(valor), *v, minimo, maximo));
    }
    // A coordinate, height, angle or bulge: within the bound of the
    // project's coordinates.
    bool Real(double* v) { return Tomar(LeerCampoReal(SinBlancos(valor), *v)); }
    // Where the value of the pair read last lies, to refuse the drawing at
    // that line later.
    long long PosicionValor() const { return lector.PosicionValor(); }
    void Rechazar(long long posicion) { lector.Rechazar(posicion); }

    int grupo = 0;
    std::string valor;

private:
    bool Tomar(bool leido)
    {
        // The refusal is remembered in the LectorDXF, which is why callers may ignore the answer
        // of Entero and Real: the next Leer stops them.
        if (!leido)
            lector.RechazarValor();
        return leido;
    }

    LectorDXF& lector;
    bool devuelto = false;
    bool terminado = false;
};

// The layer of an entity: the whole value of the first group 8.
bool LeerCapaEntidad(LectorPares& pares, char* capa, std::size_t tamano)
{
    // Pairs before the group 8 are used up. False means the reading ended first, and the caller
    // then leaves its entity loop.
    while (pares.Leer()) {
        if (pares.grupo == 8) {
            CopiarTexto(capa, pares.valor, tamano - 1);
            return true;
        }
    }
    return false;
}

void Extension(const VerticeCartografia* v, std::size_t n, double* minimo, double* maximo)
{
    // The start values are inverted so that the first vertex replaces them; without vertices they
    // stay. For (2, 5) and (7, 1) the corners become (2, 1) and (7, 5), with z left at 0 whatever
    // the vertices hold.
    minimo[0] = minimo[1] = 1e8;
    maximo[0] = maximo[1] = -1e8;
    for (std::size_t i = 0; i < n; i++) {
        minimo[0] = std::min(minimo[0], v[i].x);
        minimo[1] = std::min(minimo[1], v[i].y);
        maximo[0] = std::max(maximo[0], v[i].x);
        maximo[1] = std::max(maximo[1], v[i].y);
    }
    minimo[2] = maximo[2] = 0.0;
}

// --- The file's bytes. ---

void PonerEntero(std::string& s, std::int32_t v)
{
    unsigned char b[4];
    PonerEntero32LE(b, v);
    s.append(reinterpret_cast<const char*>(b), 4);
}

void PonerReal(std::string& s, double v)
{
    unsigned char b[8];
    PonerReal64LE(b, v);
    s.append(reinterpret_cast<const char*>(b), 8);
}

void PonerTexto(std::string& s, const char* texto, int tamano)
{
    // The field takes its full width whatever the text's length, since the reader moves by fixed
    // sizes.
    std::string campo(static_cast<std::size_t>(tamano), '\0');
    PonerTextoFijo(reinterpret_cast<unsigned char*>(campo.data()), texto, tamano);
    s += campo;
}

// Reading with every field checked against the bytes left.
class LectorBytes {
public:
    // The bytes are not copied: the string passed must outlive the reader.
    explicit LectorBytes(const std::string& d) : datos(d) {}

    // Each read checks this before moving `pos`, so `pos` never passes the end and the unsigned
    // difference cannot wrap.
    std::size_t Quedan() const { return datos.size() - pos; }
    bool Entero(std::int32_t* v)
    {
        if (Quedan() < 4)
            return false;
        *v = LeerEntero32LE(Bytes());
        pos += 4;
        return true;
    }
    // A real the writer makes: a finite number within the project's
    // coordinates.
    bool Real(double* v)
    {
        if (Quedan() < 8)
            return false;
        *v = LeerReal64LE(Bytes());
        pos += 8;
        // A value that is not a number fails this comparison too. The position has already moved,
        // but callers give up at the first false.
        return std::fabs(*v) <= VALOR_MAXIMO_CAMPO;
    }
    // A name field must hold its terminating zero.
    bool Texto(char* destino, int tamano, int cabe)
    {
        if (Quedan() < static_cast<std::size_t>(tamano))
            return false;
        const unsigned char* b = Bytes();
        if (std::memchr(b, '\0', static_cast<std::size_t>(tamano)) == nullptr)
            return false;
        // `tamano` is the width in the file and `cabe` the room in memory: a layer name of 32
        // bytes read into 16 keeps at most 15 characters, yet the position moves on by 32.
        CopiarTexto(destino, reinterpret_cast<const char*>(b), static_cast<std::size_t>(cabe - 1));
        pos += static_cast<std::size_t>(tamano);
        return true;
    }
    // A count of records of at least `tamano` bytes each that the rest of
    // the file can hold.
    bool Cuenta(std::int32_t* n, std::size_t tamano)
    {
        // Dividing the bytes left avoids an overflowing product and stops a damaged count before
        // the loop: with 100 bytes left and layers of 48, 100 / 48 gives 2, so a count of 3 is
        // refused.
        return Entero(n) && *n >= 0 && static_cast<std::size_t>(*n) <= Quedan() / tamano;
    }

private:
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(datos.data()) + pos; }
    const std::string& datos;
    std::size_t pos = 0;
};

bool LeerEsquinas(LectorBytes& l, double* minimo, double* maximo)
{
    for (int i = 0; i < 3; i++)
        if (!l.Real(&minimo[i]))
            return false;
    for (int i = 0; i < 3; i++)
        if (!l.Real(&maximo[i]))
            return false;
    return true;
}

bool LeerPunto(LectorBytes& l, double* p)
{
    for (int i = 0; i < 4; i++)
        if (!l.Real(&p[i]))
            return false;
    return true;
}

// Holds what is read until the whole file has passed its checks, so that a damaged file adds
// nothing to the lists of Cartografia.
struct Contenido {
    std::vector<CapaCartografia> capas;
    std::vector<pol_t> polilineas;
    std::vector<linea_t> lineas;
    std::vector<texto_t> textos;
};

bool LeerSeccionCapas(LectorBytes& l, std::vector<CapaCartografia>* capas)
{
    std::int32_t n = 0;
    if (!l.Cuenta(&n, BYTES_CAPA))
        return false;
    for (std::int32_t i = 0; i < n; i++) {
        CapaCartografia c{};
        if (!l.Entero(&c.reservado[0]) || !l.Entero(&c.reservado[1]) || !l.Texto(c.nombre, BYTES_NOMBRE, 32) ||
            !l.Entero(&c.color) || !l.Entero(&c.visible))
            return false;
        // The writer puts 0 in both reserved fields, so another value there, or a visibility other
        // than 0 or 1, marks a file it did not make.
        if (c.reservado[0] != 0 || c.reservado[1] != 0 || (c.visible != 0 && c.visible != 1))
            return false;
        capas->push_back(c);
    }
    return true;
}

// The whole file, or false when it is not one the writer could have made.
bool LeerContenido(const std::string& datos, Contenido* c)
{
    LectorBytes l(datos);
    if (!LeerSeccionCapas(l, &c->capas))
        return false;
    std::int32_t n = 0;
    if (!l.Cuenta(&n, BYTES_CABECERA_POLILINEA))
        return false;
    for (std::int32_t i = 0; i < n; i++) {
        pol_t p{};
        std::int32_t vertices = 0;
        if (!l.Entero(&vertices) || vertices < 0 || !l.Entero(&p.color) || !l.Texto(p.capa, BYTES_NOMBRE, 16) ||
            !LeerEsquinas(l, p.minimo, p.maximo))
            return false;
        // The count of polylines was checked against their headers alone. The vertices need their
        // own check, before the resize, or a damaged count could ask for a huge block of memory.
        if (static_cast<std::size_t>(vertices) > l.Quedan() / BYTES_VERTICE)
            return false;
        p.vertices.resize(static_cast<std::size_t>(vertices));
        for (VerticeCartografia& v : p.vertices)
            if (!l.Real(&v.x) || !l.Real(&v.y) || !l.Real(&v.z) || !l.Real(&v.bulge))
                return false;
        c->polilineas.push_back(std::move(p));
    }
    if (!l.Cuenta(&n, BYTES_LINEA))
        return false;
    for (std::int32_t i = 0; i < n; i++) {
        linea_t r{};
        std::int32_t tipo = 0;
        if (!l.Entero(&tipo) || tipo != TIPO_LINEA || !l.Entero(&r.color) || !l.Texto(r.capa, BYTES_NOMBRE, 16) ||
            !LeerEsquinas(l, r.minimo, r.maximo) || !LeerPunto(l, r.p1) || !LeerPunto(l, r.p2))
            return false;
        c->lineas.push_back(r);
    }
    if (!l.Cuenta(&n, BYTES_TEXTO))
        return false;
    for (std::int32_t i = 0; i < n; i++) {
        texto_t t{};
        char nombre[BYTES_NOMBRE];
        // The layer stands twice in a text record. The first copy is checked and passed over; the
        // second one is kept.
        if (!l.Texto(nombre, BYTES_NOMBRE, BYTES_NOMBRE) || !l.Texto(t.capa, 16, 16) || !l.Real(&t.x) ||
            !l.Real(&t.y) || !l.Real(&t.z) || !l.Real(&t.rotacion) || !l.Texto(t.texto, 16, 16) || !l.Real(&t.altura))
            return false;
        c->textos.push_back(t);
    }
    // Bytes left over mean that the file was not written by Guardar, even when each record read
    // well.
    return l.Quedan() == 0;
}

} // namespace

// Gives the drawing colour of a DXF colour index. Indices 0 to 9 come from the table, with 0 and 7
// both black, and the others are calculated.
COLORREF ColorIndiceRGB(int indice)
{
    switch (indice) {
    case 0:
    case 7: return RGB(0, 0, 0);
    case 1: return RGB(255, 0, 0);
    case 2: return RGB(255, 255, 0);
    case 3: return RGB(0, 255, 0);
    case 4: return RGB(0, 255, 255);
    case 5: return RGB(0, 0, 255);
    case 6: return RGB(255, 0, 255);
    case 8: return RGB(198, 198, 198);
    case 9: return RGB(192, 192, 192);
    default: break;
    }
    // 32-bit products that wrap, as the stored colours were made; the
    // conversions from unsigned are modular and the shift keeps the sign.
    const auto t = static_cast<std::int32_t>(static_cast<std::uint32_t>(indice) * 2147483647u);
    // Index 10 comes out here as -2800, whose low 16 bits are 0xF510: red is 16 and green 245.
    // Shifting the negative value by 16 gives -1, whose remainder -1 is masked to a blue of 255.
    const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(t) * 280u);
    const std::int32_t rojo = (v & 255) % 255;
    const std::int32_t verde = ((v & 65280) >> 8) % 255;
    const std::int32_t azul = (v >> 16) % 255;
    return static_cast<COLORREF>((rojo & 0xFF) | ((verde & 0xFF) << 8) | ((azul & 0xFF) << 16));
}

// Replaces each segment that has a bulge by short chords along its arc. A segment writes its start
// and not its end, which the next segment or the closing push supplies, and the vertices written
// have bulge 0.
void DensificarArcosCartografia(pol_t* polilinea)
{
    // A reference to the polyline's own vertices: the result is built apart and must not replace
    // them until the last one has been read.
    const std::vector<VerticeCartografia>& origen = polilinea->vertices;
    if (origen.empty())
        return;
    std::vector<VerticeCartografia> resultado;
    const auto escribir = [&](double x, double y, double z) {
        if (!resultado.empty() && std::hypot(x - resultado.back().x, y - resultado.back().y) < TOLERANCIA_VERTICE)
            return;
        resultado.push_back({x, y, z, 0.0});
    };
    for (std::size_t i = 0; i + 1 < origen.size(); i++) {
        const VerticeCartografia& a = origen[i];
        const VerticeCartografia& b = origen[i + 1];
        Punto3D centro;
        double r = 0.0, a1 = 0.0, a2 = 0.0;
        if (a.bulge != 0.0) {
            VerticePolilinea va(a.x, a.y, a.z);
            va.bulge = a.bulge;
            CalcularArcoBulge(va, VerticePolilinea(b.x, b.y, b.z), &centro, &r, &a1, &a2);
        }
        // Written as a negated comparison so that a radius that is not a number is caught too; the
        // segment then stays straight.
        if (a.bulge == 0.0 || !(r > 0.0)) {
            escribir(a.x, a.y, a.z);
            continue;
        }
        // Angles are in gons, 400 to the circle, and grow clockwise from the y axis, as the sine
        // for x below shows. A positive bulge turns the other way, so its angle must fall: from 10
        // to 350 the start becomes 410 and the sweep is 60.
        if (a.bulge > 0.0) {
            if (a1 < a2)
                a1 += 400.0;
        } else if (a1 > a2) {
            a2 += 400.0;
        }
        const double s = std::fabs(a2 - a1);
        const double c = std::hypot(b.x - a.x, b.y - a.y);
        // Length of the arc, with the sweep turned from gons into radians.
        const double l = r * s * PI / 200.0;
        if (!std::isfinite(s) || !(s > 0.0) || !(l > 0.0)) {
            escribir(a.x, a.y, a.z);
            continue;
        }
        // Each step covers a twentieth of the chord's length along the arc. A half circle of
        // radius 10 has a chord of 20 and a length of 31.4, so a step is 1 unit or 6.37 gons,
        // which makes 32 steps, the last one shorter.
        double paso = c / 20.0 < l ? s * (c / 20.0) / l : s;
        // In an almost full circle the chord is tiny against the arc; this lower bound keeps the
        // steps within MAX_CUERDAS_ARCO.
        paso = std::max(paso, s / MAX_CUERDAS_ARCO);
        // Counted steps: a step too small for the angle's size never stalls.
        const int pasos = static_cast<int>(std::min(std::ceil(s / paso), static_cast<double>(MAX_CUERDAS_ARCO)));
        const double sentido = a2 > a1 ? 1.0 : -1.0;
        for (int k = 0; k < pasos; k++) {
            const double ang = a1 + sentido * k * paso;
            escribir(centro.x + r * std::sin(ang * PI / 200.0), centro.y + r * std::cos(ang * PI / 200.0), a.z);
        }
    }
    // Written without the distance check, so the end is exact and a closed polyline finishes right
    // on its first vertex.
    const VerticeCartografia& ultimo = origen.back();
    resultado.push_back({ultimo.x, ultimo.y, ultimo.z, 0.0});
    polilinea->vertices = std::move(resultado);
}

Cartografia::Cartografia() = default;

Cartografia::Cartografia(const char* ruta)
{
    // A null path becomes an empty one. The drawing is read at once, so constructing the object
    // can already show the message of a refused line.
    CopiarTexto(dxf, ruta != nullptr ? ruta : "", sizeof dxf - 1);
    LeerDXF();
}

std::string Cartografia::Ruta()
{
    std::string ruta = ProyectoActual;
    if (ruta.size() < 3)
        return {};
    // The last three characters are taken to be the extension: "obra.prj" gives "obra.bin". A
    // project name shorter than three gives an empty path, which Guardar refuses.
    ruta.replace(ruta.size() - 3, 3, "bin");
    return ruta;
}

int Cartografia::ColorCapa(const char* capa) const
{
    // An unknown layer gives 0, which ColorIndiceRGB draws in black. The search runs to the end,
    // so of two layers with one name the later gives the colour.
    int color = 0;
    for (int i = 0; i < capas.NumElementos(); i++)
        if (MismoTextoSinCaso(capas.ElementoConst(i).nombre, capa))
            color = capas.ElementoConst(i).color;
    return color;
}

int Cartografia::CapaVisible(const char* capa) const
{
    for (int i = 0; i < capas.NumElementos(); i++)
        if (MismoTextoSinCaso(capas.ElementoConst(i).nombre, capa))
            return capas.ElementoConst(i).visible;
    // A layer missing from the list counts as visible, so its items are still drawn.
    return 1;
}

// A null `capa` sets each layer, a name only the first match. Pass 0 or 1: the value goes into the
// file as it is, and LeerSeccionCapas refuses the file for another one.
void Cartografia::FijarVisibilidad(int visible, const char* capa)
{
    for (int i = 0; i < capas.NumElementos(); i++) {
        if (capa == nullptr || MismoTextoSinCaso(capas[i].nombre, capa)) {
            capas[i].visible = visible;
            if (capa != nullptr)
                return;
        }
    }
}

void Cartografia::AnadirCapa(const CapaCartografia& capa)
{
    // A layer already listed keeps its colour and visibility, so a visibility set earlier survives
    // a later Leer or LeerCapas.
    for (int i = 0; i < capas.NumElementos(); i++)
        if (MismoTextoSinCaso(capas[i].nombre, capa.nombre))
            return;
    capas.Anadir(capa);
}

int Cartografia::LeerDXF()
{
    // Cleared here so that Guardar works again after a good reading. The lists are not emptied: a
    // second reading adds to them.
    m_dxfRechazado = false;
    LectorDXF lector;
    if (!lector.Abrir(dxf))
        return 0;
    // Layers: the records marked with the layer-table subclass.
    {
        LectorPares pares(lector);
        while (pares.Leer()) {
            if (pares.grupo != 100 || pares.Palabra() != "AcDbLayerTableRecord")
                continue;
            CapaCartografia capa{};
            capa.visible = 1;
            while (pares.Leer()) {
                if (pares.grupo == 2) {
                    CopiarTexto(capa.nombre, pares.Palabra(), sizeof capa.nombre - 1);
                } else if (pares.grupo == 70) {
                    // In DXF the lowest bit of group 70 marks a frozen layer: 5 hides the layer, 4
                    // leaves it visible.
                    int marcas = 0;
                    if (pares.Entero(&marcas))
                        capa.visible = marcas % 2 < 1 ? 1 : 0;
                } else if (pares.grupo == 62) {
                    int color = 0;
                    if (pares.Entero(&color))
                        capa.color = std::abs(color);
                    // The colour ends the record, so a name or flags must come before it to be
                    // taken.
                    break;
                }
            }
            if (capa.nombre[0] != '\0')
                capas.Anadir(capa);
        }
        // Leer answers false both at the end and at a refusal, so the two are told apart here.
        if (lector.PosicionRechazada() >= 0)
            return RechazarDXF(lector);
    }

    lector.IrA(0);
    // A new LectorPares is needed for the second pass: the first has met the end of the drawing
    // and would give no more pairs.
    LectorPares pares(lector);
    bool entidades = false;
    while (!entidades && pares.Leer())
        entidades = pares.grupo == 2 && pares.Palabra() == "ENTITIES";
    if (!entidades)
        return 0;
    long long posicionTipo = 0;
    bool seguir = true;
    while (seguir) {
        // The next entity of a kind the file keeps.
        std::string tipo;
        while (tipo.empty() && pares.Leer()) {
            const std::string palabra = pares.Palabra();
            if (pares.grupo == 0 && palabra.empty())
                break;
            for (const char* t : {"LINE", "POLYLINE", "LWPOLYLINE", "TEXT"})
                if (MismoTextoSinCaso(palabra.c_str(), t))
                    tipo = t;
            // Keeps the place of the entity's type, to refuse a polyline there when its arcs turn
            // out to go too far.
            posicionTipo = pares.PosicionValor();
        }
        if (tipo.empty())
            break;

        if (tipo == "POLYLINE") {
            pol_t p{};
            if (!LeerCapaEntidad(pares, p.capa, sizeof p.capa))
                break;
            bool vertice = false;
            // The vertices of a POLYLINE are entities of their own, so its remaining header pairs
            // are passed over up to the first VERTEX.
            while (!vertice && pares.Leer())
                vertice = pares.grupo == 0 && pares.Palabra() == "VERTEX";
            seguir = vertice;
            while (vertice) {
                VerticeCartografia v{};
                int marcas = 0;
                bool fin = false;
                while (!fin && pares.Leer()) {
                    switch (pares.grupo) {
                    case 0: fin = true; break;
                    case 10: pares.Real(&v.x); break;
                    case 20: pares.Real(&v.y); break;
                    case 30: pares.Real(&v.z); break;
                    case 70: pares.Entero(&marcas); break;
                    default: break;
                    }
                }
                // In DXF these vertex flags mark the vertices of meshes. The first one ends the
                // gathering, and a mesh left with fewer than two vertices is dropped below.
                if (marcas & (128 | 64))
                    break;
                p.vertices.push_back(v);
                // The group 0 that ended this vertex decides: another VERTEX goes round again,
                // anything else ends the polyline.
                vertice = fin && pares.Palabra() == "VERTEX";
            }
            // That pair may already open the next entity, so the search above must see it again.
            if (pares.grupo == 0)
                pares.Devolver();
            if (p.vertices.size() >= 2) {
                p.color = ColorCapa(p.capa);
                polilineas.push_back(std::move(p));
            }
        } else if (tipo == "LWPOLYLINE") {
            pol_t p{};
            if (!LeerCapaEntidad(pares, p.capa, sizeof p.capa))
                break;
            long sitio = 0;
            bool valida = false;
            while (pares.Leer()) {
                if (pares.grupo == 0) {
                    pares.Devolver();
                    break;
                }
                if (pares.grupo == 90) {
                    int cuenta = 0;
                    pares.Entero(&cuenta, -ENTERO32_MAXIMO_DXF - 1, ENTERO32_MAXIMO_DXF);
                    // Places for the declared vertices plus one for the closing vertex: 4 declared
                    // give 5. A count of zero or less leaves none.
                    sitio = cuenta > 0 ? cuenta + 1L : 0L;
                    valida = true;
                    break;
                }
            }
            bool saltar = !valida;
            bool hayVertices = false;
            while (valida && pares.Leer()) {
                if (pares.grupo == 0) {
                    pares.Devolver();
                    break;
                }
                if (pares.grupo == 70) {
                    int marcas = 0;
                    pares.Entero(&marcas);
                    p.cerrada = marcas & 1;
                    if (marcas & (128 | 64))
                        saltar = true;
                } else if (pares.grupo == 10) {
                    // The first x is handed back so that the loop below reads it like the others.
                    pares.Devolver();
                    hayVertices = true;
                    break;
                }
            }
            double x = 0.0;
            while (hayVertices && pares.Leer()) {
                if (pares.grupo == 10) {
                    pares.Real(&x);
                } else if (pares.grupo == 20) {
                    // A vertex is complete at its group 20, so the room is checked here. With 4
                    // declared, a sixth vertex gives the message and drops the whole polyline.
                    if (static_cast<long>(p.vertices.size()) >= sitio) {
                        MensajeError(0, 4, 95);
                        saltar = true;
                        break;
                    }
                    double y = 0.0;
                    pares.Real(&y);
                    p.vertices.push_back({x, y, 0.0, 0.0});
                } else if (pares.grupo == 42) {
                    // A bulge follows the coordinates of its vertex, so it belongs to the one
                    // added last; one that comes before any vertex is ignored.
                    if (!p.vertices.empty())
                        pares.Real(&p.vertices.back().bulge);
                } else {
                    pares.Devolver();
                    break;
                }
            }
            if (saltar)
                continue;
            if (p.cerrada && !p.vertices.empty()) {
                // The closing chord keeps the last vertex's bulge.
                if (static_cast<long>(p.vertices.size()) < sitio) {
                    VerticeCartografia primero = p.vertices.front();
                    // A bulge describes the segment that starts at its vertex. Nothing starts at
                    // the repeated one, so it must not copy the first vertex's arc.
                    primero.bulge = 0.0;
                    p.vertices.push_back(primero);
                } else {
                    // An extra vertex has taken the closing place, so the polyline is kept open
                    // after the message.
                    MensajeError(0, 4, 93);
                }
            }
            // Comes after the closing, so that the arc of the closing segment is cut as well.
            DensificarArcosCartografia(&p);
            // Its arcs must stay within the project's coordinates too.
            for (const VerticeCartografia& v : p.vertices)
                if (!(std::fabs(v.x) <= VALOR_MAXIMO_CAMPO && std::fabs(v.y) <= VALOR_MAXIMO_CAMPO))
                    pares.Rechazar(posicionTipo);
            p.color = ColorCapa(p.capa);
            // A polyline just refused is stored all the same: the next Leer fails, and RechazarDXF
            // then empties the lists.
            polilineas.push_back(std::move(p));
        } else if (tipo == "LINE") {
            linea_t r{};
            if (!LeerCapaEntidad(pares, r.capa, sizeof r.capa))
                break;
            double x = 0.0;
            while (pares.Leer()) {
                if (pares.grupo == 0) {
                    pares.Devolver();
                    break;
                }
                // Both ends share `x`: it is held until the matching y, group 20 or 21, stores the
                // pair. The second y completes the line, and z stays 0.
                if (pares.grupo == 10 || pares.grupo == 11) {
                    pares.Real(&x);
                } else if (pares.grupo == 20) {
                    r.p1[0] = x;
                    pares.Real(&r.p1[1]);
                } else if (pares.grupo == 21) {
                    r.p2[0] = x;
                    pares.Real(&r.p2[1]);
                    break;
                }
            }
            r.color = ColorCapa(r.capa);
            lineas.Anadir(r);
        } else {
            texto_t t{};
            if (!LeerCapaEntidad(pares, t.capa, sizeof t.capa))
                break;
            while (pares.Leer()) {
                if (pares.grupo == 0) {  // a text without its string
                    pares.Devolver();
                    break;
                }
                switch (pares.grupo) {
                case 10: pares.Real(&t.x); break;
                case 20: pares.Real(&t.y); break;
                case 40: pares.Real(&t.altura); break;
                case 50: pares.Real(&t.rotacion); break;
                default: break;
                }
                // The string completes the text and stores it; what follows in the entity is
                // passed over by the search for the next one.
                if (pares.grupo == 1) {
                    CopiarTexto(t.texto, pares.Palabra(), sizeof t.texto - 1);
                    textos.Anadir(t);
                    break;
                }
            }
        }
    }
    if (lector.PosicionRechazada() >= 0)
        return RechazarDXF(lector);
    return 1;
}

int Cartografia::RechazarDXF(LectorDXF& lector)
{
    std::string texto;
    const long long linea = lector.NumeroLinea(lector.PosicionRechazada(), &texto);
    // The lists are emptied together so that no part of the drawing stays. The flag set below then
    // keeps Guardar from replacing the project's file with empty lists.
    lineas.Reiniciar();
    polilineas.clear();
    capas.Reiniciar();
    textos.Reiniciar();
    m_dxfRechazado = true;
    MensajeError(MensajeLineaNoValida(linea, dxf, texto));
    return 0;
}

int Cartografia::Guardar()
{
    const std::string ruta = Ruta();
    if (ruta.empty() || m_dxfRechazado)
        return 0;
    // The file is built whole in memory and handed over in one call. The order of the fields must
    // stay that of LeerContenido.
    std::string s;
    PonerEntero(s, capas.NumElementos());
    for (int i = 0; i < capas.NumElementos(); i++) {
        const CapaCartografia& c = capas[i];
        PonerEntero(s, 0);
        PonerEntero(s, 0);
        PonerTexto(s, c.nombre, BYTES_NOMBRE);
        PonerEntero(s, c.color);
        PonerEntero(s, c.visible);
    }
    PonerEntero(s, static_cast<std::int32_t>(polilineas.size()));
    for (pol_t& p : polilineas) {
        // The corners are worked out on saving, since LeerDXF leaves them at zero.
        Extension(p.vertices.data(), p.vertices.size(), p.minimo, p.maximo);
        PonerEntero(s, static_cast<std::int32_t>(p.vertices.size()));
        PonerEntero(s, p.color);
        PonerTexto(s, p.capa, BYTES_NOMBRE);
        for (double v : p.minimo)
            PonerReal(s, v);
        for (double v : p.maximo)
            PonerReal(s, v);
        for (const VerticeCartografia& v : p.vertices) {
            PonerReal(s, v.x);
            PonerReal(s, v.y);
            PonerReal(s, v.z);
            PonerReal(s, v.bulge);
        }
    }
    PonerEntero(s, lineas.NumElementos());
    for (int i = 0; i < lineas.NumElementos(); i++) {
        linea_t& r = lineas[i];
        const VerticeCartografia extremos[2] = {{r.p1[0], r.p1[1], 0, 0}, {r.p2[0], r.p2[1], 0, 0}};
        Extension(extremos, 2, r.minimo, r.maximo);
        PonerEntero(s, TIPO_LINEA);
        PonerEntero(s, r.color);
        PonerTexto(s, r.capa, BYTES_NOMBRE);
        for (double v : r.minimo)
            PonerReal(s, v);
        for (double v : r.maximo)
            PonerReal(s, v);
        for (double v : r.p1)
            PonerReal(s, v);
        for (double v : r.p2)
            PonerReal(s, v);
    }
    PonerEntero(s, textos.NumElementos());
    for (int i = 0; i < textos.NumElementos(); i++) {
        const texto_t& t = textos[i];
        PonerTexto(s, t.capa, BYTES_NOMBRE);
        PonerTexto(s, t.capa, 16);
        PonerReal(s, t.x);
        PonerReal(s, t.y);
        PonerReal(s, t.z);
        PonerReal(s, t.rotacion);
        PonerTexto(s, t.texto, 16);
        PonerReal(s, t.altura);
    }
    return ostrel::platform::ReplaceFileContents(ruta, s) ? 1 : 0;
}

int Cartografia::Leer()
{
    std::string datos;
    Contenido c;
    if (!ostrel::platform::ReadFileContents(Ruta(), datos) || !LeerContenido(datos, &c))
        return 0;
    // Reached only after the whole file has been checked. Layers already listed are not repeated,
    // but the other items are added each time, so calling this twice doubles them.
    for (const CapaCartografia& capa : c.capas)
        AnadirCapa(capa);
    for (pol_t& p : c.polilineas)
        polilineas.push_back(std::move(p));
    for (const linea_t& r : c.lineas)
        lineas.Anadir(r);
    for (const texto_t& t : c.textos)
        textos.Anadir(t);
    return 1;
}

int Cartografia::LeerCapas()
{
    std::string datos;
    if (!ostrel::platform::ReadFileContents(Ruta(), datos))
        return 0;
    // Only the first section is read and checked, so this can succeed with a file whose later
    // sections make Leer fail.
    LectorBytes l(datos);
    std::vector<CapaCartografia> leidas;
    if (!LeerSeccionCapas(l, &leidas))
        return 0;
    for (const CapaCartografia& capa : leidas)
        AnadirCapa(capa);
    return 1;
}

int Cartografia::CargarDibujo(VistaDibujo* vista)
{
    // The layers are kept because CapaVisible needs them: those in the file are not taken over
    // here, so LeerCapas or Leer must have run for hidden layers to stay hidden. The other lists
    // are empty afterwards, even when the reading fails.
    lineas.Reiniciar();
    polilineas.clear();
    textos.Reiniciar();
    std::string datos;
    Contenido c;
    if (!ostrel::platform::ReadFileContents(Ruta(), datos) || !LeerContenido(datos, &c))
        return 0;
    // Everything is built before anything goes into the view.
    std::vector<std::unique_ptr<ObjetoDibujo>> objetos;
    for (const pol_t& p : c.polilineas) {
        const int n = static_cast<int>(p.vertices.size());
        auto poli = std::make_unique<Poliline>(GROSOR_CARTOGRAFIA, ColorIndiceRGB(p.color), n);
        if (poli->capacidad < n)  // the vertices could not be held (told already)
            return 0;
        CopiarTexto(poli->capa, p.capa, sizeof poli->capa - 1);
        poli->extensionMin = Punto3D{p.minimo[0], p.minimo[1], p.minimo[2]};
        poli->extensionMax = Punto3D{p.maximo[0], p.maximo[1], p.maximo[2]};
        for (int i = 0; i < n; i++) {
            const VerticeCartografia& v = p.vertices[static_cast<std::size_t>(i)];
            // The bulge is not passed on: LeerDXF has already cut the arcs it read into chords.
            poli->vertices[i] = VerticePolilinea(v.x, v.y, v.z);
        }
        poli->numVertices = n;
        // Items of a hidden layer never enter the view, so a change of visibility shows only after
        // loading again.
        if (CapaVisible(p.capa))
            objetos.push_back(std::move(poli));
    }
    for (const linea_t& r : c.lineas) {
        auto recta = std::make_unique<Recta>(Punto3D{r.p1[0], r.p1[1], r.p1[2]}, Punto3D{r.p2[0], r.p2[1], r.p2[2]},
                                             GROSOR_CARTOGRAFIA, ColorIndiceRGB(r.color), 0, 1, 1);
        CopiarTexto(recta->capa, r.capa, sizeof recta->capa - 1);
        if (CapaVisible(r.capa))
            objetos.push_back(std::move(recta));
    }
    for (const texto_t& t : c.textos) {
        // The height is cut to a whole number, 2.8 to 2, and the text is black whatever its
        // layer's colour.
        auto texto = std::make_unique<Texto>(Punto3D{t.x, t.y, t.z}, t.texto, RGB(0, 0, 0), 0, DT_NOCLIP,
                                             static_cast<int>(t.altura), 0, t.rotacion, 1);
        CopiarTexto(texto->capa, t.capa, sizeof texto->capa - 1);
        if (CapaVisible(t.capa))
            objetos.push_back(std::move(texto));
    }
    // Releasing each pointer gives up its ownership here and leaves the object to the view.
    for (auto& o : objetos)
        vista->Anadir(o.release());
    return 1;
}
