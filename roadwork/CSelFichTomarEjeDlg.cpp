/*
 * Settles the alignment file and three yes/no options, then runs one graphic taking with them.
 * OnInitDialog proposes the project's alignment, OnElegir can replace it, and OnOK passes the path
 * and options to TomaGraficaEje. An empty FicheroEje means that no file is chosen.
 */
#include "roadwork/CSelFichTomarEjeDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "survey/TomaGraficaEje.h"

BEGIN_MESSAGE_MAP(CSelFichTomarEjeDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_SFE_ELEGIR, OnElegir)
END_MESSAGE_MAP()

CSelFichTomarEjeDlg::CSelFichTomarEjeDlg(CWnd* padre) : CDialogoBRENZO(IDD_SEL_FICH_TOMAR_EJE, padre) {}

void CSelFichTomarEjeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Check(dx, IDC_SFE_RASANTE, GrabarRasante);
    DDX_Check(dx, IDC_SFE_LONGITUDINAL, GrabarLongitudinal);
    DDX_Check(dx, IDC_SFE_EJE_ACTUAL, EjeActual);
}

BOOL CSelFichTomarEjeDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 1, 29));
    CDialogoBRENZO::OnInitDialog();
    // Cleared explicitly when the project gives no alignment, so that the empty test in OnOK holds
    // whatever the call left in the buffer.
    if (LeerRutaProyecto(FicheroEje, TIPO_EJE, ProyectoActual) != 1)
        FicheroEje[0] = '\0';
    MostrarNombre();
    SetDlgItemText(IDC_SFE_EJE_ACTUAL, LeeMensaje(0, 10, 45));
    SetDlgItemText(IDC_SFE_RASANTE, LeeMensaje(0, 10, 43));
    SetDlgItemText(IDC_SFE_LONGITUDINAL, LeeMensaje(0, 10, 44));
    SetDlgItemText(IDC_SFE_ETIQUETA_FICHERO, LeeMensaje(0, 10, 42));
    UpdateData(FALSE);
    return TRUE;
}

void CSelFichTomarEjeDlg::MostrarNombre()
{
    char nombre[256] = {};
    NombreSinCarpeta(nombre, FicheroEje);
    SetDlgItemText(IDC_SFE_FICHERO, nombre);
}

void CSelFichTomarEjeDlg::OnElegir()
{
    char titulo[256] = {};
    // Chosen into a separate buffer, so a cancelled selection keeps the earlier file.
    char ruta[256] = {};
    // The taking goes on from an alignment already there.
    if (!SeleccionarFichero(titulo, ruta, "Ejes", "eje", SELECCION_NOMBRAR, "", 0, ""))
        return;
    CopiarTexto(FicheroEje, ruta, sizeof FicheroEje - 1);
    MostrarNombre();
}

void CSelFichTomarEjeDlg::OnOK()
{
    UpdateData(TRUE);
    if (FicheroEje[0] != '\0') {
        TomaGraficaEje toma;
        // The taking runs only if its preparation succeeds; the dialog closes below in either
        // case, and also after the message for a missing file.
        if (toma.PrepararDesdeEje(FicheroEje, GrabarRasante ? 1 : 0, GrabarLongitudinal ? 1 : 0, EjeActual ? 1 : 0))
            toma.Ejecutar(this);
    } else {
        MensajeError(0, 5, 40);
    }
    CDialogoBRENZO::OnOK();
}
