// The point readings' drawing window: the project's data, the moving marker
// of the status polling, measuring from the drawing and the coded lines that
// grow with every point measured there.
#include <cstring>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/VentanaMarcadorLectura.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CBrenzCAD.h"
#include "cad/CCadDlg.h"
#include "cad/CLineaCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/InfoElementoCAD.h"
#include "common/CJalonDlg.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/SimbolosCodigos.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "instrument/Equipo.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "survey/CCodigosDlg.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/NumerosTecleados.h"

namespace {

// The drawing window's extra options, normal and pressed picture.
constexpr int BMP_CODIGOS = 508, BMP_CODIGOS_PULSADO = 509;
constexpr int BMP_NUMERO_PUNTO = 216;
constexpr int BMP_ALTURA_JALON = 195;
constexpr int BMP_MEDIR_PUNTO = 590;

// The loader's content codes, in loading order.
constexpr int CONTENIDOS_GRAFICO[] = {CONTENIDO_IMAGENES, CONTENIDO_ARISTAS_SUPERFICIE, CONTENIDO_LINEAS_CODIGOS,
                                      CONTENIDO_CARTOGRAFIA, CONTENIDO_SHAPES, CONTENIDO_WMS, CONTENIDO_PUNTOS,
                                      CONTENIDO_BASES};

CLeaLeerPtDlg* DialogoLecturaPuntos(void* dialogo) { return static_cast<CLeaLeerPtDlg*>(dialogo); }

CBrenzCAD* Vista(std::intptr_t vista) { return reinterpret_cast<CBrenzCAD*>(vista); }

bool ConRadioFC200() { return ConfiguracionActual.Puerto == 3 && EquipoTieneActivaRadioFC200(); }

// A segment of a coded line, in its colour, on its layer.
void AnadirSegmento(CBrenzCAD* vista, const DibujoCodigos& dibujo, const VerticePolilinea& a,
                    const VerticePolilinea& b)
{
    auto* linea = new CLineaCAD(Punto3D{a.x, a.y, a.z}, Punto3D{b.x, b.y, b.z});
    linea->FijarColorACI(dibujo.color);
    vista->AnadirElemento(dibujo.capa, linea);
}

} // namespace

void CLeaLeerPtDlg::AbrirGrafico()
{
    PausarLecturaEstado();
    const bool radio = ConRadioFC200();
    if (radio)
        CerrarPuertoEquipo();

    // The coded lines of the points, built anew at every opening.
    RutaCodigos(rutaCodigos);
    lineasCodigos.Reiniciar();
    Vector<Pun_t> locales(256);
    if (rutaPuntos[0] != '\0' && ostrel::platform::FileExists(rutaPuntos) && LeerFicheroPuntos(locales, rutaPuntos) &&
        locales.NumElementos() > 0) {
        Vector<def_codigo_t> biblioteca(32);
        int cuantos = 0;
        if (LeerBibliotecaCodigos(cuantos, biblioteca, rutaCodigos))
            ConstruirDibujoCodigos(biblioteca, &locales, &lineasCodigos, 1);
    }

    char texto[LONGITUD_TEXTO_DIBUJO_CODIGOS + 1] = {};
    codigos->LeerCodigos(texto);
    if (texto[0] != '\0') {
        CopiarTexto(codigoRecordado, texto, sizeof codigoRecordado - 2);
        QuitarBlancosFinales(codigoRecordado);
    }

    grafico = new CCadDlg(this);
    grafico->MostrarEstado = !EquipoTieneSoportaRC2();
    grafico->AnadirBotonTitulo(MenuGrafico, this, 0);
    grafico->FijarCallbackDibujo(RellenarGrafico, this);
    grafico->FijarCallbackTecla(MedirGrafico, this);
    grafico->DoModal();

    codigos->RellenarCodigos(codigoRecordado);
    // Cleared here, on the interface thread, where the status polling's
    // marker moves run too: none reaches the window once it is gone.
    CADLecturaActual = nullptr;
    delete grafico;
    grafico = nullptr;
    delete cargador;
    cargador = nullptr;
    if (radio)
        AbrirPuertoEquipo();
    ReanudarLecturaEstado();
}

// On the interface thread, which alone sets and clears the window.
void CLeaLeerPtDlg::OcultarMarcadorGrafico()
{
    if (CADLecturaActual != nullptr)
        CADLecturaActual->OcultarMarcadorLectura();
}

// Runs in the drawing window's worker.
void CLeaLeerPtDlg::RellenarGrafico(CBrenzCAD* vista, void* dialogo)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    // Set on the interface thread, which alone reads and clears it; the
    // window cannot close while its drawing is being filled.
    ostrel::platform::RunOnUiThread([vista] { CADLecturaActual = vista; }, true);
    if (EquipoTieneSoportaRC2()) {
        vista->FijarObjetoMovil(0);
        vista->AnadirOpcionMenu(BMP_SEGUIMIENTO, BMP_SEGUIMIENTO_PULSADO, CBrenzCAD::MenuConmutarSeguimiento, vista, 0,
                                1, 0);
    }
    Vector<int> contenidos(8);
    for (int c : CONTENIDOS_GRAFICO)
        contenidos.Anadir(c);
    delete dlg->cargador;
    dlg->cargador = new CBrenzcadLeyendoDlg;
    dlg->cargador->Cargar(vista, &contenidos, dlg->codigoRecordado);
    vista->FijarVisibilidadCapa(LeeMensaje(0, 4, 141), true);

    const auto v = reinterpret_cast<std::intptr_t>(vista);
    vista->AnadirOpcionMenu(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, CBrenzCAD::MenuZoomExtension, vista, 0, 0, 0);
    vista->AnadirOpcionMenu(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuZoomVentana, vista, 0, 0, 0);
    vista->AnadirOpcionMenu(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuAmpliarZoom, vista, 0, 0, 0);
    vista->AnadirOpcionMenu(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuReducirZoom, vista, 0, 0, 0);
    vista->AnadirOpcionMenu(BMP_ZOOM_PREVIO, BMP_ZOOM_PREVIO_PULSADO, CBrenzCAD::MenuZoomPrevio, vista, 0, 0, 0);
    vista->AnadirOpcionMenu(BMP_CODIGOS, BMP_CODIGOS_PULSADO, CodigosGrafico, dlg, v, 0, 0);
    vista->AnadirOpcionMenu(BMP_NUMERO_PUNTO, BMP_NUMERO_PUNTO, NumeroPuntoGrafico, dlg, v, 0, 0);
    vista->AnadirOpcionMenu(BMP_ALTURA_JALON, BMP_ALTURA_JALON, AlturaJalonGrafico, dlg, v, 0, 0);
    vista->AnadirOpcionMenu(BMP_MEDIR_PUNTO, BMP_MEDIR_PUNTO, MedirGraficoMenu, dlg, v, 0, 0);
    vista->MostrarMenu();
    vista->Regenerar();
    vista->Redibujar();
}

// This dialog's own polling is left paused when it already was: the drawing
// window measures while this dialog waits behind it with its polling paused.
int CLeaLeerPtDlg::MedirDesdeGrafico()
{
    const bool pausado = LecturaPausada();
    if (!pausado)
        PausarLecturaEstado();
    desdeGrafico = 1;
    const int resultado = Medir();
    desdeGrafico = 0;
    if (!pausado)
        ReanudarLecturaEstado();
    return resultado;
}

void CLeaLeerPtDlg::MedirGrafico(CBrenzCAD* vista, void* dialogo)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    if (dlg->grafico != nullptr)
        dlg->grafico->PausarLecturaEstado();
    const int resultado = dlg->MedirDesdeGrafico();
    // Only a reading that located a point draws one (not one of angles only).
    if (resultado != 0 && dlg->hayCoordenadas && EstacionEstablecida == 1 && UltimaOrientacionValida == 1 &&
        dlg->puntos.NumElementos() > 0) {
        // The point with its symbol, on the points layer.
        RutaCodigos(dlg->rutaCodigos);
        Vector<def_codigo_t> biblioteca(32);
        int cuantos = 0;
        LeerBibliotecaCodigos(cuantos, biblioteca, dlg->rutaCodigos);
        // The code that gave the symbol names the symbol's layer.
        Pun_t& p = dlg->ultimoPunto;
        char capa[256];
        AsignarSimboloPunto(p, dlg->rutaCodigos, capa);
        if (p.simbolo[0] != '\0' && p.atributoSimbolo[0] != '\0')
            vista->AnadirCapa(capa);
        vista->AnadirElemento(LeeMensaje(0, 4, 134), new CPuntoCAD(Punto3D{p.x, p.y, p.z}, p.nombre, p.codigo,
                                                                   p.simbolo, p.atributoSimbolo, capa));

        // The coded lines grow by their last segment (and the closing one).
        ActualizarDibujoCodigos(biblioteca, dlg->ultimoPunto, &dlg->lineasCodigos);
        for (int i = 0; i < dlg->lineasCodigos.NumElementos(); i++) {
            const DibujoCodigos& dibujo = dlg->lineasCodigos[i];
            if (!dibujo.TieneLineas())
                continue;
            const int cerrada = dibujo.UltimaLineaCerrada();
            for (int l = 0; l < dibujo.NumLineas(); l++) {
                const Polilinea& linea = dibujo.Linea(l);
                const int n = linea.NumElementos();
                if (n < 2)
                    continue;
                if (cerrada && n >= 4)
                    AnadirSegmento(vista, dibujo, linea.Vertice(n - 3), linea.Vertice(n - 2));
                AnadirSegmento(vista, dibujo, linea.Vertice(n - 2), linea.Vertice(n - 1));
            }
            vista->Pintar();
        }
    }
    if (dlg->grafico != nullptr)
        dlg->grafico->ReanudarLecturaEstado();
}

void CLeaLeerPtDlg::MedirGraficoMenu(void* dialogo, std::intptr_t vista) { MedirGrafico(Vista(vista), dialogo); }

void CLeaLeerPtDlg::CodigosGrafico(void* dialogo, std::intptr_t vista)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    CCodigosDlg codigosDlg(dlg->grafico);
    CopiarTexto(codigosDlg.codigo, dlg->codigoRecordado, sizeof codigosDlg.codigo - 1);
    if (codigosDlg.DoModal() == IDOK) {
        CopiarTexto(dlg->codigoRecordado, codigosDlg.codigo, sizeof dlg->codigoRecordado - 1);
        dlg->codigos->SeleccionarEstadoSufijo(codigosDlg.estadoSufijo);
        if (dlg->codigos->ComboSufijo() != nullptr)
            CopiarListaNombres(codigosDlg.listaSufijos, dlg->codigos->ComboSufijo()->estados);
    }
    Vista(vista)->Redibujar();
}

// A point number for the next point, as the number field takes it: a text
// that is none is refused in the box. Cancelling says so and leaves the
// number as it was.
void CLeaLeerPtDlg::NumeroPuntoGrafico(void* dialogo, std::intptr_t)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    CDialogoBRENZO* ventana = dlg->grafico != nullptr ? static_cast<CDialogoBRENZO*>(dlg->grafico) : dlg;
    ventana->PausarLecturaEstado();
    int n = 0;
    if (PedirNumeroPunto(ventana, LeeMensaje(2, 1, 93), LeeMensaje(2, 1, 93), dlg->numero, &n)) {
        dlg->numero = FormatearTexto("%d", n).c_str();
        dlg->SetDlgItemText(IDC_LP_NUMERO, dlg->numero);
    } else {
        MensajeError(2, 7, 16);
    }
    ventana->ReanudarLecturaEstado();
}

void CLeaLeerPtDlg::AlturaJalonGrafico(void* dialogo, std::intptr_t)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    if (ConfiguracionActual.lecturaConPrisma == 0) {
        MensajeAviso(2, 10, 37);
        return;
    }
    CDialogoBRENZO* ventana = dlg->grafico != nullptr ? static_cast<CDialogoBRENZO*>(dlg->grafico) : dlg;
    ventana->PausarLecturaEstado();
    CJalonDlg jalon(ventana);
    if (jalon.DoModal() == IDOK)
        dlg->comboJalon.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
    ventana->ReanudarLecturaEstado();
}

// The options pop-up of the drawing window's title-bar button.
void CLeaLeerPtDlg::MenuGrafico(void* dialogo, int)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    if (dlg->grafico == nullptr)
        return;
    CCadDlg* cad = dlg->grafico;
    cad->IniciarMenu();
    cad->AnadirOpcionMenu(OPCION_TITULO, LeeMensaje(0, 9, 2), nullptr, dlg, 0);
    cad->AnadirOpcionMenu(OPCION_ORDEN, FormatearTexto(" %s", LeeMensaje(0, 1, 3)).c_str(), PropiedadesGrafico, dlg, 0);
    cad->AnadirOpcionMenu(OPCION_ORDEN, LeeMensaje(0, 9, 9), CapasGrafico, dlg, 0);
    cad->AnadirOpcionMenu(OPCION_SEPARADOR, "", nullptr, dlg, 0);
    cad->AnadirOpcionMenu(OPCION_ORDEN, " Editar Puntos", EditarPuntosGrafico, dlg, 0);
    cad->AnadirOpcionMenu(OPCION_ORDEN, " Editar Lectura", EditarLecturaGrafico, dlg, 0);
    cad->MostrarMenu();
}

namespace {

// A pop-up action with the drawing window's status strip held still.
template <class F>
void ConBarraSuspendida(CLeaLeerPtDlg* dlg, CCadDlg* cad, F accion)
{
    if (cad == nullptr)
        return;
    cad->SuspenderBarraEstado();
    accion(dlg, cad);
    cad->ReanudarBarraEstado();
}

} // namespace

void CLeaLeerPtDlg::PropiedadesGrafico(void* dialogo, int)
{
    ConBarraSuspendida(DialogoLecturaPuntos(dialogo), DialogoLecturaPuntos(dialogo)->grafico,
                       [](CLeaLeerPtDlg*, CCadDlg* cad) { CBrenzCAD::MenuPropiedades(&cad->Dibujo(), 0); });
}

void CLeaLeerPtDlg::CapasGrafico(void* dialogo, int)
{
    ConBarraSuspendida(DialogoLecturaPuntos(dialogo), DialogoLecturaPuntos(dialogo)->grafico,
                       [](CLeaLeerPtDlg*, CCadDlg* cad) { CBrenzCAD::MenuCapas(&cad->Dibujo(), 0); });
}

void CLeaLeerPtDlg::EditarPuntosGrafico(void* dialogo, int)
{
    ConBarraSuspendida(DialogoLecturaPuntos(dialogo), DialogoLecturaPuntos(dialogo)->grafico,
                       [](CLeaLeerPtDlg* dlg, CCadDlg*) { dlg->EditarPuntos(); });
}

void CLeaLeerPtDlg::EditarLecturaGrafico(void* dialogo, int)
{
    ConBarraSuspendida(DialogoLecturaPuntos(dialogo), DialogoLecturaPuntos(dialogo)->grafico,
                       [](CLeaLeerPtDlg* dlg, CCadDlg*) { dlg->EditarLevantamiento(); });
}

// The nearest point or base to the designated place, in the window's
// information box.
void CLeaLeerPtDlg::InfoElementoGrafico(CBrenzCAD* vista, void* dialogo)
{
    CLeaLeerPtDlg* dlg = DialogoLecturaPuntos(dialogo);
    if (dlg->grafico != nullptr)
        dlg->grafico->PausarLecturaEstado();
    double x = 0.0, y = 0.0;
    vista->PuntoDesignado(&x, &y);
    Vector<codigo_t> capas(2);
    codigo_t capa{};
    CopiarTexto(capa.texto, LeeMensaje(0, 4, 134), sizeof capa.texto - 1);
    capas.Anadir(capa);
    CopiarTexto(capa.texto, LeeMensaje(0, 4, 135), sizeof capa.texto - 1);
    capas.Anadir(capa);
    InfoElementoCAD info;
    vista->InfoElementoEnPunto(&info, x, y, capas);
    vista->FijarInfoElemento(info);
    if (dlg->grafico != nullptr)
        dlg->grafico->ReanudarLecturaEstado();
}
