/*
 * Manages the project's points file, adding to the shared operations of COpFicheroDlg an editor, a
 * drawing, a listing, a copy from the bases file and two transformations. Editing and listing work
 * on FicheroActual, while the external drawing and the copy of a base read the path again from the
 * project file. Translating and rotating share one template: a selection dialog gathers the
 * points, and a tool dialog then receives them.
 */
#include "datamgmt/COpPunDlg.h"

#include <cstring>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "calc/dialogs/CGirarPuntosDlg.h"
#include "calc/dialogs/CTrasladarPuntosDlg.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesLecturaPuntos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"
#include "exchange/MacroLumvex.h"

BEGIN_MESSAGE_MAP(COpPunDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnDibujar)
    ON_BN_CLICKED(IDC_OP_LISTADO, OnListado)
    ON_BN_CLICKED(IDC_OP_TOMAR_PUNTOS, OnTomarPuntos)
    ON_BN_CLICKED(IDC_OP_TRASLADAR, OnTrasladarPuntos)
    ON_BN_CLICKED(IDC_OP_GIRAR, OnGirarPuntos)
END_MESSAGE_MAP()

namespace {

constexpr int FILTRO_PUNTOS = 6;

// Title and filter affect only the choice of an existing file; creating and deleting use the
// defaults.
PerfilGestor PerfilPuntos()
{
    PerfilGestor perfil(TIPO_PUNTOS, {2, 8, 39}, {0, 4, 8}, {0, 4, 9});
    perfil.tituloAbrir = "Abrir";
    perfil.filtroAbrir = FILTRO_PUNTOS;
    return perfil;
}

// The tool runs only if it accepts the selected points; otherwise message (0, 4, error) is shown.
// The selection object is the tool's parent, so it must outlive this call.
template <class Dialogo>
void Transformar(CPuntosSeleccionarDlg& seleccion, int error)
{
    Dialogo herramienta(&seleccion);
    if (herramienta.AsignarPuntos(seleccion))
        herramienta.DoModal();
    else
        MensajeError(0, 4, error);
}

} // namespace

COpPunDlg::COpPunDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_PUNTOS, padre, PerfilPuntos()) {}

BOOL COpPunDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    // The window and "Tomar Puntos" keep the template's texts: the
    // catalogue's (0,1,7) and (0,1,18) name a column and the field book.
    FijarTextos({-1, 0, 0}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                             TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 1, 20}},
                             TextoBoton{IDC_OP_DIBUJAR, {0, 1, 22}}, TextoBoton{IDC_OP_LISTADO, {0, 1, 21}},
                             TextoBoton{IDC_OP_MALLA, {0, 1, 24}}, TextoBoton{IDC_OP_TRASLADAR, {0, 2, 65}},
                             TextoBoton{IDC_OP_GIRAR, {0, 2, 53}}});
    return seguir;
}

// The notice concerns a chosen file only; one just created is empty and is not examined.
void COpPunDlg::TrasRegistrar(bool creado)
{
    if (!creado && EsFicheroPuntosIntercambio(FicheroActual))
        MensajeInformacion(0, 4, 75);
}

void COpPunDlg::OnEditar()
{
    CEditarPuntoDLG editor(this);
    AbrirEditor(editor, editor.RutaFichero, sizeof editor.RutaFichero, editor.RegistroActual, editor.ModoApertura);
}

void COpPunDlg::OnDibujar()
{
    Configuracion_t configuracion{};
    if (!CargarConfiguracion(&configuracion))
        return;
    // The external program is tried before the check for a current file, so that check and its
    // warning belong to the built-in drawing alone.
    if (configuracion.DibujaLumvex != 0) {
        char ruta[256] = "";
        LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual);
        MacroLumvex().DibujarPuntos(ruta);
        return;
    }
    if (!HayFichero) {
        MensajeAviso(0, 4, 60);
        return;
    }
    DibujoDatosProyecto dibujo({CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS}, {LeeMensaje(0, 4, 134)});
    MostrarDibujoDatosProyecto(nullptr, dibujo);
}

void COpPunDlg::OnListado()
{
    CListadoCompletoDlg listado(this);
    listado.FijarFichero(0, FicheroActual);
    listado.DoModal();
}

// Copies one base into the points file: pick it in the bases listing, find it in the file, read it
// in full, convert it to a point and insert that. Leaving the listing without OK or without a name
// ends the method quietly, and so does a failed read.
void COpPunDlg::OnTomarPuntos()
{
    // A base chosen in the bases listing.
    char bases[256] = "";
    LeerRutaProyecto(bases, TIPO_BASES, ProyectoActual);
    CListadoCompletoDlg listado(this);
    listado.FijarFichero(1, bases);
    listado.ActivarModoSeleccion();
    if (listado.DoModal() != IDOK || listado.BaseElegida.nombre[0] == '\0')
        return;
    // It must be in the bases file.
    int indice = 0;
    if (!BuscarBaseEnFichero(listado.BaseElegida.nombre, bases, indice)) {
        MensajeError(0, 4, 6);
        return;
    }
    Bse_t base{};
    if (!LeerBasePorNombre(base, bases, listado.BaseElegida.nombre, 0))
        return;
    // The base as the points file's last point.
    Pun_t punto{};
    PuntoDesdeBase(&punto, base);
    char puntos[256] = "";
    // The insertion is tried only when the project names a points file (result 1). A missing
    // entry, an unreadable project file and a failed insertion all end in the same error.
    if (LeerRutaProyecto(puntos, TIPO_PUNTOS, ProyectoActual) == 1
        && InsertarRegistroOrdenado(puntos, TIPO_PUNTOS, sizeof punto, &punto, nullptr))
        MensajeInformacion(0, 4, 76);
    else
        MensajeError(0, 4, 7);
    // The insertion may have raised the record count shown in the status line.
    PintarEstadoFichero();
}

void COpPunDlg::OnTrasladarPuntos()
{
    CPuntosSeleccionarDlg seleccion(this);
    // Only a selection closed with OK goes on to the tool; 10 is the number of the message shown
    // if the points are not accepted.
    if (seleccion.DoModal() == IDOK)
        Transformar<CTrasladarPuntosDlg>(seleccion, 10);
}

// Works as the translation does, with the rotation tool and message 11.
void COpPunDlg::OnGirarPuntos()
{
    CPuntosSeleccionarDlg seleccion(this);
    if (seleccion.DoModal() == IDOK)
        Transformar<CGirarPuntosDlg>(seleccion, 11);
}
