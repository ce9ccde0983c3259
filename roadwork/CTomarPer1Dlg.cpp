/*
 * Prepares a profile survey and starts its measuring dialog. OnInitDialog settles the alignment
 * and the output file, ValidarDatos reads the numbers, and OnOK copies everything into a new
 * CTomarPer2Dlg for each run.
 */
#include "roadwork/CTomarPer1Dlg.h"

#include "app/dialogs/NumeroTecleado.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/SeleccionFichero.h"
#include "road/TablaEje.h"
#include "roadwork/CTomarPer2Dlg.h"

BEGIN_MESSAGE_MAP(CTomarPer1Dlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_TP1_CONTINUAR, OnContinuar)
END_MESSAGE_MAP()

CTomarPer1Dlg::CTomarPer1Dlg(CWnd* padre) : CDialogoZUVEX(IDD_TOMAR_PER1, padre) {}

void CTomarPer1Dlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Text(dx, IDC_TP1_PK, textoPk);
    DDX_Text(dx, IDC_TP1_INTERVALO, textoIntervalo);
}

BOOL CTomarPer1Dlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    char nombre[256] = {};
    // The tests stop at the first failure, so the output file is asked for only when a project
    // with an alignment is open.
    if (!ComprobarProyectoAbierto() || !RutaEje(FicheroEje, 1) ||
        !SeleccionarFichero(nombre, FicheroSalida, "Modificados", "tra", SELECCION_NOMBRAR, "", 0, "")) {
        EndDialog(-2000);
        return TRUE;
    }
    return TRUE;
}

int CTomarPer1Dlg::ValidarDatos(double* pk, double* intervalo)
{
    UpdateData(TRUE);
    // Read before the fields because the start chainage is checked against these ends. The
    // interval is checked first, so it is reported first.
    if (!LeerPkExtremosEje(FicheroEje, &PkPrimero, &PkUltimo))
        return 0;
    return LeerRealTecleado(this, IDC_TP1_INTERVALO, textoIntervalo, intervalo, 0.0) &&
           LeerRealTecleado(this, IDC_TP1_PK, textoPk, pk, PkPrimero, PkUltimo);
}

void CTomarPer1Dlg::OnOK()
{
    double pk = 0.0, intervalo = 0.0;
    if (!ValidarDatos(&pk, &intervalo))
        return;
    CTomarPer2Dlg medicion(this);
    // Filled in before DoModal, since the measuring dialog's OnInitDialog already uses the
    // alignment, chainage and interval.
    CopiarTexto(medicion.FicheroSalida, FicheroSalida, sizeof medicion.FicheroSalida - 1);
    CopiarTexto(medicion.FicheroEje, FicheroEje, sizeof medicion.FicheroEje - 1);
    medicion.PkActual = pk;
    medicion.Intervalo = intervalo;
    medicion.PkPrimero = PkPrimero;
    medicion.PkUltimo = PkUltimo;
    medicion.DoModal();
}
