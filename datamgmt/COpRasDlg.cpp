/*
 * Manages the project's vertical alignment file, adding an editor, a profile view and a
 * calculation to the shared operations of COpFicheroDlg. After a file is registered, the
 * configured vertical-curve type is brought into line with it, so later work follows the file just
 * chosen.
 */
#include "datamgmt/COpRasDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "calc/dialogs/CCalculosRasDlg.h"
#include "data/FicheroRasante.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujarRasDLG.h"
#include "datamgmt/CEditarRasDLG.h"

BEGIN_MESSAGE_MAP(COpRasDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnDibujar)
    ON_BN_CLICKED(IDC_OP_CALCULAR, OnCalcular)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilRasantes() { return PerfilGestor(TIPO_RASANTE, {0, 4, 60}, {0, 4, 13}, {0, 4, 14}); }

} // namespace

COpRasDlg::COpRasDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_RASANTES, padre, PerfilRasantes()) {}

BOOL COpRasDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    FijarTextos({0, 1, 13}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                             TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 1, 20}},
                             TextoBoton{IDC_OP_DIBUJAR, {0, 1, 22}}, TextoBoton{IDC_OP_CALCULAR, {0, 1, 30}}});
    return seguir;
}

void COpRasDlg::TrasRegistrar(bool)
{
    // A file with no records, such as one just created, has no curves to take the type from, so
    // the configuration stays as it is.
    if (ContarRegistros(FicheroActual) != 0)
        AjustarModoCurvasRasante(FicheroActual);
}

void COpRasDlg::OnEditar()
{
    CEditarRasDLG editor(this);
    AbrirEditor(editor, editor.RutaFichero, sizeof editor.RutaFichero, editor.RegistroActual, editor.ModoApertura);
}

void COpRasDlg::OnDibujar()
{
    Configuracion_t configuracion{};
    // If the configuration cannot be loaded, the view is not opened.
    if (!CargarConfiguracion(&configuracion))
        return;
    CDibujarRasDLG dibujo(this);
    // The view works on its own copy of the path, which must be set before DoModal.
    CopiarTexto(dibujo.RutaFichero, FicheroActual, sizeof dibujo.RutaFichero - 1);
    dibujo.DoModal();
}

void COpRasDlg::OnCalcular()
{
    // Without a current file the manager's warning is shown and the calculation is not opened.
    if (!ExigirFichero())
        return;
    CCalculosRasDlg calculo(this);
    calculo.DoModal();
}
