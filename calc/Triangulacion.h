#pragma once
// Triangulation held as a list of edges. Each edge knows its two end points
// (indices into the surface's points) and, for each of its two sides, the two
// other edges of the triangle on that side. Triangles have no records: one is
// designated by an edge and a side. Deleted edges keep their place (a flag)
// until the list is compacted.
#include <cstdint>
#include <cstdio>

#include "app/Vector.h"
#include "geometria/Punto3D.h"

class Superficie;
class TAristas;

constexpr std::uint8_t BANDERA_BORRADA = 0x80;
constexpr int VERSION_SECCION_TRIANGULACION = 1;
constexpr int BYTES_REGISTRO_ARISTA = 46;

struct TArista {
    std::int32_t extremos[2];
    // Side 0: first and second neighbour; side 1: first and second; -1: none.
    std::int32_t vecinas[4];
    std::uint8_t banderas;
    std::uint8_t atributos[2];
    std::uint8_t marcas;  // visit marks of iterators; never stored

    TArista();
    TArista(int a, int b);

    int EstaBorrada() const { return (banderas & BANDERA_BORRADA) ? 1 : 0; }
    int TieneBandera04() const { return !EstaBorrada() && (banderas & 0x04) ? 1 : 0; }
    int TieneBandera10() const { return !EstaBorrada() && (banderas & 0x10) ? 1 : 0; }
    int TieneBanderas17() const { return !EstaBorrada() && (banderas & 0x17) ? 1 : 0; }
    int TieneVertice(int punto) const { return extremos[0] == punto || extremos[1] == punto; }
    int NumTriangulos() const { return (vecinas[0] != -1) + (vecinas[2] != -1); }
    int TieneMarca(std::uint8_t mascara) const { return (marcas & mascara) ? 1 : 0; }
    void PonerMarca(std::uint8_t mascara) { marcas |= mascara; }
    void QuitarMarca(std::uint8_t mascara) { marcas &= static_cast<std::uint8_t>(~mascara); }
    int ExtremoNoComun(const TArista& otra) const;
    int IndiceVecina(int arista) const;
    int QuitarTriangulo(int arista);
    int ReemplazarVecina(int arista, int nueva);
    int ReemplazarCompanera(int arista, int nueva);
    int FijarLado(int arista, int primera, int segunda);
    int Escribir(std::FILE* f, int version) const;
    int Leer(std::FILE* f, int version);

    // Geometry on the surface's point array (A = first end, B = second end).
    void Extremos(double* coordenadas, const Punto3D* puntos) const;
    void PuntoMedio(Punto3D* medio, const Punto3D* puntos) const;
    double Longitud(const Punto3D* puntos) const;
    int ContienePunto(const Punto3D& p, const Punto3D* puntos, double tolerancia) const;
    int CotaEnPunto(double* z, const Punto3D& p, const Punto3D* puntos) const;
    int Corte(const Punto3D& p1, const Punto3D& p2, const Punto3D* puntos, Punto3D* corte,
              int conCota) const;
    int SeCorta(const Punto3D& p1, const Punto3D& p2, const Punto3D* puntos, Punto3D* corte) const;
};

// One point-to-edge link: live edges at the point, one of them, a reserved word.
struct auxPun_t {
    std::int32_t numAristas = 0;
    std::int32_t arista = -1;
    std::int32_t reservado = -1;
};

class NubePuntos;

class EnlacePuntosAristas : public Vector<auxPun_t> {
public:
    explicit EnlacePuntosAristas(int tamano = 128) : Vector<auxPun_t>(tamano) {}
    ~EnlacePuntosAristas() override = default;

    auxPun_t& Enlace(int punto) { return Elemento(punto); }
    void Construir(const NubePuntos& puntos, TAristas& aristas);
    void RenumerarPuntos(int n, Vector<int>& mapa);
    int Escribir(std::FILE* f);
    int Leer(std::FILE* f);
};

class RefArista {
public:
    RefArista() = default;
    RefArista(TAristas* l, int i) : indice(i), lista(l) {}
    int EsValida() const { return lista != nullptr; }
    int EsNula() const { return lista == nullptr; }
    int Indice() const { return indice; }
    TAristas* Lista() const { return lista; }
    TArista& Arista() const;

private:
    friend class RefTriangulo;
    int indice = -1;
    TAristas* lista = nullptr;
};

class RefTriangulo {
public:
    RefTriangulo() = default;
    explicit RefTriangulo(const RefArista& a);
    RefTriangulo(TAristas* lista, int indice, int ladoUno);

    int EsValido() const;
    int EsNulo() const { return !EsValido(); }
    int Lado() const { return lado; }
    const RefArista& Arista() const { return arista; }
    int FijarLadoPorVecina(int vecina);
    int PasarPorArista(int nueva);
    int CambiarLado();
    int IndicesAristas(int* a0, int* a1, int* a2) const;
    int Aristas(RefArista* a0, RefArista* a1, RefArista* a2) const;
    int Equivalentes(RefTriangulo* t0, RefTriangulo* t1, RefTriangulo* t2) const;
    int IndicesVertices(int* v0, int* v1, int* v2) const;
    int TieneVertice(int punto) const;
    int EsDeBorde() const;
    int Atributo() const;

    // Geometry on the surface's point array (vertices A, B, C: the edge's ends
    // and the far vertex of the side).
    int Vertices(double* coordenadas, const Punto3D* puntos) const;
    int Centroide(Punto3D* centro, const Punto3D* puntos) const;
    int CotasExtremas(double* minima, double* maxima, const Punto3D* puntos) const;
    int EsHorizontal(const Punto3D* puntos) const;
    int ContienePunto(const Punto3D& p, const Punto3D* puntos, double tolerancia) const;
    int CotaEnPunto(double* z, const Punto3D& p, const Punto3D* puntos) const;

private:
    RefArista arista;
    int lado = -1;  // 0: side 0, 2: side 1, -1: none
};

int MismoTriangulo(const RefTriangulo& a, const RefTriangulo& b);
// Elevation at p of the plane through a, b and c (their mean for a
// degenerate triangle).
double CotaEnTriangulo(const Punto3D& a, const Punto3D& b, const Punto3D& c, const Punto3D& p);

using AvisoArista = void (*)(int arista);
void AvisoNulo(int arista);

class TAristas : public Vector<TArista> {
public:
    explicit TAristas(int tamano = 128);
    ~TAristas() override = default;

    void FijarAvisoBorrada(AvisoArista aviso) { avisoBorrada = aviso ? aviso : AvisoNulo; }
    void FijarAvisoCreada(AvisoArista aviso) { avisoCreada = aviso ? aviso : AvisoNulo; }

    int AnadirTriangulo(int p0, int p1, int p2, EnlacePuntosAristas& enlaces,
                        std::uint8_t atributo);
    int EliminarTriangulo(const RefTriangulo& t);
    int EliminarArista(int* contorno, int arista);
    void AristasDePunto(Vector<int>& salida, int punto, auxPun_t& enlace);
    int BuscarArista(int a, int b, EnlacePuntosAristas& enlaces);
    int Adyacentes(int a, int b);
    int VerticesOpuestos(int* v0, int* v1, const TArista& arista);
    void Vecindad(Vector<int>& salida, Vector<int>& entrada);
    int MarcarConexas(const RefArista& inicio, std::uint8_t bits);
    void LimpiarBanderas(std::uint8_t bits);
    std::uint8_t ReservarMarca();
    void LiberarMarca(std::uint8_t mascara, int limpiar);
    void MarcarArista(const RefArista& a, std::uint8_t mascara);
    void RenumerarPuntos(Vector<int>& mapa);
    int Compactar();
    int Escribir(std::FILE* f);
    int Leer(std::FILE* f);

    // Geometry of the quadrilateral of the two triangles of an edge.
    int DiagonalCorta(int* v0, int* v1, int arista, const Punto3D* puntos);

private:
    std::uint8_t marcasEnUso = 0;
    AvisoArista avisoBorrada = AvisoNulo;
    AvisoArista avisoCreada = AvisoNulo;
};

class TIteradorAristas {
public:
    explicit TIteradorAristas(TAristas* lista) : aristas(lista) {}
    explicit TIteradorAristas(const Superficie& superficie);
    virtual ~TIteradorAristas() = default;

    virtual RefArista Siguiente();
    virtual RefArista Anterior();
    virtual int NumAristas() const;
    void Reiniciar() { posicion = 0; }
    void Posicionar(const RefArista& a) { posicion = a.Indice(); }

private:
    int posicion = 0;  // one past the last edge answered
    TAristas* aristas;
};

class TIteradorTriangulos {
public:
    explicit TIteradorTriangulos(TAristas* lista);
    explicit TIteradorTriangulos(const Superficie& superficie);
    virtual ~TIteradorTriangulos();
    TIteradorTriangulos(const TIteradorTriangulos&) = delete;
    TIteradorTriangulos& operator=(const TIteradorTriangulos&) = delete;

    virtual RefTriangulo Siguiente();
    virtual int MaxTriangulos() const;
    int MarcarTriangulo(const RefArista& a);
    int DesmarcarTriangulo(const RefArista& a);
    int EstaVisitado(const RefTriangulo& t) const;
    void Reiniciar();
    void Terminar();

private:
    void TomarMarcas();
    void MarcarVecinas(int arista, int lado);

    int posicion = 0;
    TAristas* aristas;
    std::uint8_t marcas[2] = {0, 0};  // side 0, side 1
    int terminado = 0;
};
