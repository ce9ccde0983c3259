/*
 * Runs the shared flow of a record editor: it loads one record of a data file into edit fields,
 * lets the user move, search, add and delete, and writes changes back. Each derived editor
 * supplies the conversions between record, texts and fields, and RegistroActual says which record
 * they belong to. Moves, searches and OK while browsing first pass through GuardarRegistro, which
 * refuses to continue if the record cannot be stored. A copy of the record as shown,
 * registroMostrado, is compared with a fresh read so that a change made elsewhere is noticed
 * before writing or deleting.
 */
#include "datamgmt/CEditarRegistroDlg.h"

#include <cstring>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "common/CBusquedaElemDLG.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/ReemplazoRegistro.h"

BEGIN_MESSAGE_MAP(CEditarRegistroDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_EDR_SIGUIENTE, OnSiguiente)
    ON_BN_CLICKED(IDC_EDR_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_EDR_ULTIMO, OnUltimo)
    ON_BN_CLICKED(IDC_EDR_PRIMERO, OnPrimero)
    ON_BN_CLICKED(IDC_EDR_BUSCAR, OnBuscar)
    ON_BN_CLICKED(IDC_EDR_NUEVO, OnNuevo)
    ON_BN_CLICKED(IDC_EDR_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_EDR_SALIR, OnSalir)
END_MESSAGE_MAP()

namespace {

constexpr int NAVEGACION_REGISTRO[] = {IDC_EDR_SIGUIENTE, IDC_EDR_ANTERIOR, IDC_EDR_BORRAR, IDC_EDR_BUSCAR,
                              IDC_EDR_NUEVO,     IDC_EDR_ULTIMO,   IDC_EDR_PRIMERO};

} // namespace

int TextosDistintos(const char* a, const char* b)
{
    return CompararNombres(a, b) != 0;
}

// The settings are kept by reference, so the AjustesEditor passed in must outlive the dialog.
CEditarRegistroDlg::CEditarRegistroDlg(UINT plantilla, const AjustesEditor& ajustesEditor, CWnd* padre)
    : CDialogoBRENZO(plantilla, padre), ajustes(ajustesEditor)
{
    RutaFichero[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEditarRegistroDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDR_NUEVO, botonNuevo);
    DDX_Control(dx, IDC_EDR_BUSCAR, botonBuscar);
    DDX_Control(dx, IDC_EDR_BORRAR, botonBorrar);
}

BOOL CEditarRegistroDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(ajustes.titulo.catalogo, ajustes.titulo.grupo, ajustes.titulo.numero));
    CDialogoBRENZO::OnInitDialog();
    // When Preparar refuses, the dialog ends before Iniciar reads the file or fills the fields.
    if (!Preparar()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    Iniciar();
    return TRUE;
}

void CEditarRegistroDlg::Iniciar()
{
    IniciarEstado();
    botonNuevo.LoadBitmaps(329, 0, 329);
    botonBuscar.LoadBitmaps(330, 0, 330);
    botonBorrar.LoadBitmaps(331, 0, 331);
    FijarEtiquetas();
    UpdateData(FALSE);
    // Browsing starts on the last record. A new record being entered is not
    // left for it: its empty fields would be refused.
    if (!NuevoRegistro && EmpiezaEnUltimo() && Contar() > 1 && RegistroActual == 0)
        OnUltimo();
}

void CEditarRegistroDlg::IniciarEstado()
{
    if (ModoApertura == 1) {
        OnNuevo();
        return;
    }
    RegistroActual = RegistroInicial();
    ActualizarNavegacion();
    MostrarRegistro();
}

int CEditarRegistroDlg::Contar()
{
    return ContarRegistros(RutaFichero);
}

void CEditarRegistroDlg::Mensaje(const ClaveMensajeEditor& clave)
{
    MensajeError(clave.catalogo, clave.grupo, clave.numero);
}

void CEditarRegistroDlg::ActualizarNavegacion()
{
    // A negative count means the file could not be counted, and the buttons keep their state. With
    // 3 records, record 0 enables only "next", record 1 both, and record 2 only "previous".
    const int n = Contar();
    if (n < 0)
        return;
    const BOOL anterior = n != 1 && RegistroActual != 0;
    const BOOL siguiente = n != 1 && (RegistroActual == 0 || RegistroActual != n - 1);
    GetDlgItem(IDC_EDR_ANTERIOR)->EnableWindow(anterior);
    GetDlgItem(IDC_EDR_SIGUIENTE)->EnableWindow(siguiente);
}

void CEditarRegistroDlg::MostrarRegistro()
{
    // A record that cannot be read leaves the texts shown before.
    LeerTextos(RegistroActual);
    TextosACampos();
    UpdateData(FALSE);
    // Noted after the display, so that later saves and deletions compare the file with what the
    // user is looking at.
    AnotarRegistroMostrado();
}

void CEditarRegistroDlg::AnotarRegistroMostrado()
{
    // The buffer needs its full size before the read. A failed read empties it again, which
    // LeidoComoMostrado takes as "nothing to compare" and lets pass.
    registroMostrado.assign(static_cast<std::size_t>(ajustes.tamanoRegistro), 0);
    if (RegistroActual < 0 || !LeerRegistro(RutaFichero, ajustes.tipo, registroMostrado.data(), RegistroActual))
        registroMostrado.clear();
}

bool CEditarRegistroDlg::LeidoComoMostrado()
{
    return registroMostrado.empty() || !RegistroCambiado(registroMostrado.data(), Leido());
}

// Returns 0 whatever the answer, so the save in progress stops. Yes replaces the typed values with
// the file's record; No keeps them along with the old copy, so the next attempt to save asks
// again.
int CEditarRegistroDlg::RegistroSigueComoMostrado()
{
    if (LeidoComoMostrado())
        return 1;
    if (PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 410, RutaFichero))
        MostrarRegistro();
    return 0;
}

void CEditarRegistroDlg::MostrarNavegacion()
{
    for (int id : NAVEGACION_REGISTRO)
        GetDlgItem(id)->ShowWindow(SW_SHOW);
}

void CEditarRegistroDlg::OcultarNavegacion()
{
    for (int id : NAVEGACION_REGISTRO)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

int CEditarRegistroDlg::CampoReal(const CString& texto, int id, double minimo, double maximo)
{
    return LeerRealTecleado(this, id, texto, nullptr, minimo, maximo);
}

int CEditarRegistroDlg::CampoTexto(const CString& texto, int id, int minimo, int maximo)
{
    if (ValidarCampoNumerico(texto, CAMPO_NOMBRE_FICHERO, minimo, SIN_LIMITE_ENTERO, SIN_LIMITE_REAL, maximo,
                             SIN_LIMITE_ENTERO, SIN_LIMITE_REAL))
        return 1;
    GotoDlgCtrl(GetDlgItem(id));
    return 0;
}

// The shown record may keep its own key. While a new record is entered, RegistroActual is 0
// without standing for the record being typed, so a match at index 0 must still count as a
// duplicate; hence the test of NuevoRegistro.
int CEditarRegistroDlg::ClaveDuplicada()
{
    int indice = -10;
    if (!BuscarClave(indice) || (!NuevoRegistro && indice == RegistroActual))
        return 0;
    Mensaje(ajustes.duplicado);
    GotoDlgCtrl(GetDlgItem(ajustes.campoClave));
    return 1;
}

// Returns 1 when the caller may leave the record, whether or not anything was written, and 0 when
// it must stay on it. A negative RegistroActual takes the insertion path; otherwise the record is
// read again, compared and replaced.
int CEditarRegistroDlg::GuardarRegistro()
{
    if (!ValidarCampos())
        return 0;
    void* nuevo = Nuevo();
    if (RegistroActual < 0) {
        // The one new record of mode 0.
        std::memset(nuevo, 0, static_cast<std::size_t>(ajustes.tamanoRegistro));
        ConstruirRegistro(nuevo);
        if (ExisteRegistro(RutaFichero, ajustes.tipo, ajustes.tamanoRegistro, nuevo)) {
            Mensaje(ajustes.existe);
            return 0;
        }
        if (!InsertarRegistroOrdenado(RutaFichero, ajustes.tipo, ajustes.tamanoRegistro, nuevo, ajustes.comparar)) {
            Mensaje(ajustes.anadirFallo);
            return 0;
        }
        RegistroActual = 1;
        RegistroAnadidoUnico(nuevo);
        return 1;
    }
    // This fresh read fills Leido(), which both the change test and RegistroSigueComoMostrado
    // below rely on.
    if (!LeerRegistro(RutaFichero, ajustes.tipo, Leido(), RegistroActual))
        return 0;
    // Zeroed so that bytes ConstruirRegistro does not set, such as padding, are equal in the byte
    // comparison of CamposComoMostrados.
    std::memset(nuevo, 0, static_cast<std::size_t>(ajustes.tamanoRegistro));
    ConstruirRegistro(nuevo);
    // The fields show the file's numbers rounded: a record the user did not
    // change stays as the file has it, whatever its decimals.
    if (CamposComoMostrados(nuevo) || !RegistroCambiado(Leido(), nuevo)) {
        RegistroAceptado(Leido(), 0);
        return 1;
    }
    // The order matters: the admission check runs only once the file's record is known to be the
    // one shown.
    if (!RegistroSigueComoMostrado() || !RegistroAdmisible(nuevo, RegistroActual))
        return 0;
    if (!EscribirRegistro(nuevo, RegistroActual)) {
        Mensaje(ajustes.guardarFallo);
        return 0;
    }
    // The copy is taken again from the file; otherwise the editor's own write would look like
    // somebody else's change at the next save.
    AnotarRegistroMostrado();
    RegistroAceptado(nuevo, 1);
    return 1;
}

// One rewrite: a replaced record is never out of the file, whatever fails.
int CEditarRegistroDlg::EscribirRegistro(const void* registro, int reemplazado)
{
    if (reemplazado < 0)
        return InsertarRegistroOrdenado(RutaFichero, ajustes.tipo, ajustes.tamanoRegistro, registro, ajustes.comparar);
    return ReemplazarRegistroOrdenado(RutaFichero, ajustes.tipo, reemplazado, ajustes.tamanoRegistro, registro,
                                      ajustes.comparar);
}

int CEditarRegistroDlg::QuitarRegistro(int indice)
{
    return BorrarRegistro(RutaFichero, indice, -1) ? 1 : 0;
}

// Rebuilds a record from the texts first displayed and compares it byte by byte with the one built
// from the fields. If the file's 12.3456 is displayed as 12.35, both records hold 12.35 and count
// as unchanged, although the file's value differs.
bool CEditarRegistroDlg::CamposComoMostrados(const void* nuevo)
{
    const std::size_t tamano = static_cast<std::size_t>(ajustes.tamanoRegistro);
    std::vector<unsigned char> mostrado(tamano, 0);
    // This overwrites only the member variables; the controls still hold what the user typed,
    // which is why UpdateData(TRUE) can restore it below.
    TextosACampos();
    ConstruirRegistro(mostrado.data());
    // The members back to what the fields hold.
    UpdateData(TRUE);
    return std::memcmp(mostrado.data(), nuevo, tamano) == 0;
}

// Saves first and stays put if that fails. The index is then kept within the file: with 5 records,
// "next" on record 4 stays on 4. When MostrarGuardado reports an added record, the step is skipped
// and that record is displayed.
void CEditarRegistroDlg::Mover(Paso paso)
{
    if (!GuardarRegistro())
        return;
    if (!MostrarGuardado()) {
        // Counted after the save, which may have changed the file.
        const int n = Contar();
        switch (paso) {
        case Paso::Siguiente:
            if (RegistroActual < n - 1)
                ++RegistroActual;
            break;
        case Paso::Anterior:
            if (RegistroActual > 0)
                --RegistroActual;
            break;
        case Paso::Ultimo: RegistroActual = n - 1; break;
        case Paso::Primero: RegistroActual = 0; break;
        }
    }
    ActualizarNavegacion();
    MostrarRegistro();
}

void CEditarRegistroDlg::OnSiguiente()
{
    Mover(Paso::Siguiente);
}

void CEditarRegistroDlg::OnAnterior()
{
    Mover(Paso::Anterior);
}

void CEditarRegistroDlg::OnUltimo()
{
    Mover(Paso::Ultimo);
}

void CEditarRegistroDlg::OnPrimero()
{
    Mover(Paso::Primero);
}

void CEditarRegistroDlg::OnBuscar()
{
    // The shown record is stored before the search opens, so cancelling the search does not undo
    // that write.
    if (!GuardarRegistro())
        return;
    CBusquedaElemDLG busqueda;
    busqueda.TipoFichero = ajustes.tipo;
    CopiarTexto(busqueda.RutaFichero, RutaFichero, sizeof busqueda.RutaFichero - 1);
    if (busqueda.DoModal() != FIN_BUSQUEDA)
        return;
    RegistroActual = busqueda.Encontrado;
    ActualizarNavegacion();
    MostrarRegistro();
}

void CEditarRegistroDlg::OnNuevo()
{
    NuevoRegistro = 1;
    // The index is reset, so cancelling the new record returns to the first record of the file.
    RegistroActual = 0;
    CamposPorDefecto();
    UpdateData(FALSE);
    for (int id : {IDC_EDR_SIGUIENTE, IDC_EDR_ANTERIOR, IDC_EDR_NUEVO, IDC_EDR_BUSCAR, IDC_EDR_SALIR})
        GetDlgItem(id)->EnableWindow(TRUE);
    OcultarNavegacion();
}

void CEditarRegistroDlg::OnBorrar()
{
    if (!PreguntaSiNo(POR_DEFECTO_NO, ajustes.preguntaBorrar ? ajustes.preguntaBorrar : LeeMensaje(0, 4, 127)))
        return;
    // If the file's record no longer matches the one shown, the current one is displayed and
    // nothing is deleted; the user has to ask again.
    if (LeerRegistro(RutaFichero, ajustes.tipo, Leido(), RegistroActual) && !LeidoComoMostrado()) {
        MensajeAviso(2, 8, 411, RutaFichero);
        MostrarRegistro();
        return;
    }
    const int quitado = QuitarRegistro(RegistroActual);
    // Only 0 needs a message here, since a negative result means the user was already told why.
    if (quitado <= 0) {
        if (quitado == 0)
            Mensaje(ajustes.borrarFallo);
        return;
    }
    const int n = Contar();
    if (n < 0)
        return;
    if (n > 0) {
        RegistroActual = 0;
        ActualizarNavegacion();
        MostrarRegistro();
        return;
    }
    // With no records left the editor restarts in the new-record state. Mode 1 also makes OnCancel
    // close the dialog, as there is no record to go back to.
    ModoApertura = 1;
    RegistroActual = 0;
    Iniciar();
}

// While browsing, OK stores the record and closes. While a new record is entered, OK adds it and
// the dialog stays open for browsing.
void CEditarRegistroDlg::OnOK()
{
    if (!NuevoRegistro) {
        if (GuardarRegistro())
            CDialogoBRENZO::OnOK();
        return;
    }
    if (!ValidarCampos())
        return;
    void* nuevo = Nuevo();
    std::memset(nuevo, 0, static_cast<std::size_t>(ajustes.tamanoRegistro));
    ConstruirRegistro(nuevo);
    if (ExisteRegistro(RutaFichero, ajustes.tipo, ajustes.tamanoRegistro, nuevo)) {
        Mensaje(ajustes.existe);
        return;
    }
    if (!RegistroAdmisible(nuevo, -1))
        return;
    if (!EscribirRegistro(nuevo, -1)) {
        Mensaje(ajustes.anadirFallo);
        return;
    }
    // Kept apart: moving to the last record builds records of its own.
    const std::vector<unsigned char> anadido(static_cast<const unsigned char*>(nuevo),
                                             static_cast<const unsigned char*>(nuevo) + ajustes.tamanoRegistro);
    // Cleared before any record is shown or saved: with it still set, ClaveDuplicada would take
    // the added record for a duplicate of itself when OnUltimo saves.
    NuevoRegistro = 0;
    MostrarNavegacion();
    ActualizarNavegacion();
    MostrarRegistro();
    if (Contar() > 1 && RegistroActual == 0)
        OnUltimo();
    RegistroAnadido(anadido.data());
}

void CEditarRegistroDlg::OnCancel()
{
    // Cancelling a new record only returns to browsing when the editor was not opened for an empty
    // file; otherwise the dialog closes.
    if (NuevoRegistro && ModoApertura != 1) {
        NuevoRegistro = 0;
        MostrarNavegacion();
        ActualizarNavegacion();
        MostrarRegistro();
        return;
    }
    CDialogoBRENZO::OnCancel();
}
