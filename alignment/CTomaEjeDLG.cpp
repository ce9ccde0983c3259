/*
 * Turns two points and a start chainage into two rows appended to an alignment file. Opening the
 * dialog needs a station, either confirmed by the user or oriented on the spot; without one it
 * cancels itself. The point buttons update a stored point together with its three text fields,
 * while typed text reaches the stored points only at OK. From there the order matters: the fields
 * are read into the points and the chainage, the length and the end chainage are tested, existing
 * rows are asked about, and then the rows are written. A step that refuses returns with the dialog
 * still open.
 */
#include "alignment/CTomaEjeDLG.h"

#include <string>

#include "alignment/EjeTomado.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "geometria/Geometria.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/EstacionLibreta.h"

BEGIN_MESSAGE_MAP(CTomaEjeDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_TE_PUNTO_INICIAL, OnPuntoInicial)
    ON_BN_CLICKED(IDC_TE_PUNTO_FINAL, OnPuntoFinal)
    ON_BN_CLICKED(IDC_TE_ACEPTAR, OnAceptar)
    ON_BN_CLICKED(IDC_TE_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

CTomaEjeDLG::CTomaEjeDLG(CWnd* padre) : CDialogoBRENZO(IDD_TOMA_EJE, padre) {}

void CTomaEjeDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_TE_PK, textoPk);
    DDX_Text(dx, IDC_TE_X_INICIAL, xInicial);
    DDX_Text(dx, IDC_TE_Y_INICIAL, yInicial);
    DDX_Text(dx, IDC_TE_Z_INICIAL, zInicial);
    DDX_Text(dx, IDC_TE_X_FINAL, xFinal);
    DDX_Text(dx, IDC_TE_Y_FINAL, yFinal);
    DDX_Text(dx, IDC_TE_Z_FINAL, zFinal);
}

BOOL CTomaEjeDLG::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 1, 29));
    CDialogoBRENZO::OnInitDialog();
    // A station must be set up first.
    if (!ComprobarEstacion()) {
        MensajeError(2, 8, 22);
        // Ends the dialog from within its own initialisation; returning straight after skips the
        // field setup, which has no use without a station.
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    InicialElegido = FinalElegido = 0;
    SetDlgItemText(IDC_TE_ETIQUETA_PK, LeeMensaje(2, 2, 33));
    SetDlgItemText(IDC_TE_PUNTO_FINAL, LeeMensaje(2, 2, 91));
    SetDlgItemText(IDC_TE_PUNTO_INICIAL, LeeMensaje(2, 2, 90));
    SetDlgItemText(IDC_TE_CANCELAR, LeeMensaje(0, 1, 35));
    UpdateData(FALSE);
    return TRUE;
}

// Returns 1 at once when the user accepts the current station; a no, or no usable station, falls
// through to the angular orientation. The tests run left to right, so AvisarSiNoOrientada is
// called only when a station is set up.
int CTomaEjeDLG::ComprobarEstacion()
{
    // A station whose orientation did not stand is oriented again.
    if (EstaEstacionado() && EstacionEstablecida && AvisarSiNoOrientada()) {
        std::string pregunta = FormatearTexto("%s\n", LeeMensaje(0, 4, 125));
        pregunta += FormatearTexto("%s:\t%s\n", LeeMensaje(2, 1, 6), BaseActual);
        pregunta += FormatearTexto("%s:\t%0.3lf\n", LeeMensaje(2, 2, 8), AlturaAparato);
        pregunta += LeeMensaje(0, 4, 126);
        if (PreguntaSiNo(pregunta))
            return 1;
    }
    char libreta[256] = {};
    const int hayLibreta = LeerRutaProyecto(libreta, TIPO_LEVANTAMIENTO, ProyectoActual);
    LecturaReferencia referencia;
    const int resultado = MostrarOrientacionAngular(&referencia);
    if (resultado == -2000 || resultado == 2)
        return 0;
    // A result other than the two above is not enough: a station must also stand established
    // afterwards.
    if (!EstacionEstablecida)
        return 0;
    // Reached only after a new orientation, so confirming the current station adds nothing to the
    // field book.
    EscribirEstacionLibreta(libreta, hayLibreta == 1, &referencia);
    return 1;
}

void CTomaEjeDLG::ElegirPunto(double* punto, int* elegido)
{
    // Takes in what has been typed so far, because the UpdateData(FALSE) at the end rewrites all
    // seven fields and would otherwise wipe it.
    UpdateData(TRUE);
    CReplanteoLeerPuntoDlg lectura(this);
    lectura.FijarPuntoInicial(Punto3D{punto[0], punto[1], punto[2]}, 0);
    if (lectura.DoModal() != IDOK)
        return;
    punto[0] = lectura.puntoX;
    punto[1] = lectura.puntoY;
    punto[2] = lectura.puntoZ;
    *elegido = 1;
    // The address decides which fields are filled, so punto must be one of the two member arrays;
    // anything but PuntoInicial goes to the end point's fields. The text keeps three decimals and
    // OK reads it back, so a measured 1234.56789 ends up stored as 1234.568.
    const bool inicial = punto == PuntoInicial;
    (inicial ? xInicial : xFinal) = FormatearTexto("%0.3lf", punto[0]).c_str();
    (inicial ? yInicial : yFinal) = FormatearTexto("%0.3lf", punto[1]).c_str();
    (inicial ? zInicial : zFinal) = FormatearTexto("%0.3lf", punto[2]).c_str();
    UpdateData(FALSE);
}

// Each value at most what the alignment table's reader takes back, as in
// the alignment editor; the heights too, though the table keeps none.
int CTomaEjeDLG::ValidarCoordenadas()
{
    UpdateData(TRUE);
    // Local values, so that a refused field leaves both stored points as they were; they are
    // copied only once all six have been read.
    double inicio[3], fin[3];
    const auto coordenada = [](int id, const CString& texto, double* valor) {
        return CampoTecleado{.id = id, .texto = texto, .valor = valor, .minimo = -VALOR_MAXIMO_CAMPO,
                             .maximo = VALOR_MAXIMO_CAMPO};
    };
    if (!LeerCamposTecleados(this, {coordenada(IDC_TE_X_INICIAL, xInicial, &inicio[0]),
                                    coordenada(IDC_TE_Y_INICIAL, yInicial, &inicio[1]),
                                    coordenada(IDC_TE_Z_INICIAL, zInicial, &inicio[2]),
                                    coordenada(IDC_TE_X_FINAL, xFinal, &fin[0]),
                                    coordenada(IDC_TE_Y_FINAL, yFinal, &fin[1]),
                                    coordenada(IDC_TE_Z_FINAL, zFinal, &fin[2])}))
        return 0;
    // What the fields hold, typed or chosen.
    for (int k = 0; k < 3; ++k) {
        PuntoInicial[k] = inicio[k];
        PuntoFinal[k] = fin[k];
    }
    return 1;
}

int CTomaEjeDLG::ValidarPk()
{
    UpdateData(TRUE);
    return LeerRealTecleado(this, IDC_TE_PK, textoPk, &pkInicial, -VALOR_MAXIMO_CAMPO, VALOR_MAXIMO_CAMPO);
}

int CTomaEjeDLG::GrabarEje()
{
    Eje_t inicio, fin;
    ConstruirFilas(&inicio, &fin);
    // Both rows in one write, so that a failure never leaves half an alignment.
    if (!AnadirEjeTomado(FicheroEje, inicio, fin)) {
        MensajeError(2, 8, 23);
        return 0;
    }
    return 1;
}

void CTomaEjeDLG::ConstruirFilas(Eje_t* inicio, Eje_t* fin) const
{
    const Punto3D a{PuntoInicial[0], PuntoInicial[1], PuntoInicial[2]};
    const Punto3D b{PuntoFinal[0], PuntoFinal[1], PuntoFinal[2]};
    ConstruirEjeTomado(inicio, fin, pkInicial, a, b);
}

void CTomaEjeDLG::OnOK()
{
    if (!ValidarCoordenadas() || !ValidarPk())
        return;
    // Two points in the same place give no direction.
    const Punto3D a{PuntoInicial[0], PuntoInicial[1], 0.0};
    // Zero heights keep the test in plan: two points one above the other count as the same place,
    // however far apart in height.
    const Punto3D b{PuntoFinal[0], PuntoFinal[1], 0.0};
    if (DistanciaPlana(&a, &b) < LONGITUD_MINIMA_EJE) {
        MensajeError(2, 8, 131);
        return;
    }
    // The end's chainage is the start's plus the length: it too must read back.
    Eje_t inicio, fin;
    ConstruirFilas(&inicio, &fin);
    // With a limit L, a start chainage of L - 10 passes ValidarPk, yet a length of 50 puts the end
    // at L + 40.
    if (!EjeTomadoLegible(inicio, fin)) {
        MensajeError(0, 9, 79, VALOR_MAXIMO_CAMPO);
        GetDlgItem(IDC_TE_PK)->SetFocus();
        return;
    }
    // An alignment already in the file would be followed by this one.
    char nombre[256] = {};
    // A file without records skips the question; a no goes back to the open dialog before anything
    // is written.
    if (ContarRegistros(FicheroEje) > 0 && !PreguntaSiNo(2, 8, 130, NombreSinCarpeta(nombre, FicheroEje)))
        return;
    if (!GrabarEje())
        return;
    CDialogoBRENZO::OnOK();
}
