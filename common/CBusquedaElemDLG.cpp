/*
 * Finds one record of a data file, by list or by key, and leaves its index in Encontrado. The
 * caller sets TipoFichero and RutaFichero, and optionally a table in memory, before opening the
 * dialog, because OnInitDialog fills the list from them. TipoFichero then selects the record
 * reader, the key check and the search. A choice ends the dialog with FIN_BUSQUEDA, not IDOK; a
 * mere click on a row also sets Encontrado, so its value counts only together with that code.
 */
#include "common/CBusquedaElemDLG.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroBases.h"
#include "data/FicheroEje.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "data/FicheroRasante.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "road/Transversal.h"

namespace {

std::string Pk(double valor)
{
    char pk[64];
    std::snprintf(pk, sizeof pk, "%0.3lf", valor);
    return pk;
}

// Brings a chainage read as text to three decimals: "1250.5" becomes "1250.500", and a text that
// is no number becomes "0.000".
std::string Pk(const std::string& texto)
{
    return Pk(std::atof(texto.c_str()));
}

} // namespace

BEGIN_MESSAGE_MAP(CBusquedaElemDLG, CDialogoBRENZO)
    ON_LBN_SELCHANGE(IDC_BE_LISTA, OnSelchangeLista)
    ON_LBN_DBLCLK(IDC_BE_LISTA, OnDblclkLista)
    ON_BN_CLICKED(IDC_BE_BUSCAR, OnBuscar)
END_MESSAGE_MAP()

CBusquedaElemDLG::CBusquedaElemDLG(CWnd* padre) : CDialogoBRENZO(IDD_BUSQUEDA_ELEMENTOS, padre)
{
    // Only the first byte is set, which makes the path empty until the caller fills it in.
    RutaFichero[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CBusquedaElemDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_BE_LISTA, Lista);
    DDX_Text(dx, IDC_BE_ETIQUETA, Etiqueta);
    DDX_Text(dx, IDC_BE_CLAVE, Clave);
}

BOOL CBusquedaElemDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 38));
    CDialogoBRENZO::OnInitDialog();
    GetDlgItem(IDC_BE_ETIQUETA)->ShowWindow(SW_HIDE);
    RellenarLista();
    SetDlgItemText(IDC_BE_BUSCAR, LeeMensaje(0, 1, 37));
    UpdateData(FALSE);
    return TRUE;
}

void CBusquedaElemDLG::RellenarLista()
{
    int n = ContarRegistros(RutaFichero);
    // A table in memory may differ from the file while it is being edited, so its own count
    // replaces the file's.
    if (TipoFichero == 5 && Transversales)
        n = Transversales->puntos.NumElementos();
    else if (TipoFichero == 1 && TablaEje)
        n = TablaEje->NumElementos();
    std::string texto;
    for (int i = 0; i < n; ++i) {
        texto.clear();
        TextoRegistro(texto, i);
        // A row is inserted even when its record could not be read and the text is empty. The row
        // number is used as the record index later, so leaving one out would shift all the rows
        // after it.
        Lista.InsertString(i, texto.c_str());
    }
}

bool CBusquedaElemDLG::TextoRegistro(std::string& texto, int i)
{
    std::string t[7];
    texto.clear();
    switch (TipoFichero) {
    case 0:
        if (MostrarBase(t, RutaFichero, i))
            texto = t[0];
        break;
    case 1: {
        if (TablaEje) {
            texto = Pk((*TablaEje)[i].pk);
            break;
        }
        char buffers[9][256];
        char* textos[9];
        // MostrarEje writes through an array of char pointers instead of strings, so it is lent
        // nine local buffers; only the first text is used.
        for (int k = 0; k < 9; ++k)
            textos[k] = buffers[k];
        if (MostrarEje(textos, RutaFichero, i))
            texto = textos[0];
        break;
    }
    case 2:
        if (MostrarRasante(t, RutaFichero, i))
            texto = Pk(t[0]);
        break;
    case 3:
        if (MostrarPeralte(t, RutaFichero, i))
            texto = Pk(t[0]);
        break;
    case 4:
        if (MostrarPunto(t, RutaFichero, i))
            texto = t[0];
        break;
    case 5:
        // The editor's set in memory when given, else the file.
        if (Transversales ? Transversales->MostrarPunto(t, i) : MostrarPuntoTransversal(t, RutaFichero, i))
            texto = t[0] + " " + t[1];
        break;
    case 7: {
        if (!MostrarLevantamiento(t, RutaFichero, i))
            return false;
        const char* prefijos[] = {"Pos. - ", "Est. - ", "Punto - "};
        // The record's type picks the prefix: "1" gives "Est. - ", while a value outside 0 to 2,
        // such as 7, falls back to "Punto - ". At most 32 characters of the second text follow.
        const int tipo = std::atoi(t[0].c_str());
        texto = std::string(prefijos[tipo >= 0 && tipo <= 2 ? tipo : 2]) + t[1].substr(0, 32);
        break;
    }
    case 8:
        if (MostrarPerfil(t, RutaFichero, i))
            texto = t[0] + " " + t[1];
        break;
    default:
        break;
    }
    return true;
}

void CBusquedaElemDLG::OnSelchangeLista()
{
    Encontrado = Lista.GetCurSel();
    std::string texto;
    TextoRegistro(texto, Encontrado);
    // Copies the row's text into the key edit, where it can serve as the start of a search.
    Clave = texto.c_str();
    UpdateData(FALSE);
}

void CBusquedaElemDLG::OnDblclkLista()
{
    Encontrado = Lista.GetCurSel();
    EndDialog(FIN_BUSQUEDA);
}

void CBusquedaElemDLG::OnOK()
{
    // Accepts the row already selected and does not look up a typed key. With nothing selected
    // Encontrado is still -1 and the dialog stays open.
    if (Encontrado >= 0)
        EndDialog(FIN_BUSQUEDA);
}

// The key as its file kind takes it: a name, a point number or a chainage,
// the chainage into `pk`.
bool CBusquedaElemDLG::ClaveValida(double* pk)
{
    switch (TipoFichero) {
    case 0:
    case 7:
        return ValidarCampoNumerico(Clave, CAMPO_NOMBRE_FICHERO, 1, SIN_LIMITE_ENTERO, SIN_LIMITE_REAL, 32,
                                    SIN_LIMITE_ENTERO, SIN_LIMITE_REAL);
    case 4: {
        // Only the validity of the number matters here; its value is dropped, since Buscar looks
        // the point up by the text in Clave.
        int numero = 0;
        return LeerNumeroPuntoTecleado(this, IDC_BE_CLAVE, Clave, &numero);
    }
    case 1:
    case 2:
    case 3:
    case 5:
    case 8:
        return LeerRealTecleado(this, IDC_BE_CLAVE, Clave, pk);
    default:
        return true;
    }
}

int CBusquedaElemDLG::Buscar(int& indice, double pk)
{
    char clave[33];
    // Used by kinds 2 and 3, whose searches take the chainage as text, cut here to 32 characters;
    // the other kinds search by Clave or by the parsed pk.
    CopiarTexto(clave, Clave.GetString(), sizeof clave - 1);
    switch (TipoFichero) {
    case 0: return BuscarBaseEnFichero(Clave, RutaFichero, indice);
    case 1:
        return TablaEje ? BuscarPkCercanoFilas(pk, *TablaEje, &indice) : BuscarPkCercanoEje(pk, RutaFichero, &indice);
    case 2: return BuscarPkAnteriorRasante(clave, RutaFichero, indice);
    case 3: return BuscarPkAnteriorPeralte(clave, RutaFichero, &indice);
    case 4: return BuscarPuntoPorNombreYCodigo(Clave, "", RutaFichero, indice);
    case 5:
        // The range is given by its first and last index, not by a count: 12 points are searched
        // from 0 to 11.
        return Transversales ? BuscarPkEnIntervalo(pk, Transversales->puntos, &indice, 0,
                                                   Transversales->puntos.NumElementos() - 1)
                             : 0;
    case 7: return BuscarRegistroLevantamiento(Clave, RutaFichero, indice);
    default: return 0;
    }
}

void CBusquedaElemDLG::OnBuscar()
{
    // ClaveValida and Buscar read the member Clave, so the edit has to be pulled before either
    // runs.
    UpdateData(TRUE);
    double pk = 0.0;
    if (!ClaveValida(&pk)) {
        GetDlgItem(IDC_BE_CLAVE)->SetFocus();
        return;
    }
    // Starts negative so that a search which reports success without setting an index is still
    // treated as not found.
    int indice = -10;
    if (Buscar(indice, pk) && indice >= 0) {
        Encontrado = indice;
        EndDialog(FIN_BUSQUEDA);
        return;
    }
    // The dialog stays open and Encontrado keeps its value, so another key can be tried.
    MensajeError(0, 3, 2);
}
