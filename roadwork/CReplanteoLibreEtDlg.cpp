/*
 * Compares the rod with a simple road section calculated at the rod's chainage and on its side.
 * ProcesarLectura places the reading, picks the side, has CalcularSeccion fill the section and
 * then compares, leaving the measured point and cotaComparada for Grabar. The axis elevation comes
 * from the vertical alignment or from a value typed or measured on site; the handlers for it
 * change datos, which the next calculation uses. The alignment data must be loaded before a
 * reading is processed.
 */
#include "roadwork/CReplanteoLibreEtDlg.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroResultados.h"
#include "instrument/Equipo.h"
#include "instrument/InicioEquipo.h"
#include "roadwork/MedidaSeccionSencilla.h"
#include "roadwork/TextosCota.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(CReplanteoLibreEtDlg, CReplanteoSeccionEt)
    ON_BN_CLICKED(IDC_RS_MEDIR, Medir)
    ON_BN_CLICKED(IDC_RS_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_RS_AUTOMATICA, CambiarCotaAutomatica)
    ON_BN_CLICKED(IDC_RS_MEDIR_COTA, MedirCotaEje)
    ON_BN_CLICKED(IDC_RS_FIJAR_COTA, FijarCotaManual)
END_MESSAGE_MAP()

namespace {

// Three decimals, so a value read back from its box is rounded: 123.45678 is shown, and read
// again, as 123.457.
CString CadenaNumero(double valor) { return CString(FormatearTexto("%0.3lf", valor).c_str()); }

} // namespace

CReplanteoLibreEtDlg::CReplanteoLibreEtDlg(CWnd* padre) : CReplanteoSeccionEt(IDD_REPLANTEO_LIBRE, padre)
{
    lecturasSoloConTracking = 1;
}

void CReplanteoLibreEtDlg::FijarSeccion(const SeccionReplanteo_t& d)
{
    // A copy: the elevation, increment and mode changed on screen stay in this dialog's datos.
    datos = d;
    pedirCodigo = d.pedirDescripcion;
}

void CReplanteoLibreEtDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_RS_CAD, cad);
    DDX_Control(dx, IDC_RS_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_RS_MEDIR, botonMedir);
    // Both numbers are exchanged as text, so UpdateData does not judge them; LeerCota does when a
    // handler needs them.
    DDX_Text(dx, IDC_RS_COTA_EJE, textoCotaEje);
    DDX_Text(dx, IDC_RS_INCREMENTO, textoIncremento);
    DDX_Check(dx, IDC_RS_AUTOMATICA, automatica);
}

// Loading: the configuration, the alignment, the vertical alignment when
// the project has one, and the superelevation when the cross slopes come
// from it.
int CReplanteoLibreEtDlg::CargarDatos()
{
    if (!CargarDatosSeccionSencilla(datos.peralteAutomatico, &toleranciaTransversal, eje, &numEje, rasante,
                                    &numRasante, peraltes, &numPeraltes))
        return 0;
    indiceEje.Construir(numEje, eje.data());
    return 1;
}

// Opening.

BOOL CReplanteoLibreEtDlg::OnInitDialog()
{
    IniciarDialogo(LeeMensaje(2, 2, 74), IDC_RS_LINEA, CAD_RS_X, CAD_RS_Y, CAD_RS_ANCHO, CAD_RS_ALTO);

    CrearFuenteNegrita(ALTO_FUENTE_NEGRITA);
    for (int id : {IDC_RS_LINEA, IDC_RS_PK, IDC_RS_GUIA, IDC_RS_COTA, IDC_RS_ESTACION})
        GetDlgItem(id)->SetFont(FuenteNegrita(), FALSE);

    CargarBitmapsBotones();

    // Without a vertical alignment there is nothing to take the elevation from. The mode is forced
    // to manual before automatica copies it, so that the check box, the edit boxes and datos
    // agree.
    if (numRasante == 0) {
        datos.cotaAutomatica = 0;
        GetDlgItem(IDC_RS_AUTOMATICA)->EnableWindow(FALSE);
    }
    automatica = datos.cotaAutomatica;
    HabilitarCotaManual(!automatica);
    textoIncremento = CadenaNumero(datos.incremento);
    textoCotaEje = CadenaNumero(datos.cotaEje);

    // A void* keeps no type, so the pointer is converted to the base class first and the callback
    // has to cast it back to exactly that class.
    if (EquipoTieneSoportaRC2() || EquipoTieneActivaTracking())
        FijarFuncionLectura(LecturaEstado, static_cast<CReplanteoSeccionEt*>(this));
    MostrarInfoEstacion(GetDlgItem(IDC_RS_ESTACION));
    UpdateData(FALSE);
    VistaInicial();
    return TRUE;
}

// The buttons are disabled, but the boxes only become read-only, so their values remain legible
// while the elevation is automatic.
void CReplanteoLibreEtDlg::HabilitarCotaManual(int manual)
{
    GetDlgItem(IDC_RS_FIJAR_COTA)->EnableWindow(manual);
    GetDlgItem(IDC_RS_MEDIR_COTA)->EnableWindow(manual);
    GetDlgItem(IDC_RS_COTA_EJE)->SendMessage(EM_SETREADONLY, manual ? FALSE : TRUE, 0);
    GetDlgItem(IDC_RS_INCREMENTO)->SendMessage(EM_SETREADONLY, manual ? FALSE : TRUE, 0);
}

// Measuring.

void CReplanteoLibreEtDlg::TextosVacios()
{
    for (int id : {IDC_RS_PK, IDC_RS_GUIA, IDC_RS_COTA})
        SetDlgItemText(id, "");
}

void CReplanteoLibreEtDlg::ProcesarLectura(double distancia, double horizontal, double vertical)
{
    TextosVacios();
    // Dropped at the start, so that a reading which ends early cannot be recorded against the
    // previous design elevation.
    cotaComparada = SIN_VALOR_REPLANTEO;

    const int coordenadas[2] = {7, 98}, fueraDeEje[2] = {7, 99};
    if (!SituarLectura(distancia, horizontal, vertical, coordenadas, fueraDeEje))
        return;
    const Punto3D medido = puntoMedido;

    char textoPk[LONGITUD_TEXTO_GUIA];
    TextoPk(textoPk, pkMedido);

    const LadoSeccion ladoMedido = LadoDesplazamiento(desplazamientoMedido);
    // On the axis there is no side to calculate the section for. The chainage is shown and the
    // point kept, but without a compared elevation.
    if (ladoMedido == LADO_EJE) {
        SetDlgItemText(IDC_RS_PK, textoPk);
        MensajeErrorLectura(2, 8, 1);
        DibujarSeccion();
        return;
    }
    // Must be set before CalcularSeccion, which takes the side from this member.
    lado = ladoMedido;

    char mensaje[256] = "";
    if (!CalcularSeccion(mensaje)) {
        SetDlgItemText(IDC_RS_PK, textoPk);
        MensajeErrorLectura(mensaje);
        DibujarSeccion();
        return;
    }

    ComparacionSeccionSencilla_t comparacion;
    CompararSeccionSencilla(&comparacion, seccion, datos.modoDesnivel, PuntoEstacion, medido, eje.data(), numEje,
                            pkMedido, desplazamientoMedido, toleranciaTransversal);
    cotaComparada = comparacion.cotaComparada;
    SetDlgItemText(IDC_RS_PK, textoPk);
    SetDlgItemText(IDC_RS_GUIA, comparacion.guia);
    SetDlgItemText(IDC_RS_COTA, comparacion.textoCota.c_str());
    DibujarSeccion();
}

void CReplanteoLibreEtDlg::OlvidarGuia()
{
    // The section stays as last calculated and is drawn again; what goes is the measured point,
    // its elevation and the texts.
    puntoMedido = SIN_PUNTO_SECCION;
    cotaComparada = SIN_VALOR_REPLANTEO;
    TextosVacios();
    DibujarSeccion();
}

// The simple section at the measured chainage, on the rod's side.
int CReplanteoLibreEtDlg::CalcularSeccion(char* mensaje)
{
    double cotaRasante = SIN_VALOR;
    const int calculada = CalcularSeccionSencilla(&seccion, &cotaRasante, mensaje, datos, rasante.data(), numRasante,
                                                  peraltes.data(), numPeraltes, pkMedido, lado, puntoMedido.z);
    // The marker survives when the calculation gives no grade elevation, and then the manual value
    // in the box is left alone. The text goes straight to the control, so textoCotaEje learns of
    // it at the next UpdateData(TRUE).
    if (cotaRasante != SIN_VALOR)
        SetDlgItemText(IDC_RS_COTA_EJE, CadenaNumero(cotaRasante));
    return calculada;
}

void CReplanteoLibreEtDlg::DibujarSeccion()
{
    cad.EliminarCapa(capaSeccion.c_str());
    Punto3D puntos[5];
    PuntosVistaSeccionSencilla(puntos, seccion, datos.anchoIzquierdo, datos.anchoDerecho);
    Vector<double> desplazamientos, cotas;
    // The profile is handed on as two parallel lists, x as the offset and y as the elevation, in
    // the order of the five points.
    for (const Punto3D& p : puntos) {
        desplazamientos.Anadir(p.x);
        cotas.Anadir(p.y);
    }
    DibujarPerfil(desplazamientos, cotas, 3.0 * datos.anchoDerecho, desplazamientoMedido);
    cad.ZoomExtension();
}

// Recording: the rod against the design point it was compared with, its own
// plan position at the design elevation.
void CReplanteoLibreEtDlg::Grabar()
{
    if (!OrientacionParaMedir())
        return;
    if (!HayPuntoSeccion(puntoMedido)) {
        MensajeAviso(2, 8, 43);
        return;
    }
    // Brings in what the boxes hold now, so that the UpdateData(FALSE) at the end does not put
    // older texts over them.
    UpdateData(TRUE);
    const std::string descripcion = PedirDescripcion(datos.pedirDescripcion, 2, 2, 86, 9, 107);
    // cotaComparada may still be SIN_VALOR_REPLANTEO here, for a rod on the axis or a section that
    // could not be calculated.
    PuntoRes_t r = ResultadoSeccionSencilla(puntoMedido, cotaComparada, pkMedido, descripcion.c_str());
    GrabarResultadoReplanteo(r);
    // The point is used up: pressing again without a new reading gives the notice instead of a
    // second record.
    puntoMedido = SIN_PUNTO_SECCION;
    cotaComparada = SIN_VALOR_REPLANTEO;
    TextosVacios();
    UpdateData(FALSE);
    DibujarSeccion();
}

// The axis elevation.

void CReplanteoLibreEtDlg::CambiarCotaAutomatica()
{
    UpdateData(TRUE);
    // The increment goes with the elevations of the alignment: one that does
    // not read whole keeps the manual elevation.
    double incremento = 0.0, cota = 0.0;
    // When the increment fails, the box is unticked and datos has not been touched yet, so the
    // manual mode goes on as it was.
    if (automatica && !LeerCota(1, &incremento, &cota)) {
        automatica = 0;
        UpdateData(FALSE);
        return;
    }
    datos.cotaAutomatica = automatica;
    HabilitarCotaManual(!automatica);
    // Going back to manual takes the elevation from the box. If that was last filled with a grade
    // elevation of 102.350, this becomes the manual one; if the text does not read, datos.cotaEje
    // keeps its earlier value.
    if (automatica)
        datos.incremento = incremento;
    else if (LeerCota(2, &incremento, &cota))
        datos.cotaEje = cota;
}

void CReplanteoLibreEtDlg::FijarCotaManual()
{
    UpdateData(TRUE);
    // No return stands between the pause and the resume, so polling restarts even when the fields
    // do not read; datos is then unchanged. The new values take effect with the next reading, as
    // nothing is recalculated here.
    PausarLecturaEstado();
    double incremento = 0.0, cota = 0.0;
    if (LeerCota(2, &incremento, &cota)) {
        datos.cotaEje = cota;
        datos.incremento = incremento;
        datos.cotaAutomatica = 0;
    }
    ReanudarLecturaEstado();
}

void CReplanteoLibreEtDlg::MedirCotaEje()
{
    if (!OrientacionParaMedir())
        return;
    UpdateData(TRUE);
    double incremento = 0.0, cota = 0.0;
    // The increment is checked before the instrument is used, so a bad entry does not cost a
    // measurement.
    if (!LeerCota(1, &incremento, &cota))
        return;
    PausarLecturaEstado();
    UpdateData(TRUE);
    double d = 0.0, hz = 0.0, v = 0.0;
    const int leida = EquipoLecturaCompleta(&d, &hz, &v, 1, ConfiguracionActual.modoAltaPrecision);
    // Resumed before the result is looked at, so a failed reading does not leave polling stopped.
    ReanudarLecturaEstado();
    if (!leida)
        return;
    Punto3D p{};
    if (!CalcularCoordenadasPolares(&p, d, hz, v, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                                    CorreccionOrientacion, FactorEscala)) {
        MensajeError(2, 8, 8);
        return;
    }
    // Only the elevation of the measured point is used; its plan position is not compared with the
    // axis. datos keeps full precision while the box shows three decimals.
    datos.cotaEje = p.z;
    textoCotaEje = CadenaNumero(p.z);
    datos.incremento = incremento;
    datos.cotaAutomatica = 0;
    UpdateData(FALSE);
}

// The increment, then for n = 2 the axis elevation, which takes any value:
// a road may run below sea level.
int CReplanteoLibreEtDlg::LeerCota(int n, double* incremento, double* cota)
{
    int campo = 0;
    if (LeerCotaSeccionSencilla(textoIncremento, textoCotaEje, n, incremento, cota, &campo))
        return 1;
    // campo tells which entry failed, 0 for the increment, and the focus goes there for
    // correction. Callers use the output values only when the answer is 1.
    GotoDlgCtrl(GetDlgItem(campo == 0 ? IDC_RS_INCREMENTO : IDC_RS_COTA_EJE));
    return 0;
}
