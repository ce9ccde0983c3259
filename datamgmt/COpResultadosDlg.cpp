/*
 * Manages the project's results file and converts its records into a points file. The shared
 * operations come from COpFicheroDlg; each registration also copies the path to RutaResultados.
 * The conversion chooses source and target in the dialog class, then leaves reading, converting
 * and writing to a separate function that needs no dialog.
 */
#include "datamgmt/COpResultadosDlg.h"

#include "app/CuadrosMensaje.h"
#include "calc/ConversionesDatos.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroResultados.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CEditarResultadosDlg.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(COpResultadosDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_A_PUNTOS, OnAPuntos)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilResultados() { return PerfilGestor(TIPO_RESULTADOS, {0, 4, 57}, {0, 4, 16}, {0, 4, 15}); }

} // namespace

COpResultadosDlg::COpResultadosDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_RESULTADOS, padre, PerfilResultados()) {}

BOOL COpResultadosDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    FijarTextos({0, 1, 11}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                             TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 2, 76}},
                             TextoBoton{IDC_OP_A_PUNTOS, {0, 2, 95}}});
    return seguir;
}

void COpResultadosDlg::TrasRegistrar(bool)
{
    CopiarTexto(RutaResultados, FicheroActual, sizeof RutaResultados - 1);
}

void COpResultadosDlg::OnEditar()
{
    if (!ExigirFichero())
        return;
    // Covers both an empty file (0) and one that cannot be opened (-1). AbrirEditor is not used
    // because it would open an empty file in mode 1, for a new record.
    if (ContarRegistros(FicheroActual) <= 0) {
        MensajeAviso(0, 4, 61);
        return;
    }
    CEditarResultadosDlg editor(this);
    editor.DoModal();
}

int COpResultadosDlg::OnConvertirAPuntos()
{
    // The project's results file.
    char resultados[256] = "";
    const int hay = LeerRutaProyecto(resultados, TIPO_RESULTADOS, ProyectoActual);
    // Only a project without a results file (0) gets a message here; a negative result ends
    // quietly, as the project file's reader has already told the user. The new points file is not
    // registered in the project.
    if (hay == 0)
        MensajeError(0, 4, 17);
    if (hay != 1)
        return 0;
    // The points file to write.
    char nombre[256];
    char salida[256] = "";
    if (!SeleccionarFichero(nombre, salida, TitulosFicheroDatos[TIPO_PUNTOS], ExtensionesFicheroDatos[TIPO_PUNTOS], 0,
                            "", 0, CarpetaProyecto))
        return 0;
    if (!EscribirPuntosDeResultados(resultados, salida))
        return 0;
    MensajeInformacion(0, 4, 71);
    return 1;
}

// Returns 1 only once the points are written; each failure shows its own message and returns 0.
// The results are read completely and checked for being empty before the output is written, so a
// bad or empty source leaves an existing output file as it was.
int EscribirPuntosDeResultados(const char* resultados, const char* salida)
{
    Vector<PuntoRes_t> leidos(128);
    char nota[256] = "";
    char mensaje[256] = "";
    BeginWaitCursor();
    const int leido = LeerFicheroResultados(leidos, resultados, nota, mensaje);
    // The wait cursor ends before the result is tested, so it is not left on behind an error box.
    EndWaitCursor();
    if (!leido) {
        MensajeError(mensaje);
        return 0;
    }
    if (leidos.NumElementos() == 0) {
        MensajeError(0, 4, 18);
        return 0;
    }
    Vector<Pun_t> puntos(128);
    PuntosDeResultados(leidos, puntos);
    if (!EscribirFicheroPuntos(salida, puntos)) {
        MensajeError(0, 4, 19);
        return 0;
    }
    return 1;
}
