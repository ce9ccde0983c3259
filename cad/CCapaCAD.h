#pragma once
// One named layer of a drawing window: its items (owned), whether it is
// shown, and how many of its items are already drawn into the window's
// off-screen picture, so that a paint draws only the items added since.
#include "app/Vector.h"
#include "cad/RectanguloEnvolvente.h"
#include "geometria/Punto3D.h"

class CBrenzCAD;
class CItemCAD;
class InfoElementoCAD;

constexpr int LONGITUD_NOMBRE_CAPA_CAD = 33;  // at most 32 characters and the zero
// Distance answered by a nearest-element search that found nothing.
constexpr double DISTANCIA_SIN_ELEMENTO = 100000000.0;

class CCapaCAD {
public:
    CCapaCAD();
    explicit CCapaCAD(const char* nombre);
    // A copy refers to the same items: records are copied when the layer list
    // grows or shifts. Only BorrarElementos deletes items.
    CCapaCAD(const CCapaCAD&) = default;
    CCapaCAD& operator=(const CCapaCAD&) = default;
    ~CCapaCAD() = default;

    void Nombre(char* destino) const;
    const char* Nombre() const { return m_nombre; }
    void FijarNombre(const char* nombre);
    bool Visible() const { return m_visible != 0; }
    void FijarVisible(bool visible) { m_visible = visible ? 1 : 0; }
    // Whether the visibility is the host's own set-up rather than the user's
    // choice: such a layer is not remembered for the next window.
    bool VisibilidadDeVista() const { return m_deVista; }
    void FijarVisibilidadDeVista(bool deVista) { m_deVista = deVista; }
    int NumElementos() const { return m_elementos.NumElementos(); }
    // A layer of raster backgrounds: its first item is an image or a map.
    bool EsFondo() const;
    CItemCAD* Elemento(int i) { return m_elementos[i]; }
    // The layer owns the item from now on; answers its index.
    int AnadirElemento(CItemCAD* item);
    // Deletes every item (Liberar, then delete); the layer stays, empty.
    void BorrarElementos();
    // 0 for a layer without items placed in the world (the box untouched),
    // else 1 and the union of their extents. Items placed on the screen
    // (texts pinned to the window) have no place in the world to show.
    int Extension(RectanguloEnvolvente* extension);
    // Draws the items not drawn yet, advancing the window's progress strip.
    void Dibujar(CBrenzCAD* ventana);
    int Dibujados() const { return m_dibujados; }
    void FijarDibujados(int n) { m_dibujados = n; }
    int ElementosEnVista(CBrenzCAD* ventana);
    // The information of the item whose snap point is nearest to the point,
    // among those in view; `distancia` gets that distance, or
    // DISTANCIA_SIN_ELEMENTO (and the text stays empty) when there is none.
    // With `soloPuntos` only point items are looked at.
    void ElementoMasCercano(InfoElementoCAD* info, const Punto3D& punto, CBrenzCAD* ventana, double* distancia,
                            bool soloPuntos = false);
    int FijarTamanoElementos(int valor);
    int FijarGrosorElementos(int valor);
    int FijarSimboloElementos(int valor);
    int FijarColorACIElementos(int valor);

private:
    template <class F>
    int ParaCadaElemento(F&& f);

    char m_nombre[LONGITUD_NOMBRE_CAPA_CAD];
    unsigned char m_visible;
    bool m_deVista = false;
    int m_dibujados;
    Vector<CItemCAD*> m_elementos;
};
