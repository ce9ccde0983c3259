#include "app/menus/DibujosProyecto.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Vector.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/ListaCodigos.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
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

// The project must name a cartography file among its cartography entries.
void DibujoCartografia(void* ventana, int)
{
    char lista[256];
    char cartografia[257] = "";
    int hay = 0;
    if (LeerRutaProyecto(lista, TIPO_CARTOGRAFIA, ProyectoActual) == 1) {
        Vector<ficheroimg_t> imagenes;
        ParsearListaCartografia(lista, cartografia, &hay, imagenes);
    }
    if (!hay) {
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
