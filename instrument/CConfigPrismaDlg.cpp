/*
 * Maintains two things kept apart on disk: the prism constant in the configuration file and the
 * pole heights in a text file. Insert and delete change only the vector in memory and redraw the
 * list from it, so row i of the list is element i of the vector. OnOK is where both are written,
 * the constant through a freshly loaded local record. The live record is reloaded at the end.
 */
#include "instrument/CConfigPrismaDlg.h"

#include <cstring>
#include <string>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "platform/Files.h"

BEGIN_MESSAGE_MAP(CConfigPrismaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CP_INSERTAR, OnInsertar)
    ON_BN_CLICKED(IDC_CP_BORRAR, OnBorrar)
END_MESSAGE_MAP()

namespace {

// The name is appended without a separator, so CarpetaPrograma has to end in one.
std::string RutaJalones() { return std::string(CarpetaPrograma) + "jalon.dat"; }

} // namespace

int InsertarJalon(VectorOrdenable<double>& jalones, const char* texto)
{
    // Every measuring screen offers the list: only heights a pole can have.
    // An empty text is a pole of 0.
    double altura = 0.0;
    if (texto[0] != '\0' && !LeerAlturaTecleada(nullptr, 0, texto, &altura))
        return 0;
    // With 1.3 and 2.0 in the list, typing 1.5 gives 1.3, 1.5, 2.0. Typing 1.5 again changes
    // nothing but still answers 1, so the dialog clears the field as after any accepted height.
    jalones.AnadirSinRepetir(altura);
    jalones.OrdenarCreciente();
    return 1;
}

int EscribirFicheroJalones(const Vector<double>& jalones)
{
    // The whole text is built first, 1.5 becoming the line "1.500", so that the file is replaced
    // in a single call.
    std::string texto;
    for (int i = 0; i < jalones.NumElementos(); ++i)
        texto += FormatearTexto("%0.3lf\n", jalones.ElementoConst(i));
    if (!ostrel::platform::ReplaceFileContents(RutaJalones(), texto)) {
        MensajeError(2, 8, 110, RutaJalones().c_str());
        return 0;
    }
    return 1;
}

// The search is case-sensitive: the driver name has to contain "topcon" in lower case, at any
// position.
bool AvisoPrismaTopcon(const char* estacion) { return std::strstr(estacion, "topcon") != nullptr; }

CConfigPrismaDlg::CConfigPrismaDlg(CWnd* padre) : CDialogoBRENZO(IDD_CONFIG_PRISMA, padre) {}

void CConfigPrismaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CP_LISTA, lista);
    DDX_Text(dx, IDC_CP_NUEVA_ALTURA, nuevaAltura);
    DDX_Text(dx, IDC_CP_CONSTANTE, constante);
}

void CConfigPrismaDlg::LeerJalones()
{
    // Notes how the reading went together with the path; OnOK asks Entera() before it dares to
    // overwrite the file.
    JalonesEnteros.Anotar(LeerFicheroJalones(Jalones), RutaJalones().c_str());
}

int CConfigPrismaDlg::GuardarJalones() { return EscribirFicheroJalones(Jalones); }

void CConfigPrismaDlg::RellenarLista()
{
    lista.ResetContent();
    for (int i = 0; i < Jalones.NumElementos(); ++i)
        lista.AddString(FormatearTexto("%0.3lf", Jalones[i]).c_str());
}

BOOL CConfigPrismaDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(2, 1, 68));
    CDialogoBRENZO::OnInitDialog();
    SetWindowText(LeeMensaje(2, 1, 53));
    LeerJalones();
    Configuracion_t local{};
    if (!CargarConfiguracion(&local))
        return TRUE;
    constante = TextoValorGuardado(local.CtePrisma, 3);
    RellenarLista();
    SetDlgItemText(IDC_CP_GRUPO_JALON, LeeMensaje(2, 1, 54));
    SetDlgItemText(IDC_CP_INSERTAR, LeeMensaje(2, 1, 56));
    SetDlgItemText(IDC_CP_BORRAR, LeeMensaje(2, 1, 57));
    SetDlgItemText(IDC_CP_ETIQUETA_VALOR, LeeMensaje(2, 1, 55));
    SetDlgItemText(IDC_CP_METROS, LeeMensaje(2, 9, 218));
    // The reminder is part of the dialog's template, so it has to be hidden for the other drivers.
    if (!AvisoPrismaTopcon(local.Estacion))
        GetDlgItem(IDC_CP_AVISO_TOPCON)->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CConfigPrismaDlg::OnInsertar()
{
    // Reads the constant as well as the height. Without it the UpdateData(FALSE) below would put
    // back the old constant over one just typed.
    UpdateData(TRUE);
    if (!InsertarJalon(Jalones, nuevaAltura)) {
        // Leaving before the field is emptied keeps the refused text there to be corrected.
        GotoDlgCtrl(GetDlgItem(IDC_CP_NUEVA_ALTURA));
        return;
    }
    RellenarLista();
    nuevaAltura.Empty();
    GotoDlgCtrl(GetDlgItem(IDC_CP_NUEVA_ALTURA));
    UpdateData(FALSE);
}

void CConfigPrismaDlg::OnBorrar()
{
    // Saves what is half typed in both fields from being overwritten by the transfer at the end.
    UpdateData(TRUE);
    const int fila = lista.GetCurSel();
    // GetCurSel gives -1 with no row selected; the list is then just redrawn.
    if (fila >= 0 && fila < Jalones.NumElementos())
        Jalones.Eliminar(fila, 1);
    RellenarLista();
    GotoDlgCtrl(GetDlgItem(IDC_CP_NUEVA_ALTURA));
    UpdateData(FALSE);
}

void CConfigPrismaDlg::OnOK()
{
    UpdateData(TRUE);
    Configuracion_t local{};
    if (!CargarConfiguracion(&local))
        return;
    if (!LeerNumeroTecleado(constante, &local.CtePrisma)) {
        GotoDlgCtrl(GetDlgItem(IDC_CP_CONSTANTE));
        return;
    }
    // A constant of exactly 0 needs a confirmation; answering no returns to the dialog with
    // nothing written.
    if (local.CtePrisma == 0.0 && !PreguntaSiNo(2, 9, 219))
        return;
    if (!GuardarConfiguracion(local)) {
        MensajeError(2, 6, 30);
        return;
    }
    // The constant is already on file at this point. If the heights fail, the dialog stays open
    // and the next accept writes both again.
    if (JalonesEnteros.Entera() && !GuardarJalones())
        return;
    // The edits were made on a local copy, so the running program sees the new constant only after
    // this reload.
    CargarConfiguracion(&ConfiguracionActual);
    CDialogoBRENZO::OnOK();
}
