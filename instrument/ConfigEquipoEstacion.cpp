/*
 * Runs a pop-up that edits a working set of instrument options and hands it over for storing only
 * on OK. OnInitDialog loads the configuration into copia and derives opciones from it, and the
 * controls show opciones through DoDataExchange. Choosing a target reworks opciones and the
 * enabled controls at once. OnOK checks the typed numbers before GuardarOpcionesEquipo gets copia
 * and opciones, so a refused field means nothing is saved.
 */
#include "instrument/ConfigEquipoEstacion.h"

#include <tuple>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(ConfigEquipoEstacion, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_CQ_CON_PRISMA, OnConPrisma)
    ON_BN_CLICKED(IDC_CQ_SIN_PRISMA, OnSinPrisma)
    ON_BN_CLICKED(IDC_CQ_LARGO_ALCANCE, OnLargoAlcance)
END_MESSAGE_MAP()

namespace {

constexpr TextoControl TextosOpciones[] = {
    {IDC_CQ_GRUPO_LECTURA, 3, 6, 2},    {IDC_CQ_GRUPO_OPCIONES, 3, 6, 12}, {IDC_CQ_CON_PRISMA, 3, 6, 3},
    {IDC_CQ_SIN_PRISMA, 3, 6, 4},       {IDC_CQ_LARGO_ALCANCE, 3, 6, 5},   {IDC_CQ_LASER, 3, 6, 13},
    {IDC_CQ_SERVO, 3, 6, 14},           {IDC_CQ_GRUPO_REPLANTEO, 3, 6, 9}, {IDC_CQ_HORIZONTAL, 3, 6, 10},
    {IDC_CQ_VERTICAL, 3, 6, 11},        {IDC_CQ_GRUPO_BUSQUEDA, 2, 9, 190}, {IDC_CQ_BUSQUEDA, 2, 9, 191},
    {IDC_CQ_ETIQUETA_TIEMPO, 2, 9, 192}, {IDC_CQ_UNIDAD_TIEMPO, 2, 9, 193}, {IDC_CQ_ETIQUETA_PRECISION, 2, 9, 194},
    {IDC_CQ_UNIDAD_PRECISION, 2, 9, 195},
};

} // namespace

ConfigEquipoEstacion::ConfigEquipoEstacion(CWnd* padre) : CDialogoZUVEX(IDD_CONFIG_EQUIPO, padre) {}

void ConfigEquipoEstacion::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Check(dx, IDC_CQ_SERVO, opciones.servo);
    DDX_Check(dx, IDC_CQ_LASER, opciones.laser);
    DDX_Check(dx, IDC_CQ_HORIZONTAL, opciones.horizontal);
    DDX_Check(dx, IDC_CQ_VERTICAL, opciones.vertical);
    DDX_Check(dx, IDC_CQ_TRACKING, opciones.tracking);
    // The value is the position of the pressed button in the group that starts at the with-prism
    // one, counted from 0, so the order of the group in the dialog has to match the OBJETIVO_
    // values.
    DDX_Radio(dx, IDC_CQ_CON_PRISMA, opciones.objetivo);
    DDX_Check(dx, IDC_CQ_BUSQUEDA, opciones.busqueda);
    DDX_Text(dx, IDC_CQ_TIEMPO_BUSQUEDA, tiempoBusqueda);
    DDX_Text(dx, IDC_CQ_PRECISION_GIRO, precisionGiro);
}

BOOL ConfigEquipoEstacion::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    // Without a configuration there is nothing to edit: the dialog ends as cancelled before any
    // option is prepared.
    if (!CargarConfiguracion(&copia)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    opciones = PrepararOpcionesEquipo(copia);
    SetWindowText(LeeMensaje(2, 1, 40));
    FijarTextosControles(this, TextosOpciones);
    // Without the search the field is empty as well as disabled; OnOK passes over disabled fields,
    // so the empty text is not parsed as a number.
    tiempoBusqueda = opciones.busquedaActiva ? FormatearTexto("%d", opciones.tiempoBusqueda).c_str() : "";
    precisionGiro = FormatearTexto("%d", opciones.precisionGiro).c_str();
    Habilitar();
    UpdateData(FALSE);
    return TRUE;
}

void ConfigEquipoEstacion::Habilitar()
{
    // The with-prism button is not listed, so nothing here can disable it.
    const struct {
        int id;
        bool activo;
    } controles[] = {
        {IDC_CQ_SERVO, opciones.servoActivo},           {IDC_CQ_HORIZONTAL, opciones.giroActivo},
        {IDC_CQ_VERTICAL, opciones.giroActivo},         {IDC_CQ_PRECISION_GIRO, opciones.giroActivo},
        {IDC_CQ_BUSQUEDA, opciones.busquedaActiva},     {IDC_CQ_TIEMPO_BUSQUEDA, opciones.busquedaActiva},
        {IDC_CQ_TRACKING, opciones.trackingActivo},     {IDC_CQ_SIN_PRISMA, opciones.sinPrismaActivo},
        {IDC_CQ_LARGO_ALCANCE, opciones.largoAlcanceActivo}, {IDC_CQ_LASER, opciones.laserActivo},
    };
    for (const auto& c : controles)
        GetDlgItem(c.id)->EnableWindow(c.activo ? TRUE : FALSE);
}

// Reads the controls first: the UpdateData(FALSE) at the end would otherwise put old values over
// ticks and numbers not yet saved.
void ConfigEquipoEstacion::Elegir(int objetivo)
{
    UpdateData(TRUE);
    ElegirObjetivoEquipo(opciones, objetivo, copia);
    Habilitar();
    UpdateData(FALSE);
}

void ConfigEquipoEstacion::OnOK()
{
    UpdateData(TRUE);
    // Whole numbers within what the instrument takes in the fields the user
    // can type into, or the field says so and keeps the cursor: a value past
    // them is refused, never stored as another.
    for (const auto& [id, texto, valor, minimo, maximo] :
         {std::tuple<int, const CString*, int*, int, int>{IDC_CQ_PRECISION_GIRO, &precisionGiro, &opciones.precisionGiro,
                                                          PRECISION_GIRO_MINIMA, PRECISION_GIRO_MAXIMA},
          {IDC_CQ_TIEMPO_BUSQUEDA, &tiempoBusqueda, &opciones.tiempoBusqueda, TIEMPO_BUSQUEDA_MINIMO,
           TIEMPO_BUSQUEDA_MAXIMO}})
        if (GetDlgItem(id)->IsWindowEnabled() && !LeerEnteroCortoTecleado(this, id, *texto, valor, minimo, maximo))
            return;
    // The wait cursor ends before the answer is looked at, so a failed save does not leave it on.
    BeginWaitCursor();
    const int guardado = GuardarOpcionesEquipo(copia, opciones);
    EndWaitCursor();
    // A 0 keeps the dialog open with the user's values still in it.
    if (guardado)
        CDialogoZUVEX::OnOK();
}
