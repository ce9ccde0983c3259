#include "roadwork/legacy/CRepCyP2Dlg.h"

#include <cmath>
#include <functional>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "data/FicheroResultados.h"
#include "data/LineasFichero.h"
#include "instrument/Equipo.h"
#include "roadwork/legacy/FicherosSeccionesProyecto.h"
#include "app/dialogs/NumeroTecleado.h"
#include "stakeout/EstiloPantallasReplanteo.h"
#include "common/CCotaReferenciaDlg.h"
#include "stakeout/PasosReplanteo.h"

BEGIN_MESSAGE_MAP(CRepCyP2Dlg, CMarcoReplanteo)
    ON_BN_CLICKED(IDC_CYP_MEDIR, Medir)
    ON_BN_CLICKED(IDC_CYP_GRABAR, Grabar)
    ON_BN_CLICKED(IDC_CYP_COORDENADAS, MostrarCoordenadas)
    ON_BN_CLICKED(IDC_CYP_ANTERIOR, PkAnterior)
    ON_BN_CLICKED(IDC_CYP_SIGUIENTE, PkSiguiente)
END_MESSAGE_MAP()

namespace {

// The vertices of a section: a small square.
constexpr int SIMBOLO_VERTICE = FIGURA_CUADRADO;
constexpr int TAMANO_VERTICE = 1;
// The rod: a diagonal cross.
constexpr int SIMBOLO_MEDIDO = FIGURA_ASPA;

const TextoControl ETIQUETAS[] = {
    {IDC_CYP_ETIQUETA_PK, 0, 1, 93},
    {IDC_CYP_ETIQUETA_AZ_IZQUIERDA, 2, 9, 148}, {IDC_CYP_ETIQUETA_D_IZQUIERDA, 2, 9, 151},
    {IDC_CYP_ETIQUETA_Z_IZQUIERDA, 2, 9, 152},  {IDC_CYP_ETIQUETA_AZ_DERECHA, 2, 9, 149},
    {IDC_CYP_ETIQUETA_D_DERECHA, 2, 9, 150},    {IDC_CYP_ETIQUETA_Z_DERECHA, 2, 9, 153},
    {IDC_MR_ETIQUETA_JALON, 2, 9, 147},         {IDC_MR_FINO, 2, 9, 72},
};

DiferenciasMarco DiferenciasCabezasPies2()
{
    DiferenciasMarco d;
    d.idMedir = IDC_CYP_MEDIR;
    d.idGrabar = IDC_CYP_GRABAR;
    d.idCoordenadas = IDC_CYP_COORDENADAS;
    d.jalonVacio[0] = 7;
    d.jalonVacio[1] = 44;
    d.jalonVacioContinuo[0] = 7;
    d.jalonVacioContinuo[1] = 44;
    // Five cycles without a reading keep the rod; the sixth forgets it.
    d.ciclosParaPerder = LECTURAS_FALLIDAS_TOLERADAS + 1;
    d.sinMedidaCoordenadas[0] = 8;
    d.sinMedidaCoordenadas[1] = 46;
    d.cancelarComoAceptar = 1;
    d.esperaAlCerrar = 1;
    return d;
}

bool HayValor(const Punto3D& p) { return p.x != SIN_VALOR && p.y != SIN_VALOR && p.z != SIN_VALOR; }

// The section of `conjunto` nearest `pk` as segments of `color` with a red
// mark at each vertex. With the slope of the data entry in use, the outer
// segment of the side of the last reading is drawn on that slope instead,
// in red: from the edge outwards as far again as the edge lies from the
// axis. `media` and `ultimo` receive the section's mean elevation and the
// offset of its last point as drawn. 0 when there is no section, or when
// `parar` answers true between objects.
int AnadirSeccion(VistaDibujo& vista, Transversal& conjunto, double pk, COLORREF color, const CabezasPies_t& e,
                  const std::function<bool()>& parar, double* media, double* ultimo)
{
    Vector<double> o, z;
    if (!conjunto.PerfilSeccionCercana(o, z, pk) || o.NumElementos() == 0)
        return 0;
    const int n = o.NumElementos();
    double suma = 0.0;
    for (int i = 0; i < n; ++i)
        suma += z[i];
    *media = suma / n;
    *ultimo = o[n - 1];
    const auto vertice = [&](const Punto3D& p) {
        vista.Anadir(new CPunto(p, SIMBOLO_VERTICE, COLOR_CYP_TALUD, TAMANO_VERTICE, GROSOR_SECCION));
    };
    for (int i = 0; i + 1 < n; ++i) {
        if (parar())
            return 0;
        Punto3D a{o[i], z[i], 0.0}, b{o[i + 1], z[i + 1], 0.0};
        COLORREF tramo = color;
        if (i == 0 && e.taludOpcional && e.lado == 0) {
            a = Punto3D{b.x - std::fabs(b.x), std::fabs(b.y) + std::fabs(b.x) * e.taludEnUso, 0.0};
            tramo = COLOR_CYP_TALUD;
        }
        if (i == n - 2 && e.taludOpcional && e.lado == 1) {
            b = Punto3D{std::fabs(a.x) + std::fabs(a.x), std::fabs(a.y) + std::fabs(a.x) * e.taludEnUso, 0.0};
            tramo = COLOR_CYP_TALUD;
            *ultimo = b.x;
        }
        vista.Anadir(new Recta(a, b, GROSOR_SECCION, tramo, 0, 1, 1));
        vertice(a);
        if (i == n - 2)
            vertice(b);
    }
    return 1;
}

} // namespace

CRepCyP2Dlg::CRepCyP2Dlg(CWnd* padre) : CMarcoReplanteo(IDD_CABEZAS_PIES_ANTERIOR, padre, DiferenciasCabezasPies2())
{
    calculoCota = std::make_unique<CCotaReferenciaDlg>();
    estado.cotaReferencia = calculoCota.get();
}

CRepCyP2Dlg::~CRepCyP2Dlg() = default;

void CRepCyP2Dlg::FijarDatos(const DatosCabezasPies_t& datos)
{
    FijarDatosCabezasPies(estado, datos);
    pedirCodigo = datos.pedirCodigo;
}

void CRepCyP2Dlg::DoDataExchange(CDataExchange* dx)
{
    CMarcoReplanteo::DoDataExchange(dx);
    DDX_Control(dx, IDC_CYP_MEDIR, botonMedir);
    DDX_Control(dx, IDC_CYP_GRABAR, botonGrabar);
    DDX_Control(dx, IDC_CYP_COORDENADAS, botonCoordenadas);
    DDX_Control(dx, IDC_MR_CONFIG, botonConfig);
    DDX_Text(dx, IDC_CYP_PK, textoPk);
    DDX_Text(dx, IDC_CYP_AZ_IZQUIERDA, textosIzquierda[0]);
    DDX_Text(dx, IDC_CYP_D_IZQUIERDA, textosIzquierda[1]);
    DDX_Text(dx, IDC_CYP_Z_IZQUIERDA, textosIzquierda[2]);
    DDX_Text(dx, IDC_CYP_AZ_DERECHA, textosDerecha[0]);
    DDX_Text(dx, IDC_CYP_D_DERECHA, textosDerecha[1]);
    DDX_Text(dx, IDC_CYP_Z_DERECHA, textosDerecha[2]);
    DDX_Text(dx, IDC_MR_LINEA_ESTADO, textoEstado);
}

// Opening.

BOOL CRepCyP2Dlg::OnInitDialog()
{
    if (!CargarDatos()) {
        // Nothing is running yet: the dialog ends before it shows.
        CDialog::OnCancel();
        return TRUE;
    }
    CMarcoReplanteo::OnInitDialog();
    PrepararFuenteGuia({IDC_CYP_PK_MEDIDO, IDC_CYP_GUIA, IDC_CYP_COTA});
    PrepararSeccionInicial();
    SetWindowText(LeeMensaje(2, 2, 43));
    FijarTextosControles(this, ETIQUETAS);
    PrepararModoFino();
    MostrarEstacion();
    UpdateData(FALSE);
    return TRUE;
}

int CRepCyP2Dlg::CargarDatos()
{
    char modificados[256], transversales[256];
    if (FicherosSeccionesProyecto(modificados, transversales) < 0)
        return 0;
    if (!modificados[0] && !transversales[0]) {
        MensajeAviso(2, 8, 50);
        return 0;
    }
    // The design sections: the modified ones, else the cross sections; with
    // both, the cross sections are drawn beside them.
    const char* diseno = modificados[0] ? modificados : transversales;
    if (!CargarProyectoCabezasPies(estado, diseno))
        return 0;
    if (modificados[0] && transversales[0]) {
        if (!segundo.Leer(transversales)) {
            MensajeError(2, 7, 47);
            return 0;
        }
        segundo.LeerIndice(transversales);
        haySegundo = 1;
    }
    return 1;
}

void CRepCyP2Dlg::PrepararSeccionInicial()
{
    CargarBitmapsMarco(botonGrabar, botonMedir, botonCoordenadas, botonConfig);
    LlenarJalones();
    CalcularPuntosPk(estado, estado.pkActual);
    textoPk = FormatearTexto("%0.3lf", estado.pkActual).c_str();
    PonerTextosDiseno();
    UpdateData(FALSE);
    estado.toleranciaLinea = ConfiguracionActual.TolLongitudinal;
    estado.toleranciaDesplazamiento = ConfiguracionActual.TolTransversal;
    teclaRapida = ConfiguracionActual.TeclaRapida;
    DibujarReplanteo(estado.pkActual);
}

void CRepCyP2Dlg::PonerTextosDiseno()
{
    for (int i = 0; i < 3; ++i) {
        textosIzquierda[i] = estado.textosIzquierda[i].c_str();
        textosDerecha[i] = estado.textosDerecha[i].c_str();
    }
}

// Drawing.

void CRepCyP2Dlg::DibujarReplanteo()
{
    const bool conPk = HayPuntoMarco(puntoMedido) && estado.pkMedido != SIN_VALOR;
    DibujarReplanteo(conPk ? estado.pkMedido : estado.pkActual);
}

void CRepCyP2Dlg::DibujarReplanteo(double pk)
{
    const bool remoto = EquipoTieneSoportaRC2() != 0;
    const std::function<bool()> parar = [this, remoto] { return remoto && cerrando.load() != 0; };
    CWnd* panel = GetDlgItem(IDC_MR_PANEL);
    if (parar() || panel == nullptr)
        return;
    VistaDibujo vista(panel, 0);
    vista.Limpiar();
    vista.BorrarObjetos(1);
    double media = 0.0, ultimo = 0.0;
    if (haySegundo && !AnadirSeccion(vista, segundo, pk, COLOR_CYP_SEGUNDO, estado, parar, &media, &ultimo) &&
        parar())
        return;
    if (!AnadirSeccion(vista, estado.secciones, pk, COLOR_CYP_DISENO, estado, parar, &media, &ultimo)) {
        if (parar())
            return;
    } else {
        const double h = std::fabs(ultimo);
        vista.Anadir(new Recta(Punto3D{0.0, media - h / 2, 0.0}, Punto3D{0.0, media + h / 2, 0.0}, GROSOR_SECCION,
                               COLOR_EJE, 0, 1, 1));
    }
    if (parar())
        return;
    if (HayPuntoMarco(puntoMedido) && estado.desplazamientoMedido != SIN_VALOR)
        vista.Anadir(new CPunto(Punto3D{estado.desplazamientoMedido, puntoMedido.z, 0.0}, SIMBOLO_MEDIDO,
                                COLOR_CYP_SEGUNDO, TAMANO_MEDIDO, GROSOR_SECCION));
    if (vista.NumObjetos() > 0)
        vista.Redibujar(1);
}

// Measuring.

void CRepCyP2Dlg::VaciarGuia()
{
    for (int id : {IDC_CYP_PK_MEDIDO, IDC_CYP_GUIA, IDC_CYP_COTA})
        SetDlgItemText(id, "");
}

void CRepCyP2Dlg::OlvidarLecturaAnterior()
{
    estado.pkMedido = SIN_VALOR;
    estado.desplazamientoMedido = SIN_VALOR;
    estado.puntoObjetivo = Punto3D{SIN_VALOR, SIN_VALOR, SIN_VALOR};
}

void CRepCyP2Dlg::MostrarFallos(const LecturaCabezasPies_t& l, int escribirEstado)
{
    if (!l.estado.empty()) {
        textoEstado = l.estado.c_str();
        if (escribirEstado)
            SetDlgItemText(IDC_MR_LINEA_ESTADO, l.estado.c_str());
    }
    if (l.mostrarPk)
        SetDlgItemText(IDC_CYP_PK_MEDIDO, l.textoPk.c_str());
    if (!l.error.empty())
        MensajeError(l.error);
}

void CRepCyP2Dlg::RedibujarTras(const LecturaCabezasPies_t& l)
{
    DibujarReplanteo(l.completa ? estado.pkMedido : estado.pkActual);
}

void CRepCyP2Dlg::EvaluarLectura(double distancia, double horizontal, double vertical)
{
    VaciarGuia();
    OlvidarLecturaAnterior();
    const LecturaCabezasPies_t l = ProcesarLectura(estado, distancia, horizontal, vertical, EquipoTieneSoportaRC2());
    puntoMedido = estado.puntoMedido;
    puntoObjetivo = estado.puntoObjetivo;
    MostrarFallos(l, 0);
    if (l.completa) {
        SetDlgItemText(IDC_CYP_PK_MEDIDO, l.textoPk.c_str());
        SetDlgItemText(IDC_CYP_GUIA, l.textoGuia.c_str());
        SetDlgItemText(IDC_CYP_COTA, l.textoCota.c_str());
        UpdateData(FALSE);
    }
    RedibujarTras(l);
}

void CRepCyP2Dlg::LecturaFallida() { DibujarReplanteo(estado.pkActual); }

void CRepCyP2Dlg::OlvidarGuia()
{
    VaciarGuia();
    estado.puntoMedido = SIN_PUNTO_MARCO;
    OlvidarLecturaAnterior();
    CMarcoReplanteo::OlvidarGuia();
}

// A poll cycle's reading: its three texts and nothing from the edit fields,
// where the user may be typing a chainage meanwhile.
int CRepCyP2Dlg::LecturaContinua(double distancia, double horizontal, double vertical)
{
    VaciarGuia();
    OlvidarLecturaAnterior();
    const LecturaCabezasPies_t l =
        ProcesarLecturaContinua(estado, distancia, horizontal, vertical, EquipoTieneSoportaRC2());
    puntoMedido = estado.puntoMedido;
    puntoObjetivo = estado.puntoObjetivo;
    MostrarFallos(l, 1);
    SetDlgItemText(IDC_CYP_PK_MEDIDO, l.textoPk.c_str());
    SetDlgItemText(IDC_CYP_GUIA, l.textoGuia.c_str());
    SetDlgItemText(IDC_CYP_COTA, l.textoCota.c_str());
    if (!cerrando.load())
        RedibujarTras(l);
    return 1;
}

// Stepping, recording and the coordinates.

void CRepCyP2Dlg::CambiarSeccion(int sentido)
{
    UpdateData(TRUE);
    // The chainage typed is the base of the step: read whole or refused.
    double base = 0.0;
    if (!LeerRealTecleado(this, IDC_CYP_PK, textoPk, &base))
        return;
    double nuevo = base;
    char titulo[256] = {}, texto[256] = {};
    const int hay = sentido == 0 ? estado.secciones.PkAnteriorConMensaje(base, &nuevo, titulo, texto)
                                 : estado.secciones.PkSiguienteConMensaje(base, &nuevo, titulo, texto);
    if (!hay) {
        MensajeError(texto);
        return;
    }
    CalcularPuntosPk(estado, nuevo);
    textoPk = FormatearTexto("%0.3lf", nuevo).c_str();
    estado.pkActual = nuevo;
    PonerTextosDiseno();
    UpdateData(FALSE);
    // The rod was measured against the section left.
    OlvidarGuia();
}

void CRepCyP2Dlg::Grabar()
{
    // The rod and the design catch point it was compared with, as they
    // stand now: a poll cycle may come while the description is asked.
    const Punto3D medido = puntoMedido;
    const Punto3D objetivo = estado.puntoObjetivo;
    const double pk = estado.pkActual;
    if (!HayPuntoMarco(medido) || !HayValor(objetivo)) {
        MensajeAviso(2, 8, 46);
        return;
    }
    if (pedirCodigo)
        PausarLecturaEstado();
    const std::string descripcion = PedirDescripcion(pedirCodigo, 2, 9, 107, 2, 86);
    if (pedirCodigo)
        ReanudarLecturaEstado();
    PuntoRes_t resultado = ResultadoCabezasPies(medido, objetivo, pk, descripcion);
    // One measurement is one record, also when there is no next section and
    // this one stays.
    if (GrabarResultadoReplanteo(resultado))
        OlvidarGuia();
    else
        VaciarGuia();
    PkSiguiente();
}

void CRepCyP2Dlg::MostrarCoordenadas()
{
    if (!HayPuntoMarco(puntoMedido)) {
        MensajeAviso(2, 8, 46);
        return;
    }
    UpdateData(TRUE);
    CMarcoReplanteo::MostrarCoordenadas();
}
