/*
 * Lays out a strip of square options along the top of the drawing window and turns clicks into
 * callbacks. The options are added first; Disponer then gives them their cells and draws them into
 * an off-screen strip, which Pintar copies to the window. A click goes through PulsarEnPunto,
 * which releases a pressed group option before it runs the one hit. Callbacks run at once, or are
 * collected in the caller's list when one is passed.
 */
#include "cad/MenuCAD.h"

#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"

namespace {
constexpr COLORREF FONDO_FRANJA = RGB(255, 255, 255);
}

int CopiarBitmapRecurso(CDC* destino, int id, int x, int y)
{
    CBitmap bitmap;
    BITMAP info;
    // Id 0 stands for no bitmap: nothing is drawn and the answer is 0, as for a resource that does
    // not load.
    if (id == 0 || !bitmap.LoadBitmap(static_cast<UINT>(id)) || !bitmap.GetBitmap(&info))
        return 0;
    CDC origen;
    origen.CreateCompatibleDC(destino);
    CBitmap* anterior = origen.SelectObject(&bitmap);
    destino->BitBlt(x, y, info.bmWidth, info.bmHeight, &origen, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a context, so the old one goes back
    // before `bitmap` is destroyed.
    origen.SelectObject(anterior);
    return 1;
}

MenuCAD::~MenuCAD()
{
    m_franja.Liberar();
    m_opciones.Vaciar();
}

int MenuCAD::AnadirOpcion(int normal, int pulsado, FuncionMenuCAD funcion, void* propietario,
                          std::intptr_t argumento, bool conmutable, bool enGrupo)
{
    // The option gets no cell here; DisponerOpciones assigns it at the next layout.
    COpcionMenu opcion;
    opcion.FijarBitmaps(normal, pulsado);
    opcion.FijarCallback(funcion, propietario, argumento);
    opcion.FijarConmutable(conmutable);
    opcion.FijarEnGrupo(enGrupo);
    return m_opciones.Anadir(opcion);
}

// Appends to whatever options exist, so a second call would double them. The window is passed as
// the owner for each callback.
void MenuCAD::CrearOpcionesPrincipales(CBrenzCAD* v)
{
    AnadirOpcion(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, CBrenzCAD::MenuZoomExtension, v, 0, false, false);
    AnadirOpcion(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuZoomVentana, v, 0, false, false);
    AnadirOpcion(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuAmpliarZoom, v, 0, false, false);
    AnadirOpcion(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuReducirZoom, v, 0, false, false);
    AnadirOpcion(BMP_CAPAS, BMP_CAPAS_PULSADO, CBrenzCAD::MenuCapas, v, 0, false, false);
}

void MenuCAD::CrearOpcionesMedir(CBrenzCAD* v)
{
    AnadirOpcion(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, CBrenzCAD::MenuMedirZoomExtension, v, 0, false,
                 false);
    AnadirOpcion(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuMedirZoomVentana, v, 0, false, false);
    AnadirOpcion(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuMedirAmpliarZoom, v, 0, false, false);
    AnadirOpcion(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuMedirReducirZoom, v, 0, false, false);
    // The one toggle of this set: Ejecutar switches it between pressed and released at each press.
    AnadirOpcion(BMP_MEDIR_PUNTOS, BMP_MEDIR_PUNTOS_PULSADO, CBrenzCAD::MenuMedirPuntos, v, 0, true, false);
    AnadirOpcion(BMP_BORRAR_ULTIMO_PUNTO, BMP_BORRAR_ULTIMO_PUNTO_PULSADO, CBrenzCAD::MenuBorrarUltimoPunto, v, 0,
                 false, false);
    AnadirOpcion(BMP_CALCULAR_MEDICION, BMP_CALCULAR_MEDICION_PULSADO, CBrenzCAD::MenuCalcularMedicion, v, 0, false,
                 false);
    AnadirOpcion(BMP_TERMINAR_MEDICION, BMP_TERMINAR_MEDICION_PULSADO, CBrenzCAD::MenuTerminarMedicion, v, 0, false,
                 false);
}

void MenuCAD::Disponer(CBrenzCAD* ventana)
{
    DisponerOpciones(ventana);
}

void MenuCAD::DisponerOpciones(CBrenzCAD* ventana)
{
    m_franja.Liberar();
    int w, h;
    ventana->TamanoVentana(&w, &h);
    const int columnas = w / LADO_OPCION_MENU;
    const int filasQueCaben = h / LADO_OPCION_MENU;
    const int n = m_opciones.NumElementos();
    // Rows are rounded up: 8 options in 5 columns give (8 + 4) / 5 = 2 rows. A window narrower
    // than one cell has no columns, and the test avoids dividing by zero.
    const int alto = columnas > 0 ? LADO_OPCION_MENU * ((n + columnas - 1) / columnas) : 0;
    m_rectFranja.SetRect(0, 0, w, alto);
    if (m_franja.Crear(w, alto))
        m_franja.Rellenar(FONDO_FRANJA);
    if (columnas * filasQueCaben == 0)
        return;
    // Options that do not fit cannot be touched.
    for (int i = 0; i < n; i++)
        m_opciones[i].FijarRectangulo(0, 0, 0, 0);
    int x = 0, y = 0;
    for (int i = 0; i < n && i < columnas * filasQueCaben; i++) {
        COpcionMenu& opcion = m_opciones[i];
        opcion.FijarRectangulo(x, y, x + LADO_OPCION_MENU, y + LADO_OPCION_MENU);
        // A toggle that was pressed before the new layout is drawn pressed again.
        DibujarCelda(opcion, opcion.Pulsada() ? opcion.BitmapPulsado() : opcion.BitmapNormal());
        x += LADO_OPCION_MENU;
        // Wraps as soon as another whole cell would pass the right edge; a window exactly five
        // cells wide wraps after the fifth.
        if (x + LADO_OPCION_MENU > w) {
            x = 0;
            y += LADO_OPCION_MENU;
        }
        if (y + LADO_OPCION_MENU > h)
            break;
    }
    ventana->FijarAltoMenu(alto);
}

void MenuCAD::DibujarCelda(const COpcionMenu& opcion, int bitmap)
{
    if (!m_franja.Existe())
        return;
    int izquierda, arriba, derecha, abajo;
    opcion.Rectangulo(&izquierda, &arriba, &derecha, &abajo);
    CopiarBitmapRecurso(m_franja.DC(), bitmap, izquierda, arriba);
}

void MenuCAD::Pintar(CBrenzCAD* ventana)
{
    if (!m_franja.Existe())
        return;
    ventana->CopiarAVentana(0, 0, m_rectFranja.Width(), m_rectFranja.Height(), m_franja.DC(), 0, 0);
}

// The normal bitmap's id serves as the option's key; when two options share it, the first one
// added is found.
int MenuCAD::BuscarOpcion(int bitmapNormal) const
{
    for (int i = 0; i < m_opciones.NumElementos(); i++)
        if (m_opciones.ElementoConst(i).BitmapNormal() == bitmapNormal)
            return i;
    return -1;
}

void MenuCAD::Ejecutar(int indice, Vector<COpcionMenu>* diferidas)
{
    COpcionMenu& opcion = m_opciones[indice];
    // The toggle changes its mark and its cell before the callback runs. Only the off-screen strip
    // is redrawn here; Pintar brings it to the window.
    if (opcion.Conmutable()) {
        if (opcion.Pulsada()) {
            DibujarCelda(opcion, opcion.BitmapNormal());
            opcion.MarcarSoltada();
        } else {
            DibujarCelda(opcion, opcion.BitmapPulsado());
            opcion.MarcarPulsada();
        }
    }
    // A copy: the callback may add options and so move the vector's blocks.
    const COpcionMenu ejecutada = opcion;
    // With a list, the copy is queued for the caller to run later, and the toggle's state has
    // already changed by then.
    if (diferidas != nullptr)
        diferidas->Anadir(ejecutada);
    else
        ejecutada.Ejecutar();
}

void MenuCAD::PulsarEnPunto(const CPoint& punto, Vector<COpcionMenu>* diferidas)
{
    int indice = -1;
    for (int i = 0; i < m_opciones.NumElementos() && indice < 0; i++)
        if (m_opciones[i].Contiene(punto.x, punto.y))
            indice = i;
    if (indice < 0 || !m_opciones[indice].Habilitada())
        return;
    // Releasing first makes the old option's callback run, or be queued, ahead of the new one's.
    SoltarGrupo(indice, diferidas);
    Ejecutar(indice, diferidas);
}

void MenuCAD::PulsarOpcion(int bitmapNormal, Vector<COpcionMenu>* diferidas)
{
    const int indice = BuscarOpcion(bitmapNormal);
    if (indice >= 0)
        Ejecutar(indice, diferidas);
}

void MenuCAD::SoltarGrupo(int salvo, Vector<COpcionMenu>* diferidas)
{
    for (int i = 0; i < m_opciones.NumElementos(); i++) {
        const COpcionMenu& opcion = m_opciones[i];
        // The option being pressed is left out, or its toggle would flip here and again in
        // Ejecutar.
        if (i != salvo && opcion.EnGrupo() && opcion.Pulsada()) {
            // Release is a second press: Ejecutar flips a toggle back and runs its callback. The
            // loop ends there, so one call releases at most one option, and `opcion` is not used
            // after a callback that may have moved the vector's blocks.
            PulsarOpcion(opcion.BitmapNormal(), diferidas);
            return;
        }
    }
}

void MenuCAD::ResaltarEnPunto(const CPoint& punto, CBrenzCAD* ventana)
{
    if (!m_franja.Existe())
        return;
    for (int i = 1; i < m_opciones.NumElementos(); i++) {
        const COpcionMenu& opcion = m_opciones[i];
        if (!opcion.Contiene(punto.x, punto.y))
            continue;
        int izquierda, arriba, derecha, abajo;
        opcion.Rectangulo(&izquierda, &arriba, &derecha, &abajo);
        // Copying the whole strip wipes the highlight of an earlier cell. The pressed bitmap then
        // goes through a temporary image, so the strip keeps the option's real state.
        ventana->CopiarAVentana(0, 0, m_rectFranja.Width(), m_rectFranja.Height(), m_franja.DC(), 0, 0);
        ImagenMemoria celda;
        if (celda.Crear(LADO_OPCION_MENU, LADO_OPCION_MENU)) {
            celda.Rellenar(FONDO_FRANJA);
            CopiarBitmapRecurso(celda.DC(), opcion.BitmapPulsado(), 0, 0);
            ventana->CopiarAVentana(izquierda, arriba, LADO_OPCION_MENU, LADO_OPCION_MENU, celda.DC(), 0, 0);
        }
    }
}

void MenuCAD::HabilitarOpcion(int bitmapNormal)
{
    // A bitmap id that no option has is ignored.
    const int i = BuscarOpcion(bitmapNormal);
    if (i >= 0)
        m_opciones[i].Habilitar();
}

void MenuCAD::DeshabilitarOpcion(int bitmapNormal)
{
    const int i = BuscarOpcion(bitmapNormal);
    if (i >= 0)
        m_opciones[i].Deshabilitar();
}

void MenuCAD::FijarCallbackOpcion(int bitmapNormal, FuncionMenuCAD funcion, void* propietario,
                                  std::intptr_t argumento)
{
    // Only the callback changes; the option keeps its bitmaps, cell and pressed state.
    const int i = BuscarOpcion(bitmapNormal);
    if (i >= 0)
        m_opciones[i].FijarCallback(funcion, propietario, argumento);
}
