/*
 * Manages the project's longitudinal profile file: the shared operations come from COpFicheroDlg,
 * with an editor and a profile view added. The status line is replaced by a two-line text that
 * also reads the first and last chainage from the file.
 */
#include "datamgmt/COpLonDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "data/FicheroPerfil.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CDibujaLonDlg.h"
#include "datamgmt/CEditarLonDlg.h"

BEGIN_MESSAGE_MAP(COpLonDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnDibujar)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilLongitudinales()
{
    PerfilGestor perfil(TIPO_LONGITUDINAL, {0, 4, 60}, {0, 4, 2}, {0, 3, 98});
    // Used as a format with the chosen path as its one argument, so it must keep exactly one %s.
    perfil.preguntaBorrar = "Seguro que desea\neliminar el fichero %s?";
    perfil.resultadoIlegible = RESULTADO_PROYECTO_ILEGIBLE;
    return perfil;
}

const std::string BLANCOS_ESTADO(50, ' ');

} // namespace

COpLonDlg::COpLonDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_LONGITUDINALES, padre, PerfilLongitudinales()) {}

BOOL COpLonDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    FijarTextos({-1, 0, 0}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                             TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 1, 20}},
                             TextoBoton{IDC_OP_DIBUJAR, {0, 1, 22}}});
    // This manager has no handler for the calculation button, so it is hidden if the template has
    // it.
    if (CWnd* calcular = GetDlgItem(IDC_OP_CALCULAR))
        calcular->ShowWindow(SW_HIDE);
    return seguir;
}

// Both outcomes give two lines, blanks standing in for chainages that cannot be read. Chainages 0
// and 1250.5 show as "PK ini.: 0.000  PK fin.: 1250.500".
std::string COpLonDlg::TextoEstado() const
{
    const int n = FicheroActual[0] != '\0' ? ContarRegistros(FicheroActual) : -1;
    if (n == -1)
        return "No hay fichero seleccionado\n" + BLANCOS_ESTADO;
    char nombre[260];
    NombreSinCarpeta(nombre, FicheroActual);
    std::string texto = FormatearTexto("Fichero: %s  Nº Reg.: %ld\n", nombre, static_cast<long>(n));
    double primero = 0.0;
    double ultimo = 0.0;
    if (LeerPkExtremosPerfil(FicheroActual, &primero, &ultimo))
        texto += FormatearTexto("PK ini.: %0.3lf  PK fin.: %0.3lf", primero, ultimo);
    else
        texto += BLANCOS_ESTADO;
    return texto;
}

// AbrirEditor receives the editor's own fields by reference and fills them just before running it;
// without a current file it warns and the editor is not run.
void COpLonDlg::OnEditar()
{
    CEditarLonDlg editor(this);
    AbrirEditor(editor, editor.RutaFichero, sizeof editor.RutaFichero, editor.RegistroActual, editor.ModoApertura);
}

void COpLonDlg::OnDibujar()
{
    CDibujaLonDlg dibujo(this);
    // The records must be read before they are counted; with none, an error box replaces the view.
    dibujo.LeerLongitudinal();
    if (dibujo.NumRegistros() >= 1)
        dibujo.DoModal();
    else
        MensajeError(0, 4, 1);
}
