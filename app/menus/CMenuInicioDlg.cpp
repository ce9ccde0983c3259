/*
 * Shows the main window and controls the way out of it. MostrarMenuInicio builds the window, adds
 * the buttons and then blocks in DoModal until the user leaves. OK and cancel both pass through
 * OnOK, which stores the project, asks for confirmation and only then unloads the symbol fonts and
 * disconnects the instrument.
 */
#include "app/menus/CMenuInicioDlg.h"

#include <cstdio>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/menus/MenusPrincipales.h"
#include "data/Proyecto.h"
#include "datamgmt/FuentesSimbolos.h"
#include "instrument/Equipo.h"
#include "platform/App.h"

const BotonMenuInicio BotonesMenuInicio[6] = {
    {287, 288, 289, MenuProyecto},      {292, 290, 291, MenuLevantamiento}, {295, 293, 294, MenuReplanteo},
    {296, 297, 299, MenuCalculos},      {300, 301, 303, MenuConfiguracion}, {316, 305, 315, MenuUtilidades},
};

CMenuInicioDlg::CMenuInicioDlg(CWnd* padre) : CDialogoBRENZO(IDD_MENU_INICIO, padre)
{
    FijarPantallaCompleta(1);
    ActivarNavegacionTeclado(1);
}

void CMenuInicioDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
}

BOOL CMenuInicioDlg::OnInitDialog()
{
    CDialogoBRENZO::OnInitDialog();
    CenterWindow(CWnd::GetDesktopWindow());
    SetWindowText(LeeMensaje(2, 2, 93));
    UpdateData(FALSE);
    if (EquipoTieneSoportaRC2())
        IniciarBusquedaPrisma();
    return TRUE;
}

void CMenuInicioDlg::OnOK()
{
    Configuracion_t local;
    // The stored configuration is loaded into a local copy, so the save below changes
    // UltimoProyecto and writes the rest back as it was read.
    if (!CargarConfiguracion(&local))
        return;
    std::snprintf(local.UltimoProyecto, sizeof local.UltimoProyecto, "%s", ProyectoActual);
    if (!GuardarConfiguracion(local))
        MensajeError(2, 9, 37);
    // The project is already stored when this is asked, so answering no keeps the window open but
    // does not undo the save.
    if (!PreguntaSiNo(FormatearTexto("%s", LeeMensaje(2, 5, 1))))
        return;
    DescargarFuentesSimbolos();
    DesconectarEquipo();
    CDialogoBRENZO::OnOK();
}

void CMenuInicioDlg::OnCancel()
{
    OnOK();
}

void MostrarMenuInicio(CWinApp* aplicacion, const char* titulo)
{
    CMenuInicioDlg menu;
    // The application points at a local object here, so the pointer must be cleared before the
    // function returns.
    aplicacion->m_pMainWnd = &menu;
    CDialogoBRENZO::LeerEstilo(CarpetaPrograma);
    menu.AnadirBotonCancelar();
    menu.FijarTitulo(titulo);
    // The context travels as a CDialogoBRENZO pointer, the same type MostrarMenuTabla passes to
    // its commands.
    for (const BotonMenuInicio& b : BotonesMenuInicio)
        menu.AnadirBoton(b.normal, b.pulsado, b.resaltado, b.menu, static_cast<CDialogoBRENZO*>(&menu), 0);
    menu.DoModal();
    aplicacion->m_pMainWnd = nullptr;
}
