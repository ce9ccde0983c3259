#include "common/CPuntosSeleccionarDlg.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "data/Proyecto.h"
#include "platform/TextCompare.h"

namespace {

int EnteroInicial(const char* nombre)
{
    if (!std::isdigit(static_cast<unsigned char>(nombre[0])))
        return 0;
    // A number no range can name counts as a name without one.
    const long valor = ValorNumericoNombre(nombre);
    return valor > INT_MAX ? 0 : static_cast<int>(valor);
}

} // namespace

void MarcarPuntos(Vector<Pun_t>& puntos, const char* marca)
{
    for (int i = 0; i < puntos.NumElementos(); ++i)
        CopiarTexto(puntos[i].marca, marca, sizeof puntos[i].marca - 1);
}

void MarcarPorNumeros(Vector<Pun_t>& puntos, int a, int b)
{
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        const int n = EnteroInicial(puntos[i].nombre);
        if (n >= a && n <= b)
            std::strcpy(puntos[i].marca, "1");
    }
}

void MarcarPorCodigo(Vector<Pun_t>& puntos, const char* codigo)
{
    Vector<codigo_t> codigos;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        SepararListaCodigos(puntos[i].codigo, codigos);
        for (int k = 0; k < codigos.NumElementos(); ++k) {
            char* c = codigos[k].texto;
            RecortarCodigo(c);
            QuitarSufijoCodigo(c);
            if (ostrel::platform::CompareNoCase(c, codigo) == 0) {
                std::strcpy(puntos[i].marca, "1");
                break;
            }
        }
    }
}

int ContarMarcados(const Vector<Pun_t>& puntos)
{
    int n = 0;
    for (int i = 0; i < puntos.NumElementos(); ++i)
        if (std::strcmp(puntos[i].marca, "1") == 0)
            ++n;
    return n;
}

BEGIN_MESSAGE_MAP(CPuntosSeleccionarDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_SP_SELEC_NUMEROS, OnSeleccionarNumeros)
    ON_BN_CLICKED(IDC_SP_SELEC_CODIGO, OnSeleccionarCodigo)
    ON_BN_CLICKED(IDC_SP_LIMPIAR, OnLimpiar)
    ON_BN_CLICKED(IDC_SP_TODOS, OnTodos)
END_MESSAGE_MAP()

CPuntosSeleccionarDlg::CPuntosSeleccionarDlg(CWnd* padre)
    : CDialogoBRENZO(IDD_SELECCIONAR_PUNTOS, padre), NumFinal("0"), NumInicial("0")
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CPuntosSeleccionarDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_SP_CODIGOS, ListaCodigos);
    DDX_Text(dx, IDC_SP_NUM_FINAL, NumFinal);
    DDX_Text(dx, IDC_SP_NUM_INICIAL, NumInicial);
    DDX_Text(dx, IDC_SP_CONTADOR, TextoContador);
}

BOOL CPuntosSeleccionarDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 2, 56));
    CDialogoBRENZO::OnInitDialog();
    char ruta[256];
    if (LeerRutaProyecto(ruta, 4, ProyectoActual) != 1) {
        MensajeError(0, 4, 25);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    PuntosEnteros.Anotar(LeerFicheroPuntos(Puntos, ruta), ruta);
    segundosTextos.clear();
    for (int i = 0; i < Puntos.NumElementos(); ++i)
        segundosTextos.push_back(Puntos[i].marca);

    ListaCodigos.ResetContent();
    char biblioteca[256];
    if (RutaCodigos(biblioteca) && LeerBibliotecaCodigos(NumCodigos, Codigos, biblioteca))
        for (int i = 0; i < NumCodigos; ++i)
            ListaCodigos.AddString(Codigos[i].codigo);
    OnLimpiar();

    SetDlgItemText(IDC_SP_GRUPO_NUMEROS, LeeMensaje(0, 2, 57));
    SetDlgItemText(IDC_SP_GRUPO_CODIGOS, LeeMensaje(0, 2, 58));
    SetDlgItemText(IDC_SP_ETIQUETA_INICIAL, LeeMensaje(0, 2, 59));
    SetDlgItemText(IDC_SP_ETIQUETA_FINAL, LeeMensaje(0, 2, 60));
    SetDlgItemText(IDC_SP_ETIQUETA_CODIGO, LeeMensaje(0, 1, 63));
    SetDlgItemText(IDC_SP_LIMPIAR, LeeMensaje(0, 2, 61));
    SetDlgItemText(IDC_SP_TODOS, LeeMensaje(0, 2, 63));
    UpdateData(FALSE);
    return TRUE;
}

const char* CPuntosSeleccionarDlg::SegundoTexto(int i) const
{
    return i >= 0 && i < static_cast<int>(segundosTextos.size()) ? segundosTextos[static_cast<std::size_t>(i)].c_str()
                                                                 : "";
}

void CPuntosSeleccionarDlg::OnSeleccionarNumeros()
{
    UpdateData(TRUE);
    if (NumInicial.IsEmpty() || NumFinal.IsEmpty())
        return;
    double a = 0.0, b = 0.0;
    if (!LeerCamposTecleados(this, {{.id = IDC_SP_NUM_INICIAL, .texto = NumInicial, .valor = &a, .entero = 1},
                                    {.id = IDC_SP_NUM_FINAL, .texto = NumFinal, .valor = &b, .entero = 1}}))
        return;
    if (b < a)
        return;
    MarcarPorNumeros(Puntos, static_cast<int>(a), static_cast<int>(b));
    ActualizarContador();
}

void CPuntosSeleccionarDlg::OnSeleccionarCodigo()
{
    char codigo[257];
    ListaCodigos.GetWindowText(codigo, sizeof codigo);
    MarcarPorCodigo(Puntos, codigo);
    ActualizarContador();
}

void CPuntosSeleccionarDlg::OnLimpiar()
{
    MarcarPuntos(Puntos, "0");
    ActualizarContador();
}

void CPuntosSeleccionarDlg::OnTodos()
{
    MarcarPuntos(Puntos, "1");
    ActualizarContador();
}

void CPuntosSeleccionarDlg::ActualizarContador()
{
    UpdateData(TRUE);
    char texto[300];
    std::snprintf(texto, sizeof texto, "%d %s", ContarMarcados(Puntos), LeeMensaje(0, 6, 25));
    TextoContador = texto;
    UpdateData(FALSE);
}

void CPuntosSeleccionarDlg::OnCancel()
{
    OnLimpiar();
    CDialogoBRENZO::OnCancel();
}
