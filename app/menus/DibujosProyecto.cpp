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

namespace {

// One drawing: what the loader reads, in order, the properties option when
// it is offered, the layers a designated point is looked for on (none: no
// designation), and the title: catalogue text (0, 1, titulo), none when 0.
struct Dibujo_t {
    Vector<int> codigos{16};
    bool propiedades = false;
    Vector<codigo_t> capasDesignar{4};
    int titulo = 0;
};

Dibujo_t Dibujo(std::initializer_list<int> codigos, bool propiedades, std::initializer_list<const char*> capas,
                int titulo)
{
    Dibujo_t dibujo;
    for (int c : codigos)
        dibujo.codigos.Anadir(c);
    dibujo.propiedades = propiedades;
    for (const char* capa : capas) {
        codigo_t nombre{};
        CopiarTexto(nombre.texto, capa, sizeof nombre.texto - 1);
        dibujo.capasDesignar.Anadir(nombre);
    }
    dibujo.titulo = titulo;
    return dibujo;
}

// Everything the project names, the images at the bottom; no designation.
Dibujo_t TodoElProyecto(int titulo)
{
    return Dibujo({CONTENIDO_IMAGENES, CONTENIDO_ARISTAS_SUPERFICIE, CONTENIDO_CARTOGRAFIA, CONTENIDO_EJE, CONTENIDO_PUNTOS,
                   CONTENIDO_LINEAS_CODIGOS, CONTENIDO_BASES},
                  false, {}, titulo);
}

// Runs in the drawing dialog's worker.
void Rellenar(CBrenzCAD* cad, void* argumento)
{
    auto* dibujo = static_cast<Dibujo_t*>(argumento);
    CBrenzcadLeyendoDlg cargador;
    cargador.Cargar(cad, &dibujo->codigos, "");
    cad->CrearMenuPrincipal();
    if (dibujo->propiedades)
        cad->AnadirOpcionMenu(BMP_PROPIEDADES, BMP_PROPIEDADES_PULSADO, CBrenzCAD::MenuPropiedades, cad, 0, 0, 0);
    cad->MostrarMenu();
    cad->Regenerar();
    cad->Redibujar();
}

// The nearest element to the designated point on the drawing's layers.
void Designar(CBrenzCAD* cad, std::intptr_t argumento)
{
    const auto* dibujo = reinterpret_cast<const Dibujo_t*>(argumento);
    double x = 0.0;
    double y = 0.0;
    cad->PuntoDesignado(&x, &y);
    if (x == COORDENADA_NO_FIJADA || y == COORDENADA_NO_FIJADA)
        return;
    InfoElementoCAD info;
    cad->InfoElementoEnPunto(&info, x, y, dibujo->capasDesignar);
    cad->FijarInfoElemento(info);
}

void Mostrar(void* ventana, Dibujo_t& dibujo)
{
    CCadDlg dlg(static_cast<CDialogoBRENZO*>(ventana));
    dlg.FijarCallbackDibujo(Rellenar, &dibujo);
    if (dibujo.capasDesignar.NumElementos() > 0)
        dlg.Dibujo().FijarCallbackDesignar(Designar, reinterpret_cast<std::intptr_t>(&dibujo), 1);
    dlg.MostrarEstado = false;
    if (dibujo.titulo != 0)
        CopiarTexto(dlg.Titulo, LeeMensaje(0, 1, dibujo.titulo), sizeof dlg.Titulo - 1);
    dlg.DoModal();
}

} // namespace

void DibujoProyecto(void* ventana, int)
{
    Dibujo_t dibujo = TodoElProyecto(22);
    Mostrar(ventana, dibujo);
}

// The area is measured with the drawing window's own measuring tool.
void DibujoArea(void* ventana, int)
{
    Dibujo_t dibujo = TodoElProyecto(50);
    Mostrar(ventana, dibujo);
}

void DibujoPuntos(void* ventana, int)
{
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    Dibujo_t dibujo = Dibujo({CONTENIDO_PUNTOS, CONTENIDO_LINEAS_CODIGOS}, true, {LeeMensaje(0, 4, 134)}, 7);
    Mostrar(ventana, dibujo);
}

void DibujoBases(void* ventana, int)
{
    char ruta[256];
    if (!RutaBases(ruta))
        return;
    Dibujo_t dibujo = Dibujo({CONTENIDO_BASES}, true, {LeeMensaje(0, 4, 135)}, 0);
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
    Dibujo_t dibujo = Dibujo({CONTENIDO_CARTOGRAFIA}, false, {LeeMensaje(0, 4, 148)}, 0);
    Mostrar(ventana, dibujo);
}

void DibujoLevantamiento(void* ventana, int)
{
    char ruta[256];
    if (!RutaLevantamiento(ruta))
        return;
    Dibujo_t dibujo = Dibujo({CONTENIDO_BASES, CONTENIDO_PUNTOS}, false, {LeeMensaje(0, 4, 135), LeeMensaje(0, 4, 134)}, 0);
    Mostrar(ventana, dibujo);
}
