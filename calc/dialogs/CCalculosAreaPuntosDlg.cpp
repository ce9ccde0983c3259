#include "calc/dialogs/CCalculosAreaPuntosDlg.h"

#include <cstdlib>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CTextoCAD.h"
#include "calc/AreaPuntos.h"
#include "calc/Utilidades.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "data/FicheroProyecto.h"
#include "data/RegistrosFichero.h"

namespace {

constexpr COLORREF COLOR_POLIGONO = 16711680;
constexpr int TAMANO_NOMBRES = 12;

} // namespace

BEGIN_MESSAGE_MAP(CCalculosAreaPuntosDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_AP_CALCULAR, OnCalcular)
    ON_BN_CLICKED(IDC_AP_NUMEROS, OnNumeros)
END_MESSAGE_MAP()

CCalculosAreaPuntosDlg::CCalculosAreaPuntosDlg(CWnd* padre) : CDialogoBRENZO(IDD_AREA_PUNTOS, padre)
{
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(0, 1, 50));
}

CCalculosAreaPuntosDlg::~CCalculosAreaPuntosDlg()
{
    std::free(m_tabla);
}

void CCalculosAreaPuntosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_AP_DIBUJO, m_cad);
    DDX_Text(dx, IDC_AP_PERIMETRO, m_perimetro);
    DDX_Text(dx, IDC_AP_AREA, m_area);
    DDX_Text(dx, IDC_AP_LISTA, m_lista);
    DDX_Check(dx, IDC_AP_NUMEROS, m_numeros);
}

BOOL CCalculosAreaPuntosDlg::OnInitDialog()
{
    CDialogoBRENZO::OnInitDialog();
    char ruta[256];
    if (!RutaPuntos(ruta)) {
        OnCancel();
        return TRUE;
    }
    m_numPuntos = ContarRegistros(ruta);
    if (m_numPuntos >= 0) {
        m_tabla = static_cast<Pun_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(m_numPuntos) + 1, sizeof(Pun_t)));
        if (m_tabla == nullptr) {
            MensajeError(0, 3, 8);
            OnCancel();
            return TRUE;
        }
    }
    if (m_tabla == nullptr || !LeerFicheroPuntosTabla(m_tabla, ruta, m_numPuntos + 1)) {
        MensajeError(0, 3, 9);
        OnCancel();
        return TRUE;
    }
    SetDlgItemText(IDC_AP_ETIQUETA_LISTA, LeeMensaje(0, 1, 54));
    SetDlgItemText(IDC_AP_GRUPO, LeeMensaje(0, 1, 51));
    SetDlgItemText(IDC_AP_ETIQUETA_AREA, LeeMensaje(0, 1, 52));
    SetDlgItemText(IDC_AP_ETIQUETA_PERIMETRO, LeeMensaje(0, 1, 53));
    SetDlgItemText(IDC_AP_CALCULAR, LeeMensaje(0, 1, 47));
    SetDlgItemText(IDC_AP_NUMEROS, LeeMensaje(0, 1, 55));
    m_cad.Regenerar();
    UpdateData(FALSE);
    return TRUE;
}

void CCalculosAreaPuntosDlg::OnNumeros()
{
    UpdateData(TRUE);
    m_mostrarNumeros = m_numeros;
    OnCalcular();
}

void CCalculosAreaPuntosDlg::OnCalcular()
{
    UpdateData(TRUE);
    const std::string lista = m_lista.Str();
    if (lista.empty()) {
        MensajeError(0, 4, 48);
        return;
    }
    if (static_cast<int>(lista.size()) >= LONGITUD_MAXIMA_LISTA) {
        MensajeAviso(0, 4, 49);
        return;
    }
    std::string rechazado;
    if (!ParsearListaPuntos(lista.c_str(), m_tabla, m_numPuntos, m_posiciones, &rechazado)) {
        MensajeAviso(0, 4, 260, rechazado);
        GetDlgItem(IDC_AP_LISTA)->SetFocus();
        return;
    }
    if (m_posiciones.NumElementos() <= 2) {
        MensajeAviso(0, 4, 50);
        return;
    }
    DibujarYCalcular();
    UpdateData(FALSE);
}

void CCalculosAreaPuntosDlg::DibujarYCalcular()
{
    m_cad.EliminarCapas();
    m_cad.Regenerar();
    m_cad.FijarModoPorDefecto(0);
    m_cad.FijarModo(0);
    auto* poligono = new CPolilineaCAD();
    poligono->FijarColor(COLOR_POLIGONO);
    std::vector<Punto3D> vertices;
    for (int i = 0; i < m_posiciones.NumElementos(); i++) {
        const Pun_t& punto = m_tabla[m_posiciones[i]];
        vertices.push_back(Punto3D{punto.x, punto.y, punto.z});
        const Punto3D enPlanta{punto.x, punto.y, 0.0};
        poligono->AnadirVertice(enPlanta, &m_cad);
        if (m_mostrarNumeros) {
            auto* nombre = new CTextoCAD(enPlanta, punto.nombre);
            nombre->FijarFondoTransparente(false);
            nombre->FijarTamano(TAMANO_NOMBRES);
            m_cad.AnadirElemento(CAPA_AREA, nombre);
        }
    }
    poligono->AnadirVertice(Punto3D{vertices[0].x, vertices[0].y, 0.0}, &m_cad);
    m_cad.AnadirElemento(CAPA_AREA, poligono);
    m_cad.ZoomExtension();
    m_cad.ReducirZoom(MARGEN_ZOOM);

    double area = 0.0, perimetro = 0.0;
    CalcularAreaPerimetro(vertices.data(), static_cast<int>(vertices.size()), &area, &perimetro);
    m_area = FormatearTexto("%0.3lf", area).c_str();
    m_perimetro = FormatearTexto("%0.3lf", perimetro).c_str();
}

void CCalculosAreaPuntosDlg::PuntosElegidos(Vector<Pun_t>& puntos) const
{
    for (int i = 0; i < m_posiciones.NumElementos(); i++)
        puntos.Anadir(m_tabla[m_posiciones[i]]);
}
