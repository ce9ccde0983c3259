#include "instrument/CBiseccionInversaDlg.h"

#include <cmath>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "calc/Utilidades.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "geometria/Geometria.h"
#include "instrument/BiseccionInversa.h"
#include "instrument/CInterInvCalculo.h"
#include "instrument/CNombreBaseDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EquipoOrientacion.h"
#include "instrument/InicioEquipo.h"
#include "instrument/OrientacionAngular.h"
#include "platform/Clock.h"

BEGIN_MESSAGE_MAP(CBiseccionInversaDlg, CDialogoZUVEX)
    ON_CBN_SELCHANGE(IDC_BI_ESTACION, OnCambioEstacion)
    ON_BN_CLICKED(IDC_BI_CALCULAR, OnCalcular)
    ON_BN_CLICKED(IDC_BI_GRABAR, OnGrabar)
    ON_BN_CLICKED(IDC_BI_ORIENTAR, OnOrientar)
END_MESSAGE_MAP()

namespace {

constexpr double SIN_VALOR = -99999999.0;

} // namespace

CBiseccionInversaDlg::CBiseccionInversaDlg(CWnd* padre)
    : CDialogoZUVEX(IDD_BISECCION_INVERSA, padre), x(SIN_VALOR), y(SIN_VALOR), z(SIN_VALOR)
{
}

void CBiseccionInversaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_Control(dx, IDC_BI_ESTACION, comboEstacion);
    DDX_Control(dx, IDC_BI_LECTURA1, comboLectura1);
    DDX_Control(dx, IDC_BI_LECTURA2, comboLectura2);
}

BOOL CBiseccionInversaDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    if (!LeerFicheros()) {
        EndDialog(SIN_FICHEROS_BISECCION);
        return TRUE;
    }
    SetWindowText(LeeMensaje(2, 1, 5));
    SetDlgItemText(IDC_BI_ETIQUETA_ESTACION, LeeMensaje(2, 1, 6));
    SetDlgItemText(IDC_BI_ETIQUETA_ESCALA, LeeMensaje(2, 1, 7));
    SetDlgItemText(IDC_BI_ETIQUETA_LECTURAS, LeeMensaje(2, 1, 9));
    SetDlgItemText(IDC_BI_CALCULAR, LeeMensaje(2, 1, 10));
    SetDlgItemText(IDC_BI_GRABAR, LeeMensaje(2, 1, 11));
    SetDlgItemText(IDC_BI_ORIENTAR, LeeMensaje(2, 1, 12));
    return TRUE;
}

int CBiseccionInversaDlg::LeerFicheros()
{
    if (!ComprobarProyectoAbierto())
        return 0;
    char rutaLibreta[257] = {};
    if (!RutaBases(rutaBases) || !RutaLevantamiento(rutaLibreta))
        return 0;
    if (!LeerFicheroLevantamiento(libreta, rutaLibreta)) {
        MensajeError(2, 6, 1);
        return 0;
    }
    if (!LeerFicheroBases(bases, rutaBases))
        return 0;
    comboEstacion.ResetContent();
    for (int i = 0; i < libreta.NumElementos(); ++i)
        if (libreta.Tipo(i) == LEV_ESTACION)
            comboEstacion.AddString(FormatearTexto("%s %0.3lf", libreta.Nombre(i), libreta.Horizontal(i)).c_str());
    comboEstacion.SetCurSel(0);
    OnCambioEstacion();
    return 1;
}

std::string CBiseccionInversaDlg::Primero(CComboBox& combo)
{
    const int fila = combo.GetCurSel();
    if (fila < 0)
        return {};
    CString texto;
    combo.GetLBText(fila, texto);
    const std::string t = texto.Str();
    return t.substr(0, t.find(' '));
}

void CBiseccionInversaDlg::OnCambioEstacion()
{
    comboLectura1.ResetContent();
    comboLectura2.ResetContent();
    const std::string estacion = Primero(comboEstacion);
    std::string actual;
    int lecturas = 0;
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (libreta.Tipo(i) == LEV_ESTACION) {
            actual = libreta.Nombre(i);
        } else if (libreta.Tipo(i) == LEV_LECTURA && !estacion.empty() && actual == estacion) {
            comboLectura1.AddString(libreta.Nombre(i));
            comboLectura2.AddString(libreta.Nombre(i));
            ++lecturas;
        }
    }
    if (lecturas >= 2) {
        comboLectura1.SetCurSel(0);
        comboLectura2.SetCurSel(1);
    }
}

int CBiseccionInversaDlg::BuscarLectura(const std::string& estacion, const std::string& objetivo) const
{
    std::string actual;
    for (int i = 0; i < libreta.NumElementos(); ++i) {
        if (libreta.Tipo(i) == LEV_ESTACION)
            actual = libreta.Nombre(i);
        else if (libreta.Tipo(i) == LEV_LECTURA && actual == estacion && objetivo == libreta.Nombre(i))
            return i;
    }
    return -1;
}

void CBiseccionInversaDlg::OnCalcular()
{
    // The station and the two bases chosen.
    const std::string s = Primero(comboEstacion), t1 = Primero(comboLectura1), t2 = Primero(comboLectura2);
    int ia = -1, ib = -1;
    if (s.empty() || t1.empty() || t2.empty() || !BuscarBaseEnVector(t1.c_str(), bases, ia) ||
        !BuscarBaseEnVector(t2.c_str(), bases, ib))
        return;
    const Bse_t a = bases[ia], b = bases[ib];
    // The two readings to them, which must differ.
    const int i1 = BuscarLectura(s, t1), i2 = BuscarLectura(s, t2);
    if (i1 < 0 || i2 < 0)
        return;
    if (i1 == i2) {
        MensajeError(2, 6, 2);
        return;
    }
    Lev_t lectura1, lectura2;
    libreta.Registro(i1, lectura1);
    libreta.Registro(i2, lectura2);
    const Lev_t* r1 = &lectura1;
    const Lev_t* r2 = &lectura2;
    // Plan position: of the two circles' crossings, the one nearer the two-base estimate.
    const Punto3D c0 = EstacionDosBases(a, b, *r1, *r2);
    const Punto3D pa = PosicionDeBase(a), pb = PosicionDeBase(b);
    Punto3D p{}, q{};
    if (!InterseccionCircunferencias(&pa, r1->distancia, &pb, r2->distancia, &p, &q))
        return;
    const bool qMasLejos = std::hypot(q.x - c0.x, q.y - c0.y) > std::hypot(p.x - c0.x, p.y - c0.y);
    Punto3D estacion = qMasLejos ? p : q;
    // The set-up's record in the field book, and each base reduced from its reading.
    double h = 0.0, g = 0.0;
    for (int i = 0; i < libreta.NumElementos(); ++i)
        if (libreta.Tipo(i) == LEV_ESTACION && s == libreta.Nombre(i)) {
            h = libreta.Horizontal(i);
            g = libreta.Vertical(i);
            break;
        }
    double o1 = 0.0, o2 = 0.0;
    Punto3D p1{}, p2{};
    CalcularPuntoBiseccion(&p1, r1->distancia, r1->horizontal, r1->vertical, r1->alturaPrisma, a.factorEscala, &pa,
                           h, g, &o1);
    CalcularPuntoBiseccion(&p2, r2->distancia, r2->horizontal, r2->vertical, r2->alturaPrisma, b.factorEscala, &pb,
                           h, g, &o2);
    // The two pairs must fix a plane similarity, which needs two
    // distinct bases (the fit's parameters are not used).
    if (std::hypot(pb.x - pa.x, pb.y - pa.y) < TOLERANCIA_COMPARACION)
        return;
    // Height: the mean from both bases; then the orientation correction.
    estacion.z = ((a.z - o1) + (b.z - o2)) / 2.0;
    double corr = NormalizarAngulo(CalcularAzimut(&estacion, &pa) - r1->horizontal);
    if (std::fabs(CalcularAzimut(&estacion, &pa) - r1->horizontal) > 200.0)
        corr = NormalizarAngulo(CalcularAzimut(&p2, &pb) - r2->horizontal);
    x = estacion.x;
    y = estacion.y;
    z = estacion.z;
    correccion = corr;
    escala = 1.0;
    SetDlgItemText(IDC_BI_X, FormatearTexto("%0.3lf", x).c_str());
    SetDlgItemText(IDC_BI_Y, FormatearTexto("%0.3lf", y).c_str());
    SetDlgItemText(IDC_BI_Z, FormatearTexto("%0.3lf", z).c_str());
    SetDlgItemText(IDC_BI_CORRECCION, FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, correccion)).c_str());
    SetDlgItemText(IDC_BI_ESCALA, FormatearTexto("%0.7lf", escala).c_str());
}

void CBiseccionInversaDlg::OnGrabar()
{
    // Nothing computed: no base of empty coordinates goes into the file.
    if (x == SIN_VALOR) {
        MensajeError(2, 6, 5);
        return;
    }
    Bse_t base;
    InicializarBase(base);
    base.x = x;
    base.y = y;
    base.z = z;
    base.factorEscala = escala;
    CNombreBaseDlg nombre(this);
    if (nombre.DoModal() != IDOK)
        return;
    CopiarTexto(base.nombre, nombre.Nombre, sizeof base.nombre - 1);
    // The name is remembered for the orientation whatever came of it; the
    // base is said stored only when it was (a failed write has been told
    // once, with the file).
    int indice = -1;
    const bool existe = BuscarBaseEnFichero(base.nombre, rutaBases, indice) != 0;
    const bool grabada = !existe && InsertarBaseOrdenada(rutaBases, base);
    CopiarTexto(ultimaBase, base.nombre, sizeof ultimaBase - 1);
    if (existe)
        MensajeError(2, 6, 3);
    else if (grabada)
        MensajeInformacion(2, 8, 59);
}

void CBiseccionInversaDlg::OnOrientar()
{
    if (x == SIN_VALOR) {
        MensajeError(2, 6, 5);
        return;
    }
    CNombreBaseDlg estacion(this);
    estacion.Titulo = "B. Estación";
    CopiarTexto(estacion.Nombre, ultimaBase, sizeof estacion.Nombre - 1);
    if (estacion.DoModal() != IDOK)
        return;
    CopiarTexto(ultimaBase, estacion.Nombre, sizeof ultimaBase - 1);
    CNombreBaseDlg orientacion(this);
    orientacion.Titulo = "B. Orientación";
    if (orientacion.DoModal() != IDOK)
        return;
    Bse_t referencia;
    if (!LeerBasePorNombre(referencia, rutaBases, orientacion.Nombre, 0))
        return;
    // The backsight must give the computed station a direction.
    Bse_t estacionCalculada{};
    CopiarTexto(estacionCalculada.nombre, ultimaBase, sizeof estacionCalculada.nombre - 1);
    estacionCalculada.x = x;
    estacionCalculada.y = y;
    if (CompararNombres(referencia.nombre, estacionCalculada.nombre) == 0) {
        MensajeError(2, 7, 17);
        return;
    }
    if (ReferenciaSobreEstacion(estacionCalculada, referencia)) {
        AvisarReferenciaSobreEstacion(estacionCalculada, referencia);
        return;
    }
    const Punto3D resultado{x, y, z};
    const Punto3D pr = PosicionDeBase(referencia);
    const double azimut = CalcularAzimut(&resultado, &pr);
    // Until this station is written, a start after a power loss asks for
    // an orientation.
    if (!MarcarUltimaBaseAntesDeOrientar())
        return;
    // The read-back tells what the circle holds: most drivers answer 1 once
    // the command is written, and a refusal may be an answer lost after the
    // instrument took the angle. Without a read-back the station is left
    // not oriented, whatever the answer.
    const int tomado = EquipoOrientaAparato(azimut);
    double correccion = 0.0;
    int leida = 0;
    if (!ComprobarCirculo(azimut, tomado, EsEquipoLocal(), &correccion, &leida)) {
        OrientacionNoComprobada();
        return;
    }
    if (!leida || !CorreccionSignificativa(correccion))
        correccion = 0.0;
    else
        MensajeInformacion(TextoCorreccionOrientacion(correccion));
    CopiarTexto(BaseActual, ultimaBase, sizeof BaseActual - 1);
    EstacionX = x;
    EstacionY = y;
    EstacionZ = z;
    FactorEscala = 1.0;
    CorreccionOrientacion = correccion;
    GuardarUltimaBase();
    EquipoEnviaAlturaAparato(0.0);
    Sleep(1000);
    const double xyz[3] = {x, y, z};
    EquipoEnviaCoordsBase(xyz);
}
