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

BEGIN_MESSAGE_MAP(CDibujarEjeDLG, CDialogoVista)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CDibujarEjeDLG::CDibujarEjeDLG(CWnd* padre) : CDialogoVista(IDD_DIBUJAR_EJE, padre, IDC_DE_PANEL) {}

CDibujarEjeDLG::~CDibujarEjeDLG()
{
    std::free(TablaEje);
}

void CDibujarEjeDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoVista::DoDataExchange(dx);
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
    if (!LeerEjeTabla(TablaEje, RutaFichero, n + 1)) {
        std::free(TablaEje);
        TablaEje = nullptr;
        return 0;
    }
    NumRegistros = n;
    return 1;
}

BOOL CDibujarEjeDLG::OnInitDialog()
{
    CDialogoVista::OnInitDialog();
    IniciarVista();
    if (!LeerTabla()) {
        EndDialog(FIN_VISTA_SIN_DATOS);
        return TRUE;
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
    m_vista.Limpiar();
    m_vista.BorrarObjetos(1);
    for (int i = 0; i + 1 < n; i++)
        m_vista.Anadir(new Recta(Punto3D{MuestrasX[i], MuestrasY[i], 0.0},
                                Punto3D{MuestrasX[i + 1], MuestrasY[i + 1], 0.0}, 2, AZUL, 0, 1, 1));
    m_vista.Anadir(new Texto(Punto3D{MuestrasX[0], MuestrasY[0], 0.0}, TablaEje[0].pk, NEGRO, 0, DT_LEFT, 9, 1,
                            0.0, 0));
    m_vista.Anadir(new Texto(Punto3D{MuestrasX[n - 1], MuestrasY[n - 1], 0.0}, TablaEje[NumRegistros - 1].pk, NEGRO,
                            0, DT_LEFT, 9, 1, 0.0, 0));
}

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

void CDibujarEjeDLG::OnLButtonDown(UINT flags, CPoint punto)
{
    const Punto3D p = PuntoEnPanel(punto);
    switch (m_herramientas.Pulsar(p)) {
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
