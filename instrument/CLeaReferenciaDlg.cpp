/*
 * Keeps the horizontal reading of a reference target for BaseActual and uses it to check and
 * restore the circle. MedirReferenciaOrigen stores a reading, MedirReferenciaComprobacion compares
 * a new one with it through CompararReferencia, and OnOrientar sends the stored angle back to the
 * instrument. The order matters: OnOrientar uses AnguloReferencia, which a successful check fills,
 * so its button stays disabled until then. Angles are kept in gon and converted only for display,
 * and the periodic status reading is paused while the instrument is in use.
 */
#include "instrument/CLeaReferenciaDlg.h"

#include <cmath>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Sonido.h"
#include "app/Unidades.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "instrument/Equipo.h"
#include "instrument/EquipoOrientacion.h"
#include "instrument/FicheroReferencia.h"
#include "instrument/InicioEquipo.h"
#include "instrument/OrientacionAngular.h"

BEGIN_MESSAGE_MAP(CLeaReferenciaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_LR_ORIGEN, MedirReferenciaOrigen)
    ON_BN_CLICKED(IDC_LR_COMPROBACION, MedirReferenciaComprobacion)
    ON_BN_CLICKED(IDC_LR_ORIENTAR, OnOrientar)
END_MESSAGE_MAP()

namespace {

constexpr const char* SonidoAviso = "aviso.wav";

} // namespace

std::string TextoAnguloReferencia(double gon)
{
    return FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, gon));
}

// With 120.5000 gon stored and 120.4980 read, the difference text is 0.0020 when the display unit
// is gon. The lookup comes first, so a station without a stored reading leaves the texts and the
// caller's angle as they were.
int CompararReferencia(double actual, TextosReferencia& textos, double* origen)
{
    double guardado = 0.0;
    if (!ReferenciaEstacionActual(&guardado))
        return 0;
    textos.origen = TextoAnguloReferencia(guardado);
    textos.comprobacion = TextoAnguloReferencia(actual);
    // A plain difference, not folded at the zero direction.
    textos.diferencia = TextoAnguloReferencia(std::fabs(guardado - actual));
    *origen = guardado;
    return 1;
}

CLeaReferenciaDlg::CLeaReferenciaDlg(CWnd* padre) : CDialogoBRENZO(IDD_LEA_REFERENCIA, padre) {}

BOOL CLeaReferenciaDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(3, 2, 30));
    ActivarEstadoEquipo(IDC_LR_LINEA);
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_LR_ORIGEN, LeeMensaje(3, 2, 31));
    SetDlgItemText(IDC_LR_COMPROBACION, LeeMensaje(3, 2, 32));
    SetDlgItemText(IDC_LR_ETIQUETA_ORIGEN, LeeMensaje(3, 9, 82));
    SetDlgItemText(IDC_LR_ETIQUETA_COMPROBACION, LeeMensaje(3, 2, 33));
    SetDlgItemText(IDC_LR_ETIQUETA_DIFERENCIA, LeeMensaje(3, 2, 34));
    SetDlgItemText(IDC_LR_ORIENTAR, LeeMensaje(3, 2, 35));
    // AnguloReferencia holds just its initial 0.0 at this point; sending it would turn the circle
    // to a zero that nobody measured.
    GetDlgItem(IDC_LR_ORIENTAR)->EnableWindow(FALSE);
    CargarReferencia();
    return TRUE;
}

void CLeaReferenciaDlg::Mostrar()
{
    SetDlgItemText(IDC_LR_TEXTO_ORIGEN, textos.origen.c_str());
    SetDlgItemText(IDC_LR_TEXTO_COMPROBACION, textos.comprobacion.c_str());
    SetDlgItemText(IDC_LR_TEXTO_DIFERENCIA, textos.diferencia.c_str());
}

void CLeaReferenciaDlg::CargarReferencia()
{
    double origen = 0.0;
    if (!ReferenciaEstacionActual(&origen))
        return;
    // Blank check and difference texts go with the loaded origin, since no check has been made
    // against it yet.
    textos = TextosReferencia{TextoAnguloReferencia(origen), "", ""};
    Mostrar();
}

void CLeaReferenciaDlg::MedirReferenciaOrigen()
{
    // Each way out of this method must resume the status reading, the error returns included.
    PausarLecturaEstado();
    double horizontal = 0.0;
    double vertical = 0.0;
    if (!EquipoLecturaAngular(&horizontal, &vertical)) {
        MensajeError(2, 6, 96);
        ReanudarLecturaEstado();
        return;
    }
    // Not shown as stored when it was not: a later check would find nothing.
    if (!GuardarFicheroReferencia(BaseActual, horizontal)) {
        MensajeError(2, 8, 110, (std::string(CarpetaProyecto) + "ref.dat").c_str());
        ReanudarLecturaEstado();
        return;
    }
    ReproducirSonido(SonidoAviso);
    textos.origen = TextoAnguloReferencia(horizontal);
    Mostrar();
    ReanudarLecturaEstado();
}

void CLeaReferenciaDlg::MedirReferenciaComprobacion()
{
    PausarLecturaEstado();
    double horizontal = 0.0;
    double vertical = 0.0;
    if (!EquipoLecturaAngular(&horizontal, &vertical)) {
        ReanudarLecturaEstado();
        return;
    }
    ReproducirSonido(SonidoAviso);
    // The stored angle is read again from the file here and lands in AnguloReferencia, the value
    // OnOrientar sends. When none is found, the button and the shown texts stay as they are.
    if (CompararReferencia(horizontal, textos, &AnguloReferencia)) {
        GetDlgItem(IDC_LR_ORIENTAR)->EnableWindow(TRUE);
        Mostrar();
    }
    ReanudarLecturaEstado();
}

void CLeaReferenciaDlg::OnOrientar()
{
    PausarLecturaEstado();
    // Until the circle is seen to read the stored angle, a start after a
    // power loss asks for an orientation.
    if (!MarcarUltimaBaseAntesDeOrientar()) {
        ReanudarLecturaEstado();
        return;
    }
    const int tomado = EquipoOrientaAparato(AnguloReferencia);
    double diferencia = 0.0;
    int leida = 0;
    // The result of the send goes into the check instead of being tested alone. The difference
    // counts only when leida says that the circle was really read.
    const int comprobado = ComprobarCirculo(AnguloReferencia, tomado, EsEquipoLocal(), &diferencia, &leida);
    ReanudarLecturaEstado();
    if (!comprobado) {
        OrientacionNoComprobada();
        return;
    }
    // No correction is kept here: the reference, still aimed at, must read
    // the stored angle, or the orientation was not restored.
    if (leida && CorreccionSignificativa(diferencia)) {
        MensajeError(2, 6, 6);
        return;
    }
    // The circle reads as the station's correction has it again.
    if (BaseActual[0] != '\0')
        GuardarUltimaBase();
    ReproducirSonido(SonidoAviso);
}
