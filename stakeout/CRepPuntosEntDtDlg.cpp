/*
 * Lets the user choose what to stake out and starts the point stake-out with it. The project's
 * points file fills the default names when the dialog opens and again after another file is
 * chosen, and the radio group decides which controls are enabled. The modes based on the file go
 * through ValidarDatos, which turns names or a code into record indices for OnOK to pass on.
 * Coordinates, bases and drawing elements skip that check and reach the stake-out as x, y, z
 * through Replantear.
 */
#include "stakeout/CRepPuntosEntDtDlg.h"

#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/PuntosCompactos.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "instrument/CSeleccionBaseDlg.h"
#include "stakeout/CCoordManualDlg.h"
#include "stakeout/CReplanteoPuntosEtDlg.h"
#include "stakeout/CadLeerPunto.h"

// Written just before a stake-out starts, in OnOK and Replantear, and read back by
// CargarFicheroPuntos to set the check box.
int PedirCodigoReplanteo = 0;

BEGIN_MESSAGE_MAP(CRepPuntosEntDtDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_RE_MANUAL, OnManual)
    ON_BN_CLICKED(IDC_RE_INTERVALO, OnIntervalo)
    ON_BN_CLICKED(IDC_RE_CODIGO, OnCodigo)
    ON_BN_CLICKED(IDC_RE_GRAFICO, OnGrafico)
    ON_BN_CLICKED(IDC_RE_INDIVIDUAL, OnIndividual)
    ON_BN_CLICKED(IDC_RE_BASE, OnBase)
    ON_BN_CLICKED(IDC_RE_CAD, OnCAD)
    ON_BN_CLICKED(IDC_RE_COORDENADAS, OnCoordenadas)
    ON_BN_CLICKED(IDC_RE_ELEGIR_BASE, OnSeleccionarBase)
    ON_BN_CLICKED(IDC_RE_FICHERO, OnFicheroPuntos)
    ON_BN_CLICKED(IDC_RE_LISTA_PUNTOS, OnListaPuntos)
    ON_BN_CLICKED(IDC_RE_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

// The points kind of the file dialog's filters.
constexpr int FILTRO_PUNTOS = 6;

const TextoControl TEXTOS_REP_PUNTOS_ENT_DT[] = {
    {IDC_RE_MANUAL, 3, 4, 7},          {IDC_RE_INTERVALO, 3, 4, 10},       {IDC_RE_CODIGO, 3, 4, 8},
    {IDC_RE_GRAFICO, 3, 4, 9},         {IDC_RE_INDIVIDUAL, 3, 4, 6},       {IDC_RE_BASE, 3, 4, 14},
    {IDC_RE_ETIQUETA_PRIMERO, 0, 8, 120}, {IDC_RE_ETIQUETA_ULTIMO, 0, 8, 121}, {IDC_RE_ETIQUETA_INTERVALO, 3, 4, 13},
    {IDC_RE_PEDIR_CODIGO, 3, 4, 15},   {IDC_RE_CAD, 1, 3, 42},             {IDC_RE_CANCELAR, 1, 1, 53},
};

// A point name: at least one character, none a file name may not hold.
int ValidarNombre(CWnd* dlg, int id, const char* texto)
{
    if (ValidarCampoNumerico(texto, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, 256, 0, 0.0))
        return 1;
    dlg->GetDlgItem(id)->SetFocus();
    return 0;
}

// Common end of the ways that give a single position instead of a record of the points file. The
// check is stored first, so it is remembered even if the stake-out is cancelled.
void Replantear(CWnd* padre, double x, double y, double z, int modo, int pedir)
{
    PedirCodigoReplanteo = pedir;
    CReplanteoPuntosEtDlg replanteo(padre);
    replanteo.FijarObjetivoCoordenadas(modo, x, y, z, pedir);
    replanteo.DoModal();
}

} // namespace

int BuscarPuntoPorCodigo(int* indice, const char* ruta, const char* codigo)
{
    *indice = -10;
    PuntosCompactos puntos;
    if (!LeerFicheroPuntos(puntos, ruta))
        return 0;
    // An empty code is refused here, since it would otherwise match the first point that has no
    // code.
    if (codigo[0] == '\0')
        return 0;
    // The scan stops at the first match, so with codes A, B, B a search for B gives index 1.
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (CompararNombres(puntos.Codigo(i), codigo) == 0) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

CRepPuntosEntDtDlg::CRepPuntosEntDtDlg(CWnd* padre) : CDialogoZUVEX(IDD_REP_PUNTOS_ENTRADA, padre) {}

// DDX_Radio stores the position of the checked button within its group, counted from
// IDC_RE_MANUAL. The enum of modes and the rows of HABILITADOS_MODO depend on that order, so a
// button moved in the dialog needs both changed too.
void CRepPuntosEntDtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_RE_CODIGOS, codigos);
    DDX_Radio(dx, IDC_RE_MANUAL, modo);
    DDX_Text(dx, IDC_RE_ULTIMO, ultimo);
    DDX_Text(dx, IDC_RE_PRIMERO, primero);
    DDX_Text(dx, IDC_RE_NOMBRE, nombre);
    DDX_Text(dx, IDC_RE_INTERVALO_TEXTO, intervalo);
    DDX_Check(dx, IDC_RE_PEDIR_CODIGO, pedirCodigo);
}

BOOL CRepPuntosEntDtDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(3, 4, 5));
    FijarTextosControles(this, TEXTOS_REP_PUNTOS_ENT_DT);
    // A points file whose records cannot be read closes the dialog; a project without points does
    // not, because coordinates and bases can still be used.
    if (!CargarFicheroPuntos())
        CDialogoZUVEX::OnCancel();
    return TRUE;
}

// Returns 0 only when the first or last record cannot be read. An empty file or none at all counts
// as success with n = 0, which leads to manual entry.
int CRepPuntosEntDtDlg::CargarFicheroPuntos()
{
    rutaPuntos[0] = '\0';
    int n = 0;
    if (LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual) == 1 && rutaPuntos[0] != '\0') {
        n = ContarRegistros(rutaPuntos);
        if (n < 1) {
            MensajeAviso(1, 5, 65);
            n = 0;
        } else {
            // The first and last records become the default ends of the interval, and the first is
            // also the default single point. With 50 records the indices read are 0 and 49.
            Pun_t primeroLeido{}, ultimoLeido{};
            if (!LeerRegistro(rutaPuntos, TIPO_PUNTOS, &primeroLeido, 0) ||
                !LeerRegistro(rutaPuntos, TIPO_PUNTOS, &ultimoLeido, n - 1)) {
                MensajeError(1, 7, 123);
                return 0;
            }
            primero = primeroLeido.nombre;
            nombre = primeroLeido.nombre;
            ultimo = ultimoLeido.nombre;
            intervalo = "1";
        }
    } else {
        rutaPuntos[0] = '\0';
    }
    // With points to choose from, the dialog starts on a single point; without them, the three
    // modes that look points up in the file are disabled and typed coordinates are offered.
    if (n > 0) {
        modo = ENTRADA_INDIVIDUAL;
        GetDlgItem(IDC_RE_COORDENADAS)->EnableWindow(FALSE);
    } else {
        for (int id : {IDC_RE_INTERVALO, IDC_RE_CODIGO, IDC_RE_INDIVIDUAL})
            GetDlgItem(id)->EnableWindow(FALSE);
        modo = ENTRADA_MANUAL;
        GetDlgItem(IDC_RE_COORDENADAS)->EnableWindow(TRUE);
    }
    // These belong to modes that are not the starting one; HabilitarModo turns them on when the
    // user changes mode.
    for (int id : {IDC_RE_PRIMERO, IDC_RE_ULTIMO, IDC_RE_INTERVALO_TEXTO, IDC_RE_CODIGOS, IDC_RE_CAD})
        GetDlgItem(id)->EnableWindow(FALSE);
    pedirCodigo = PedirCodigoReplanteo;
    const std::string biblioteca = RutaCodigosPorDefecto();
    int cuantos = 0;
    Vector<def_codigo_t> lista(64);
    if (LeerBibliotecaCodigos(cuantos, lista, biblioteca.c_str())) {
        codigos.ResetContent();
        for (int i = 0; i < lista.NumElementos(); ++i)
            codigos.AddString(lista[i].codigo);
    }
    char sinCarpeta[256] = {};
    NombreSinCarpeta(sinCarpeta, rutaPuntos);
    SetDlgItemText(IDC_RE_NOMBRE_FICHERO, FormatearTexto("%s %s", LeeMensaje(3, 9, 147), sinCarpeta).c_str());
    UpdateData(FALSE);
    return 1;
}

// Applies the table row of the current mode to the eight controls. Mode 1, for instance, enables
// the first name, the last name and the interval, and disables the other five.
void CRepPuntosEntDtDlg::HabilitarModo()
{
    // Keeps the row index inside the table, as modo is -1 while no button is checked.
    if (modo < 0 || modo > ENTRADA_BASE)
        return;
    for (int i = 0; i < 8; ++i)
        GetDlgItem(CONTROLES_MODO[i])->EnableWindow(HABILITADOS_MODO[modo][i] ? TRUE : FALSE);
}

void CRepPuntosEntDtDlg::CambiarModo()
{
    // The new radio position has to reach modo before the table is consulted.
    UpdateData(TRUE);
    HabilitarModo();
}

// Choosing the graphic mode goes straight on to designating the element, with no need to press the
// CAD button.
void CRepPuntosEntDtDlg::OnGrafico()
{
    CambiarModo();
    OnCAD();
}

// Checks the fields of the current mode and leaves the indices, step and code that OnOK passes on.
// A 0 means the user has been told and the dialog stays open.
int CRepPuntosEntDtDlg::ValidarDatos()
{
    UpdateData(TRUE);
    switch (modo) {
    // These two modes start from their own buttons, so OK only shows a notice.
    case ENTRADA_MANUAL:
    case ENTRADA_BASE:
        MensajeAviso(1, 7, 124);
        return 0;
    case ENTRADA_INTERVALO: {
        if (!ValidarNombre(this, IDC_RE_PRIMERO, primero) || !ValidarNombre(this, IDC_RE_ULTIMO, ultimo))
            return 0;
        int n = 0;
        if (!LeerEnteroCortoTecleado(this, IDC_RE_INTERVALO_TEXTO, intervalo, &n, 1, 32767))
            return 0;
        // The last name is looked up only if the first was found. That way primeroHallado is
        // enough to know which of the two names the warning must mention.
        const bool primeroHallado = BuscarPuntoEnFichero(primero, rutaPuntos, primerIndice) != 0;
        if (!primeroHallado || !BuscarPuntoEnFichero(ultimo, rutaPuntos, ultimoIndice)) {
            if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, primeroHallado ? ultimo : primero))
                MensajeError(1, 7, 125);
            return 0;
        }
        paso = n;
        // Clears a code left by an earlier stake-out by code, so that it does not travel with the
        // interval.
        codigo[0] = '\0';
        return 1;
    }
    case ENTRADA_CODIGO: {
        CString texto;
        codigos.GetWindowText(texto);
        CopiarTexto(codigo, static_cast<const char*>(texto), sizeof codigo - 1);
        if (codigo[0] == '\0') {
            MensajeError(1, 7, 126);
            return 0;
        }
        // The search gives the first point with the code; the range then runs to the last record
        // with step 0, leaving the target dialog to go on from there with the code.
        if (!BuscarPuntoPorCodigo(&primerIndice, rutaPuntos, codigo)) {
            MensajeError(1, 7, 127);
            return 0;
        }
        paso = 0;
        ultimoIndice = ContarRegistros(rutaPuntos) - 1;
        return 1;
    }
    case ENTRADA_INDIVIDUAL:
        if (!ValidarNombre(this, IDC_RE_NOMBRE, nombre))
            return 0;
        if (!BuscarPuntoEnFichero(nombre, rutaPuntos, primerIndice)) {
            if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, nombre))
                MensajeError(1, 7, 128);
            return 0;
        }
        return 1;
    // The graphic mode ends up here with nothing to check; OnOK stops on it by itself.
    default:
        return 1;
    }
}

void CRepPuntosEntDtDlg::OnOK()
{
    if (!ValidarDatos() || modo == ENTRADA_GRAFICO)
        return;
    // The dialog is not closed after the stake-out: the base class's OnOK is not called, so the
    // user can go on with another target.
    PedirCodigoReplanteo = pedirCodigo;
    CReplanteoPuntosEtDlg replanteo(this);
    replanteo.FijarObjetivosLista(modo, primerIndice, ultimoIndice, paso, codigo, pedirCodigo);
    replanteo.DoModal();
}

void CRepPuntosEntDtDlg::OnCAD()
{
    // Anything but a completed designation leaves the dialog as it was.
    ElementoDesignado_t elemento{};
    if (DesignarElementoCad(&elemento) != DESIGNACION_HECHA)
        return;
    Replantear(this, elemento.x, elemento.y, elemento.z, ENTRADA_GRAFICO, pedirCodigo);
}

void CRepPuntosEntDtDlg::OnCoordenadas()
{
    UpdateData(TRUE);
    CCoordManualDlg coordenadas(this);
    if (coordenadas.DoModal() != IDOK)
        return;
    Replantear(this, coordenadas.x, coordenadas.y, coordenadas.z, ENTRADA_MANUAL, pedirCodigo);
}

void CRepPuntosEntDtDlg::OnSeleccionarBase()
{
    UpdateData(TRUE);
    CSeleccionBaseDlg seleccion(this);
    // The selection opens only if the project's bases could be loaded.
    if (!seleccion.CargarBasesProyecto() || seleccion.DoModal() != IDOK)
        return;
    // The reference points into seleccion, which lives until the end of this method and so
    // outlasts the stake-out.
    const Bse_t& b = seleccion.BaseSeleccionada;
    Replantear(this, b.x, b.y, b.z, ENTRADA_MANUAL, pedirCodigo);
}

void CRepPuntosEntDtDlg::OnFicheroPuntos()
{
    char titulo[256] = {};
    char elegido[256] = {};
    if (!SeleccionarFichero(titulo, elegido, TitulosFicheroDatos[TIPO_PUNTOS], "pun", 1, "Abrir", FILTRO_PUNTOS, CarpetaProyecto))
        return;
    char actual[256] = {};
    // Three answers are told apart: -1 gives up, 0 means the project has no points file yet, and
    // otherwise actual holds the present one.
    const int hay = LeerRutaProyecto(actual, TIPO_PUNTOS, ProyectoActual);
    if (hay == -1)
        return;
    if (hay == 0) {
        AsignarRutaProyecto(elegido, TIPO_PUNTOS);
    } else if (CompararNombres(actual, elegido) != 0) {
        // The former file is taken out before the new one is assigned. When the same file is
        // chosen again the project is left alone and the file is just read anew.
        QuitarRutaProyecto(actual, TIPO_PUNTOS);
        AsignarRutaProyecto(elegido, TIPO_PUNTOS);
    }
    CargarFicheroPuntos();
}

void CRepPuntosEntDtDlg::OnListaPuntos()
{
    // Saves what is typed in the other fields first, because the UpdateData(FALSE) at the end
    // writes the members back over the controls.
    UpdateData(TRUE);
    Pun_t punto{};
    if (rutaPuntos[0] != '\0' && ElegirEnListadoPuntos(rutaPuntos, &punto) && punto.nombre[0] != '\0')
        nombre = punto.nombre;
    UpdateData(FALSE);
}
