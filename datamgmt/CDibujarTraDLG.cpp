#include "datamgmt/CDibujarTraDLG.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CLineaCAD.h"
#include "cad/CPtCAD.h"
#include "data/CamposLinea.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "app/dialogs/CDatoDlg.h"
#include "datamgmt/CListadoTransversal.h"
#include "platform/UiThread.h"
#include "platform/WaitCursor.h"

char FicheroTransversalActual[260] = "";

namespace {

constexpr int BMP_SECCION_ANTERIOR = 669, BMP_SECCION_ANTERIOR_PULSADO = 668;
constexpr int BMP_SECCION_SIGUIENTE = 667, BMP_SECCION_SIGUIENTE_PULSADO = 666;
constexpr int BMP_FICHERO_SIGUIENTE = 875, BMP_FICHERO_SIGUIENTE_PULSADO = 873;
constexpr double SIN_DESIGNAR = -99999999.0;
constexpr double FACTOR_ZOOM_TECLA = 1.5;

// The other files' sections, by the file's position in the project's list.
const COLORREF COLORES_FICHEROS[9] = {
    RGB(255, 191, 0), RGB(129, 96, 0), RGB(255, 127, 0), RGB(189, 0, 0),   RGB(0, 255, 255),
    RGB(255, 0, 255), RGB(128, 128, 128), RGB(189, 46, 0), RGB(255, 255, 0),
};

CDibujarTraDLG* Dialogo(void* contexto) { return static_cast<CDibujarTraDLG*>(contexto); }

// The last piece of a path, and that without its extension.
std::string NombreSinCarpeta(const char* ruta)
{
    const std::string r = ruta;
    const std::size_t barra = r.find_last_of("/\\");
    return barra == std::string::npos ? r : r.substr(barra + 1);
}

std::string NombreSinExtension(const char* ruta)
{
    std::string nombre = NombreSinCarpeta(ruta);
    const std::size_t punto = nombre.rfind('.');
    if (punto != std::string::npos)
        nombre.erase(punto);
    return nombre;
}

void MenuSeccionAnterior(void* dialogo, std::intptr_t) { Dialogo(dialogo)->SeccionAnterior(); }
void MenuSeccionSiguiente(void* dialogo, std::intptr_t) { Dialogo(dialogo)->SeccionSiguiente(); }
void MenuFicheroSiguiente(void* dialogo, std::intptr_t) { Dialogo(dialogo)->FicheroSiguiente(); }
void Designado(CBrenzCAD*, std::intptr_t dialogo) { reinterpret_cast<CDibujarTraDLG*>(dialogo)->PuntoDesignado(); }
void Emergente(void* dialogo, int) { Dialogo(dialogo)->MenuEmergente(); }
void OpcionEditarSeccion(void* dialogo, int) { Dialogo(dialogo)->EditarSeccion(); }
void OpcionIrAPk(void* dialogo, int) { Dialogo(dialogo)->IrAPk(); }

// The chainage of the points nearest to pk, the earlier on a tie; pk when
// there are no points.
double PkSeccionMasCercana(Vector<perfilpk_t>& puntos, double pk)
{
    double elegido = pk, mejor = -1.0;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        const double d = std::fabs(puntos[i].pk - pk);
        if (mejor < 0.0 || d < mejor) {
            mejor = d;
            elegido = puntos[i].pk;
        }
    }
    return elegido;
}

} // namespace

COLORREF ColorFicheroTransversal(int i)
{
    return COLORES_FICHEROS[((i % 9) + 9) % 9];
}

CDibujarTraDLG::CDibujarTraDLG(CWnd* padre) : CCadDlg(IDD_DIBUJAR_TRA, IDC_DT_TEXTO, padre)
{
    RecordarVista = false;
    Distribuir(21, 20, 3);
    AnadirBotonTitulo(Emergente, this, 0);
    CopiarTexto(Titulo, LeeMensaje(0, 2, 12), sizeof Titulo - 1);
    m_capaPuntos = LeeMensaje(0, 9, 117);
    m_capaLineas = LeeMensaje(0, 9, 118);
    m_capaEje = LeeMensaje(0, 9, 119);
    m_formatoFranja = LeeMensaje(0, 9, 125);
    m_formatoPunto = LeeMensaje(0, 9, 123);
    FijarCallbackDibujo(RellenarDibujo, this);
    FijarCallbackAceptar(AlCerrar, this);
    FijarCallbackCancelar(AlCerrar, this);

    BeginWaitCursor();
    LeerTransversalesProyecto(Ficheros);
    for (int i = 0; i < Ficheros.NumElementos(); ++i) {
        Transversal indice;
        indice.CrearIndice(Ficheros[i].texto);
    }
    EndWaitCursor();
    Puntos.FijarNumElementos(0);
    if (Ficheros.NumElementos() > 0) {
        if (FicheroTransversalActual[0] == '\0')
            CopiarTexto(FicheroTransversalActual, Ficheros[0].texto, sizeof FicheroTransversalActual - 1);
        Transversal actual;
        PuntosEnteros.Anotar(actual.Leer(FicheroTransversalActual), FicheroTransversalActual);
        for (int i = 0; i < actual.puntos.NumElementos(); ++i)
            if (Puntos.Anadir(actual.puntos[i]) < 0) {
                PuntosEnteros.Perder();
                break;
            }
    }
}

CDibujarTraDLG::~CDibujarTraDLG()
{
    // A view ended from outside while its worker still draws: the worker
    // reads this class's members, which go before the base waits for it.
    ostrel::platform::ProcessEventsUntil([this] { return !Rellenando(); }, 60000);
}

// The drawing window below the title bar (arriba pixels) and `lineas` lines
// of 14 pixels of text above the bottom margin (abajo pixels).
void CDibujarTraDLG::Distribuir(int arriba, int abajo, int lineas)
{
    Dibujo().FijarPosicionVentana(0, arriba + 1);
    Dibujo().FijarTamanoVentana(370, 278 - arriba - abajo - 14 * lineas);
    RectTexto = CRect(0, 280 - abajo - 14 * lineas, 370, 280 - abajo);
}

BOOL CDibujarTraDLG::OnInitDialog()
{
    if (Ficheros.NumElementos() == 0 || Puntos.NumElementos() == 0) {
        // Nothing to show: no worker is started, so the cancel goes through.
        CDialogoBRENZO::OnInitDialog();
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    double primero = Puntos[0].pk;
    for (int i = 0; i < Puntos.NumElementos(); ++i)
        if (Puntos[i].pk == PkInicial) {
            primero = PkInicial;
            break;
        }
    PkActual = primero;
    CargarSeccion(PkActual);
    CCadDlg::OnInitDialog();
    PonerFuenteControl(IDC_DT_TEXTO);
    if (CWnd* franja = GetDlgItem(IDC_DT_TEXTO)) {
        if (RectTexto.Width() > 0 && RectTexto.Height() > 0)
            franja->MoveWindow(&RectTexto);
        franja->ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void CDibujarTraDLG::RellenarDibujo(CBrenzCAD* ventana, void* dialogo)
{
    CDibujarTraDLG* dlg = Dialogo(dialogo);
    ventana->FijarVisibilidadCapa(ventana->NombreCapaEstado(), false);
    ventana->DesactivarMedir();
    ventana->DesactivarProgreso();
    ventana->AnadirOpcionMenu(BMP_ZOOM_EXTENSION, BMP_ZOOM_EXTENSION_PULSADO, CBrenzCAD::MenuZoomExtension, ventana, 0,
                              0, 0);
    ventana->AnadirOpcionMenu(BMP_ZOOM_VENTANA, BMP_ZOOM_VENTANA_PULSADO, CBrenzCAD::MenuZoomVentana, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_AMPLIAR_ZOOM, BMP_AMPLIAR_ZOOM_PULSADO, CBrenzCAD::MenuAmpliarZoom, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_REDUCIR_ZOOM, BMP_REDUCIR_ZOOM_PULSADO, CBrenzCAD::MenuReducirZoom, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_CAPAS, BMP_CAPAS_PULSADO, CBrenzCAD::MenuCapas, ventana, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_SECCION_ANTERIOR, BMP_SECCION_ANTERIOR_PULSADO, MenuSeccionAnterior, dlg, 0, 0, 0);
    ventana->AnadirOpcionMenu(BMP_SECCION_SIGUIENTE, BMP_SECCION_SIGUIENTE_PULSADO, MenuSeccionSiguiente, dlg, 0, 0,
                              0);
    if (dlg->CambiarFichero && dlg->Ficheros.NumElementos() > 1)
        ventana->AnadirOpcionMenu(BMP_FICHERO_SIGUIENTE, BMP_FICHERO_SIGUIENTE_PULSADO, MenuFicheroSiguiente, dlg, 0,
                                  0, 0);
    ventana->FijarCallbackDesignar(Designado, reinterpret_cast<std::intptr_t>(dlg), 1);
    ventana->MostrarMenu();
    ventana->Regenerar();
    dlg->DibujarSeccion();
}

void CDibujarTraDLG::LimitesSeccion(double pk)
{
    const int n = Puntos.NumElementos();
    bool encontrado = false;
    for (int i = 0; i < n && !(Puntos[i].pk > pk); ++i) {
        if (Puntos[i].pk != pk)
            continue;
        IndicePrimero = i;
        int eje = -1;
        for (int j = i; j < n && Puntos[j].pk == pk; ++j) {
            IndiceUltimo = j;
            if (Puntos[j].desplazamiento == 0.0)
                eje = j;
        }
        IndiceEje = eje >= 0 ? eje : (IndicePrimero + IndiceUltimo) / 2;
        encontrado = true;
        break;
    }
    if (!encontrado)
        IndiceEje = (IndicePrimero + IndiceUltimo) / 2;
}

void CDibujarTraDLG::CargarSeccion(double pk)
{
    BeginWaitCursor();
    Secciones.puntos = Puntos;
    // The neighbouring-section queries answer from the set's index, which
    // here lists the sections of the points in memory (the set reads no
    // file, so an entry's position is its first point's index): without it
    // a step past the first or last section would not be told to the user.
    Secciones.indice.Reiniciar();
    for (int i = 0; i < Puntos.NumElementos(); ++i) {
        const int ultima = Secciones.indice.NumElementos() - 1;
        if (ultima >= 0 && Secciones.indice[ultima].pk == Puntos[i].pk) {
            ++Secciones.indice[ultima].cuenta;
            continue;
        }
        Secciones.indice.Anadir(postra_t{Puntos[i].pk, i, 1});
    }
    EndWaitCursor();
    IrASeccion(pk, 2);
}

int CDibujarTraDLG::IrASeccion(double pk, int modo)
{
    double destino = pk;
    if (modo == 0 || modo == 1) {
        char titulo[256] = "", texto[256] = "";
        const int hay = modo == 0 ? Secciones.PkAnteriorConMensaje(pk, &destino, titulo, texto)
                                  : Secciones.PkSiguienteConMensaje(pk, &destino, titulo, texto);
        if (!hay) {
            MensajeError(texto);
            return 0;
        }
    }
    PkActual = destino;
    LimitesSeccion(destino);
    return 1;
}

void CDibujarTraDLG::EscribirFranja(const std::string& texto)
{
    // Waited for: the worker calls it, and the dialog waits for its worker.
    ostrel::platform::RunOnUiThread(
        [this, texto] {
            TextoFranja = texto;
            Texto = texto.c_str();
            if (GetSafeHwnd())
                SetDlgItemText(IDC_DT_TEXTO, texto.c_str());
        },
        true);
}

void CDibujarTraDLG::DibujarSeccion()
{
    CBrenzCAD& cad = Dibujo();
    // A point picked before belongs to the section drawn before, or to its
    // points as they were: its box and the choice go with them.
    cad.OlvidarDesignado();
    CodigoElegido.clear();
    PkElegido.clear();
    DesplazamientoElegido.clear();
    // 1. The other files' sections at exactly this chainage.
    for (int i = 0; i < Ficheros.NumElementos(); ++i) {
        const char* ruta = Ficheros[i].texto;
        const std::string capa = NombreSinCarpeta(ruta);
        cad.EliminarCapa(capa.c_str());
        if (MismoTextoSinMayusculas(ruta, FicheroTransversalActual))
            continue;
        Transversal otro;
        if (!otro.LeerIndice(ruta))
            continue;
        bool hay = false;
        for (int j = 0; j < otro.indice.NumElementos() && !hay; ++j)
            hay = otro.indice[j].pk == PkActual;
        Vector<perfilpk_t> seccion;
        if (!hay || !otro.LeerSeccion(seccion, ruta, PkActual))
            continue;
        for (int k = 0; k + 1 < seccion.NumElementos(); ++k) {
            auto* linea = new CLineaCAD(Punto3D{seccion[k].desplazamiento, seccion[k].cota, 0.0},
                                        Punto3D{seccion[k + 1].desplazamiento, seccion[k + 1].cota, 0.0});
            linea->FijarColor(ColorFicheroTransversal(i));
            cad.AnadirElemento(capa.c_str(), linea);
        }
    }
    // 2. This file's layers.
    BorrarCapas();
    // 3. The section, or the nearest one when none stands at this chainage:
    // every point of it. The road's profile of a section needs points on
    // both sides of the axis, so a section of one point, or of points on one
    // side only, would show nothing.
    Transversal seccion;
    if (!Secciones.ExtraerSeccion(Secciones.PkSeccionMasCercana(PkActual), &seccion)) {
        // No section left: nothing is drawn, and the strip names no values.
        EscribirFranja(NombreSinExtension(FicheroTransversalActual));
        cad.Redibujar();
        return;
    }
    const Vector<perfilpk_t>& puntos = seccion.puntos;
    const auto en = [&puntos](int i) { return Punto3D{puntos[i].desplazamiento, puntos[i].cota, 0.0}; };
    // 4. Extents and mean elevation.
    const int n = puntos.NumElementos();
    double cotaMaxima = puntos[0].cota, cotaMinima = puntos[0].cota, despMaximo = puntos[0].desplazamiento,
           despMinimo = puntos[0].desplazamiento, suma = 0.0;
    for (int i = 0; i < n; ++i) {
        cotaMaxima = std::max(cotaMaxima, puntos[i].cota);
        cotaMinima = std::min(cotaMinima, puntos[i].cota);
        despMaximo = std::max(despMaximo, puntos[i].desplazamiento);
        despMinimo = std::min(despMinimo, puntos[i].desplazamiento);
        suma += puntos[i].cota;
    }
    const double media = suma / n;
    // 5. The profile and its points.
    const auto punto = [&](int i) {
        auto* p = new CPtCAD(en(i));
        p->FijarColor(RGB(255, 0, 0))->FijarTamano(3)->FijarSimbolo(SIMBOLO_CIRCULO);
        cad.AnadirElemento(m_capaPuntos.c_str(), p);
    };
    for (int i = 0; i + 1 < n; ++i) {
        auto* linea = new CLineaCAD(en(i), en(i + 1));
        linea->FijarColor(RGB(0, 0, 0))->FijarGrosor(2);
        cad.AnadirElemento(m_capaLineas.c_str(), linea);
        punto(i);
    }
    punto(n - 1);
    // 6. The axis mark, as tall as the outer offset is wide.
    const double h = puntos[n - 1].desplazamiento != 0.0 ? std::fabs(puntos[n - 1].desplazamiento)
                                                         : std::fabs(puntos[0].desplazamiento);
    cad.AnadirElemento(m_capaEje.c_str(), new CLineaCAD(Punto3D{0.0, media - h / 2, 0.0}, Punto3D{0.0, media + h / 2, 0.0}));
    // 7, 8.
    cad.ZoomExtension();
    EscribirFranja(NombreSinExtension(FicheroTransversalActual) + "    " +
                   FormatearTexto(m_formatoFranja.c_str(), PkActual, cotaMaxima, cotaMinima, despMaximo, despMinimo));
}

void CDibujarTraDLG::BorrarCapas()
{
    CBrenzCAD& cad = Dibujo();
    cad.EliminarCapa(m_capaPuntos.c_str());
    cad.EliminarCapa(m_capaLineas.c_str());
    cad.EliminarCapa(m_capaEje.c_str());
}

void CDibujarTraDLG::BuscarPuntoCercano(double* x, double* y, std::string* codigo)
{
    const int n = Puntos.NumElementos();
    if (n == 0)
        return;
    const auto valido = [n](int i) { return std::clamp(i, 0, n - 1); };
    int elegido = valido(IndiceEje);
    double mejor = -1.0;
    if (*x > 0.0) {
        for (int i = valido(IndiceEje); i <= valido(IndiceUltimo); ++i) {
            const double d = std::fabs(*x - Puntos[i].desplazamiento);
            if (mejor < 0.0 || d < mejor) {
                mejor = d;
                elegido = i;
            }
        }
    } else if (*x < 0.0) {
        for (int i = valido(IndicePrimero); i < valido(IndiceEje); ++i) {
            const double d = std::fabs(std::fabs(*x) - std::fabs(Puntos[i].desplazamiento));
            if (mejor < 0.0 || d < mejor) {
                mejor = d;
                elegido = i;
            }
        }
    }
    *x = Puntos[elegido].desplazamiento;
    *y = Puntos[elegido].cota;
    *codigo = Puntos[elegido].codigo;
}

void CDibujarTraDLG::PuntoDesignado()
{
    double x = SIN_DESIGNAR, y = SIN_DESIGNAR;
    Dibujo().PuntoDesignado(&x, &y);
    // With no point left a tap picks nothing: the opener must not take it
    // for a point of the section.
    if (Puntos.NumElementos() == 0)
        x = y = SIN_DESIGNAR;
    std::string codigo;
    if (x != SIN_DESIGNAR && y != SIN_DESIGNAR) {
        LimitesSeccion(PkActual);
        BuscarPuntoCercano(&x, &y, &codigo);
        InfoElementoCAD info;
        info.FijarTexto(FormatearTexto(m_formatoPunto.c_str(), x, y, codigo.c_str()).c_str());
        // The box stands at the point picked.
        info.x = x;
        info.y = y;
        Dibujo().FijarInfoElemento(info);
    }
    CodigoElegido = codigo;
    PkElegido = FormatearTexto("%0.3lf", PkActual);
    DesplazamientoElegido = FormatearTexto("%0.3lf", x);
}

void CDibujarTraDLG::SeccionAnterior()
{
    if (!Rellenando() && IrASeccion(PkActual, 0))
        DibujarSeccion();
}

void CDibujarTraDLG::SeccionSiguiente()
{
    if (!Rellenando() && IrASeccion(PkActual, 1))
        DibujarSeccion();
}

void CDibujarTraDLG::IrAPk()
{
    CDatoDlg dato(this);
    dato.Numero = CAMPO_REAL;
    CopiarTexto(dato.Titulo, LeeMensaje(1, 9, 10), sizeof dato.Titulo - 1);
    CopiarTexto(dato.Etiqueta, LeeMensaje(1, 1, 76), sizeof dato.Etiqueta - 1);
    CopiarTexto(dato.Valor, FormatearTexto("%0.3lf", PkActual), sizeof dato.Valor - 1);
    double pk = 0.0;
    if (dato.DoModal() != IDOK || dato.Valor[0] == '\0' || !LeerRealTecleado(nullptr, 0, dato.Valor, &pk))
        return;
    int indice = -1;
    if (Puntos.NumElementos() > 0 && BuscarPkEnIntervalo(pk, Puntos, &indice, 0, Puntos.NumElementos() - 1)) {
        // The section's own chainage, which the typed one matched within 0.0001.
        IrASeccion(Puntos[indice].pk, 2);
        DibujarSeccion();
    } else {
        MensajeAviso(1, 7, 147);
    }
}

void CDibujarTraDLG::FicheroSiguiente()
{
    if (Rellenando())
        return;
    const int n = Ficheros.NumElementos();
    if (n <= 1) {
        Dibujo().Redibujar();
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!MismoTextoSinMayusculas(Ficheros[i].texto, FicheroTransversalActual))
            continue;
        CopiarTexto(FicheroTransversalActual, Ficheros[(i + 1) % n].texto, sizeof FicheroTransversalActual - 1);
        break;
    }
    Transversal siguiente;
    PuntosEnteros.Anotar(siguiente.Leer(FicheroTransversalActual), FicheroTransversalActual);
    // The points of the file shown before are no edit of this one.
    Puntos = siguiente.puntos;
    if (Puntos.NumElementos() < siguiente.puntos.NumElementos())
        PuntosEnteros.Perder();
    if (Puntos.NumElementos() == 0) {
        Dibujo().Redibujar();
        return;
    }
    double pk = Puntos[0].pk;
    for (int i = 0; i < Puntos.NumElementos(); ++i)
        if (Puntos[i].pk == PkActual) {
            pk = PkActual;
            break;
        }
    CargarSeccion(pk);
    DibujarSeccion();
}

void CDibujarTraDLG::EditarSeccion()
{
    if (Rellenando())
        return;
    // 1. The section's points into a listing without a file.
    LimitesSeccion(PkActual);
    CListadoTransversal listado;
    listado.PkSeccion = PkActual;
    const int n = Puntos.NumElementos();
    if (!PuntosEnteros.Entera() || n == 0 || IndicePrimero < 0 || IndiceUltimo >= n || IndicePrimero > IndiceUltimo ||
        Puntos[IndicePrimero].pk != PkActual)
        return;
    for (int i = IndicePrimero; i <= IndiceUltimo; ++i)
        listado.Seccion.puntos.Anadir(Puntos[i]);
    // What the file holds, shown again when the edited points cannot be
    // written: the view never shows points the file does not keep.
    const Vector<perfilpk_t> enFichero = Puntos;
    // 2. Edited apart from the rest of the file.
    Puntos.Eliminar(IndicePrimero, IndiceUltimo - IndicePrimero + 1);
    listado.Mostrar(0);
    // 3. Back in, sorted, and the whole file written with its index.
    BeginWaitCursor();
    for (int i = 0; i < listado.Seccion.puntos.NumElementos(); ++i)
        Puntos.Anadir(listado.Seccion.puntos[i]);
    if (perfilpk_t* inicio = Puntos.HacerContiguo())
        OrdenarPuntosTransversal(inicio, Puntos.NumElementos());
    Transversal todo;
    todo.puntos = Puntos;
    if (!PuntosEnteros.PuedeReescribir()) {
        // Another program's change is kept: the view shows the file as it is.
        PuntosEnteros.Anotar(todo.Leer(FicheroTransversalActual), FicheroTransversalActual);
        Puntos = todo.puntos;
        if (Puntos.NumElementos() < todo.puntos.NumElementos())
            PuntosEnteros.Perder();
    } else if (todo.Escribir(FicheroTransversalActual)) {
        todo.CrearIndice(FicheroTransversalActual);
        PuntosEnteros.Renovar();
    } else {
        Puntos = enFichero;
    }
    EndWaitCursor();
    // 4. The view at the same chainage, or at the nearest section left when
    // the edit removed this one (the set's nearest-section query finds
    // none before the first section or after the last).
    CargarSeccion(PkSeccionMasCercana(Puntos, PkActual));
    DibujarSeccion();
}

void CDibujarTraDLG::MenuEmergente()
{
    if (Rellenando())
        return;
    IniciarMenu();
    AnadirOpcionMenu(3, LeeMensaje(0, 9, 2), nullptr, nullptr, 0);
    AnadirOpcionMenu(0, LeeMensaje(0, 9, 124), OpcionEditarSeccion, this, 0);
    AnadirOpcionMenu(0, LeeMensaje(1, 9, 10), OpcionIrAPk, this, 0);
    MostrarMenu();
}

BOOL CDibujarTraDLG::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        const int tecla = static_cast<int>(msg->wParam);
        if (tecla == VK_LEFT || tecla == VK_RIGHT || tecla == VK_UP || tecla == VK_DOWN) {
            if (Rellenando() || Dibujo().Modo() != MODO_DESPLAZAR)
                return TRUE;
            if (tecla == VK_LEFT)
                Dibujo().PulsarOpcionMenu(BMP_SECCION_ANTERIOR);
            else if (tecla == VK_RIGHT)
                Dibujo().PulsarOpcionMenu(BMP_SECCION_SIGUIENTE);
            else if (tecla == VK_UP)
                Dibujo().AmpliarZoom(FACTOR_ZOOM_TECLA);
            else
                Dibujo().ReducirZoom(FACTOR_ZOOM_TECLA);
            return TRUE;
        }
    }
    return CCadDlg::PreTranslateMessage(msg);
}

// OK and cancel (once the worker is done): the view's layers go first.
bool CDibujarTraDLG::AlCerrar(CBrenzCAD* ventana, void* dialogo)
{
    CDibujarTraDLG* dlg = Dialogo(dialogo);
    dlg->BorrarCapas();
    for (int i = 0; i < dlg->Ficheros.NumElementos(); ++i)
        ventana->EliminarCapa(NombreSinCarpeta(dlg->Ficheros[i].texto).c_str());
    return true;
}
