/*
 * Computes new stations from the project's field book. CalcularEstaciones fills the dialog's
 * vectors from the project files before the window opens, then the user picks a set-up, which
 * rebuilds Lecturas and the target list, and Calcular passes the chosen pair to
 * CalcularEstacionLectura. That function decides between the simple and the double sub-dialog by
 * looking for a reading back from the target. Combo positions serve directly as indices into
 * Estaciones and Lecturas, so each combo must be refilled from its vector in the same order
 * whenever that vector changes.
 */
#include "survey/CCalEstacionesDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/ConsultasLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "platform/TextCompare.h"
#include "survey/CCalEstDobleDlg.h"
#include "survey/CCalEstSimpleDlg.h"

BEGIN_MESSAGE_MAP(CCalEstacionesDlg, CDialogoBRENZO)
    ON_CBN_SELCHANGE(IDC_CE_ESTACIONES, OnCambioEstacion)
    ON_BN_CLICKED(IDC_CE_CALCULAR, Calcular)
END_MESSAGE_MAP()

int CalcularEstacionLectura(CWnd* padre, Vector<Lev_t>& levantamiento, Vector<Bse_t>& bases, Lev_t& lectura,
                            Lev_t& estacion, int* libretaEditada, LecturaEntera& libretaLeida)
{
    double h = 0.0, v = 0.0, d = 0.0, alturaPrisma = 0.0;
    Lev_t estacionVuelta{};
    // k is the position in levantamiento of the reading back from the target, negative when there
    // is none. Of the outputs only estacionVuelta is used afterwards, by the double dialog.
    const int k = BuscarLecturaDesdeEstacion(levantamiento, lectura.nombre, estacion.nombre, h, v, d, alturaPrisma,
                                             estacionVuelta);
    int resultado = 0;
    if (k < 0) {
        CCalEstSimpleDlg simple(padre);
        simple.FijarDatos(&levantamiento, &bases, &lectura, &estacion, &libretaLeida);
        // The comparison gives 1 for OK and 0 for any other ending. The edited flag is copied out
        // separately, so the caller learns of a rewritten field book after a cancel too.
        resultado = simple.DoModal() == IDOK;
        *libretaEditada = simple.LibretaEditada;
    } else {
        // A copy, so that the pointer given to the dialog stays good even if the vector it also
        // receives is changed.
        Lev_t vuelta = levantamiento[k];
        CCalEstDobleDlg doble(padre);
        doble.FijarDatos(&levantamiento, &bases, &lectura, &vuelta, &estacion, &estacionVuelta, &libretaLeida);
        resultado = doble.DoModal() == IDOK;
        *libretaEditada = doble.LibretaEditada;
    }
    return resultado;
}

void CalcularEstaciones()
{
    // Everything is loaded before DoModal, because OnInitDialog already walks Estaciones and,
    // through OnCambioEstacion, looks into Levantamiento and Bases.
    CCalEstacionesDlg dialogo;
    char ruta[256];
    // The project's bases.
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) != 1 || !LeerFicheroBases(dialogo.Bases, ruta) ||
        dialogo.Bases.NumElementos() == 0) {
        MensajeError(2, 6, 77);
        return;
    }
    // The project's field book.
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) != 1 ||
        !LeerFicheroLevantamiento(dialogo.Levantamiento, ruta) || dialogo.Levantamiento.NumElementos() == 0) {
        MensajeError(2, 6, 78);
        return;
    }
    // Read whole: an edit of its readings is written back over it.
    dialogo.LibretaLeida.Anotar(1, ruta);
    // The set-ups made on a base.
    ExtraerEstacionesConBase(dialogo.Levantamiento, dialogo.Estaciones);
    // Both files can be read well and still hold no set-up made on a base, which would leave the
    // dialog with nothing to choose.
    if (dialogo.Estaciones.NumElementos() == 0) {
        MensajeError(2, 6, 79);
        return;
    }
    dialogo.DoModal();
}

CCalEstacionesDlg::CCalEstacionesDlg(CWnd* padre) : CDialogoBRENZO(IDD_CAL_ESTACIONES, padre) {}

void CCalEstacionesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CE_ESTACIONES, comboEstaciones);
    DDX_Control(dx, IDC_CE_OBJETIVOS, comboObjetivos);
    DDX_Text(dx, IDC_CE_X, textoX);
    DDX_Text(dx, IDC_CE_Y, textoY);
    DDX_Text(dx, IDC_CE_Z, textoZ);
}

BOOL CCalEstacionesDlg::OnInitDialog()
{
    ActivarTecladoPantalla(0);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(3, 2, 45));
    CDialogoBRENZO::OnInitDialog();
    static const TextoControl textos[] = {
        {IDC_CE_ETIQUETA_ESTACIONES, 3, 2, 46},
        {IDC_CE_ETIQUETA_COORDENADAS, 3, 2, 48},
        {IDC_CE_CALCULAR, 3, 2, 49},
        {IDC_CE_ETIQUETA_OBJETIVOS, 2, 9, 116},
    };
    FijarTextosControles(this, textos);
    // Stays disabled unless OnCambioEstacion, reached through RellenarEstaciones below, finds
    // readings for the selected set-up.
    GetDlgItem(IDC_CE_CALCULAR)->EnableWindow(FALSE);
    // The current set-up, by its base and instrument height.
    int seleccion = 0;
    if (BaseActual[0] != '\0') {
        for (int i = 0; i < Estaciones.NumElementos(); ++i) {
            // One base can carry several set-ups that differ in instrument height, kept in
            // horizontal, so the name alone would not tell them apart. The last match wins, and
            // with no match the first set-up stays selected.
            if (ostrel::platform::CompareNoCase(Estaciones[i].nombre, BaseActual) == 0 &&
                Estaciones[i].horizontal == AlturaAparato)
                seleccion = i;
        }
    }
    RellenarEstaciones(seleccion);
    return TRUE;
}

// SetCurSel sends no selection message, hence the direct call to OnCambioEstacion at the end. A
// set-up on "B1" with height 1.5 is listed as "B1 1.500".
void CCalEstacionesDlg::RellenarEstaciones(int seleccion)
{
    comboEstaciones.ResetContent();
    for (int i = 0; i < Estaciones.NumElementos(); ++i)
        comboEstaciones.AddString(FormatearTexto("%s %0.3lf", Estaciones[i].nombre, Estaciones[i].horizontal).c_str());
    comboEstaciones.SetCurSel(seleccion);
    OnCambioEstacion();
}

void CCalEstacionesDlg::OnCambioEstacion()
{
    const int i = comboEstaciones.GetCurSel();
    // GetCurSel gives -1 when nothing is selected.
    if (i < 0 || i >= Estaciones.NumElementos())
        return;
    // The targets read from the chosen set-up.
    const Lev_t& s = Estaciones[i];
    ExtraerLecturasEstacion(Levantamiento, Lecturas, s.nombre, s.horizontal);
    if (Lecturas.NumElementos() > 0) {
        comboObjetivos.ResetContent();
        for (int j = 0; j < Lecturas.NumElementos(); ++j) {
            double h, v, d, a;
            Lev_t vuelta{};
            // The same search as in CalcularEstacionLectura, so the letter shown tells which
            // dialog Calcular will open. The values it returns are not needed here.
            const int k = BuscarLecturaDesdeEstacion(Levantamiento, Lecturas[j].nombre, s.nombre, h, v, d, a, vuelta);
            comboObjetivos.AddString(FormatearTexto(k >= 0 ? "D %s" : "S %s", Lecturas[j].nombre).c_str());
        }
        comboObjetivos.SetCurSel(0);
        GetDlgItem(IDC_CE_CALCULAR)->EnableWindow(TRUE);
    } else {
        GetDlgItem(IDC_CE_CALCULAR)->EnableWindow(FALSE);
    }
    // The coordinates of its base.
    if (s.indiceBase >= 0 && s.indiceBase < Bases.NumElementos()) {
        const Bse_t& b = Bases[s.indiceBase];
        textoX = FormatearTexto("%0.3lf", b.x).c_str();
        textoY = FormatearTexto("%0.3lf", b.y).c_str();
        textoZ = FormatearTexto("%0.3lf", b.z).c_str();
    }
    // Moves the three coordinate texts into their controls; until then they have changed only in
    // the members.
    UpdateData(FALSE);
}

void CCalEstacionesDlg::Calcular()
{
    const int i = comboEstaciones.GetCurSel();
    const int j = comboObjetivos.GetCurSel();
    if (i < 0 || i >= Estaciones.NumElementos() || j < 0 || j >= Lecturas.NumElementos())
        return;
    // Copies, since both are passed on by non-const reference and the name in r is still needed
    // once Estaciones has been rebuilt.
    Lev_t s = Estaciones[i];
    Lev_t r = Lecturas[j];
    // Compute the station from the chosen reading.
    int editada = 0;
    if (!CalcularEstacionLectura(this, Levantamiento, Bases, r, s, &editada, LibretaLeida))
        return;
    // Refill the set-ups: the bases file may hold the new base now.
    ExtraerEstacionesConBase(Levantamiento, Estaciones);
    int seleccion = 0;
    // If the target just computed is now a set-up on a base, it becomes the selected one;
    // otherwise the first is selected.
    for (int k = 0; k < Estaciones.NumElementos(); ++k) {
        if (ostrel::platform::CompareNoCase(Estaciones[k].nombre, r.nombre) == 0)
            seleccion = k;
    }
    RellenarEstaciones(seleccion);
}
