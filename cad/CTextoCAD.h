#pragma once
// A text in the drawing window: on a layer like any item, or made for one
// drawing to render a label (point labels, the scale bar's and north arrow's
// texts, the information box), possibly into another device context.
#include "cad/CItemCAD.h"

constexpr int ALINEACION_IZQUIERDA = 0;
constexpr int ALINEACION_DERECHA = 1;
constexpr int ALINEACION_CENTRO = 2;
// Texts lower than this (pixels) are not drawn.
constexpr int ALTURA_MINIMA_TEXTO = 5;
// Nor texts taller than this: no screen shows one of their letters whole,
// and no font is made with glyphs that large.
constexpr int ALTURA_MAXIMA_TEXTO = 10000;
constexpr const char* FUENTE_POR_DEFECTO = "Sans Serif";

class CTextoCAD : public CItemCAD {
public:
    CTextoCAD();
    CTextoCAD(const Punto3D& ancla, const char* texto);

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_TEXTO; }
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;

    void Punto(Punto3D* ancla) const { *ancla = m_ancla; }
    CTextoCAD* FijarPunto(const Punto3D& ancla);
    void ObtenerTexto(char* destino) const;
    const char* Texto() const { return m_texto.c_str(); }
    CTextoCAD* FijarTexto(const char* texto);
    CTextoCAD* FijarFuente(const char* fuente);
    CTextoCAD* FijarNegrita(bool negrita);
    bool EsNegrita() const { return m_peso == FW_BOLD; }
    CTextoCAD* FijarAlineacion(int alineacion);
    int Alineacion() const { return m_alineacion; }
    CTextoCAD* FijarCursiva(bool cursiva);
    bool Cursiva() const { return m_cursiva != 0; }
    CTextoCAD* FijarSubrayado(bool subrayado);
    bool Subrayado() const { return m_subrayado != 0; }
    CTextoCAD* FijarFondoTransparente(bool transparente);
    bool FondoTransparente() const { return m_fondoTransparente != 0; }
    CTextoCAD* FijarAngulo(double grados);
    // The next drawing that gets past its first tests goes into this device
    // context (not owned) instead of the window's drawing buffer.
    CTextoCAD* FijarDC(CDC* dc);
    CTextoCAD* FijarAlturaEnMundo(bool enMundo);
    CTextoCAD* FijarAlturaMundo(double metros);

private:
    Punto3D m_ancla;
    std::string m_texto;
    std::string m_fuente;  // empty: FUENTE_POR_DEFECTO
    int m_peso = FW_NORMAL;
    int m_alineacion = ALINEACION_IZQUIERDA;
    int m_cursiva = 0;
    int m_subrayado = 0;
    int m_fondoTransparente = 1;
    double m_angulo = 0.0;
    CDC* m_dc = nullptr;
    unsigned char m_alturaEnMundo = 0;
    double m_alturaMundo = 1.0;
};
