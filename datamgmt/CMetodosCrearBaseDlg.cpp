#include "datamgmt/CMetodosCrearBaseDlg.h"

#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/FicheroProyecto.h"
#include "datamgmt/CCrearBaseDlg.h"
#include "datamgmt/CCrearBasePkDistDlg.h"

BEGIN_MESSAGE_MAP(CMetodosCrearBaseDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_MCB_PUNTOS, OnAPartirDePuntos)
    ON_BN_CLICKED(IDC_MCB_PK_DESPLAZAMIENTO, OnPkYDesplazamiento)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_METODOS_CREAR_BASE[] = {
    {IDC_MCB_LATITUD_LONGITUD, 0, 7, 70},
    {IDC_MCB_PK_DESPLAZAMIENTO, 0, 1, 77},
    {IDC_MCB_PUNTOS, 0, 1, 76},
};

} // namespace

CMetodosCrearBaseDlg::CMetodosCrearBaseDlg(CWnd* padre) : CDialogoZUVEX(IDD_METODOS_CREAR_BASE, padre) {}

BOOL CMetodosCrearBaseDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(0, 1, 28));
    FijarTextosControles(this, TEXTOS_METODOS_CREAR_BASE);
    UpdateData(FALSE);
    return TRUE;
}

void CMetodosCrearBaseDlg::OnAPartirDePuntos()
{
    CCrearBaseDlg creacion(this);
    creacion.DoModal();
}

void CMetodosCrearBaseDlg::OnPkYDesplazamiento()
{
    CCrearBasePkDistDlg creacion(this);
    if (RutaBases(creacion.rutaBases) && RutaEje(creacion.rutaEje, 1))
        creacion.DoModal();
}
