/*
 * Finds the centre of the circle through three chosen points, draws it and stores it as a new
 * point. Elegir fills one slot of m_punto and marks it in m_elegido; OnCalcular needs the three
 * marks, and leaves the centre in m_centro for the drawing and for OnGrabar. The number for the
 * stored point is prepared when the dialog opens and moves on after each successful save.
 */
#include "calc/dialogs/CCalculoCentroCirculoDlg.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/Colores.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CCirculoCAD.h"
#include "cad/CPuntoCAD.h"
#include "calc/UtilidadesPlano.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "common/CJalonDlg.h"
#include "data/FicheroProyecto.h"
#include "data/NumerosPunto.h"
#include "geometria/Geometria.h"

namespace {

constexpr int GROSOR_CIRCULO = 2;
constexpr int TAMANO_PUNTOS = 8;
// Larger than the three points, since the centre is drawn with the same cross symbol.
constexpr int TAMANO_CENTRO = 10;
constexpr const char* CODIGO_CENTRO = "CentroCirculo";

} // namespace

BEGIN_MESSAGE_MAP(CCalculoCentroCirculoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CCC_ELEGIR1, OnElegir1)
    ON_BN_CLICKED(IDC_CCC_ELEGIR2, OnElegir2)
    ON_BN_CLICKED(IDC_CCC_ELEGIR3, OnElegir3)
    ON_BN_CLICKED(IDC_CCC_CALCULAR, OnCalcular)
    ON_BN_CLICKED(IDC_CCC_GRABAR, OnGrabar)
END_MESSAGE_MAP()

CCalculoCentroCirculoDlg::CCalculoCentroCirculoDlg(CWnd* padre) : CDialogoBRENZO(IDD_CENTRO_CIRCULO, padre) {}

void CCalculoCentroCirculoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CCC_JALON, m_jalones);
    DDX_Control(dx, IDC_CCC_DIBUJO, m_cad);
    DDX_Text(dx, IDC_CCC_PUNTO1, m_descripcion[0]);
    DDX_Text(dx, IDC_CCC_PUNTO2, m_descripcion[1]);
    DDX_Text(dx, IDC_CCC_PUNTO3, m_descripcion[2]);
    DDX_Text(dx, IDC_CCC_X, m_textoX);
    DDX_Text(dx, IDC_CCC_Y, m_textoY);
}

BOOL CCalculoCentroCirculoDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 10, 27));
    CDialogoBRENZO::OnInitDialog();
    char ruta[256];
    // Without a path to the points file the dialog closes at once, before the pole list and the
    // next number are prepared.
    if (!RutaPuntos(ruta)) {
        OnCancel();
        return TRUE;
    }
    RellenarJalones();
    m_siguiente = SiguienteNumeroFicheroPuntos(ruta);
    SetDlgItemText(IDC_CCC_CALCULAR, LeeMensaje(2, 1, 80));
    SetDlgItemText(IDC_CCC_GRABAR, LeeMensaje(2, 1, 11));
    // The drawing's buffers for its size, before anything is drawn in it.
    m_cad.Regenerar();
    UpdateData(FALSE);
    return TRUE;
}

void CCalculoCentroCirculoDlg::RellenarJalones()
{
    RellenarComboJalones(m_jalones);
}

// Returns 0 only when TomarAlturaJalon does, and Elegir then stops before opening the point
// selection.
int CCalculoCentroCirculoDlg::LeerJalon()
{
    char texto[256] = {};
    m_jalones.GetWindowText(texto, sizeof texto);
    // An empty box is told and changes nothing: the point can still be chosen.
    if (texto[0] == '\0') {
        MensajeError(2, 6, 8);
        return 1;
    }
    return TomarAlturaJalon(this, IDC_CCC_JALON, 6, 8);
}

// The index i runs from 0 to 2 and selects the same slot in the description, point and mark
// arrays. A slot already chosen offers its point as the starting value; otherwise a default point
// is passed.
void CCalculoCentroCirculoDlg::Elegir(int i)
{
    if (!LeerJalon())
        return;
    UpdateData(TRUE);
    PuntoElegido_t elegido;
    if (ElegirPuntoCalculo(this, m_elegido[i] ? m_punto[i] : Punto3D{}, elegido)) {
        m_descripcion[i] = elegido.descripcion;
        m_punto[i] = elegido.punto;
        m_elegido[i] = 1;
    } else {
        // A selection that is not completed unmarks the slot, so OnCalcular does nothing until
        // that point is chosen again.
        m_elegido[i] = 0;
    }
    UpdateData(FALSE);
}

void CCalculoCentroCirculoDlg::OnCalcular()
{
    if (!m_elegido[0] || !m_elegido[1] || !m_elegido[2])
        return;
    // m_calculado describes the latest calculation, while m_hayCentro is not cleared here. After a
    // failure m_centro therefore still holds the last good centre, and OnGrabar can store it.
    m_calculado = 0;
    Punto3D centro;
    double radio = 0.0, azimut1 = 0.0, azimut2 = 0.0;
    // The result goes to a local point so that collinear points leave m_centro unchanged. The
    // radius and azimuths are not used further; DibujarCirculo derives its radius from the centre
    // and the first point.
    if (!CalcularCirculoTresPuntos(&centro, &radio, &azimut1, &azimut2, &m_punto[0], &m_punto[1], &m_punto[2])) {
        MensajeError("ERROR: Imposible calcular centro del círculo");
        return;
    }
    m_centro = Punto3D{centro.x, centro.y, 0.0};
    m_calculado = 1;
    m_hayCentro = 1;
    m_textoX = FormatearTexto("Coord X: %0.3lf", m_centro.x).c_str();
    m_textoY = FormatearTexto("Coord Y: %0.3lf", m_centro.y).c_str();
    UpdateData(FALSE);
    DibujarCirculo(m_cad, m_punto[0], m_punto[1], m_punto[2], m_centro);
}

// Works on its arguments alone, without the dialog's members. The points are copied with z = 0, so
// heights do not enter the drawing.
void CCalculoCentroCirculoDlg::DibujarCirculo(CBrenzCAD& dibujo, const Punto3D& p1, const Punto3D& p2,
                                              const Punto3D& p3, const Punto3D& centro)
{
    dibujo.EliminarCapa("Circulo");
    auto* circulo = new CCirculoCAD(centro, DistanciaPlana(&p1, &centro));
    circulo->FijarColor(ROJO);
    circulo->FijarGrosor(GROSOR_CIRCULO);
    dibujo.AnadirElemento(CAPA_CIRCULO, circulo);
    for (const Punto3D* p : {&p1, &p2, &p3}) {
        auto* punto = new CPuntoCAD(Punto3D{p->x, p->y, 0.0}, "", "");
        punto->FijarSimbolo(SIMBOLO_ASPA);
        punto->FijarTamano(TAMANO_PUNTOS);
        dibujo.AnadirElemento(CAPA_CIRCULO, punto);
    }
    auto* marcaCentro = new CPuntoCAD(Punto3D{centro.x, centro.y, 0.0}, "", "");
    marcaCentro->FijarSimbolo(SIMBOLO_ASPA);
    marcaCentro->FijarTamano(TAMANO_CENTRO);
    dibujo.AnadirElemento(CAPA_CIRCULO, marcaCentro);
    dibujo.Redibujar();
    // The order matters: the zoom is first fitted to the drawing, then reduced to leave a margin
    // around the circle.
    dibujo.ZoomExtension();
    dibujo.ReducirZoom(MARGEN_ZOOM);
}

void CCalculoCentroCirculoDlg::OnGrabar()
{
    // A centre never calculated is no point to store.
    if (!m_hayCentro)
        return;
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    // A result of 0 abandons the saving and leaves the centre available for another try.
    if (!NumeroPuntoParaGuardar(m_siguiente, ruta))
        return;
    char nombre[64];
    std::snprintf(nombre, sizeof nombre, "%d", m_siguiente);
    // The number advances only once the point is stored, so a failed save keeps the same one for
    // the next attempt.
    if (GuardarPuntoCalculado(ruta, nombre, m_centro, CODIGO_CENTRO)) {
        m_siguiente = NumeroPuntoSiguiente(m_siguiente);
        MensajeInformacion("Punto Almacenado");
    }
}
