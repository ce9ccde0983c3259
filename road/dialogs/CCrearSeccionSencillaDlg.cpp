/*
 * Builds a file of simple cross sections from typed widths, slopes, elevations and a chainage
 * range. On opening, the fields are filled from a record shared by all instances of the dialog,
 * and the chainages from the project's alignment when its ends can be read. On accepting, the
 * fields are validated and stored in that record, the sections are counted, a path is asked for,
 * and the sections are generated and written. The generating step reads the record and not the
 * fields, so the record has to be filled first. Slopes are shown in the unit set by UnidadTaludes
 * and converted back before they are stored.
 */
#include "road/dialogs/CCrearSeccionSencillaDlg.h"

#include <cmath>
#include <cstdlib>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/Utilidades.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/SeleccionFichero.h"
#include "platform/WaitCursor.h"
#include "road/TablaEje.h"

BEGIN_MESSAGE_MAP(CCrearSeccionSencillaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_SS_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

// Fields start from three decimals, so a remembered 1.23456 is shown as 1.235 and is stored as
// 1.235 when the dialog is accepted again.
std::string Texto(double valor)
{
    return FormatearTexto("%0.3lf", valor);
}

// A project table of records read whole; freed when it goes.
template <class T>
struct Tabla {
    // Released with std::free, so the rows must come from the C allocator. Pass the table by
    // reference: a copy would free the same rows twice.
    T* filas = nullptr;
    int n = 0;
    ~Tabla() { std::free(filas); }
};

// 1 with the table read or with none in the project; 0 after its message.
template <class T, class Lector>
int LeerTabla(Tabla<T>& tabla, int tipo, Lector leer, int sinProyecto, int sinFichero)
{
    char ruta[256] = {};
    const int r = LeerRutaProyecto(ruta, tipo, ProyectoActual);
    if (r == -1) {
        MensajeError(LeeMensaje(1, 3, sinProyecto));
        return 0;
    }
    // A project without this file is no error: the table stays empty, with null rows and a count
    // of 0, and the caller goes on.
    if (r != 1 || ruta[0] == '\0')
        return 1;
    const int n = ContarRegistros(ruta);
    // One row more than counted, so that an empty file still asks for a block of memory; a
    // negative count is taken as 0. With 12 records, 13 rows are reserved and 13 is the limit
    // given to the reader.
    tabla.filas = static_cast<T*>(ReservarMemoriaConAviso(static_cast<std::size_t>(std::max(n, 0)) + 1, sizeof(T)));
    if (tabla.filas == nullptr)
        return 0;
    if (!leer(tabla.filas, ruta, std::max(n, 0) + 1)) {
        // Message 53 is looked up in group 5, the other numbers in group 3.
        MensajeError(LeeMensaje(1, sinFichero == 53 ? 5 : 3, sinFichero));
        return 0;
    }
    tabla.n = n;
    return 1;
}

} // namespace

SeccionSencilla_t& CCrearSeccionSencillaDlg::Recordados()
{
    // Built on the first call and alive until the program ends, so the reference returned stays
    // valid and a change made through it is seen by the next dialog opened.
    static SeccionSencilla_t valores;
    return valores;
}

CCrearSeccionSencillaDlg::CCrearSeccionSencillaDlg(CWnd* padre) : CDialogoBRENZO(IDD_SECCION_SENCILLA, padre)
{
    // Starting texts only: CargarValores replaces each of them while the dialog opens.
    m_cotaEje = m_peralteIzq = m_peralteDer = "0.000";
    m_anchoIzq = m_anchoDer = "4.000";
    m_taludIzq = m_taludDer = Texto(TaludAUnidad(UnidadTaludes, 1.0)).c_str();
    m_incremento = m_pkInicial = m_pkFinal = m_intervalo = "0.000";
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CCrearSeccionSencillaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_SS_PK_INICIAL, m_pkInicial);
    DDX_Text(dx, IDC_SS_PK_FINAL, m_pkFinal);
    DDX_Text(dx, IDC_SS_INTERVALO, m_intervalo);
    DDX_Text(dx, IDC_SS_COTA_EJE, m_cotaEje);
    DDX_Text(dx, IDC_SS_INCREMENTO, m_incremento);
    DDX_Text(dx, IDC_SS_PERALTE_IZQ, m_peralteIzq);
    DDX_Text(dx, IDC_SS_PERALTE_DER, m_peralteDer);
    DDX_Text(dx, IDC_SS_ANCHO_IZQ, m_anchoIzq);
    DDX_Text(dx, IDC_SS_ANCHO_DER, m_anchoDer);
    DDX_Text(dx, IDC_SS_TALUD_IZQ, m_taludIzq);
    DDX_Text(dx, IDC_SS_TALUD_DER, m_taludDer);
    DDX_Check(dx, IDC_SS_COTA_AUTO, m_cotaAuto);
    DDX_Check(dx, IDC_SS_PERALTE_AUTO, m_peralteAuto);
}

BOOL CCrearSeccionSencillaDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(1, 1, 33));
    CDialogoBRENZO::OnInitDialog();
    CargarValores();
    char sufijo[32] = {};
    SufijoUnidadTalud(UnidadTaludes, sufijo);
    const struct {
        int id, c, g, n;
    } etiquetas[] = {
        {IDC_SS_ETIQUETA_COTAS, 0, 2, 79},      {IDC_SS_ETIQUETA_PERALTES, 0, 2, 80},
        {IDC_SS_ETIQUETA_PLATAFORMA, 0, 2, 81}, {IDC_SS_ETIQUETA_EJE, 0, 2, 84},
        {IDC_SS_ETIQUETA_INCREMENTO, 0, 2, 85}, {IDC_SS_ETIQUETA_IZQ, 0, 2, 86},
        {IDC_SS_ETIQUETA_DER, 0, 2, 87},        {IDC_SS_COTA_AUTO, 0, 2, 83},
        {IDC_SS_PERALTE_AUTO, 0, 2, 83},        {IDC_SS_CANCELAR, 0, 1, 35},
        {IDC_SS_ETIQUETA_PK_INICIAL, 1, 4, 27}, {IDC_SS_ETIQUETA_PK_FINAL, 1, 4, 28},
        {IDC_SS_ETIQUETA_INTERVALO, 1, 4, 29},
    };
    for (const auto& e : etiquetas)
        SetDlgItemText(e.id, LeeMensaje(e.c, e.g, e.n));
    // Set apart from the table because the unit's suffix is joined to it, which tells the user in
    // which notation to type the slopes.
    SetDlgItemText(IDC_SS_ETIQUETA_TALUDES, (std::string(LeeMensaje(0, 2, 82)) + sufijo).c_str());
    return TRUE;
}

void CCrearSeccionSencillaDlg::CargarValores()
{
    char ruta[256] = {};
    // The automatic boxes can be ticked only when the project has the file they would read from.
    GetDlgItem(IDC_SS_COTA_AUTO)->EnableWindow(LeerRutaProyecto(ruta, TIPO_RASANTE, ProyectoActual) == 1);
    ruta[0] = '\0';
    GetDlgItem(IDC_SS_PERALTE_AUTO)->EnableWindow(LeerRutaProyecto(ruta, TIPO_PERALTES, ProyectoActual) == 1);
    const SeccionSencilla_t& r = Recordados();
    m_pkInicial = Texto(r.pkInicial).c_str();
    m_pkFinal = Texto(r.pkFinal).c_str();
    // Emptied again so that a path left by the calls above cannot be taken for the alignment's.
    ruta[0] = '\0';
    double primero = 0.0, ultimo = 0.0;
    if (LeerRutaProyecto(ruta, TIPO_EJE, ProyectoActual) == 1 && ruta[0] != '\0' &&
        LeerPkExtremosEje(ruta, &primero, &ultimo)) {
        // The alignment's ends win over the remembered chainages: with 100 to 200 remembered and
        // an alignment from 0 to 1500, the fields show 0.000 and 1500.000.
        m_pkInicial = Texto(primero).c_str();
        m_pkFinal = Texto(ultimo).c_str();
    }
    m_intervalo = Texto(r.intervalo).c_str();
    m_cotaEje = Texto(r.cotaEje).c_str();
    m_incremento = Texto(r.incremento).c_str();
    m_peralteIzq = Texto(r.peralteIzquierdo).c_str();
    m_peralteDer = Texto(r.peralteDerecho).c_str();
    m_anchoIzq = Texto(r.anchoIzquierdo).c_str();
    m_anchoDer = Texto(r.anchoDerecho).c_str();
    m_taludIzq = Texto(TaludAUnidad(UnidadTaludes, r.taludIzquierdo)).c_str();
    m_taludDer = Texto(TaludAUnidad(UnidadTaludes, r.taludDerecho)).c_str();
    m_cotaAuto = r.cotaAutomatica;
    m_peralteAuto = r.peralteAutomatico;
    UpdateData(FALSE);
}

// The fields in the dialog's order into `d`, each a real number within its
// minimum; a field left to the files (automatic elevation or cross slopes) is
// 0 and not looked at. The slopes stay in the notation shown.
int CCrearSeccionSencillaDlg::ValidarCampos(SeccionSencilla_t* d)
{
    UpdateData(TRUE);
    // Set to 0 first, because the loop below skips these fields when they are automatic and
    // nothing else would give them a value.
    d->cotaEje = d->peralteIzquierdo = d->peralteDerecho = 0.0;
    // Rows are checked in this order and the first refusal ends the loop, leaving the later values
    // unread. The minimum of 0.001 keeps the interval from being zero or negative, with which no
    // stretch could be stepped through.
    const struct {
        int id;
        const CString* texto;
        double* valor;
        double minimo;
        bool validar;
    } campos[] = {
        {IDC_SS_COTA_EJE, &m_cotaEje, &d->cotaEje, 0.0, !m_cotaAuto},
        {IDC_SS_INCREMENTO, &m_incremento, &d->incremento, SIN_LIMITE_REAL, true},
        {IDC_SS_PERALTE_DER, &m_peralteDer, &d->peralteDerecho, SIN_LIMITE_REAL, !m_peralteAuto},
        {IDC_SS_PERALTE_IZQ, &m_peralteIzq, &d->peralteIzquierdo, SIN_LIMITE_REAL, !m_peralteAuto},
        {IDC_SS_ANCHO_DER, &m_anchoDer, &d->anchoDerecho, 0.05, true},
        {IDC_SS_ANCHO_IZQ, &m_anchoIzq, &d->anchoIzquierdo, 0.05, true},
        {IDC_SS_TALUD_IZQ, &m_taludIzq, &d->taludIzquierdo, SIN_LIMITE_REAL, true},
        {IDC_SS_TALUD_DER, &m_taludDer, &d->taludDerecho, SIN_LIMITE_REAL, true},
        {IDC_SS_PK_INICIAL, &m_pkInicial, &d->pkInicial, SIN_LIMITE_REAL, true},
        {IDC_SS_PK_FINAL, &m_pkFinal, &d->pkFinal, SIN_LIMITE_REAL, true},
        {IDC_SS_INTERVALO, &m_intervalo, &d->intervalo, 0.001, true},
    };
    for (const auto& c : campos)
        if (c.validar && !LeerRealTecleado(this, c.id, *c.texto, c.valor, c.minimo))
            return 0;
    return 1;
}

void CCrearSeccionSencillaDlg::OnOK()
{
    // Read into a local, so that a refused field leaves the remembered values as they were.
    SeccionSencilla_t leidos;
    if (!ValidarCampos(&leidos))
        return;
    SeccionSencilla_t& r = Recordados();
    // Stored before the count, because both ContarPkSeccionesSencillas and Generar take their
    // input from here. The two automatic flags are not filled by ValidarCampos and are copied
    // after it.
    r = leidos;
    r.cotaAutomatica = m_cotaAuto;
    r.peralteAutomatico = m_peralteAuto;
    for (double* talud : {&r.taludIzquierdo, &r.taludDerecho}) {
        *talud = TaludDesdeUnidad(UnidadTaludes, *talud);
        // Keeps the slopes away from zero. A converted slope of 0 or of -0.0004 becomes 0.001,
        // while -0.5 is kept with its sign.
        if (std::fabs(*talud) < 0.001)
            *talud = 0.001;
    }

    // A stretch that runs backwards or holds more sections than a file should
    // is refused before a file is asked for.
    const int cuantas = ContarPkSeccionesSencillas(r);
    if (cuantas < 0) {
        MensajeError("El PK inicial es mayor que el PK final");
        GotoDlgCtrl(GetDlgItem(IDC_SS_PK_INICIAL));
        return;
    }
    // A count equal to the maximum still passes. The focus goes to the interval, the field the
    // message tells the user to raise.
    if (cuantas > MAXIMO_SECCIONES_SENCILLAS) {
        MensajeError(FormatearTexto("Demasiadas secciones: el máximo es %d. Aumente el intervalo",
                                    MAXIMO_SECCIONES_SENCILLAS));
        GotoDlgCtrl(GetDlgItem(IDC_SS_INTERVALO));
        return;
    }

    char titulo[256] = {}, ruta[256] = {};
    // Giving up the file choice returns to the open dialog with the typed values still in place.
    if (!SeleccionarFichero(titulo, ruta, "Modificados", "tra", 0, "", 0, ""))
        return;
    BeginWaitCursor();
    const int hecho = Generar(ruta);
    EndWaitCursor();
    if (hecho <= 0) {
        // Only a failed write is reported here; for -1 the dialog just stays open.
        if (hecho == 0)
            MensajeError(LeeMensaje(1, 5, 165));
        return;
    }
    MensajeInformacion(LeeMensaje(0, 4, 71));
    // Set only once the file is written, and before the base class closes the dialog and the
    // caller reads it.
    std::snprintf(RutaSalida, sizeof RutaSalida, "%s", ruta);
    CDialogoBRENZO::OnOK();
}

// 1 written; 0 the file could not be written; -1 stopped after a message.
int CCrearSeccionSencillaDlg::Generar(const char* ruta)
{
    const SeccionSencilla_t& r = Recordados();
    // Each table is read only when its box is ticked; otherwise the generator gets null rows and a
    // count of 0. Both are freed on whichever return is taken.
    Tabla<Ras_t> rasante;
    Tabla<Per_t> peraltes;
    if (r.cotaAutomatica && !LeerTabla(rasante, TIPO_RASANTE, LeerFicheroRasante, 111, 53))
        return -1;
    if (r.peralteAutomatico && !LeerTabla(peraltes, TIPO_PERALTES, LeerPeraltesTabla, 115, 116))
        return -1;
    Transversal secciones;
    // Any other result ends here, before Escribir is called, so nothing is written to the path
    // chosen.
    if (GenerarSeccionesSencillas(secciones, r, rasante.filas, rasante.n, peraltes.filas, peraltes.n) !=
        SECCIONES_HECHAS)
        return -1;
    return secciones.Escribir(ruta) ? 1 : 0;
}
