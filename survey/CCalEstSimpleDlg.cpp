/*
 * Calculates a target's coordinates from a single reading, shows them and can store them as a
 * base. FijarDatos has to run first, since OnInitDialog uses the station and the reading at once.
 * Calcular runs on opening and after each accepted edit; Grabar stores whatever coordinates it
 * left last. The dialog closes itself when the calculation fails.
 */
#include "survey/CCalEstSimpleDlg.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/ReduccionObservaciones.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "survey/CalculoEstaciones.h"

BEGIN_MESSAGE_MAP(CCalEstSimpleDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CES_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_CES_EDITAR, Editar)
    ON_BN_CLICKED(IDC_CES_CANCELAR, Cancelar)
END_MESSAGE_MAP()

CCalEstSimpleDlg::CCalEstSimpleDlg(CWnd* padre) : CDialogoBRENZO(IDD_CAL_EST_SIMPLE, padre) {}

// Pointers to the caller's data, not copies: they must stay valid while the dialog is in use, and
// edits show up in them directly.
void CCalEstSimpleDlg::FijarDatos(Vector<Lev_t>* l, Vector<Bse_t>* b, Lev_t* r, Lev_t* s, LecturaEntera* leida)
{
    libretaLeida = leida;
    levantamiento = l;
    bases = b;
    lectura = r;
    estacion = s;
}

void CCalEstSimpleDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CES_X, textoX);
    DDX_Text(dx, IDC_CES_Y, textoY);
    DDX_Text(dx, IDC_CES_Z, textoZ);
    DDX_Text(dx, IDC_CES_CABECERA, cabecera);
}

BOOL CCalEstSimpleDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo("Cálculo Coordenadas");
    CDialogoBRENZO::OnInitDialog();
    cabecera = FormatearTexto("%s%s  %s%s", LeeMensaje(0, 6, 68), estacion->nombre, LeeMensaje(0, 6, 69),
                              lectura->nombre)
                   .c_str();
    SetDlgItemText(IDC_CES_ETIQUETA_COORDENADAS, LeeMensaje(0, 6, 60));
    SetDlgItemText(IDC_CES_GRABAR, LeeMensaje(0, 1, 49));
    SetDlgItemText(IDC_CES_EDITAR, LeeMensaje(0, 1, 20));
    SetDlgItemText(IDC_CES_CANCELAR, LeeMensaje(0, 1, 35));
    // Nothing to compute closes the dialog.
    if (!Calcular())
        EndDialog(IDOK);
    return TRUE;
}

// The reading reduced from its own set-up: the base it stands on, its
// instrument height and the orientation correction it was taken with.
int CCalEstSimpleDlg::Calcular()
{
    // The station's indiceBase must be a valid position in this same container, so bases may not
    // be reordered between setting the index and calculating.
    const Bse_t& base = (*bases)[estacion->indiceBase];
    const Punto3D punto{base.x, base.y, base.z};
    // On failure the method returns before the texts are touched, so the fields keep their
    // previous contents.
    if (!CalcularCoordenadasPolares(&Coordenadas, lectura->distancia, lectura->horizontal, lectura->vertical, &punto,
                                    estacion->horizontal, lectura->alturaPrisma, estacion->vertical,
                                    base.factorEscala))
        return 0;
    textoX = FormatearTexto("%0.3lf", Coordenadas.x).c_str();
    textoY = FormatearTexto("%0.3lf", Coordenadas.y).c_str();
    textoZ = FormatearTexto("%0.3lf", Coordenadas.z).c_str();
    UpdateData(FALSE);
    return 1;
}

void CCalEstSimpleDlg::Grabar()
{
    if (GrabarBaseDeLectura(*bases, *lectura, Coordenadas))
        EndDialog(IDOK);
}

void CCalEstSimpleDlg::Editar()
{
    CEditarEstLevDlg editor(this);
    // There is no reciprocal reading here, so the same one fills both places and only
    // LecturaDirecta is taken back.
    editor.FijarLecturas(*lectura, *lectura, 0);
    if (editor.DoModal() != IDOK)
        return;
    *lectura = editor.LecturaDirecta;
    // The container is brought up to date first because the field book is written from it.
    SustituirLecturaEditada(*levantamiento, editor.LecturaDirecta);
    EscribirLibretaProyecto(*levantamiento, *libretaLeida);
    LibretaEditada = 1;
    // The edit has already been passed on for writing by now, and the dialog closes with IDOK;
    // that result therefore does not prove that a base was stored.
    if (!Calcular())
        EndDialog(IDOK);
}

void CCalEstSimpleDlg::Cancelar() { EndDialog(IDCANCEL); }
