/*
 * Fills a summary once, on opening, from three sources: the configuration file, the globals of the
 * current set-up and the instrument itself. Nothing is read back from the controls, and later
 * changes do not appear until it is opened again.
 */
#include "instrument/CInfoTrabajoDlg.h"

#include "app/Configuracion.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "calc/ReduccionObservaciones.h"
#include "data/UltimaOrientacion.h"
#include "instrument/Equipo.h"

BOOL CInfoTrabajoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Configuracion_t c{};
    if (!CargarConfiguracion(&c)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The set-up globals are shown only while a station is set up; otherwise dashes take their
    // place, so that old figures are not taken for current ones.
    if (EstaEstacionado()) {
        SetDlgItemText(IDC_IT_BASE, BaseActual);
        SetDlgItemText(IDC_IT_ALTURA_APARATO, FormatearTexto("%0.3lf", AlturaAparatoUltimaOrientacion).c_str());
        SetDlgItemText(IDC_IT_ALTURA_JALON, FormatearTexto("%0.3lf", AlturaPrisma).c_str());
        SetDlgItemText(IDC_IT_CORRECCION,
                       FormatearTexto("%0.3lf", GonAAngulo(UnidadAngulos, CorreccionUltimaOrientacion)).c_str());
        // Seven decimals because a scale factor lies close to 1: 0.9996 would read "1.000" with
        // three.
        SetDlgItemText(IDC_IT_ESCALA, FormatearTexto("%0.7lf", FactorEscala).c_str());
    } else {
        SetDlgItemText(IDC_IT_BASE, "No Estacionado");
        for (int id : {IDC_IT_ALTURA_APARATO, IDC_IT_ALTURA_JALON, IDC_IT_CORRECCION, IDC_IT_ESCALA})
            SetDlgItemText(id, "-");
    }
    SetDlgItemText(IDC_IT_MODELO, c.Modelo);
    // Stored numbers as they are, in the order port, speed, data bits, stop bits, parity, flow
    // control.
    SetDlgItemText(IDC_IT_COMUNICACION, FormatearTexto("%d-%d-%d-%d-%d-%d", c.Puerto, c.BitsPorSegundo, c.BitsDeDatos,
                                                       c.BitsDeParo, c.Paridad, c.ControlDeFlujo)
                                            .c_str());
    SetDlgItemText(IDC_IT_CTE_PRISMA, FormatearTexto("%0.3lf", c.CtePrisma).c_str());
    // The saved mode is the fallback; an instrument that can be queried has the last word, since
    // its actual mode may differ.
    int conPrisma = c.lecturaConPrisma;
    if (EquipoTieneSoportaConsultas())
        conPrisma = EquipoConsultaModoPrisma();
    SetDlgItemText(IDC_IT_MEDICION, conPrisma ? "Con Prisma" : "Sin Prisma");
    SetDlgItemText(IDC_IT_TOL_LONGITUDINAL, FormatearTexto("%0.3lf", c.TolLongitudinal).c_str());
    SetDlgItemText(IDC_IT_TOL_TRANSVERSAL, FormatearTexto("%0.3lf", c.TolTransversal).c_str());
    return TRUE;
}
