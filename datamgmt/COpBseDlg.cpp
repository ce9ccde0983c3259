#include "datamgmt/COpBseDlg.h"

#include "app/Mensajes.h"
#include "common/CTomarBaseDLG.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CMetodosCrearBaseDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"

BEGIN_MESSAGE_MAP(COpBseDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnDibujar)
    ON_BN_CLICKED(IDC_OP_LISTADO, OnListado)
    ON_BN_CLICKED(IDC_OP_TOMAR_BASE, OnTomarBase)
    ON_BN_CLICKED(IDC_OP_CREAR_BASE, OnCrearBase)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilBases()
{
    PerfilGestor perfil(TIPO_BASES, {0, 4, 54}, {0, 3, 90}, {0, 3, 91});
    perfil.vaciarAlElegir = false;
    perfil.borrarFlagAlElegir = false;
    return perfil;
}

} // namespace

COpBseDlg::COpBseDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_BASES, padre, PerfilBases()) {}

BOOL COpBseDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    // The window keeps the template's caption: the catalogue's (0,1,8) names a column.
    FijarTextos({-1, 0, 0}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                             TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 1, 20}},
                             TextoBoton{IDC_OP_DIBUJAR, {0, 1, 22}}, TextoBoton{IDC_OP_LISTADO, {0, 1, 21}},
                             TextoBoton{IDC_OP_TOMAR_BASE, {0, 1, 27}}, TextoBoton{IDC_OP_CREAR_BASE, {0, 1, 28}}});
    return seguir;
}

void COpBseDlg::OnEditar()
{
    CEditarBaseDLG editor(this);
    AbrirEditor(editor, editor.RutaFichero, sizeof editor.RutaFichero, editor.RegistroActual, editor.ModoApertura);
}

void COpBseDlg::OnDibujar()
{
    if (!ExigirFichero())
        return;
    DibujoDatosProyecto dibujo({CONTENIDO_BASES}, {LeeMensaje(0, 4, 135)});
    MostrarDibujoDatosProyecto(nullptr, dibujo);
}

void COpBseDlg::OnListado()
{
    CListadoCompletoDlg listado(this);
    listado.FijarFichero(1, FicheroActual);
    listado.DoModal();
}

void COpBseDlg::OnTomarBase()
{
    if (!Estacionar())
        return;
    CTomarBaseDLG tomar(this);
    tomar.DoModal();
}

void COpBseDlg::OnCrearBase()
{
    if (!ExigirFichero())
        return;
    CMetodosCrearBaseDlg metodos(this);
    metodos.DoModal();
}
