/*
 * Finds layers by name and passes each request on to the layer found, or goes through the whole
 * list for totals, extents and drawing. The name-based methods rest on BuscarCapa, whose -1 for an
 * unknown name becomes their own failure result or makes them do nothing. Layers own their items,
 * so removing a layer also deletes what it holds.
 */
#include "cad/CListaCapas.h"

#include "platform/TextCompare.h"

// Returns the first match in list order; if two layers share a name, the later one cannot be
// reached by name.
int CListaCapas::BuscarCapa(const char* nombre) const
{
    if (nombre == nullptr)
        return -1;
    for (int i = 0; i < NumCapas(); i++)
        if (ostrel::platform::CompareNoCase(ElementoConst(i).Nombre(), nombre) == 0)
            return i;
    return -1;
}

void CListaCapas::AnadirCapa(const char* nombre)
{
    Anadir(CCapaCAD(nombre));
}

void CListaCapas::InsertarCapa(const char* nombre, int posicion)
{
    Insertar(posicion, CCapaCAD(nombre));
}

void CListaCapas::EliminarCapa(const char* nombre)
{
    const int i = BuscarCapa(nombre);
    if (i >= 0)
        EliminarCapa(i);
}

void CListaCapas::EliminarCapa(int indice)
{
    if (indice < 0 || indice >= NumCapas())
        return;
    Elemento(indice).BorrarElementos();
    Eliminar(indice, 1);
}

// On -1 the item still belongs to the caller, who has to delete it.
int CListaCapas::AnadirElemento(const char* nombre, CItemCAD* item)
{
    const int i = BuscarCapa(nombre);
    return i < 0 ? -1 : Elemento(i).AnadirElemento(item);
}

// An unknown layer counts as hidden and gives 0, unlike FijarVisible, which gives -1.
int CListaCapas::Visible(const char* nombre) const
{
    const int i = BuscarCapa(nombre);
    return i >= 0 && ElementoConst(i).Visible() ? 1 : 0;
}

int CListaCapas::FijarVisible(const char* nombre, bool visible)
{
    const int i = BuscarCapa(nombre);
    if (i < 0)
        return -1;
    Elemento(i).FijarVisible(visible);
    return 0;
}

void CListaCapas::FijarVisibleTodas(bool visible)
{
    for (int i = 0; i < NumCapas(); i++)
        Elemento(i).FijarVisible(visible);
}

// An unknown name returns -1 and leaves the current layer as it was.
int CListaCapas::FijarCapaActual(const char* nombre)
{
    const int i = BuscarCapa(nombre);
    if (i >= 0)
        m_capaActual = i;
    return i;
}

// Hides the vector's method of the same name: here it counts items, while NumCapas counts layers.
int CListaCapas::NumElementos() const
{
    int n = 0;
    for (int i = 0; i < NumCapas(); i++)
        n += ElementoConst(i).NumElementos();
    return n;
}

int CListaCapas::Dibujados() const
{
    int n = 0;
    for (int i = 0; i < NumCapas(); i++)
        n += ElementoConst(i).Dibujados();
    return n;
}

void CListaCapas::FijarDibujados(int n)
{
    for (int i = 0; i < NumCapas(); i++)
        Elemento(i).FijarDibujados(n);
}

int CListaCapas::Extension(RectanguloEnvolvente* extension)
{
    int hay = 0;
    RectanguloEnvolvente total;
    for (int i = 0; i < NumCapas(); i++) {
        RectanguloEnvolvente e;
        if (!Elemento(i).Extension(&e))
            continue;
        // The first layer with items sets the box and later ones widen it, so the initial value of
        // total never enters the union. With no items the caller's box is left untouched.
        if (hay)
            total.Ampliar(e);
        else
            total = e;
        hay = 1;
    }
    if (hay)
        *extension = total;
    return hay;
}

void CListaCapas::Dibujar(CBrenzCAD* ventana)
{
    // Two passes over the list keep a background under the other layers even when it was added
    // after them.
    for (const bool fondos : {true, false})
        for (int i = 0; i < NumCapas(); i++)
            if (Elemento(i).EsFondo() == fondos)
                Elemento(i).Dibujar(ventana);
}

namespace {
// Runs f on the named layer and returns its result, or -1 without calling f when there is no such
// layer.
template <class F>
int EnCapa(CListaCapas& lista, const char* nombre, F&& f)
{
    const int i = lista.BuscarCapa(nombre);
    return i < 0 ? -1 : f(lista.Capa(i));
}
} // namespace

int CListaCapas::FijarTamanoCapa(const char* nombre, int valor)
{
    return EnCapa(*this, nombre, [valor](CCapaCAD& c) { return c.FijarTamanoElementos(valor); });
}

int CListaCapas::FijarGrosorCapa(const char* nombre, int valor)
{
    return EnCapa(*this, nombre, [valor](CCapaCAD& c) { return c.FijarGrosorElementos(valor); });
}

int CListaCapas::FijarSimboloCapa(const char* nombre, int valor)
{
    return EnCapa(*this, nombre, [valor](CCapaCAD& c) { return c.FijarSimboloElementos(valor); });
}

int CListaCapas::FijarColorACICapa(const char* nombre, int valor)
{
    return EnCapa(*this, nombre, [valor](CCapaCAD& c) { return c.FijarColorACIElementos(valor); });
}
