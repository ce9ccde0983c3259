/*
 * Keeps the edge list and its mutual neighbour indices consistent while triangles and edges are
 * added, removed, walked, compacted and stored. A triangle appears in the records of its three
 * edges, so a change to one side has to be made in all three; the handles reach the same triangle
 * from another edge by looking up where the old edge stands among the new one's neighbours. The
 * point links give a starting edge and a count for the walk around a point, which is how existing
 * edges are found before new ones are made. The triangle iterator shares eight mark bits per edge
 * with the neighbourhood search, so marks have to be reserved and given back clear. Compacting
 * changes edge indices, after which links and handles that hold old ones no longer fit.
 */
#include "calc/Triangulacion.h"

#include <cstring>

#include "calc/NubePuntos.h"
#include "calc/Superficie.h"

namespace {
// Tail of the edge record, written as zeros and passed over on reading: 46 - (8 + 16 + 3) = 19.
constexpr int BYTES_RESERVADOS_ARISTA = 19;
}

// ---------------------------------------------------------------- TArista

TArista::TArista() : extremos{-1, -1}, vecinas{-1, -1, -1, -1}, banderas(0), atributos{0, 0}, marcas(0)
{
}

// The new edge is live although it has no triangle yet; the deleted flag is set only when a
// triangle or the edge itself is removed.
TArista::TArista(int a, int b) : TArista()
{
    extremos[0] = a;
    extremos[1] = b;
}

// Both edges must share an end. For (8, 3) against (5, 8) the first end, 8, is shared, so the
// answer is 3; with no shared end the first end comes back.
int TArista::ExtremoNoComun(const TArista& otra) const
{
    return otra.TieneVertice(extremos[0]) ? extremos[1] : extremos[0];
}

// The place carries the side: 0 and 1 belong to side 0, 2 and 3 to side 1. Callers get the side
// from i & 2 or i / 2, so this order must not change.
int TArista::IndiceVecina(int arista) const
{
    for (int i = 0; i < 4; i++)
        if (vecinas[i] == arista)
            return i;
    return -1;
}

// Clears the side on which arista is a neighbour and returns 0, changing nothing, when it is on
// neither. An edge that loses its last triangle is flagged as deleted but keeps its index.
int TArista::QuitarTriangulo(int arista)
{
    const int i = IndiceVecina(arista);
    if (i < 0)
        return 0;
    // Bit 1 of the place is the first slot of its side: places 2 and 3 both give 2, so slots 2 and
    // 3 are cleared together.
    const int lado = i & 2;
    vecinas[lado] = vecinas[lado + 1] = -1;
    if (vecinas[0] == -1 && vecinas[2] == -1)
        banderas |= BANDERA_BORRADA;
    return 1;
}

int TArista::ReemplazarVecina(int arista, int nueva)
{
    const int i = IndiceVecina(arista);
    if (i < 0)
        return 0;
    vecinas[i] = nueva;
    return 1;
}

// Replaces the other edge of the triangle that arista belongs to, leaving arista itself in place.
int TArista::ReemplazarCompanera(int arista, int nueva)
{
    const int i = IndiceVecina(arista);
    if (i < 0)
        return 0;
    // Flipping the lowest bit stays within the pair: 0 and 1 swap, 2 and 3 swap.
    vecinas[i ^ 1] = nueva;
    return 1;
}

// Overwrites the side that holds arista and returns its number, 0 or 1, which also indexes
// atributos. With -1 it takes side 0 if that is free and side 1 otherwise, without testing side 1,
// so the caller must know that one side is free.
int TArista::FijarLado(int arista, int primera, int segunda)
{
    const int lado = (vecinas[0] == arista || vecinas[1] == arista) ? 0 : 2;
    vecinas[lado] = primera;
    vecinas[lado + 1] = segunda;
    return lado / 2;
}

// The fields are packed by hand at fixed offsets, so the stored layout does not depend on the
// padding of the struct; integers keep the byte order of the machine. The visit marks are left
// out.
int TArista::Escribir(std::FILE* f, int version) const
{
    if (version != VERSION_SECCION_TRIANGULACION)
        return 0;
    unsigned char registro[BYTES_REGISTRO_ARISTA] = {};
    std::memcpy(registro, extremos, 8);
    std::memcpy(registro + 8, vecinas, 16);
    registro[24] = banderas;
    registro[25] = atributos[0];
    registro[26] = atributos[1];
    return std::fwrite(registro, 1, sizeof registro, f) == sizeof registro ? 1 : 0;
}

int TArista::Leer(std::FILE* f, int version)
{
    if (version != VERSION_SECCION_TRIANGULACION)
        return 0;
    // The whole record goes into a buffer first, so a short read leaves the edge as it was.
    unsigned char registro[BYTES_REGISTRO_ARISTA];
    if (std::fread(registro, 1, sizeof registro, f) != sizeof registro)
        return 0;
    std::memcpy(extremos, registro, 8);
    std::memcpy(vecinas, registro + 8, 16);
    banderas = registro[24];
    atributos[0] = registro[25];
    atributos[1] = registro[26];
    // Breaks the build if a field is added to the record without shrinking the reserved tail.
    static_assert(8 + 16 + 3 + BYTES_RESERVADOS_ARISTA == BYTES_REGISTRO_ARISTA);
    return 1;
}

// ---------------------------------------------------------------- handles

TArista& RefArista::Arista() const
{
    // The handle must not be null; callers test EsValida or EsNula first.
    return lista->Elemento(indice);
}

// Takes side 0 if it has a triangle, otherwise side 1. A null edge or one without triangles leaves
// lado at -1, which makes the handle invalid.
RefTriangulo::RefTriangulo(const RefArista& a) : arista(a)
{
    if (a.EsNula())
        return;
    const TArista& e = a.Arista();
    lado = e.vecinas[0] != -1 ? 0 : (e.vecinas[2] != -1 ? 2 : -1);
}

// The side is taken as given even if it holds no triangle; EsValido tells the difference.
RefTriangulo::RefTriangulo(TAristas* lista, int indice, int ladoUno)
    : arista(lista, indice), lado(ladoUno ? 2 : 0)
{
}

int RefTriangulo::EsValido() const
{
    // The order of the tests matters: lado -1 would index outside vecinas, and a null edge cannot
    // be followed.
    return lado != -1 && arista.EsValida() && arista.Arista().vecinas[lado] != -1;
}

// Selects the triangle that contains both the current edge and vecina. On 0 the side stays as it
// was.
int RefTriangulo::FijarLadoPorVecina(int vecina)
{
    const int i = arista.Arista().IndiceVecina(vecina);
    if (i < 0)
        return 0;
    lado = i & 2;
    return 1;
}

// Moves to another edge of the same triangle. With edges 4, 7 and 9, going from 4 to 7 looks for 4
// among the neighbours of 7; found at place 3, it gives lado 2. On 0 the handle already names the
// new edge with the old side, so it should not be used further.
int RefTriangulo::PasarPorArista(int nueva)
{
    const int anterior = arista.indice;
    arista.indice = nueva;
    return FijarLadoPorVecina(anterior);
}

// Crosses to the triangle beyond the edge. The side changes even when nothing is there; the result
// 0 then says that the handle is invalid, and a second call goes back.
int RefTriangulo::CambiarLado()
{
    lado = lado == 0 ? 2 : 0;
    return arista.Arista().vecinas[lado] != -1 ? 1 : 0;
}

// The handle's own edge comes first, then its neighbours in stored order. The outputs are not
// touched when the result is 0.
int RefTriangulo::IndicesAristas(int* a0, int* a1, int* a2) const
{
    if (!EsValido())
        return 0;
    const TArista& e = arista.Arista();
    *a0 = arista.indice;
    *a1 = e.vecinas[lado];
    *a2 = e.vecinas[lado + 1];
    return 1;
}

// On failure a0 still receives the handle's edge, while a1 and a2 become null.
int RefTriangulo::Aristas(RefArista* a0, RefArista* a1, RefArista* a2) const
{
    int i0, i1, i2;
    *a0 = arista;
    if (!IndicesAristas(&i0, &i1, &i2)) {
        *a1 = *a2 = RefArista();
        return 0;
    }
    *a1 = RefArista(arista.lista, i1);
    *a2 = RefArista(arista.lista, i2);
    return 1;
}

// Gives the same triangle as seen from each of its three edges, for callers that need to cross
// each side in turn.
int RefTriangulo::Equivalentes(RefTriangulo* t0, RefTriangulo* t1, RefTriangulo* t2) const
{
    int i0, i1, i2;
    if (!IndicesAristas(&i0, &i1, &i2))
        return 0;
    *t0 = *this;
    *t1 = *this;
    t1->PasarPorArista(i1);
    *t2 = *this;
    t2->PasarPorArista(i2);
    return 1;
}

// The third vertex is the end that the first neighbour does not share with the edge: edge (5, 8)
// with neighbour (8, 3) gives 5, 8, 3. The order follows the stored direction of the edge, not a
// fixed turning sense.
int RefTriangulo::IndicesVertices(int* v0, int* v1, int* v2) const
{
    if (!EsValido())
        return 0;
    const TArista& e = arista.Arista();
    *v0 = e.extremos[0];
    *v1 = e.extremos[1];
    *v2 = arista.lista->Elemento(e.vecinas[lado]).ExtremoNoComun(e);
    return 1;
}

int RefTriangulo::TieneVertice(int punto) const
{
    if (!EsValido())
        return 0;
    const TArista& e = arista.Arista();
    // Two edges of a triangle already cover its three vertices, so the third need not be read.
    return e.TieneVertice(punto) || arista.lista->Elemento(e.vecinas[lado]).TieneVertice(punto);
}

// True when at least one of the three edges has no triangle on its other side; touching the border
// at a vertex alone does not count.
int RefTriangulo::EsDeBorde() const
{
    int a[3];
    if (!IndicesAristas(&a[0], &a[1], &a[2]))
        return 0;
    for (int i : a)
        if (arista.lista->Elemento(i).NumTriangulos() == 1)
            return 1;
    return 0;
}

// A result of 0 can mean an invalid handle as well as a stored attribute of 0.
int RefTriangulo::Atributo() const
{
    if (lado == -1 || arista.EsNula())
        return 0;
    return arista.Arista().atributos[lado / 2];
}

// Compares edge indices whatever edge each handle stands on, but not the lists, so both handles
// must belong to the same one. Two invalid handles are not equal.
int MismoTriangulo(const RefTriangulo& a, const RefTriangulo& b)
{
    int x[3], y[3];
    if (!a.IndicesAristas(&x[0], &x[1], &x[2]) || !b.IndicesAristas(&y[0], &y[1], &y[2]))
        return 0;
    // A cheap rejection only: edges 1, 5, 6 and 2, 4, 6 both add up to 12, so the loop below still
    // has to decide.
    if (x[0] + x[1] + x[2] != y[0] + y[1] + y[2])
        return 0;
    for (int i : x)
        if (i != y[0] && i != y[1] && i != y[2])
            return 0;
    return 1;
}

// Stands in for an unset callback, so that the notices can be called without a null test.
void AvisoNulo(int) {}

// ---------------------------------------------------------------- TAristas

TAristas::TAristas(int tamano) : Vector<TArista>(tamano) {}

// Reuses the edges that the links can find and creates the others. Link counts are not raised
// here, so the caller has to bring them up to date before later searches rely on them.
int TAristas::AnadirTriangulo(int p0, int p1, int p2, EnlacePuntosAristas& enlaces,
                              std::uint8_t atributo)
{
    const int p[3] = {p0, p1, p2};
    int e[3];
    int creadas[3];
    int numCreadas = 0;
    for (int i = 0; i < 3; i++) {
        e[i] = BuscarArista(p[i], p[(i + 1) % 3], enlaces);
        if (e[i] == -1) {
            e[i] = Anadir(TArista(p[i], p[(i + 1) % 3]));
            creadas[numCreadas++] = e[i];
        }
    }
    // The sides are filled only after all three indices are known, because each edge stores the
    // other two. An edge with triangles on both sides is left as it is.
    for (int i = 0; i < 3; i++) {
        TArista& a = Elemento(e[i]);
        if (a.NumTriangulos() <= 1) {
            const int lado = a.FijarLado(-1, e[(i + 1) % 3], e[(i + 2) % 3]);
            a.atributos[lado] = atributo;
        }
    }
    // The notices wait until the neighbours are set, so a callback that reads a new edge finds its
    // triangle in place.
    for (int i = 0; i < numCreadas; i++)
        avisoCreada(creadas[i]);
    return 1;
}

// Takes the triangle out of all three edges. The indices are copied first because the handle loses
// its own side as soon as the first edge is changed.
int TAristas::EliminarTriangulo(const RefTriangulo& t)
{
    int e[3];
    if (!t.IndicesAristas(&e[0], &e[1], &e[2]))
        return 0;
    int resultado = 0;
    for (int i = 0; i < 3; i++) {
        // An edge with one triangle is about to lose it and be deleted, so the notice goes out
        // while its record is still intact.
        if (Elemento(e[i]).NumTriangulos() == 1)
            avisoBorrada(e[i]);
        resultado = Elemento(e[i]).QuitarTriangulo(e[(i + 1) % 3]);
    }
    return resultado;
}

// Removes the edge with its one or two triangles and returns how many surrounding edges were
// written to contorno, which needs room for four. That contour can include edges deleted here too,
// when the removed triangle was their last.
int TAristas::EliminarArista(int* contorno, int a)
{
    if (Elemento(a).EstaBorrada())
        return 0;
    avisoBorrada(a);
    int n = 0;
    for (int lado = 0; lado < 4; lado += 2) {
        if (Elemento(a).vecinas[lado] == -1)
            continue;
        for (int k = lado; k < lado + 2; k++) {
            const int b = Elemento(a).vecinas[k];
            contorno[n++] = b;
            if (Elemento(b).NumTriangulos() == 1)
                avisoBorrada(b);
            Elemento(b).QuitarTriangulo(a);
            Elemento(a).vecinas[k] = -1;
        }
    }
    // Set directly because the slots were cleared one by one, and because an edge without
    // triangles never enters the loop above.
    Elemento(a).banderas |= BANDERA_BORRADA;
    return n;
}

// Collects the live edges at a point, using numAristas as the target at which walk and scan stop.
// A count that is too low can therefore leave edges out. The edge found by the first scan is
// written back into the link for the next call.
void TAristas::AristasDePunto(Vector<int>& salida, int punto, auxPun_t& enlace)
{
    salida.Reiniciar();
    int inicioBusqueda = 0;
    // 1. A link that counts edges but names none: find one by a scan. A link
    // that counts none has none to find.
    if (enlace.arista == -1 && enlace.numAristas > 0) {
        for (int i = 0; i < NumElementos(); i++) {
            const TArista& a = Elemento(i);
            if (!a.EstaBorrada() && a.TieneVertice(punto)) {
                enlace.arista = i;
                inicioBusqueda = i;
                break;
            }
        }
    }
    auto contiene = [&salida](int arista) {
        for (int i = 0; i < salida.NumElementos(); i++)
            if (salida[i] == arista)
                return true;
        return false;
    };
    // 2. Walk around the point from triangle to triangle, each way from the
    // known edge, so that a point on the border is reached on both sides.
    // The walk ends where it comes back to an edge already taken.
    if (enlace.arista >= 0 && enlace.arista < NumElementos()) {
        salida.Anadir(enlace.arista);
        int primerPaso = -1;
        // In a fan 1-2-3-4 with 2 as the known edge, one direction reaches 1 and the other 3 and
        // 4. Around an interior point the first direction normally completes the count, and the
        // second ends at once.
        for (int sentido = 0; sentido < 2; sentido++) {
            int actual = enlace.arista;
            int desde = sentido == 0 ? -1 : primerPaso;
            while (salida.NumElementos() < enlace.numAristas) {
                const TArista& a = Elemento(actual);
                int siguiente = -1;
                // Each triangle at the point has two edges there, so skipping the edge just left
                // selects the one in the next triangle; the edge opposite the point fails
                // TieneVertice.
                for (int v : a.vecinas) {
                    if (v != -1 && v != desde && v < NumElementos()
                        && Elemento(v).TieneVertice(punto)) {
                        siguiente = v;
                        break;
                    }
                }
                if (siguiente == -1 || contiene(siguiente))
                    break;
                if (sentido == 0 && primerPaso == -1)
                    primerPaso = siguiente;
                salida.Anadir(siguiente);
                desde = actual;
                actual = siguiente;
            }
            if (primerPaso == -1)
                break;  // nothing beside the known edge either way
        }
    }
    // 3. Complete a point whose walk fell short of its count (a link that
    // is wrong, a fan broken in two) by a scan.
    if (salida.NumElementos() < enlace.numAristas) {
        const int n = NumElementos();
        for (int k = 0; k < n && salida.NumElementos() < enlace.numAristas; k++) {
            // Starts where the first scan found its edge, since no live edge of the point lies
            // before it, and wraps around to cover the whole list.
            const int i = (inicioBusqueda + k) % n;
            const TArista& a = Elemento(i);
            if (!a.EstaBorrada() && a.TieneVertice(punto) && !contiene(i))
                salida.Anadir(i);
        }
    }
}

// Looks only among the edges reached through the link of a, so the result depends on that link's
// count. A point a outside the links gives -1, as does a missing edge.
int TAristas::BuscarArista(int a, int b, EnlacePuntosAristas& enlaces)
{
    if (a < 0 || a >= enlaces.NumElementos())
        return -1;
    Vector<int> aristas;
    AristasDePunto(aristas, a, enlaces.Enlace(a));
    for (int i = 0; i < aristas.NumElementos(); i++) {
        const TArista& e = Elemento(aristas[i]);
        if (!e.EstaBorrada() && e.TieneVertice(b))
            return aristas[i];
    }
    return -1;
}

// Tests for a common end point, which is wider than sharing a triangle; an edge also counts as
// adjacent to itself.
int TAristas::Adyacentes(int a, int b)
{
    const TArista& x = Elemento(a);
    const TArista& y = Elemento(b);
    return y.TieneVertice(x.extremos[0]) || y.TieneVertice(x.extremos[1]) ? 1 : 0;
}

// Fills the outputs from v0 on, so an edge with a triangle only on side 1 still answers in v0.
// With fewer than two triangles the remaining outputs are not touched.
int TAristas::VerticesOpuestos(int* v0, int* v1, const TArista& arista)
{
    int* salida[2] = {v0, v1};
    int n = 0;
    for (int lado = 0; lado < 4; lado += 2)
        if (arista.vecinas[lado] != -1)
            *salida[n++] = Elemento(arista.vecinas[lado]).ExtremoNoComun(arista);
    return n;
}

// Answers the edges that share a triangle with the input but are not in it, each once. The two
// lists must be different objects, because salida is emptied before entrada is read. With no free
// mark the result is empty.
void TAristas::Vecindad(Vector<int>& salida, Vector<int>& entrada)
{
    const std::uint8_t marca = ReservarMarca();
    salida.Reiniciar();
    if (marca == 0)
        return;
    // Marking the whole input first keeps its edges out of the result even when they are
    // neighbours of each other.
    for (int i = 0; i < entrada.NumElementos(); i++)
        Elemento(entrada[i]).PonerMarca(marca);
    for (int i = 0; i < entrada.NumElementos(); i++) {
        for (int v : Elemento(entrada[i]).vecinas) {
            if (v != -1 && !Elemento(v).TieneMarca(marca)) {
                Elemento(v).PonerMarca(marca);
                salida.Anadir(v);
            }
        }
    }
    for (int i = 0; i < entrada.NumElementos(); i++)
        Elemento(entrada[i]).QuitarMarca(marca);
    for (int i = 0; i < salida.NumElementos(); i++)
        Elemento(salida[i]).QuitarMarca(marca);
    // No full pass is needed, as the two loops above have cleared every edge that was marked.
    LiberarMarca(marca, 0);
}

// Flood fill through shared triangles with an explicit stack, so large surfaces do not deepen the
// call stack. Edges that already carry one of the bits act as barriers. The result counts pushes,
// not edges: the start is left out, and an edge pushed twice before it is taken counts twice.
int TAristas::MarcarConexas(const RefArista& inicio, std::uint8_t bits)
{
    Vector<int> pila(128);
    pila.Anadir(inicio.Indice());
    int empujadas = 0;
    while (pila.NumElementos() > 0) {
        const int k = pila.Ultimo();
        pila.FijarNumElementos(pila.NumElementos() - 1);
        TArista& a = Elemento(k);
        if (a.EstaBorrada() || (a.banderas & bits))
            continue;
        a.banderas |= bits;
        for (int v : a.vecinas) {
            if (v != -1 && !Elemento(v).EstaBorrada() && !(Elemento(v).banderas & bits)) {
                pila.Anadir(v);
                empujadas++;
            }
        }
    }
    return empujadas;
}

// The bits must not include BANDERA_BORRADA, or deleted edges would count as live again.
void TAristas::LimpiarBanderas(std::uint8_t bits)
{
    for (int i = 0; i < NumElementos(); i++)
        Elemento(i).banderas &= static_cast<std::uint8_t>(~bits);
}

// Gives the lowest free bit, or 0 when all eight are taken: with bits 1 and 4 in use the answer is
// 2.
std::uint8_t TAristas::ReservarMarca()
{
    for (int bit = 1; bit <= 128; bit <<= 1) {
        if (!(marcasEnUso & bit)) {
            marcasEnUso |= static_cast<std::uint8_t>(bit);
            return static_cast<std::uint8_t>(bit);
        }
    }
    return 0;
}

// With limpiar at 0 the caller must already have cleared the mark from the edges, or its next
// holder would take them for visited. A mask of 0 changes nothing.
void TAristas::LiberarMarca(std::uint8_t mascara, int limpiar)
{
    marcasEnUso &= static_cast<std::uint8_t>(~mascara);
    if (limpiar)
        for (int i = 0; i < NumElementos(); i++)
            Elemento(i).QuitarMarca(mascara);
}

void TAristas::MarcarArista(const RefArista& a, std::uint8_t mascara)
{
    Elemento(a.Indice()).PonerMarca(mascara);
}

// The map goes from old to new point number; -1, or an end outside the map, leaves the number
// unchanged. Deleted edges keep their old numbers.
void TAristas::RenumerarPuntos(Vector<int>& mapa)
{
    for (int i = 0; i < NumElementos(); i++) {
        TArista& a = Elemento(i);
        if (a.EstaBorrada())
            continue;
        for (int& extremo : a.extremos) {
            if (extremo >= 0 && extremo < mapa.NumElementos()) {
                const int nuevo = mapa[extremo];
                if (nuevo != extremo && nuevo != -1)
                    extremo = nuevo;
            }
        }
    }
}

// Fills each hole with the last live edge, so the order of the edges is not kept. Of five edges
// with 1 and 4 deleted, the tail shrinks to four, edge 3 moves to 1 and three remain; neighbours
// that said 3 now say 1. After a result of 1, point links have to be rebuilt.
int TAristas::Compactar()
{
    const int total = NumElementos();
    Vector<int> mapa(total);
    for (int i = 0; i < total; i++)
        mapa.Anadir(i);
    int n = total;
    bool movida = false;
    for (int r = 0; r < n; r++) {
        if (!Elemento(r).EstaBorrada())
            continue;
        while (n - 1 > r && Elemento(n - 1).EstaBorrada())
            n--;
        // Nothing live remains beyond r, so the list ends just before it.
        if (n - 1 <= r) {
            n = r;
            break;
        }
        Elemento(r) = Elemento(n - 1);
        mapa[n - 1] = r;
        movida = true;
        n--;
    }
    if (!movida && n == total)
        return 0;
    FijarNumElementos(n);
    // One lookup is enough, because an edge moved into a hole lies before the shrinking tail and
    // is not moved again.
    for (int i = 0; i < n; i++)
        for (int& v : Elemento(i).vecinas)
            if (v >= 0)
                v = mapa[v];
    return 1;
}

// Deleted edges are written too, since the neighbour indices in the other records count them.
int TAristas::Escribir(std::FILE* f)
{
    const std::int32_t cabecera[2] = {VERSION_SECCION_TRIANGULACION, NumElementos()};
    if (std::fwrite(cabecera, sizeof cabecera, 1, f) != 1)
        return 0;
    for (int i = 0; i < NumElementos(); i++)
        if (!Elemento(i).Escribir(f, VERSION_SECCION_TRIANGULACION))
            return 0;
    return 1;
}

// Replaces the current contents. The version is passed on to each record's reader; when a record
// fails, the edges read before it stay in the list, so after 0 the contents are incomplete.
int TAristas::Leer(std::FILE* f)
{
    std::int32_t version = 0, numero = 0;
    if (std::fread(&version, sizeof version, 1, f) != 1
        || std::fread(&numero, sizeof numero, 1, f) != 1)
        return 0;
    Reiniciar();
    TArista leida;
    for (int i = 0; i < numero; i++) {
        if (!leida.Leer(f, version))
            return 0;
        if (Anadir(leida) < 0)
            return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- links

void EnlacePuntosAristas::Construir(const NubePuntos& puntos, TAristas& aristas)
{
    Reiniciar();
    const auxPun_t vacio{0, -1, -1};
    for (int i = 0; i < puntos.NumPuntos(); i++)
        Anadir(vacio);
    // Each live edge counts once at both ends, and the last one seen stays as the starting edge.
    // Points without edges keep count 0 and edge -1.
    for (int i = 0; i < aristas.NumElementos(); i++) {
        const TArista& a = aristas.Elemento(i);
        if (a.EstaBorrada())
            continue;
        for (int extremo : a.extremos) {
            if (extremo < 0 || extremo >= NumElementos())
                continue;
            auxPun_t& enlace = Elemento(extremo);
            enlace.numAristas++;
            enlace.arista = i;
        }
    }
}

// Moves the links in place in ascending order, so new numbers must not be higher than the old
// ones, or a link would be overwritten before it is read. The list is then cut to n points.
void EnlacePuntosAristas::RenumerarPuntos(int n, Vector<int>& mapa)
{
    for (int i = 0; i < mapa.NumElementos(); i++) {
        const int destino = mapa[i];
        if (destino != i && destino != -1)
            Elemento(destino) = Elemento(i);
    }
    FijarNumElementos(n);
}

int EnlacePuntosAristas::Escribir(std::FILE* f)
{
    const std::int32_t cabecera[2] = {VERSION_SECCION_TRIANGULACION, NumElementos()};
    if (std::fwrite(cabecera, sizeof cabecera, 1, f) != 1)
        return 0;
    for (int i = 0; i < NumElementos(); i++) {
        const auxPun_t& e = Elemento(i);
        const std::int32_t registro[3] = {e.numAristas, e.arista, e.reservado};
        if (std::fwrite(registro, sizeof registro, 1, f) != 1)
            return 0;
    }
    return 1;
}

int EnlacePuntosAristas::Leer(std::FILE* f)
{
    std::int32_t version = 0, numero = 0;
    if (std::fread(&version, sizeof version, 1, f) != 1 || version != VERSION_SECCION_TRIANGULACION
        || std::fread(&numero, sizeof numero, 1, f) != 1)
        return 0;
    Reiniciar();
    for (int i = 0; i < numero; i++) {
        std::int32_t registro[3];
        if (std::fread(registro, sizeof registro, 1, f) != 1)
            return 0;
        if (Anadir(auxPun_t{registro[0], registro[1], registro[2]}) < 0)
            return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- iterators

TIteradorAristas::TIteradorAristas(const Superficie& superficie) : aristas(superficie.Aristas()) {}

// Skips deleted edges and answers a null handle at the end of the list.
RefArista TIteradorAristas::Siguiente()
{
    if (aristas == nullptr)
        return RefArista();
    while (posicion < aristas->NumElementos()) {
        const int i = posicion++;
        if (!aristas->Elemento(i).EstaBorrada())
            return RefArista(aristas, i);
    }
    return RefArista();
}

RefArista TIteradorAristas::Anterior()
{
    // The edge before the one last answered (at posicion - 1).
    if (aristas == nullptr)
        return RefArista();
    // After edge 6 was answered posicion is 7, so the search starts at 5. If nothing is found the
    // position does not change.
    for (int i = posicion - 2; i >= 0; i--) {
        if (!aristas->Elemento(i).EstaBorrada()) {
            posicion = i + 1;
            return RefArista(aristas, i);
        }
    }
    return RefArista();
}

int TIteradorAristas::NumAristas() const
{
    return aristas ? aristas->NumElementos() : 0;
}

TIteradorTriangulos::TIteradorTriangulos(TAristas* lista) : aristas(lista)
{
    TomarMarcas();
}

TIteradorTriangulos::TIteradorTriangulos(const Superficie& superficie)
    : TIteradorTriangulos(superficie.Aristas())
{
}

// While terminado is 0 the iterator holds two marks and a valid list, so the list has to outlive
// it. Reaching the end in Siguiente does not release the marks.
TIteradorTriangulos::~TIteradorTriangulos()
{
    if (!terminado) {
        aristas->LiberarMarca(marcas[0], 1);
        aristas->LiberarMarca(marcas[1], 1);
    }
}

// Without two free marks the iterator could not tell a visited triangle and
// would answer the same one forever: it reports the end at once instead.
void TIteradorTriangulos::TomarMarcas()
{
    if (aristas == nullptr) {
        terminado = 1;  // a surface without triangulation has no triangles
        return;
    }
    // One mark per side: with eight bits, at most four triangle iterators can be active on a list
    // at once.
    marcas[0] = aristas->ReservarMarca();
    marcas[1] = aristas->ReservarMarca();
    if (marcas[0] == 0 || marcas[1] == 0) {
        aristas->LiberarMarca(marcas[0], 0);
        aristas->LiberarMarca(marcas[1], 0);
        marcas[0] = marcas[1] = 0;
        terminado = 1;
    }
}

// An upper bound for sizing buffers, two sides for each edge, deleted ones included; it is not the
// number of triangles.
int TIteradorTriangulos::MaxTriangulos() const
{
    return aristas ? 2 * aristas->NumElementos() : 0;
}

// Sets on both other edges of the triangle (arista, lado) the mark of the
// side at which `arista` is their neighbour.
void TIteradorTriangulos::MarcarVecinas(int arista, int lado)
{
    const TArista& k = aristas->Elemento(arista);
    for (int j = lado; j < lado + 2; j++) {
        TArista& q = aristas->Elemento(k.vecinas[j]);
        const int i = q.IndiceVecina(arista);
        if (i >= 0)
            q.PonerMarca(marcas[i / 2]);
    }
}

// Goes through the edges in index order and answers each triangle from the first of its edges
// reached. The list should not be compacted meanwhile, since posicion and the marks go by index.
RefTriangulo TIteradorTriangulos::Siguiente()
{
    if (terminado)
        return RefTriangulo();
    while (posicion < aristas->NumElementos()) {
        const int k = posicion++;
        TArista& a = aristas->Elemento(k);
        if (a.EstaBorrada())
            continue;
        int lado;
        if (a.vecinas[0] != -1 && !a.TieneMarca(marcas[0])) {
            a.PonerMarca(marcas[0]);
            lado = 0;
        } else if (a.vecinas[2] != -1 && !a.TieneMarca(marcas[1])) {
            a.PonerMarca(marcas[1]);
            lado = 2;
        } else {
            continue;
        }
        MarcarVecinas(k, lado);
        if (lado == 0)
            posicion--;  // the same record again, for its side 1
        return RefTriangulo(aristas, k, lado == 2);
    }
    return RefTriangulo();
}

// Marks the first unvisited triangle of the edge, side 0 before side 1, so that Siguiente passes
// over it. A second call takes the other side; 0 means that none was left.
int TIteradorTriangulos::MarcarTriangulo(const RefArista& ref)
{
    if (terminado)
        return 0;
    TArista& a = ref.Arista();
    for (int lado = 0; lado < 4; lado += 2) {
        if (a.vecinas[lado] != -1 && !a.TieneMarca(marcas[lado / 2])) {
            a.PonerMarca(marcas[lado / 2]);
            MarcarVecinas(ref.Indice(), lado);
            return 1;
        }
    }
    return 0;
}

// Undoes the first marked side in all three edges. The position does not move back, so Siguiente
// answers the triangle again only if one of its edges still lies ahead.
int TIteradorTriangulos::DesmarcarTriangulo(const RefArista& ref)
{
    if (terminado)
        return 0;
    TArista& a = ref.Arista();
    for (int lado = 0; lado < 4; lado += 2) {
        if (a.vecinas[lado] == -1 || !a.TieneMarca(marcas[lado / 2]))
            continue;
        a.QuitarMarca(marcas[lado / 2]);
        for (int j = lado; j < lado + 2; j++) {
            TArista& q = aristas->Elemento(a.vecinas[j]);
            const int i = q.IndiceVecina(ref.Indice());
            if (i >= 0)
                q.QuitarMarca(marcas[i / 2]);
        }
        return 1;
    }
    return 0;
}

// Asks for the mark in all three edges, and takes a deleted edge as visited. The handle must name
// an edge, since it is followed before any test.
int TIteradorTriangulos::EstaVisitado(const RefTriangulo& t) const
{
    const TArista& a = t.Arista().Arista();
    if (a.EstaBorrada())
        return 1;
    const int lado = t.Lado();
    if (lado < 0 || !a.TieneMarca(marcas[lado / 2]))
        return 0;
    for (int j = lado; j < lado + 2; j++) {
        const TArista& q = aristas->Elemento(a.vecinas[j]);
        const int i = q.IndiceVecina(t.Arista().Indice());
        if (i < 0 || !q.TieneMarca(marcas[i / 2]))
            return 0;
    }
    return 1;
}

// Releases the old marks before taking new ones, so a restart does not need four at once. It also
// revives an iterator ended by Terminar, provided that two marks are free.
void TIteradorTriangulos::Reiniciar()
{
    if (!terminado) {
        aristas->LiberarMarca(marcas[0], 1);
        aristas->LiberarMarca(marcas[1], 1);
    }
    terminado = 0;
    TomarMarcas();
    posicion = 0;
}

// Gives the marks back early for other users of the list. With terminado set, the destructor does
// not release them a second time.
void TIteradorTriangulos::Terminar()
{
    if (!terminado) {
        aristas->LiberarMarca(marcas[0], 1);
        aristas->LiberarMarca(marcas[1], 1);
    }
    marcas[0] = marcas[1] = 0;
    posicion = 0;
    terminado = 1;
}
