#pragma once
// A survey point of the project: its symbol and, while the map scale is below
// the window's label limit, its name, height and code labels and the symbol
// of its code, each governed by the visibility of a layer of its own.
#include "cad/CPtCAD.h"

constexpr int LONGITUD_CAPA_SIMBOLO = 32;  // at most 31 characters and the zero

class CPuntoCAD : public CPtCAD {
public:
    CPuntoCAD();
    explicit CPuntoCAD(const Punto3D& punto);
    CPuntoCAD(const Punto3D& punto, const char* nombre);
    CPuntoCAD(const Punto3D& punto, const char* nombre, const char* codigo);
    CPuntoCAD(const Punto3D& punto, const char* nombre, const char* codigo, const char* textoSimbolo,
              const char* fuenteSimbolo, const char* capaSimbolo);

    int Tipo() const override { return ITEM_PUNTO; }
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    void ObtenerCodigo(char* destino) const;
    const char* Codigo() const { return m_codigo.c_str(); }
    CPuntoCAD* FijarCodigo(const char* codigo);
    void TextoSimboloCodigo(char* destino) const;
    CPuntoCAD* FijarTextoSimboloCodigo(const char* texto);
    void FuenteSimboloCodigo(char* destino) const;
    CPuntoCAD* FijarFuenteSimboloCodigo(const char* fuente);
    const char* CapaSimbolo() const { return m_capaSimbolo; }
    CPuntoCAD* FijarCapaSimbolo(const char* capa);
    CPuntoCAD* FijarTamanoEtiquetas(int pixeles);
    int TamanoEtiquetas() const { return m_tamanoEtiquetas; }

protected:
    // The labels beside window pixel p; `separacion` is how far right of the
    // point the name, height and code stand.
    void DibujarEtiquetas(CBrenzCAD* ventana, CPoint p, int separacion);
    // The text for Info with the given label of the name.
    void InfoConEtiqueta(InfoElementoCAD* info, const char* etiquetaNombre) const;

private:
    std::string m_codigo;
    std::string m_textoSimbolo;
    std::string m_fuenteSimbolo;
    char m_capaSimbolo[LONGITUD_CAPA_SIMBOLO];
    int m_tamanoEtiquetas = 12;
};

// Which label layers of survey points are shown, looked up once for a
// drawing of many points; all false above the window's label limit.
struct EtiquetasPunto {
    bool nombres = false;
    bool cotas = false;
    bool codigos = false;
};
EtiquetasPunto EtiquetasPuntoVisibles(CBrenzCAD* ventana);

// The texts a survey point shows beside window pixel p: `separacion` is how
// far right of the point the name, height and code stand, `tamano` their
// height; the code's symbol (its text in its font) is drawn when
// `simboloVisible` and both are given. A point on the drawing shows its
// texts whole, moved in from the drawing's edges (left of the point at the
// right edge).
struct TextosPunto {
    const char* nombre;
    double cota;
    const char* codigo;
    const char* textoSimbolo;
    const char* fuenteSimbolo;
};
void DibujarEtiquetasPunto(CBrenzCAD* ventana, CPoint p, int separacion, int tamano, const EtiquetasPunto& visibles,
                           const TextosPunto& textos, bool simboloVisible);

// The information of a survey point: its name after `etiquetaNombre`, its
// coordinates and its code, with one detail line (the point) selected.
void InfoPuntoTopografico(InfoElementoCAD* info, const char* etiquetaNombre, const char* nombre, const Punto3D& punto,
                          const char* codigo);

// A label of the drawing engine: the text at window pixel p, unless p lies
// off the drawing. `fuente` null: the default face.
void DibujarEtiqueta(CBrenzCAD* ventana, CPoint p, const char* texto, int altura, COLORREF color,
                     const char* fuente = nullptr, bool negrita = false, bool alturaEnMundo = false);
