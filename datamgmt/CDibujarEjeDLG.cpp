#include "datamgmt/CDibujarEjeDLG.h"

#include <cstdlib>

#include "app/Colores.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "calc/Utilidades.h"
#include "common/ObjetoDibujo.h"
#include "data/RegistrosFichero.h"
#include "platform/Gdi.h"
#include "road/PkDesplazamiento.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"

BEGIN_MESSAGE_MAP(CDibujarEjeDLG, CDialogoZUVEX)
ON_WM_PAINT()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VISTA_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_VISTA_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_VISTA_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_VISTA_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_VISTA_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_VISTA_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_VISTA_INFORMACION, OnInformacion)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CDibujarEjeDLG::CDibujarEjeDLG(CWnd* padre) : CDialogoZUVEX(IDD_DIBUJAR_EJE, padre) {}

CDibujarEjeDLG::~CDibujarEjeDLG()
{
    std::free(TablaEje);
}

void CDibujarEjeDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    for (int i = 0; i < NUM_BOTONES_HERRAMIENTA; i++)
        DDX_Control(dx, BOTONES_HERRAMIENTA[i].id, m_botones[i]);
    DDX_Control(dx, IDC_DE_PANEL, m_panel);
    DDX_Text(dx, IDC_DE_PK, TextoPk);
    DDX_Text(dx, IDC_DE_DESPLAZAMIENTO, TextoDesplazamiento);
    DDX_Text(dx, IDC_DE_X, TextoX);
    DDX_Text(dx, IDC_DE_Y, TextoY);
    DDX_Text(dx, IDC_DE_RADIO, TextoRadio);
    DDX_Text(dx, IDC_DE_AZIMUT, TextoAzimut);
}

int CDibujarEjeDLG::LeerTabla()
{
    std::free(TablaEje);
    TablaEje = nullptr;
    NumRegistros = 0;
    const int n = ContarRegistros(RutaFichero);
    if (n < 0)
        return 0;
    TablaEje = static_cast<Eje_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Eje_t)));
    if (TablaEje == nullptr)
        return 0;
    if (!LeerEjeTabla(TablaEje, RutaFichero)) {
        std::free(TablaEje);
        TablaEje = nullptr;
        return 0;
    }
    NumRegistros = n;
    return 1;
}

BOOL CDibujarEjeDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    Vista_.Iniciar(&m_panel, 0);
    if (!LeerTabla()) {
        EndDialog(FIN_VISTA_SIN_DATOS);
        return TRUE;
    }
    for (int i = 0; i < NUM_BOTONES_HERRAMIENTA; i++) {
        const BotonHerramienta& b = BOTONES_HERRAMIENTA[i];
        m_botones[i].LoadBitmaps(b.normal, b.seleccionado, b.foco);
    }
    MuestrearEje();
    SetWindowText(LeeMensaje(0, 1, 92));
    static const TextoControl etiquetas[] = {
        {IDC_DE_ETIQUETA_PK, 0, 1, 93},
        {IDC_DE_ETIQUETA_DESPLAZAMIENTO, 0, 1, 96},
        {IDC_DE_ETIQUETA_RADIO, 0, 1, 95},
        {IDC_DE_ETIQUETA_AZIMUT, 0, 1, 94},
    };
    FijarTextosControles(this, etiquetas);
    UpdateData(FALSE);
    return TRUE;
}

void CDibujarEjeDLG::MuestrearEje()
{
    MuestrasX.Vaciar();
    MuestrasY.Vaciar();
    double primero = 0.0, ultimo = 0.0;
    if (TablaEje == nullptr || !LeerPkExtremosEje(RutaFichero, &primero, &ultimo))
        return;
    auto muestra = [this](double pk) {
        Punto3D p;
        double azimut = 0.0, radio = 0.0;
        if (CalcularPuntoPkDesplazamiento(NumRegistros, TablaEje, pk, 0.0, &p, &azimut, &radio)) {
            MuestrasX.Anadir(p.x);
            MuestrasY.Anadir(p.y);
        }
    };
    const double paso = (ultimo - primero) / DIVISIONES_MUESTREO_EJE;
    // An alignment of one chainage has no step to walk: its one point is
    // its only sample.
    if (!(paso > 0.0)) {
        muestra(ultimo);
        return;
    }
    for (double pk = primero; pk <= ultimo; pk += paso)
        muestra(pk);
    muestra(ultimo);
}

void CDibujarEjeDLG::ConstruirDibujo()
{
    const int n = MuestrasX.NumElementos();
    if (n < 2)
        return;
    Vista_.Limpiar();
    Vista_.BorrarObjetos(1);
    for (int i = 0; i + 1 < n; i++)
        Vista_.Anadir(new Recta(Punto3D{MuestrasX[i], MuestrasY[i], 0.0},
                                Punto3D{MuestrasX[i + 1], MuestrasY[i + 1], 0.0}, 2, AZUL, 0, 1, 1));
    Vista_.Anadir(new Texto(Punto3D{MuestrasX[0], MuestrasY[0], 0.0}, TablaEje[0].pk, NEGRO, 0, DT_LEFT, 9, 1,
                            0.0, 0));
    Vista_.Anadir(new Texto(Punto3D{MuestrasX[n - 1], MuestrasY[n - 1], 0.0}, TablaEje[NumRegistros - 1].pk, NEGRO,
                            0, DT_LEFT, 9, 1, 0.0, 0));
}

void CDibujarEjeDLG::Dibujar()
{
    if (m_panel.GetSafeHwnd() == nullptr)
        return;
    ConstruirDibujo();
    Vista_.Redibujar(Herramientas.AjustarAlPintar);
}

void CDibujarEjeDLG::OnPaint()
{
    CPaintDC dc(this);
    m_panel.ValidateRect(nullptr);
    Dibujar();
}

void CDibujarEjeDLG::OnDestroy()
{
    CDialogoZUVEX::OnDestroy();
    Vista_.LiberarDC();
}

void CDibujarEjeDLG::EjecutarModo()
{
    Herramientas.Ejecutar(Vista_, [this] { ConstruirDibujo(); }, [this] { Dibujar(); });
}

void CDibujarEjeDLG::Boton(int modo)
{
    if (Herramientas.ElegirModo(modo))
        EjecutarModo();
}

void CDibujarEjeDLG::OnAcercar() { Boton(MODO_VISTA_ACERCAR); }
void CDibujarEjeDLG::OnAlejar() { Boton(MODO_VISTA_ALEJAR); }
void CDibujarEjeDLG::OnVentana() { Boton(MODO_VISTA_VENTANA); }
void CDibujarEjeDLG::OnExtension() { Boton(MODO_VISTA_EXTENSION); }
void CDibujarEjeDLG::OnAnterior() { Boton(MODO_VISTA_ANTERIOR); }
void CDibujarEjeDLG::OnDesplazar() { Boton(MODO_VISTA_DESPLAZAR); }
void CDibujarEjeDLG::OnInformacion() { Boton(MODO_VISTA_INFORMACION); }

void CDibujarEjeDLG::Consultar(const Punto3D& punto)
{
    Eje_t registro;
    double desplazamiento = 0.0;
    Punto3D p = punto;
    if (TablaEje != nullptr &&
        CalcularPkDesplazamientoEnEje(&p, NumRegistros, TablaEje, &registro, &desplazamiento, 1, 1)) {
        TextoPk = FormatearTexto("%0.3lf", registro.pk).c_str();
        TextoDesplazamiento = FormatearTexto("%0.3lf", desplazamiento).c_str();
        TextoRadio = FormatearTexto("%0.3lf", registro.radio).c_str();
        TextoAzimut = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, registro.azimut)).c_str();
    } else {
        TextoPk.Empty();
        TextoDesplazamiento.Empty();
        TextoRadio.Empty();
        TextoAzimut.Empty();
    }
    TextoX = FormatearTexto("%0.3lf", punto.x).c_str();
    TextoY = FormatearTexto("%0.3lf", punto.y).c_str();
    MostrarTextos();
}

void CDibujarEjeDLG::MostrarTextos()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(FALSE);
}

Punto3D CDibujarEjeDLG::PuntoEnPanel(CPoint punto) const
{
    return ::PuntoEnPanel(*this, m_panel, Vista_, punto);
}

void CDibujarEjeDLG::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(punto);
    switch (Herramientas.Pulsar(p)) {
    case PULSACION_CONSULTA:
        Consultar(p);
        break;
    case PULSACION_EJECUTAR:
        EjecutarModo();
        break;
    default:
        break;
    }
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}

void CDibujarEjeDLG::OnMouseMove(UINT, CPoint punto)
{
    if (Herramientas.PrimerPuntoFijado)
        Herramientas.Mover(PuntoEnPanel(punto), Vista_);
}

void CDibujarEjeDLG::OnLButtonUp(UINT, CPoint punto)
{
    if (Herramientas.Soltar(PuntoEnPanel(punto)))
        EjecutarModo();
}
