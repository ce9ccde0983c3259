/*
 * Keeps the owner's menu callback and text for the drawing dialog and hands them to its window.
 * The callback must be set before the dialog opens, since the title-bar button is added only in
 * OnInitDialog.
 */
#include "survey/CTomaEjeGraDLG.h"

#include <string>

#include "platform/UiThread.h"

CTomaEjeGraDLG::CTomaEjeGraDLG(CWnd* padre) : CCadDlg(IDD_TOMA_EJE_GRAFICA, IDC_TG_TEXTO, padre)
{
    RecordarVista = false;
}

void CTomaEjeGraDLG::FijarCallbackMenu(FuncionBoton funcion, void*, int valor)
{
    m_menu = funcion;
    m_valorMenu = valor;
}

void CTomaEjeGraDLG::FijarTexto(const char* texto)
{
    const std::string copia = texto;
    // Waited for: the fill worker calls it, and the dialog waits for that worker.
    ostrel::platform::RunOnUiThread(
        [this, copia] {
            Texto = copia.c_str();
            // With no window yet, only the member Texto takes the text.
            if (GetSafeHwnd())
                SetDlgItemText(IDC_TG_TEXTO, copia.c_str());
        },
        true);
}

BOOL CTomaEjeGraDLG::OnInitDialog()
{
    if (m_menu != nullptr)
        AnadirBotonTitulo(m_menu, this, m_valorMenu);
    CCadDlg::OnInitDialog();
    PonerFuenteControl(IDC_TG_TEXTO);
    return TRUE;
}
