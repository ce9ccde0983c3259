/*
 * A code entry built from up to three child controls: an editable code combo, a "+" button and a
 * suffix list. The parent window must pass its command notifications to Notificar, which leads
 * them to the matching action. The library is read into lista, which is then filtered and sorted
 * for the combo, while listaCompleta keeps the full set and is what gets written back to the file.
 * Codes added with "+" are joined by commas in the combo's text, and their suffix states wait in
 * comboSufijo->estados until ValidarListaCodigos uses and clears them.
 */
#include "survey/CComboSufCodigos.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "platform/Gdi.h"
#include "platform/TextCompare.h"
#include "survey/CCodigosDlg.h"

namespace {

// Size of the text buffers, terminator included. TextoCodigos and LeerCodigos write up to this
// much, so their callers must supply at least as much room.
constexpr int LONGITUD_TEXTO = 256;
// The window system's scroll bars on the handheld.
constexpr int ANCHO_BARRA_VERTICAL = 13;
constexpr int ALTO_BARRA_HORIZONTAL = 13;
constexpr int ANCHO_MAXIMO_DESPLEGABLE = 200;

// The suffix-list items, by what they mean.
const char* TextoPunto() { return LeeMensaje(0, 1, 7); }
const char* TextoInicio() { return LeeMensaje(0, 10, 27); }
const char* TextoSigue() { return LeeMensaje(0, 1, 15); }
const char* TextoFin() { return LeeMensaje(0, 10, 28); }
const char* TextoCierre() { return LeeMensaje(0, 10, 29); }

// The selected suffix is recognised by its visible label, so the labels must all differ from one
// another in the message texts.
bool Igual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

bool Portrait() { return GetSystemMetrics(SM_CXSCREEN) < GetSystemMetrics(SM_CYSCREEN); }

// A code reduced to what the library knows: first word, no line suffix, no marker.
void CodigoBase(char* codigo)
{
    PrimeraPalabra(codigo);
    QuitarSufijoCodigo(codigo);
    CodigoSinSufijo(codigo);
}

int TieneCaracterProhibido(const char* codigo)
{
    // The user is told here, so a caller that gets 1 only has to give up, with no message of its
    // own.
    if (EsNombreFicheroValido(codigo))
        return 0;
    MensajeAviso(1, 5, 137);
    return 1;
}

// The layer starts out equal to the code. The fields not set here stay at zero.
def_codigo_t NuevaDefinicion(const char* codigo, int tipo)
{
    def_codigo_t d{};
    CopiarTexto(d.codigo, codigo, sizeof d.codigo - 1);
    CopiarTexto(d.capa, codigo, sizeof d.capa - 1);
    d.tipo = tipo;
    return d;
}

// Widest item in the control's font, a scroll bar and a "0", at most 200 pixels.
void AjustarAnchoDesplegable(CComboBox& combo)
{
    CClientDC dc(&combo);
    // A fresh device context carries the system's default font; measured with that, the widths
    // would not fit what the combo draws. The former font goes back before the context is
    // destroyed.
    CFont* anterior = dc.SelectObject(combo.GetFont());
    int ancho = 0;
    CString texto;
    for (int i = 0; i < combo.GetCount(); ++i) {
        combo.GetLBText(i, texto);
        ancho = std::max(ancho, static_cast<int>(dc.GetTextExtent(texto).cx));
    }
    // With a widest item of 90 pixels and a "0" of 7, the list gets 90 + 13 + 7 = 110; a widest
    // item of 190 would give 210 and is held at 200.
    ancho += ANCHO_BARRA_VERTICAL + dc.GetTextExtent("0", 1).cx;
    dc.SelectObject(anterior);
    combo.SetDroppedWidth(static_cast<UINT>(std::min(ancho, ANCHO_MAXIMO_DESPLEGABLE)));
}

void CrearCombo(CComboBox& combo, DWORD estilo, const RECT& rect, CWnd* padre, UINT id)
{
    const int alto = rect.bottom - rect.top;
    // The height given when a combo is created includes its dropped list. A rectangle from 10 to
    // 30 is 20 high, so the bottom becomes 30 + 80 + 13 = 123.
    CRect desplegado(rect.left, rect.top, rect.right, rect.bottom + 4 * alto + ALTO_BARRA_HORIZONTAL);
    combo.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL | estilo, desplegado,
                 padre, id);
    combo.SetFont(padre->GetFont());
}

// Type 0 is a point code and offers only the point item. Type 1 is a line code and offers the four
// line items with "continue" selected. Any other value, such as -1 for a code not in the library,
// offers all five with the point selected; EditarTexto recognises that case by the count of 5.
void LlenarSufijos(CComboSuf& combo, int tipo)
{
    combo.ResetContent();
    if (tipo == 0) {
        combo.AddString(TextoPunto());
        combo.SetCurSel(0);
    } else if (tipo == 1) {
        for (const char* t : {TextoInicio(), TextoSigue(), TextoFin(), TextoCierre()})
            combo.AddString(t);
        combo.SetCurSel(1);
    } else {
        for (const char* t : {TextoPunto(), TextoInicio(), TextoSigue(), TextoFin(), TextoCierre()})
            combo.AddString(t);
        combo.SetCurSel(0);
    }
    AjustarAnchoDesplegable(combo);
}

} // namespace

// Whatever is not the point label counts as a line, an empty text included.
int EstadoDeTextoSufijo(const char* texto) { return Igual(texto, TextoPunto()) ? 0 : 1; }

// The combo keeps its own copy of the library to look up types. textoRelleno stands in for the
// code as long as no item is selected.
void CComboCodigos::FijarBiblioteca(const Vector<def_codigo_t>& lista, const char* textoRelleno)
{
    CopiarListaCodigos(lista, biblioteca);
    CopiarTexto(texto, textoRelleno, sizeof texto - 1);
    ActualizarSufijos(0);
}

void CComboCodigos::ActualizarSufijos(int cambioSeleccion)
{
    if (comboSufijo == nullptr)
        return;
    char mostrado[LONGITUD_TEXTO] = {};
    const int seleccion = GetCurSel();
    // While a selection change is being reported, the edit part may still show the old text, so
    // the code is taken from the list item. Without a selection the filling text is used, cut down
    // to its first code without suffix or marker.
    if (seleccion >= 0) {
        CString t;
        GetLBText(seleccion, t);
        CopiarTexto(mostrado, t.GetString(), sizeof mostrado - 1);
    } else {
        CopiarTexto(mostrado, texto, sizeof mostrado - 1);
        PrimerCodigo(mostrado);
        QuitarSufijoCodigo(mostrado);
        CodigoSinSufijo(mostrado);
    }
    // -1 remains when there is no code or the library does not know it. The search runs from the
    // end and ignores case, so among entries of the same name the last one decides.
    int tipo = -1;
    if (mostrado[0] != '\0')
        for (int i = biblioteca.NumElementos() - 1; i >= 0 && tipo < 0; --i)
            if (ostrel::platform::CompareNoCase(biblioteca[i].codigo, mostrado) == 0)
                tipo = biblioteca[i].tipo;
    LlenarSufijos(*comboSufijo, tipo);
    // Choosing another code replaces the whole text, so the states of codes added with "+" no
    // longer belong to anything. A refresh that is not the user's choice keeps them.
    if (cambioSeleccion && comboSufijo->conBotonMas)
        comboSufijo->estados.FijarNumElementos(0);
}

// Creates no controls: this form loads the library so that codes can be validated without a
// window.
CComboSufCodigos::CComboSufCodigos(int modo) : modo(modo)
{
    // An empty path marks that there is no library; LeerBiblioteca then reads nothing and the
    // validation methods write nothing.
    if (RutaCodigos(rutaBiblioteca) != 1)
        rutaBiblioteca[0] = '\0';
    LeerBiblioteca();
}

CComboSufCodigos::CComboSufCodigos(CWnd* padre, const RECT& rect, int modo, int conMas, int conSufijo,
                                   const char* texto)
    : padre(padre), conSufijo(conSufijo ? 1 : 0), modo(modo)
{
    if (RutaCodigos(rutaBiblioteca) != 1)
        rutaBiblioteca[0] = '\0';
    LeerBiblioteca();
    // Without a configuration the entry stays without controls, and the member is reset so that no
    // suffix list is promised. It needs "this" because the parameter of the same name hides it.
    if (!CargarConfiguracion(&ConfiguracionLeida)) {
        this->conSufijo = 0;
        return;
    }
    // Layout: the "+" button right of the code combo, then the suffix list.
    CRect codigos(rect);
    int boton = 25, ancho = 70;
    if (Portrait()) {
        codigos.right -= 9;
        boton = 20;
        ancho = 55;
    }
    // With codigos.right at 150 on a landscape screen, the button spans 151 to 176 and the suffix
    // list 180 to 250; without the button the list starts at 155. In portrait the combo ends at
    // 141, the button spans 142 to 162 and the list 166 to 221.
    const CRect mas(codigos.right + 1, codigos.top, codigos.right + boton + 1, codigos.top + boton);
    const int izquierda = conMas ? codigos.right + boton + 5 : codigos.right + 5;
    const CRect sufijo(izquierda, codigos.top, izquierda + ancho, codigos.bottom);
    // The suffix list is created first, because the button and the code combo both take a pointer
    // to it.
    if (conSufijo) {
        comboSufijo = new CComboSuf;
        comboSufijo->padre = padre;
        comboSufijo->conBotonMas = conMas ? 1 : 0;
        CrearCombo(*comboSufijo, CBS_DROPDOWNLIST, sufijo, padre, IDC_CSC_SUFIJO);
    }
    if (conMas) {
        botonMas = new CBotonMas;
        botonMas->padre = padre;
        botonMas->comboSufijo = comboSufijo;
        botonMas->modo = modo;
        botonMas->Create("+", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, mas, padre, IDC_CSC_MAS);
        botonMas->SetFont(padre->GetFont());
    }
    comboCodigos = new CComboCodigos;
    comboCodigos->padre = padre;
    comboCodigos->comboSufijo = comboSufijo;
    CrearCombo(*comboCodigos, CBS_DROPDOWN, codigos, padre, IDC_CSC_CODIGOS);
    RellenarCodigos(texto);
}

CComboSufCodigos::~CComboSufCodigos()
{
    // The suffix list goes last, since the other two hold a pointer to it. Controls that were not
    // created are null, which delete accepts.
    delete comboCodigos;
    delete botonMas;
    delete comboSufijo;
}

CSize CComboSufCodigos::TamanoBarras() const { return CSize(ANCHO_BARRA_VERTICAL, ALTO_BARRA_HORIZONTAL); }

void CComboSufCodigos::LeerBiblioteca()
{
    // A filled list is not read again, so repeated calls are cheap. To force a new read, lista
    // must be emptied first, as GuardarBiblioteca does.
    if (lista.NumElementos() != 0 || rutaBiblioteca[0] == '\0')
        return;
    int cuantos = 0;
    // The library is rewritten from what was read: a line passed over would be lost.
    bibliotecaEntera.Leer([&](LineasNoLeidas& noLeidas) { return LeerBibliotecaCodigos(cuantos, lista, rutaBiblioteca, &noLeidas); },
                          rutaBiblioteca);
    // Validation checks against every code known: a library rewritten from a
    // list without them would lose them.
    FusionarListaCodigos(lista, listaCompleta);
}

// A library something else wrote since it was read (the codes listing,
// another program) is read again first and the new codes join it: a rewrite
// from the copy read earlier would drop what was written there.
void CComboSufCodigos::GuardarBiblioteca(const Vector<def_codigo_t>& nuevas)
{
    if (!bibliotecaEntera.SinCambios()) {
        lista.FijarNumElementos(0);
        listaCompleta.FijarNumElementos(0);
        LeerBiblioteca();
        // If the new read was not complete, nothing is written; the lines that were passed over
        // would vanish from the file.
        if (!bibliotecaEntera.Entera())
            return;
        // The new read emptied both lists, so the new codes have to be put back before writing.
        FusionarListaCodigos(nuevas, lista);
        FusionarListaCodigos(nuevas, listaCompleta);
    }
    // Renewed only after a successful write, so that the entry's own rewrite is not taken next
    // time for a change made by something else.
    if (EscribirBibliotecaCodigos(listaCompleta.NumElementos(), listaCompleta, rutaBiblioteca))
        bibliotecaEntera.Renovar();
}

// TRUE means the notification was dealt with and the parent should stop there. An entry without
// controls handles nothing.
BOOL CComboSufCodigos::Notificar(UINT id, UINT codigo)
{
    if (comboCodigos == nullptr)
        return FALSE;
    if (id == IDC_CSC_CODIGOS && codigo == CBN_SELCHANGE) {
        comboCodigos->ActualizarSufijos(1);
        return TRUE;
    }
    // A text put by PonerTexto also raises this notification; the flag keeps it from reaching
    // EditarTexto, which would discard the "+" states and could reset the suffix list.
    if (id == IDC_CSC_CODIGOS && codigo == CBN_EDITCHANGE && !poniendoTexto) {
        EditarTexto();
        return TRUE;
    }
    if (id == IDC_CSC_SUFIJO && codigo == CBN_SELCHANGE && comboSufijo != nullptr) {
        ElegirSufijo();
        return TRUE;
    }
    if (id == IDC_CSC_MAS && codigo == BN_CLICKED && botonMas != nullptr) {
        PulsarMas();
        return TRUE;
    }
    return FALSE;
}

void CComboSufCodigos::RellenarCodigos(const char* texto)
{
    if (comboCodigos == nullptr)
        return;
    LeerBiblioteca();
    comboCodigos->ResetContent();
    if (lista.NumElementos() == 0) {
        comboCodigos->AddString(LeeMensaje(0, 6, 144));
    } else {
        // Must come before the filtering below: from there on lista may hold only part of the
        // codes, and listaCompleta is the one that still has the rest.
        FusionarListaCodigos(lista, listaCompleta);
        CargarConfiguracion(&ConfiguracionLeida);
        // In this mode the main entry offers only the reserved code, and further codes come
        // through "+". The dialog behind "+" builds its entry without that button, so there the
        // test fails and the ordered list is shown.
        if (modo == MODO_CODIGOS_LONGITUDINAL && botonMas != nullptr) {
            const int i = BuscarDefinicionCodigo(lista, ConfiguracionLeida.codReservLon);
            if (i >= 0) {
                // Copied out first, because the next line empties the list it lives in.
                const def_codigo_t reservado = lista[i];
                lista.FijarNumElementos(0);
                lista.Anadir(reservado);
            }
        } else {
            OrdenarCodigos();
        }
        for (int i = 0; i < lista.NumElementos(); ++i)
            comboCodigos->AddString(lista[i].codigo);
        if (texto != nullptr && texto[0] != '\0') {
            char sinMarca[LONGITUD_TEXTO];
            CopiarTexto(sinMarca, texto, sizeof sinMarca - 1);
            CodigoSinSufijo(sinMarca);
            // The search covers the whole list and ignores case. A code that is not listed is
            // still shown, as free text.
            const int i = comboCodigos->FindStringExact(-1, sinMarca);
            if (i >= 0)
                comboCodigos->SetCurSel(i);
            else
                PonerTexto(texto);
        }
    }
    AjustarAnchoDesplegable(*comboCodigos);
    // Comes after the selection has been made, because it refreshes the suffix list from the
    // selected item.
    if (comboSufijo != nullptr)
        comboCodigos->FijarBiblioteca(lista, texto != nullptr ? texto : "");
}

// Collects the code texts of the project's records in file order: from the points, the
// longitudinal profile or the field book's readings, according to the mode. One text may hold
// several codes, which OrdenarCodigos separates. A file that cannot be read leaves the list empty.
void CComboSufCodigos::LeerCodigosRecientes(Vector<codigo_t>& recientes)
{
    recientes.FijarNumElementos(0);
    char ruta[256];
    codigo_t c{};
    if (modo == MODO_CODIGOS_PUNTO || modo == MODO_CODIGOS_TODOS) {
        Vector<Pun_t> puntos;
        if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) == 1 && LeerFicheroPuntos(puntos, ruta))
            for (int i = 0; i < puntos.NumElementos(); ++i) {
                CopiarTexto(c.texto, puntos[i].codigo, sizeof c.texto - 1);
                recientes.Anadir(c);
            }
    } else if (modo == MODO_CODIGOS_LONGITUDINAL) {
        Vector<Lon_t> perfil;
        if (LeerRutaProyecto(ruta, TIPO_LONGITUDINAL, ProyectoActual) == 1 && LeerFicheroPerfil(perfil, ruta))
            for (int i = 0; i < perfil.NumElementos(); ++i) {
                CopiarTexto(c.texto, perfil[i].texto, sizeof c.texto - 1);
                recientes.Anadir(c);
            }
    } else if (modo == MODO_CODIGOS_ESTACION) {
        LevantamientoCompacto registros;
        Vector<int> lecturas;
        if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1 &&
            LeerFicheroLevantamiento(registros, ruta)) {
            IndicesLecturas(registros, lecturas);
            for (int i = 0; i < lecturas.NumElementos(); ++i) {
                CopiarTexto(c.texto, registros.Codigo(lecturas[i]), sizeof c.texto - 1);
                recientes.Anadir(c);
            }
        }
    }
}

void CComboSufCodigos::OrdenarCodigos()
{
    const int todos = modo == MODO_CODIGOS_TODOS;
    const int puntos = modo == MODO_CODIGOS_PUNTO || modo == MODO_CODIGOS_ESTACION;
    Vector<def_codigo_t> nueva(32);
    if (ConfiguracionLeida.OrdenCod != 0) {
        Vector<codigo_t> recientes;
        LeerCodigosRecientes(recientes);
        Vector<codigo_t> codigos;
        // Runs from the last record to the first, so that the codes used most recently head the
        // list: with three records, the codes of the third are taken first, then those of the
        // second.
        for (int r = recientes.NumElementos() - 1; r >= 0; --r) {
            SepararListaCodigos(recientes[r].texto, codigos);
            for (int i = 0; i < codigos.NumElementos(); ++i) {
                QuitarSufijoCodigo(codigos[i].texto);
                CodigoSinSufijo(codigos[i].texto);
                ExtraerDefinicionCodigo(lista, nueva, codigos[i].texto, conSufijo);
            }
        }
        // The codes not taken yet follow in library order. Without a suffix list there is no way
        // to mark a line, so only point codes, type 0, are offered.
        for (int i = 0; i < lista.NumElementos(); ++i)
            if (conSufijo || lista[i].tipo == 0)
                nueva.Anadir(lista[i]);
    } else {
        // Keeps the library's order. The mode for all codes takes each one, while the point and
        // station modes take just type 0.
        for (int i = 0; i < lista.NumElementos(); ++i)
            if (todos || (puntos && lista[i].tipo == 0))
                nueva.Anadir(lista[i]);
    }
    // From here lista is only what the combo shows; anything filtered out survives in
    // listaCompleta.
    CopiarListaCodigos(nueva, lista);
}

void CComboSufCodigos::EditarTexto()
{
    if (comboSufijo == nullptr)
        return;
    // Typed text may be a new code of either type, so all five suffixes are offered. A list that
    // already has them is left alone; otherwise each keystroke would undo the user's choice of
    // suffix.
    if (comboSufijo->GetCount() < 5)
        LlenarSufijos(*comboSufijo, -1);
    // The states gathered with "+" belong to the text as it was before the edit.
    if (botonMas != nullptr)
        comboSufijo->estados.FijarNumElementos(0);
}

void CComboSufCodigos::PonerTexto(const char* texto)
{
    // The layer reports any change of the text as the user's; a text put by
    // the entry itself is no edit of the user's.
    poniendoTexto = 1;
    comboCodigos->SetWindowText(texto);
    poniendoTexto = 0;
}

void CComboSufCodigos::TextoCodigos(char* texto) const
{
    // Gives a valid empty string even when there is no combo.
    texto[0] = '\0';
    if (comboCodigos != nullptr)
        comboCodigos->GetWindowText(texto, LONGITUD_TEXTO);
}

void CComboSufCodigos::ElegirSufijo()
{
    char texto[LONGITUD_TEXTO];
    TextoCodigos(texto);
    // The old suffix comes off first, so a new choice replaces it and does not pile up. "Point"
    // and "continue" add nothing below, which leaves the bare code.
    QuitarSufijoCodigo(texto);
    if (texto[0] == '\0')
        return;
    CString elegido;
    comboSufijo->GetWindowText(elegido);
    if (Igual(elegido, TextoInicio()))
        AnadirSufijoInicio(texto);
    else if (Igual(elegido, TextoFin()))
        AnadirSufijoFin(texto);
    else if (Igual(elegido, TextoCierre()))
        AnadirSufijoCierre(texto);
    PonerTexto(texto);
}

void CComboSufCodigos::PulsarMas()
{
    char texto[LONGITUD_TEXTO];
    TextoCodigos(texto);
    CString sufijo;
    // Read before the dialog runs and the list is rebuilt, because the choice made for the first
    // code decides which item remains at the end.
    if (comboSufijo != nullptr)
        comboSufijo->GetWindowText(sufijo);
    // At 255 characters the buffer is full and no further code would fit.
    if (std::strlen(texto) >= LONGITUD_TEXTO - 1)
        return;
    CCodigosDlg dialogo(padre);
    // The inner entry has no "+" of its own, so these dialogs cannot nest.
    dialogo.mostrarMas = 0;
    dialogo.mostrarSufijo = conSufijo;
    dialogo.tipoDatos = modo;
    CopiarTexto(dialogo.codigo, texto, sizeof dialogo.codigo - 1);
    PrimerCodigoSinSufijo(dialogo.codigo);
    CodigoSinSufijo(dialogo.codigo);
    if (dialogo.DoModal() != IDOK || dialogo.codigo[0] == '\0')
        return;
    std::string nuevo;
    if (texto[0] == '\0') {
        nuevo = dialogo.codigo;
    } else if (modo == MODO_CODIGOS_LONGITUDINAL) {
        // This mode keeps the first code and a single added one: "R,A" plus "B" gives "R,B",
        // whereas the other modes give "R,A,B".
        PrimerCodigo(texto);
        nuevo = std::string(texto) + "," + dialogo.codigo;
    } else {
        nuevo = std::string(texto) + "," + dialogo.codigo;
    }
    PonerTexto(nuevo.c_str());
    if (comboSufijo == nullptr)
        return;
    const bool deLinea = Igual(sufijo, TextoInicio()) || Igual(sufijo, TextoFin()) || Igual(sufijo, TextoCierre()) ||
                         Igual(sufijo, TextoSigue());
    // The list shrinks to one item: "continue" if any line suffix was selected, otherwise the
    // point. The suffix of the first code can then no longer be changed from the list.
    comboSufijo->ResetContent();
    comboSufijo->AddString(deLinea ? TextoSigue() : TextoPunto());
    comboSufijo->SetCurSel(0);
    // States are stored from the second code on: ValidarListaCodigos reads estados[i - 1] for code
    // i.
    comboSufijo->estados.Anadir(dialogo.estadoSufijo);
}

int CComboSufCodigos::ValidarCodigo(char* codigo)
{
    if (TieneCaracterProhibido(codigo))
        return 0;
    // A line suffix on the code makes it type 1, a line; without one it is type 0, a point. This
    // has to be found out before CodigoBase removes the suffix from the copy.
    const int tipo = TieneSufijoCodigo(codigo) ? 1 : 0;
    char base[LONGITUD_TEXTO];
    CopiarTexto(base, codigo, sizeof base - 1);
    CodigoBase(base);
    const int comprobado = ComprobarTipoCodigo(lista, base, tipo);
    if (comprobado == -1)
        return 0;
    // Only a result of 0 leads to a new entry, and only when the configuration asks for it and the
    // library was read whole. In the other cases the code is accepted without touching the file.
    if (comprobado == 0 && ConfiguracionActual.CheckCod && rutaBiblioteca[0] != '\0' && bibliotecaEntera.Entera()) {
        // The working list may be filtered: the library is written from every code known.
        Vector<def_codigo_t> nueva(1);
        nueva.Anadir(NuevaDefinicion(base, tipo));
        lista.Anadir(nueva[0]);
        listaCompleta.Anadir(nueva[0]);
        GuardarBiblioteca(nueva);
        MarcarCodigo(codigo);
    }
    return 1;
}

int CComboSufCodigos::ValidarListaCodigos(char* texto)
{
    Vector<codigo_t> codigos;
    SepararListaCodigos(texto, codigos);
    char resultado[LONGITUD_TEXTO] = {};
    if (codigos.NumElementos() > 0)
        CopiarTexto(resultado, codigos[0].texto, sizeof resultado - 1);
    int estado = 0;
    if (comboSufijo != nullptr) {
        // EstadoSufijo gives 1 for start, continue, end and close alike, so selecting that state
        // again moves a line on to "continue", ready for the next point.
        estado = EstadoSufijo();
        SeleccionarEstadoSufijo(estado);
        MostrarCodigo(resultado);
    }
    CargarConfiguracion(&ConfiguracionLeida);
    Vector<def_codigo_t> nuevas(4);
    for (int i = 0; i < codigos.NumElementos(); ++i) {
        char* codigo = codigos[i].texto;
        if (TieneCaracterProhibido(codigo))
            return 0;
        // With a suffix list, the first code uses the list's state and code i uses estados[i - 1].
        // If states run out, the previous one carries on: for "A,B,C" with the single state 1, B
        // takes 1 and C keeps it.
        if (comboSufijo == nullptr) {
            // Without a suffix list the code's own suffix says whether it is a line.
            char probado[LONGITUD_TEXTO];
            CopiarTexto(probado, codigo, sizeof probado - 1);
            estado = TieneSufijoCodigo(probado);
        } else if (i >= 1 && comboSufijo->estados.NumElementos() > i - 1) {
            estado = comboSufijo->estados[i - 1];
        }
        CodigoBase(codigo);
        if (i == 0)
            CopiarTexto(resultado, codigo, sizeof resultado - 1);
        // The reserved code is accepted as it is: its type is not checked and it is not added to
        // the library.
        if (modo == MODO_CODIGOS_LONGITUDINAL &&
            ostrel::platform::CompareNoCase(codigo, ConfiguracionLeida.codReservLon) == 0)
            continue;
        const int comprobado = ComprobarTipoCodigo(listaCompleta, codigo, estado);
        if (comprobado == -1)
            return 0;
        // A new code joins both lists at once, so a repeat later in the same text is checked
        // against a list that has it. nuevas gathers the additions for a single write after the
        // loop.
        if (comprobado == 0 && ConfiguracionActual.CheckCod && codigo[0] != '\0') {
            listaCompleta.Anadir(NuevaDefinicion(codigo, estado));
            lista.Anadir(NuevaDefinicion(codigo, estado));
            nuevas.Anadir(NuevaDefinicion(codigo, estado));
        }
    }
    if (nuevas.NumElementos() > 0 && rutaBiblioteca[0] != '\0' && bibliotecaEntera.Entera()) {
        GuardarBiblioteca(nuevas);
        MarcarCodigo(resultado);
    }
    // On success only the first code is handed back, so "A,B" returns as "A". The buffer must have
    // room for the whole of resultado. A refusal returns earlier and leaves texto unchanged.
    std::strcpy(texto, resultado);
    MostrarCodigo(texto);
    if (comboCodigos != nullptr)
        comboCodigos->ActualizarSufijos(0);
    // The states were needed in the loop above; the next text starts without any.
    if (comboSufijo != nullptr)
        comboSufijo->estados.FijarNumElementos(0);
    return 1;
}

void CComboSufCodigos::LeerCodigos(char* texto)
{
    TextoCodigos(texto);
    Vector<codigo_t> codigos;
    SepararListaCodigos(texto, codigos);
    if (codigos.NumElementos() == 0)
        return;
    std::string unidos;
    for (int i = 0; i < codigos.NumElementos(); ++i) {
        // The old marker is removed before MarcarCodigo is applied, so passing through here again
        // does not add a second one.
        CodigoSinSufijo(codigos[i].texto);
        MarcarCodigo(codigos[i].texto);
        if (i > 0)
            unidos += ",";
        unidos += codigos[i].texto;
    }
    CopiarTexto(texto, unidos.c_str(), LONGITUD_TEXTO - 1);
}

void CComboSufCodigos::MostrarCodigo(const char* texto)
{
    if (comboCodigos == nullptr)
        return;
    // The selection is cleared as well as the text, because ActualizarSufijos prefers a selected
    // item to any text.
    if (texto[0] == '\0') {
        comboCodigos->SetCurSel(-1);
        PonerTexto("");
        return;
    }
    char codigo[LONGITUD_TEXTO];
    // Works on a copy, so the caller's text keeps its line suffix while the combo shows the code
    // without it.
    CopiarTexto(codigo, texto, sizeof codigo - 1);
    RecortarCodigo(codigo);
    QuitarSufijoCodigo(codigo);
    CodigoSinSufijo(codigo);
    MarcarCodigo(codigo);
    PonerTexto(codigo);
}

void CComboSufCodigos::FijarCodigo(const char* listaCodigos, char* codigo)
{
    char primero[LONGITUD_TEXTO];
    CopiarTexto(primero, listaCodigos, sizeof primero - 1);
    PrimerCodigo(primero);
    // Only a code that ended or closed a line needs changing: the next point with that code begins
    // a new line, so the suffix is exchanged for the start one. Other codes are left as they are.
    if (!TieneSufijoFin(primero) && !TieneSufijoCierre(primero))
        return;
    QuitarSufijoCodigo(primero);
    AnadirSufijoInicio(primero);
    SeleccionarSufijoInicio();
    if (comboCodigos != nullptr)
        PonerTexto(primero);
    // codigo is an optional output, rewritten only if it already held a code. Its buffer must have
    // room for primero.
    if (codigo != nullptr && codigo[0] != '\0')
        std::strcpy(codigo, primero);
}

void CComboSufCodigos::FijarCodigoReservado(int conInicio)
{
    // The configuration is loaded again so that the reserved code shown is the current one.
    if (comboCodigos == nullptr || !CargarConfiguracion(&ConfiguracionLeida))
        return;
    char codigo[LONGITUD_TEXTO];
    CopiarTexto(codigo, ConfiguracionLeida.codReservLon, sizeof codigo - 1);
    if (conInicio)
        AnadirSufijoInicio(codigo);
    PonerTexto(codigo);
}

void CComboSufCodigos::FijarTexto(const char* texto)
{
    if (comboCodigos != nullptr)
        PonerTexto(texto);
}

int CComboSufCodigos::EstadoSufijo() const
{
    // -1 means there is no suffix list, which differs from 0 for a point and 1 for a line.
    if (comboSufijo == nullptr)
        return -1;
    CString texto;
    comboSufijo->GetWindowText(texto);
    return EstadoDeTextoSufijo(texto);
}

void CComboSufCodigos::SeleccionarEstadoSufijo(int estado)
{
    // Any state other than 0 selects "continue", -1 included. If the list does not hold the wanted
    // item, SelectString leaves the selection as it was.
    if (comboSufijo != nullptr)
        comboSufijo->SelectString(-1, estado != 0 ? TextoSigue() : TextoPunto());
}

void CComboSufCodigos::SeleccionarSufijoInicio()
{
    if (comboSufijo != nullptr)
        comboSufijo->SelectString(-1, TextoInicio());
}

void CComboSufCodigos::Deshabilitar()
{
    // The casts give the three pointers the common type the braced list needs. Controls that were
    // not created are null and are skipped.
    for (CWnd* w : {static_cast<CWnd*>(comboCodigos), static_cast<CWnd*>(comboSufijo), static_cast<CWnd*>(botonMas)})
        if (w != nullptr)
            w->EnableWindow(FALSE);
}

void CComboSufCodigos::Habilitar()
{
    for (CWnd* w : {static_cast<CWnd*>(comboCodigos), static_cast<CWnd*>(comboSufijo), static_cast<CWnd*>(botonMas)})
        if (w != nullptr)
            w->EnableWindow(TRUE);
}
