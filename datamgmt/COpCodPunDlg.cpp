#include "datamgmt/COpCodPunDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

BEGIN_MESSAGE_MAP(COpCodPunDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_BDC_ANTERIOR, OnCodigoAnterior)
    ON_BN_CLICKED(IDC_BDC_SIGUIENTE, OnCodigoSiguiente)
    ON_BN_CLICKED(IDC_BDC_BORRAR, OnBorrarCodigo)
    ON_BN_CLICKED(IDC_BDC_NUEVO, OnNuevoCodigo)
    ON_CBN_SELCHANGE(IDC_BDC_TIPO, OnCambioTipo)
END_MESSAGE_MAP()

namespace {

constexpr int BMP_NUEVO = 329;
constexpr int BMP_BORRAR = 331;
constexpr int TIPO_LINEA = 1;
// Widths of the definition's texts in the library record.
constexpr std::size_t ANCHO_TEXTO = 255;

// Names without extension of the block files of the folder, in the order
// the combo lists them.
std::vector<std::string> BloquesDeCarpeta(const char* carpeta)
{
    std::vector<std::string> nombres = ostrel::platform::ListFolder(carpeta, "*.flx");
    for (std::string& n : nombres)
        n.erase(n.rfind('.'));
    return nombres;
}

bool EstaEnLista(const std::vector<std::string>& nombres, const char* nombre)
{
    for (const std::string& n : nombres)
        if (ostrel::platform::CompareNoCase(n.c_str(), nombre) == 0)
            return true;
    return false;
}

} // namespace

COpCodPunDlg::COpCodPunDlg(CWnd* padre) : CDialogoBRENZO(IDD_OP_COD_PUN, padre), Codigos(128)
{
    CarpetaBloques[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void COpCodPunDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_BDC_NUEVO, botonNuevo);
    DDX_Control(dx, IDC_BDC_BORRAR, botonBorrar);
    DDX_Control(dx, IDC_BDC_TIPO, comboTipo);
    DDX_Control(dx, IDC_BDC_BLOQUE, comboBloque);
    DDX_Text(dx, IDC_BDC_COLOR, TextoColor);
    DDX_Text(dx, IDC_BDC_CAPA, TextoCapa);
    DDX_Text(dx, IDC_BDC_CODIGO, TextoCodigo);
    DDX_Text(dx, IDC_BDC_ELEMENTO, TextoElemento);
    DDX_Text(dx, IDC_BDC_SUFIJO, TextoSufijo);
    DDX_Check(dx, IDC_BDC_ADICIONAR, AdicionarCodigos);
}

BOOL COpCodPunDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 70));
    CDialogoBRENZO::OnInitDialog();
    botonNuevo.LoadBitmaps(BMP_NUEVO, 0, BMP_NUEVO);
    botonBorrar.LoadBitmaps(BMP_BORRAR, 0, BMP_BORRAR);
    // A program folder too long for the buffer has no block folder to list.
    if (std::snprintf(CarpetaBloques, sizeof CarpetaBloques, "%sBloques/", CarpetaPrograma)
        >= static_cast<int>(sizeof CarpetaBloques))
        CarpetaBloques[0] = '\0';

    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion)) {
        CDialogoBRENZO::OnCancel();
        return TRUE;
    }
    TextoSufijo = configuracion.SufCodigo;
    AdicionarCodigos = configuracion.CheckCod;

    char ruta[256] = "";
    if (RutaCodigos(ruta)) {
        // The library is rewritten from what was read: a line passed over would be lost.
        bibliotecaEntera.Leer([&](LineasNoLeidas& noLeidas) { return LeerBibliotecaCodigos(NumCodigos, Codigos, ruta, &noLeidas); },
                              ruta);
    }
    NumCodigos = Codigos.NumElementos();

    CodigoActual = 0;
    TextoElemento.Empty();
    if (NumCodigos == 0)
        NuevoCodigo = 1;
    MostrarCodigoActual();

    SetDlgItemText(IDC_BDC_ETIQUETA_CODIGO, LeeMensaje(0, 1, 71));
    SetDlgItemText(IDC_BDC_ETIQUETA_TIPO, LeeMensaje(0, 1, 72));
    SetDlgItemText(IDC_BDC_ETIQUETA_COLOR, LeeMensaje(0, 1, 73));
    SetDlgItemText(IDC_BDC_ELEMENTO, LeeMensaje(0, 1, 74));
    SetDlgItemText(IDC_BDC_ETIQUETA_CAPA, LeeMensaje(0, 1, 75));
    UpdateData(FALSE);
    return TRUE;
}

void COpCodPunDlg::AjustarBloque(int tipo)
{
    const bool linea = tipo == TIPO_LINEA;
    comboBloque.EnableWindow(linea ? FALSE : TRUE);
    if (linea)
        TextoElemento.Empty();
    else
        TextoElemento = LeeMensaje(0, 1, 74);
}

void COpCodPunDlg::MostrarCodigoActual()
{
    // With no definition left the form is an empty new one, its combos
    // filled so that a type can be chosen.
    def_codigo_t vacia{};
    const def_codigo_t& d = NumCodigos > 0 ? Codigos[CodigoActual] : vacia;

    TextoCodigo = d.codigo;
    comboTipo.ResetContent();
    comboTipo.AddString(LeeMensaje(0, 4, 64));
    comboTipo.AddString(LeeMensaje(0, 6, 70));
    comboTipo.SetCurSel(d.tipo == TIPO_LINEA ? 1 : 0);

    comboBloque.ResetContent();
    int elegido = -1;
    const std::vector<std::string> bloques = BloquesDeCarpeta(CarpetaBloques);
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        comboBloque.AddString(bloques[i].c_str());
        if (elegido < 0 && d.texto[0] != '\0' && ostrel::platform::CompareNoCase(bloques[i].c_str(), d.texto) == 0)
            elegido = static_cast<int>(i);
    }
    comboBloque.SetCurSel(elegido);

    char color[16];
    std::snprintf(color, sizeof color, "%d", d.color);
    TextoColor = color;
    TextoCapa = d.capa;
    AjustarBloque(d.tipo);
    UpdateData(FALSE);
}

int COpCodPunDlg::GuardarCodigoActual()
{
    UpdateData(TRUE);
    def_codigo_t d{};
    // Cut to its field, a long code could become another code.
    const CString& capa = TextoCapa.IsEmpty() ? TextoCodigo : TextoCapa;
    if (TextoCodigo.Str().size() > ANCHO_TEXTO || capa.Str().size() > ANCHO_TEXTO) {
        MensajeError(0, 10, 61, TextoCodigo.Str().c_str(), static_cast<int>(ANCHO_TEXTO));
        return 0;
    }
    CopiarTexto(d.codigo, TextoCodigo.Str(), ANCHO_TEXTO);
    if (d.codigo[0] == '\0') {
        MensajeError(3, 1, 12);
        return 0;
    }
    CopiarTexto(d.capa, TextoCapa.IsEmpty() ? TextoCodigo.Str() : TextoCapa.Str(), ANCHO_TEXTO);
    // A blank in the code or the layer would split the definition's line in
    // the library file: refused here, where the user can still mend it.
    if (!EsCampoBibliotecaValido(d.codigo) || !EsCampoBibliotecaValido(d.capa)) {
        MensajeError(0, 10, 60, d.codigo);
        return 0;
    }
    d.numero = 1;
    // A colour that does not read whole as a number is refused, not taken as
    // the digits before the slip.
    if (!LeerEnteroTecleado(this, IDC_BDC_COLOR, TextoColor, &d.color, SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO))
        return 0;
    d.tipo = comboTipo.GetCurSel() == TIPO_LINEA ? TIPO_LINEA : 0;
    d.auxiliar1 = 1;
    if (d.tipo != TIPO_LINEA) {
        const int bloque = comboBloque.GetCurSel();
        if (bloque >= 0) {
            CString nombre;
            comboBloque.GetLBText(bloque, nombre);
            CopiarTexto(d.texto, nombre.Str(), ANCHO_TEXTO);
        } else if (!NuevoCodigo && NumCodigos > 0
                   && !EstaEnLista(BloquesDeCarpeta(CarpetaBloques), Codigos[CodigoActual].texto)) {
            // A block whose file is not in the folder (yet) is kept: looking
            // at a definition must not change it.
            std::memcpy(d.texto, Codigos[CodigoActual].texto, sizeof d.texto);
        }
    }

    if (NuevoCodigo || NumCodigos == 0) {
        Codigos.Anadir(d);
        NumCodigos = Codigos.NumElementos();
        CodigoActual = NumCodigos - 1;
        // Stored once: a later store replaces it instead of adding it again.
        NuevoCodigo = 0;
    } else {
        Codigos[CodigoActual] = d;
    }
    return 1;
}

void COpCodPunDlg::Navegar(int paso)
{
    if (!GuardarCodigoActual())
        return;
    CodigoActual += paso;
    if (CodigoActual >= NumCodigos)
        CodigoActual = NumCodigos - 1;
    if (CodigoActual < 0)
        CodigoActual = 0;
    MostrarCodigoActual();
    NuevoCodigo = 0;
}

void COpCodPunDlg::OnCodigoSiguiente() { Navegar(1); }
void COpCodPunDlg::OnCodigoAnterior() { Navegar(-1); }

void COpCodPunDlg::OnNuevoCodigo()
{
    // The definition shown is stored first: its edits are not lost.
    if (!NuevoCodigo && !GuardarCodigoActual())
        return;
    UpdateData(TRUE);
    TextoCapa.Empty();
    TextoCodigo.Empty();
    TextoColor = "0";
    NuevoCodigo = 1;
    UpdateData(FALSE);
}

void COpCodPunDlg::OnBorrarCodigo()
{
    // While a new definition is typed, "Borrar" drops what was typed; the
    // stored definition behind it stays.
    if (NuevoCodigo) {
        NuevoCodigo = NumCodigos == 0 ? 1 : 0;
        MostrarCodigoActual();
        return;
    }
    if (NumCodigos == 0)
        return;
    Codigos.Eliminar(CodigoActual, 1);
    NumCodigos = Codigos.NumElementos();
    if (CodigoActual > NumCodigos - 1)
        CodigoActual = NumCodigos > 0 ? NumCodigos - 1 : 0;
    NuevoCodigo = NumCodigos == 0 ? 1 : 0;
    MostrarCodigoActual();
}

void COpCodPunDlg::OnCambioTipo()
{
    // A new definition is not stored for a change of type: only its block
    // choice follows the type.
    if (NuevoCodigo) {
        UpdateData(TRUE);
        AjustarBloque(comboTipo.GetCurSel());
        UpdateData(FALSE);
        return;
    }
    if (GuardarCodigoActual())
        MostrarCodigoActual();
}

void COpCodPunDlg::OnOK()
{
    const int eraNuevo = NuevoCodigo;
    if (!GuardarCodigoActual())
        return;
    if (eraNuevo) {
        MostrarCodigoActual();
        NuevoCodigo = 0;
        return;
    }
    char ruta[256] = "";
    if (!RutaCodigos(ruta))
        return;
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    CopiarTexto(configuracion.SufCodigo, TextoSufijo.Str(), sizeof configuracion.SufCodigo - 1);
    configuracion.CheckCod = AdicionarCodigos;
    if (!GuardarConfiguracion(configuracion)) {
        MensajeError(2, 6, 30);
        return;
    }
    // A library not read whole is left as it is (the user was told when it
    // opened), and one another program wrote since unless the user gives up
    // that change.
    if (bibliotecaEntera.PuedeReescribir() && !EscribirBibliotecaCodigos(NumCodigos, Codigos, ruta)) {
        MensajeError(0, 5, 63, ruta);
        return;
    }
    CDialogoBRENZO::OnOK();
}
