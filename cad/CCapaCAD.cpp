#include "cad/CCapaCAD.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/CBrenzCAD.h"
#include "cad/CItemCAD.h"
#include "cad/InfoElementoCAD.h"
#include "geometria/Geometria.h"

namespace {
// Items ahead whose memory a search over the layer asks for early.
constexpr int DISTANCIA_ANTICIPO = 16;
} // namespace

CCapaCAD::CCapaCAD() : CCapaCAD("") {}

CCapaCAD::CCapaCAD(const char* nombre) : m_visible(1), m_dibujados(0), m_elementos(128)
{
    FijarNombre(nombre);
}

void CCapaCAD::Nombre(char* destino) const
{
    std::strcpy(destino, m_nombre);
}

void CCapaCAD::FijarNombre(const char* nombre)
{
    std::snprintf(m_nombre, sizeof m_nombre, "%s", nombre ? nombre : "");
}

bool CCapaCAD::EsFondo() const
{
    return m_elementos.NumElementos() > 0 && m_elementos.ElementoConst(0) != nullptr &&
           EsFondoRaster(*m_elementos.ElementoConst(0));
}

int CCapaCAD::AnadirElemento(CItemCAD* item)
{
    return m_elementos.Anadir(item);
}

void CCapaCAD::BorrarElementos()
{
    for (int i = 0; i < m_elementos.NumElementos(); i++) {
        CItemCAD*& item = m_elementos[i];
        if (item == nullptr)
            continue;
        item->Liberar();
        delete item;
        item = nullptr;
    }
    m_elementos.FijarNumElementos(0);
    m_dibujados = 0;
}

int CCapaCAD::Extension(RectanguloEnvolvente* extension)
{
    int hay = 0;
    RectanguloEnvolvente caja;
    for (int i = 0; i < m_elementos.NumElementos(); i++) {
        const CItemCAD* item = m_elementos[i];
        if (!item->EnCoordenadasMundo())
            continue;
        if (hay)
            caja.Ampliar(item->Extension());
        else
            caja = item->Extension();
        hay = 1;
    }
    if (hay)
        *extension = caja;
    return hay;
}

void CCapaCAD::Dibujar(CBrenzCAD* ventana)
{
    const int n = m_elementos.NumElementos();
    for (int i = m_dibujados; i < n; i++) {
        m_elementos[i]->Dibujar(ventana);
        ventana->AvanzarProgreso();
    }
    m_dibujados = n;
}

int CCapaCAD::ElementosEnVista(CBrenzCAD* ventana)
{
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    int n = 0;
    for (int i = 0; i < m_elementos.NumElementos(); i++)
        if (vista.Solapa(m_elementos[i]->Extension()))
            n++;
    return n;
}

void CCapaCAD::ElementoMasCercano(InfoElementoCAD* info, const Punto3D& punto, CBrenzCAD* ventana,
                                  double* distancia, bool soloPuntos)
{
    info->texto[0] = '\0';
    const RectanguloEnvolvente vista = ventana->VentanaVisible();
    double mejor = DISTANCIA_SIN_ELEMENTO;
    CItemCAD* elegido = nullptr;
    const int n = m_elementos.NumElementos();
    for (int i = 0; i < n; i++) {
        // Items lie all over the heap: ask for the next ones while testing this one.
        if (i + DISTANCIA_ANTICIPO < n)
            __builtin_prefetch(m_elementos[i + DISTANCIA_ANTICIPO]);
        CItemCAD* item = m_elementos[i];
        if (!vista.Solapa(item->Extension()))
            continue;
        if (soloPuntos && !EsPuntoCAD(*item))
            continue;
        Punto3D referencia;
        if (!item->PuntoReferencia(&referencia, punto, ventana))
            continue;
        const double d = DistanciaPlana(&punto, &referencia);
        if (d < mejor) {
            mejor = d;
            elegido = item;
        }
    }
    if (elegido != nullptr) {
        elegido->Info(info, punto, ventana);
        info->tipoItem = elegido->Tipo();
    }
    *distancia = mejor;
}

template <class F>
int CCapaCAD::ParaCadaElemento(F&& f)
{
    for (int i = 0; i < m_elementos.NumElementos(); i++)
        f(m_elementos[i]);
    return m_elementos.NumElementos();
}

int CCapaCAD::FijarTamanoElementos(int valor)
{
    return ParaCadaElemento([valor](CItemCAD* item) { item->FijarTamano(valor); });
}

int CCapaCAD::FijarGrosorElementos(int valor)
{
    return ParaCadaElemento([valor](CItemCAD* item) { item->FijarGrosor(valor); });
}

int CCapaCAD::FijarSimboloElementos(int valor)
{
    return ParaCadaElemento([valor](CItemCAD* item) { item->FijarSimbolo(valor); });
}

int CCapaCAD::FijarColorACIElementos(int valor)
{
    return ParaCadaElemento([valor](CItemCAD* item) { item->FijarColorACI(valor); });
}
