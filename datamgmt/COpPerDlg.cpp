/*
 * Manages the project's superelevation file with the shared operations of COpFicheroDlg, adding
 * only an editor. The profile keeps the default behaviour and supplies just the data kind and
 * three messages.
 */
#include "datamgmt/COpPerDlg.h"

#include "data/TiposFicheroDatos.h"
#include "datamgmt/CEditarPeralteDLG.h"

BEGIN_MESSAGE_MAP(COpPerDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilPeraltes() { return PerfilGestor(TIPO_PERALTES, {0, 4, 60}, {0, 4, 47}, {0, 4, 5}); }

} // namespace

COpPerDlg::COpPerDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_PERALTES, padre, PerfilPeraltes()) {}

BOOL COpPerDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    FijarTextos({0, 1, 14}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                             TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 1, 20}}});
    return seguir;
}

void COpPerDlg::OnEditar()
{
    // The editor is built first because AbrirEditor writes the path, record and mode into its
    // fields.
    CEditarPeralteDLG editor(this);
    AbrirEditor(editor, editor.RutaFichero, sizeof editor.RutaFichero, editor.RegistroActual, editor.ModoApertura);
}
