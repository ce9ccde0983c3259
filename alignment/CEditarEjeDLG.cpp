/*
 * Runs the dialog that edits an alignment table vertex by vertex. The file is loaded into a list,
 * which is handed to the controller methods the dialog inherits; a field that loses the focus is
 * checked and passed to them as text, and they show values back through the Mostrar methods.
 * ElementoActual is the index on screen, shared by every button. Moving to a vertex means working
 * out which fields it allows, then selecting it, in that order. The list reaches the disk in
 * GuardarFichero, on a search or on OK.
 */
#include "alignment/CEditarEjeDLG.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Cadenas.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "common/CBusquedaElemDLG.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "road/TablaEje.h"

// Six fields are taken as soon as they lose the focus. The length has no such handler: it is
// checked and entered when the user moves on with ">".
BEGIN_MESSAGE_MAP(CEditarEjeDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_EE_SIGUIENTE, OnSiguiente)
    ON_BN_CLICKED(IDC_EE_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_EE_ULTIMO, OnUltimo)
    ON_BN_CLICKED(IDC_EE_PRIMERO, OnPrimero)
    ON_BN_CLICKED(IDC_EE_BUSCAR, OnBuscar)
    ON_BN_CLICKED(IDC_EE_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_EE_CERRAR, OnCerrar)
    ON_BN_CLICKED(IDC_EE_REINICIAR, OnReiniciar)
    ON_EN_KILLFOCUS(IDC_EE_PK, OnKillFocusPk)
    ON_EN_KILLFOCUS(IDC_EE_X, OnKillFocusX)
    ON_EN_KILLFOCUS(IDC_EE_Y, OnKillFocusY)
    ON_EN_KILLFOCUS(IDC_EE_AZIMUT, OnKillFocusAzimut)
    ON_EN_KILLFOCUS(IDC_EE_PARAMETRO, OnKillFocusParametro)
    ON_EN_KILLFOCUS(IDC_EE_RADIO, OnKillFocusRadio)
END_MESSAGE_MAP()

namespace {

// The restart button is in this list but not in the one below, so once hidden it stays hidden when
// the navigation comes back. The ">" button is missing here because it is the way out of the first
// vertex.
constexpr int NAVEGACION_OCULTA[] = {IDC_EE_ANTERIOR, IDC_EE_BORRAR, IDC_EE_BUSCAR,
                                     IDC_EE_REINICIAR, IDC_EE_ULTIMO, IDC_EE_PRIMERO};
constexpr int NAVEGACION_EJE[] = {IDC_EE_SIGUIENTE, IDC_EE_ANTERIOR, IDC_EE_BORRAR,
                              IDC_EE_BUSCAR,    IDC_EE_ULTIMO,   IDC_EE_PRIMERO};

} // namespace

// FicheroEje must hold the table's path before the dialog opens, since OnInitDialog loads from it.
CEditarEjeDLG::CEditarEjeDLG(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_EJE, padre)
{
    FicheroEje[0] = '\0';
    reformateado[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

// The fields travel as text, so this exchange rejects nothing; numbers and limits are checked in
// CampoValido.
void CEditarEjeDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_EE_AZIMUT, azimut);
    DDX_Text(dx, IDC_EE_PARAMETRO, parametro);
    DDX_Text(dx, IDC_EE_PK, pk);
    DDX_Text(dx, IDC_EE_RADIO, radio);
    DDX_Text(dx, IDC_EE_X, x);
    DDX_Text(dx, IDC_EE_Y, y);
    DDX_Text(dx, IDC_EE_LONGITUD, longitud);
    DDX_Control(dx, IDC_EE_BUSCAR, botonBuscar);
    DDX_Control(dx, IDC_EE_BORRAR, botonBorrar);
}

BOOL CEditarEjeDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(3, 2, 13));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_EE_ETIQUETA_PK, LeeMensaje(3, 2, 14));
    SetDlgItemText(IDC_EE_ETIQUETA_X, LeeMensaje(0, 7, 46));
    SetDlgItemText(IDC_EE_ETIQUETA_Y, LeeMensaje(0, 7, 47));
    SetDlgItemText(IDC_EE_ETIQUETA_AZIMUT, LeeMensaje(3, 2, 15));
    SetDlgItemText(IDC_EE_ETIQUETA_PARAMETRO, LeeMensaje(3, 2, 16));
    SetDlgItemText(IDC_EE_ETIQUETA_RADIO, LeeMensaje(3, 2, 17));
    SetDlgItemText(IDC_EE_ETIQUETA_LONGITUD, LeeMensaje(3, 2, 18));

    // The list must be loaded and handed to the controller before any branch below selects or
    // inserts a vertex.
    CargarFichero();
    MostrarElemento(&lista);
    if (Modo == 1) {
        OnReiniciar();
    } else if (Modo == 2 || Modo == 3) {
        // An index of -1 asks for the last vertex. The mask is worked out before the selection
        // because MascaraCampos selects the previous vertex on its way; the other order would
        // leave the wrong one selected.
        if (ElementoActual == -1)
            ElementoActual = lista.NumElementos() - 1;
        const int mascara = MascaraCampos(ElementoActual);
        SeleccionarElemento(ElementoActual);
        MostrarCampos(mascara);
    } else {
        ElementoActual = 0;
        if (lista.NumElementos() == 0)
            LimpiarCampos();
        ActualizarBotonAnterior();
    }
    GetDlgItem(IDC_EE_ETIQUETA_LONGITUD)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_EE_LONGITUD)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_EE_REINICIAR)->ShowWindow(SW_HIDE);
    botonBuscar.LoadBitmaps(330, 0, 330);
    botonBorrar.LoadBitmaps(331, 0, 331);
    const int registros = ContarRegistros(FicheroEje);
    // A table with more than one record opens on its last vertex, unless another index was asked
    // for. Modo 3 is the exception that may stay on vertex 0.
    if (registros > 1 && ElementoActual == 0 && Modo != 3)
        OnUltimo();
    UpdateData(FALSE);
    // A new alignment is typed from its first field: the cursor waits there.
    if (Modo == 1 || registros < 1)
        EnfocarAlAbrir(IDC_EE_PK);
    return TRUE;
}

void CEditarEjeDLG::CargarFichero()
{
    const int n = ContarRegistros(FicheroEje);
    int i = 0;
    for (; i < n; ++i) {
        // Reading stops at the first record that fails or cannot be added, which leaves i below n
        // and marks the table as incomplete.
        Eje_t registro{};
        if (!LeerRegistro(FicheroEje, TIPO_EJE, &registro, i))
            break;
        VerticeEje v;
        v.DesdeRegistro(registro);
        AsignarTipo(&v);
        if (lista.Anadir(v) < 0)
            break;
    }
    // This note decides later whether the file may be rewritten: saving a partly read list would
    // lose the records that were not read. A negative count also marks it as not whole, while an
    // empty table counts as whole.
    tablaEntera.Anotar(n >= 0 && i == n ? 1 : 0, FicheroEje);
    if (i < n || n < 1)
        return;
    // Each length is the distance to the next chainage: chainages 0, 120 and 200 give 120 and 80.
    // The last vertex has no next one and keeps the length it came with.
    for (int k = 0; k + 1 < lista.NumElementos(); ++k)
        lista[k].Longitud = lista[k + 1].Pk - lista[k].Pk;
}

void CEditarEjeDLG::MostrarElemento(Eje* l)
{
    // The controller gets the list before anything is selected, since selection works on it. With
    // an empty list there is nothing to select, so the controller's own texts are shown with every
    // field enabled.
    AsignarEje(l);
    if (l->NumElementos() > 0) {
        SeleccionarElemento(ElementoActual);
    } else {
        MostrarPk(1, TextoPk());
        MostrarX(1, TextoX());
        MostrarY(1, TextoY());
        MostrarAzimut(1, TextoAzimut());
        MostrarParametro(1, TextoParametro());
        MostrarRadio(1, TextoRadio());
        MostrarLongitud(1, TextoLongitud());
    }
    Refrescar();
}

// ---------------------------------------------------------------------------
// The display.

void CEditarEjeDLG::Campo(CString& texto, int id, int habilitado, const char* valor)
{
    // UpdateData(FALSE) rewrites all the fields from their members, not just this one. Text typed
    // but not yet read with UpdateData(TRUE) would be lost, which is why the handlers read the
    // fields first.
    texto = valor;
    GetDlgItem(id)->EnableWindow(habilitado ? TRUE : FALSE);
    UpdateData(FALSE);
}

void CEditarEjeDLG::MostrarPk(int h, const char* t) { Campo(pk, IDC_EE_PK, h, t); }
void CEditarEjeDLG::MostrarX(int h, const char* t) { Campo(x, IDC_EE_X, h, t); }
void CEditarEjeDLG::MostrarY(int h, const char* t) { Campo(y, IDC_EE_Y, h, t); }
void CEditarEjeDLG::MostrarRadio(int h, const char* t) { Campo(radio, IDC_EE_RADIO, h, t); }
void CEditarEjeDLG::MostrarParametro(int h, const char* t) { Campo(parametro, IDC_EE_PARAMETRO, h, t); }
void CEditarEjeDLG::MostrarLongitud(int h, const char* t) { Campo(longitud, IDC_EE_LONGITUD, h, t); }

// Vertices hold azimuths in gon, while the user sees them in the chosen unit: in decimal degrees,
// 100 gon reads 90.000000. This sets the member alone; the caller sends it to the screen.
void CEditarEjeDLG::AzimutMostrado(double gon)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%0.6lf", GonAAngulo(UnidadAngulos, gon));
    azimut = texto;
}

// The text is the controller's own "%0.6lf" of the vertex's azimuth.
void CEditarEjeDLG::MostrarAzimut(int h, const char* t)
{
    AzimutMostrado(std::atof(t));
    GetDlgItem(IDC_EE_AZIMUT)->EnableWindow(h ? TRUE : FALSE);
    UpdateData(FALSE);
}

void CEditarEjeDLG::LimpiarCampos()
{
    azimut = parametro = pk = radio = x = y = longitud = "0.000";
    UpdateData(FALSE);
}

void CEditarEjeDLG::MostrarVertice(int i)
{
    // An index outside the list leaves the screen as it was.
    if (i < 0 || i >= lista.NumElementos())
        return;
    const VerticeEje& v = lista[i];
    char texto[64];
    auto poner = [&](CString& campo, double valor) {
        std::snprintf(texto, sizeof texto, "%0.3lf", valor);
        campo = texto;
    };
    poner(pk, v.Pk);
    poner(x, v.X);
    poner(y, v.Y);
    poner(parametro, v.Parametro);
    poner(radio, v.Radio);
    poner(longitud, v.Longitud);
    AzimutMostrado(v.Azimut);
    UpdateData(FALSE);
}

// The focus leaves the fields while the box is up: nothing is taken then.
void CEditarEjeDLG::MostrarError(const char* texto)
{
    avisando = true;
    ::MensajeError(texto);
    avisando = false;
}

// ---------------------------------------------------------------------------
// Fields.

const char* CEditarEjeDLG::Reformatear(double valor, const char* formato)
{
    // The result points to a buffer shared with AzimutEnGon, so it lasts until the next call of
    // either. Use it at once and do not hold two results together.
    std::snprintf(reformateado, sizeof reformateado, formato, valor);
    return reformateado;
}

// The way back from AzimutMostrado: the typed angle goes to the controller in gon, so 90 decimal
// degrees become "100.0000".
const char* CEditarEjeDLG::AzimutEnGon(double angulo)
{
    std::snprintf(reformateado, sizeof reformateado, "%0.4lf", AnguloAGon(UnidadAngulos, angulo));
    return reformateado;
}

// A field's limits: what the alignment table's reader takes back, and for
// the azimuth [0, 400) gon in the user's unit (left as a field, the
// controller tells an azimuth out of its range in words of its own).
int CEditarEjeDLG::CampoValido(const CString& texto, int id, bool dejado, double* valor)
{
    // Reading may put up a warning, and a refusal moves the cursor; both take the focus from a
    // field. The flag keeps CampoDejado from starting a second check inside this one.
    avisando = true;
    int valido = 0;
    // The upper limit is the largest azimuth below 400 that the four decimals of AzimutEnGon can
    // hold; 399.99999 would be written as 400.0000, a full turn.
    if (id == IDC_EE_AZIMUT)
        valido = dejado ? LeerAnguloTecleado(this, id, texto, valor, SIN_LIMITE_REAL, SIN_LIMITE_REAL)
                        : LeerAnguloTecleado(this, id, texto, valor, 0.0, GonAAngulo(UnidadAngulos, 399.9999));
    else
        valido = LeerRealTecleado(this, id, texto, valor, -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO);
    if (!valido)
        GotoDlgCtrl(GetDlgItem(id));
    avisando = false;
    return valido;
}

// A field left with a text that is no number within its limits keeps the
// cursor; nothing reaches the controller.
int CEditarEjeDLG::CampoDejado(const CString& texto, int id, double* valor)
{
    // The focus also leaves the fields while a warning is up, and as the
    // dialog ends.
    if (avisando || !ostrel::platform::IsModalRunning(*this))
        return 0;
    // The text parameter refers to the dialog's own member, so this call brings in what was just
    // typed. Without it the previous value would be checked.
    UpdateData(TRUE);
    rehusado = 0;
    if (CampoValido(texto, id, true, valor))
        return 1;
    // Field and text are both remembered, so that ValidarCampos can tell a refusal already
    // announced from a new mistake in the same field.
    rehusado = id;
    textoRehusado = texto;
    return 0;
}

void CEditarEjeDLG::OnKillFocusPk()
{
    double valor = 0.0;
    // The controller receives the checked number in fixed form, not the typed text: 12.34567
    // arrives as 12.346.
    if (CampoDejado(pk, IDC_EE_PK, &valor))
        EntrarPk(Reformatear(valor, "%0.3lf"));
}

void CEditarEjeDLG::OnKillFocusX()
{
    double valor = 0.0;
    if (CampoDejado(x, IDC_EE_X, &valor))
        EntrarX(Reformatear(valor, "%0.3lf"));
}

void CEditarEjeDLG::OnKillFocusY()
{
    double valor = 0.0;
    if (CampoDejado(y, IDC_EE_Y, &valor))
        EntrarY(Reformatear(valor, "%0.3lf"));
}

void CEditarEjeDLG::OnKillFocusAzimut()
{
    double valor = 0.0;
    // Unlike the other fields, the azimuth is converted on the way, because the controller works
    // in gon whatever unit is shown.
    if (CampoDejado(azimut, IDC_EE_AZIMUT, &valor))
        EntrarAzimut(AzimutEnGon(valor));
}

void CEditarEjeDLG::OnKillFocusParametro()
{
    double valor = 0.0;
    if (CampoDejado(parametro, IDC_EE_PARAMETRO, &valor))
        EntrarParametro(Reformatear(valor, "%0.3lf"));
}

void CEditarEjeDLG::OnKillFocusRadio()
{
    double valor = 0.0;
    if (CampoDejado(radio, IDC_EE_RADIO, &valor))
        EntrarRadio(Reformatear(valor, "%0.3lf"));
}

// The length too: it sets where the next element starts; its value is
// handed back.
int CEditarEjeDLG::ValidarCampos(double* valorLongitud)
{
    // The entries refer to the members, so the caller must have called UpdateData(TRUE) first.
    // They are checked in this order up to the first refusal; the length comes last, so it is
    // handed back once all the others have passed.
    const struct {
        const CString& texto;
        int id;
    } campos[] = {
        {pk, IDC_EE_PK},         {x, IDC_EE_X},         {y, IDC_EE_Y},
        {azimut, IDC_EE_AZIMUT}, {parametro, IDC_EE_PARAMETRO}, {radio, IDC_EE_RADIO},
        {longitud, IDC_EE_LONGITUD},
    };
    for (const auto& c : campos) {
        // Refused as it was left, by the same move of the focus (OK takes
        // it to ">"): told once.
        if (c.id == rehusado && c.texto == textoRehusado) {
            // Forgetting the refusal makes this silence last for one attempt: pressing the button
            // again with the same text gives the warning.
            rehusado = 0;
            GotoDlgCtrl(GetDlgItem(c.id));
            return 0;
        }
        double valor = 0.0;
        if (!CampoValido(c.texto, c.id, false, &valor))
            return 0;
        if (c.id == IDC_EE_LONGITUD)
            *valorLongitud = valor;
    }
    return 1;
}

// What a vertex may hold depends on the type of the one before it; the first has none and allows
// every field. The previous vertex is left selected, so the caller must select its own afterwards.
int CEditarEjeDLG::MascaraCampos(int i)
{
    if (i < 1)
        return CAMPOS_EJE_TODOS;
    SeleccionarElemento(i - 1);
    return MascaraTrasTipo(lista[i - 1].Tipo);
}

void CEditarEjeDLG::ActualizarBotonAnterior()
{
    CWnd* anterior = GetDlgItem(IDC_EE_ANTERIOR);
    // The first vertex has nothing before it, so the back button is disabled and all fields are
    // offered. At a later vertex the fields are not touched, as the caller has already set them
    // from its mask.
    if (lista.NumElementos() == 1) {
        anterior->EnableWindow(FALSE);
        MostrarCampos(CAMPOS_EJE_TODOS);
    } else if (ElementoActual != 0) {
        anterior->EnableWindow(TRUE);
    } else {
        MostrarCampos(CAMPOS_EJE_TODOS);
        anterior->EnableWindow(FALSE);
    }
}

void CEditarEjeDLG::MostrarNavegacion()
{
    for (int id : NAVEGACION_EJE)
        GetDlgItem(id)->ShowWindow(SW_SHOW);
}

void CEditarEjeDLG::OcultarNavegacion()
{
    GetDlgItem(IDC_EE_SIGUIENTE)->ShowWindow(SW_SHOW);
    for (int id : NAVEGACION_OCULTA)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

// ---------------------------------------------------------------------------
// Buttons.

void CEditarEjeDLG::OnSiguiente()
{
    UpdateData(TRUE);
    double valorLongitud = 0.0;
    // Nothing moves until every field is valid and the controller has accepted the length; a
    // refusal leaves the user on the same vertex.
    if (!ValidarCampos(&valorLongitud) || !EntrarLongitud(Reformatear(valorLongitud, "%0.3lf")))
        return;
    ++ElementoActual;
    MostrarNavegacion();
    ActualizarBotonAnterior();
    // Going past the end adds a vertex: with three in the list and index 2 on screen, the index
    // becomes 3, equal to the count, and a new one is inserted there.
    if (ElementoActual < lista.NumElementos())
        SeleccionarElemento(ElementoActual);
    else
        InsertarVertice(ElementoActual);
}

void CEditarEjeDLG::OnAnterior()
{
    if (ElementoActual > 0)
        --ElementoActual;
    // The mask comes first because computing it selects the vertex before; the selection that
    // follows puts the right one back on screen.
    MostrarCampos(MascaraCampos(ElementoActual));
    SeleccionarElemento(ElementoActual);
    ActualizarBotonAnterior();
}

void CEditarEjeDLG::OnUltimo()
{
    // An empty list gives -1, for which MascaraCampos allows every field without reading the list.
    ElementoActual = lista.NumElementos() - 1;
    MostrarCampos(MascaraCampos(ElementoActual));
    SeleccionarElemento(ElementoActual);
    ActualizarBotonAnterior();
}

void CEditarEjeDLG::OnPrimero()
{
    ElementoActual = 0;
    ActualizarBotonAnterior();
    SeleccionarElemento(0);
}

void CEditarEjeDLG::OnBorrar()
{
    BorrarElemento(ElementoActual);
    // After deleting the last vertex the index would point past the end, so it steps back: from
    // index 2 of three to 1. Deleting the sole vertex leads to -1, and the display is then reset
    // as for an empty list.
    if (ElementoActual == lista.NumElementos())
        --ElementoActual;
    if (ElementoActual == -1 && lista.NumElementos() == 0)
        MostrarElemento(&lista);
    ActualizarBotonAnterior();
}

void CEditarEjeDLG::OnBuscar()
{
    GuardarFichero();
    // The search lists and searches the list as edited, which the file does
    // not hold when the user chose not to save: what it finds is an element
    // of the list.
    Vector<Eje_t> tabla;
    lista.AVector(tabla);
    CBusquedaElemDLG busqueda(this);
    busqueda.TipoFichero = TIPO_EJE;
    CopiarTexto(busqueda.RutaFichero, FicheroEje, sizeof busqueda.RutaFichero - 1);
    busqueda.TablaEje = &tabla;
    // The search holds a pointer to the local table, which lives until the dialog has closed. The
    // result is checked against the list before it is used as an index; otherwise the vertex on
    // screen stays.
    if (busqueda.DoModal() != FIN_BUSQUEDA || busqueda.Encontrado < 0 || busqueda.Encontrado >= lista.NumElementos())
        return;
    ElementoActual = busqueda.Encontrado;
    MostrarCampos(MascaraCampos(ElementoActual));
    SeleccionarElemento(ElementoActual);
    ActualizarBotonAnterior();
}

void CEditarEjeDLG::OnReiniciar()
{
    // Starts entry at a new first vertex. The buttons are enabled here although most are hidden
    // next, so that they are ready when the first accepted ">" shows them again.
    ElementoActual = 0;
    InsertarVertice(0);
    GetDlgItem(IDC_EE_SIGUIENTE)->EnableWindow(TRUE);
    GetDlgItem(IDC_EE_ANTERIOR)->EnableWindow(TRUE);
    GetDlgItem(IDC_EE_BUSCAR)->EnableWindow(TRUE);
    GetDlgItem(IDC_EE_CERRAR)->EnableWindow(TRUE);
    OcultarNavegacion();
}

// A table not read whole is not written (the user was told when it opened),
// nor one another program wrote since, unless the user gives up that change;
// a failed write is told by the writer, and the file keeps what it held (0).
int CEditarEjeDLG::GuardarFichero()
{
    // Returning 1 means that nothing stands in the way of closing, not that the file was written:
    // a declined question gives it too. The tests run in this order so that a table not read whole
    // brings up no question.
    if (!tablaEntera.Entera() || !PreguntaSiNo(0, 9, 102) || !tablaEntera.PuedeReescribir())
        return 1;
    Vector<Eje_t> tabla;
    lista.AVector(tabla);
    if (!EscribirFicheroEje(FicheroEje, tabla))
        return 0;
    // The file has just changed by our own write; renewing the note keeps the next save from
    // taking that for another program's change.
    tablaEntera.Renovar();
    return 1;
}

// A failed write keeps the editor open with the alignment as edited, and
// the element the user had on screen shown again, to write again once the
// disk allows, or to leave at Cancel's question.
void CEditarEjeDLG::OnOK()
{
    // Moving the focus first makes the field being edited go through its handler, so its value
    // reaches the controller before OnSiguiente checks the whole vertex.
    GotoDlgCtrl(GetDlgItem(IDC_EE_SIGUIENTE));
    const int mostrado = ElementoActual;
    OnSiguiente();
    if (GuardarFichero()) {
        CDialogoBRENZO::OnOK();
        return;
    }
    // OnSiguiente has moved on if the vertex was accepted, so one step back shows again the one
    // the user was on. If it was refused, the index has not changed and there is nothing to undo.
    if (ElementoActual != mostrado)
        OnAnterior();
}

void CEditarEjeDLG::OnCancel()
{
    // Leaving discards the edits held in the list, so it is asked first, with No as the default
    // answer.
    if (PreguntaSiNo(POR_DEFECTO_NO, 0, 9, 100))
        CDialogoBRENZO::OnCancel();
}
