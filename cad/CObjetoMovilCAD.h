#pragma once
// The moving marker of a drawing window: where the instrument's target or the
// rod stands, with an optional dashed line to the point it should reach. It
// is drawn upright over the composed picture; with automatic rotation the
// view turns under it.
#include "cad/CItemCAD.h"

// Marker styles.
constexpr int MARCADOR_CUADRO = 0;
constexpr int MARCADOR_JALON = 1;
constexpr int MARCADOR_BANDERA = 2;
constexpr int MARCADOR_CUADRO_LLENO = 3;

class CObjetoMovilCAD : public CItemCAD {
public:
    CObjetoMovilCAD();

    void ActualizarExtension() override;
    int Tipo() const override { return ITEM_OBJETO_MOVIL; }
    // Into the window's composition buffer.
    void Dibujar(CBrenzCAD* ventana) override;

    void Mostrar() { m_visible = 1; }
    // Hides the marker and forgets its position.
    void Ocultar();
    bool Visible() const { return m_visible != 0; }
    void FijarPosicion(const Punto3D& posicion);
    void Posicion(Punto3D* posicion) const { *posicion = m_posicion; }
    void FijarDestino(const Punto3D& destino) { m_destino = destino; }
    void QuitarDestino();
    bool Seguimiento() const { return m_seguimiento != 0; }
    void FijarSeguimiento(bool seguir) { m_seguimiento = seguir ? 1 : 0; }
    void FijarEstilo(int estilo) { m_estilo = estilo; }
    int Estilo() const { return m_estilo; }

private:
    Punto3D m_posicion;
    unsigned char m_visible = 0;
    unsigned char m_seguimiento = 0;
    Punto3D m_destino;
    int m_estilo = MARCADOR_CUADRO;
};
