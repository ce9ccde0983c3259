// The base dialog's pop-up menus, pointer and keyboard handling of its
// painted elements, command routing, and OK and Cancel through the closing
// worker.
#include <cstdlib>

#include "app/Configuracion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/EquipoLineaEstado.h"
#include "app/dialogs/EstiloDialogo.h"

namespace {

// Starting distance for the search in Mover. A candidate farther away than this is never chosen,
// so it must exceed the largest gap between two elements.
constexpr int SinCandidato = 30000;

} // namespace

// Must run before a new menu is filled, because AnadirOpcionMenu and MostrarMenu both return at
// once while m_menus[0] exists. Command identifiers start again from PrimerComandoMenu.
void CDialogoBRENZO::IniciarMenu()
{
    for (int i = 0; i < m_numMenus && i < NumMenusPopup; ++i) {
        if (m_menus[i] != nullptr) {
            m_menus[i]->DestroyMenu();
            delete m_menus[i];
            m_menus[i] = nullptr;
        }
    }
    m_numMenus = 0;
    m_opciones.Reiniciar();
    m_siguienteComando = PrimerComandoMenu;
}

void CDialogoBRENZO::AnadirOpcionMenu(int tipo, const char* texto, FuncionBoton funcion, void* contexto, int valor)
{
    if (m_menus[0] != nullptr)
        return;
    COpcionPopup opcion(tipo, texto, funcion, contexto, valor);
    if (tipo == OPCION_ORDEN)
        opcion.FijarIdentificador(m_siguienteComando++);
    m_opciones.Anadir(opcion);
}

// Turns the flat option list into nested menus by recursion. Type 2 opens a submenu and type 4
// closes it; indice is shared by the levels, and pila holds the slots of the menus still open. For
// the types 0, 2, 0, 4, 0 the first option goes to slot 0, the third to slot 1, the type 4 entry
// hangs slot 1 from slot 0, and the last option goes to slot 0 again.
void CDialogoBRENZO::ConstruirMenu(int& indice, int* pila, int& alto)
{
    if (m_numMenus >= NumMenusPopup)
        return;
    const int slot = m_numMenus++;
    m_menus[slot] = new CColorMenu(EstiloDialogo.fuentePopup, EstiloDialogo.tamanoFuentePopup,
                                   EstiloDialogo.textoPopup, EstiloDialogo.fondoPopup, EstiloDialogo.barraTitulo,
                                   EstiloDialogo.textoTitulo);
    m_menus[slot]->CreatePopupMenu();
    pila[alto++] = slot;
    while (indice < m_opciones.NumElementos()) {
        const COpcionPopup& opcion = m_opciones[indice];
        switch (opcion.Tipo()) {
        case 2:
            ++indice;
            ConstruirMenu(indice, pila, alto);
            // The recursion returns with indice still on the closing entry, so it is stepped over
            // here.
            ++indice;
            break;
        case 4:
            // The parent receives the closing entry together with the submenu's handle. With just
            // the root open there is no parent, and the build ends.
            if (alto >= 2)
                m_menus[pila[alto - 2]]->AnadirOpcion(opcion, m_menus[pila[alto - 1]]->GetSafeHmenu());
            --alto;
            return;
        default:
            m_menus[pila[alto - 1]]->AnadirOpcion(opcion, nullptr);
            ++indice;
            break;
        }
    }
}

void CDialogoBRENZO::MostrarMenu()
{
    if (m_menus[0] != nullptr || m_opciones.NumElementos() == 0)
        return;
    int indice = 0;
    int pila[NumMenusPopup] = {};
    int alto = 0;
    ConstruirMenu(indice, pila, alto);
    // On the device the dialog is the screen: the menu opens centred on it,
    // its top at the middle (the main window's pop-ups too). A title-bar
    // button's menu drops from that button instead.
    CRect cliente;
    GetClientRect(&cliente);
    CPoint punto = cliente.CenterPoint();
    UINT alineacion = TPM_CENTERALIGN;
    // EjecutarElemento sets m_elementoActivo while an element's function runs, so this case serves
    // a menu opened from inside that function.
    if (m_elementoActivo >= 0 && m_elementoActivo < m_elementos.NumElementos()
        && m_elementos[m_elementoActivo].Tipo() == 0) {
        const CRect boton = m_elementos[m_elementoActivo].Rectangulo();
        punto = CPoint(boton.left, boton.bottom);
        alineacion = TPM_LEFTALIGN;
    }
    ClientToScreen(&punto);
    m_menus[0]->TrackPopupMenu(alineacion | TPM_TOPALIGN | TPM_LEFTBUTTON, punto.x, punto.y, this);
    // A tap outside that closed the menu is still held: its release must not
    // press the button under it. Closed by Escape, or by a tap already
    // released, nothing is pending and the next tap is the user's.
    m_tragarClic = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? 1 : 0;
}

void CDialogoBRENZO::EjecutarElemento(int i)
{
    m_elementoActivo = i;
    m_elementos[i].Ejecutar();
    m_elementoActivo = -1;
}

void CDialogoBRENZO::EjecutarOpcionMenu(UINT comando)
{
    for (int i = 0; i < m_opciones.NumElementos(); ++i) {
        COpcionPopup& opcion = m_opciones[i];
        if (opcion.Tipo() == 0 && opcion.Identificador() == static_cast<int>(comando)) {
            // Choosing an option completes the tap, so the next one must not be swallowed.
            m_tragarClic = 0;
            opcion.Ejecutar();
            // Leaving at once matters: the function may have called IniciarMenu and emptied the
            // list being walked.
            return;
        }
    }
}

BOOL CDialogoBRENZO::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero lParam rules out control notifications, and a value under 65536 has a zero high word,
    // as menu commands do. An accelerator's 0x10005, for example, goes just to the base class.
    if (lParam == 0 && wParam < 65536)
        EjecutarOpcionMenu(static_cast<UINT>(wParam));
    return CDialog::OnCommand(wParam, lParam);
}

// The highlight is not kept as an index: it is the first navigable element with an image whose
// state is 2. State 0 is the normal look and 1 the pressed one. The result is -1 when nothing is
// highlighted.
int CDialogoBRENZO::BotonResaltado()
{
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        const CBoton& b = m_elementos[i];
        if (b.Navegable() && b.Estado() == 2 && ImagenDeTipo(b.Tipo()) != nullptr)
            return i;
    }
    return -1;
}

int CDialogoBRENZO::PrimerNavegable()
{
    for (int i = 0; i < m_elementos.NumElementos(); ++i)
        if (m_elementos[i].Navegable() && ImagenDeTipo(m_elementos[i].Tipo()) != nullptr)
            return i;
    return -1;
}

void CDialogoBRENZO::DibujarElemento(int i, int estado)
{
    CBoton& b = m_elementos[i];
    if (CDC* imagen = ImagenDeTipo(b.Tipo()))
        b.Dibujar(imagen, estado);
}

// The highlight does not wrap directly: past the last navigable element it goes out, and the next
// call starts from the first. With three buttons, repeated calls give 0, 1, 2, none, 0.
void CDialogoBRENZO::SiguienteBoton()
{
    const int actual = BotonResaltado();
    if (actual < 0) {
        const int primero = PrimerNavegable();
        if (primero < 0)
            return;
        DibujarElemento(primero, 2);
        CopiarImagenes();
        return;
    }
    DibujarElemento(actual, 0);
    for (int i = actual + 1; i < m_elementos.NumElementos(); ++i) {
        if (m_elementos[i].Navegable() && ImagenDeTipo(m_elementos[i].Tipo()) != nullptr) {
            DibujarElemento(i, 2);
            break;
        }
    }
    CopiarImagenes();
}

void CDialogoBRENZO::PulsarBotonResaltado()
{
    const int i = BotonResaltado();
    if (i < 0)
        return;
    // The centre stands in for a tap position, as in SoltarEnPunto, so the function finds the same
    // kind of point from keyboard and pointer.
    m_ultimoPunto = m_elementos[i].Centro();
    DibujarElemento(i, 1);
    CopiarImagenes();
    EjecutarElemento(i);
    DibujarElemento(i, 2);
    CopiarImagenes();
}

// Left and right consider elements at exactly the same height; up and down compare the vertical
// distance alone. From (10,100), Up prefers an element of another type at (80,70), distance 30, to
// one of the same type at (10,40), distance 60. Without a candidate the highlight stays where it
// is.
void CDialogoBRENZO::Mover(UINT tecla)
{
    const int actual = BotonResaltado();
    if (actual < 0) {
        SiguienteBoton();
        return;
    }
    const CBoton& c = m_elementos[actual];
    const CPoint pc = c.Posicion();
    int mejor = -1;
    int mejorDistancia = SinCandidato;
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        const CBoton& b = m_elementos[i];
        if (i == actual || !b.Navegable() || ImagenDeTipo(b.Tipo()) == nullptr)
            continue;
        const CPoint p = b.Posicion();
        const bool mismaColumna = p.x == pc.x || b.Tipo() != c.Tipo();
        bool candidato = false;
        int distancia = 0;
        switch (tecla) {
        case VK_LEFT: candidato = p.y == pc.y && p.x < pc.x; distancia = std::abs(p.x - pc.x); break;
        case VK_RIGHT: candidato = p.y == pc.y && p.x > pc.x; distancia = std::abs(p.x - pc.x); break;
        case VK_UP: candidato = p.y < pc.y && mismaColumna; distancia = std::abs(p.y - pc.y); break;
        default: candidato = p.y > pc.y && mismaColumna; distancia = std::abs(p.y - pc.y); break;
        }
        // At equal distance the later element wins.
        if (candidato && distancia <= mejorDistancia) {
            mejor = i;
            mejorDistancia = distancia;
        }
    }
    if (mejor < 0)
        return;
    DibujarElemento(actual, 0);
    DibujarElemento(mejor, 2);
    CopiarImagenes();
}

BOOL CDialogoBRENZO::PreTranslateMessage(MSG* msg)
{
    if (m_navegacionTeclado && msg->message == WM_KEYDOWN) {
        const UINT tecla = static_cast<UINT>(msg->wParam);
        const bool navegacion = tecla == VK_TAB || tecla == VK_RETURN || tecla == VK_LEFT || tecla == VK_UP ||
                                tecla == VK_RIGHT || tecla == VK_DOWN;
        // Consumed here, these keys never reach the dialog's default focus and button handling.
        // With no painted elements they are recorded in m_ultimaTecla and passed on like other
        // keys.
        if (navegacion && m_elementos.NumElementos() > 0) {
            switch (tecla) {
            case VK_TAB: SiguienteBoton(); break;
            case VK_RETURN: PulsarBotonResaltado(); break;
            default: Mover(tecla); break;
            }
            return TRUE;
        }
        m_ultimaTecla = static_cast<int>(tecla);
    }
    return CDialog::PreTranslateMessage(msg);
}

// Serves both press and drag: navigable elements under the point look pressed and the others
// return to state 0, which also removes a keyboard highlight. Nothing is executed before the
// release.
void CDialogoBRENZO::PulsarEnPunto(CPoint punto)
{
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        const CBoton& b = m_elementos[i];
        if (!b.Navegable() || ImagenDeTipo(b.Tipo()) == nullptr)
            continue;
        if (b.Contiene(punto))
            DibujarElemento(i, 1);
        else if (b.Estado() != 0)
            DibujarElemento(i, 0);
    }
    CopiarImagenes();
}

// Runs the first element with an image that contains the point, then stops. Elements that are not
// navigable run too, but their look is left alone.
void CDialogoBRENZO::SoltarEnPunto(CPoint punto)
{
    m_ultimoPunto = punto;
    for (int i = 0; i < m_elementos.NumElementos(); ++i) {
        if (!m_elementos[i].Contiene(punto) || ImagenDeTipo(m_elementos[i].Tipo()) == nullptr)
            continue;
        const bool navegable = m_elementos[i].Navegable();
        m_ultimoPunto = m_elementos[i].Centro();
        if (navegable)
            DibujarElemento(i, 1);
        CopiarImagenes();
        EjecutarElemento(i);
        if (navegable)
            DibujarElemento(i, 2);
        CopiarImagenes();
        return;
    }
}

void CDialogoBRENZO::OnLButtonDown(UINT flags, CPoint punto)
{
    if (!m_tragarClic)
        PulsarEnPunto(punto);
    CDialog::OnLButtonDown(flags, punto);
}

void CDialogoBRENZO::OnMouseMove(UINT flags, CPoint punto)
{
    if (!m_tragarClic)
        PulsarEnPunto(punto);
    CDialog::OnMouseMove(flags, punto);
}

void CDialogoBRENZO::OnLButtonUp(UINT flags, CPoint punto)
{
    // The release of the tap that closed a menu clears the flag and does nothing else; until then
    // presses and moves are ignored as well.
    if (m_tragarClic)
        m_tragarClic = 0;
    else
        SoltarEnPunto(punto);
    CDialog::OnLButtonUp(flags, punto);
}

void CDialogoBRENZO::OnOK() { Cerrar(IDOK); }

void CDialogoBRENZO::OnCancel() { Cerrar(IDCANCEL); }

void CDialogoBRENZO::Cerrar(int resultado)
{
    DetenerTemporizadorEstado();
    m_fuenteGrande.DeleteObject();
    const int conRC2 = EquipoDeLineaEstado().TieneSoportaRC2();
    // In this case the dialog ends directly on this thread. The qualified calls skip this class's
    // own OnOK and OnCancel, which would lead straight back here.
    if (!conRC2 && ConfiguracionActual.mostrarBarraEstado == 0) {
        if (resultado == IDOK)
            CDialog::OnOK();
        else
            CDialog::OnCancel();
        return;
    }
    m_linea->peticionFin = 1;
    IniciarHiloCierre(m_linea, resultado, true, false);
    if (conRC2)
        EquipoDeLineaEstado().CerrarPuerto();
}
