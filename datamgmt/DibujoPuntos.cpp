/*
 * Turns a list of points into the drawables of a view and into the polylines their codes describe.
 * Each code text is split into pieces, held in two parallel vectors together with the point's
 * number; for each library code the pieces are then walked in point order and the numbers are
 * turned back into coordinates through an index. The pieces are malloc copies, so whoever has them
 * split must release them with LiberarCadenas. Building a scene empties the view, then adds
 * points, coded lines and marks, in that order.
 */
#include "datamgmt/DibujoPuntos.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "app/Colores.h"
#include "common/VistaDibujo.h"
#include "data/LineasFichero.h"

// Holds the first five values of OpcionDibujoPuntos. OPCION_TAMANO would index past its end, which
// is why the size has a variable of its own, while a scene's options have six entries.
int OpcionesDibujoPuntos[5] = {0, 0, 0, 0, 0};
int TamanoPuntoDibujo = 1;

namespace {

constexpr double DISTANCIA_PUNTO_INICIAL = 1e8;
constexpr int TAMANO_MARCA = 4;
constexpr int TAMANO_MARCA_PREPARADA = 8;

// A point is hidden when its mark compares equal to "NO"; other marks, an empty one included,
// leave it drawn.
bool Dibujable(const Pun_t& punto)
{
    return CompararNombres(punto.marca, "NO") != 0;
}

void Separar(Vector<char*>& piezas, Vector<int>& numeros, long menor, long mayor, const Pun_t& p)
{
    // A number the list of pieces cannot hold as it is joins no line: cut
    // down, it would join another point's.
    const long numero = ValorNumericoNombre(p.nombre);
    if (numero == 0 || numero < menor || numero > mayor || numero < INT_MIN || numero > INT_MAX)
        return;
    // The whole list is split, whatever its length.
    const std::string lista = std::string(p.codigo) + "@";
    std::size_t inicio = 0;
    while (inicio < lista.size()) {
        // The "@" appended above guarantees a match, so fin is never npos. "BOR I,,VAL" gives "BOR
        // I" and "VAL": the empty piece between the commas has fin equal to inicio and is skipped.
        const std::size_t fin = lista.find_first_of(",@", inicio);
        if (fin > inicio) {
            const std::string pieza = lista.substr(inicio, fin - inicio);
            // Piece and number are added only once the copy exists, because piezas[k] and
            // numeros[k] are later read as a pair. On failure the pieces stored so far remain and
            // still have to be freed.
            char* copia = static_cast<char*>(std::malloc(pieza.size() + 1));
            if (copia == nullptr)
                return;
            std::memcpy(copia, pieza.c_str(), pieza.size() + 1);
            piezas.Anadir(copia);
            numeros.Anadir(static_cast<int>(numero));
        }
        inicio = fin + 1;
    }
}

// The piece's line mark: a blank or, failing that, "_" followed by a suffix
// cuts the piece there.
enum class MarcaPolilinea { Ninguna, Inicio, Final, Cierre };
// Only the first blank counts, or the first "_" when there is no blank. "BOR I" becomes "BOR" with
// a start mark and "A_1 C" becomes "A_1" with a close mark, but "A_1_C" stays whole because its
// suffix reads "1_C". An unknown suffix leaves the piece uncut, so it is part of the name compared
// with the code.
MarcaPolilinea CortarSufijo(std::string& pieza)
{
    std::size_t corte = pieza.find(' ');
    if (corte == std::string::npos)
        corte = pieza.find('_');
    if (corte == std::string::npos)
        return MarcaPolilinea::Ninguna;
    const std::string sufijo = pieza.substr(corte + 1);
    MarcaPolilinea marca = MarcaPolilinea::Ninguna;
    if (CompararNombres(sufijo.c_str(), codInicio) == 0)
        marca = MarcaPolilinea::Inicio;
    else if (CompararNombres(sufijo.c_str(), codFinal) == 0)
        marca = MarcaPolilinea::Final;
    else if (CompararNombres(sufijo.c_str(), codCierre) == 0)
        marca = MarcaPolilinea::Cierre;
    if (marca != MarcaPolilinea::Ninguna)
        pieza.resize(corte);
    return marca;
}

// The first point of each number: BuscarPuntoPorNumero once for all pieces.
std::unordered_map<long, int> IndicePorNumero(const Pun_t* puntos, int n)
{
    // emplace does not replace an existing key, so the first point with a repeated number wins, as
    // in the linear search.
    std::unordered_map<long, int> indice;
    for (int i = 0; i < n; i++)
        indice.emplace(ValorNumericoNombre(puntos[i].nombre), i);
    return indice;
}

void ConstruirLineas(const Vector<char*>& piezas, const Vector<int>& numeros, const char* codigo,
                     const Vector<def_codigo_t>& biblioteca, const Pun_t* puntos,
                     const std::unordered_map<long, int>& indice, Vector<Polilinea>& lineas)
{
    int definicion = -1;
    for (int i = 0; i < biblioteca.NumElementos() && definicion < 0; i++)
        if (CompararNombres(biblioteca[i].codigo, codigo) == 0)
            definicion = i;
    if (definicion < 0)
        return;
    Polilinea poli;
    // A library entry without text takes no vertices, yet the empty polyline is still added after
    // the walk.
    if (biblioteca[definicion].texto[0] != '\0') {
        for (int k = 0; k < piezas.NumElementos(); k++) {
            std::string pieza = piezas[k];
            const MarcaPolilinea marca = CortarSufijo(pieza);
            if (CompararNombres(pieza.c_str(), codigo) != 0)
                continue;
            if (marca == MarcaPolilinea::Inicio) {
                // What was built before a start mark is stored even when it holds nothing. Pieces
                // "BOR I", "BOR" and "BOR F" yield an empty polyline, one with three vertices and,
                // from the final Anadir, another empty one, so users of the list must accept
                // polylines without vertices.
                lineas.Anadir(poli);
                poli.Inicializar();
            }
            const auto p = indice.find(numeros[k]);
            if (p != indice.end()) {
                const Pun_t& punto = puntos[p->second];
                poli.Anadir(VerticePolilinea(punto.x, punto.y, punto.z));
            }
            if (marca == MarcaPolilinea::Final || marca == MarcaPolilinea::Cierre) {
                lineas.Anadir(poli);
                poli.Inicializar();
            }
        }
    }
    lineas.Anadir(poli);
}

} // namespace

int BuscarPuntoMasCercano(const Pun_t* puntos, int n, const Punto3D& p, Pun_t* destino)
{
    // If no point is nearer than this, destino keeps its earlier contents and the answer is still
    // 1. A caller that must notice this has to give destino a recognisable value beforehand.
    double mejor = DISTANCIA_PUNTO_INICIAL;
    for (int i = 0; i < n; i++) {
        const double d = std::hypot(puntos[i].x - p.x, puntos[i].y - p.y);
        if (d < mejor) {
            mejor = d;
            *destino = puntos[i];
        }
    }
    return 1;
}

int BuscarPuntoPorNumero(const Pun_t* puntos, int n, Punto3D* destino, long numero)
{
    for (int i = 0; i < n; i++)
        if (ValorNumericoNombre(puntos[i].nombre) == numero) {
            *destino = Punto3D{puntos[i].x, puntos[i].y, puntos[i].z};
            return 1;
        }
    return 0;
}

void SepararCodigosPuntos(Vector<char*>& piezas, Vector<int>& numeros, long menor, long mayor, const Pun_t* puntos,
                          int n)
{
    for (int i = 0; i < n; i++)
        Separar(piezas, numeros, menor, mayor, puntos[i]);
}

void SepararCodigosPuntos(Vector<char*>& piezas, Vector<int>& numeros, long menor, long mayor,
                          const Vector<Pun_t>& puntos)
{
    for (int i = 0; i < puntos.NumElementos(); i++)
        Separar(piezas, numeros, menor, mayor, puntos[i]);
}

void LiberarCadenas(Vector<char*>& piezas)
{
    for (int i = 0; i < piezas.NumElementos(); i++)
        std::free(piezas[i]);
    piezas.Vaciar();
}

void ConstruirLineasDeCodigo(const Vector<char*>& piezas, const Vector<int>& numeros, const char* codigo,
                             const Vector<def_codigo_t>& biblioteca, const Pun_t* puntos, int n,
                             Vector<Polilinea>& lineas)
{
    ConstruirLineas(piezas, numeros, codigo, biblioteca, puntos, IndicePorNumero(puntos, n), lineas);
}

void ConstruirLineasCodigosPuntos(const Pun_t* puntos, int n, const Vector<def_codigo_t>& biblioteca,
                                  Vector<Polilinea>& lineas)
{
    lineas.Vaciar();
    if (biblioteca.NumElementos() == 0 || n < 1)
        return;
    Vector<char*> piezas(128);
    Vector<int> numeros(128);
    // The numbers of the first and last point bound the range, so the points are expected in
    // ascending order. With 5 first and 80 last, a point numbered 200 between them contributes no
    // pieces.
    SepararCodigosPuntos(piezas, numeros, ValorNumericoNombre(puntos[0].nombre), ValorNumericoNombre(puntos[n - 1].nombre), puntos, n);
    // Built once for the whole library; otherwise each code would read all the point names again.
    const std::unordered_map<long, int> indice = IndicePorNumero(puntos, n);
    for (int i = 0; i < biblioteca.NumElementos(); i++)
        ConstruirLineas(piezas, numeros, biblioteca[i].codigo, biblioteca, puntos, indice, lineas);
    LiberarCadenas(piezas);
}

int EsPuntoReplanteado(const Pun_t& punto, const Vector<PuntoRes_t>& resultados)
{
    // Two blanks in a row produce an empty word in the notes, which an empty name would match.
    if (punto.nombre[0] == '\0')
        return 0;
    for (int i = 0; i < resultados.NumElementos(); i++) {
        const std::string notas = resultados[i].notas;
        std::size_t inicio = 0;
        while (inicio <= notas.size()) {
            std::size_t fin = notas.find_first_of(" \t", inicio);
            if (fin == std::string::npos)
                fin = notas.size();
            // Compares whole words, so notes "P12 P3" name the point "P3" but not "P1". Unlike the
            // code comparisons, this one is exact to the character.
            if (notas.compare(inicio, fin - inicio, punto.nombre) == 0)
                return 1;
            inicio = fin + 1;
        }
    }
    return 0;
}

int AnadirObjetosPuntos(VistaDibujo& vista, const EscenaPuntos& e, ModoEscena modo, Vector<Polilinea>& lineas)
{
    vista.Limpiar();
    vista.BorrarObjetos(1);
    const int simbolo = e.opciones[OPCION_TIPO_PUNTO] == 1 ? FIGURA_ASPA : FIGURA_CUADRADO;
    const int etiquetas = 1;
    for (int i = 0; i < e.n; i++) {
        const Pun_t& p = e.puntos[i];
        if (Dibujable(p))
            vista.Anadir(new CPunto(Punto3D{p.x, p.y, p.z}, simbolo, NEGRO, e.opciones[OPCION_TAMANO], 1, nullptr,
                                    &etiquetas, &p, e.opciones));
    }
    int bien = 1;
    // Without this option lineas is left as the caller passed it. With it, a missing or empty
    // library only sets the answer to 0, and the marks below are still added.
    if (e.opciones[OPCION_ROTURA]) {
        lineas.Vaciar();
        if (e.biblioteca == nullptr || e.biblioteca->NumElementos() == 0)
            bien = 0;
        else {
            ConstruirLineasCodigosPuntos(e.puntos, e.n, *e.biblioteca, lineas);
            for (int i = 0; i < lineas.NumElementos(); i++) {
                // The view receives a copy, so the polylines in lineas stay with the caller and
                // can be used after the view is emptied.
                auto* linea = new Polilinea(lineas[i]);
                linea->grosor = 1;
                linea->FijarColor(static_cast<int>(NEGRO));
                vista.Anadir(linea);
            }
        }
    }
    if (e.conObjetivo) {
        const int tamano = modo == ModoEscena::Preparacion ? TAMANO_MARCA_PREPARADA : TAMANO_MARCA;
        vista.Anadir(new CPunto(Punto3D{e.objetivo.x, e.objetivo.y, e.objetivo.z}, FIGURA_ASPA, NEGRO, tamano, 2));
        if (e.resultados != nullptr)
            for (int i = 0; i < e.n; i++) {
                const Pun_t& p = e.puntos[i];
                // Each point searches the notes of the results until one names it, so the cost
                // grows with points times results. In Preparacion even points hidden by "NO" get
                // their staked mark.
                if ((modo == ModoEscena::Preparacion || Dibujable(p)) && EsPuntoReplanteado(p, *e.resultados))
                    vista.Anadir(new CPunto(Punto3D{p.x, p.y, p.z}, FIGURA_MAS, NEGRO, tamano, 2));
            }
    }
    return bien;
}
