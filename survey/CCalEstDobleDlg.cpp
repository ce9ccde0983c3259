/*
 * Checks a forward reading against its reciprocal, shows both with their errors and the angle
 * between them, and can store the averaged result as a base. FijarDatos must come before the
 * dialog is opened, because OnInitDialog already reads the records to build the heading and
 * calculate. Calcular fills the texts and Coordenadas, which Grabar then stores. Editar changes
 * the caller's records and the field book, then calculates again.
 */
#include "survey/CCalEstDobleDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "app/Unidades.h"
#include "data/ConsultasLevantamiento.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "survey/CalculoEstaciones.h"
#include "survey/LecturaEstaciones.h"

BEGIN_MESSAGE_MAP(CCalEstDobleDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CED_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_CED_EDITAR, Editar)
    ON_BN_CLICKED(IDC_CED_CANCELAR, Cancelar)
END_MESSAGE_MAP()

CCalEstDobleDlg::CCalEstDobleDlg(CWnd* padre) : CDialogoBRENZO(IDD_CAL_EST_DOBLE, padre) {}

// Only the pointers are kept, so everything passed must outlive the dialog.
void CCalEstDobleDlg::FijarDatos(Vector<Lev_t>* l, Vector<Bse_t>* b, Lev_t* f, Lev_t* r, Lev_t* s, Lev_t* sr,
                                 LecturaEntera* leida)
{
    libretaLeida = leida;
    levantamiento = l;
    bases = b;
    ida = f;
    vuelta = r;
    estacion = s;
    estacionVuelta = sr;
}

void CCalEstDobleDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CED_DIST_IDA, distIda);
    DDX_Text(dx, IDC_CED_DESN_IDA, desnIda);
    DDX_Text(dx, IDC_CED_DIST_VUELTA, distVuelta);
    DDX_Text(dx, IDC_CED_DESN_VUELTA, desnVuelta);
    DDX_Text(dx, IDC_CED_ERROR_DIST, errorDist);
    DDX_Text(dx, IDC_CED_ERROR_DESN, errorDesn);
    DDX_Text(dx, IDC_CED_ANGULO, angulo);
    DDX_Text(dx, IDC_CED_CABECERA, cabecera);
}

BOOL CCalEstDobleDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(3, 2, 36));
    CDialogoBRENZO::OnInitDialog();
    // Loaded before Calcular, which takes CoefEsfericidad from this copy.
    CargarConfiguracion(&copia);
    static const TextoControl textos[] = {
        {IDC_CED_ETIQUETA_IDA, 3, 2, 37},         {IDC_CED_ETIQUETA_VUELTA, 3, 2, 38},
        {IDC_CED_ETIQUETA_ERRORES, 3, 2, 39},     {IDC_CED_ETIQUETA_DIST_IDA, 3, 2, 40},
        {IDC_CED_ETIQUETA_DIST_VUELTA, 3, 2, 40}, {IDC_CED_ETIQUETA_DIST_ERROR, 3, 2, 40},
        {IDC_CED_ETIQUETA_DESN_IDA, 3, 2, 41},    {IDC_CED_ETIQUETA_DESN_VUELTA, 3, 2, 41},
        {IDC_CED_ETIQUETA_DESN_ERROR, 3, 2, 41},  {IDC_CED_GRABAR, 3, 2, 42},
        {IDC_CED_EDITAR, 3, 2, 43},               {IDC_CED_CANCELAR, 3, 2, 44},
    };
    FijarTextosControles(this, textos);
    cabecera = FormatearTexto(LeeMensaje(2, 9, 215), estacion->nombre, ida->nombre).c_str();
    Calcular();
    return TRUE;
}

void CCalEstDobleDlg::Calcular()
{
    // Distance and height difference, outward and back, and their errors.
    const double zf = CalcularDesnivelLectura(*ida, estacion->horizontal, copia.CoefEsfericidad);
    // Each reading is reduced with its own set-up: in a set-up record, the horizontal field holds
    // the instrument height and the vertical field the orientation correction, not angles.
    const double zb = CalcularDesnivelLectura(*vuelta, estacionVuelta->horizontal, copia.CoefEsfericidad);
    const ComprobacionReciproca c = CompararLecturasReciprocas(ida->distancia, vuelta->distancia, zf, zb);
    // Rounding affects only the display: a distance of 12.3456 shows as 12.346, while the
    // coordinates are worked out from the unrounded values.
    distIda = FormatearTexto("%0.3lf", ida->distancia).c_str();
    distVuelta = FormatearTexto("%0.3lf", vuelta->distancia).c_str();
    errorDist = FormatearTexto("%0.3lf", c.errorDistancia).c_str();
    desnIda = FormatearTexto("%0.3lf", zf).c_str();
    desnVuelta = FormatearTexto("%0.3lf", zb).c_str();
    errorDesn = FormatearTexto("%0.3lf", c.errorDesnivel).c_str();
    // The angle between the two readings.
    const double a = CalcularAnguloLectura(*ida, vuelta->horizontal, estacion->vertical);
    angulo = FormatearTexto(LeeMensaje(2, 9, 216), GonAAngulo(UnidadAngulos, a)).c_str();
    // The coordinates are kept for "Grabar", not shown.
    CalcularCoordenadasLectura((*bases)[estacion->indiceBase], c.distanciaMedia, c.desnivelMedio, *estacion, *ida,
                               Coordenadas);
    UpdateData(FALSE);
}

void CCalEstDobleDlg::Grabar()
{
    // When storing does not succeed the dialog stays open, with the readings still there to edit
    // or cancel.
    if (GrabarBaseDeLectura(*bases, *ida, Coordenadas))
        EndDialog(IDOK);
}

void CCalEstDobleDlg::Editar()
{
    CEditarEstLevDlg editor(this);
    editor.FijarLecturas(*ida, *vuelta, 1);
    if (editor.DoModal() != IDOK)
        return;
    *ida = editor.LecturaDirecta;
    *vuelta = editor.LecturaInversa;
    // Both readings are replaced in the container before the write, since the field book is
    // written from the container and not from the two records.
    SustituirLecturaEditada(*levantamiento, *ida);
    SustituirLecturaEditada(*levantamiento, *vuelta);
    EscribirLibretaProyecto(*levantamiento, *libretaLeida);
    // Cancelling later does not undo the edit or clear this flag, so the caller can check it
    // whatever the dialog returned.
    LibretaEditada = 1;
    Calcular();
}

void CCalEstDobleDlg::Cancelar() { EndDialog(IDCANCEL); }
