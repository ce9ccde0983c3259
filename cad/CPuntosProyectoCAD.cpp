/*
 * Holds the points of a project as compact records and answers drawing, snapping and information
 * requests by running over them. Anadir stores the texts first and the record last. Symbols go
 * through AnadirSimbolo, whose index FijarSimboloPunto then ties to a point. Snap and information
 * requests share one nearest-point search and its remembered answer, so whatever changes the
 * points must mark that answer invalid. The file readers append through Anadir and undo a partial
 * load with Recortar.
 */
#include "cad/CPuntosProyectoCAD.h"

#include <cstdio>
#include <cstring>

#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/GeometriaCAD.h"
#include "cad/InfoElementoCAD.h"
#include "data/FicheroPuntos.h"
#include "geometria/Geometria.h"

namespace {

// Codes remembered for sharing; a project rarely has more distinct codes.
constexpr std::size_t CODIGOS_COMPARTIDOS = 4096;
// The constructor gives this size to both block vectors and Memoria rounds with it, so the three
// must stay in step.
constexpr int PUNTOS_POR_BLOQUE = 4096;
// Symbol indexes are 16 bits wide, 0 meaning none.
constexpr std::size_t SIMBOLOS_MAXIMOS = 65535;

// The visibility test of a point's own extents in the view (a box of no
// size at the point), as RectanguloEnvolvente::Solapa answers it.
inline bool EnVista(const RectanguloEnvolvente& vista, double x, double y)
{
    // With XMin <= XMax the second test holds only for a view of no width standing exactly at x,
    // and then y is not looked at: a view with x from 5 to 5 and y from 0 to 10 accepts the point
    // (5, 20). The third does the same for a view of no height.
    return vista.Contiene(x, y) || (vista.XMin() >= x && vista.XMax() <= x) || (vista.YMin() >= y && vista.YMax() <= y);
}

} // namespace

CPuntosProyectoCAD::CPuntosProyectoCAD() : m_puntos(PUNTOS_POR_BLOQUE), m_simbolosPunto(PUNTOS_POR_BLOQUE)
{
    // The look of a CPuntoCAD.
    m_simbolo = SIMBOLO_CRUZ;
    m_tamano = 2;
    m_grosor = 2;
}

// Null texts count as empty. A failure at any step returns before the point count, the extent or
// the remembered search is touched; texts stored by then stay in m_textos without a point using
// them.
int CPuntosProyectoCAD::Anadir(const Punto3D& punto, const char* nombre, const char* codigo)
{
    Registro r{punto.x, punto.y, punto.z, TextosCompactos::VACIO, TextosCompactos::VACIO};
    bool valido = true;
    r.nombre = m_textos.Guardar(nombre ? nombre : "", valido);
    if (!valido)
        return -1;
    const std::string_view texto = codigo ? codigo : "";
    // An equal code stored before lends its key, so the text store does not grow for it.
    const auto hallado = m_codigos.find(texto);
    if (hallado != m_codigos.end()) {
        r.codigo = hallado->second;
    } else {
        r.codigo = m_textos.Guardar(texto, valido);
        if (!valido)
            return -1;
        // The map's key views the copy held by m_textos, not the caller's buffer, which need not
        // outlive this call. The entry is therefore good only while that stored text stays in
        // place. Past the bound codes are still stored, just not remembered.
        if (r.codigo != TextosCompactos::VACIO && m_codigos.size() < CODIGOS_COMPARTIDOS)
            m_codigos.emplace(std::string_view(m_textos.Texto(r.codigo)), r.codigo);
    }
    const int i = m_puntos.Anadir(r);
    if (i < 0)
        return -1;
    // The new point may be nearer to the last designated position than the remembered one.
    m_ultimaBusqueda.valida = false;
    const RectanguloEnvolvente caja(punto, punto);
    // The first point replaces the extent instead of widening it, so nothing left from earlier
    // contents counts.
    if (i == 0)
        m_extension = caja;
    else
        m_extension.Ampliar(caja);
    return i;
}

int CPuntosProyectoCAD::AnadirSimbolo(const char* texto, const char* fuente, const char* capa)
{
    Simbolo s{texto ? texto : "", fuente ? fuente : "", capa ? capa : ""};
    std::string clave = s.texto;
    // The zero bytes keep the three parts apart, as C strings cannot contain one: "ab" with "c"
    // and "a" with "bc" give different keys. They are appended by count because a "\0" literal
    // would append nothing.
    clave.append(1, '\0').append(s.fuente).append(1, '\0').append(s.capa);
    const auto hallado = m_indiceSimbolos.find(clave);
    if (hallado != m_indiceSimbolos.end())
        return static_cast<int>(hallado->second);
    // Tested after the lookup, so a full table still answers for symbols it has. The last index is
    // 65534, which stored plus one is 65535 and just fits in 16 bits.
    if (m_simbolos.size() >= SIMBOLOS_MAXIMOS)
        return -1;
    const auto indice = static_cast<std::uint32_t>(m_simbolos.size());
    m_simbolos.push_back(std::move(s));
    m_indiceSimbolos.emplace(std::move(clave), indice);
    return static_cast<int>(indice);
}

void CPuntosProyectoCAD::FijarSimboloPunto(int i, int simbolo)
{
    // An index outside the points or past the symbol table is ignored; any negative symbol means
    // none.
    if (i < 0 || i >= NumPuntos() || simbolo >= NumSimbolos())
        return;
    if (i >= m_simbolosPunto.NumElementos()) {
        // A point beyond the end of the vector already has no symbol, so removing it needs no
        // storage.
        if (simbolo < 0)
            return;
        // Fills the gap with "none" up to and including i: with an empty vector and i = 5, six
        // zeros are added. If storage runs out, the points keep reading as having no symbol.
        while (m_simbolosPunto.NumElementos() <= i)
            if (m_simbolosPunto.Anadir(0) < 0)
                return;
    }
    // Symbol 3 is stored as 4 and SimboloPunto takes the one off again.
    m_simbolosPunto[i] = static_cast<std::uint16_t>(simbolo < 0 ? 0 : simbolo + 1);
}

CPuntosProyectoCAD* CPuntosProyectoCAD::FijarTamanoEtiquetas(int pixeles)
{
    m_tamanoEtiquetas = pixeles;
    return this;
}

// Texts and remembered codes of the dropped points stay in the store, so the keys in m_codigos and
// in the remaining points keep their meaning.
void CPuntosProyectoCAD::Recortar(int n)
{
    if (n >= NumPuntos())
        return;
    m_puntos.FijarNumElementos(n);
    // Anadir does not touch this vector. If its tail stayed after cutting 10 points to 6, the next
    // point added, index 6, would show the symbol of the dropped one.
    if (m_simbolosPunto.NumElementos() > n)
        m_simbolosPunto.FijarNumElementos(n);
    m_ultimaBusqueda.valida = false;
    ActualizarExtension();
}

Punto3D CPuntosProyectoCAD::Punto(int i) const
{
    const Registro& r = m_puntos[i];
    return Punto3D{r.x, r.y, r.z};
}

void CPuntosProyectoCAD::ActualizarExtension()
{
    // With no points the loop does not run and m_extension keeps its value.
    for (int i = 0; i < NumPuntos(); i++) {
        const Punto3D p = Punto(i);
        if (i == 0)
            m_extension = RectanguloEnvolvente(p, p);
        else
            m_extension.Ampliar(RectanguloEnvolvente(p, p));
    }
}

void CPuntosProyectoCAD::Liberar()
{
    CItemCAD::Liberar();
    m_ultimaBusqueda.valida = false;
    m_puntos.Vaciar();
    m_simbolosPunto.Vaciar();
    // Emptied before m_textos, because its keys are views of the texts held there.
    m_codigos.clear();
    m_textos.Vaciar();
    // The swap gives the capacity back, which clear() would keep. The table and its index go
    // together, since the index holds positions in the table.
    std::vector<Simbolo>().swap(m_simbolos);
    m_indiceSimbolos.clear();
}

std::size_t CPuntosProyectoCAD::Memoria() const
{
    // Rounds up to whole blocks, as a block counts in full once begun: 4096 points give 1, 4097
    // give 2.
    const std::size_t bloques = (static_cast<std::size_t>(NumPuntos()) + PUNTOS_POR_BLOQUE - 1) / PUNTOS_POR_BLOQUE;
    const std::size_t bloquesSimbolos =
        (static_cast<std::size_t>(m_simbolosPunto.NumElementos()) + PUNTOS_POR_BLOQUE - 1) / PUNTOS_POR_BLOQUE;
    return bloques * PUNTOS_POR_BLOQUE * sizeof(Registro) + bloquesSimbolos * PUNTOS_POR_BLOQUE * sizeof(std::uint16_t)
           + m_textos.Memoria();
}

bool CPuntosProyectoCAD::SimboloVisible(int i, const std::vector<signed char>& visibles, CBrenzCAD* ventana) const
{
    const int s = SimboloPunto(i);
    if (s < 0)
        return false;
    // `visibles` needs an entry for each symbol of the table: 0 hidden, 1 shown, -1 left to the
    // point's code below.
    if (visibles[static_cast<std::size_t>(s)] >= 0)
        return visibles[static_cast<std::size_t>(s)] != 0;
    // A symbol without a layer follows the point's code, cut as a CPuntoCAD
    // keeps its symbol layer.
    char capa[LONGITUD_CAPA_SIMBOLO];
    std::snprintf(capa, sizeof capa, "%s", CodigoPunto(i));
    return ventana->Capas().Visible(capa) != 0;
}

void CPuntosProyectoCAD::Dibujar(CBrenzCAD* ventana)
{
    const int n = NumPuntos();
    if (n == 0)
        return;
    CDC* dc = ventana->DCDibujo();
    const COLORREF color = ColorDibujo(ventana);
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, color));
    // Only the square is filled; the other symbols get a null brush.
    CBrush* relleno = m_simbolo == SIMBOLO_CUADRADO ? ventana->Brocha(color) : nullptr;
    // The label layers, and each symbol's layer (-1: the point's code
    // decides), looked up once for the whole drawing.
    const bool etiquetas = ventana->EtiquetasVisibles();
    const EtiquetasPunto visibles = EtiquetasPuntoVisibles(ventana);
    std::vector<signed char> simbolos;
    // With labels off the vector stays empty, which is sound only because the loop below skips
    // such points before SimboloVisible would index it.
    if (etiquetas) {
        for (const Simbolo& s : m_simbolos)
            simbolos.push_back(s.capa.empty() ? -1 : ventana->Capas().Visible(s.capa.c_str()) != 0);
    }
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    for (int i = 0; i < n; i++) {
        const Registro& r = m_puntos.ElementoConst(i);
        if (!EnVista(vista, r.x, r.y))
            continue;
        const CPoint p = PosicionVentana(Punto3D{r.x, r.y, r.z}, ventana);
        DibujarSimboloPunto(dc, relleno, m_simbolo, m_tamano, p.x, p.y, true);
        if (!etiquetas)
            continue;
        const int s = SimboloPunto(i);
        const TextosPunto textos{m_textos.Texto(r.nombre), r.z, m_textos.Texto(r.codigo), s < 0 ? "" : TextoSimbolo(s),
                                 s < 0 ? "" : FuenteSimbolo(s)};
        DibujarEtiquetasPunto(ventana, p, m_tamanoEtiquetas / 2, m_tamanoEtiquetas, visibles, textos,
                              SimboloVisible(i, simbolos, ventana));
    }
    // The earlier pen goes back so that the context does not keep this item's pen selected.
    dc->SelectObject(anterior);
}

int CPuntosProyectoCAD::PuntoMasCercano(const Punto3D& elegido, CBrenzCAD* ventana) const
{
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    Busqueda& ultima = m_ultimaBusqueda;
    // The answer holds for the same position in the same view only, as panning or zooming changes
    // which points compete. A remembered -1 is returned as well, sparing a second full scan.
    if (ultima.valida && ultima.x == elegido.x && ultima.y == elegido.y && ultima.vista == vista)
        return ultima.indice;
    double mejor = 0.0;
    int cercano = -1;
    for (int i = 0; i < NumPuntos(); i++) {
        const Registro& r = m_puntos.ElementoConst(i);
        if (!EnVista(vista, r.x, r.y))
            continue;
        const Punto3D p{r.x, r.y, r.z};
        const double d = DistanciaPlana(&elegido, &p);
        // The strict comparison keeps the first of equals: distances 5, 3, 3 choose the second
        // point.
        if (cercano < 0 || d < mejor) {
            mejor = d;
            cercano = i;
        }
    }
    ultima = Busqueda{true, elegido.x, elegido.y, vista, cercano};
    return cercano;
}

int CPuntosProyectoCAD::PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana)
{
    const int i = PuntoMasCercano(elegido, ventana);
    if (i < 0)
        return 0;
    *punto = Punto(i);
    return 1;
}

void CPuntosProyectoCAD::Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana)
{
    const int i = PuntoMasCercano(elegido, ventana);
    if (i < 0) {
        info->Vaciar();
        return;
    }
    InfoPuntoTopografico(info, LeeMensaje(0, 1, 85), NombrePunto(i), Punto(i), CodigoPunto(i));
}

int LeerFicheroPuntos(CPuntosProyectoCAD& puntos, const char* ruta, LineasNoLeidas& noLeidas)
{
    // The count before reading marks where to cut back to, so points already in the item survive a
    // failed load.
    const int antes = puntos.NumPuntos();
    bool completo = true;
    const int leido = RecorrerPuntosFichero(
        ruta,
        [&](const Pun_t& p) {
            // After one failed Anadir the && short-circuits: the remaining points of the file are
            // still visited but no longer added.
            completo = completo && puntos.Anadir(Punto3D{p.x, p.y, p.z}, p.nombre, p.codigo) >= 0;
        },
        noLeidas);
    if (leido && completo)
        return 1;
    puntos.Recortar(antes);
    return 0;
}

int LeerFicheroPuntos(CPuntosProyectoCAD& puntos, const char* ruta, int* lineaNoLeida)
{
    // The lambda passes a LineasNoLeidas, which selects the overload above, so this does not call
    // itself.
    return LeerConPrimeraNoLeida(lineaNoLeida,
                                 [&](LineasNoLeidas& noLeidas) { return LeerFicheroPuntos(puntos, ruta, noLeidas); });
}
