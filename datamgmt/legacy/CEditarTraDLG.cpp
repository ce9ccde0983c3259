/*
 * Edits a cross-section file through a set held in memory: IniciarEstado reads the file whole or
 * starts on a blank point, and RegistroActual says which point the fields show, with -1 for a new
 * one. GuardarRegistro checks the fields and moves them into the set, which is sorted again after
 * an addition or a change, so indexes can shift. OnOK and OnSalir write the set back; OnOK stores
 * the shown fields first. OnBorrar works on the set too, but empties the file at once when the
 * last point goes.
 */
#include "datamgmt/legacy/CEditarTraDLG.h"

#include <cmath>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "common/CBusquedaElemDLG.h"
#include "data/LecturaEntera.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"

namespace {

constexpr int LONGITUD_CODIGO = 256;
// Negative results cannot be confused with IDOK or IDCANCEL.
constexpr int FIN_SALIR = -1000;
constexpr int FIN_SIN_PUNTOS = -2000;

// The set is written whole, so the settings of a file-record store are not used.
const AjustesEditor AJUSTES_TRANSVERSAL = {
    {0, 2, 31}, TIPO_TRANSVERSAL, sizeof(perfilpk_t), nullptr, IDC_ETR_PK,
    {0, 3, 79}, {0, 3, 81},       {0, 3, 79},         {0, 3, 81}, {0, 4, 46},
    "Seguro que desea\neliminar el registro?",
};

} // namespace

CEditarTraDLG::CEditarTraDLG(CWnd* padre) : CEditarRegistroDlg(IDD_EDITAR_TRANSVERSAL, AJUSTES_TRANSVERSAL, padre)
{
    RegistroActual = -1;
}

void CEditarTraDLG::DoDataExchange(CDataExchange* dx)
{
    CEditarRegistroDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_ETR_CODIGO, codigo);
    DDX_Text(dx, IDC_ETR_COTA, cota);
    DDX_Text(dx, IDC_ETR_PK, pk);
    DDX_Text(dx, IDC_ETR_DISTANCIA, distancia);
}

int CEditarTraDLG::Preparar()
{
    Transversales.puntos.Reiniciar();
    return 1;
}

void CEditarTraDLG::IniciarEstado()
{
    // Opening mode 1 does not read the file; with no points yet there is nothing to step through
    // or search, so those buttons are off.
    if (ModoApertura == 1) {
        RegistroActual = -1;
        CamposPorDefecto();
        UpdateData(FALSE);
        for (int id : {IDC_EDR_ANTERIOR, IDC_EDR_SIGUIENTE, IDC_EDR_BUSCAR})
            GetDlgItem(id)->EnableWindow(FALSE);
        for (int id : {IDC_EDR_NUEVO, IDC_EDR_SALIR})
            GetDlgItem(id)->EnableWindow(TRUE);
        return;
    }
    // A file not read whole gives no points (the user is told): the editor
    // ends before anything could be written over it.
    if (TransversalesLeidas.Anotar(Transversales.Leer(RutaFichero), RutaFichero) == 0 || Contar() == 0) {
        EndDialog(FIN_SIN_PUNTOS);
        return;
    }
    RegistroActual = 0;
    ActualizarNavegacion();
    MostrarRegistro();
}

int CEditarTraDLG::LeerTextos(int i)
{
    return Transversales.MostrarPunto(TextosRegistro, i);
}

void CEditarTraDLG::TextosACampos()
{
    // These positions must match the order in which MostrarPunto fills the texts.
    pk = TextosRegistro[0];
    distancia = TextosRegistro[1];
    cota = TextosRegistro[2];
    codigo = TextosRegistro[3];
}

int CEditarTraDLG::ValidarCampos()
{
    UpdateData(TRUE);
    // The chain stops at the first field that fails, and the numbers must pass before
    // ConstruirRegistro converts them.
    if (!(CampoReal(pk, IDC_ETR_PK) && CampoReal(distancia, IDC_ETR_DISTANCIA) && CampoReal(cota, IDC_ETR_COTA) &&
          CampoTexto(codigo, IDC_ETR_CODIGO, SIN_LIMITE_ENTERO, LONGITUD_CODIGO)))
        return 0;
    // The file takes a code as one field: one it would not give back is
    // refused here, with the dialog left as typed.
    perfilpk_t nuevo{};
    ConstruirRegistro(&nuevo);
    return PuntoTransversalEscribible(nuevo) && !ClaveDuplicada();
}

int CEditarTraDLG::BuscarClave(int& indice)
{
    // Chainage and offset together are the key: 100.000 with -3.500 and 100.000 with 3.500 are two
    // points. On an empty set the range is 0 to -1, which holds nothing.
    return Transversales.BuscarPkDesplazamiento(NumeroDeCampo(pk), NumeroDeCampo(distancia), &indice, 0, Contar() - 1);
}

void CEditarTraDLG::ConstruirRegistro(void* registro)
{
    perfilpk_t& p = *static_cast<perfilpk_t*>(registro);
    p.pk = NumeroDeCampo(pk);
    p.desplazamiento = NumeroDeCampo(distancia);
    p.cota = NumeroDeCampo(cota);
    CopiarTexto(p.codigo, codigo.GetString(), LONGITUD_CODIGO);
}

int CEditarTraDLG::RegistroCambiado(const void* leido, const void* nuevo)
{
    const perfilpk_t& a = *static_cast<const perfilpk_t*>(leido);
    const perfilpk_t& b = *static_cast<const perfilpk_t*>(nuevo);
    // Numeric differences up to the tolerance count as no change.
    return std::fabs(a.pk - b.pk) > TOLERANCIA_COMPARACION || std::fabs(a.desplazamiento - b.desplazamiento) > TOLERANCIA_COMPARACION ||
           std::fabs(a.cota - b.cota) > TOLERANCIA_COMPARACION || TextosDistintos(a.codigo, b.codigo);
}

void CEditarTraDLG::CamposPorDefecto()
{
    pk = "";
    codigo = "";
    cota = distancia = "0.000";
}

void CEditarTraDLG::FijarEtiquetas()
{
    FijarTextoControl(this, IDC_ETR_ETIQUETA_PK, LeeMensaje(0, 1, 93));
    FijarTextoControl(this, IDC_ETR_ETIQUETA_DISTANCIA, LeeMensaje(0, 1, 98));
    FijarTextoControl(this, IDC_ETR_ETIQUETA_COTA, LeeMensaje(0, 1, 99));
    FijarTextoControl(this, IDC_ETR_ETIQUETA_CODIGO, LeeMensaje(0, 1, 71));
}

int CEditarTraDLG::AnadirPunto(const perfilpk_t& punto)
{
    Transversales.puntos.Anadir(punto);
    Transversales.Ordenar();
    // Sorting may move the point away from the end, so its index is found again by key: appended
    // at 3 and sorted into 1, it answers 1.
    int indice = 0;
    Transversales.BuscarPkDesplazamiento(punto.pk, punto.desplazamiento, &indice, 0, Contar() - 1);
    return indice;
}

int CEditarTraDLG::GuardarRegistro()
{
    // Cleared on each call, so that MostrarGuardado does not report an earlier addition again. The
    // answer 0 means the point was refused; 1 lets the caller go on, also when nothing had
    // changed.
    anadido = 0;
    if (!ValidarCampos())
        return 0;
    std::memset(&puntoCampos, 0, sizeof puntoCampos);
    ConstruirRegistro(&puntoCampos);
    if (RegistroActual < 0) {
        // The new point is shown where the sorted set put it.
        RegistroActual = AnadirPunto(puntoCampos);
        anadido = 1;
        return 1;
    }
    if (RegistroActual >= Contar())
        return 0;
    RegistroLeido = Transversales.puntos[RegistroActual];
    // The fields show the point's numbers rounded: a point the user did not
    // change stays in the set as the file gave it, whatever its decimals.
    if (CamposComoMostrados(&puntoCampos) || !RegistroCambiado(&RegistroLeido, &puntoCampos))
        return 1;
    Transversales.puntos[RegistroActual] = puntoCampos;
    // An edited chainage or offset can change the point's place in the order.
    Transversales.Ordenar();
    return 1;
}

int CEditarTraDLG::MostrarGuardado()
{
    return anadido;
}

void CEditarTraDLG::OnNuevo()
{
    if (ValidarCampos()) {
        std::memset(&puntoCampos, 0, sizeof puntoCampos);
        ConstruirRegistro(&puntoCampos);
        int indice;
        // A shown point that is already in the set finds its own key here, so it is not added
        // twice.
        if (!BuscarClave(indice))
            AnadirPunto(puntoCampos);
    }
    RegistroActual = -1;
    CamposPorDefecto();
    UpdateData(FALSE);
    for (int id : {IDC_EDR_SIGUIENTE, IDC_EDR_ANTERIOR, IDC_EDR_NUEVO, IDC_EDR_BUSCAR, IDC_EDR_SALIR})
        GetDlgItem(id)->EnableWindow(TRUE);
}

void CEditarTraDLG::OnOK()
{
    if (!GuardarRegistro())
        return;
    // Another program's change since the file was read is kept at the user's word.
    if (TransversalesLeidas.PuedeReescribir() && !Transversales.Escribir(RutaFichero)) {
        // A failed write keeps the dialog open, with the points still in memory for another try.
        MensajeError(0, 3, 81);
        return;
    }
    // Also reached when the rewrite was declined: the file is then left as it is and the dialog
    // still ends as accepted.
    CDialogoBRENZO::OnOK();
}

void CEditarTraDLG::OnCancel()
{
    CDialogoBRENZO::OnCancel();
}

void CEditarTraDLG::OnSalir()
{
    // Unlike in OnOK, a failed write is told to the user but does not stop the closing.
    if (TransversalesLeidas.PuedeReescribir() && !Transversales.Escribir(RutaFichero))
        MensajeError(0, 3, 82);
    EndDialog(FIN_SALIR);
}

void CEditarTraDLG::OnBorrar()
{
    if (!PreguntaSiNo(POR_DEFECTO_NO, AJUSTES_TRANSVERSAL.preguntaBorrar))
        return;
    // A new point still being entered (-1) is not in the set, so deleting it ends in the error
    // message.
    if (RegistroActual < 0 || RegistroActual >= Contar() || !Transversales.EliminarPunto(RegistroActual)) {
        MensajeError(0, 4, 46);
        return;
    }
    if (Contar() > 0) {
        RegistroActual = 0;
        ActualizarNavegacion();
        MostrarRegistro();
        return;
    }
    // Mode 1 has to be set before Iniciar: an ordinary opening that finds no points ends the
    // dialog with FIN_SIN_PUNTOS.
    ModoApertura = 1;
    RegistroActual = -1;
    // The file is emptied now and not on accepting, so a later cancel does not bring the last
    // point back.
    CrearFicheroVacio(RutaFichero);
    Iniciar();
}

void CEditarTraDLG::OnBuscar()
{
    if (!GuardarRegistro())
        return;
    // An added point is shown before the search opens, so leaving the search without a result
    // still finds fields and buttons in step with the set.
    if (anadido) {
        ActualizarNavegacion();
        MostrarRegistro();
    }
    CBusquedaElemDLG busqueda;
    busqueda.TipoFichero = TIPO_TRANSVERSAL;
    CopiarTexto(busqueda.RutaFichero, RutaFichero, sizeof busqueda.RutaFichero - 1);
    // The search gets the live set, so it can reach points not yet written to the file.
    busqueda.Transversales = &Transversales;
    if (busqueda.DoModal() != FIN_BUSQUEDA)
        return;
    RegistroActual = busqueda.Encontrado;
    ActualizarNavegacion();
    MostrarRegistro();
}
