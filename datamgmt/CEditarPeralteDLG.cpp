#include "datamgmt/CEditarPeralteDLG.h"

#include <cmath>
#include <cstdlib>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/LineasFichero.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"

BEGIN_MESSAGE_MAP(CEditarPeralteDLG, CEditarRegistroDlg)
    ON_BN_CLICKED(IDC_EPE_BOMBEO, OnBombeo)
END_MESSAGE_MAP()

namespace {

// Widths of the cross-fall texts as the editor stores them.
constexpr int LONGITUD_IZQUIERDO = sizeof(Per_t::izquierda) - 1;
constexpr int LONGITUD_DERECHO = sizeof(Per_t::derecha) - 1;
// Cross-falls in percent.
constexpr double PERALTE_MAXIMO = 100.0;
constexpr const char* BOMBEO = "B";

const AjustesEditor AJUSTES_PERALTES = {
    {0, 2, 20}, TIPO_PERALTES, sizeof(Per_t), CompararPeraltesPorPk, IDC_EPE_PK,
    {0, 3, 63}, {0, 3, 64},    {0, 3, 65},    {0, 3, 66},            {0, 3, 62},
    nullptr,
};

bool EsBombeo(const CString& texto)
{
    return !texto.IsEmpty() && (texto[0] == 'B' || texto[0] == 'b');
}

} // namespace

CEditarPeralteDLG::CEditarPeralteDLG(CWnd* padre) : CEditarRegistroDlg(IDD_EDITAR_PERALTES, AJUSTES_PERALTES, padre)
{
}

void CEditarPeralteDLG::DoDataExchange(CDataExchange* dx)
{
    CEditarRegistroDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_EPE_DERECHO, derecho);
    DDX_Text(dx, IDC_EPE_IZQUIERDO, izquierdo);
    DDX_Text(dx, IDC_EPE_PK, pk);
}

int CEditarPeralteDLG::LeerTextos(int i)
{
    return MostrarPeralte(TextosRegistro, RutaFichero, i);
}

void CEditarPeralteDLG::TextosACampos()
{
    pk = TextosRegistro[0];
    izquierdo = TextosRegistro[1];
    derecho = TextosRegistro[2];
}

int CEditarPeralteDLG::ValidarCampos()
{
    UpdateData(TRUE);
    if (!CampoReal(pk, IDC_EPE_PK) || ClaveDuplicada())
        return 0;
    if (EsBombeo(derecho) || EsBombeo(izquierdo)) {
        izquierdo = derecho = BOMBEO;
        UpdateData(FALSE);
        return 1;
    }
    if (!CampoReal(izquierdo, IDC_EPE_IZQUIERDO, -PERALTE_MAXIMO, PERALTE_MAXIMO) ||
        !CampoReal(derecho, IDC_EPE_DERECHO, -PERALTE_MAXIMO, PERALTE_MAXIMO))
        return 0;
    const struct {
        const CString& texto;
        std::size_t largo;
        int id;
    } pendientes[] = {{izquierdo, LONGITUD_IZQUIERDO, IDC_EPE_IZQUIERDO}, {derecho, LONGITUD_DERECHO, IDC_EPE_DERECHO}};
    for (const auto& p : pendientes) {
        if (!PendienteCabeEnCampo(p.texto.GetString(), p.largo)) {
            AvisarPeralteNoEscribible(NumeroDeCampo(pk));
            GotoDlgCtrl(GetDlgItem(p.id));
            return 0;
        }
    }
    return 1;
}

int CEditarPeralteDLG::BuscarClave(int& indice)
{
    return BuscarPkExactoPeralte(NumeroDeCampo(pk), RutaFichero, &indice);
}

void CEditarPeralteDLG::ConstruirRegistro(void* registro)
{
    Per_t& r = *static_cast<Per_t*>(registro);
    r.pk = NumeroDeCampo(pk);
    CopiarTexto(r.izquierda, izquierdo.GetString(), LONGITUD_IZQUIERDO);
    CopiarTexto(r.derecha, derecho.GetString(), LONGITUD_DERECHO);
}

int CEditarPeralteDLG::RegistroCambiado(const void* leido, const void* nuevo)
{
    const Per_t& a = *static_cast<const Per_t*>(leido);
    const Per_t& b = *static_cast<const Per_t*>(nuevo);
    return std::fabs(a.pk - b.pk) > TOLERANCIA_COMPARACION || TextosDistintos(a.izquierda, b.izquierda) ||
           TextosDistintos(a.derecha, b.derecha);
}

void CEditarPeralteDLG::CamposPorDefecto()
{
    pk = "";
    izquierdo = "0.000";
    derecho = "0.000";
}

void CEditarPeralteDLG::FijarEtiquetas()
{
    FijarTextoControl(this, IDC_EPE_ETIQUETA_PK, LeeMensaje(0, 1, 93));
    FijarTextoControl(this, IDC_EPE_ETIQUETA_IZQUIERDO, LeeMensaje(0, 2, 21));
    FijarTextoControl(this, IDC_EPE_ETIQUETA_DERECHO, LeeMensaje(0, 2, 22));
    FijarTextoControl(this, IDC_EPE_BOMBEO, LeeMensaje(0, 2, 23));
}

void CEditarPeralteDLG::OnBombeo()
{
    UpdateData(TRUE);
    // A chainage is rewritten only from a number read whole; one not yet
    // typed stays empty for the user to give.
    if (!pk.IsEmpty()) {
        if (!CampoReal(pk, IDC_EPE_PK))
            return;
        pk = FormatearTexto("%0.3lf", NumeroDeCampo(pk)).c_str();
    }
    izquierdo = derecho = BOMBEO;
    UpdateData(FALSE);
}
