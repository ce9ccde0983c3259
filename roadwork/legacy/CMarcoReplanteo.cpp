#include "roadwork/legacy/CMarcoReplanteo.h"

#include <memory>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "app/dialogs/LineaEstado.h"
#include "calc/ReduccionObservaciones.h"
#include "instrument/ConfigEquipoEstacion.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "instrument/FicheroConfeq.h"
#include "instrument/InicioEquipo.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"
#include "app/dialogs/NumeroTecleado.h"
#include "stakeout/CCoordenadasDlg.h"
#include "stakeout/LecturaCiclo.h"

namespace {
// OK in remote mode lets the instrument finish its last cycle.
constexpr DWORD MS_ESPERA_CIERRE = 1000;
} // namespace

bool HayPuntoMarco(const Punto3D& p) { return p.x != SIN_VALOR && p.y != SIN_VALOR && p.z != SIN_VALOR; }

BEGIN_MESSAGE_MAP(CMarcoReplanteo, CDialogoConEstado)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_BN_CLICKED(IDC_MR_FINO, CambiarModoFino)
    ON_BN_CLICKED(IDC_MR_CONFIG, ConfigurarEquipo)
END_MESSAGE_MAP()

CMarcoReplanteo::CMarcoReplanteo(UINT plantilla, CWnd* padre, const DiferenciasMarco& d)
    : CDialogoConEstado(plantilla, padre), diferencias(d)
{
    teclaRapida = ConfiguracionActual.TeclaRapida;
}

CMarcoReplanteo::~CMarcoReplanteo()
{
    cerrando = 1;
    fuenteGuia.DeleteObject();
}

void CMarcoReplanteo::PrepararFuenteGuia(std::initializer_list<int> controles)
{
    fuenteGuia.DeleteObject();
    fuenteGuia.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, FF_SWISS, "Arial");
    if (CWnd* linea = GetDlgItem(IDC_MR_LINEA_ESTADO))
        linea->SetFont(&fuenteGuia, FALSE);
    if (diferencias.estadoDiferencia)
        ActivarEstadoEquipoDiferencia(IDC_MR_LINEA_ESTADO);
    else
        ActivarEstadoEquipo(IDC_MR_LINEA_ESTADO);
    for (int id : controles)
        if (CWnd* control = GetDlgItem(id))
            control->SetFont(&fuenteGuia, FALSE);
}

void CMarcoReplanteo::LlenarJalones()
{
    if (comboJalon.GetSafeHwnd() == nullptr)
        return;
    comboJalon.ResetContent();
    Vector<double> alturas;
    if (LeerFicheroJalones(alturas))
        for (int i = 0; i < alturas.NumElementos(); ++i)
            comboJalon.AddString(FormatearTexto("%0.3lf", alturas[i]).c_str());
    if (ConfiguracionActual.lecturaConPrisma == 0) {
        AlturaPrisma = 0.0;
        comboJalon.SetWindowText("0.000");
        comboJalon.EnableWindow(diferencias.jalonSinPrismaHabilitado ? TRUE : FALSE);
    } else {
        comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
    }
}

void CMarcoReplanteo::PrepararModoFino()
{
    modoFino = ConfiguracionActual.modoAltaPrecision == 1 ? 1 : 0;
    CWnd* fino = GetDlgItem(IDC_MR_FINO);
    if (fino != nullptr)
        fino->EnableWindow(EquipoTieneAltaPrecision() ? TRUE : FALSE);
    if (EquipoTieneSoportaRC2())
        FijarFuncionLectura(&CMarcoReplanteo::LecturaEstado, this);
    else if (EquipoTieneConfEquipo() && fino != nullptr)
        fino->ShowWindow(SW_HIDE);
}

void CMarcoReplanteo::MostrarEstacion()
{
    if (CWnd* estacion = GetDlgItem(IDC_MR_ESTACION)) {
        MostrarInfoEstacion(estacion);
        estacion->SetFont(&fuenteGuia, FALSE);
    }
}

void CMarcoReplanteo::CargarBitmapsMarco(CBitmapButton& grabar, CBitmapButton& medir, CBitmapButton& coordenadas,
                                         CBitmapButton& config)
{
    grabar.LoadBitmaps(BMP_MARCO_GRABAR, 0, BMP_MARCO_GRABAR);
    const int medida = EquipoTieneSoportaRC2() ? BMP_MARCO_MEDIR_REMOTO : BMP_MARCO_MEDIR;
    medir.LoadBitmaps(medida, 0, medida);
    coordenadas.LoadBitmaps(BMP_MARCO_COORDENADAS, 0, BMP_MARCO_COORDENADAS);
    config.LoadBitmaps(BMP_MARCO_CONFIG, 0, BMP_MARCO_CONFIG);
}

BOOL CMarcoReplanteo::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == teclaRapida) {
        CWnd* foco = diferencias.idFocoTecla != 0 ? GetDlgItem(diferencias.idFocoTecla) : nullptr;
        if (foco != nullptr)
            GotoDlgCtrl(foco);
        Medir();
        // "Grabar" lost the focus while it waited, disabled, for the reading.
        if (foco != nullptr && foco->IsWindowEnabled())
            GotoDlgCtrl(foco);
        return TRUE;
    }
    return CDialogoConEstado::PreTranslateMessage(msg);
}

void CMarcoReplanteo::CambiarModoFino()
{
    UpdateData(TRUE);
    if (!EquipoTieneSoportaRC2())
        return;
    PausarLecturaEstado();
    EquipoEstadoEstacion(modoFino ? 0 : 1);
    ReanudarLecturaEstado();
}

void CMarcoReplanteo::ConfigurarEquipo()
{
    PausarLecturaEstado();
    int aceptado = 0;
    if (EquipoTieneConfEquipo()) {
        if (diferencias.recargarConfiguracion && !CargarConfiguracion(&ConfiguracionActual)) {
            ReanudarLecturaEstado();
            return;
        }
        // The driver's settings dialog, read back as the rest of the program
        // reads it (the measuring type of the libraries that offer one).
        aceptado = ConfigurarEquipoDriver();
    } else {
        ConfigEquipoEstacion opciones(this);
        aceptado = opciones.DoModal() == IDOK ? 1 : 0;
    }
    if (aceptado) {
        if (diferencias.recargarConfiguracion)
            CargarConfiguracion(&ConfiguracionActual);
        if (ConfiguracionActual.lecturaConPrisma != 0) {
            comboJalon.EnableWindow(TRUE);
            if (diferencias.jalonTrasConfig)
                comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
        } else {
            comboJalon.SetWindowText("0.000");
            comboJalon.EnableWindow(diferencias.jalonSinPrismaHabilitado ? TRUE : FALSE);
            AlturaPrisma = 0.0;
        }
    }
    UpdateData(FALSE);
    ReanudarLecturaEstado();
}

void CMarcoReplanteo::MostrarCoordenadas()
{
    if (diferencias.sinMedidaCoordenadas[0] != 0 && puntoMedido.x == SIN_VALOR) {
        if (diferencias.sinMedidaComoError)
            MensajeError(CATALOGO_EST, diferencias.sinMedidaCoordenadas[0], diferencias.sinMedidaCoordenadas[1]);
        else
            MensajeAviso(CATALOGO_EST, diferencias.sinMedidaCoordenadas[0], diferencias.sinMedidaCoordenadas[1]);
        return;
    }
    CCoordenadasDlg coordenadas;
    coordenadas.punto = puntoMedido;
    coordenadas.DoModal();
}

void CMarcoReplanteo::DoDataExchange(CDataExchange* dx)
{
    CDialogoConEstado::DoDataExchange(dx);
    DDX_Control(dx, IDC_MR_JALON, comboJalon);
    DDX_Check(dx, IDC_MR_FINO, modoFino);
}

CString CMarcoReplanteo::TextoJalon()
{
    CString texto;
    if (comboJalon.GetSafeHwnd() != nullptr)
        comboJalon.GetWindowText(texto);
    return texto;
}

int CMarcoReplanteo::LeerJalon()
{
    const CString texto = TextoJalon();
    if (texto.IsEmpty()) {
        if (diferencias.jalonVacio[0] != 0)
            MensajeError(CATALOGO_EST, diferencias.jalonVacio[0], diferencias.jalonVacio[1]);
        else
            GotoDlgCtrl(&comboJalon);
        return 0;
    }
    // A pole height is read whole or refused: a bare conversion of "l.8"
    // would put the prism on the ground.
    return LeerRealTecleado(this, IDC_MR_JALON, texto, &AlturaPrisma);
}

void CMarcoReplanteo::HabilitarMedir(int si)
{
    if (CWnd* medir = GetDlgItem(diferencias.idMedir))
        medir->EnableWindow(si ? TRUE : FALSE);
}

void CMarcoReplanteo::OlvidarGuia()
{
    puntoMedido = SIN_PUNTO_MARCO;
    DibujarReplanteo();
}

int CMarcoReplanteo::LecturaMedir(double* distancia, double* horizontal, double* vertical)
{
    PausarLecturaEstado();
    if (diferencias.bloquearMedir)
        HabilitarMedir(0);
    if (diferencias.finoSiempreEnLectura || !EquipoTieneConfEquipo())
        EquipoAltaPrecision(modoFino);
    if (!EquipoLecturaCompleta(distancia, horizontal, vertical, 1, modoFino)) {
        FinMedir();
        return 0;
    }
    distanciaMedida = *distancia;
    horizontalMedido = *horizontal;
    verticalMedido = *vertical;
    return 1;
}

void CMarcoReplanteo::FinMedir()
{
    if (diferencias.bloquearMedir)
        HabilitarMedir(1);
    ReanudarLecturaEstado();
}

void CMarcoReplanteo::Medir()
{
    // No reading from a station whose orientation did not stand.
    if (!AvisarSiNoOrientada())
        return;
    if (EquipoTieneSoportaRC2()) {
        // The search turns the instrument off the rod it read.
        buscando = 1;
        OlvidarGuia();
        IniciarBusquedaPrisma();
        ++busquedas;
        buscando = 0;
        return;
    }
    UpdateData(TRUE);
    if (!LeerJalon())
        return;
    OlvidarGuia();
    double d = 0.0, hz = 0.0, v = 0.0;
    if (!LecturaMedir(&d, &hz, &v)) {
        LecturaFallida();
        return;
    }
    EvaluarLectura(d, hz, v);
    FinMedir();
}

void CMarcoReplanteo::LecturaEstado(void* contexto)
{
    auto* dlg = static_cast<CMarcoReplanteo*>(contexto);
    if (dlg->cerrando.load())
        return;
    const std::shared_ptr<EstadoLinea> linea = dlg->Linea();
    const double d = linea->ultimaDistancia, hz = linea->ultimoHorizontal, v = linea->ultimoVertical;
    const int busqueda = dlg->busquedas.load();
    ostrel::platform::RunOnUiThread(
        [linea, dlg, d, hz, v, busqueda] {
            // The screen may have closed, or gone, since the cycle; a search
            // may have started since.
            if (linea->dialogo != dlg || dlg->buscando || busqueda != dlg->busquedas.load())
                return;
            dlg->CicloContinuo(d, hz, v);
        },
        false);
}

void CMarcoReplanteo::CicloContinuo(double distancia, double horizontal, double vertical)
{
    // One cycle at a time: a cycle arriving while a box of the last one is
    // open is dropped; the rod is read again at the next.
    if (cerrando.load() || enCiclo)
        return;
    enCiclo = 1;
    const CString texto = TextoJalon();
    if (texto.IsEmpty()) {
        if (diferencias.jalonVacioContinuo[0] != 0)
            MensajeError(CATALOGO_EST, diferencias.jalonVacioContinuo[0], diferencias.jalonVacioContinuo[1]);
        enCiclo = 0;
        return;
    }
    // A height being typed that does not read yet guides nothing; Medir
    // says why.
    if (!EsReal(texto, &AlturaPrisma)) {
        enCiclo = 0;
        return;
    }
    // A cycle that read nothing leaves zeros behind: that is no reading.
    if (EsLecturaDeCiclo(distancia, horizontal, vertical) && !cerrando.load() &&
        LecturaContinua(distancia, horizontal, vertical)) {
        ciclosSinLectura = 0;
    } else if (ciclosSinLectura < diferencias.ciclosParaPerder - 1) {
        ++ciclosSinLectura;
    } else if (HayPuntoMarco(puntoMedido) && !cerrando.load()) {
        // The rod lost: nothing of where it stood goes on guiding.
        OlvidarGuia();
    }
    enCiclo = 0;
}

void CMarcoReplanteo::OnPaint()
{
    CPaintDC dc(this);
    if (CWnd* panel = GetDlgItem(IDC_MR_PANEL))
        panel->ValidateRect(nullptr);
    if (!cerrando.load())
        DibujarReplanteo();
}

void CMarcoReplanteo::OnLButtonDown(UINT flags, CPoint punto) { CDialogoConEstado::OnLButtonDown(flags, punto); }

void CMarcoReplanteo::OnOK()
{
    if (EquipoTieneSoportaRC2())
        cerrando = 1;
    PausarLecturaEstado();
    if (diferencias.esperaAlCerrar && EquipoTieneSoportaRC2())
        Sleep(MS_ESPERA_CIERRE);
    cerrando = 1;
    UpdateData(TRUE);
    ConfiguracionActual.modoAltaPrecision = modoFino ? 1 : 0;
    GuardarConfiguracion(ConfiguracionActual);
    AlCerrar();
    CDialogoConEstado::OnOK();
}

void CMarcoReplanteo::OnCancel()
{
    if (diferencias.cancelarComoAceptar) {
        OnOK();
        return;
    }
    cerrando = 1;
    PausarLecturaEstado();
    CDialogoConEstado::OnCancel();
}
