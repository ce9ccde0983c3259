/*
 * The field-book path in RutaLibreta is what the buttons share. Opening fills it from the project,
 * choosing or naming a book replaces it, and the set-up and both kinds of reading stop with a
 * notice while it is empty. The readings also need a restored station, EstacionRecuperada.
 */
#include "roadwork/CLeaOpObservDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UltimaOrientacion.h"
#include "roadwork/LibretaAnterior.h"

BEGIN_MESSAGE_MAP(CLeaOpObservDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_LOO_SELECCIONAR, OnSeleccionar)
    ON_BN_CLICKED(IDC_LOO_NUEVO, OnNuevo)
    ON_BN_CLICKED(IDC_LOO_POSICIONAMIENTO, OnPosicionamiento)
    ON_BN_CLICKED(IDC_LOO_LECTURA_PUNTOS, OnLecturaPuntos)
    ON_BN_CLICKED(IDC_LOO_LECTURA_ESTACIONES, OnLecturaEstaciones)
END_MESSAGE_MAP()

BOOL CLeaOpObservDlg::OnInitDialog()
{
    MensajeError(2, 6, 92);
    CDialogoZUVEX::OnInitDialog();
    // Below 1 covers both a project without a field book and one that cannot be read; either way
    // the menu closes at once.
    if (LeerRutaProyecto(RutaLibreta, TIPO_LEVANTAMIENTO, ProyectoActual) < 1) {
        RutaLibreta[0] = '\0';
        MensajeError(2, 6, 93);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 1, 94));
    SetDlgItemText(IDC_LOO_LECTURA_PUNTOS, LeeMensaje(2, 1, 95));
    SetDlgItemText(IDC_LOO_LECTURA_ESTACIONES, LeeMensaje(2, 1, 96));
    return TRUE;
}

void CLeaOpObservDlg::ElegirLibreta(int abrir)
{
    char titulo[256] = {};
    char ruta[256] = {};
    // A chooser left without a file empties the path too, so the other buttons refuse until a book
    // is chosen.
    if (!SeleccionarFichero(titulo, ruta, "Levantamiento", "lea", abrir, "", 0, "")) {
        RutaLibreta[0] = '\0';
        return;
    }
    CopiarTexto(RutaLibreta, ruta, sizeof RutaLibreta - 1);
}

void CLeaOpObservDlg::OnPosicionamiento()
{
    if (RutaLibreta[0] == '\0') {
        MensajeAviso(2, 8, 37);
        return;
    }
    UltimaOrientacionValida = 0;
    OrientarYAnotarEstacion(this, RutaLibreta, {6, 91, 6, 87});
}

void CLeaOpObservDlg::Lectura(int estaciones)
{
    if (RutaLibreta[0] == '\0') {
        MensajeAviso(2, 8, 37);
        return;
    }
    if (!EstacionRecuperada) {
        MensajeAviso(2, 8, 38);
        return;
    }
    AbrirLecturasLibreta(this, RutaLibreta, estaciones, 0);
}
