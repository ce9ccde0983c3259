/*
 * Collects a start point, an end point, the cell sizes, the number of rows and an optional
 * contour, and builds a grid of points from them. The contour comes from a second dialog and is
 * kept as a list that the generator receives with the grid. OnOK checks the input, has
 * GenerarMalla fill m_generados and only then writes that list over the file in RutaFichero, which
 * the opener must have set.
 */
#include "calc/dialogs/COpPunMallaDlg.h"

#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/MallaPuntos.h"
#include "calc/dialogs/CCalculosAreaPuntosDlg.h"
#include "compartido/CamposNumericos.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"

BEGIN_MESSAGE_MAP(COpPunMallaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_MP_ELEGIR_INICIO, OnElegirInicio)
    ON_BN_CLICKED(IDC_MP_ELEGIR_FIN, OnElegirFin)
    ON_BN_CLICKED(IDC_MP_USAR_CONTORNO, OnUsarContorno)
    ON_BN_CLICKED(IDC_MP_CONTORNO, OnContorno)
END_MESSAGE_MAP()

COpPunMallaDlg::COpPunMallaDlg(CWnd* padre) : CDialogoBRENZO(IDD_MALLA_PUNTOS, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void COpPunMallaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    // Only the labels pass through the controls; the coordinates and the elegido flag that OnOK
    // checks stay in the two PuntoDato_t.
    DDX_Text(dx, IDC_MP_INICIO, m_inicio.etiqueta);
    DDX_Text(dx, IDC_MP_FIN, m_fin.etiqueta);
    DDX_Text(dx, IDC_MP_ANCHO, m_textoAncho);
    DDX_Text(dx, IDC_MP_SEPARACION, m_textoSeparacion);
    DDX_Text(dx, IDC_MP_FILAS, m_textoFilas);
    DDX_Text(dx, IDC_MP_PUNTOS_CONTORNO, m_textoContorno);
    DDX_Check(dx, IDC_MP_USAR_CONTORNO, m_usarContorno);
    DDX_Check(dx, IDC_MP_TRESBOLILLO, m_tresbolillo);
}

BOOL COpPunMallaDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    FijarTitulo(LeeMensaje(0, 1, 24));
    CDialogoBRENZO::OnInitDialog();
    // Matches m_usarContorno, which starts at 0; OnUsarContorno enables the button when the box is
    // ticked.
    GetDlgItem(IDC_MP_CONTORNO)->EnableWindow(FALSE);
    SetDlgItemText(IDC_MP_ETIQUETA_FILAS, LeeMensaje(0, 7, 88));
    SetDlgItemText(IDC_MP_GRUPO_CELDA, LeeMensaje(0, 7, 89));
    SetDlgItemText(IDC_MP_ETIQUETA_ANCHO, LeeMensaje(0, 7, 90));
    SetDlgItemText(IDC_MP_ETIQUETA_SEPARACION, LeeMensaje(0, 7, 91));
    SetDlgItemText(IDC_MP_ETIQUETA_INICIO, LeeMensaje(0, 7, 92));
    SetDlgItemText(IDC_MP_ETIQUETA_FIN, LeeMensaje(0, 7, 93));
    SetDlgItemText(IDC_MP_CONTORNO, LeeMensaje(0, 7, 94));
    SetDlgItemText(IDC_MP_TRESBOLILLO, LeeMensaje(0, 7, 95));
    return TRUE;
}

void COpPunMallaDlg::OnUsarContorno()
{
    UpdateData(TRUE);
    if (!m_usarContorno) {
        // The generator is given m_contorno and not the check box, so a list left here would go on
        // limiting the grid after the box is cleared.
        m_contorno.Reiniciar();
        m_textoContorno = "...";
        UpdateData(FALSE);
    }
    GetDlgItem(IDC_MP_CONTORNO)->EnableWindow(m_usarContorno ? TRUE : FALSE);
}

void COpPunMallaDlg::OnContorno()
{
    // Takes in what has been typed so far; otherwise the UpdateData(FALSE) below would put older
    // texts back into the edits.
    UpdateData(TRUE);
    CCalculosAreaPuntosDlg area(this);
    area.DoModal();
    Vector<Pun_t> elegidos(128);
    area.PuntosElegidos(elegidos);
    ConstruirContorno(elegidos);
    m_textoContorno = FormatearTexto(LeeMensaje(0, 7, 97), m_contorno.NumElementos()).c_str();
    UpdateData(FALSE);
}

void COpPunMallaDlg::ConstruirContorno(const Vector<Pun_t>& elegidos)
{
    for (int i = 0; i < elegidos.NumElementos(); i++)
        m_contorno.Anadir(elegidos[i]);
}

int COpPunMallaDlg::EstaDentroDelContorno(const Punto3D& punto)
{
    return EstaDentroDeContorno(m_contorno, punto);
}

// The checks go from the typed fields to the chosen points and then to the file. Every refusal
// returns before the base OnOK, which is what keeps the dialog open.
void COpPunMallaDlg::OnOK()
{
    UpdateData(TRUE);
    double filas = 0.0;
    if (!LeerCamposTecleados(this, {{.id = IDC_MP_FILAS, .texto = m_textoFilas, .valor = &filas, .entero = 1},
                                    {.id = IDC_MP_SEPARACION, .texto = m_textoSeparacion, .valor = &m_separacion},
                                    {.id = IDC_MP_ANCHO, .texto = m_textoAncho, .valor = &m_ancho}}))
        return;
    // The field reader delivers through a double, with .entero set for this field, so the cast
    // drops no decimals.
    m_filas = static_cast<int>(filas);
    if (m_filas < 1 || m_separacion <= 0.0 || m_ancho <= 0.0) {
        MensajeError(0, 4, 12);
        return;
    }
    // Without both points, or with both in one plan position, the rows have no direction.
    if (!m_inicio.elegido || !m_fin.elegido) {
        MensajeError(0, 4, 26);
        return;
    }
    // Height does not count: (10, 20, 0) and (10, 20, 5) are 0 apart in plan and are refused, as
    // no row direction follows from them.
    if (DistanciaPlana(&m_inicio.punto, &m_fin.punto) == 0.0) {
        MensajeError("Los puntos inicial y final coinciden en planta");
        return;
    }
    // Nothing generated (told): the dialog stays.
    if (GenerarMalla() < 0)
        return;
    // The points are counted once they are in the file. A write that fails
    // is told by the writer, and the dialog stays with what was typed.
    if (!EscribirFicheroPuntos(RutaFichero, m_generados))
        return;
    MensajeInformacion(FormatearTexto("%s%d", LeeMensaje(0, 4, 77), m_generados.NumElementos()));
    CDialogoBRENZO::OnOK();
}

int COpPunMallaDlg::GenerarMalla()
{
    // Emptied before the file is looked at, so neither a failure below nor a second accept finds
    // the points of an earlier run.
    m_generados.Reiniciar();
    // The names go on from the greatest point number of the file the grid
    // replaces; one that cannot be read may hold any of them.
    const int primero = SiguienteNumeroFicheroPuntos(RutaFichero);
    if (primero == NUMERO_PUNTO_SIN_LEER) {
        AvisarFicheroPuntosSinLeer(RutaFichero);
        return -1;
    }
    Pun_t plantilla{};
    // 0, no point number, when the file's names leave none for the grid.
    std::snprintf(plantilla.nombre, sizeof plantilla.nombre, "%d", primero);
    // The limit leaves out the last byte of the field, which plantilla{} has already set to zero.
    CopiarTexto(plantilla.codigo, LeeMensaje(0, 7, 96), sizeof plantilla.codigo - 1);
    plantilla.marca[0] = '\0';
    // Filled by position: width comes before spacing, and as both are doubles a swap would compile
    // without a word.
    const Malla_t malla{m_inicio.punto, m_fin.punto, m_filas, m_ancho, m_separacion, m_tresbolillo};
    const int cuenta = GenerarMallaPuntos(malla, m_contorno, plantilla, m_generados);
    if (cuenta < 0)
        MensajeError(0, 4, 261, NUMERO_PUNTO_MAXIMO);
    return cuenta;
}
