#pragma once
// A polyline. It keeps no vertices of its own: every polyline of a window
// stores them in the window's one shared vertex store, and the polyline keeps
// the index range of its own. The caller adds all vertices of one polyline
// before any vertex of another, so that each range holds only its own.
#include "cad/CItemCAD.h"

class CPolilineaCAD : public CItemCAD {
public:
    CPolilineaCAD();

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_POLILINEA; }
    // Each segment is drawn only when its own box passes the view test.
    void Dibujar(CBrenzCAD* ventana) override;
    // The nearest vertex or foot on a segment, earlier candidates winning ties.
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    // Every vertex, numbered from the end nearer to the point; the length
    // along them and the nearest vertex.
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    void AnadirVertice(const Punto3D& vertice, CBrenzCAD* ventana);
    int Numero() const { return m_numero; }
    int PrimerVertice() const { return m_primero; }
    int UltimoVertice() const { return m_ultimo; }
    int NumVertices() const { return m_primero < 0 ? 0 : m_ultimo - m_primero + 1; }

private:
    int m_numero = -1;
    Punto3D m_minimo;
    Punto3D m_maximo;
    int m_primero = -1;
    int m_ultimo = -1;
};
