/*
 * Sets the general file manager up for surfaces: a profile gives it the surface type and its
 * texts, and the draw button opens the view of the project's surface. A point designated in that
 * view comes back through a static callback to this dialog, which looks up the elevation in the
 * surface loaded for the view.
 */
#include "datamgmt/COpSupDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"

BEGIN_MESSAGE_MAP(COpSupDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnVer)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilSuperficies()
{
    PerfilGestor perfil(TIPO_SUPERFICIE, {0, 4, 55}, {-1, 0, 0}, {0, 4, 20});
    perfil.preguntaBorrar = "Seguro que desea\neliminar el fichero %s?";
    perfil.seguirSiIlegible = true;
    return perfil;
}

} // namespace

COpSupDlg::COpSupDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_SUPERFICIES, padre, PerfilSuperficies()) {}

BOOL COpSupDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    FijarTextos({-1, 0, 0}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_BORRAR, {0, 1, 26}},
                             TextoBoton{IDC_OP_DIBUJAR, {0, 1, 31}}});
    return seguir;
}

std::string COpSupDlg::TextoEstado() const
{
    if (FicheroActual[0] == '\0')
        return "No hay fichero seleccionado\n";
    char nombre[260];
    NombreSinCarpeta(nombre, FicheroActual);
    return FormatearTexto("Fichero: %s\n", nombre);
}

void COpSupDlg::OnVer()
{
    char ruta[256] = "";
    // Asks the project file rather than FicheroActual: 0 means no surface is named and gets the
    // notice, a negative result means the project could not be read and ends here without one.
    const int hay = LeerRutaProyecto(ruta, TIPO_SUPERFICIE, ProyectoActual);
    if (hay == 0) {
        MensajeAviso(0, 4, 55);
        return;
    }
    if (hay < 0)
        return;
    // A surface that does not load simply gives no elevations.
    SuperficieActual.LeerFichero(ruta);
    // The surface is loaded before the view is shown because designated points query it, and the
    // dialog must outlive the view, which holds its address as an integer.
    DibujoDatosProyecto dibujo({CONTENIDO_ARISTAS_SUPERFICIE}, {});
    dibujo.designar = DesignarCota;
    dibujo.argumentoDesignar = reinterpret_cast<std::intptr_t>(this);
    MostrarDibujoDatosProyecto(nullptr, dibujo);
    SuperficieActual.Limpiar();
}

std::string COpSupDlg::TextoCotaEnPunto(double x, double y)
{
    double z = 0.0;
    if (!SuperficieActual.CotaEnPunto(Punto3D{x, y, 0.0}, &z))
        return std::string();
    // Three decimals each: x 100.5, y 200 and z 12.3456 give 100.500, 200.000 and 12.346.
    return FormatearTexto("X: %0.3lf\nY: %0.3lf\nCota: %0.3lf\n", x, y, z);
}

void COpSupDlg::DesignarCota(CBrenzCAD* cad, std::intptr_t argumento)
{
    // Reverses the cast made in OnVer, so the argument must be a COpSupDlg pointer.
    auto* gestor = reinterpret_cast<COpSupDlg*>(argumento);
    MostrarTextoPuntoDesignado(cad, [gestor](double x, double y) { return gestor->TextoCotaEnPunto(x, y); });
}
