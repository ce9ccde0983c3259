/*
 * Manages the project's field book on top of the shared file operations of COpFicheroDlg. The
 * profile built here adjusts the messages and the result for an unreadable project file, and the
 * two hooks clear EstacionRecuperada whenever the field book changes through this dialog. The
 * listing buttons hand FicheroActual to a listing dialog with a number for the kind of listing.
 * Point readings take two listings in turn: one to pick a set-up, the next to show its readings.
 */
#include "datamgmt/COpLevDLG.h"

#include <string>

#include "app/CarpetasPrograma.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"
#include "platform/Files.h"

// The choose, create and delete buttons are missing here because the map falls back to that of
// COpFicheroDlg.
BEGIN_MESSAGE_MAP(COpLevDLG, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_POSICIONAMIENTOS, OnPosicionamientos)
    ON_BN_CLICKED(IDC_OP_LECTURA_PUNTOS, OnLecturaPuntos)
    ON_BN_CLICKED(IDC_OP_LECTURA_ESTACIONES, OnLecturaEstaciones)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnDibujar)
END_MESSAGE_MAP()

namespace {

// Listing kinds of the field book.
constexpr int LISTADO_POSICIONAMIENTOS = 8;
constexpr int LISTADO_LECTURAS_PUNTOS = 9;
constexpr int LISTADO_LECTURAS_ESTACIONES = 10;

// The catalogue of -1 turns off the message after a creation. The result for an unreadable project
// file is not IDCANCEL, so a caller of DoModal can tell it from a cancel.
PerfilGestor PerfilLevantamiento()
{
    PerfilGestor perfil(TIPO_LEVANTAMIENTO, {2, 8, 39}, {2, 7, 13}, {2, 7, 12});
    perfil.creado = {-1, 0, 0};
    perfil.borrado = {2, 8, 66};
    perfil.borrarFlagAlElegir = false;
    perfil.resultadoIlegible = RESULTADO_PROYECTO_ILEGIBLE;
    return perfil;
}

void Listado(CWnd* padre, int tipo, const char* ruta)
{
    CListadoCompletoDlg listado(padre);
    listado.FijarFichero(tipo, ruta);
    listado.ActivarBotonesExtra();
    listado.DoModal();
}

} // namespace

COpLevDLG::COpLevDLG(CWnd* padre) : COpFicheroDlg(IDD_OP_LEVANTAMIENTO, padre, PerfilLevantamiento()) {}

BOOL COpLevDLG::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    // The braced list binds to the array template of FijarTextos, which deduces the count, 8 here,
    // so a button can be added without touching a number.
    FijarTextos({2, 1, 97}, {TextoBoton{IDC_OP_SELECCIONAR, {2, 1, 98}}, TextoBoton{IDC_OP_EDITAR, {2, 1, 91}},
                             TextoBoton{IDC_OP_BORRAR, {2, 2, 1}}, TextoBoton{IDC_OP_NUEVO, {2, 1, 99}},
                             TextoBoton{IDC_OP_POSICIONAMIENTOS, {3, 2, 9}},
                             TextoBoton{IDC_OP_LECTURA_PUNTOS, {3, 2, 10}},
                             TextoBoton{IDC_OP_LECTURA_ESTACIONES, {3, 2, 11}}, TextoBoton{IDC_OP_DIBUJAR, {3, 2, 12}}});
    return seguir;
}

// Tests for the same -1 as the base text, so only the "no file" case differs: the message, then a
// second line of 50 blanks.
std::string COpLevDLG::TextoEstado() const
{
    if (FicheroActual[0] != '\0' && ContarRegistros(FicheroActual) != -1)
        return COpFicheroDlg::TextoEstado();
    return std::string(LeeMensaje(0, 5, 101)) + "\n" + std::string(50, ' ');
}

void COpLevDLG::TrasRegistrar(bool creado)
{
    // A field book chosen starts with an empty scratch file.
    if (!creado)
        ostrel::platform::ReplaceFileContents(std::string(CarpetaPrograma) + NombreLibreta + ".$$$", "");
    EstacionRecuperada = 0;
}

void COpLevDLG::TrasBorrar() { EstacionRecuperada = 0; }

// Does not go through AbrirEditor: this editor starts at record 0 whether or not the book holds
// records, and is given no opening mode. The path must be in place before DoModal.
void COpLevDLG::OnEditar()
{
    if (!ExigirFichero())
        return;
    CEditarLevDlg editor(this);
    editor.FijarRegistroInicial(0);
    CopiarTexto(editor.RutaFichero, FicheroActual, sizeof editor.RutaFichero - 1);
    editor.DoModal();
}

void COpLevDLG::OnPosicionamientos() { Listado(this, LISTADO_POSICIONAMIENTOS, FicheroActual); }

void COpLevDLG::OnLecturaEstaciones() { Listado(this, LISTADO_LECTURAS_ESTACIONES, FicheroActual); }

// After the readings of one set-up are closed, the list of set-ups comes back for another choice.
// The loop ends when that list is left without OK or without a station name. Both dialogs are
// built anew on each pass, so no earlier choice carries over.
void COpLevDLG::OnLecturaPuntos()
{
    for (;;) {
        CListadoCompletoDlg posicionamientos(this);
        posicionamientos.FijarFichero(LISTADO_POSICIONAMIENTOS, FicheroActual);
        posicionamientos.ActivarModoSeleccion();
        if (posicionamientos.DoModal() != IDOK || posicionamientos.NombreEstacionElegida[0] == '\0')
            return;
        CListadoCompletoDlg lecturas(this);
        lecturas.FijarFicheroEstacion(LISTADO_LECTURAS_PUNTOS, FicheroActual, posicionamientos.NombreEstacionElegida);
        lecturas.ActivarBotonesExtra();
        lecturas.DoModal();
    }
}

void COpLevDLG::OnDibujar()
{
    DibujoDatosProyecto dibujo({CONTENIDO_CARTOGRAFIA, CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS, CONTENIDO_BASES},
                               {LeeMensaje(0, 4, 134), LeeMensaje(0, 4, 135)});
    CopiarTexto(dibujo.capaVisible, LeeMensaje(0, 4, 141), sizeof dibujo.capaVisible - 1);
    MostrarDibujoDatosProyecto(nullptr, dibujo);
}
