#include "datamgmt/CListadoCompletoDlg.h"

#include <algorithm>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPosLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/GuardarListado.h"
#include "datamgmt/LibretaEnMemoria.h"
#include "datamgmt/ValorCampo.h"
#include "platform/ListSelection.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(CListadoCompletoDlg, CDialogoBRENZO)
    ON_WM_TIMER()
    ON_NOTIFY(NM_CLICK, IDC_LC_LISTA, OnClickLista)
    ON_NOTIFY(NM_DBLCLK, IDC_LC_LISTA, OnDblclkLista)
    ON_BN_CLICKED(IDC_LC_INSERTAR, OnInsertar)
    ON_BN_CLICKED(IDC_LC_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_LC_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_LC_EDITAR_LECTURA, OnEditarLectura)
    ON_BN_CLICKED(IDC_LC_BORRAR_LECTURA, OnBorrarLectura)
END_MESSAGE_MAP()

namespace {

// Rows shown when the list is filled; the rest follow in blocks from a timer.
constexpr int PRIMERAS_FILAS = 2000;
constexpr int BLOQUE_FILAS = 5000;
constexpr UINT_PTR TEMPORIZADOR_LISTA = 301;
// The first block waits this long (ms), so that the window shows its first
// rows before the rest go in: the window system paints a window it has just
// shown a few milliseconds later, and blocks due at once came first, so a
// long file showed only once two more blocks were in the list.
constexpr UINT ESPERA_PRIMER_BLOQUE_MS = 20;

// A base carried through the point editor: its text as the code list and
// its scale factor as the second text.
Pun_t PuntoDeBase(const Bse_t& base)
{
    Pun_t p{};
    CopiarTexto(p.nombre, base.nombre, sizeof p.nombre - 1);
    CopiarTexto(p.codigo, base.texto, sizeof p.codigo - 1);
    CopiarTexto(p.marca, FormatearTexto("%0.7lf", base.factorEscala), sizeof p.marca - 1);
    p.x = base.x;
    p.y = base.y;
    p.z = base.z;
    return p;
}

void BaseDePunto(const Pun_t& p, Bse_t& base)
{
    CopiarTexto(base.nombre, p.nombre, sizeof base.nombre - 1);
    CopiarTexto(base.texto, p.codigo, sizeof base.texto - 1);
    base.x = p.x;
    base.y = p.y;
    base.z = p.z;
    // The editor has read the factor whole before OK: the same rule again.
    base.factorEscala = NumeroDeCampo(p.marca);
}

} // namespace

CListadoCompletoDlg::CListadoCompletoDlg(CWnd* padre) : CDialogoBRENZO(IDD_LISTADO_COMPLETO, padre)
{
    NombreEstacionElegida[0] = '\0';
    FiltroEstacion[0] = '\0';
    RutaFichero[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CListadoCompletoDlg::FijarFichero(int tipo, const char* ruta)
{
    TipoListado = tipo;
    CopiarTexto(RutaFichero, ruta, sizeof RutaFichero - 1);
}

void CListadoCompletoDlg::FijarFicheroEstacion(int tipo, const char* ruta, const char* estacion)
{
    FijarFichero(tipo, ruta);
    CopiarTexto(FiltroEstacion, estacion, sizeof FiltroEstacion - 1);
}

void CListadoCompletoDlg::FijarPuntos(int tipo, const Vector<Pun_t>& puntos)
{
    TipoListado = tipo;
    PuntosCalculados = puntos;
}

void CListadoCompletoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_LC_LISTA, lista);
}

BOOL CListadoCompletoDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    CDialogoBRENZO::OnInitDialog();
    Cargar();
    FijarTextoControl(this, IDC_LC_BORRAR, LeeMensaje(0, 6, 17));
    FijarTextoControl(this, IDC_LC_BORRAR_LECTURA, LeeMensaje(0, 6, 17));
    FijarTextoControl(this, IDC_LC_INSERTAR, LeeMensaje(0, 1, 91));
    FijarTextoControl(this, IDC_LC_EDITAR, LeeMensaje(0, 1, 20));
    FijarTextoControl(this, IDC_LC_EDITAR_LECTURA, LeeMensaje(0, 1, 20));
    AjustarBotones();
    RellenarLista();
    // The keys move the highlight and OK takes it without a tap first.
    EnfocarAlAbrir(IDC_LC_LISTA);
    return TRUE;
}

void CListadoCompletoDlg::ExtraerPuntosLevantamientoFiltro()
{
    IndicesPuntos(Libreta, PuntosLevantamiento, FiltroEstacion[0] != '\0' ? FiltroEstacion : nullptr);
}

// The set-ups that stand on a base of the project's bases file, in book order.
void CListadoCompletoDlg::ExtraerEstacionesConBase()
{
    Vector<int> todas;
    IndicesEstaciones(Libreta, todas);
    Estaciones.Vaciar();
    BasesEstaciones.Vaciar();
    for (int i = 0; i < todas.NumElementos(); ++i) {
        int indice;
        if (BuscarBaseEnVector(Libreta.Nombre(todas[i]), Bases, indice)) {
            Estaciones.Anadir(todas[i]);
            BasesEstaciones.Anadir(indice);
        }
    }
}

Lev_t CListadoCompletoDlg::Registro(const Vector<int>& filas, int i) const
{
    Lev_t r;
    Libreta.Registro(filas[i], r);
    return r;
}

// Reads the listed file by kind and titles the dialog.
void CListadoCompletoDlg::Cargar()
{
    auto tituloBarra = [this](int c, int g, int n) {
        FijarTitulo(LeeMensaje(c, g, n));
        ActualizarTitulo();
    };
    // A record line the reader passed over makes the file not whole, as a
    // read that failed does: the file is then listed but never written.
    auto anotar = [this](auto leer, int (*contar)(const char*)) { FicheroEntero.Leer(leer, RutaFichero, contar); };
    auto leerLibreta = [this, &anotar](Vector<int>& filas) {
        Libreta.Vaciar();
        filas.FijarNumElementos(0);
        anotar([this](LineasNoLeidas& noLeidas) { return LeerFicheroLevantamiento(Libreta, RutaFichero, &noLeidas); },
               ContarRegistrosLevantamiento);
    };
    switch (TipoListado) {
    case LISTADO_PUNTOS:
        anotar([this](LineasNoLeidas& noLeidas) { return LeerFicheroPuntos(Puntos, RutaFichero, noLeidas); },
               ContarRegistros);
        tituloBarra(0, 6, 32);
        break;
    case LISTADO_BASES:
    case LISTADO_ELEGIR_BASE:
        anotar([this](LineasNoLeidas& noLeidas) { return LeerFicheroBases(Bases, RutaFichero, &noLeidas); }, ContarRegistros);
        tituloBarra(0, 6, 33);
        break;
    case LISTADO_ESTACIONES:
        leerLibreta(Estaciones);
        IndicesEstaciones(Libreta, Estaciones);
        SetWindowText(LeeMensaje(3, 2, 19));
        break;
    case LISTADO_PUNTOS_LEVANTAMIENTO:
        leerLibreta(PuntosLevantamiento);
        ExtraerPuntosLevantamientoFiltro();
        SetWindowText(LeeMensaje(0, 6, 32));
        break;
    case LISTADO_LECTURAS:
        leerLibreta(Lecturas);
        IndicesLecturas(Libreta, Lecturas);
        SetWindowText(LeeMensaje(0, 6, 33));
        break;
    case LISTADO_ESTACIONES_CON_BASE: {
        leerLibreta(Estaciones);
        char rutaBases[256];
        if (LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) == 1)
            LeerFicheroBases(Bases, rutaBases);
        ExtraerEstacionesConBase();
        SetWindowText(LeeMensaje(3, 2, 19));
        break;
    }
    case LISTADO_PUNTOS_CALCULADOS:
        SetWindowText(LeeMensaje(0, 6, 32));
        break;
    default:
        if (TipoListado < 0 || TipoListado > 14)
            tituloBarra(2, 7, 3);
        break;
    }
}

void CListadoCompletoDlg::MostrarBoton(int id, int mostrar)
{
    GetDlgItem(id)->ShowWindow(mostrar ? SW_SHOW : SW_HIDE);
}

void CListadoCompletoDlg::AjustarBotones()
{
    if (ModoSeleccion) {
        for (int id : {IDC_LC_BORRAR, IDC_LC_EDITAR, IDC_LC_INSERTAR})
            MostrarBoton(id, 0);
    }
    if (BotonesExtra) {
        for (int id : {IDC_LC_BORRAR, IDC_LC_EDITAR, IDC_LC_INSERTAR})
            MostrarBoton(id, 0);
        MostrarBoton(IDC_LC_BORRAR_LECTURA, 1);
        MostrarBoton(IDC_LC_EDITAR_LECTURA, 1);
    }
    // Consultation and kind 11 keep one action button, with its own text.
    auto unBoton = [this](int numero) {
        MostrarBoton(IDC_LC_BORRAR, 0);
        MostrarBoton(IDC_LC_EDITAR, 1);
        FijarTextoControl(this, IDC_LC_EDITAR, LeeMensaje(3, 9, numero));
        for (int id : {IDC_LC_INSERTAR, IDC_LC_BORRAR_LECTURA, IDC_LC_EDITAR_LECTURA})
            MostrarBoton(id, 0);
    };
    if (ModoConsulta)
        unBoton(78);
    if (TipoListado == LISTADO_ESTACIONES_CON_BASE)
        unBoton(77);
    // The listed file could not be read whole: its records are only shown
    // (the one-button kinds do not change it).
    if (SoloLectura() && !ModoConsulta && TipoListado != LISTADO_ESTACIONES_CON_BASE)
        for (int id : {IDC_LC_INSERTAR, IDC_LC_EDITAR, IDC_LC_BORRAR, IDC_LC_EDITAR_LECTURA, IDC_LC_BORRAR_LECTURA})
            GetDlgItem(id)->EnableWindow(FALSE);
}

int CListadoCompletoDlg::NumeroFilas() const
{
    switch (TipoListado) {
    case LISTADO_PUNTOS: return Puntos.NumElementos();
    case LISTADO_BASES:
    case LISTADO_ELEGIR_BASE: return Bases.NumElementos();
    case LISTADO_ESTACIONES:
    case LISTADO_ESTACIONES_CON_BASE: return Estaciones.NumElementos();
    case LISTADO_PUNTOS_LEVANTAMIENTO: return PuntosLevantamiento.NumElementos();
    case LISTADO_LECTURAS: return Lecturas.NumElementos();
    case LISTADO_PUNTOS_CALCULADOS: return PuntosCalculados.NumElementos();
    default: return 0;
    }
}

void CListadoCompletoDlg::Columnas(const char* const* titulos, const int* anchos, int n, int alineacionResto)
{
    while (lista.GetColumnCount() > n)
        lista.DeleteColumn(lista.GetColumnCount() - 1);
    for (int i = 0; i < n; ++i) {
        lista.DeleteColumn(i);
        lista.InsertColumn(i, titulos[i], i == 0 ? LVCFMT_LEFT : alineacionResto, anchos[i]);
        anchosMinimos[i] = anchos[i];
    }
    columnas = n;
    AjustarColumnas();
}

void CListadoCompletoDlg::AjustarColumnas()
{
    for (int i = 0; i < columnas; ++i) {
        lista.SetColumnWidth(i, LVSCW_AUTOSIZE_USEHEADER);
        if (lista.GetColumnWidth(i) < anchosMinimos[i])
            lista.SetColumnWidth(i, anchosMinimos[i]);
    }
}

// The columns of the kind: titles, widths in pixels and alignment.
void CListadoCompletoDlg::DefinirColumnas()
{
    switch (TipoListado) {
    case LISTADO_ESTACIONES:
    case LISTADO_ESTACIONES_CON_BASE: {
        std::string t[4];
        for (int i = 0; i < 4; ++i)
            t[i] = LeeMensaje(3, 9, 73 + i);
        const char* titulos[] = {t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str()};
        const int anchos[] = {60, 60, 60, 60};
        Columnas(titulos, anchos, 4, LVCFMT_LEFT);
        break;
    }
    case LISTADO_PUNTOS_LEVANTAMIENTO:
    case LISTADO_LECTURAS: {
        // Point readings title column 1 "point", readings "target".
        const bool lecturas = TipoListado == LISTADO_LECTURAS;
        const std::string t[7] = {LeeMensaje(0, 1, 80), lecturas ? LeeMensaje(2, 9, 89) : LeeMensaje(0, 1, 85),
                                  LeeMensaje(2, 2, 82), LeeMensaje(2, 2, 83), LeeMensaje(2, 9, 53),
                                  LeeMensaje(2, 2, 42), LeeMensaje(0, 1, 63)};
        const char* titulos[7];
        for (int i = 0; i < 7; ++i)
            titulos[i] = t[i].c_str();
        const int anchos[] = {35, 35, 60, 60, 60, 60, 60};
        Columnas(titulos, anchos, 7, LVCFMT_RIGHT);
        break;
    }
    case LISTADO_PUNTOS_CALCULADOS: {
        const std::string nombre = LeeMensaje(0, 1, 85);
        const char* titulos[] = {nombre.c_str(), "X", "Y", "Z"};
        const int anchos[] = {60, 60, 60, 60};
        Columnas(titulos, anchos, 4, LVCFMT_LEFT);
        break;
    }
    default: {
        const bool bases = EsListadoBases();
        const std::string nombre = LeeMensaje(0, bases ? 6 : 1, bases ? 22 : 85);
        const std::string codigo = LeeMensaje(0, 1, 63);
        const std::string factor = bases ? LeeMensaje(2, 1, 7) : "";
        const char* titulos[] = {nombre.c_str(), "X", "Y", "Z", codigo.c_str(), factor.c_str()};
        const int anchos[] = {40, 82, 88, 82, 82, 82};
        Columnas(titulos, anchos, 6, LVCFMT_LEFT);
        break;
    }
    }
}

// The cells of row i by kind.
void CListadoCompletoDlg::TextosFila(int i, std::string textos[7]) const
{
    auto numero = [](double valor) { return FormatearTexto("%0.3lf", valor); };
    switch (TipoListado) {
    case LISTADO_ESTACIONES:
    case LISTADO_ESTACIONES_CON_BASE: {
        const Lev_t e = Registro(Estaciones, i);
        textos[0] = e.nombre;
        textos[1] = numero(e.horizontal);
        textos[2] = PuntosEstacion(e);
        // An angle, with the four decimals of every angle of the listings.
        textos[3] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, e.vertical));
        break;
    }
    case LISTADO_PUNTOS_LEVANTAMIENTO: TextosFilaLectura(Libreta, PuntosLevantamiento[i], 0, textos); break;
    case LISTADO_LECTURAS: TextosFilaLectura(Libreta, Lecturas[i], 1, textos); break;
    case LISTADO_PUNTOS_CALCULADOS: {
        const Pun_t& p = PuntosCalculados[i];
        textos[0] = p.nombre;
        textos[1] = numero(p.x);
        textos[2] = numero(p.y);
        textos[3] = numero(p.z);
        break;
    }
    default:
        if (EsListadoBases()) {
            const Bse_t& b = Bases[i];
            textos[0] = b.nombre;
            textos[1] = numero(b.x);
            textos[2] = numero(b.y);
            textos[3] = numero(b.z);
            textos[4] = b.texto;
            textos[5] = FormatearTexto("%0.7lf", b.factorEscala);
        } else {
            const Pun_t& p = Puntos[i];
            textos[0] = p.nombre;
            textos[1] = numero(p.x);
            textos[2] = numero(p.y);
            textos[3] = numero(p.z);
            textos[4] = p.codigo;
            textos[5].clear();
        }
        break;
    }
}

void CListadoCompletoDlg::RellenarLista()
{
    KillTimer(TEMPORIZADOR_LISTA);
    lista.DeleteAllItems();
    DefinirColumnas();
    filasPuestas = 0;
    PonerFilas(PRIMERAS_FILAS);
}

// Rows are added in file order; what does not fit in this call follows from
// the timer, so that a long file shows its first rows at once.
void CListadoCompletoDlg::PonerFilas(int cuantas)
{
    const int n = NumeroFilas();
    const int desde = filasPuestas;
    // One block of rows goes to the list in one call: row by row, each
    // insertion and each cell is a call of its own into the list.
    filasPuestas = std::min(n, desde + cuantas);
    std::string textos[7];
    int fila = -1;
    lista.AppendItems(
        filasPuestas - desde,
        [&](int r, int c) {
            if (r != fila) {
                TextosFila(desde + r, textos);
                fila = r;
            }
            return c < columnas ? std::move(textos[c]) : std::string();
        },
        [](int) { return DWORD_PTR{0}; });
    AjustarColumnas();
    if (filasPuestas < n) {
        SetTimer(TEMPORIZADOR_LISTA, desde == 0 ? ESPERA_PRIMER_BLOQUE_MS : 0);
        return;
    }
    KillTimer(TEMPORIZADOR_LISTA);
    MarcarFila();
}

void CListadoCompletoDlg::MarcarFila()
{
    if (FilaValida() && FilaActual < filasPuestas && TipoListado != LISTADO_ELEGIR_BASE) {
        lista.SetItemState(FilaActual, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        lista.SetSelectionMark(FilaActual);
    }
}

void CListadoCompletoDlg::OnTimer(UINT_PTR id)
{
    if (id == TEMPORIZADOR_LISTA) {
        PonerFilas(BLOQUE_FILAS);
        return;
    }
    CDialogoBRENZO::OnTimer(id);
}

// One changed row shown again in place, without rebuilding the list.
void CListadoCompletoDlg::ActualizarFila(int i)
{
    if (i < 0 || i >= filasPuestas)
        return;
    std::string textos[7];
    TextosFila(i, textos);
    for (int c = 0; c < columnas; ++c)
        lista.SetItemText(i, c, textos[c].c_str());
    AjustarColumnas();
}

void CListadoCompletoDlg::OnClickLista(NMHDR*, LRESULT* resultado)
{
    *resultado = 0;
    TomarFilaResaltada();
}

void CListadoCompletoDlg::TomarFilaResaltada()
{
    FilaActual = lista.GetNextItem(-1, LVNI_SELECTED);
    if (!ModoSeleccion || !FilaValida())
        return;
    if (TipoListado == LISTADO_PUNTOS) {
        PuntoElegido = Puntos[FilaActual];
        HayEleccion = 1;
    } else if (EsListadoBases()) {
        BaseElegida = Bases[FilaActual];
        HayEleccion = 1;
    }
}

void CListadoCompletoDlg::OnDblclkLista(NMHDR* aviso, LRESULT* resultado)
{
    *resultado = 0;
    FilaActual = reinterpret_cast<NMLISTVIEW*>(aviso)->iItem;
    if (!FilaValida())
        return;
    // The row double-clicked is the highlighted one the actions take.
    lista.SetItemState(-1, 0, LVIS_SELECTED);
    lista.SetItemState(FilaActual, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    switch (TipoListado) {
    case LISTADO_PUNTOS:
        if (ModoSeleccion) {
            PuntoElegido = Puntos[FilaActual];
            HayEleccion = 1;
            CDialogoBRENZO::OnOK();
        } else if (!SoloLectura()) {
            EditarPunto(Puntos[FilaActual]);
        }
        break;
    case LISTADO_BASES:
        if (ModoSeleccion) {
            BaseElegida = Bases[FilaActual];
            HayEleccion = 1;
            CDialogoBRENZO::OnOK();
        } else if (!SoloLectura()) {
            EditarBase(Bases[FilaActual]);
        }
        break;
    case LISTADO_ESTACIONES:
        if (ModoSeleccion) {
            CopiarTexto(NombreEstacionElegida, Libreta.Nombre(Estaciones[FilaActual]), sizeof NombreEstacionElegida - 1);
            CDialogoBRENZO::OnOK();
        } else {
            OnEditarLectura();
        }
        break;
    case LISTADO_ELEGIR_BASE:
        if (!EscribirBases())
            return;
        BaseElegida = Bases[FilaActual];
        HayEleccion = 1;
        CDialogoBRENZO::OnOK();
        break;
    case LISTADO_PUNTOS_LEVANTAMIENTO:
    case LISTADO_LECTURAS:
        OnEditarLectura();
        break;
    default:
        break;
    }
}

void CListadoCompletoDlg::EditarPunto(Pun_t& punto)
{
    CEdicionListadoPuntoDlg editor(this);
    editor.FijarPunto(punto);
    if (editor.DoModal() != IDOK)
        return;
    editor.ObtenerPunto(punto);
    ActualizarFila(FilaActual);
}

void CListadoCompletoDlg::EditarBase(Bse_t& base)
{
    CEdicionListadoPuntoDlg editor(this);
    editor.EsPunto = 0;
    editor.FijarPunto(PuntoDeBase(base));
    if (editor.DoModal() != IDOK)
        return;
    Pun_t editado = PuntoDeBase(base);
    editor.ObtenerPunto(editado);
    BaseDePunto(editado, base);
    ActualizarFila(FilaActual);
}

void CListadoCompletoDlg::OnInsertar()
{
    if (SoloLectura())
        return;
    CEdicionListadoPuntoDlg editor(this);
    if (TipoListado == LISTADO_PUNTOS) {
        if (editor.DoModal() != IDOK)
            return;
        Pun_t nuevo{};
        editor.ObtenerPunto(nuevo);
        Puntos.Anadir(nuevo);
    } else if (EsListadoBases()) {
        editor.EsPunto = 0;
        if (editor.DoModal() != IDOK)
            return;
        Pun_t nuevo{};
        editor.ObtenerPunto(nuevo);
        Bse_t base;
        InicializarBase(base);
        BaseDePunto(nuevo, base);
        Bases.Anadir(base);
    } else {
        return;
    }
    // The new row follows at the end (at once when the rest is shown).
    if (filasPuestas == NumeroFilas() - 1)
        PonerFilas(1);
}

void CListadoCompletoDlg::AnadirBaseDeEstacion(int fila)
{
    const int base = BasesEstaciones[fila];
    if (base < 0 || base >= Bases.NumElementos())
        return;
    // Each base once: the points of a base are computed from every set-up
    // on it, each with its own height and correction, so a base handed back
    // for each of its set-ups would give every reading twice.
    int elegida;
    if (!BuscarBaseEnVector(Bases[base].nombre, BasesElegidas, elegida))
        BasesElegidas.Anadir(Bases[base]);
}

void CListadoCompletoDlg::OnEditar()
{
    TomarFilaResaltada();
    switch (TipoListado) {
    case LISTADO_PUNTOS:
        if (FilaValida() && !SoloLectura())
            EditarPunto(Puntos[FilaActual]);
        break;
    case LISTADO_BASES:
    case LISTADO_ELEGIR_BASE:
        if (FilaValida() && !SoloLectura())
            EditarBase(Bases[FilaActual]);
        break;
    case LISTADO_ESTACIONES_CON_BASE:
        for (int i = 0; i < Estaciones.NumElementos(); ++i)
            AnadirBaseDeEstacion(i);
        CDialogoBRENZO::OnOK();
        break;
    case LISTADO_PUNTOS_CALCULADOS: {
        char rutaPuntos[256];
        if (LeerRutaProyecto(rutaPuntos, TIPO_PUNTOS, ProyectoActual) != 1 || !ExisteFichero(rutaPuntos))
            return;
        BeginWaitCursor();
        int nombres = 0;
        const int fusionado = FusionarPuntosFichero(rutaPuntos, PuntosCalculados, &nombres);
        EndWaitCursor();
        // A merge that could not be done was told by the merge, and is not
        // counted as done.
        if (!fusionado)
            return;
        // Points, not readings: a point read from two set-ups is one.
        MensajeInformacion(FormatearTexto("%d %s", nombres, LeeMensaje(2, 8, 65)));
        CDialogoBRENZO::OnOK();
        break;
    }
    default:
        break;
    }
}

void CListadoCompletoDlg::OnBorrar()
{
    TomarFilaResaltada();
    if (!FilaValida() || SoloLectura())
        return;
    if (TipoListado == LISTADO_PUNTOS) {
        if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 6, 23))
            return;
        Puntos.Eliminar(FilaActual, 1);
    } else if (EsListadoBases()) {
        if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 6, 24))
            return;
        Bases.Eliminar(FilaActual, 1);
    } else {
        return;
    }
    lista.DeleteItem(FilaActual);
    --filasPuestas;
    MarcarFila();
}

void CListadoCompletoDlg::OnEditarLectura()
{
    TomarFilaResaltada();
    if (!FilaValida() || SoloLectura())
        return;
    switch (TipoListado) {
    case LISTADO_ESTACIONES: {
        CEditarPosLevDlg editor(this);
        editor.FijarRegistro(Registro(Estaciones, FilaActual));
        if (editor.DoModal() != IDOK)
            return;
        Libreta.Fijar(editor.Registro.orden, editor.Registro);
        IndicesEstaciones(Libreta, Estaciones);
        break;
    }
    case LISTADO_PUNTOS_LEVANTAMIENTO: {
        CEditarPunLevDlg editor(this);
        editor.FijarLectura(Registro(PuntosLevantamiento, FilaActual));
        if (editor.DoModal() != IDOK)
            return;
        Libreta.Fijar(editor.Lectura.orden, editor.Lectura);
        ExtraerPuntosLevantamientoFiltro();
        break;
    }
    case LISTADO_LECTURAS:
        if (!EditarLecturaLibreta(Libreta, Registro(Lecturas, FilaActual), this))
            return;
        IndicesLecturas(Libreta, Lecturas);
        break;
    default:
        return;
    }
    RellenarLista();
}

void CListadoCompletoDlg::OnBorrarLectura()
{
    TomarFilaResaltada();
    if (SoloLectura())
        return;
    switch (TipoListado) {
    case LISTADO_ESTACIONES:
        if (!FilaValida() || !PreguntaSiNo(POR_DEFECTO_NO, 2, 9, 100))
            return;
        EliminarEstacion(Libreta, Registro(Estaciones, FilaActual));
        IndicesEstaciones(Libreta, Estaciones);
        break;
    case LISTADO_PUNTOS_LEVANTAMIENTO: {
        if (!FilaValida())
            return;
        QuitarFilaLibreta(Libreta, PuntosLevantamiento, FilaActual);
        IndicesEstaciones(Libreta, Estaciones);
        break;
    }
    case LISTADO_LECTURAS: {
        if (!FilaValida())
            return;
        QuitarFilaLibreta(Libreta, Lecturas, FilaActual);
        break;
    }
    default:
        return;
    }
    RellenarLista();
}

// A file that cannot be written (the writer has said so, naming it) keeps
// the dialog open with the edits, unless it only chooses a record, where
// nothing was edited.
int CListadoCompletoDlg::Escrito(int escrito) const { return escrito || ModoSeleccion; }

int CListadoCompletoDlg::FicheroSinCambios()
{
    return ComprobarAntesDeGuardar(FicheroEntero, RutaFichero, [this] { Releer(); }) == 1 ? 1 : 0;
}

void CListadoCompletoDlg::Releer()
{
    Puntos.FijarNumElementos(0);
    Bases.FijarNumElementos(0);
    Cargar();
    AjustarBotones();
    RellenarLista();
}

// A file that was not read whole is not written (the user was told when it
// was read): the dialog goes on as after a write.
int CListadoCompletoDlg::EscribirBases()
{
    if (!FicheroEntero.Entera())
        return 1;
    if (!FicheroSinCambios())
        return 0;
    return Escrito(EscribirFicheroBasesTabla(RutaFichero, Bases.HacerContiguo(), Bases.NumElementos()));
}

void CListadoCompletoDlg::OnOK()
{
    TomarFilaResaltada();
    // As EscribirBases: a file not read whole is left as it is.
    switch (TipoListado) {
    case LISTADO_PUNTOS:
        if (!ModoSeleccion && FicheroEntero.Entera() &&
            (!FicheroSinCambios() || !Escrito(EscribirFicheroPuntos(RutaFichero, Puntos))))
            return;
        break;
    case LISTADO_BASES:
        if (!ModoSeleccion && !EscribirBases())
            return;
        break;
    case LISTADO_ESTACIONES:
        if (ModoSeleccion) {
            if (!FilaValida()) {
                CDialogoBRENZO::OnCancel();
                return;
            }
            CopiarTexto(NombreEstacionElegida, Libreta.Nombre(Estaciones[FilaActual]), sizeof NombreEstacionElegida - 1);
            break;
        }
        [[fallthrough]];
    case LISTADO_PUNTOS_LEVANTAMIENTO:
    case LISTADO_LECTURAS:
        if (!ModoSeleccion && FicheroEntero.Entera() &&
            (!FicheroSinCambios() || !Escrito(EscribirFicheroLevantamiento(RutaFichero, Libreta))))
            return;
        break;
    case LISTADO_ESTACIONES_CON_BASE:
        if (!FilaValida()) {
            CDialogoBRENZO::OnCancel();
            return;
        }
        AnadirBaseDeEstacion(FilaActual);
        break;
    case LISTADO_ELEGIR_BASE:
        if (!EscribirBases())
            return;
        if (!FilaValida()) {
            MensajeError(2, 7, 2);
            return;
        }
        BaseElegida = Bases[FilaActual];
        HayEleccion = 1;
        break;
    default:
        break;
    }
    CDialogoBRENZO::OnOK();
}
