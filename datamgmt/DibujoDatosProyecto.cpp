/*
 * Shows project data in a modal drawing dialog and hands back the element the user designated. The
 * caller fills a DibujoDatosProyecto with options; MostrarDibujoDatosProyecto sets the callbacks
 * and title and opens the dialog, whose worker runs Rellenar to load the data and build the menu.
 * Callbacks and menu entries are given the plain address of that object, so it must outlive the
 * dialog.
 */
#include "datamgmt/DibujoDatosProyecto.h"

#include "app/dialogs/CDialogoBRENZO.h"
#include "app/Mensajes.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "data/LineasFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"

namespace {

// The designated point; false when none is set.
bool PuntoDesignado(CBrenzCAD* cad, double* x, double* y)
{
    cad->PuntoDesignado(x, y);
    return *x != COORDENADA_NO_FIJADA && *y != COORDENADA_NO_FIJADA;
}

// Runs in the drawing dialog's worker.
void Rellenar(CBrenzCAD* cad, void* argumento)
{
    auto* dibujo = static_cast<DibujoDatosProyecto*>(argumento);
    // This loader goes away when the function returns, so its address must not be kept by the
    // drawing; it serves only when dibujo brings no loader of its own.
    std::unique_ptr<CBrenzcadLeyendoDlg> propio;
    CBrenzcadLeyendoDlg* cargador = dibujo->cargador.get();
    if (cargador == nullptr) {
        propio = std::make_unique<CBrenzcadLeyendoDlg>();
        cargador = propio.get();
    }
    if (dibujo->perfil)
        cad->FijarFactorVertical(CBrenzCAD::FactorVerticalProceso());
    if (dibujo->haySeccion)
        cad->FijarLineaElastica(dibujo->inicioSeccion, dibujo->finSeccion);
    cargador->Cargar(cad, &dibujo->codigos, "");
    if (dibujo->capaVisible[0] != '\0')
        cad->FijarVisibilidadCapa(dibujo->capaVisible, true);
    if (dibujo->sinMedir)
        cad->DesactivarMedir();
    cad->CrearMenuPrincipal();
    if (dibujo->propiedades)
        cad->AnadirOpcionMenu(BMP_PROPIEDADES, BMP_PROPIEDADES_PULSADO, CBrenzCAD::MenuPropiedades, cad, 0, 0, 0);
    if (dibujo->informacion)
        cad->AnadirOpcionMenu(BMP_INFO, BMP_INFO_PULSADO, CBrenzCAD::MenuInfo, cad,
                              reinterpret_cast<std::intptr_t>(dibujo), 1, 1);
    if (dibujo->lineaElastica != nullptr)
        cad->AnadirOpcionMenu(BMP_LINEA_ELASTICA, BMP_LINEA_ELASTICA_PULSADO, CBrenzCAD::MenuLineaElastica, cad, 0,
                              0, 0);
    // The cast to CargadorDatosCAD comes before the one to an integer, so that the number holds
    // the base-class address, which may differ from the object's own.
    if (dibujo->perfil)
        cad->AnadirOpcionMenu(BMP_FACTOR, BMP_FACTOR_PULSADO, CBrenzCAD::MenuFactor, cad,
                              reinterpret_cast<std::intptr_t>(static_cast<CargadorDatosCAD*>(cargador)), 0, 0);
    cad->MostrarMenu();
    cad->Regenerar();
    cad->Redibujar();
    cargador->AvisarLineasPuntosNoLeidas();
}

// The nearest element to the designated point on the drawing's layers.
void Designar(CBrenzCAD* cad, std::intptr_t argumento)
{
    const auto* dibujo = reinterpret_cast<const DibujoDatosProyecto*>(argumento);
    double x = 0.0;
    double y = 0.0;
    // With no point set, the earlier element information is left as it was.
    if (!PuntoDesignado(cad, &x, &y))
        return;
    InfoElementoCAD info;
    cad->InfoElementoEnPunto(&info, x, y, dibujo->capasDesignar);
    cad->FijarInfoElemento(info);
}

} // namespace

// Defaulted here, where the loader's type is complete, as unique_ptr needs in order to delete it.
DibujoDatosProyecto::~DibujoDatosProyecto() = default;

DibujoDatosProyecto::DibujoDatosProyecto(std::initializer_list<int> contenidos,
                                         std::initializer_list<const char*> capas)
{
    for (int c : contenidos)
        codigos.Anadir(c);
    for (const char* capa : capas) {
        codigo_t nombre{};
        CopiarTexto(nombre.texto, capa, sizeof nombre.texto - 1);
        capasDesignar.Anadir(nombre);
    }
}

void MostrarTextoPuntoDesignado(CBrenzCAD* cad, const std::function<std::string(double x, double y)>& texto)
{
    double x = 0.0;
    double y = 0.0;
    if (!PuntoDesignado(cad, &x, &y))
        return;
    InfoElementoCAD info;
    const std::string dicho = texto(x, y);
    info.FijarTexto(dicho.c_str());
    // An empty text also unsets the coordinates, so the information carries no position when there
    // is nothing to tell.
    info.x = dicho.empty() ? COORDENADA_NO_FIJADA : x;
    info.y = dicho.empty() ? COORDENADA_NO_FIJADA : y;
    cad->FijarInfoElemento(info);
}

int MostrarDibujoDatosProyecto(CWnd* padre, DibujoDatosProyecto& dibujo)
{
    // The profile's menu entry is handed the loader's address, so the loader is made here and
    // belongs to dibujo, not to the worker.
    if (dibujo.perfil && !dibujo.cargador)
        dibujo.cargador = std::make_unique<CBrenzcadLeyendoDlg>();
    CCadDlg dlg(padre);
    dlg.FijarCallbackDibujo(Rellenar, &dibujo);
    if (dibujo.perfil || !dibujo.vistaPlano)
        dlg.FijarRecordarVista(false, 1);
    if (dibujo.lineaElastica != nullptr)
        dlg.Dibujo().FijarCallbackLineaElastica(dibujo.lineaElastica, dibujo.argumentoLineaElastica);
    // The caller's own callback wins over the layer search, which is set only when there are
    // layers to search.
    if (dibujo.designar != nullptr)
        dlg.Dibujo().FijarCallbackDesignar(dibujo.designar, dibujo.argumentoDesignar, 1);
    else if (dibujo.capasDesignar.NumElementos() > 0)
        dlg.Dibujo().FijarCallbackDesignar(Designar, reinterpret_cast<std::intptr_t>(&dibujo), 1);
    dlg.MostrarEstado = false;
    // A literal title goes before a message number; with neither, the dialog keeps its own.
    if (dibujo.textoTitulo[0] != '\0')
        CopiarTexto(dlg.Titulo, dibujo.textoTitulo, sizeof dlg.Titulo - 1);
    else if (dibujo.titulo != 0)
        CopiarTexto(dlg.Titulo, LeeMensaje(0, 1, dibujo.titulo), sizeof dlg.Titulo - 1);
    const int resultado = static_cast<int>(dlg.DoModal());
    // After a cancel the test stops at IDOK, so designado keeps its earlier content and
    // hayDesignado tells whether it counts.
    dibujo.hayDesignado = resultado == IDOK && dlg.Dibujo().InfoElementoDesignado(&dibujo.designado);
    return resultado;
}
