/*
 * Opening works as a gate: the project must give a field book, a set-up must be continued or made,
 * and the book's last station must be the current one, or the menu closes with Cancel. After that
 * the buttons lead to other dialogs, and those that need a book or a station check again for
 * themselves, since the station state is shared and may have changed meanwhile. The set-up and the
 * readings use the path found at opening, while the observation menu looks up its own.
 */
#include "roadwork/COpcionesTomarDLG.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/Utilidades.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "instrument/CInterInvDlg.h"
#include "instrument/CLeaReferenciaDlg.h"
#include "instrument/COrientarAngularDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "roadwork/CLeaOpObservDlg.h"
#include "roadwork/CLeaOpcionesDlg.h"
#include "roadwork/CTomarPer1Dlg.h"
#include "roadwork/LibretaAnterior.h"
#include "survey/CCalEstacionesDlg.h"
#include "survey/PuntosLibreta.h"

BEGIN_MESSAGE_MAP(COpcionesTomarDLG, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_OT_PERFILES, OnPerfiles)
    ON_BN_CLICKED(IDC_OT_LEVANTAMIENTO, OnLevantamiento)
    ON_BN_CLICKED(IDC_OT_OBSERVACIONES, OnObservaciones)
    ON_BN_CLICKED(IDC_OT_POSICIONAMIENTO, OnPosicionamiento)
    ON_BN_CLICKED(IDC_OT_LECTURA_PUNTOS, OnLecturaPuntos)
    ON_BN_CLICKED(IDC_OT_LECTURA_ESTACIONES, OnLecturaEstaciones)
    ON_BN_CLICKED(IDC_OT_LONGITUDINAL, OnLongitudinal)
    ON_BN_CLICKED(IDC_OT_CALCULO_PUNTOS, OnCalculoPuntos)
    ON_BN_CLICKED(IDC_OT_CALCULO_ESTACIONES, OnCalculoEstaciones)
    ON_BN_CLICKED(IDC_OT_INVERSA, OnInversa)
    ON_BN_CLICKED(IDC_OT_REFERENCIA, OnReferencia)
END_MESSAGE_MAP()

namespace {

// 2 is IDCANCEL; -2000 is taken as giving up as well.
bool Abandonada(int resultado) { return resultado == -2000 || resultado == 2; }

} // namespace

BOOL COpcionesTomarDLG::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(3, 9, 17));
    SetDlgItemText(IDC_OT_CALCULO_PUNTOS, LeeMensaje(3, 9, 12));
    SetDlgItemText(IDC_OT_CALCULO_ESTACIONES, LeeMensaje(3, 9, 14));
    SetDlgItemText(IDC_OT_REFERENCIA, LeeMensaje(3, 9, 16));
    SetDlgItemText(IDC_OT_ETIQUETA_ESTACION, LeeMensaje(3, 9, 6));
    SetDlgItemText(IDC_OT_ETIQUETA_ALTURA, LeeMensaje(3, 9, 7));
    // A remote-controlled instrument starts looking for the prism.
    if (EquipoTieneSoportaRC2())
        IniciarBusquedaPrisma();
    // The project's field book: an unreadable project names none either.
    HayLibreta = LeerRutaProyecto(RutaLibreta, TIPO_LEVANTAMIENTO, ProyectoActual);
    // Anything but 1 closes the menu, so both a missing book and an unreadable project end here.
    if (HayLibreta != 1) {
        MensajeAviso(2, 8, 37);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Offer to carry on with the current set-up, if there is one.
    int continuar = 0;
    // Having no set-up and answering no lead to the same place: continuar stays 0 and a new
    // orientation follows.
    if (EstaEstacionado())
        continuar = PreguntaSiNo(FormatearTexto(
            "POSICIONAMIENTO ACTUAL\nEstación:%s\nAlt.Aparato:%0.3lf\n¿Continuar con este posicionamiento?",
            BaseActual, AlturaAparato));
    else
        MensajeError(2, 7, 7);
    // Otherwise orient now and write the station to the field book.
    if (!continuar) {
        // The orientation receives this record and the station line is written from it, so an
        // orientation given up must leave before the write.
        LecturaReferencia referencia;
        if (Abandonada(MostrarOrientacionAngular(&referencia))) {
            EndDialog(IDCANCEL);
            return TRUE;
        }
        EscribirEstacionLibreta(RutaLibreta, HayLibreta, &referencia);
        MostrarEstacion();
    }
    // The field book's last station must be the current one.
    if (!EsUltimaEstacion(RutaLibreta, BaseActual)) {
        // Readings are added after the last station line, so continuing with A while the book ends
        // with station B would put them under B. The test also covers the line written just above:
        // if it did not reach the book, the menu does not open.
        MensajeError(2, 7, 8);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    MostrarEstacion();
    return TRUE;
}

void COpcionesTomarDLG::MostrarEstacion()
{
    // The restored set-up decides what is shown, not whether the instrument counts as set up.
    if (EstacionRecuperada) {
        SetDlgItemText(IDC_OT_ESTACION, BaseActual);
        SetDlgItemText(IDC_OT_ALTURA, FormatearTexto("%0.3lf", AlturaAparato).c_str());
    } else {
        SetDlgItemText(IDC_OT_ESTACION, LeeMensaje(3, 9, 66));
    }
}

int COpcionesTomarDLG::EstacionarSiFalta()
{
    // A station already set up is accepted without asking; the question whether to continue with
    // it belongs to the opening.
    if (EstaEstacionado())
        return 1;
    LecturaReferencia referencia;
    return Abandonada(MostrarOrientacionAngular(&referencia)) ? 0 : 1;
}

void COpcionesTomarDLG::OnPerfiles()
{
    if (!ComprobarProyectoAbierto() || !EstacionarSiFalta())
        return;
    // An orientation can end without known coordinates, so passing EstacionarSiFalta is not
    // enough: the profiles need an established station.
    if (!EstacionEstablecida) {
        MensajeError(2, 7, 7);
        return;
    }
    CTomarPer1Dlg perfiles(this);
    perfiles.DoModal();
}

void COpcionesTomarDLG::OnLevantamiento()
{
    CLeaOpcionesDlg levantamiento(this);
    levantamiento.DoModal();
}

void COpcionesTomarDLG::OnObservaciones()
{
    CLeaOpObservDlg observaciones(this);
    observaciones.DoModal();
}

void COpcionesTomarDLG::OnPosicionamiento()
{
    if (HayLibreta != 1 || RutaLibreta[0] == '\0') {
        MensajeAviso(2, 8, 37);
        return;
    }
    // The texts are refreshed only when a new station was noted; otherwise the ones shown still
    // hold.
    if (OrientarYAnotarEstacion(this, RutaLibreta, {7, 9, 7, 5}))
        MostrarEstacion();
}

void COpcionesTomarDLG::Lectura(int boton)
{
    if (HayLibreta != 1) {
        MensajeAviso(2, 8, 37);
        return;
    }
    if (!EstacionarSiFalta())
        return;
    // EstacionarSiFalta may just have changed the station, so the texts are renewed before the
    // readings cover the menu.
    MostrarEstacion();
    // The button becomes two flags, stations and longitudinal: points give 0 and 0, stations 1 and
    // 0, longitudinal 0 and 1.
    AbrirLecturasLibreta(this, RutaLibreta, boton == IDC_OT_LECTURA_ESTACIONES, boton == IDC_OT_LONGITUDINAL);
    // After point and station readings a remote-controlled instrument is told to stop reading; the
    // longitudinal survey is left out of this.
    if (boton != IDC_OT_LONGITUDINAL && EquipoTieneSoportaRC2())
        EquipoDetieneLectura();
}

void COpcionesTomarDLG::OnCalculoPuntos() { CalcularPuntosLibreta(this); }

void COpcionesTomarDLG::OnCalculoEstaciones() { CalcularEstaciones(); }

void COpcionesTomarDLG::OnInversa()
{
    // The call returns once the resection is over, and only then is the instrument told to stop.
    AbrirInterseccionInversa();
    if (EquipoTieneSoportaRC2())
        EquipoDetieneLectura();
}

void COpcionesTomarDLG::OnReferencia()
{
    CLeaReferenciaDlg referencia(this);
    referencia.DoModal();
}
