#include "app/menus/DibujosProyecto.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "calc/Superficie.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/ListaCodigos.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"

namespace {

void Mostrar(void* ventana, DibujoDatosProyecto& dibujo)
{
    MostrarDibujoDatosProyecto(static_cast<CDialogoBRENZO*>(ventana), dibujo);
}

// Everything the project names, the images at the bottom; no designation.
void TodoElProyecto(void* ventana, int titulo)
{
    DibujoDatosProyecto dibujo({CONTENIDO_IMAGENES, CONTENIDO_ARISTAS_SUPERFICIE, CONTENIDO_CARTOGRAFIA, CONTENIDO_EJE,
                                CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS, CONTENIDO_BASES},
                               {});
    dibujo.titulo = titulo;
    Mostrar(ventana, dibujo);
}

// The project's file of a kind; error (c,g,n) when it names none (an
// unreadable project file has told its own message).
bool RutaDibujo(char* ruta, int tipo, int c, int g, int n)
{
    const int hay = LeerRutaProyecto(ruta, tipo, ProyectoActual);
    if (hay < 0)
        return false;
    if (hay == 0 || ruta[0] == '\0') {
        MensajeError(c, g, n);
        return false;
    }
    return true;
}

// The designated point of a profile as catalogue text (c,g,n) of its x and
// its y brought back from the window's vertical factor.
template <int C, int G, int N>
void DesignarEnPerfil(CBrenzCAD* cad, std::intptr_t)
{
    const int factor = cad->FactorVertical() > 0 ? cad->FactorVertical() : 1;
    MostrarTextoPuntoDesignado(cad, [factor](double x, double y) { return FormatearMensaje(C, G, N, x, y / factor); });
}

// The elevation of the surface under the designated point.
void DesignarCotaSuperficie(CBrenzCAD* cad, std::intptr_t argumento)
{
    auto* superficie = reinterpret_cast<Superficie*>(argumento);
    MostrarTextoPuntoDesignado(cad, [superficie](double x, double y) {
        double z = 0.0;
        if (!superficie->CotaEnPunto(Punto3D{x, y, 0.0}, &z))
            return std::string();
        return FormatearMensaje(1, 5, 181, x, y, z);
    });
}

// The section of the surface along the rubber line just drawn, in a drawing
// of its own.
void SeccionSuperficie(CBrenzCAD* cad, std::intptr_t)
{
    DibujoDatosProyecto seccion({CONTENIDO_SECCION_SUPERFICIE}, {});
    seccion.perfil = true;
    seccion.haySeccion = true;
    seccion.inicioSeccion = cad->InicioLineaElastica();
    seccion.finSeccion = cad->FinLineaElastica();
    seccion.designar = DesignarEnPerfil<1, 9, 44>;
    CopiarTexto(seccion.textoTitulo, LeeMensaje(0, 9, 38), sizeof seccion.textoTitulo - 1);
    MostrarDibujoDatosProyecto(nullptr, seccion);
}

} // namespace

void DibujoProyecto(void* ventana, int)
{
    TodoElProyecto(ventana, 22);
}

// The area is measured with the drawing window's own measuring tool.
void DibujoArea(void* ventana, int)
{
    TodoElProyecto(ventana, 50);
}

void DibujoPuntos(void* ventana, int)
{
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    DibujoDatosProyecto dibujo({CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS}, {LeeMensaje(0, 4, 134)});
    dibujo.propiedades = true;
    dibujo.titulo = 7;
    Mostrar(ventana, dibujo);
}

void DibujoBases(void* ventana, int)
{
    char ruta[256];
    if (!RutaBases(ruta))
        return;
    DibujoDatosProyecto dibujo({CONTENIDO_BASES}, {LeeMensaje(0, 4, 135)});
    dibujo.propiedades = true;
    Mostrar(ventana, dibujo);
}

int HayCartografiaProyecto()
{
    char lista[256];
    char cartografia[257] = "";
    int hay = 0;
    if (LeerRutaProyecto(lista, TIPO_CARTOGRAFIA, ProyectoActual) == 1) {
        Vector<ficheroimg_t> imagenes;
        ParsearListaCartografia(lista, cartografia, &hay, imagenes);
    }
    return hay;
}

// The project must name a cartography file among its cartography entries.
void DibujoCartografia(void* ventana, int)
{
    if (!HayCartografiaProyecto()) {
        MensajeError(0, 4, 59);
        return;
    }
    DibujoDatosProyecto dibujo({CONTENIDO_CARTOGRAFIA}, {LeeMensaje(0, 4, 148)});
    Mostrar(ventana, dibujo);
}

void DibujoLevantamiento(void* ventana, int)
{
    char ruta[256];
    if (!RutaLevantamiento(ruta))
        return;
    DibujoDatosProyecto dibujo({CONTENIDO_BASES, CONTENIDO_PUNTOS}, {LeeMensaje(0, 4, 135), LeeMensaje(0, 4, 134)});
    Mostrar(ventana, dibujo);
}

void DibujoLongitudinal(void* ventana, int)
{
    char ruta[256];
    if (!RutaDibujo(ruta, TIPO_LONGITUDINAL, 1, 5, 173))
        return;
    DibujoDatosProyecto dibujo({CONTENIDO_LONGITUDINAL}, {});
    dibujo.perfil = true;
    dibujo.sinMedir = true;
    dibujo.designar = DesignarEnPerfil<1, 9, 45>;
    CopiarTexto(dibujo.textoTitulo, "Longitudinal", sizeof dibujo.textoTitulo - 1);
    Mostrar(ventana, dibujo);
}

// The surface is read before the window opens, for the elevations of the
// designated points; a surface that cannot be read is told, not drawn empty.
void DibujoSuperficie(void* ventana, int)
{
    char ruta[256];
    if (!RutaDibujo(ruta, TIPO_SUPERFICIE, 1, 5, 182))
        return;
    if (!ExisteFichero(ruta)) {
        MensajeError(FormatearTexto("No se puede abrir el fichero %s", ruta));
        return;
    }
    Superficie superficie;
    if (!superficie.LeerFichero(ruta, 0))
        return;  // the reader has said why
    DibujoDatosProyecto dibujo({CONTENIDO_ARISTAS_SUPERFICIE}, {});
    dibujo.sinMedir = true;
    dibujo.designar = DesignarCotaSuperficie;
    dibujo.argumentoDesignar = reinterpret_cast<std::intptr_t>(&superficie);
    dibujo.lineaElastica = SeccionSuperficie;
    dibujo.argumentoLineaElastica = reinterpret_cast<std::intptr_t>(&superficie);
    dibujo.titulo = 52;
    Mostrar(ventana, dibujo);
    superficie.Limpiar();
}

void DibujoPeraltes(void* ventana, int)
{
    char ruta[256];
    if (!RutaPeraltes(ruta))
        return;
    DibujoDatosProyecto dibujo({CONTENIDO_PERALTES}, {});
    dibujo.vistaPlano = false;
    dibujo.sinMedir = true;
    dibujo.designar = DesignarEnPerfil<1, 9, 43>;
    dibujo.titulo = 14;
    Mostrar(ventana, dibujo);
}
