#include "datamgmt/legacy/CDibujarLinDlg.h"

#include <string>

#include "app/CuadrosMensaje.h"

BEGIN_MESSAGE_MAP(CDibujarLinDlg, CDialogoVista)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDibujarLinDlg::CDibujarLinDlg(CWnd* padre) : CDialogoVista(IDD_DIBUJAR_LINEAS, padre, IDC_DL_AREA)
{
    // Every tool but the information takes two presses; there is no rubber figure.
    m_herramientas.DosPulsaciones = 1;
}

BOOL CDibujarLinDlg::OnInitDialog()
{
    CDialogoVista::OnInitDialog();
    // The buttons show their pictures even over an empty file's empty view.
    IniciarVista();
    LineasNoLeidas noLeidas;
    if (!m_lineas.Leer(RutaFichero, &noLeidas)) {
        EndDialog(-2000);
        return TRUE;
    }
    // A line passed over is said, not left out of the drawing without a word.
    const std::string aviso = TextoLineasNoLeidas(noLeidas, RutaFichero, {230, 304, 305});
    if (!aviso.empty())
        MensajeError(aviso);
    if (m_lineas.lineas.NumElementos() == 0)
        return TRUE;
    for (int i = 0; i < m_lineas.lineas.NumElementos(); i++)
        m_pksSecciones.AnadirSinRepetir(m_lineas.lineas[i].pk);
    AgruparLineas();
    return TRUE;
}

void CDibujarLinDlg::AgruparLineas()
{
    AnadirSufijosLado(m_lineas.lineas);
    ::AgruparLineas(m_lineas.lineas, m_grupos);
}

// The view is fitted to the lines at every repaint: no tool here clears
// AjustarAlPintar.
void CDibujarLinDlg::ConstruirDibujo()
{
    AnadirObjetosLineas(m_vista, m_grupos, m_pksSecciones);
}

void CDibujarLinDlg::OnLButtonDown(UINT flags, CPoint punto)
{
    if (m_herramientas.Pulsar(PuntoEnPanel(punto)) != PULSACION_NADA)
        EjecutarModo();
    CDialogoZUVEX::OnLButtonDown(flags, punto);
}
