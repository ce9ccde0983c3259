// The point readings' tools beside the measure cycle: the test reading, the
// prism search, the data-collection settings, the reading mode, the
// instrument options, the offset point and the two hidden line buttons.
#include <cstring>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/ReduccionObservaciones.h"
#include "data/LineasFichero.h"
#include "data/UltimaOrientacion.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/FicheroConfeq.h"
#include "platform/Clock.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "survey/NumerosTecleados.h"

namespace {

// How long the test reading's note stays on the status line (ms).
constexpr DWORD MS_AVISO_PRUEBA = 1000;
const char* const TEXTO_NO_ALMACENADO = "Punto NO almacenado";

} // namespace

// A reading shown with its coordinates; nothing is stored. The angles are
// reduced as read, a second-face reading too: only these values depend on it.
void CLeaLeerPtDlg::LecturaPrueba()
{
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    PausarLecturaEstado();
    UpdateData(TRUE);
    CString jalon;
    comboJalon.GetWindowText(jalon);
    if (jalon.IsEmpty()) {
        MensajeError(2, 6, 83);
        ReanudarLecturaEstado();
        return;
    }
    double altura = 0.0;
    if (!LeerAlturaTecleada(this, IDC_LP_JALON, jalon, &altura)) {
        ReanudarLecturaEstado();
        return;
    }
    AlturaPrisma = altura;
    LimpiarLectura();
    OcultarMarcadorGrafico();
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!EquipoLecturaCompleta(&d, &hz, &v, 1, 0)) {
        OcultarMarcadorGrafico();
        ReanudarLecturaEstado();
        return;
    }
    MostrarValoresLectura(d, hz, v, AlturaPrisma);
    textoX.Empty();
    textoY.Empty();
    textoZ.Empty();
    if (EstacionEstablecida == 1 && UltimaOrientacionValida == 1 && LecturaConDistancia(d)) {
        Punto3D p{};
        CalcularCoordenadasPolares(&p, d, hz, v, &PuntoUltimaOrientacion, AlturaAparatoUltimaOrientacion, AlturaPrisma,
                                   CorreccionUltimaOrientacion, FactorEscala);
        textoX = FormatearTexto(" %0.3lf", p.x).c_str();
        textoY = FormatearTexto(" %0.3lf", p.y).c_str();
        textoZ = FormatearTexto(" %0.3lf", p.z).c_str();
    }
    textoLinea = TEXTO_NO_ALMACENADO;
    UpdateData(FALSE);
    Sleep(MS_AVISO_PRUEBA);
    textoLinea.Empty();
    UpdateData(FALSE);
    ReanudarLecturaEstado();
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
}

void CLeaLeerPtDlg::BuscarPrisma()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    if (EquipoTieneLocalizarPrismaTracking()) {
        EquipoLocalizarPrismaTracking();
        IniciarTracking();
    } else {
        IniciarBusquedaPrisma();
    }
    ReanudarLecturaEstado();
    LimpiarLectura();
}

// The settings dialog; the labels and the last record's values are shown
// again however it ends.
void CLeaLeerPtDlg::Configurar()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    CConfigTomarDatosDlg configuracion(this);
    if (configuracion.DoModal() == IDOK && !CargarConfiguracion(&ConfiguracionActual))
        MensajeError(2, 8, 97);
    MostrarEtiquetas();
    if (levantamiento.NumElementos() > 0) {
        const int ultimo = levantamiento.NumElementos() - 1;
        MostrarValoresLectura(levantamiento.Distancia(ultimo), levantamiento.Horizontal(ultimo),
                              levantamiento.Vertical(ultimo), levantamiento.AlturaPrisma(ultimo));
    }
    UpdateData(FALSE);
    ReanudarLecturaEstado();
}

// The reading-mode box. The precision is sent with the status polling paused,
// as every other instrument call of the dialog.
void CLeaLeerPtDlg::CambiarModo()
{
    UpdateData(TRUE);
    botonConfig.SetFocus();
    const bool tracking = Linea() && Linea()->trackingActivo.load() != 0;
    auto precision = [this, tracking](int alta) {
        if (tracking)
            DetenerTracking();
        ConfiguracionActual.modoAltaPrecision = alta;
        PausarLecturaEstado();
        EquipoAltaPrecision(alta);
        ReanudarLecturaEstado();
    };
    switch (comboModo.GetCurSel()) {
    case 0:
        precision(1);
        break;
    case 1:
        precision(0);
        break;
    case 2:
        if (tracking)
            DetenerTracking();
        break;
    case 3:
        IniciarTracking();
        ReanudarLecturaEstado();
        break;
    default:
        break;
    }
    if (!EquipoTieneSoportaRC2())
        return;
    PausarLecturaEstado();
    CString texto;
    comboModo.GetWindowText(texto);
    if (!texto.IsEmpty() && texto[0] == 'F')
        EquipoEstadoEstacion(0);
    else if (!texto.IsEmpty() && texto[0] == 'G')
        EquipoEstadoEstacion(1);
    ReanudarLecturaEstado();
}

// The driver's own settings dialog when it has one, else the program's
// instrument options; the pole height shown again when they were taken.
void CLeaLeerPtDlg::ConfigurarEquipo()
{
    UpdateData(TRUE);
    PausarLecturaEstado();
    CString jalon;
    comboJalon.GetWindowText(jalon);
    double altura = 0.0;
    if (!jalon.IsEmpty() && !LeerAlturaTecleada(this, IDC_LP_JALON, jalon, &altura)) {
        ReanudarLecturaEstado();
        return;
    }
    AlturaPrisma = altura;
    int aceptado = 0;
    if (EquipoTieneConfEquipo()) {
        aceptado = ConfigurarEquipoDriver();
    } else {
        ConfigEquipoEstacion opciones(this);
        aceptado = opciones.DoModal() == IDOK ? 1 : 0;
    }
    if (aceptado) {
        comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
        UpdateData(FALSE);
    }
    ReanudarLecturaEstado();
}

// A measurement, then the offset dialog on the reading it stored. The offset
// replaces that reading in the field book, in memory and in the file at once,
// and is stored under the same number, its point with "D" appended. A first measurement that stored
// nothing (the number field refused) leaves the earlier readings alone, and
// an offset that is not stored leaves the reading it came from as it was, in
// memory and in the files, and the number to come.
void CLeaLeerPtDlg::MedirPuntoDesplazado()
{
    const int conTracking = Linea() && Linea()->trackingActivo.load() != 0;
    const int antes = levantamiento.NumElementos();
    if (!Medir())
        return;
    if (levantamiento.NumElementos() <= antes)
        return;
    UpdateData(TRUE);
    PausarLecturaEstado();
    Lev_t ultimo;
    levantamiento.Registro(levantamiento.NumElementos() - 1, ultimo);
    CLeaPtDespDlg offset(this);
    offset.FijarLectura(ultimo);
    if (offset.DoModal() == IDOK) {
        distanciaDesplazado = ultimo.distancia + offset.incrementoDistancia;
        horizontalDesplazado = offset.angulo;
        verticalDesplazado = ultimo.vertical;
        alturaDesplazado = ultimo.alturaPrisma - offset.incrementoDesnivel;
        desplazado = 1;
        const CString siguiente = numero;
        numero = ultimo.nombre;
        UpdateData(FALSE);
        const int origen = levantamiento.NumElementos() - 1;
        lineaAReemplazar = ultimaLineaLibreta;
        if (!Medir()) {
            numero = siguiente;
            UpdateData(FALSE);
        } else if (levantamiento.NumElementos() > origen + 1) {
            // The file's line was replaced as the offset was stored; an
            // offset appended instead leaves the reading's line to the
            // rewrite at the end.
            levantamiento.Eliminar(origen, 1);
            if (!lineaReemplazada)
                libretaCambiada = 1;
        }
        lineaAReemplazar.clear();
        lineaReemplazada = 0;
        desplazado = 0;
        // The offset's target height served that reading only: the pole is
        // still as high as the box says, for the status line and the last
        // set-up file.
        AlturaPrisma = ultimo.alturaPrisma;
    }
    ReanudarLecturaEstado();
    if (conTracking) {
        IniciarTracking();
        ReanudarLecturaEstado();
    }
}

void CLeaLeerPtDlg::MarcarInicioLinea() { MarcarLinea(" I"); }

void CLeaLeerPtDlg::MarcarFinLinea() { MarcarLinea(" F"); }

void CLeaLeerPtDlg::MarcarLinea(const char* marca)
{
    CString texto;
    GetDlgItem(IDC_LP_CODIGO)->GetWindowText(texto);
    if (texto.IsEmpty())
        return;
    char codigo[257 + 3] = {};
    CopiarTexto(codigo, static_cast<const char*>(texto), 257);
    std::strcat(codigo, marca);
    GetDlgItem(IDC_LP_CODIGO)->SetWindowText(codigo);
}
