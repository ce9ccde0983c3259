#include "instrument/CIntInversaNueva.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "app/Vector.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/LineasLibreta.h"
#include "data/ListadosSeleccion.h"
#include "data/Proyecto.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/FicheroConfeq.h"
#include "instrument/InicioEquipo.h"
#include "instrument/LecturasEquipo.h"
#include "platform/TextCompare.h"

BEGIN_MESSAGE_MAP(CIntInversaNueva, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_IIN_ELEGIR_BASE, OnElegirBase)
    ON_BN_CLICKED(IDC_IIN_MEDIR, OnMedir)
    ON_CBN_SELCHANGE(IDC_IIN_MODO, OnCambioModo)
    ON_BN_CLICKED(IDC_IIN_OPCIONES, OnOpcionesEquipo)
END_MESSAGE_MAP()

namespace {

// Entry kinds of the title-bar pop-up.

CIntInversaNueva* Dialogo(void* contexto) { return static_cast<CIntInversaNueva*>(contexto); }

} // namespace

std::string LineaLecturaNuevaBase(const char* base, double horizontal, double vertical, double distancia,
                                  double alturaPrisma)
{
    if (distancia == 0)
        return LineaLecturaAngularLibreta(base, horizontal, vertical, alturaPrisma);
    return LineaLecturaLibreta(base, horizontal, vertical, distancia, alturaPrisma, nullptr, 4);
}

CIntInversaNueva::CIntInversaNueva(CWnd* padre) : CDialogoBRENZO(IDD_INT_INVERSA_NUEVA, padre)
{
    InicializarBase(base);
}

void CIntInversaNueva::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_IIN_MODO, comboModo);
    DDX_Control(dx, IDC_IIN_JALON, comboJalon);
    DDX_Control(dx, IDC_IIN_OPCIONES, botonOpciones);
    DDX_Control(dx, IDC_IIN_MEDIR, botonMedir);
}

BOOL CIntInversaNueva::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 9, 71));
    AnadirBotonTitulo(MenuInterseccionInversa, this, 0);
    ActivarEstadoEquipo(IDC_IIN_LINEA);
    CDialogoBRENZO::OnInitDialog();

    Vector<double> alturas;
    LeerFicheroJalones(alturas);
    for (int i = 0; i < alturas.NumElementos(); ++i)
        comboJalon.AddString(FormatearTexto("%0.3lf", alturas[i]).c_str());
    comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());

    botonOpciones.LoadBitmaps(277, 278, 279);
    botonMedir.LoadBitmaps(260, 268, 269);

    if (ConfiguracionActual.lecturaConPrisma == 0) {
        comboJalon.EnableWindow(FALSE);
        comboJalon.SetWindowText("0.000");
        AlturaPrisma = 0.0;
    }

    for (int n : {72, 73, 74})
        comboModo.AddString(LeeMensaje(2, 9, n));
    comboModo.SetCurSel(ConfiguracionActual.modoAltaPrecision == 1 ? 0 : 1);

    SetDlgItemText(IDC_IIN_ETIQUETA_BASE, LeeMensaje(2, 1, 6));
    SetDlgItemText(IDC_IIN_GRUPO_COORDENADAS, LeeMensaje(2, 1, 83));
    SetDlgItemText(IDC_IIN_GRUPO_LECTURA, LeeMensaje(2, 1, 41));
    SetDlgItemText(IDC_IIN_ETIQUETA_JALON, LeeMensaje(2, 2, 42));
    return TRUE;
}

int CIntInversaNueva::ModoMedida()
{
    UpdateData(TRUE);
    return comboModo.GetCurSel();
}

int CIntInversaNueva::LeerAlturaJalon()
{
    CString texto;
    comboJalon.GetWindowText(texto);
    if (texto.IsEmpty()) {
        MensajeError(2, 6, 55);
        comboJalon.SetFocus();
        return 0;
    }
    if (!LeerAlturaTecleada(this, IDC_IIN_JALON, texto, &AlturaPrisma))
        return 0;
    // The station's elevation comes from the readings' target heights.
    return ConfirmarJalonCero(&preguntarJalonCero);
}

void CIntInversaNueva::AceptarLectura(double d, double hz, double v)
{
    distancia = d;
    horizontal = hz;
    vertical = v;
    SetDlgItemText(IDC_IIN_DISTANCIA, FormatearTexto("%s: %6.3lf", LeeMensaje(2, 2, 92), distancia).c_str());
    // Angles with the four decimals every screen gives them.
    SetDlgItemText(IDC_IIN_HORIZONTAL,
                   FormatearTexto("%s: %0.4lf", LeeMensaje(2, 2, 82), GonAAngulo(UnidadAngulos, horizontal)).c_str());
    SetDlgItemText(IDC_IIN_VERTICAL,
                   FormatearTexto("%s: %0.4lf", LeeMensaje(2, 2, 83), GonAAngulo(UnidadAngulos, vertical)).c_str());
    alturaPrisma = AlturaPrisma;
    lecturaTomada = 1;
    UpdateData(FALSE);
    ReproducirSonido("aviso.wav");
}

void CIntInversaNueva::OnElegirBase()
{
    PausarLecturaEstado();
    char rutaBases[257] = {};
    if (!RutaBases(rutaBases)) {
        ReanudarLecturaEstado();
        return;
    }
    Bse_t elegida;
    InicializarBase(elegida);
    if (ElegirEnListadoBases(rutaBases, &elegida) && elegida.nombre[0] != '\0') {
        if (ostrel::platform::CompareNoCase(elegida.nombre, nombreEstacion) == 0) {
            MensajeError(2, 6, 54);
            ReanudarLecturaEstado();
            return;
        }
        Bse_t leida;
        if (!LeerBasePorNombre(leida, rutaBases, elegida.nombre, 0)) {
            ReanudarLecturaEstado();
            return;
        }
        base = leida;
        SetDlgItemText(IDC_IIN_BASE, base.nombre);
        SetDlgItemText(IDC_IIN_X, FormatearTexto("X: %12.3lf", base.x).c_str());
        SetDlgItemText(IDC_IIN_Y, FormatearTexto("Y: %12.3lf", base.y).c_str());
        SetDlgItemText(IDC_IIN_Z, FormatearTexto("Z: %12.3lf", base.z).c_str());
        baseElegida = 1;
    }
    ReanudarLecturaEstado();
}

void CIntInversaNueva::OnMedir()
{
    PausarLecturaEstado();
    if (!LeerAlturaJalon()) {
        ReanudarLecturaEstado();
        return;
    }
    const int modo = ModoMedida();
    // Measured apart, so that a failed reading leaves the last good one for OK.
    double d = 0.0;
    double hz = 0.0;
    double v = 0.0;
    botonMedir.EnableWindow(FALSE);
    if (EquipoLecturaCompleta(&d, &hz, &v, 1, modo))
        AceptarLectura(d, hz, v);
    botonMedir.EnableWindow(TRUE);
    ReanudarLecturaEstado();
}

namespace {

// A reading of the title-bar pop-up: taken into the last values, so a
// failure leaves them as they were.
template <class Lectura>
void LeerDesdeMenu(void* contexto, Lectura leer)
{
    CIntInversaNueva* dlg = Dialogo(contexto);
    dlg->PausarLecturaEstado();
    if (dlg->LeerAlturaJalon()) {
        double d = dlg->distancia;
        double hz = dlg->horizontal;
        double v = dlg->vertical;
        if (leer(&d, &hz, &v))
            dlg->AceptarLectura(d, hz, v);
    }
    dlg->ReanudarLecturaEstado();
}

} // namespace

void LecturaPromediadaNuevaBase(void* contexto, int)
{
    LeerDesdeMenu(contexto, [](double* d, double* hz, double* v) {
        return LeerEquipoPromediado(d, hz, v, ConfiguracionActual.NumLecturaMultiple);
    });
}

void LecturaDobleCirculoNuevaBase(void* contexto, int)
{
    LeerDesdeMenu(contexto, [](double* d, double* hz, double* v) { return LeerEquipoDobleCirculo(d, hz, v, 0); });
}

void MenuInterseccionInversa(void* contexto, int valor)
{
    CIntInversaNueva* dlg = Dialogo(contexto);
    dlg->IniciarMenu();
    dlg->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(2, 10, 62), nullptr, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 63), LecturaDobleCirculoNuevaBase, dlg, valor);
    dlg->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(2, 10, 64), LecturaPromediadaNuevaBase, dlg, valor);
    dlg->MostrarMenu();
}

void CIntInversaNueva::OnCambioModo()
{
    const int modo = comboModo.GetCurSel();
    if (modo == 0) {
        ConfiguracionActual.modoAltaPrecision = 1;
        EquipoAltaPrecision(1);
    } else if (modo == 1) {
        ConfiguracionActual.modoAltaPrecision = 0;
        EquipoAltaPrecision(0);
    }
    if (EquipoTieneSoportaRC2()) {
        PausarLecturaEstado();
        EquipoEstadoEstacion(ConfiguracionActual.modoAltaPrecision == 1 ? 0 : 1);
        ReanudarLecturaEstado();
    }
}

void CIntInversaNueva::OnOpcionesEquipo()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    CString texto;
    comboJalon.GetWindowText(texto);
    // An empty box is no pole; anything else must be one.
    double altura = 0.0;
    if (!texto.IsEmpty() && !LeerAlturaTecleada(this, IDC_IIN_JALON, texto, &altura)) {
        ReanudarLecturaEstado();
        return;
    }
    AlturaPrisma = altura;
    int resultado = 2;
    if (EquipoTieneConfEquipo()) {
        if (ConfigurarEquipoDriver())
            resultado = 1;
    } else {
        ConfigEquipoEstacion opciones(this);
        resultado = static_cast<int>(opciones.DoModal());
    }
    if (resultado == 1) {
        comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
        UpdateData(FALSE);
    }
    ReanudarLecturaEstado();
}

void CIntInversaNueva::OnOK()
{
    PausarLecturaEstado();
    GuardarConfiguracion(ConfiguracionActual);
    if (!baseElegida || !lecturaTomada) {
        CDialogoBRENZO::OnCancel();
        return;
    }
    char ruta[257] = {};
    const std::string linea = LineaLecturaNuevaBase(base.nombre, horizontal, vertical, distancia, alturaPrisma);
    // A reading the field book cannot take is reported and kept in the
    // dialog, so the user can try again or cancel knowingly.
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) != 1 || AnadirLineasLibreta(ruta, linea) != 1) {
        MensajeError(2, 6, 53);
        ReanudarLecturaEstado();
        return;
    }
    CDialogoBRENZO::OnOK();
}

void CIntInversaNueva::OnCancel()
{
    PausarLecturaEstado();
    GuardarConfiguracion(ConfiguracionActual);
    CDialogoBRENZO::OnCancel();
}
