#include "datamgmt/CEditarEstLevDlg.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "data/LineasFichero.h"
#include "datamgmt/LibretaEnMemoria.h"
#include "app/dialogs/NumeroTecleado.h"
#include "datamgmt/ValorCampo.h"

BEGIN_MESSAGE_MAP(CEditarEstLevDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_EEL_CIRCULO_INVERSO, OnCirculoInverso)
END_MESSAGE_MAP()

namespace {

// One face's four values, read and checked; the message of the first value
// that is below 0 (catalogue group 6 of EST.MSG) per value.
struct ChequeoCara {
    int hz, v, distancia, altura;
};
constexpr ChequeoCara CHEQUEO_DIRECTA = {32, 33, 34, 35};
constexpr ChequeoCara CHEQUEO_INVERSA = {32, 37, 38, 35};

// The edits of one face: Hz, V, distance, height.
constexpr int CAMPOS_DIRECTA[4] = {IDC_EEL_HZ_DIRECTA, IDC_EEL_V_DIRECTA, IDC_EEL_DIST_DIRECTA, IDC_EEL_ALTURA_DIRECTA};
constexpr int CAMPOS_INVERSA[4] = {IDC_EEL_HZ_INVERSA, IDC_EEL_V_INVERSA, IDC_EEL_DIST_INVERSA, IDC_EEL_ALTURA_INVERSA};

// A value refused leaves the cursor in its edit of `dialogo`.
int LeerCara(CDialog& dialogo, const CString& hz, const CString& v, const CString& distancia, const CString& altura,
             const ChequeoCara& mensajes, const int (&campos)[4], Lev_t& cara)
{
    double valores[4];
    const CString* textos[] = {&hz, &v, &distancia, &altura};
    const int numeros[] = {mensajes.hz, mensajes.v, mensajes.distancia, mensajes.altura};
    for (int i = 0; i < 4; ++i) {
        // The pole height as high as a pole can stand, as it is typed in the field.
        const int leido = i < 2   ? LeerAnguloRegistro(&dialogo, campos[i], *textos[i], &valores[i])
                          : i < 3 ? LeerValorRegistro(&dialogo, campos[i], *textos[i], &valores[i])
                                  : LeerAlturaTecleada(&dialogo, campos[i], *textos[i], &valores[i]);
        if (!leido)
            return 0;
        if (valores[i] < 0) {
            MensajeError(2, 6, numeros[i]);
            return RehusarCampo(dialogo, campos[i]);
        }
    }
    cara.horizontal = valores[0];
    cara.vertical = valores[1];
    cara.distancia = valores[2];
    cara.alturaPrisma = valores[3];
    return 1;
}

} // namespace

CEditarEstLevDlg::CEditarEstLevDlg(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_EST_LEV, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEditarEstLevDlg::FijarLecturas(const Lev_t& directa, const Lev_t& inversa, int hayInversa)
{
    LecturaDirecta = directa;
    if (hayInversa) {
        LecturaInversa = inversa;
        HayInversa = 1;
    }
}

void CEditarEstLevDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_EEL_HZ_DIRECTA, hz[0]);
    DDX_Text(dx, IDC_EEL_HZ_INVERSA, hz[1]);
    DDX_Text(dx, IDC_EEL_V_DIRECTA, v[0]);
    DDX_Text(dx, IDC_EEL_V_INVERSA, v[1]);
    DDX_Text(dx, IDC_EEL_DIST_DIRECTA, distancia[0]);
    DDX_Text(dx, IDC_EEL_DIST_INVERSA, distancia[1]);
    DDX_Text(dx, IDC_EEL_ALTURA_DIRECTA, altura[0]);
    DDX_Text(dx, IDC_EEL_ALTURA_INVERSA, altura[1]);
    DDX_Text(dx, IDC_EEL_CODIGO, codigo);
    DDX_Text(dx, IDC_EEL_ESTACION, estacion);
    DDX_Text(dx, IDC_EEL_OBJETIVO, objetivo);
    DDX_Check(dx, IDC_EEL_CIRCULO_INVERSO, MarcaCirculoInverso);
}

BOOL CEditarEstLevDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    FijarTitulo(LeeMensaje(2, 1, 86));
    CDialogoBRENZO::OnInitDialog();
    static const TextoControl textos[] = {
        {IDC_EEL_ETIQUETA_CODIGO, 0, 6, 49}, {IDC_EEL_MARCO_DIRECTA, 0, 6, 64},
        {IDC_EEL_MARCO_INVERSA, 0, 6, 65},   {IDC_EEL_ETIQUETA_HZ_D, 0, 6, 61},
        {IDC_EEL_ETIQUETA_HZ_I, 0, 6, 61},   {IDC_EEL_ETIQUETA_V_D, 0, 6, 62},
        {IDC_EEL_ETIQUETA_V_I, 0, 6, 62},    {IDC_EEL_ETIQUETA_DIST_D, 0, 6, 63},
        {IDC_EEL_ETIQUETA_DIST_I, 0, 6, 63}, {IDC_EEL_ETIQUETA_ALT_D, 0, 6, 58},
        {IDC_EEL_ETIQUETA_ALT_I, 0, 6, 58},
    };
    FijarTextosControles(this, textos);
    HabilitarInversa();
    estacion = FormatearTexto("%s %s", LeeMensaje(0, 6, 66), LecturaDirecta.estacion).c_str();
    objetivo = FormatearTexto("%s %s", LeeMensaje(0, 6, 67), LecturaDirecta.nombre).c_str();
    codigo = LecturaDirecta.codigo;
    const Lev_t* caras[] = {&LecturaDirecta, &LecturaInversa};
    for (int c = 0; c < (HayInversa ? 2 : 1); ++c) {
        hz[c] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, caras[c]->horizontal)).c_str();
        v[c] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, caras[c]->vertical)).c_str();
        distancia[c] = FormatearTexto("%0.3lf", caras[c]->distancia).c_str();
        altura[c] = FormatearTexto("%0.3lf", caras[c]->alturaPrisma).c_str();
    }
    MarcaCirculoInverso = HayInversa ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

void CEditarEstLevDlg::HabilitarInversa()
{
    for (int id : {IDC_EEL_HZ_INVERSA, IDC_EEL_V_INVERSA, IDC_EEL_DIST_INVERSA, IDC_EEL_ALTURA_INVERSA})
        GetDlgItem(id)->EnableWindow(HayInversa ? TRUE : FALSE);
}

void CEditarEstLevDlg::OnCirculoInverso()
{
    UpdateData(TRUE);
    HayInversa = MarcaCirculoInverso;
    HabilitarInversa();
}

void CEditarEstLevDlg::OnOK()
{
    UpdateData(TRUE);
    Lev_t directa = LecturaDirecta;
    Lev_t inversa = LecturaInversa;
    if (!LeerCara(*this, hz[0], v[0], distancia[0], altura[0], CHEQUEO_DIRECTA, CAMPOS_DIRECTA, directa))
        return;
    if (HayInversa && !LeerCara(*this, hz[1], v[1], distancia[1], altura[1], CHEQUEO_INVERSA, CAMPOS_INVERSA, inversa))
        return;
    CopiarTexto(directa.codigo, codigo.GetString(), sizeof directa.codigo - 1);
    // A code cut to its field, or a reading whose line would not read back
    // as it is, would change the field book behind the user.
    if (!TextosLevantamientoCaben(directa, nullptr, codigo.GetString()) || !LevantamientoEscribible(directa) ||
        (HayInversa && !LevantamientoEscribible(inversa)))
        return;
    LecturaDirecta = directa;
    if (HayInversa)
        LecturaInversa = inversa;
    if (!Guardado.Guardar())
        return;
    CDialogoBRENZO::OnOK();
}

void CEditarEstLevDlg::OnCancel()
{
    if (Guardado.PuedeSalir())
        CDialogoBRENZO::OnCancel();
}

namespace {

// The editor on a reading and, when given, the reverse face after it; at OK
// `reemplazar` takes each edited face, then `guardar` writes where given.
template <class Reemplazar>
int EditarLecturaYPar(const Lev_t& lectura, const Lev_t* inversa, CWnd* padre, Reemplazar reemplazar,
                      const std::function<int()>& guardar)
{
    CEditarEstLevDlg editor(padre);
    editor.FijarLecturas(lectura, inversa ? *inversa : lectura, inversa ? 1 : 0);
    editor.Guardado.Fijar([&] {
        reemplazar(editor.LecturaDirecta);
        if (inversa)
            reemplazar(editor.LecturaInversa);
        return guardar ? guardar() : 1;
    });
    return editor.DoModal() == IDOK ? 1 : 0;
}

} // namespace

int EditarLecturaLibreta(Vector<Lev_t>& libreta, const Lev_t& lectura, CWnd* padre)
{
    const int hayInversa = lectura.primeroDePar && lectura.orden + 1 < libreta.NumElementos() ? 1 : 0;
    return EditarLecturaYPar(lectura, hayInversa ? &libreta[lectura.orden + 1] : nullptr, padre,
                             [&libreta](const Lev_t& r) { ReemplazarEnLibreta(libreta, r); }, {});
}

int EditarLecturaLibreta(LevantamientoCompacto& libreta, const Lev_t& lectura, CWnd* padre,
                         const std::function<int()>& guardar)
{
    Lev_t inversa;
    const bool hayInversa = lectura.primeroDePar && libreta.Registro(lectura.orden + 1, inversa);
    return EditarLecturaYPar(lectura, hayInversa ? &inversa : nullptr, padre,
                             [&libreta](const Lev_t& r) { libreta.Fijar(r.orden, r); }, guardar);
}
