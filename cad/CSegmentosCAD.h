#pragma once
// Polylines of one look held as one item, each drawn, snapped and informed
// segment by segment exactly as a CLineaCAD per segment would be: the coded
// lines of a large project, 16 bytes a vertex where a line item takes more
// than 150 bytes a segment. The vertices lie on the plane (height 0), as the
// lines drawn from codes do.
#include "app/Vector.h"
#include "cad/CItemCAD.h"

class CSegmentosCAD : public CItemCAD {
public:
    CSegmentosCAD();
    ~CSegmentosCAD() override = default;

    // Every element of the item is a line.
    int Tipo() const override { return ITEM_LINEA; }
    void ActualizarExtension() override;
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;
    // The reference point, as CLineaCAD answers it, of the segment in view
    // whose one is nearest to `elegido` (the first of equals); 0 when no
    // segment is in view.
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    // The information of that same segment, as CLineaCAD gives it.
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    // Starts a new polyline; the vertices added next join it.
    void NuevaPolilinea();
    // 0 when no storage could be had (the vertex is then not added).
    int AnadirVertice(double x, double y);
    int NumSegmentos() const { return m_numSegmentos; }

private:
    struct Vertice {
        double x, y;
    };
    // f(a, b) for the ends of each segment, in order.
    template <class F>
    void ParaCadaSegmento(F&& f) const;
    // The ends of the segment in view whose reference point is nearest to
    // `elegido`; false when none is in view.
    bool SegmentoMasCercano(const Punto3D& elegido, CBrenzCAD* ventana, Punto3D* inicio, Punto3D* fin,
                            Punto3D* referencia) const;

    // The last answer of SegmentoMasCercano: a designation asks for the snap
    // point and then for the information of the same segment.
    struct Busqueda {
        bool valida = false;
        double x = 0.0, y = 0.0;
        RectanguloEnvolvente vista;
        bool hallado = false;
        Punto3D inicio, fin, referencia;
    };
    mutable Busqueda m_ultimaBusqueda;

    Vector<Vertice> m_vertices;
    // First vertex of each polyline.
    Vector<int> m_inicios;
    int m_numSegmentos = 0;
};
