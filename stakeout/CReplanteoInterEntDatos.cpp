/*
 * Collects four points, the first two fixing one line and the last two the other, and works out
 * where the lines cross. Each choice runs the modal point input and fills the same index of the
 * coordinates, the shown text and the chosen flag. Accepting checks the flags, then that both
 * lines have a direction, and only then intersects them. The crossing goes to the calculation
 * dialog or to the stake-out dialog, depending on soloCalculo.
 */
#include "stakeout/CReplanteoInterEntDatos.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "calc/dialogs/CRectaInterDlg.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "stakeout/CReplanteoInterseccionLineasEtDlg.h"
#include "stakeout/GeometriaLineaReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoInterEntDatos, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_IL_ELEGIR_P1, ElegirPunto1)
    ON_BN_CLICKED(IDC_IL_ELEGIR_P2, ElegirPunto2)
    ON_BN_CLICKED(IDC_IL_ELEGIR_P3, ElegirPunto3)
    ON_BN_CLICKED(IDC_IL_ELEGIR_P4, ElegirPunto4)
END_MESSAGE_MAP()

namespace {

const TextoControl TEXTOS_REPLANTEO_INTER_ENT_DATOS[] = {
    {IDC_IL_GRUPO_1, 2, 2, 48},     {IDC_IL_GRUPO_2, 2, 2, 49},     {IDC_IL_ETIQUETA_P1, 2, 2, 50},
    {IDC_IL_ETIQUETA_P3, 2, 2, 50}, {IDC_IL_ETIQUETA_P2, 2, 2, 51}, {IDC_IL_ETIQUETA_P4, 2, 2, 51},
    {IDC_IL_PEDIR_CODIGO, 2, 2, 58},
};

constexpr int DISPLAYS[4] = {IDC_IL_P1, IDC_IL_P2, IDC_IL_P3, IDC_IL_P4};

} // namespace

CReplanteoInterEntDatos::CReplanteoInterEntDatos(CWnd* padre) : CDialogoBRENZO(IDD_REPLANTEO_INTERSECCION, padre) {}

void CReplanteoInterEntDatos::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    for (int i = 0; i < 4; ++i)
        DDX_Text(dx, DISPLAYS[i], mostrado[i]);
    DDX_Check(dx, IDC_IL_PEDIR_CODIGO, pedirCodigo);
}

BOOL CReplanteoInterEntDatos::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 2, 47));
    CDialogoBRENZO::OnInitDialog();
    FijarTextosControles(this, TEXTOS_REPLANTEO_INTER_ENT_DATOS);
    UpdateData(FALSE);
    return TRUE;
}

void CReplanteoInterEntDatos::ElegirPunto(int i)
{
    // Reads the controls first, since the exchange at the end rewrites them from the members and
    // would undo a tick made in the code box meanwhile.
    UpdateData(TRUE);
    CReplanteoLeerPuntoDlg elegir(this);
    elegir.FijarPuntoInicial(punto[i], 0);
    if (elegir.DoModal() == IDOK) {
        punto[i] = Punto3D{elegir.puntoX, elegir.puntoY, elegir.puntoZ};
        mostrado[i] = elegir.descripcion;
        elegido[i] = 1;
    } else {
        mostrado[i].Empty();
    }
    UpdateData(FALSE);
}

void CReplanteoInterEntDatos::OnOK()
{
    UpdateData(TRUE);
    // The flags, not the coordinates, tell whether a point was given; the first one missing stops
    // here with the dialog still open.
    for (int i = 0; i < 4; ++i) {
        if (!elegido[i]) {
            MensajeError(2, 7, 57);
            return;
        }
    }
    // A line of two coincident points has no direction to cross.
    if (!LineaConDireccion(punto[0], punto[1]) || !LineaConDireccion(punto[2], punto[3])) {
        MensajeError(2, 10, 46);
        return;
    }
    Punto3D interseccion;
    // For example, (0,0)-(10,10) and (0,10)-(10,0) cross at X 5, Y 5; a result of 0 means there is
    // no crossing to use.
    const int corta = InterseccionLineasConCota(punto[0], punto[1], punto[2], punto[3], &interseccion);
    if (soloCalculo) {
        if (!corta) {
            MensajeError(2, 7, 58);
            CDialogoBRENZO::OnOK();
            return;
        }
        CRectaInterDlg calculo(this);
        calculo.FijarPunto(interseccion);
        calculo.DoModal();
        // Skipping the base OnOK, which would end the dialog, keeps the four points for another
        // calculation.
        return;
    }
    if (!corta) {
        MensajeError(2, 7, 59);
        return;
    }
    CReplanteoInterseccionLineasEtDlg replanteo(this);
    // Must come before DoModal, as the view is drawn from these points; the result needs no check
    // because the same intersection has just succeeded.
    replanteo.FijarLineas(punto[0], punto[1], punto[2], punto[3], pedirCodigo ? 1 : 0);
    replanteo.DoModal();
}
