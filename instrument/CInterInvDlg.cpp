/*
 * Runs the resection dialog: the bases measured from the station wait in one list, and moving them
 * into the calculation list triggers a new solution that is shown with its residuals. The two
 * lists are backed by parallel vectors whose indices are the list rows, so a change of the vectors
 * is followed by redrawing the list. When a recalculation fails while a base is being moved, the
 * calculation list goes back to its former entries and the measured list is left alone. OK reads
 * the station back from the displayed texts, stores it in the bases file, orients the instrument
 * and then records the set-up, in that order. Cancel compares the state saved at opening with the
 * present one.
 */
#include "instrument/CInterInvDlg.h"

#include <cstdlib>
#include <cstring>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/LineasLibreta.h"
#include "data/Proyecto.h"
#include "geometria/Geometria.h"
#include "app/Unidades.h"
#include "data/ConsultasLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/UltimaBase.h"
#include "instrument/CCompruebaOrientacionDlg.h"
#include "instrument/CIntInvConfDlg.h"
#include "instrument/CIntInversaNueva.h"
#include "instrument/CInterInvProyeccDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/InicioEquipo.h"
#include "platform/Files.h"

// The two combos share one handler, since a change of either calls for the same recalculation. OK
// and Cancel are reached through the virtual OnOK and OnCancel, so they have no entry here.
BEGIN_MESSAGE_MAP(CInterInvDlg, CDialogoBRENZO)
    ON_NOTIFY(NM_CLICK, IDC_II_VISADAS, OnClickVisadas)
    ON_NOTIFY(NM_CLICK, IDC_II_CALCULO, OnClickCalculo)
    ON_NOTIFY(NM_DBLCLK, IDC_II_VISADAS, OnDblClickVisadas)
    ON_NOTIFY(NM_DBLCLK, IDC_II_CALCULO, OnDblClickCalculo)
    ON_BN_CLICKED(IDC_II_PASAR_TODAS, OnPasarTodas)
    ON_BN_CLICKED(IDC_II_PASAR, OnPasarBase)
    ON_BN_CLICKED(IDC_II_QUITAR, OnQuitarBase)
    ON_BN_CLICKED(IDC_II_QUITAR_TODAS, OnQuitarTodas)
    ON_BN_CLICKED(IDC_II_LECTURA, OnLectura)
    ON_BN_CLICKED(IDC_II_CANCELAR, OnCancelar)
    ON_CBN_SELCHANGE(IDC_II_METODO, OnCambioCombo)
    ON_CBN_SELCHANGE(IDC_II_DIMENSION, OnCambioCombo)
END_MESSAGE_MAP()

namespace {

// The comparison with the sentinel is exact on purpose: it is assigned as a constant, not
// computed, so an absent value matches bit for bit and gives an empty cell.
std::string Valor(double v, const char* formato)
{
    return v == VALOR_AUSENTE ? std::string() : FormatearTexto(formato, v);
}

// Rebuilds the report columns from scratch, so a repeated call does not pile them up. Each title
// is a packed message key, split here into its three numbers.
void RellenarColumnas(CListCtrl& lista, const int* titulos, int n, int ancho)
{
    // Deleting column 0 shifts the others down, so the loop ends once none is left.
    while (lista.GetColumnCount() > 0)
        lista.DeleteColumn(0);
    for (int c = 0; c < n; ++c)
        lista.InsertColumn(c, LeeMensaje(titulos[c] >> 16, (titulos[c] >> 8) & 0xFF, titulos[c] & 0xFF),
                           LVCFMT_LEFT, ancho);
    lista.DeleteAllItems();
}

// Packs a message key into one int; g and n must stay below 256 or they spill into the field
// above. Clave(2, 9, 64) is 131072 + 2304 + 64 = 133440, and RellenarColumnas gets back 2, 9 and
// 64 by shifting and masking.
constexpr int Clave(int c, int g, int n) { return (c << 16) | (g << 8) | n; }

} // namespace

CInterInvDlg::CInterInvDlg(CWnd* padre) : CDialogoBRENZO(IDD_INTER_INVERSA, padre) {}

CInterInvDlg::~CInterInvDlg() { fuenteEstacion.DeleteObject(); }

// Ties the controls and result texts to members. UpdateData(FALSE) sends the texts to the screen
// and UpdateData(TRUE) brings them back, which is how OnOK gets the station.
void CInterInvDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_II_VISADAS, listaVisadas);
    DDX_Control(dx, IDC_II_CALCULO, listaCalculo);
    DDX_Control(dx, IDC_II_METODO, comboMetodo);
    DDX_Control(dx, IDC_II_DIMENSION, comboDimension);
    DDX_Text(dx, IDC_II_X, textoX);
    DDX_Text(dx, IDC_II_Y, textoY);
    DDX_Text(dx, IDC_II_Z, textoZ);
    DDX_Text(dx, IDC_II_CORRECCION, textoCorreccion);
    DDX_Text(dx, IDC_II_ECM_X, textoEcmX);
    DDX_Text(dx, IDC_II_ECM_Y, textoEcmY);
    DDX_Text(dx, IDC_II_ECM_Z, textoEcmZ);
    DDX_Text(dx, IDC_II_ESCALA, textoEscala);
}

BOOL CInterInvDlg::OnInitDialog()
{
    // Snapshot of the station state before anything here can alter it; OnCancel needs it to tell
    // whether the circle has been set since.
    anterior = GuardarEstacionAnterior();
    // No status poller for this dialog; the value comes back at the end.
    barraEstadoInicial = ConfiguracionActual.mostrarBarraEstado;
    ConfiguracionActual.mostrarBarraEstado = 0;

    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 1, 77));
    CDialogoBRENZO::OnInitDialog();
    // The font is a member because the control keeps using its handle after this method ends; the
    // destructor deletes it.
    fuenteEstacion.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, FF_SWISS, "Arial");
    GetDlgItem(IDC_II_ESTACION)->SetFont(&fuenteEstacion, FALSE);

    // The project's bases and field book, or the dialog closes.
    if (!RutaBases(rutaBases) || !RutaLevantamiento(rutaLibreta)) {
        // This exit calls the base class's OnCancel directly and so skips the restoring done in
        // this class's own; the status bar setting has to be put back here.
        ConfiguracionActual.mostrarBarraEstado = barraEstadoInicial;
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }

    // The methods and dimension, and the station's name and height.
    comboMetodo.ResetContent();
    // The order of the strings must follow MetodoInversa, because RecalcularYMostrar stores the
    // selected index as the method: 0 directions, 1 distances, 2 both.
    comboMetodo.AddString(LeeMensaje(2, 5, 8));
    comboMetodo.AddString(LeeMensaje(2, 9, 57));
    comboMetodo.AddString(LeeMensaje(2, 9, 58));
    comboMetodo.SetCurSel(INVERSA_DIRECCIONES_DISTANCIAS);
    comboDimension.ResetContent();
    comboDimension.AddString("2D");
    comboDimension.AddString("3D");
    comboDimension.SetCurSel(1);
    basesVisadas.Vaciar();
    lecturasVisadas.Vaciar();
    basesCalculo.Vaciar();
    lecturasCalculo.Vaciar();
    marcasCalculo.Vaciar();
    SetDlgItemText(IDC_II_ESTACION, FormatearTexto("%s: %s  %s: %0.3lf", LeeMensaje(2, 1, 84), nombreEstacion,
                                                   LeeMensaje(2, 2, 8), alturaAparato)
                                        .c_str());
    UpdateData(FALSE);
    CargarLecturasLibreta();
    MostrarFilasVacias();
    SetDlgItemText(IDC_II_ETIQUETA_VISADAS, LeeMensaje(2, 9, 65));
    SetDlgItemText(IDC_II_ETIQUETA_CALCULO, LeeMensaje(2, 9, 56));
    SetDlgItemText(IDC_II_LECTURA, LeeMensaje(2, 1, 41));
    SetDlgItemText(IDC_II_CANCELAR, LeeMensaje(2, 1, 35));
    SetDlgItemText(IDC_II_ETIQUETA_CORRECCION, LeeMensaje(2, 9, 66));
    SetDlgItemText(IDC_II_ETIQUETA_ECM_X, LeeMensaje(2, 9, 67));
    SetDlgItemText(IDC_II_ETIQUETA_ECM_Y, LeeMensaje(2, 9, 68));
    SetDlgItemText(IDC_II_ETIQUETA_ECM_Z, LeeMensaje(2, 9, 69));
    SetDlgItemText(IDC_II_ETIQUETA_ESCALA, LeeMensaje(2, 9, 70));
    // The keys move the highlight among the measured bases without a tap first.
    EnfocarAlAbrir(IDC_II_VISADAS);
    return TRUE;
}

// Builds a field-book reading of a base from this station. Starting from InicializarLevantamiento
// gives the fields not set below a defined value; the type is a plain reading unless the caller
// changes it afterwards.
Lev_t CInterInvDlg::LecturaEstacion(const Bse_t& base, double distancia, double horizontal, double vertical,
                                    double alturaPrisma) const
{
    Lev_t lectura;
    InicializarLevantamiento(lectura);
    lectura.tipo = LEV_LECTURA;
    CopiarTexto(lectura.nombre, base.nombre, sizeof lectura.nombre - 1);
    CopiarTexto(lectura.estacion, nombreEstacion, sizeof lectura.estacion - 1);
    lectura.alturaAparato = alturaAparato;
    lectura.distancia = distancia;
    lectura.horizontal = horizontal;
    lectura.vertical = vertical;
    lectura.alturaPrisma = alturaPrisma;
    return lectura;
}

// Fills the measured list with the bases of the file that the field book already has a reading for
// from this station, then asks whether to use them. A file that cannot be read, or an empty book,
// leaves the list empty without a message.
void CInterInvDlg::CargarLecturasLibreta()
{
    Vector<Bse_t> bases;
    // Only searched: the book is held compactly.
    LevantamientoCompacto registros;
    if (!LeerFicheroBases(bases, rutaBases) || !LeerFicheroLevantamiento(registros, rutaLibreta) ||
        registros.NumElementos() == 0)
        return;
    int encontradas = 0;
    for (int i = 0; i < bases.NumElementos(); ++i) {
        double hz = 0, v = 0, d = 0, ap = 0;
        int tipo = LEV_LECTURA;
        Lev_t estacion;
        // A negative result means no reading of this base from the station, so the base is passed
        // over. Otherwise the angles, distance, target height and type come back through the
        // arguments.
        if (BuscarLecturaDesdeEstacionTipo(registros, nombreEstacion, bases[i].nombre, hz, v, d, ap, estacion, tipo) <
            0)
            continue;
        ++encontradas;
        int ya = 0;
        // A name repeated in the bases file is taken once, with its first record. It has already
        // been counted, but the count matters only as zero or not.
        if (BuscarBaseEnVector(bases[i].nombre, basesVisadas, ya))
            continue;
        Lev_t lectura = LecturaEstacion(bases[i], d, hz, v, ap);
        // Replaces the default type set by LecturaEstacion with the one found in the book.
        lectura.tipo = tipo;
        lecturasVisadas.Anadir(lectura);
        basesVisadas.Anadir(bases[i]);
    }
    // The question appears only if something was found; a refusal empties both vectors, which must
    // keep the same length.
    if (encontradas > 0 && !PreguntaSiNo("El posicionamiento ya existe. ¿Desea utilizar las lecturas realizadas?")) {
        basesVisadas.Vaciar();
        lecturasVisadas.Vaciar();
    }
    MostrarVisadas();
}

// Redraws from basesVisadas so that row i is entry i. The click handlers and PasarBase use row
// numbers as indices, so this must run after entries are added or removed.
void CInterInvDlg::MostrarVisadas()
{
    CRect r;
    listaVisadas.GetClientRect(&r);
    const int titulos[] = {Clave(0, 6, 22)};
    RellenarColumnas(listaVisadas, titulos, 1, r.Width() - 4);
    for (int i = 0; i < basesVisadas.NumElementos(); ++i)
        listaVisadas.InsertItem(i, basesVisadas[i].nombre);
    UpdateData(FALSE);
}

void CInterInvDlg::MostrarCalculo(const Vector<DatosBases_t>& filas)
{
    CRect r;
    listaCalculo.GetClientRect(&r);
    const int titulos[] = {Clave(2, 9, 64), Clave(2, 9, 60), Clave(2, 9, 61), Clave(2, 9, 62), Clave(2, 9, 63)};
    // A fifth of the width plus 10 for each column: in a list 300 wide that is 70, or 350 in
    // total, so the columns run past the edge and the list scrolls sideways.
    RellenarColumnas(listaCalculo, titulos, 5, r.Width() / 5 + 10);
    for (int i = 0; i < filas.NumElementos(); ++i) {
        const DatosBases_t& f = filas[i];
        listaCalculo.InsertItem(i, f.nombre);
        listaCalculo.SetItemText(i, 1, Valor(f.dX, "%0.3lf").c_str());
        listaCalculo.SetItemText(i, 2, Valor(f.dY, "%0.3lf").c_str());
        listaCalculo.SetItemText(i, 3, Valor(f.dZ, "%0.3lf").c_str());
        // The sentinel is tested before the conversion from gon, since a converted value might no
        // longer equal it and would be printed as an angle.
        listaCalculo.SetItemText(
            i, 4, f.dAz == VALOR_AUSENTE ? "" : FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, f.dAz)).c_str());
    }
    UpdateData(FALSE);
}

// These formats also set the precision of what is saved, because OnOK parses the texts instead of
// keeping the result: x = 1234.56789 is shown as 1234.568 and stored as that. The correction is
// shown in the user's angle unit.
void CInterInvDlg::MostrarResultado(const ResultadoInversa_t& r)
{
    textoX = FormatearTexto("%0.3lf", r.x);
    textoY = FormatearTexto("%0.3lf", r.y);
    textoZ = FormatearTexto("%0.3lf", r.z);
    textoCorreccion = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, r.correccion));
    textoEcmX = FormatearTexto("%0.3lf", r.ecmX);
    textoEcmY = FormatearTexto("%0.3lf", r.ecmY);
    textoEcmZ = FormatearTexto("%0.3lf", r.ecmZ);
    textoEscala = FormatearTexto("%0.7lf", r.escala);
    UpdateData(FALSE);
}

// Lists the calculation bases by name with blank residuals, for when there are too few of them to
// compute a station.
void CInterInvDlg::MostrarFilasVacias()
{
    Vector<DatosBases_t> filas;
    for (int i = 0; i < basesCalculo.NumElementos(); ++i) {
        DatosBases_t f;
        CopiarTexto(f.nombre, basesCalculo[i].nombre, sizeof f.nombre - 1);
        f.dX = f.dY = f.dZ = f.dAz = VALOR_AUSENTE;
        filas.Anadir(f);
    }
    MostrarCalculo(filas);
}

// The empty X text is also a signal: OnOK takes it to mean that no station has been computed and
// refuses to go on.
void CInterInvDlg::BorrarResultado()
{
    for (CString* t : {&textoX, &textoY, &textoZ, &textoEscala, &textoCorreccion, &textoEcmX, &textoEcmY, &textoEcmZ})
        t->Empty();
    UpdateData(FALSE);
}

// With exactly two bases the closed form applies and the choice of observations has no effect, so
// the combo is disabled; with any other number it is enabled.
void CInterInvDlg::ActualizarMetodo()
{
    comboMetodo.EnableWindow(basesCalculo.NumElementos() == 2 ? FALSE : TRUE);
}

// Takes the method from the combo and solves with the present calculation list. On failure it
// returns 0 and leaves the rows and result on screen as they were; callers that moved bases then
// undo the move.
int CInterInvDlg::RecalcularYMostrar()
{
    metodo = comboMetodo.GetCurSel();
    ResultadoInversa_t resultado{};
    Vector<DatosBases_t> filas;
    if (!CalcularInversa(&resultado, &filas))
        return 0;
    MostrarCalculo(filas);
    MostrarResultado(resultado);
    return 1;
}

// Appends to the three parallel vectors together, since the same index must mean the same base in
// them. A new entry takes part in both plan and height.
void CInterInvDlg::AnadirCalculo(const Lev_t& lectura, const Bse_t& base)
{
    lecturasCalculo.Anadir(lectura);
    basesCalculo.Anadir(base);
    marcasCalculo.Anadir(Cal_t{1, 1});
}

// Puts back the lists saved by GuardarCalculo after a failed recalculation. The saved copy holds
// bases and readings but no marks, so the marks are rebuilt to the same length, with plan and
// height both on.
void CInterInvDlg::RestaurarConMarcas(const Vector<Bse_t>& bases, const Vector<Lev_t>& lecturas)
{
    RestaurarCalculo(bases, lecturas);
    marcasCalculo.Vaciar();
    for (int i = 0; i < basesCalculo.NumElementos(); ++i)
        marcasCalculo.Anadir(Cal_t{1, 1});
}

void CInterInvDlg::OnClickVisadas(NMHDR* aviso, LRESULT* resultado)
{
    // No pause of the status polling here: this dialog runs no poller, and
    // the pause's wait would drop the keys typed right after the tap.
    const int fila = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    // A tap outside the rows gives iItem = -1, which is stored as no row.
    filaVisadas = fila >= 0 && fila < basesVisadas.NumElementos() ? fila : -1;
    *resultado = 0;
}

void CInterInvDlg::OnClickCalculo(NMHDR* aviso, LRESULT* resultado)
{
    const int fila = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    filaCalculo = fila >= 0 && fila < basesCalculo.NumElementos() ? fila : -1;
    *resultado = 0;
}

void CInterInvDlg::OnDblClickVisadas(NMHDR* aviso, LRESULT* resultado)
{
    const int fila = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    filaVisadas = fila >= 0 && fila < basesVisadas.NumElementos() ? fila : -1;
    if (filaVisadas >= 0)
        PasarBase(filaVisadas);
    *resultado = 0;
}

void CInterInvDlg::OnDblClickCalculo(NMHDR* aviso, LRESULT* resultado)
{
    *resultado = 0;
    const int s = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    if (s < 0 || s >= basesCalculo.NumElementos())
        return;
    // The marks are copied back only when the dialog returns 1, so cancelling it leaves them
    // unchanged.
    CIntInvConfDlg configuracion(basesCalculo[s].nombre, marcasCalculo[s].planimetria, marcasCalculo[s].altimetria,
                                 this);
    if (configuracion.DoModal() != 1)
        return;
    marcasCalculo[s].planimetria = configuracion.marcaPlanimetria;
    marcasCalculo[s].altimetria = configuracion.marcaAltimetria;
    // One base cannot be solved; its new marks simply wait for the next recalculation.
    if (basesCalculo.NumElementos() >= 2)
        RecalcularYMostrar();
}

void CInterInvDlg::OnPasarBase()
{
    PasarBase(listaVisadas.GetNextItem(-1, LVNI_SELECTED));
}

// Moves measured base s to the calculation. It is appended first, because the solution works on
// that list, and leaves the measured list only if the solution succeeds.
void CInterInvDlg::PasarBase(int s)
{
    if (s < 0 || s >= basesVisadas.NumElementos())
        return;
    AnadirCalculo(lecturasVisadas[s], basesVisadas[s]);
    if (basesCalculo.NumElementos() > 1) {
        if (RecalcularYMostrar()) {
            basesVisadas.Eliminar(s, 1);
            lecturasVisadas.Eliminar(s, 1);
            MostrarVisadas();
        } else {
            // The base just tried is the last entry of the three vectors; removing it restores the
            // list, and the base remains among the measured ones.
            const int ultima = basesCalculo.NumElementos() - 1;
            basesCalculo.Eliminar(ultima, 1);
            lecturasCalculo.Eliminar(ultima, 1);
            marcasCalculo.Eliminar(ultima, 1);
        }
    } else {
        // A single base gives nothing to solve, so the move stands without a calculation and the
        // earlier result is cleared.
        basesVisadas.Eliminar(s, 1);
        lecturasVisadas.Eliminar(s, 1);
        MostrarVisadas();
        MostrarFilasVacias();
        BorrarResultado();
    }
    ActualizarMetodo();
    filaVisadas = -1;
}

void CInterInvDlg::OnQuitarBase()
{
    QuitarBase(listaCalculo.GetNextItem(-1, LVNI_SELECTED));
}

// Takes base s out of the calculation and returns it to the measured list, unless the remaining
// bases, when two or more, fail to solve.
void CInterInvDlg::QuitarBase(int s)
{
    if (s < 0 || s >= basesCalculo.NumElementos())
        return;
    Vector<Bse_t> bases;
    Vector<Lev_t> lecturas;
    // Besides allowing the undo, the copy still holds the removed base at index s. With A, B, C
    // and s = 1 the live list becomes A, C, while bases[1] is still B.
    GuardarCalculo(bases, lecturas);
    basesCalculo.Eliminar(s, 1);
    lecturasCalculo.Eliminar(s, 1);
    marcasCalculo.Eliminar(s, 1);
    if (basesCalculo.NumElementos() > 1) {
        if (RecalcularYMostrar()) {
            lecturasVisadas.Anadir(lecturas[s]);
            basesVisadas.Anadir(bases[s]);
            MostrarVisadas();
        } else {
            RestaurarConMarcas(bases, lecturas);
        }
    } else {
        lecturasVisadas.Anadir(lecturas[s]);
        basesVisadas.Anadir(bases[s]);
        MostrarVisadas();
        MostrarFilasVacias();
        BorrarResultado();
    }
    ActualizarMetodo();
    filaCalculo = -1;
}

// Moves the measured bases in one step with a single solution: if it fails, none of them is moved.
// The measured vectors are emptied only after success, so undoing needs just the calculation list.
void CInterInvDlg::OnPasarTodas()
{
    if (basesVisadas.NumElementos() == 0)
        return;
    Vector<Bse_t> bases;
    Vector<Lev_t> lecturas;
    GuardarCalculo(bases, lecturas);
    for (int i = 0; i < basesVisadas.NumElementos(); ++i)
        AnadirCalculo(lecturasVisadas[i], basesVisadas[i]);
    if (basesCalculo.NumElementos() > 1) {
        if (RecalcularYMostrar()) {
            basesVisadas.Vaciar();
            lecturasVisadas.Vaciar();
            MostrarVisadas();
        } else {
            RestaurarConMarcas(bases, lecturas);
        }
    } else {
        basesVisadas.Vaciar();
        lecturasVisadas.Vaciar();
        MostrarVisadas();
        MostrarFilasVacias();
        BorrarResultado();
    }
    ActualizarMetodo();
    filaVisadas = -1;
}

// Copies the entries back before emptying the vectors they come from. No solution is attempted, so
// this cannot fail and needs no saved copy.
void CInterInvDlg::OnQuitarTodas()
{
    for (int i = 0; i < basesCalculo.NumElementos(); ++i) {
        lecturasVisadas.Anadir(lecturasCalculo[i]);
        basesVisadas.Anadir(basesCalculo[i]);
    }
    basesCalculo.Vaciar();
    lecturasCalculo.Vaciar();
    marcasCalculo.Vaciar();
    MostrarVisadas();
    MostrarFilasVacias();
    BorrarResultado();
    comboMetodo.EnableWindow(TRUE);
    filaCalculo = -1;
}

void CInterInvDlg::OnCambioCombo()
{
    if (basesCalculo.NumElementos() >= 2)
        RecalcularYMostrar();
}

// Overwrites the reading and the base's coordinates, scale factor and text. The name is not
// copied, as the entry was found by it.
void CInterInvDlg::ReemplazarLectura(Lev_t& lectura, Bse_t& base, const Bse_t& medida, const Lev_t& nueva)
{
    lectura = nueva;
    base.x = medida.x;
    base.y = medida.y;
    base.z = medida.z;
    base.factorEscala = medida.factorEscala;
    CopiarTexto(base.texto, medida.texto, sizeof base.texto - 1);
}

void CInterInvDlg::OnLectura()
{
    PausarLecturaEstado();
    CIntInversaNueva nueva(this);
    CopiarTexto(nueva.nombreEstacion, nombreEstacion, sizeof nueva.nombreEstacion - 1);
    if (nueva.DoModal() != 1) {
        ReanudarLecturaEstado();
        return;
    }
    const Lev_t lectura = LecturaEstacion(nueva.base, nueva.distancia, nueva.horizontal, nueva.vertical,
                                          nueva.alturaPrisma);
    // A base sits in one of the two lists at a time, so the calculation list is searched only when
    // the measured one has no such name. A missed search is set to -1 explicitly, the value the
    // branches below test.
    int enVisadas = -1;
    int enCalculo = -1;
    if (!BuscarBaseEnVector(nueva.base.nombre, basesVisadas, enVisadas))
        enVisadas = -1;
    if (enVisadas < 0 && !BuscarBaseEnVector(nueva.base.nombre, basesCalculo, enCalculo))
        enCalculo = -1;
    if (enVisadas >= 0 || enCalculo >= 0) {
        if (!PreguntaSiNo(POR_DEFECTO_NO, LeeMensaje(2, 9, 59))) {
            ReanudarLecturaEstado();
            return;
        }
        if (enVisadas >= 0) {
            // The measured list shows names alone, which have not changed, so it needs no redraw.
            ReemplazarLectura(lecturasVisadas[enVisadas], basesVisadas[enVisadas], nueva.base, lectura);
        } else {
            ReemplazarLectura(lecturasCalculo[enCalculo], basesCalculo[enCalculo], nueva.base, lectura);
            // A new reading starts again in both plan and height, whatever marks the old one had.
            marcasCalculo[enCalculo] = Cal_t{1, 1};
            if (basesCalculo.NumElementos() > 1)
                RecalcularYMostrar();
        }
    } else {
        // A base in neither list joins the measured ones and affects the solution only once it is
        // passed to the calculation.
        lecturasVisadas.Anadir(lectura);
        basesVisadas.Anadir(nueva.base);
        MostrarVisadas();
    }
    ReanudarLecturaEstado();
}

void CInterInvDlg::OnOK()
{
    // A station must have been computed.
    PausarLecturaEstado();
    UpdateData(TRUE);
    if (textoX.IsEmpty()) {
        MensajeError(2, 6, 49);
        ReanudarLecturaEstado();
        return;
    }

    // The values shown, with their decimals.
    Bse_t estacion;
    InicializarBase(estacion);
    CopiarTexto(estacion.nombre, nombreEstacion, sizeof estacion.nombre - 1);
    estacion.x = std::atof(textoX);
    estacion.y = std::atof(textoY);
    estacion.z = std::atof(textoZ);
    estacion.factorEscala = std::atof(textoEscala);
    // The text is in the user's angle unit; from here on the correction is in gon.
    const double c = AnguloAGon(UnidadAngulos, std::atof(textoCorreccion));

    // The station goes to the bases file, replacing one of the same name if
    // agreed: its record in one rewrite, so a failure leaves the file as it
    // was. Its coordinates are replaced, as the question says; what the crew
    // wrote of the mark stays.
    int indice = -1;
    // This local record hides the member of the same name, the state saved at opening; inside this
    // method the name means the base being replaced.
    Bse_t anterior;
    const int reemplaza = BuscarIndiceBase(estacion.nombre, rutaBases, indice) && indice >= 0;
    if (reemplaza) {
        if (!PreguntaSiNo(POR_DEFECTO_NO, "¡ATENCIÓN!\nLa base existe en el fichero. Se reemplazarán sus coordenadas\n¿Desea continuar?")) {
            ReanudarLecturaEstado();
            return;
        }
        if (!LeerBase(rutaBases, indice, anterior)) {
            MensajeError(2, 6, 50);
            ReanudarLecturaEstado();
            return;
        }
        // InicializarBase started a new record, so the text must be carried over from the old one
        // or the rewrite would lose it.
        CopiarTexto(estacion.texto, anterior.texto, sizeof estacion.texto - 1);
    }
    // The station changes from here: until it is written as oriented, a
    // start after a power loss asks for an orientation.
    if (!MarcarUltimaBaseAntesDeOrientar()) {
        ReanudarLecturaEstado();
        return;
    }
    if (!(reemplaza ? ReemplazarBase(rutaBases, indice, estacion) : InsertarBaseOrdenada(rutaBases, estacion))) {
        // Nothing changed (the write has told so once, with the file): the
        // set-up before stands, and the file says so again.
        GuardarUltimaBase();
        ReanudarLecturaEstado();
        return;
    }

    // The azimuth to send: the horizontal angle read plus the correction.
    ReanudarLecturaEstado();
    double hz = 0.0;
    double v = 0.0;
    if (!EquipoLecturaAngular(&hz, &v)) {
        MensajeError(2, 6, 51);
        return;
    }
    // The sum can pass a full circle: a reading of 350 gon with a correction of 100 gives 450, the
    // direction 50.
    const double azimut = NormalizarAngulo(hz + c);
    PausarLecturaEstado();

    // Orient the instrument; by remote control the angle sent is confirmed.
    const int remoto = EquipoTieneSoportaRC2();
    // Filled by the orientation; it goes into the station line and the station state below, so
    // neither can be written earlier.
    double k = 0.0;
    if (remoto)
        AbrirPuertoEquipo();
    const int orientado = OrientarEquipoYComprobar(&k, alturaAparato, azimut);
    if (remoto)
        CerrarPuertoEquipo();
    // Not checked: no station line, no station and no last-station file.
    if (!orientado) {
        // The dialog stays open here with the station already in the bases file, so a second OK
        // finds it there and asks about replacing it.
        ReanudarLecturaEstado();
        return;
    }
    if (remoto) {
        CCompruebaOrientacionDlg comprobacion(this);
        comprobacion.AnguloEnviado = azimut;
        if (comprobacion.DoModal() != 1) {
            MensajeError("Ángulo no enviado. Orientar de nuevo");
            ReanudarLecturaEstado();
            return;
        }
    }

    // A station line unless the field book's last one is this set-up.
    if (EsEstacionNuevaLibreta(rutaLibreta, nombreEstacion, alturaAparato, k)) {
        const int escrito = AnadirLineasLibreta(rutaLibreta, LineaEstacionLibreta(nombreEstacion, alturaAparato, k));
        if (escrito != 1) {
            // A result of 0 and any other failure have separate messages; in both cases the
            // station state is not set.
            MensajeError(2, 6, escrito == 0 ? 52 : 53);
            ReanudarLecturaEstado();
            return;
        }
    }

    // The station state.
    EstablecerEstacionOrientada(estacion, k, alturaAparato, "");

    // The last station of the project; this file takes no target height.
    const std::string ruta = std::string(CarpetaProyecto) + "ultBase.txt";
    const std::string texto = FormatearTexto("%s\n%0.4lf\n%0.3lf\n", nombreEstacion, CorreccionOrientacion,
                                             AlturaAparato);
    if (!ostrel::platform::ReplaceFileContents(ruta, texto))
        MensajeError(2, 8, 110, ruta);

    // A failed write of the last-station file is only reported: the station is already in force by
    // then, so the dialog still closes as accepted.
    ConfiguracionActual.mostrarBarraEstado = barraEstadoInicial;
    CDialogoBRENZO::OnOK();
}

void CInterInvDlg::OnCancel()
{
    // The station state is written only by a completed OK; the circle may
    // have been set by one that stopped after sending it.
    if (CirculoFijadoDesde(anterior))
        DejarSinOrientar();
    // Both ways of closing restore this setting themselves, since it is global and would otherwise
    // stay off after the dialog.
    ConfiguracionActual.mostrarBarraEstado = barraEstadoInicial;
    CDialogoBRENZO::OnCancel();
}

// Runs the check before setting up, asks for the projection and then opens the resection. Stopping
// at either of the first two steps opens nothing further.
void AbrirInterseccionInversa()
{
    char ruta[256];
    if (!ComprobarAntesDeEstacionar(ruta))
        return;
    CInterInvProyeccDlg proyeccion;
    if (proyeccion.DoModal() == 2)
        return;
    CInterInvDlg inversa;
    // The station data must be in place before DoModal: OnInitDialog shows the name and instrument
    // height and searches the field book by that name.
    CopiarTexto(inversa.nombreEstacion, BaseActual, sizeof inversa.nombreEstacion - 1);
    inversa.alturaAparato = AlturaAparato;
    inversa.proyeccionUTM = proyeccion.utm;
    inversa.factorEscala = proyeccion.factorEscala;
    inversa.huso = proyeccion.huso;
    inversa.DoModal();
}
