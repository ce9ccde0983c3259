#include "stakeout/CCoordManualDlg.h"

#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "common/CoordenadasTecleadas.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/RegistrosFichero.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(CCoordManualDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CM_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_CM_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

int GrabarPuntoTecleado(double x, double y, double z)
{
    char ruta[256] = {};
    if (!RutaPuntos(ruta))
        return 0;
    const int numero = SiguienteNumeroFicheroPuntos(ruta);
    if (!NumeroPuntoGuardable(numero, ruta))
        return 0;
    Pun_t punto{};
    std::snprintf(punto.nombre, sizeof punto.nombre, "%d", numero);
    punto.x = x;
    punto.y = y;
    punto.z = z;
    punto.codigo[0] = '\0';
    punto.marca[0] = '\0';
    if (!AnadirRegistro(ruta, TIPO_PUNTOS, &punto)) {
        MensajeError(0, 3, 20);
        return 0;
    }
    MensajeInformacion(FormatearTexto("%s%s", LeeMensaje(0, 4, 68), punto.nombre));
    return 1;
}

CCoordManualDlg::CCoordManualDlg(CWnd* padre) : CDialogoBRENZO(IDD_COORD_MANUAL, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CCoordManualDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_CM_X, textoX);
    DDX_Text(dx, IDC_CM_Y, textoY);
    DDX_Text(dx, IDC_CM_Z, textoZ);
}

BOOL CCoordManualDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(2, 9, 44));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_CM_GRUPO, LeeMensaje(2, 9, 44));
    SetDlgItemText(IDC_CM_GRABAR, LeeMensaje(0, 1, 49));
    SetDlgItemText(IDC_CM_CANCELAR, LeeMensaje(0, 1, 35));
    SetDlgItemText(IDC_CM_ETIQUETA_X, LeeMensaje(0, 7, 46));
    SetDlgItemText(IDC_CM_ETIQUETA_Y, LeeMensaje(0, 7, 47));
    SetDlgItemText(IDC_CM_ETIQUETA_Z, LeeMensaje(0, 7, 48));
    UpdateData(FALSE);
    return TRUE;
}

int CCoordManualDlg::Validar(double xyz[3])
{
    UpdateData(TRUE);
    const char* const textos[3] = {textoX, textoY, textoZ};
    const int ids[3] = {IDC_CM_X, IDC_CM_Y, IDC_CM_Z};
    const int fallo = ValidarCoordenadasTecleadas(textos, xyz);
    if (fallo >= 0) {
        GotoDlgCtrl(GetDlgItem(ids[fallo]));
        return 0;
    }
    return 1;
}

void CCoordManualDlg::OnOK()
{
    double xyz[3] = {};
    if (!Validar(xyz))
        return;
    x = xyz[0];
    y = xyz[1];
    z = xyz[2];
    CDialogoBRENZO::OnOK();
}

void CCoordManualDlg::Grabar()
{
    double xyz[3] = {};
    if (!Validar(xyz))
        return;
    BeginWaitCursor();
    GrabarPuntoTecleado(xyz[0], xyz[1], xyz[2]);
    EndWaitCursor();
}
