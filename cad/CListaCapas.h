#pragma once
// The ordered layers of a drawing window, found by name without regard to
// case (names are kept to 32 characters, so a longer name never matches).
#include "app/Vector.h"
#include "cad/CCapaCAD.h"

class CListaCapas : public Vector<CCapaCAD> {
public:
    CListaCapas() : Vector<CCapaCAD>(128) {}
    ~CListaCapas() override = default;

    int NumCapas() const { return Vector<CCapaCAD>::NumElementos(); }
    CCapaCAD& Capa(int indice) { return Elemento(indice); }
    int BuscarCapa(const char* nombre) const;
    int ExisteCapa(const char* nombre) const { return BuscarCapa(nombre) >= 0 ? 1 : 0; }
    // Appends a new empty, visible layer; it does not look for one of that name.
    void AnadirCapa(const char* nombre);
    void InsertarCapa(const char* nombre, int posicion);
    // Deletes the layer's items, then the layer; an unknown name or an index
    // outside the list does nothing.
    void EliminarCapa(const char* nombre);
    void EliminarCapa(int indice);
    // The item's index in the layer, or -1 (the item not taken) without one.
    int AnadirElemento(const char* nombre, CItemCAD* item);
    int Visible(const char* nombre) const;
    int FijarVisible(const char* nombre, bool visible);
    void FijarVisibleTodas(bool visible);
    int FijarCapaActual(const char* nombre);
    int CapaActual() const { return m_capaActual; }
    // Items over all layers, shown or hidden.
    int NumElementos() const;
    int Dibujados() const;
    void FijarDibujados(int n);
    // 0 when no layer holds an item, else 1 and the union of the extents of
    // the layers that have items, shown or hidden.
    int Extension(RectanguloEnvolvente* extension);
    // Every layer, shown or hidden: the raster backgrounds first, then the
    // others, each group in list order.
    void Dibujar(CBrenzCAD* ventana);
    int FijarTamanoCapa(const char* nombre, int valor);
    int FijarGrosorCapa(const char* nombre, int valor);
    int FijarSimboloCapa(const char* nombre, int valor);
    int FijarColorACICapa(const char* nombre, int valor);

private:
    int m_capaActual = 0;
};
