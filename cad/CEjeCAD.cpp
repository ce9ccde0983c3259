#include "cad/CEjeCAD.h"

#include <cmath>

#include "cad/CBrenzCAD.h"
#include "road/PuntoPkDesplazamiento.h"

int PuntoEnPkEje(Vector<VerticeEje_t>& vertices, double pk, double desplazamiento, Punto3D* punto, double* azimut,
                 double* radio)
{
    return CalcularPuntoPkDesplazamientoVector(vertices, pk, desplazamiento, punto, azimut, radio);
}

double PasoMuestreoEje(double pkA, double pkB, int anchoDibujo)
{
    const double paso = anchoDibujo > 0 ? (pkB - pkA) * PIXELES_POR_CUERDA_EJE / anchoDibujo : pkB - pkA;
    return paso < CUERDA_MINIMA_EJE ? CUERDA_MINIMA_EJE : paso;
}

void CEjeCAD::AnadirVertice(const Punto3D& punto, CBrenzCAD* ventana, int tipo, double pk, double x, double y,
                            double z, double azimut, double parametro, double radio, double longitud)
{
    CPolilineaCAD::AnadirVertice(punto, ventana);
    VerticeEje_t v;
    v.tipo = tipo;
    v.pk = pk;
    v.x = x;
    v.y = y;
    v.z = z;
    v.azimut = azimut;
    v.parametro = parametro;
    v.radio = radio;
    v.longitud = longitud;
    m_vertices.Anadir(v);
}

void CEjeCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana) || NumVertices() < 2)
        return;
    CDC* dc = ventana->DCDibujo();
    CPen* anterior = dc->SelectObject(ventana->Pluma(PS_SOLID, m_grosor, ColorDibujo(ventana)));
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    const RectanguloEnvolvente caja = ventana->CajaRecorte(EnCoordenadasMundo());
    int anchoDibujo, altoDibujo;
    ventana->TamanoDibujo(&anchoDibujo, &altoDibujo);

    for (int k = 0; k + 1 < NumVertices() && k + 1 < m_vertices.NumElementos(); k++) {
        Coord_t c1, c2;
        ventana->Vertice(&c1, PrimerVertice() + k);
        ventana->Vertice(&c2, PrimerVertice() + k + 1);
        const Punto3D p1{c1.x, c1.y, c1.z}, p2{c2.x, c2.y, c2.z};
        if (!vista.Solapa(RectanguloEnvolvente(p1, p2)))
            continue;
        const double pkA = std::fabs(m_vertices[k].pk), pkB = std::fabs(m_vertices[k + 1].pk);
        const double paso = PasoMuestreoEje(pkA, pkB, anchoDibujo);
        // Chainages that are no numbers give no samples to walk: the chord.
        const bool medible = std::isfinite(pkA) && std::isfinite(pkB) && std::isfinite(paso);
        if (!medible || std::fabs(pkA - pkB) < paso || m_vertices[k].tipo == EJE_RECTA) {
            DibujarSegmento(dc, caja, p1, p2, ventana);
            continue;
        }
        Punto3D ultimo = p1;
        for (int i = 1;; i++) {
            const double pk = pkA + i * paso;
            if (pk >= pkB)
                break;
            Punto3D q;
            double azimut, radio;
            if (!PuntoEnPkEje(m_vertices, pk, 0.0, &q, &azimut, &radio))
                continue;
            if (vista.Solapa(RectanguloEnvolvente(ultimo, q)))
                DibujarSegmento(dc, caja, ultimo, q, ventana);
            ultimo = q;
        }
        DibujarSegmento(dc, caja, ultimo, p2, ventana);
    }
    dc->SelectObject(anterior);
}
