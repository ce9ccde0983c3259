/*
 * Lets the user pick one base from a bases file. The caller runs CargarBasesProyecto before
 * showing the dialog, so the bases are in memory before the list control exists, and OnInitDialog
 * then fills the list from them. Choosing another file reloads the same vector and drops the pick.
 * List rows and vector indices must match, because a selected row is used directly as an index.
 */
#include "instrument/CSeleccionBaseDlg.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "data/FicheroProyecto.h"
#include "data/SeleccionFichero.h"
#include "platform/WaitCursor.h"

BEGIN_MESSAGE_MAP(CSeleccionBaseDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_SB_FICHERO, OnFichero)
    ON_LBN_SELCHANGE(IDC_SB_LISTA, OnCambioSeleccion)
    ON_BN_CLICKED(IDC_SB_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

// Zeroing leaves the name empty, which OnOK takes as nothing picked.
void Vaciar(Bse_t& base) { std::memset(&base, 0, sizeof base); }

CString NombreFichero(const char* ruta)
{
    char nombre[257];
    return NombreSinCarpeta(nombre, ruta);
}

} // namespace

CSeleccionBaseDlg::CSeleccionBaseDlg(CWnd* padre) : CDialogoBRENZO(IDD_SELECCION_BASE, padre)
{
    Vaciar(BaseSeleccionada);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(1, 8, 34));
}

void CSeleccionBaseDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_SB_LISTA, lista);
    DDX_Text(dx, IDC_SB_NOMBRE_FICHERO, nombreFichero);
    DDX_Text(dx, IDC_SB_X, textoX);
    DDX_Text(dx, IDC_SB_Y, textoY);
    DDX_Text(dx, IDC_SB_Z, textoZ);
}

// Having no bases file in the project is not a failure: it returns 1 with an empty list and a
// message in place of the file name, and a file can still be chosen in the dialog. Only a file
// that cannot be read gives 0.
int CSeleccionBaseDlg::CargarBasesProyecto()
{
    Vaciar(BaseSeleccionada);
    char ruta[256] = {};
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1) {
        std::strcpy(rutaBases, ruta);
        nombreFichero = NombreFichero(rutaBases);
        return LeerBases();
    }
    bases.Vaciar();
    rutaBases[0] = '\0';
    nombreFichero = LeeMensaje(1, 6, 13);
    return 1;
}

int CSeleccionBaseDlg::LeerBases()
{
    bases.Vaciar();
    // The first load happens before the window is created, when there is no list to empty.
    if (lista.GetSafeHwnd())
        lista.ResetContent();
    BeginWaitCursor();
    const int leido = LeerFicheroBases(bases, rutaBases);
    EndWaitCursor();
    if (!leido) {
        bases.Vaciar();
        MensajeError(0, 4, 34);
        return 0;
    }
    return 1;
}

int CSeleccionBaseDlg::ElegirBase(int fila)
{
    // With no row selected the list box answers -1, which is rejected here together with rows past
    // the end.
    if (fila < 0 || fila >= bases.NumElementos())
        return 0;
    const Bse_t& b = bases[fila];
    // The record is copied, so the pick does not depend on the vector, which is emptied when
    // another file is read.
    std::strcpy(BaseSeleccionada.nombre, b.nombre);
    std::strcpy(BaseSeleccionada.texto, b.texto);
    BaseSeleccionada.factorEscala = b.factorEscala;
    BaseSeleccionada.x = b.x;
    BaseSeleccionada.y = b.y;
    BaseSeleccionada.z = b.z;
    textoX = FormatearTexto("%0.3lf", b.x);
    textoY = FormatearTexto("%0.3lf", b.y);
    textoZ = FormatearTexto("%0.3lf", b.z);
    return 1;
}

BOOL CSeleccionBaseDlg::OnInitDialog()
{
    CDialogoBRENZO::OnInitDialog();
    RellenarLista();
    if (mostrarBotonFichero == 0)
        GetDlgItem(IDC_SB_FICHERO)->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
    return TRUE;
}

void CSeleccionBaseDlg::RellenarLista()
{
    lista.ResetContent();
    // InsertString places each name at the given position without sorting, which keeps row i equal
    // to bases[i].
    for (int i = 0; i < bases.NumElementos(); ++i)
        lista.InsertString(i, bases[i].nombre);
}

void CSeleccionBaseDlg::OnCambioSeleccion()
{
    if (ElegirBase(lista.GetCurSel()))
        UpdateData(FALSE);
}

void CSeleccionBaseDlg::OnFichero()
{
    UpdateData(TRUE);
    char titulo[256] = {};
    char ruta[256] = {};
    if (!SeleccionarFichero(titulo, ruta, "Bases", "bse", 1, nullptr, 0, nullptr))
        return;
    std::strcpy(rutaBases, ruta);
    if (!LeerBases())
        return;
    // The earlier pick belonged to the previous file. Clearing it makes OnOK ask for a new one.
    Vaciar(BaseSeleccionada);
    textoX.Empty();
    textoY.Empty();
    textoZ.Empty();
    nombreFichero = NombreFichero(rutaBases);
    RellenarLista();
    UpdateData(FALSE);
}

void CSeleccionBaseDlg::OnOK()
{
    if (BaseSeleccionada.nombre[0] == '\0') {
        MensajeAviso(0, 4, 62);
        return;
    }
    CDialogoBRENZO::OnOK();
}
