#include "datamgmt/CEditarLonDlg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "data/LineasFichero.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"

namespace {

constexpr int LONGITUD_TEXTO_PERFIL = 255;

// Ascending chainage, equal chainages by ascending elevation.
int CompararPerfiles(const void* a, const void* b)
{
    const Lon_t& x = *static_cast<const Lon_t*>(a);
    const Lon_t& y = *static_cast<const Lon_t*>(b);
    if (x.pk != y.pk)
        return x.pk < y.pk ? -1 : 1;
    return x.cota < y.cota ? -1 : (x.cota > y.cota ? 1 : 0);
}

const AjustesEditor AJUSTES_LONGITUDINAL = {
    {0, 2, 19}, TIPO_LONGITUDINAL, sizeof(Lon_t), CompararPerfiles, IDC_ELO_PK,
    {0, 3, 58}, {0, 3, 59},        {0, 3, 60},    {0, 3, 61},       {0, 3, 57},
    "Seguro que desea\neliminar el registro?",
};

} // namespace

CEditarLonDlg::CEditarLonDlg(CWnd* padre) : CEditarRegistroDlg(IDD_EDITAR_LONGITUDINAL, AJUSTES_LONGITUDINAL, padre)
{
}

void CEditarLonDlg::DoDataExchange(CDataExchange* dx)
{
    CEditarRegistroDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_ELO_CODIGO, codigo);
    DDX_Text(dx, IDC_ELO_COTA, cota);
    DDX_Text(dx, IDC_ELO_PK, pk);
}

int CEditarLonDlg::LeerTextos(int i)
{
    return MostrarPerfil(TextosRegistro, RutaFichero, i);
}

void CEditarLonDlg::TextosACampos()
{
    pk = TextosRegistro[0];
    cota = TextosRegistro[1];
    codigo = TextosRegistro[2];
}

int CEditarLonDlg::ValidarCampos()
{
    UpdateData(TRUE);
    return CampoReal(pk, IDC_ELO_PK) && CampoReal(cota, IDC_ELO_COTA) && TextoGuardable() && !ClaveDuplicada();
}

int CEditarLonDlg::TextoGuardable()
{
    // Cut to its field, or of several words of which the reader keeps the
    // first, the text would not come back as typed.
    Lon_t registro{};
    ConstruirRegistro(&registro);
    const bool cabe = std::strlen(codigo.GetString()) <= static_cast<std::size_t>(LONGITUD_TEXTO_PERFIL);
    if (!cabe)
        AvisarPerfilNoEscribible(registro.pk);
    if (cabe && PerfilEscribible(registro))
        return 1;
    GotoDlgCtrl(GetDlgItem(IDC_ELO_CODIGO));
    return 0;
}

int CEditarLonDlg::BuscarClave(int& indice)
{
    return BuscarPkExactoPerfil(NumeroDeCampo(pk), RutaFichero, &indice);
}

void CEditarLonDlg::ConstruirRegistro(void* registro)
{
    Lon_t& r = *static_cast<Lon_t*>(registro);
    r.pk = NumeroDeCampo(pk);
    r.cota = NumeroDeCampo(cota);
    CopiarTexto(r.texto, codigo.GetString(), LONGITUD_TEXTO_PERFIL);
}

int CEditarLonDlg::RegistroCambiado(const void* leido, const void* nuevo)
{
    const Lon_t& a = *static_cast<const Lon_t*>(leido);
    const Lon_t& b = *static_cast<const Lon_t*>(nuevo);
    return std::fabs(a.pk - b.pk) > TOLERANCIA_COMPARACION || std::fabs(a.cota - b.cota) > TOLERANCIA_COMPARACION ||
           TextosDistintos(a.texto, b.texto);
}

void CEditarLonDlg::CamposPorDefecto()
{
    pk = "";
    cota = "";
    codigo = "";
}

void CEditarLonDlg::FijarEtiquetas()
{
    FijarTextoControl(this, IDC_ELO_ETIQUETA_PK, LeeMensaje(0, 1, 93));
    FijarTextoControl(this, IDC_ELO_ETIQUETA_COTA, LeeMensaje(0, 1, 99));
    FijarTextoControl(this, IDC_ELO_ETIQUETA_CODIGO, LeeMensaje(0, 1, 71));
}
