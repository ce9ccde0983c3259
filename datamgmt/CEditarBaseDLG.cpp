#include "datamgmt/CEditarBaseDLG.h"

#include <cmath>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ProyeccionUTM.h"
#include "calc/PuntosEstacion.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LevantamientoCompacto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/UltimaOrientacion.h"
#include "app/dialogs/CDatoDlg.h"
#include "datamgmt/ReemplazoRegistro.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(CEditarBaseDLG, CEditarRegistroDlg)
    ON_BN_CLICKED(IDC_EBA_UTM, OnUTM)
END_MESSAGE_MAP()

namespace {

constexpr double TOLERANCIA_ESCALA = 0.000001;
constexpr int LONGITUD_NOMBRE = 32;
constexpr int LONGITUD_TEXTO_BASE = 256;
constexpr double ESCALA_MINIMA = 0.9;
constexpr double ESCALA_MAXIMA = 1.1;
constexpr int HUSO_MAXIMO = 60;

int CompararBases(const void* a, const void* b)
{
    return CompararBasesPorNombre(*static_cast<const Bse_t*>(a), *static_cast<const Bse_t*>(b));
}

const AjustesEditor AJUSTES_BASES = {
    {0, 2, 15}, TIPO_BASES, sizeof(Bse_t), CompararBases, IDC_EBA_NOMBRE,
    {0, 3, 40}, {0, 3, 41}, {0, 3, 42},    {0, 3, 43},    {0, 3, 39},
    nullptr,
};

// The name as the file stores it: blanks become underscores.
void NombreAlmacenado(char (&destino)[LONGITUD_NOMBRE + 1], const CString& nombre)
{
    CopiarTexto(destino, nombre.GetString(), LONGITUD_NOMBRE);
    EspaciosASubrayado(destino);
}

// The station stands on this base: it takes the base's coordinates.
void EstacionSigueBase(const Bse_t& base)
{
    if (CompararNombres(base.nombre, BaseActual) != 0)
        return;
    EstacionX = base.x;
    EstacionY = base.y;
    EstacionZ = base.z;
    PuntoUltimaOrientacion.x = base.x;
    PuntoUltimaOrientacion.y = base.y;
    PuntoUltimaOrientacion.z = base.z;
    UltimaOrientacionValida = 1;
    EstacionEstablecida = 1;
}

} // namespace

CEditarBaseDLG::CEditarBaseDLG(CWnd* padre) : CEditarRegistroDlg(IDD_EDITAR_BASE, AJUSTES_BASES, padre) {}

void CEditarBaseDLG::DoDataExchange(CDataExchange* dx)
{
    CEditarRegistroDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_EBA_NOMBRE, nombre);
    DDX_Text(dx, IDC_EBA_CODIGO, codigo);
    DDX_Text(dx, IDC_EBA_ESCALA, escala);
    DDX_Text(dx, IDC_EBA_X, x);
    DDX_Text(dx, IDC_EBA_Y, y);
    DDX_Text(dx, IDC_EBA_Z, z);
}

BOOL CEditarBaseDLG::OnInitDialog()
{
    SetWindowText(LeeMensaje(0, 2, 15));
    return CEditarRegistroDlg::OnInitDialog();
}

void CEditarBaseDLG::IniciarEstado()
{
    if (ModoApertura != 0) {
        CEditarRegistroDlg::IniciarEstado();
        return;
    }
    for (int id : {IDC_EDR_SIGUIENTE, IDC_EDR_ANTERIOR, IDC_EDR_BORRAR, IDC_EDR_NUEVO, IDC_EDR_BUSCAR, IDC_EBA_UTM,
                   IDC_EDR_ULTIMO, IDC_EDR_PRIMERO})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    CamposPorDefecto();
    RegistroActual = -1;
}

int CEditarBaseDLG::LeerTextos(int i)
{
    return MostrarBase(TextosRegistro, RutaFichero, i);
}

void CEditarBaseDLG::TextosACampos()
{
    nombre = TextosRegistro[0];
    x = TextosRegistro[1];
    y = TextosRegistro[2];
    z = TextosRegistro[3];
    escala = TextosRegistro[4];
    codigo = TextosRegistro[5];
}

int CEditarBaseDLG::ValidarCampos()
{
    UpdateData(TRUE);
    return CampoTexto(nombre, IDC_EBA_NOMBRE, 1, LONGITUD_NOMBRE) && CampoReal(x, IDC_EBA_X) &&
           CampoReal(y, IDC_EBA_Y) && CampoReal(z, IDC_EBA_Z) &&
           CampoReal(escala, IDC_EBA_ESCALA, ESCALA_MINIMA, ESCALA_MAXIMA) &&
           CampoTexto(codigo, IDC_EBA_CODIGO, SIN_LIMITE_ENTERO, LONGITUD_TEXTO_BASE) && BaseGuardable() &&
           !ClaveDuplicada();
}

int CEditarBaseDLG::BaseGuardable()
{
    // Fields within their widths can still make a line the file would not
    // give back (a name with a comma, a text too long for the line).
    Bse_t base{};
    ConstruirRegistro(&base);
    if (BaseEscribible(base))
        return 1;
    GotoDlgCtrl(GetDlgItem(IDC_EBA_NOMBRE));
    return 0;
}

int CEditarBaseDLG::BuscarClave(int& indice)
{
    char buscado[LONGITUD_NOMBRE + 1];
    NombreAlmacenado(buscado, nombre);
    return BuscarBaseEnFichero(buscado, RutaFichero, indice);
}

void CEditarBaseDLG::ConstruirRegistro(void* registro)
{
    Bse_t& r = *static_cast<Bse_t*>(registro);
    NombreAlmacenado(r.nombre, nombre);
    r.x = NumeroDeCampo(x);
    r.y = NumeroDeCampo(y);
    r.z = NumeroDeCampo(z);
    r.factorEscala = NumeroDeCampo(escala);
    CopiarTexto(r.texto, codigo.GetString(), LONGITUD_TEXTO_BASE);
}

int CEditarBaseDLG::RegistroCambiado(const void* leido, const void* nuevo)
{
    const Bse_t& a = *static_cast<const Bse_t*>(leido);
    const Bse_t& b = *static_cast<const Bse_t*>(nuevo);
    return TextosDistintos(a.nombre, b.nombre) || std::fabs(a.x - b.x) > TOLERANCIA_COMPARACION ||
           std::fabs(a.y - b.y) > TOLERANCIA_COMPARACION || std::fabs(a.z - b.z) > TOLERANCIA_COMPARACION ||
           std::fabs(a.factorEscala - b.factorEscala) > TOLERANCIA_ESCALA || TextosDistintos(a.texto, b.texto);
}

void CEditarBaseDLG::CamposPorDefecto()
{
    nombre = "";
    codigo = "";
    escala = "1.0000000";
    x = y = z = "0.000";
}

void CEditarBaseDLG::FijarEtiquetas()
{
    FijarTextoControl(this, IDC_EBA_ETIQUETA_NOMBRE, LeeMensaje(0, 1, 82));
    FijarTextoControl(this, IDC_EBA_ETIQUETA_ESCALA, LeeMensaje(0, 1, 83));
    FijarTextoControl(this, IDC_EBA_ETIQUETA_CODIGO, LeeMensaje(0, 1, 71));
    FijarTextoControl(this, IDC_EBA_UTM, LeeMensaje(0, 2, 16));
    FijarTextoControl(this, IDC_EDR_SALIR, LeeMensaje(0, 1, 66));
}

void CEditarBaseDLG::OnNuevo()
{
    CEditarRegistroDlg::OnNuevo();
    // There is no stored record to compute while a new one is entered.
    GetDlgItem(IDC_EBA_UTM)->EnableWindow(FALSE);
}

void CEditarBaseDLG::RegistroAceptado(const void* registro, int guardado)
{
    const Bse_t& base = *static_cast<const Bse_t*>(registro);
    if (guardado)
        RecalcularPuntosDeBase(base);
    EstacionSigueBase(base);
}

void CEditarBaseDLG::RegistroAnadido(const void* registro)
{
    const Bse_t& base = *static_cast<const Bse_t*>(registro);
    RecalcularPuntosDeBase(base);
    EstacionSigueBase(base);
}

void CEditarBaseDLG::RegistroAnadidoUnico(const void* registro)
{
    RecalcularPuntosDeBase(*static_cast<const Bse_t*>(registro));
}

void CEditarBaseDLG::RecalcularPuntosDeBase(const Bse_t& base)
{
    if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 4, 128))
        return;
    BeginWaitCursor();
    char puntos[260] = {};
    char libreta[260] = {};
    LeerRutaProyecto(puntos, TIPO_PUNTOS, ProyectoActual);
    LeerRutaProyecto(libreta, TIPO_LEVANTAMIENTO, ProyectoActual);
    if (libreta[0] == '\0') {
        EndWaitCursor();
        MensajeError(0, 3, 44);
        return;
    }
    LevantamientoCompacto registros;
    LeerFicheroLevantamiento(registros, libreta);
    CalcularPuntosEstacionAFichero(base, registros, puntos);
    EndWaitCursor();
    MensajeInformacion(0, 4, 69);
}

void CEditarBaseDLG::OnUTM()
{
    UpdateData(TRUE);
    if (x.IsEmpty()) {
        MensajeError(0, 3, 45);
        GotoDlgCtrl(GetDlgItem(IDC_EBA_X));
        return;
    }
    if (y.IsEmpty()) {
        MensajeError(0, 3, 46);
        GotoDlgCtrl(GetDlgItem(IDC_EBA_Y));
        return;
    }
    // The X and Y stored with the factor are those typed: read whole, or
    // nothing is computed.
    if (!CampoReal(x, IDC_EBA_X) || !CampoReal(y, IDC_EBA_Y))
        return;
    if (!LeerRegistro(RutaFichero, TIPO_BASES, &RegistroLeido, RegistroActual) || !RegistroSigueComoMostrado())
        return;
    CDatoDlg dato(this);
    dato.Numero = CAMPO_ENTERO_CORTO;
    CopiarTexto(dato.Titulo, LeeMensaje(0, 6, 36), sizeof dato.Titulo - 1);
    CopiarTexto(dato.Etiqueta, LeeMensaje(0, 6, 36), sizeof dato.Etiqueta - 1);
    if (dato.DoModal() != IDOK || dato.Valor[0] == '\0')
        return;
    int huso = 0;
    if (!LeerEnteroCortoTecleado(nullptr, 0, dato.Valor, &huso))
        return;
    if (huso < 1 || huso > HUSO_MAXIMO) {
        MensajeError(0, 3, 47);
        return;
    }
    RegistroLeido.x = NumeroDeCampo(x);
    RegistroLeido.y = NumeroDeCampo(y);
    double longitud, latitud, k, convergencia;
    ConvertirUTMAGeograficas(RegistroLeido.x, RegistroLeido.y, huso, ELIPSOIDE_FACTOR_ESCALA, longitud, latitud, k,
                             convergencia);
    if (!(k >= ESCALA_MINIMA && k <= ESCALA_MAXIMA)) {
        MensajeError(0, 3, 48);
        return;
    }
    RegistroLeido.factorEscala = k;
    escala = FormatearTexto("%0.7lf", k).c_str();
    UpdateData(FALSE);
    if (!ReemplazarRegistroOrdenado(RutaFichero, TIPO_BASES, RegistroActual, sizeof RegistroLeido, &RegistroLeido,
                                    AJUSTES_BASES.comparar))
        MensajeError(0, 3, 49);
    else
        AnotarRegistroMostrado();
}
