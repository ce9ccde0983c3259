#pragma once
// The drawables of the light two-dimensional view (VistaDibujo): segments,
// circles, points with a symbol and labels, rectangles, texts and plain
// polylines. The polyline with arc vertices (Polilinea) is one of them too.
// Each draws itself in pixels through the view's transform, gives its extent
// for the fit to the objects and, the line-like kinds, writes itself as a
// LISP drawing command. Colours are COLORREF values.
#include <cstdint>
#include <cstdio>
#include <functional>

#include "app/Vector.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"
#include "platform/WinTypes.h"

class VistaDibujo;
class CDC;
struct VerticePolilinea;

enum TipoObjetoDibujo {
    OBJETO_POLILINEA = 0,
    OBJETO_RECTA = 1,
    OBJETO_CIRCULO = 2,
    OBJETO_PUNTO = 3,
    OBJETO_RECTANGULO = 4,
    OBJETO_TEXTO = 5,
    OBJETO_POLILINE = 7,
};

// CPunto symbols.
enum FiguraPunto {
    FIGURA_CUADRADO = 0,
    FIGURA_MAS = 1,
    FIGURA_ASPA = 2,
    FIGURA_TRIANGULO = 3,
    FIGURA_ESTRELLA = 4,
    FIGURA_DIANA = 5,
    FIGURA_BANDERA = 6,
};

// The label switches of a CPunto: name, elevation, code list (the other
// three are carried along).
constexpr int NUM_OPCIONES_PUNTO = 6;

// esqSupIzq.x <= x <= esqInfDer.x and esqSupIzq.y >= y >= esqInfDer.y.
bool EstaEnVentana(double x, double y, const Punto3D& esqSupIzq, const Punto3D& esqInfDer);

class ObjetoDibujo {
public:
    ObjetoDibujo() = default;
    ObjetoDibujo(const ObjetoDibujo& otro) = default;
    ObjetoDibujo& operator=(const ObjetoDibujo& otro) = default;
    virtual ~ObjetoDibujo() = default;

    // `dcMemoria` is the off-screen surface of a double-buffered view.
    virtual void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer,
                         CDC* dcMemoria) = 0;
    virtual void EscribirLisp(std::FILE* fichero) = 0;
    virtual double MaxX() = 0;
    virtual double MaxY() = 0;
    virtual double MinX() = 0;
    virtual double MinY() = 0;
    virtual int Liberar() { return 0; }

    void FijarPintado(int n) { pintado = n; }
    int Pintado() const { return pintado; }
    void FijarNombre(const char* texto);

    char nombre[8] = {};
    std::int32_t pintado = 0;
    std::int32_t tipo = 0;
    std::int32_t grosor = 1;
    std::int32_t color = 0;
    std::int32_t cuentaExtension = 1;
    char capa[32] = {};
};

class Recta : public ObjetoDibujo {
public:
    // A width of 0 or less draws dashed and one pixel wide.
    Recta(const Punto3D& a, const Punto3D& b, int grosor, COLORREF color, int dibujarSiempre, int cuentaExtension,
          int visible);
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE* fichero) override;
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    Punto3D p1, p2;
    std::int32_t dibujarSiempre = 0;
    std::int32_t visible = 1;
    std::int32_t discontinua = 0;
};

class Circulo : public ObjetoDibujo {
public:
    // Radius in metres (pixels in pixel mode); no centre: the client area's.
    Circulo(double radio, int grosor, COLORREF color, int estilo);
    void FijarCentro(const Punto3D& p);
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE* fichero) override;
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    double radio = 0.0;
    std::int32_t estilo = 0;
    Punto3D centro;
    std::int32_t centroFijado = 0;
};

class CPunto : public ObjetoDibujo {
public:
    // Labels only when `etiquetas`, `punto` and `opciones` are all given.
    CPunto(const Punto3D& posicion, int simbolo, COLORREF color, int tamano, int grosorSimbolo,
           VistaDibujo* vista = nullptr, const int* etiquetas = nullptr, const Pun_t* punto = nullptr,
           const int* opciones = nullptr);
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE* fichero) override;
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    Punto3D posicion;
    std::int32_t tamano = 1;
    std::int32_t simbolo = 0;
    std::int32_t grosorSimbolo = 1;
    VistaDibujo* vistaReferencia = nullptr;
    std::int32_t conEtiquetas = 0;
    Pun_t punto{};
    std::int32_t opciones[NUM_OPCIONES_PUNTO] = {};

private:
    // Half of the extent of the triangle symbol in a referenced view, in metres.
    double Holgura() const;
};

class Rectangulo : public ObjetoDibujo {
public:
    Rectangulo(const Punto3D& esquina1, const Punto3D& esquina2, int grosor, COLORREF color, int rellenoBlanco);
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE*) override {}
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    Punto3D esquina1, esquina2;
    std::int32_t rellenoBlanco = 0;
    std::int32_t rectEntero[4] = {};
};

class Texto : public ObjetoDibujo {
public:
    // Height in pixels, or in metres with `escalaConZoom`; angle in degrees
    // counter-clockwise; `formato` the DrawText flags.
    Texto(const Punto3D& posicion, const char* texto, COLORREF colorTexto, int transparente, UINT formato, int altura,
          int negrita, double angulo, int escalaConZoom);
    Texto(const Punto3D& posicion, double valor, COLORREF colorTexto, int transparente, UINT formato, int altura,
          int negrita, double angulo, int escalaConZoom);
    Texto(const Punto3D& posicion, int valor, COLORREF colorTexto, int transparente, UINT formato, int altura,
          int negrita, double angulo, int escalaConZoom);
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE*) override {}
    // One metre per character to the right.
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    char texto[32] = {};
    Punto3D posicion;
    double angulo = 0.0;
    std::int32_t colorTexto = 0;
    std::int32_t altura = 12;
    std::int32_t negrita = 0;
    std::int32_t transparente = 1;
    std::int32_t formato = 0;
    std::int32_t escalaConZoom = 0;
    std::int32_t alineacionInferior = 0;
};

// A plain polyline of a fixed number of vertices (the cartography reader's).
class Poliline : public ObjetoDibujo {
public:
    Poliline(int grosor, COLORREF color, int capacidad);
    Poliline(const Poliline&) = delete;
    Poliline& operator=(const Poliline&) = delete;
    ~Poliline() override;
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE* fichero) override;
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

    VerticePolilinea* vertices = nullptr;
    std::int32_t numVertices = 0;
    std::int32_t capacidad = 0;
    Punto3D extensionMin{-1.0, -1.0, 0.0};
    Punto3D extensionMax{-1.0, -1.0, 0.0};

private:
    int Cuenta() const;
};

// A list of drawables that owns them.
class ObjetosDibujo : public Vector<ObjetoDibujo*> {
public:
    ObjetosDibujo() : Vector<ObjetoDibujo*>(128) {}
    ObjetosDibujo(const ObjetosDibujo&) = delete;
    ObjetosDibujo& operator=(const ObjetosDibujo&) = delete;
    ~ObjetosDibujo() override;
    std::int32_t valor = 0;
};

// Shared by the polyline kinds: straight lines from vertex to vertex, the
// LISP polyline command and the extents.
using VerticeN = std::function<const VerticePolilinea&(int)>;
void DibujarVertices(VistaDibujo* vista, CDC* dcMemoria, int n, const VerticeN& vertice, int grosor,
                     COLORREF color);
void EscribirLispVertices(std::FILE* fichero, int n, const VerticeN& vertice);
// Largest x or y (`maximo`) or smallest, starting from -/+100000000.
double ExtremoVertices(int n, const VerticeN& vertice, bool enX, bool maximo);
