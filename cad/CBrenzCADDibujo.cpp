// The drawing window's pipeline: regenerate, redraw, paint and the
// progressive drawing of the layers into the off-screen drawing buffer.
#include "cad/CBrenzCAD.h"
#include "platform/Clock.h"

namespace {

// A raster background not drawn yet while drawn items lie where it would
// cover them.
bool FondoPendienteSobreDibujo(CListaCapas& capas)
{
    bool fondoPendiente = false, dibujoHecho = false;
    for (int i = 0; i < capas.NumCapas(); i++) {
        const CCapaCAD& capa = capas.Capa(i);
        if (!capa.Visible())
            continue;
        if (capa.EsFondo())
            fondoPendiente = fondoPendiente || capa.Dibujados() < capa.NumElementos();
        else
            dibujoHecho = dibujoHecho || capa.Dibujados() > 0;
    }
    return fondoPendiente && dibujoHecho;
}

} // namespace

void CBrenzCAD::Regenerar()
{
    Cerrojo cerrojo(m_cerrojo);
    m_regeneracionPendiente = 1;
    LiberarBuffersDibujo();
    CrearBuffersDibujo();
    BorrarBuffers();
    CalcularTamanoFisico();
    if (m_recordarVisibilidad)
        RestaurarVisibilidadCapas();
}

void CBrenzCAD::Redibujar()
{
    Cerrojo cerrojo(m_cerrojo);
    // The first draw that finds items sets the view to their extents, within
    // the limits of the map scale, and remembers it.
    if (m_escala == ESCALA_NO_FIJADA && m_ventana.Ancho() == 0.0 && m_ventana.Alto() == 0.0) {
        if (m_regeneracionPendiente)
            Pintar();
        if (ContieneElementos()) {
            AjustarPrimeraVista();
            GuardarVista();
        }
    }
    m_regeneracionPendiente = 0;
    if (m_rejilla.Activa() && m_dibujo.Existe()) {
        BorrarBuffers();
        m_rejilla.Dibujar(this);
    }
    m_capas.FijarDibujados(0);
    Pintar();
}

void CBrenzCAD::Pintar()
{
    Cerrojo cerrojo(m_cerrojo);
    if (m_pintando) {
        MostrarPantalla();
        return;
    }
    struct Pintando {
        int& bandera;
        explicit Pintando(int& b) : bandera(b) { bandera = 1; }
        ~Pintando() { bandera = 0; }
    } pintando(m_pintando);
    if (m_regeneracionPendiente) {
        if (m_fondo.Existe())
            CopiarAVentana(0, 0, m_anchoVentana, m_altoVentana, m_fondo.DC(), 0, 0);
        MostrarPantalla();
        return;
    }
    m_escalaGrafica.ActualizarEscala(this);
    DibujarCapas();
    // A window without room below its strips has no drawing area to show.
    if (m_dibujo.Existe() && m_composicion.Existe()) {
        if (m_modo == MODO_DESIGNAR || m_modo == MODO_INFORMACION) {
            MostrarInfo();
        } else {
            m_composicion.DC()->BitBlt(0, 0, m_anchoDibujo, m_altoDibujo, m_dibujo.DC(), 0, 0, SRCCOPY);
            m_objetoMovil.Dibujar(this);
            m_brujula.Dibujar(this);
            CopiarAVentana(0, m_altoMenu, m_anchoDibujo, m_altoDibujo, m_composicion.DC(), 0, 0);
        }
    }
    m_escalaGrafica.Dibujar(this);
    if (m_menuActual != nullptr)
        m_menuActual->Pintar(this);
    MostrarPantalla();
}

void CBrenzCAD::DibujarCapas()
{
    Cerrojo cerrojo(m_cerrojo);
    if (!m_dibujo.Existe())
        return;
    // A window whose last items went away shows none of them any more.
    if (!ContieneElementos()) {
        if (!m_rejilla.Activa())
            BorrarBuffers();
        return;
    }
    // Raster backgrounds lie under the drawing whatever order their layers
    // came in: one that comes after items were drawn starts the picture afresh.
    if (FondoPendienteSobreDibujo(m_capas)) {
        m_capas.FijarDibujados(0);
        if (m_rejilla.Activa()) {
            BorrarBuffers();
            m_rejilla.Dibujar(this);
        }
    }
    const int dibujados = m_capas.Dibujados();
    const int total = m_capas.NumElementos();
    const bool desdeCero = dibujados == 0;
    DWORD inicio = 0;
    if (desdeCero) {
        inicio = GetTickCount();
        if (!m_rejilla.Activa())
            BorrarBuffers();
    }
    // The strip shows only while the last full draw suggests seconds of work.
    const unsigned long long estimado = static_cast<unsigned long long>(total - dibujados) * m_msUltimoDibujoCompleto
                                        / static_cast<unsigned long long>(total);
    IniciarProgreso(m_msUltimoDibujoCompleto != 0 && estimado <= MS_PROGRESO_VISIBLE ? 0 : total);
    for (const bool fondos : {true, false})
        for (int i = 0; i < m_capas.NumCapas(); i++) {
            CCapaCAD& capa = m_capas.Capa(i);
            if (capa.Visible() && capa.EsFondo() == fondos)
                capa.Dibujar(this);
        }
    if (desdeCero)
        m_msUltimoDibujoCompleto = GetTickCount() - inicio;
}
