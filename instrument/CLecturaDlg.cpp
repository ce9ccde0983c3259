/*
 * Takes single test readings and shows them as text. MedirLecturaPrueba makes a full reading and,
 * from a station whose orientation stands, also works out the point; LeerAngulosPrueba refreshes
 * the two angles alone. Both write into the dialog's textos, which Mostrar copies to the controls
 * after a success, so a failed reading leaves the previous one on screen. The measure button and
 * the configured key both lead to OnMedir.
 */
#include "instrument/CLecturaDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "calc/ReduccionObservaciones.h"
#include "instrument/Equipo.h"

BEGIN_MESSAGE_MAP(CLecturaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_LEC_MEDIR, OnMedir)
    ON_BN_CLICKED(IDC_LEC_ANGULOS, OnAngulos)
END_MESSAGE_MAP()

namespace {

std::string Angulo(double gon) { return FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, gon)); }

} // namespace

int MedirLecturaPrueba(TextosLectura& textos, int* noOrientada)
{
    *noOrientada = 0;
    double distancia = 0.0, horizontal = 0.0, vertical = 0.0;
    if (!EquipoLecturaCompleta(&distancia, &horizontal, &vertical, 1, 0))
        return 0;
    // The texts are built in a fresh set and handed over at the end. A failure halfway leaves the
    // caller's texts whole, and a reading without coordinates blanks those of the point before it.
    TextosLectura nuevos;
    // The shown distance is scaled when a factor is set: 100.000 with a factor of 0.9996 shows as
    // 99.960. A factor of zero or less leaves it as read.
    nuevos.distancia = FormatearTexto("%0.3lf", FactorEscala > 0.0 ? distancia * FactorEscala : distancia);
    nuevos.horizontal = Angulo(horizontal);
    nuevos.vertical = Angulo(vertical);
    // The correction and instrument height of an orientation that did not
    // stand would give a point that is not where the rod is.
    const int conEstacion = EstacionEstablecida && BaseActual[0] != '\0';
    if (conEstacion && !OrientacionEnVigor()) {
        *noOrientada = 1;
    } else if (conEstacion) {
        Punto3D punto{};
        // The distance goes in as read, because FactorEscala is passed beside it; giving the
        // scaled one could apply the factor twice.
        if (!CalcularCoordenadasPolares(&punto, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                        AlturaPrisma, CorreccionOrientacion, FactorEscala)) {
            MensajeError(2, 6, 97);
            return 0;
        }
        nuevos.x = FormatearTexto("%0.3lf", punto.x);
        nuevos.y = FormatearTexto("%0.3lf", punto.y);
        nuevos.z = FormatearTexto("%0.3lf", punto.z);
        // Height of the point over the station's own: 105.250 from a station at 100.000 gives
        // 5.250, and a lower point gives a negative value.
        nuevos.desnivel = FormatearTexto("%0.3lf", punto.z - EstacionZ);
    }
    textos = nuevos;
    return 1;
}

// Writes only the two angles, after the reading has succeeded; the distance and coordinate texts
// are not touched.
int LeerAngulosPrueba(TextosLectura& textos)
{
    double horizontal = 0.0, vertical = 0.0;
    if (!EquipoLecturaAngular(&horizontal, &vertical)) {
        MensajeError(2, 6, 98);
        return 0;
    }
    textos.horizontal = Angulo(horizontal);
    textos.vertical = Angulo(vertical);
    return 1;
}

CLecturaDlg::CLecturaDlg(CWnd* padre) : CDialogoBRENZO(IDD_LECTURA, padre) {}

void CLecturaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_LEC_MEDIR, botonMedir);
    DDX_Control(dx, IDC_LEC_ANGULOS, botonAngulos);
}

BOOL CLecturaDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 1, 78));
    CDialogoBRENZO::OnInitDialog();
    botonMedir.LoadBitmaps(BmpMedirLectura[0], BmpMedirLectura[1], BmpMedirLectura[2]);
    botonAngulos.LoadBitmaps(BmpAngulosLectura[0], BmpAngulosLectura[1], BmpAngulosLectura[2]);
    SetDlgItemText(IDC_LEC_MARCO, LeeMensaje(2, 5, 6));
    SetDlgItemText(IDC_LEC_ANGULOS, LeeMensaje(2, 5, 8));
    SetDlgItemText(IDC_LEC_ETIQUETA_DISTANCIA, LeeMensaje(2, 9, 53));
    SetDlgItemText(IDC_LEC_ETIQUETA_HORIZONTAL, LeeMensaje(2, 9, 80));
    SetDlgItemText(IDC_LEC_ETIQUETA_VERTICAL, LeeMensaje(2, 9, 81));
    SetDlgItemText(IDC_LEC_ETIQUETA_X, LeeMensaje(2, 9, 182));
    SetDlgItemText(IDC_LEC_ETIQUETA_Y, LeeMensaje(2, 9, 183));
    SetDlgItemText(IDC_LEC_ETIQUETA_Z, LeeMensaje(2, 9, 189));
    SetDlgItemText(IDC_LEC_ETIQUETA_DESNIVEL, LeeMensaje(2, 9, 47));
    Mostrar();
    return TRUE;
}

void CLecturaDlg::Mostrar()
{
    SetDlgItemText(IDC_LEC_DISTANCIA, textos.distancia.c_str());
    SetDlgItemText(IDC_LEC_HORIZONTAL, textos.horizontal.c_str());
    SetDlgItemText(IDC_LEC_VERTICAL, textos.vertical.c_str());
    SetDlgItemText(IDC_LEC_X, textos.x.c_str());
    SetDlgItemText(IDC_LEC_Y, textos.y.c_str());
    SetDlgItemText(IDC_LEC_Z, textos.z.c_str());
    SetDlgItemText(IDC_LEC_DESNIVEL, textos.desnivel.c_str());
    SetDlgItemText(IDC_LEC_LINEA, textoLinea);
}

void CLecturaDlg::OnMedir()
{
    botonMedir.EnableWindow(FALSE);
    int noOrientada = 0;
    // A station that is not oriented still counts as a successful reading, so distance and angles
    // are shown before the warning box opens.
    if (MedirLecturaPrueba(textos, &noOrientada))
        Mostrar();
    // The flag is set before the box opens and is not cleared again, so later readings in this
    // dialog leave the coordinates blank without another warning.
    if (noOrientada && !orientacionAvisada) {
        orientacionAvisada = 1;
        MensajeError(2, 7, 6);
    }
    botonMedir.EnableWindow(TRUE);
}

void CLecturaDlg::OnAngulos()
{
    if (LeerAngulosPrueba(textos))
        Mostrar();
}

// The key is caught before the focused control gets it, so it measures wherever the focus is.
// Returning TRUE ends its handling; passing it on as well could also trigger that control.
BOOL CLecturaDlg::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == ConfiguracionActual.TeclaRapida) {
        OnMedir();
        return TRUE;
    }
    return CDialogoBRENZO::PreTranslateMessage(msg);
}
