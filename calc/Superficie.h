#pragma once
// A triangulated surface: 3D points, the edges that join them, the links from
// points to edges and three layer lists, stored in the binary "SUP" file or
// imported from text. The system does not triangulate: triangles come from
// the file. Queries (elevation at a point, profile along a segment) are in
// ConsultasSuperficie.cpp.
#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/Vector.h"
#include "calc/ArbolCuadrantes.h"
#include "calc/Capa.h"
#include "calc/NubePuntos.h"
#include "calc/Triangulacion.h"
#include "geometria/Punto3D.h"
#include "platform/FileHandle.h"

constexpr int TAMANO_CABECERA_SUPERFICIE = 208;
constexpr int CAPACIDAD_HOJA_SUPERFICIE = 128;

// The 208-byte header, held in its stored form.
#pragma pack(push, 4)
struct CabeceraSuperficie {
    std::int32_t tamano = TAMANO_CABECERA_SUPERFICIE;
    char firma[4] = {'S', 'U', 'P', '\0'};
    Capa capas[3];
    std::int32_t parametro1 = 1;
    std::int32_t parametro2 = 0;
    std::int32_t parametro3 = 0;
    std::int32_t parametro4 = 0;
    std::int32_t reservado = 0;
    double parametro5 = 50.0;
    std::int32_t parametro6 = 0;
    std::int32_t numCapas[3] = {0, 0, 0};
    std::int32_t numPuntos = 0;
    std::int32_t numTriangulos = 0;
    double parametro7 = 0.001;
    double parametro8 = 0.001;
};
#pragma pack(pop)
static_assert(sizeof(CabeceraSuperficie) == TAMANO_CABECERA_SUPERFICIE,
              "the surface header is stored whole");

class RejillaTriangulos;

class Superficie {
public:
    Superficie();
    ~Superficie();
    Superficie(const Superficie&) = delete;
    Superficie& operator=(const Superficie&) = delete;

    void Inicializar();
    void Limpiar();
    void LiberarTriangulacion();
    int Descartar();

    // The second argument is carried for callers that pass one; it changes nothing.
    int LeerFichero(const char* ruta, int opciones = 0);
    int LeerCapas(const char* ruta);
    int GuardarFichero(const char* ruta);
    void FijarNombreFichero(const char* ruta);
    int Guardar();
    void Compactar(int tambienAristas);
    int ImportarTexto(const char* ruta);

    int NumeroPuntos() const { return cabecera.numPuntos; }
    const Punto3D* Puntos() const { return puntos.Puntos(); }
    int Parametro2() const { return cabecera.parametro2; }
    int Parametro3() const { return cabecera.parametro3; }
    int Parametro4() const { return cabecera.parametro4; }
    void FijarParametro2(int v) { cabecera.parametro2 = v; }
    void FijarParametro3(int v) { cabecera.parametro3 = v; }
    void FijarParametro4(int v) { cabecera.parametro4 = v; }
    double Parametro5() const { return cabecera.parametro5; }
    int Modificada() const { return modificada; }
    int ZonaModificada(Punto3D* minimo, Punto3D* maximo, int limpiar);
    void FijarAvisos(AvisoArista borrada, AvisoArista creada);
    void QuitarAvisos();

    // Layer lists, for the drawing of the surface.
    VectorOrdenable<Capa>& Capas(int lista) { return capas[lista]; }
    TAristas* Aristas() const { return aristas; }
    EnlacePuntosAristas* Enlaces() const { return enlaces; }

    // Queries.
    int Localizar(int* vertice, RefArista* arista, RefTriangulo* triangulo, const Punto3D& p,
                  int exhaustivo);
    int CotaEnPunto(const Punto3D& p, double* z);
    int CalcularPerfil(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil);
    int PerfilPorTriangulos(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil);
    int PerfilPorAristas(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil);
    int RecorrerPerfil(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil,
                       Vector<int>* cortadas);
    int CortesConAristas(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil,
                         Vector<int>* cortadas);
    void OrdenarPerfil(const Punto3D& p1, const Punto3D& p2, NubePuntos& perfil);
    int BuscarVertice(const Punto3D& p) const;
    int AjustarAVertice(Punto3D* p, double tolerancia) const;
    int BuscarPunto(const Punto3D& p) const;
    Punto3D* Punto(int i) const { return puntos.Punto(i); }
    int PuntoUsado(int i);
    int BuscarArista(int a, int b);
    RefArista Arista(int i) { return RefArista(aristas, i); }
    void FijarAtributoTriangulo(const RefTriangulo& t, std::uint8_t valor);
    int CotaPuntoMedioArista(Punto3D* p, RefTriangulo* t, const Punto3D* pts);

private:
    friend void AvisoAristaBorrada(int arista);
    friend void AvisoAristaCreada(int arista);
    struct Lectura;

    ostrel::platform::FileHandle AbrirYLeerCapas(const char* ruta, Lectura& l, long& tamano, bool& valido);
    void ConstruirIndice();
    int TrianguloQueContiene(const Punto3D& p, RefTriangulo* triangulo);
    int DecidirAristaOTriangulo(const RefTriangulo& t, const Punto3D& p, RefArista* arista,
                                RefTriangulo* triangulo);

    VectorOrdenable<Capa> capas[3];
    char nombreFichero[256] = {};
    int modificada = 0;
    int zonaModificada = 0;
    Punto3D zonaMinimo;
    Punto3D zonaMaximo;
    Superficie* avisadaAnterior = nullptr;
    CabeceraSuperficie cabecera;
    NubePuntos puntos;
    ArbolCuadrantes* indice = nullptr;
    TAristas* aristas = nullptr;
    EnlacePuntosAristas* enlaces = nullptr;
    // Scratch list of the edges at a vertex, kept between queries.
    Vector<int> aristasVertice;
    // Cells of triangles over the surface's box, built on the first search
    // that the point index cannot settle, so that a point off the surface is
    // answered without visiting every triangle.
    std::unique_ptr<RejillaTriangulos> rejilla;
};

// The surface whose links the edge notifications keep (null when none).
extern Superficie* SuperficieAvisada;
void AvisoAristaBorrada(int arista);
void AvisoAristaCreada(int arista);
