#pragma once
// What the surface view draws: every live edge of the triangulation as a
// black segment one pixel wide, skipped when it lies wholly outside the
// window, counting for the extent. The edges are gathered once from the
// surface (read once, never changed by the view) and drawn as one drawable
// with one pen, so that a surface of a million triangles paints in about the
// time a bare loop takes to draw its lines.
#include <cstdint>
#include <vector>

#include "common/ObjetoDibujo.h"
#include "geometria/Punto3D.h"

class Superficie;

// The live edges of a surface as pairs of indices into its points.
class AristasSuperficie {
public:
    // Walks the surface's edge list (deleted edges passed over); edges whose
    // ends are not points of the surface are left out.
    void Cargar(const Superficie& superficie);
    int NumAristas() const { return static_cast<int>(extremos.size() / 2); }
    const Punto3D* Puntos() const { return puntos; }
    const std::int32_t* Extremos() const { return extremos.data(); }
    // Plane extent of the edges; 0 when there are none.
    int Extension(Punto3D* minimo, Punto3D* maximo) const;

private:
    const Punto3D* puntos = nullptr;
    std::vector<std::int32_t> extremos;
    Punto3D minimo, maximo;
};

// The drawable of the edges; it refers to the list, which outlives it.
class RectasSuperficie : public ObjetoDibujo {
public:
    explicit RectasSuperficie(const AristasSuperficie& aristas);
    void Dibujar(VistaDibujo* vista, const Punto3D& esqSupIzq, const Punto3D& esqInfDer, CDC* dcMemoria) override;
    void EscribirLisp(std::FILE* fichero) override;
    double MaxX() override;
    double MaxY() override;
    double MinX() override;
    double MinY() override;

private:
    const AristasSuperficie& aristas;
};

// Empties the view and adds the edges.
void AnadirObjetosSuperficie(VistaDibujo& vista, const AristasSuperficie& aristas);
