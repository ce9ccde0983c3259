/*
 * Edits the data-collection settings between the configuration file and a page of controls.
 * OnInitDialog loads a record and turns it into the dialog's fields, and DoDataExchange carries
 * those fields to and from the controls. OnOK loads the record afresh, lets
 * AplicarAjustesTomaDatos check the typed values and put them in, stores it and then reloads
 * ConfiguracionActual, the copy held in memory. The measure key goes its own way: an installed
 * capture function writes it to the file, and the dialog reads it back from there.
 */
#include "survey/CConfigTomarDatosDlg.h"

#include <utility>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "data/LineasFichero.h"

BEGIN_MESSAGE_MAP(CConfigTomarDatosDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CT_CAPTURAR, CapturarTecla)
    ON_BN_CLICKED(IDC_CT_ADICIONAR, OnAdicionar)
END_MESSAGE_MAP()

namespace {

// Null until FijarCapturaTeclaRapida installs a function; while it is null the capture button
// changes nothing.
CapturaTeclaRapida capturaTecla = nullptr;

const TextoControl TEXTOS_CONFIG_TOMAR_DATOS[] = {
    {IDC_CT_CAPTURAR, 2, 1, 65},         {IDC_CT_ETIQUETA_MULTIPLES, 2, 11, 18}, {IDC_CT_UNIDAD_MULTIPLES, 2, 1, 9},
    {IDC_CT_ETIQUETA_INTERVALO, 2, 11, 19}, {IDC_CT_ETIQUETA_SUFIJO, 2, 1, 62}, {IDC_CT_ADICIONAR, 2, 1, 63},
    {IDC_CT_REPETICIONES, 2, 1, 59},     {IDC_CT_TECLADO, 2, 1, 60},          {IDC_CT_REDUCIDA, 2, 9, 41},
    {IDC_CT_GEOMETRICA, 2, 9, 42},       {IDC_CT_DESNIVEL, 2, 9, 47},         {IDC_CT_VERTICAL, 2, 9, 48},
    {IDC_CT_ABSOLUTAS, 2, 9, 45},        {IDC_CT_RELATIVAS, 2, 9, 46},        {IDC_CT_COORD_ESTACION, 2, 9, 77},
    {IDC_CT_ALFABETICO, 0, 10, 67},      {IDC_CT_RECIENTES, 2, 11, 20},       {IDC_CT_MARCO_LECTURAS, 2, 10, 62},
    {IDC_CT_MARCO_CODIGOS, 2, 1, 61},    {IDC_CT_MARCO_TECLA, 2, 1, 64},      {IDC_CT_MARCO_DISTANCIA, 2, 9, 40},
    {IDC_CT_MARCO_VERTICAL, 2, 9, 43},   {IDC_CT_MARCO_COORDENADAS, 2, 9, 44}, {IDC_CT_MARCO_ORDEN, 0, 10, 65},
};

// The first radio of a pair is chosen when the field is 1.
int IndiceRadio(int campo) { return campo == 1 ? 0 : 1; }

} // namespace

// Handing back the previous function lets a caller install its own for a while and then restore
// the old one.
CapturaTeclaRapida FijarCapturaTeclaRapida(CapturaTeclaRapida captura)
{
    return std::exchange(capturaTecla, captura);
}

// Every check comes before the first write to `c`, so a refused entry leaves the record as it was
// passed in. A new check belongs above the copying of the suffix.
int AplicarAjustesTomaDatos(const AjustesTomaDatos& a, Configuracion_t& c, int* campoRechazado)
{
    // Whole numbers first, the interval before the count, then their ranges.
    auto rechazar = [campoRechazado](int id) {
        // The control is optional: a caller that wants just the answer passes null.
        if (campoRechazado != nullptr)
            *campoRechazado = id;
        return 0;
    };
    int intervalo = 0, multiples = 0;
    auto entero = [](const char* texto, int* valor, int maximo) {
        return LeerEnteroTecleado(nullptr, 0, texto, valor, SIN_LIMITE_ENTERO, maximo);
    };
    // An interval longer than the reading timer counts would run at another.
    if (!entero(a.intervalo, &intervalo, INTERVALO_LECTURA_MAXIMO))
        return rechazar(IDC_CT_INTERVALO);
    if (!entero(a.multiples, &multiples, SIN_LIMITE_ENTERO))
        return rechazar(IDC_CT_MULTIPLES);
    // The lower bound waits until both texts have been read as numbers. With an interval below the
    // minimum and a count that is not a number, the count is therefore the one refused first.
    if (intervalo < INTERVALO_LECTURA_MINIMO) {
        MensajeError(2, 11, 21);
        return rechazar(IDC_CT_INTERVALO);
    }
    if (multiples < 1 || multiples > 5) {
        MensajeError(2, 10, 66);
        return rechazar(IDC_CT_MULTIPLES);
    }
    CopiarTexto(c.SufCodigo, static_cast<const char*>(a.sufijo), sizeof c.SufCodigo - 2);
    c.CheckCod = a.adicionar;
    c.comprobarRepeticiones = 1;
    // Unchecking the keyboard stores it off, as the check box shows.
    c.MostrarTeclado = a.teclado ? 1 : 0;
    c.calcCoordEstaciones = a.coordEstacion;
    c.OrdenCod = a.orden;
    c.NumLecturaMultiple = multiples;
    c.IntervaloLecturaCinematico = intervalo;
    // The reverse of IndiceRadio: index 0 stores 1 and index 1 stores 0. With no button chosen
    // (-1), this flag becomes 1, while the two below become 0.
    c.mostrarReducida = a.reducida == 1 ? 0 : 1;
    c.mostrarDesnivel = a.desnivel == 0 ? 1 : 0;
    c.mostrarCoordAbsolutas = a.absolutas == 0 ? 1 : 0;
    return 1;
}

CConfigTomarDatosDlg::CConfigTomarDatosDlg(CWnd* padre) : CDialogoBRENZO(IDD_CONFIG_TOMAR_DATOS, padre) {}

// The two numbers travel as text, so their checking and its messages stay with
// AplicarAjustesTomaDatos. Each DDX_Radio names the first button of its group, and the field holds
// the position in that group, -1 for none.
void CConfigTomarDatosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CT_TECLA, tecla);
    DDX_Text(dx, IDC_CT_MULTIPLES, ajustes.multiples);
    DDX_Text(dx, IDC_CT_INTERVALO, ajustes.intervalo);
    DDX_Text(dx, IDC_CT_SUFIJO, ajustes.sufijo);
    DDX_Check(dx, IDC_CT_ADICIONAR, ajustes.adicionar);
    DDX_Check(dx, IDC_CT_REPETICIONES, repeticiones);
    DDX_Check(dx, IDC_CT_TECLADO, ajustes.teclado);
    DDX_Radio(dx, IDC_CT_REDUCIDA, ajustes.reducida);
    DDX_Radio(dx, IDC_CT_DESNIVEL, ajustes.desnivel);
    DDX_Radio(dx, IDC_CT_ABSOLUTAS, ajustes.absolutas);
    DDX_Check(dx, IDC_CT_COORD_ESTACION, ajustes.coordEstacion);
    DDX_Radio(dx, IDC_CT_ALFABETICO, ajustes.orden);
}

// Changes just the field; the caller must follow with UpdateData(FALSE) for the text to reach the
// screen.
void CConfigTomarDatosDlg::MostrarTecla(const Configuracion_t& c)
{
    tecla = FormatearTexto("%s %d", LeeMensaje(2, 9, 76), c.TeclaRapida).c_str();
}

BOOL CConfigTomarDatosDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 1, 58));
    CDialogoBRENZO::OnInitDialog();
    Configuracion_t local{};
    // Without a record there is nothing to edit, so the dialog closes as cancelled before any
    // field is filled.
    if (!CargarConfiguracion(&local)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    ajustes.sufijo = local.SufCodigo;
    ajustes.adicionar = local.CheckCod;
    MostrarTecla(local);
    repeticiones = local.comprobarRepeticiones;
    ajustes.coordEstacion = local.calcCoordEstaciones;
    ajustes.orden = local.OrdenCod;
    ajustes.teclado = local.MostrarTeclado;
    ajustes.reducida = IndiceRadio(local.mostrarReducida);
    ajustes.desnivel = IndiceRadio(local.mostrarDesnivel);
    ajustes.absolutas = IndiceRadio(local.mostrarCoordAbsolutas);
    // These two come from the configuration in memory, unlike the fields above, which come from
    // the record just loaded.
    ajustes.multiples = FormatearTexto("%d", ConfiguracionActual.NumLecturaMultiple).c_str();
    ajustes.intervalo = FormatearTexto("%d", ConfiguracionActual.IntervaloLecturaCinematico).c_str();
    FijarTextosControles(this, TEXTOS_CONFIG_TOMAR_DATOS);
    // The fields were filled after the base class had initialised the dialog, so they need this
    // transfer of their own.
    UpdateData(FALSE);
    return TRUE;
}

void CConfigTomarDatosDlg::CapturarTecla()
{
    // Saves what the user has typed so far; the UpdateData(FALSE) at the end rewrites the controls
    // from the fields and would otherwise undo it.
    UpdateData(TRUE);
    if (capturaTecla == nullptr)
        return;
    capturaTecla(this);
    // The capture answers through the configuration file, so the key is read back from there. If
    // that load fails, the key shown before stays.
    Configuracion_t local{};
    if (CargarConfiguracion(&local))
        MostrarTecla(local);
    UpdateData(FALSE);
}

void CConfigTomarDatosDlg::OnOK()
{
    UpdateData(TRUE);
    Configuracion_t local{};
    int rechazado = 0;
    // A fresh record keeps what this dialog does not edit, including a measure key captured while
    // it was open. Saving one kept since the opening would put the old key back.
    if (!CargarConfiguracion(&local))
        return;
    if (!AplicarAjustesTomaDatos(ajustes, local, &rechazado)) {
        // Each refusal sets `rechazado`, so it names a real control here; the dialog stays open
        // with the focus on the value to correct.
        GetDlgItem(rechazado)->SetFocus();
        return;
    }
    TecladoPantallaActivo = ajustes.teclado ? 1 : 0;
    if (!GuardarConfiguracion(local)) {
        MensajeError(2, 6, 30);
        return;
    }
    // Reloading brings the stored settings into the running program. The dialog ends with OK just
    // when this succeeds too.
    if (CargarConfiguracion(&ConfiguracionActual))
        CDialogoBRENZO::OnOK();
}
