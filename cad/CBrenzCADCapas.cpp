// The drawing window's layers and items as hosts fill them, the status strip,
// the shared polyline vertex store, the layer visibility remembered from one
// window to the next, and the saved view of the drawing window dialog.
#include "cad/CBrenzCAD.h"
#include "cad/ListaControlCapas.h"
#include "platform/TextCompare.h"

namespace {

// The view the drawing window dialog reopens with, and the vertical factor of
// profile drawings: one of each for the whole program.
struct VistaEstatica {
    // With no view saved yet, or after BorrarVistaEstatica(1), a window that recovers this takes
    // the "no view yet" scale.
    double escala = ESCALA_NO_FIJADA;
    RectanguloEnvolvente ventana;
    int altoFranja = 0;
};

constexpr int FACTOR_VERTICAL_INICIAL = 5;

// Held as a local static, the record is built on the first call and the same one is returned to
// every window afterwards.
VistaEstatica& VistaGuardada()
{
    static VistaEstatica vista;
    return vista;
}

int& FactorVerticalGlobal()
{
    static int factor = FACTOR_VERTICAL_INICIAL;
    return factor;
}

} // namespace

// Null matches no layer. Case is ignored, as in the other layer name comparisons, so that the
// strip height follows the layer however the caller writes its name.
bool CBrenzCAD::EsCapaEstado(const char* nombre) const
{
    return nombre != nullptr && ostrel::platform::CompareNoCase(nombre, NombreCapaEstado()) == 0;
}

// A layer that already exists keeps its items and visibility, so callers can ask for it without
// checking first.
void CBrenzCAD::AnadirCapa(const char* nombre)
{
    Cerrojo cerrojo(m_cerrojo);
    if (!m_capas.ExisteCapa(nombre))
        m_capas.AnadirCapa(nombre);
}

// A null item answers -1 before the layer is created. The nested call to AnadirCapa takes the lock
// again, which works because the mutex is recursive.
int CBrenzCAD::AnadirElemento(const char* capa, CItemCAD* item)
{
    if (item == nullptr)
        return -1;
    Cerrojo cerrojo(m_cerrojo);
    AnadirCapa(capa);
    return m_capas.AnadirElemento(capa, item);
}

void CBrenzCAD::EliminarCapa(const char* nombre)
{
    Cerrojo cerrojo(m_cerrojo);
    m_capas.EliminarCapa(nombre);
}

void CBrenzCAD::EliminarCapas()
{
    Cerrojo cerrojo(m_cerrojo);
    // The list shrinks on every pass, so the first position is removed until none is left; a
    // rising index would skip layers.
    while (m_capas.NumCapas() > 0)
        m_capas.EliminarCapa(0);
}

// Only the items go: the layers stay in the list, in their order.
void CBrenzCAD::VaciarCapas()
{
    Cerrojo cerrojo(m_cerrojo);
    for (int i = 0; i < m_capas.NumCapas(); i++)
        m_capas.Capa(i).BorrarElementos();
}

void CBrenzCAD::VaciarCapa(const char* nombre)
{
    Cerrojo cerrojo(m_cerrojo);
    const int i = m_capas.BuscarCapa(nombre);
    if (i >= 0)
        m_capas.Capa(i).BorrarElementos();
}

int CBrenzCAD::NumElementos() const
{
    Cerrojo cerrojo(m_cerrojo);
    return m_capas.NumElementos();
}

void CBrenzCAD::CopiarCapas(CListaCapas* copia)
{
    Cerrojo cerrojo(m_cerrojo);
    for (int i = 0; i < m_capas.NumCapas(); i++) {
        const CCapaCAD& capa = m_capas.Capa(i);
        // A new record carries the name and visibility alone, so the items remain with this
        // window's layer.
        CCapaCAD registro(capa.Nombre());
        registro.FijarVisible(capa.Visible());
        copia->Anadir(registro);
    }
}

void CBrenzCAD::FijarVisibilidadCapa(const char* nombre, bool visible)
{
    Cerrojo cerrojo(m_cerrojo);
    CambiarVisibilidadCapa(nombre, visible, true);
}

void CBrenzCAD::ElegirVisibilidadCapa(const char* nombre, bool visible)
{
    Cerrojo cerrojo(m_cerrojo);
    const int i = m_capas.BuscarCapa(nombre);
    // Only a real change counts as the user's choice. If the host hid a layer and the dialog hands
    // back "hidden", the host's mark stays and the layer is still not remembered; if the user
    // shows it, the mark is cleared and "visible" is saved.
    if (i >= 0 && m_capas.Capa(i).Visible() != visible)
        CambiarVisibilidadCapa(nombre, visible, false);
}

// The caller holds the lock. deVista true marks the visibility as the host's, which
// GuardarVisibilidadCapas skips; false lets it be remembered. For the status layer the strip
// height changes too, to 20 pixels or 0.
void CBrenzCAD::CambiarVisibilidadCapa(const char* nombre, bool visible, bool deVista)
{
    m_capas.FijarVisible(nombre, visible);
    const int i = m_capas.BuscarCapa(nombre);
    if (i >= 0)
        m_capas.Capa(i).FijarVisibilidadDeVista(deVista);
    if (EsCapaEstado(nombre))
        m_altoFranja = visible ? ALTO_FRANJA_ESTADO : 0;
}

void CBrenzCAD::FijarVisibilidadCapaIndice(int indice, bool visible)
{
    Cerrojo cerrojo(m_cerrojo);
    if (indice < 0 || indice >= m_capas.NumCapas())
        return;
    // Going through the name keeps the host's mark and the strip height in step; an index out of
    // range has already been ignored.
    FijarVisibilidadCapa(m_capas.Capa(indice).Nombre(), visible);
}

void CBrenzCAD::FijarVisibilidadTodas(bool visible)
{
    Cerrojo cerrojo(m_cerrojo);
    m_capas.FijarVisibleTodas(visible);
    for (int i = 0; i < m_capas.NumCapas(); i++)
        m_capas.Capa(i).FijarVisibilidadDeVista(true);
    // This bulk change bypasses CambiarVisibilidadCapa, so the strip is set here. Without a status
    // layer its height is left alone, or showing everything would reserve 20 pixels for a strip
    // with no layer.
    if (m_capas.ExisteCapa(NombreCapaEstado()))
        m_altoFranja = visible ? ALTO_FRANJA_ESTADO : 0;
}

// Leaves m_altoFranja untouched even for the status layer, so the height reserved for the strip
// does not follow this change.
void CBrenzCAD::FijarVisibilidadCapaSinFranja(const char* nombre, bool visible)
{
    Cerrojo cerrojo(m_cerrojo);
    m_capas.FijarVisible(nombre, visible);
    const int i = m_capas.BuscarCapa(nombre);
    if (i >= 0)
        m_capas.Capa(i).FijarVisibilidadDeVista(true);
}

bool CBrenzCAD::CapaEstadoVisible() const
{
    Cerrojo cerrojo(m_cerrojo);
    return m_capas.Visible(NombreCapaEstado()) != 0;
}

// The caller reads CapaEstadoVisible before changing any layer and passes that value here
// afterwards.
void CBrenzCAD::ReiniciarSiCambiaCapaEstado(bool visibleAntes)
{
    Cerrojo cerrojo(m_cerrojo);
    // Saved before the early return, because other layers may have changed while the status layer
    // did not.
    if (m_recordarVisibilidad)
        GuardarVisibilidadCapas();
    if (CapaEstadoVisible() == visibleAntes)
        return;
    // The drawing area changes height: the next full redraw starts afresh
    // from the extents.
    m_escala = ESCALA_NO_FIJADA;
    m_ventana = RectanguloEnvolvente();
    LiberarBufferFondo();
    CrearBufferFondo();
    BorrarBufferFondo();
    // The stored views belong to the drawing area's former height, so going back to one of them
    // must not be possible.
    m_historial.Vaciar();
    m_modo = m_modoPorDefecto;
    Regenerar();
}

int CBrenzCAD::FijarTamanoCapa(const char* nombre, int valor)
{
    Cerrojo cerrojo(m_cerrojo);
    return m_capas.FijarTamanoCapa(nombre, valor);
}

int CBrenzCAD::FijarGrosorCapa(const char* nombre, int valor)
{
    Cerrojo cerrojo(m_cerrojo);
    return m_capas.FijarGrosorCapa(nombre, valor);
}

int CBrenzCAD::FijarSimboloCapa(const char* nombre, int valor)
{
    Cerrojo cerrojo(m_cerrojo);
    return m_capas.FijarSimboloCapa(nombre, valor);
}

int CBrenzCAD::FijarColorACICapa(const char* nombre, int valor)
{
    Cerrojo cerrojo(m_cerrojo);
    return m_capas.FijarColorACICapa(nombre, valor);
}

void CBrenzCAD::FijarColorElemento(CItemCAD* item, COLORREF color)
{
    Cerrojo cerrojo(m_cerrojo);
    item->FijarColor(color);
}

void CBrenzCAD::FijarColorACIElemento(CItemCAD* item, int indice)
{
    Cerrojo cerrojo(m_cerrojo);
    item->FijarColorACI(indice);
}

// Polyline vertex store.

int CBrenzCAD::NuevoIdPolilinea()
{
    Cerrojo cerrojo(m_cerrojo);
    // Ids run 0, 1, 2 and so on within this window; two windows can give the same one.
    return m_siguienteIdPolilinea++;
}

void CBrenzCAD::AnadirVertice(const Coord_t& vertice)
{
    Cerrojo cerrojo(m_cerrojo);
    m_vertices.Anadir(vertice);
}

void CBrenzCAD::Vertice(Coord_t* vertice, int indice) const
{
    *vertice = m_vertices.ElementoConst(indice);
}

// Remembered layer visibility.

void CBrenzCAD::GuardarVisibilidadCapas()
{
    Cerrojo cerrojo(m_cerrojo);
    for (int i = 0; i < m_capas.NumCapas(); i++) {
        const CCapaCAD& capa = m_capas.Capa(i);
        // A skipped layer is not erased from the shared memory: whatever was remembered for it
        // earlier stays.
        if (!EsCapaEstado(capa.Nombre()) && !capa.VisibilidadDeVista())
            VisibilidadCapasRecordada().Recordar(capa.Nombre(), capa.Visible());
    }
}

void CBrenzCAD::RestaurarVisibilidadCapas()
{
    Cerrojo cerrojo(m_cerrojo);
    const ListaControlCapas& recordada = VisibilidadCapasRecordada();
    for (int i = 0; i < recordada.NumElementos(); i++) {
        char nombre[LONGITUD_NOMBRE_CAPA_CAD];
        bool visible;
        recordada.Leer(nombre, &visible, i);
        // A remembered layer missing here is created empty, so that items added to it later
        // already find its visibility set.
        AnadirCapa(nombre);
        // Passing false clears any host's mark, so the next save writes this layer back unless the
        // host changes it again.
        CambiarVisibilidadCapa(nombre, visible, false);
    }
}

void CBrenzCAD::OlvidarVisibilidadCapas()
{
    VisibilidadCapasRecordada().Vaciar();
}

// Saved view of the drawing window dialog.

void CBrenzCAD::GuardarVistaEstatica(int guardar)
{
    if (guardar != 1)
        return;
    Cerrojo cerrojo(m_cerrojo);
    VistaEstatica& v = VistaGuardada();
    v.escala = m_escala;
    // The factor is shared with the factor picker, so saving a view also changes what
    // FactorVerticalProceso answers.
    FactorVerticalGlobal() = m_factorVertical;
    v.ventana = m_ventana;
    v.altoFranja = m_altoFranja;
}

// Only the value 1 acts. Before any save or choice of factor, the window gets no view and factor 5
// instead of its own initial 1.
void CBrenzCAD::RecuperarVistaEstatica(int recuperar)
{
    if (recuperar != 1)
        return;
    Cerrojo cerrojo(m_cerrojo);
    const VistaEstatica& v = VistaGuardada();
    m_escala = v.escala;
    m_factorVertical = FactorVerticalGlobal();
    m_ventana = v.ventana;
    m_altoFranja = v.altoFranja;
}

// Resets the scale, window and strip height; the vertical factor is kept apart and survives.
void CBrenzCAD::BorrarVistaEstatica(int borrar)
{
    if (borrar == 1)
        VistaGuardada() = VistaEstatica();
}

int CBrenzCAD::FactorVerticalProceso()
{
    return FactorVerticalGlobal();
}

// Open windows keep their own m_factorVertical; one takes this value when it calls
// RecuperarVistaEstatica(1).
void CBrenzCAD::FijarFactorVerticalProceso(int factor)
{
    FactorVerticalGlobal() = factor;
}
