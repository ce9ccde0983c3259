#include "datamgmt/CDibujarPuntosDlg.h"

#include <cstdlib>
#include <cstring>

#include "app/CarpetasPrograma.h"
#include "app/Colores.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/CDibujarPuntoCoord.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/CEditarResultadosDlg.h"
#include "platform/Files.h"
#include "platform/Gdi.h"

BEGIN_MESSAGE_MAP(CDibujarPuntosDlg, CDialogoZUVEX)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_DP_ACERCAR, OnAcercar)
ON_BN_CLICKED(IDC_DP_ALEJAR, OnAlejar)
ON_BN_CLICKED(IDC_DP_VENTANA, OnVentana)
ON_BN_CLICKED(IDC_DP_EXTENSION, OnExtension)
ON_BN_CLICKED(IDC_DP_ANTERIOR, OnAnterior)
ON_BN_CLICKED(IDC_DP_DESPLAZAR, OnDesplazar)
ON_BN_CLICKED(IDC_DP_INFO, OnInfo)
ON_BN_CLICKED(IDC_DP_OPCIONES, OnOpciones)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int TIPO_FICHERO_PUNTOS = 4;

struct BotonPuntos {
    int id;
    UINT normal, seleccionado, foco;
};
const BotonPuntos BOTONES_PUNTOS[8] = {
    {IDC_DP_ACERCAR, 311, 311, 311},  {IDC_DP_ALEJAR, 310, 310, 310},   {IDC_DP_VENTANA, 272, 272, 252},
    {IDC_DP_EXTENSION, 270, 270, 270},     {IDC_DP_ANTERIOR, 271, 271, 271}, {IDC_DP_DESPLAZAR, 338, 338, 337},
    {IDC_DP_INFO, 334, 334, 257},     {IDC_DP_OPCIONES, 256, 256, 266},
};
// The pick button of a caller's points: "R" with a down arrow.
const BotonPuntos BOTON_ELEGIR = {IDC_DP_INFO, 363, 363, 365};

} // namespace

CDibujarPuntosDlg::CDibujarPuntosDlg(CWnd* padre) : CDialogoZUVEX(IDD_DIBUJAR_PUNTOS, padre) {}

CDibujarPuntosDlg::~CDibujarPuntosDlg()
{
    LiberarPuntos();
}

void CDibujarPuntosDlg::LiberarPuntos()
{
    // The caller frees its own points.
    if (m_puntosDelLlamador)
        return;
    std::free(m_puntos);
    m_puntos = nullptr;
    m_numPuntos = 0;
}

void CDibujarPuntosDlg::EstablecerOpciones(Pun_t* puntos, int n, Pun_t objetivo)
{
    m_puntos = puntos;
    m_numPuntos = n;
    m_objetivo = objetivo;
    m_puntosDelLlamador = 1;
    // The staked marks. A project that has staked nothing yet has no results
    // file, which is no error to report at every opening of the view.
    m_resultados.Vaciar();
    if (RutaResultados[0] != '\0' && ostrel::platform::FileExists(RutaResultados)) {
        CEditarResultadosDlg lector;
        if (lector.LeerResultados())
            m_resultados = lector.Resultados;
    }
}

void CDibujarPuntosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    for (int i = 0; i < 8; i++)
        DDX_Control(dx, BOTONES_PUNTOS[i].id, m_botones[i]);
    DDX_Control(dx, IDC_DP_AREA, m_area);
}

BOOL CDibujarPuntosDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    m_vista.Iniciar(&m_area, 0);
    std::memcpy(m_opciones, OpcionesDibujoPuntos, sizeof OpcionesDibujoPuntos);
    m_opciones[OPCION_TAMANO] = TamanoPuntoDibujo;
    if (!m_puntosDelLlamador) {
        char ruta[512] = "";
        if (LeerRutaProyecto(ruta, TIPO_FICHERO_PUNTOS, ProyectoActual) != 1 || ruta[0] == '\0' ||
            !ostrel::platform::FileExists(ruta))
            return FALSE;
        const int n = ContarRegistros(ruta);
        m_puntos = static_cast<Pun_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(std::max(n, 0)) + 1,
                                                              sizeof(Pun_t)));
        if (m_puntos == nullptr)
            return FALSE;
        if (!LeerFicheroPuntosTabla(m_puntos, ruta)) {
            LiberarPuntos();
            return FALSE;
        }
        m_numPuntos = n;
    }
    const std::string biblioteca = RutaCodigosPorDefecto();
    m_numCodigos = 0;
    LeerBibliotecaCodigos(m_numCodigos, m_biblioteca, biblioteca.c_str());
    for (int i = 0; i < 8; i++) {
        const BotonPuntos& b = m_puntosDelLlamador && BOTONES_PUNTOS[i].id == IDC_DP_INFO ? BOTON_ELEGIR : BOTONES_PUNTOS[i];
        m_botones[i].LoadBitmaps(b.normal, b.seleccionado, b.foco);
    }
    return TRUE;
}

void CDibujarPuntosDlg::OnOK()
{
    LiberarPuntos();
    CDialogoZUVEX::OnOK();
}

void CDibujarPuntosDlg::OnCancel()
{
    LiberarPuntos();
    CDialogoZUVEX::OnCancel();
}

EscenaPuntos CDibujarPuntosDlg::Escena() const
{
    EscenaPuntos e;
    e.puntos = m_puntos;
    e.n = m_numPuntos;
    std::memcpy(e.opciones, m_opciones, sizeof m_opciones);
    e.biblioteca = &m_biblioteca;
    e.conObjetivo = m_puntosDelLlamador;
    e.objetivo = m_objetivo;
    e.resultados = &m_resultados;
    return e;
}

void CDibujarPuntosDlg::DibujarBarra()
{
    VistaDibujo temporal;
    temporal.Iniciar(&m_area, 0);
    temporal.AnadirBarraEscala(m_vista);
}

void CDibujarPuntosDlg::DibujarPuntos()
{
    if (m_area.GetSafeHwnd() == nullptr)
        return;
    if (!AnadirObjetosPuntos(m_vista, Escena(), ModoEscena::Pintura, m_lineas) && !m_avisadaBiblioteca) {
        m_avisadaBiblioteca = 1;
        MensajeError(LeeMensaje(0, 3, 28));
    }
    m_vista.Redibujar(m_ajustarAlPintar);
    DibujarBarra();
}

void CDibujarPuntosDlg::PrepararObjetos()
{
    if (!AnadirObjetosPuntos(m_vista, Escena(), ModoEscena::Preparacion, m_lineas) && !m_avisadaBiblioteca) {
        m_avisadaBiblioteca = 1;
        MensajeError(LeeMensaje(0, 3, 28));
    }
}

void CDibujarPuntosDlg::OnPaint()
{
    CPaintDC dc(this);
    m_area.ValidateRect(nullptr);
    DibujarPuntos();
}

void CDibujarPuntosDlg::EjecutarHerramienta()
{
    switch (m_herramienta) {
    case HERRAMIENTA_ACERCAR:
        m_vista.Acercar();
        break;
    case HERRAMIENTA_ALEJAR:
        m_vista.Alejar();
        break;
    case HERRAMIENTA_VENTANA:
        PrepararObjetos();
        m_vista.ZoomVentana(m_esquina1, m_esquina2, 1);
        break;
    case HERRAMIENTA_EXTENSION:
        m_ajustarAlPintar = 1;
        DibujarPuntos();
        break;
    case HERRAMIENTA_ANTERIOR:
        m_vista.VolverVistaAnterior();
        break;
    case HERRAMIENTA_DESPLAZAR:
        PrepararObjetos();
        m_vista.Desplazar(m_esquina1, m_esquina2);
        break;
    case HERRAMIENTA_INFO:
        if (m_puntosDelLlamador) {
            if (PreguntaSiNo(FormatearTexto("¿Replantear el punto: %s?", m_puntoElegido.nombre))) {
                m_elegido = 1;
                EndDialog(IDOK);
                return;
            }
            DibujarPuntos();
        } else {
            CDibujarPuntoCoord informacion(this);
            informacion.FijarPunto(m_puntoElegido);
            informacion.DoModal();
            UpdateData(FALSE);
            // The repaint after the pop-up keeps the current window.
            m_ajustarAlPintar = 0;
            DibujarPuntos();
        }
        break;
    default:
        break;
    }
    DibujarBarra();
}

void CDibujarPuntosDlg::Boton(int herramienta, bool ejecutar)
{
    m_arrastrando = 0;
    m_herramienta = herramienta;
    if (ejecutar)
        EjecutarHerramienta();
}

void CDibujarPuntosDlg::OnAcercar() { Boton(HERRAMIENTA_ACERCAR, true); }
void CDibujarPuntosDlg::OnAlejar() { Boton(HERRAMIENTA_ALEJAR, true); }
void CDibujarPuntosDlg::OnVentana() { Boton(HERRAMIENTA_VENTANA, false); }
void CDibujarPuntosDlg::OnExtension() { Boton(HERRAMIENTA_EXTENSION, true); }
void CDibujarPuntosDlg::OnAnterior() { Boton(HERRAMIENTA_ANTERIOR, true); }
void CDibujarPuntosDlg::OnDesplazar() { Boton(HERRAMIENTA_DESPLAZAR, false); }
void CDibujarPuntosDlg::OnInfo() { Boton(HERRAMIENTA_INFO, false); }

void CDibujarPuntosDlg::OnOpciones()
{
    m_arrastrando = 0;
    CDibujarPuntosCapas opciones(this);
    opciones.FijarOpciones(m_opciones[0], m_opciones[1], m_opciones[2], m_opciones[3], m_opciones[4],
                           m_opciones[5]);
    opciones.DoModal();
    const OpcionesPuntos& o = opciones.Opciones();
    const int valores[6] = {o.numero, o.cota, o.codigos, o.rotura, o.tipoPunto, o.tamano};
    std::memcpy(m_opciones, valores, sizeof valores);
    std::memcpy(OpcionesDibujoPuntos, valores, sizeof OpcionesDibujoPuntos);
    TamanoPuntoDibujo = o.tamano;
    m_ajustarAlPintar = 0;
    DibujarPuntos();
}

Punto3D CDibujarPuntosDlg::PuntoEnArea(CPoint punto) const
{
    RECT area;
    m_area.GetWindowRect(&area);
    ScreenToClient(&area);
    Punto3D p;
    m_vista.PantallaAPunto(punto.x - area.left, punto.y - area.top, &p);
    return p;
}

void CDibujarPuntosDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    CDialogoZUVEX::OnLButtonDown(flags, punto);
    const Punto3D p = PuntoEnArea(punto);
    BuscarPuntoMasCercano(m_puntos, m_numPuntos, p, &m_puntoElegido);
    switch (m_herramienta) {
    case HERRAMIENTA_INFO:
        EjecutarHerramienta();
        break;
    case HERRAMIENTA_VENTANA:
    case HERRAMIENTA_DESPLAZAR:
        if (!m_arrastrando) {
            m_esquina1 = p;
            m_arrastrando = 1;
        }
        break;
    default:
        if (!m_arrastrando) {
            m_esquina1 = p;
            m_arrastrando = 1;
        } else {
            m_esquina2 = p;
            m_arrastrando = 0;
            EjecutarHerramienta();
        }
        break;
    }
}

void CDibujarPuntosDlg::OnMouseMove(UINT, CPoint punto)
{
    if (!m_arrastrando || (m_herramienta != HERRAMIENTA_VENTANA && m_herramienta != HERRAMIENTA_DESPLAZAR))
        return;
    const Punto3D p = PuntoEnArea(punto);
    const bool ventana = m_herramienta == HERRAMIENTA_VENTANA;
    int& enPantalla = ventana ? m_gomaVentana : m_gomaDesplazar;
    m_vista.BorrarObjetos(1);
    auto forma = [&](const Punto3D& a, const Punto3D& b, COLORREF color) -> ObjetoDibujo* {
        if (ventana)
            return new Rectangulo(a, b, 1, color, 0);
        return new Recta(a, b, 1, color, 0, 1, 1);
    };
    if (enPantalla)
        m_vista.Anadir(forma(m_goma1, m_goma2, BLANCO));
    m_vista.Anadir(forma(m_esquina1, p, NEGRO));
    m_vista.Redibujar(0);
    m_goma1 = m_esquina1;
    m_goma2 = p;
    enPantalla = 1;
}

void CDibujarPuntosDlg::OnLButtonUp(UINT, CPoint punto)
{
    if (m_herramienta != HERRAMIENTA_VENTANA && m_herramienta != HERRAMIENTA_DESPLAZAR)
        return;
    int& enPantalla = m_herramienta == HERRAMIENTA_VENTANA ? m_gomaVentana : m_gomaDesplazar;
    if (enPantalla) {
        m_esquina2 = PuntoEnArea(punto);
        m_arrastrando = 0;
        EjecutarHerramienta();
    }
    enPantalla = 0;
}

int ElegirEnDibujoPuntos(Pun_t* puntos, int n, Pun_t actual, char* nombreElegido)
{
    CDibujarPuntosDlg dibujo;
    dibujo.EstablecerOpciones(puntos, n, actual);
    dibujo.DoModal();
    if (!dibujo.Elegido())
        return 0;
    CopiarTexto(nombreElegido, dibujo.PuntoElegido().nombre, 255);
    return 1;
}
