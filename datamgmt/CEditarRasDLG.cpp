#include "datamgmt/CEditarRasDLG.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "calc/Utilidades.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/ReemplazoRegistro.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"
#include "platform/Dialog.h"
#include "road/Rasante.h"

BEGIN_MESSAGE_MAP(CEditarRasDLG, CEditarRegistroDlg)
    ON_EN_KILLFOCUS(IDC_ERA_PARAMETRO, OnKillFocusParametro)
    ON_EN_KILLFOCUS(IDC_ERA_TANGENTE, OnKillFocusTangente)
    ON_EN_KILLFOCUS(IDC_ERA_FLECHA, OnKillFocusFlecha)
    ON_EN_CHANGE(IDC_ERA_PARAMETRO, OnCambioCurva)
    ON_EN_CHANGE(IDC_ERA_TANGENTE, OnCambioCurva)
    ON_EN_CHANGE(IDC_ERA_FLECHA, OnCambioCurva)
END_MESSAGE_MAP()

namespace {

// A derived curve would reach past a neighbouring vertex or into its curve.
constexpr int CURVA_SOLAPADA = -2;
// A derived curve value the file's reader would not take back.
constexpr int CURVA_FUERA_DEL_FICHERO = -3;

int CompararRasantes(const void* a, const void* b)
{
    return CompararRasantesPorPk(*static_cast<const Ras_t*>(a), *static_cast<const Ras_t*>(b));
}

const AjustesEditor AJUSTES_RASANTE = {
    {0, 2, 25}, TIPO_RASANTE, sizeof(Ras_t), CompararRasantes, IDC_ERA_PK,
    {0, 3, 73}, {0, 3, 74},   {0, 3, 75},    {0, 3, 76},       {0, 3, 72},
    nullptr,
};

CString Decimal(double valor)
{
    return FormatearTexto("%0.3lf", valor).c_str();
}

// A neighbour moved this many times farther out along the same grade: no
// curve a derivation gives reaches it.
constexpr double VECINO_LEJANO = 1000.0;

Ras_t Alejado(const Ras_t& vertice, const Ras_t& vecino)
{
    Ras_t lejano = vecino;
    lejano.pk = vertice.pk + VECINO_LEJANO * (vecino.pk - vertice.pk);
    lejano.cota = vertice.cota + VECINO_LEJANO * (vecino.cota - vertice.cota);
    return lejano;
}

// How far along the chainage the curve at vertex i reaches before it or
// after it: T on a parabola; T along the grade, T·cos(atan g), on a
// circular curve, as its elevations are worked out.
double Alcance(const Ras_t* v, int i, bool antes, int tipoAcuerdo)
{
    if (tipoAcuerdo != 0)
        return v[i].tangente;
    const double pendiente = antes ? PendienteEntreVertices(&v[i - 1], &v[i]) : PendienteEntreVertices(&v[i], &v[i + 1]);
    return v[i].tangente * std::cos(std::atan(pendiente));
}

// The curve at interior vertex i, from its start to its end, stays between
// the neighbouring vertices and clear of their curves (a curve starts T
// before its vertex and ends T after it).
bool AcuerdoEntreVecinos(const Ras_t* v, int n, int i, int tipoAcuerdo)
{
    double desde = v[i - 1].pk;
    if (i - 1 > 0 && v[i - 1].parametro != 0.0)
        desde += Alcance(v, i - 1, false, tipoAcuerdo);
    double hasta = v[i + 1].pk;
    if (i + 1 < n - 1 && v[i + 1].parametro != 0.0)
        hasta -= Alcance(v, i + 1, true, tipoAcuerdo);
    return v[i].pk - Alcance(v, i, true, tipoAcuerdo) >= desde - TOLERANCIA_COMPARACION &&
           v[i].pk + Alcance(v, i, false, tipoAcuerdo) <= hasta + TOLERANCIA_COMPARACION;
}

// The curve values as the vertical-alignment file's reader takes them back
// (app/CamposNumericos.h): a parameter worked out from a tangent across an
// almost straight grade change can run past that limit.
bool CurvaCabeEnFichero(const Ras_t& v)
{
    for (double valor : {v.parametro, v.tangente, v.flecha})
        if (!std::isfinite(valor) || std::fabs(valor) > VALOR_MAXIMO_CAMPO)
            return false;
    return true;
}

// The curves at the vertices `revisar` of `v` (interior ones that carry a
// curve) worked out again from their parameters on the grades about them as
// `v` now stands; false when one of them would then reach past a
// neighbouring vertex or into its curve, or not fit the file.
bool RederivarCurvas(std::vector<Ras_t>& v, const std::vector<int>& revisar, int tipoAcuerdo)
{
    const int n = static_cast<int>(v.size());
    for (int i : revisar) {
        if (i <= 0 || i >= n - 1 || v[i].parametro == 0.0)
            continue;
        // Between neighbours moved far out along the same grades, as a typed
        // value is derived; the whole curve is checked below.
        Ras_t trio[3] = {Alejado(v[i], v[i - 1]), v[i], Alejado(v[i], v[i + 1])};
        if (CalcularCurvaDesdeParametroTipo(trio, 3, 1, tipoAcuerdo) > 0)
            v[i] = trio[1];
    }
    for (int i : revisar) {
        if (i <= 0 || i >= n - 1 || v[i].parametro == 0.0)
            continue;
        if (!AcuerdoEntreVecinos(v.data(), n, i, tipoAcuerdo) || !CurvaCabeEnFichero(v[i]))
            return false;
    }
    return true;
}

} // namespace

CEditarRasDLG::CEditarRasDLG(CWnd* padre) : CEditarRegistroDlg(IDD_EDITAR_RASANTE, AJUSTES_RASANTE, padre) {}

void CEditarRasDLG::DoDataExchange(CDataExchange* dx)
{
    CEditarRegistroDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_ERA_COTA, cota);
    DDX_Text(dx, IDC_ERA_FLECHA, flecha);
    DDX_Text(dx, IDC_ERA_PARAMETRO, parametro);
    DDX_Text(dx, IDC_ERA_PK, pk);
    DDX_Text(dx, IDC_ERA_TANGENTE, tangente);
    DDX_Text(dx, IDC_ERA_ETIQUETA_PARAMETRO, etiquetaParametro);
}

int CEditarRasDLG::Preparar()
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return 0;
    // Kv of a parabolic curve, the radius of a circular one.
    etiquetaParametro = configuracion.TipoAcuerdo != 0 ? LeeMensaje(0, 4, 130) : LeeMensaje(0, 1, 59);
    tipoAcuerdo = configuracion.TipoAcuerdo;
    return 1;
}

int CEditarRasDLG::LeerTextos(int i)
{
    return MostrarRasante(TextosRegistro, RutaFichero, i);
}

void CEditarRasDLG::TextosACampos()
{
    pk = TextosRegistro[0];
    cota = TextosRegistro[1];
    parametro = TextosRegistro[2];
    tangente = TextosRegistro[3];
    flecha = TextosRegistro[4];
}

void CEditarRasDLG::HabilitarCurva(BOOL habilitar)
{
    for (int id : {IDC_ERA_PARAMETRO, IDC_ERA_TANGENTE, IDC_ERA_FLECHA})
        GetDlgItem(id)->EnableWindow(habilitar);
}

void CEditarRasDLG::MostrarRegistro()
{
    CEditarRegistroDlg::MostrarRegistro();
    // Only interior vertices carry a curve.
    HabilitarCurva(RegistroActual > 0 && RegistroActual < Contar() - 1);
}

void CEditarRasDLG::OnNuevo()
{
    CEditarRegistroDlg::OnNuevo();
    HabilitarCurva(FALSE);
}

int CEditarRasDLG::ValidarCampos()
{
    UpdateData(TRUE);
    return CampoReal(pk, IDC_ERA_PK) && CampoReal(cota, IDC_ERA_COTA) &&
           CampoReal(parametro, IDC_ERA_PARAMETRO, 0.0) && CampoReal(tangente, IDC_ERA_TANGENTE, 0.0) &&
           CampoReal(flecha, IDC_ERA_FLECHA, 0.0) && !ClaveDuplicada();
}

int CEditarRasDLG::BuscarClave(int& indice)
{
    return BuscarPkExactoRasante(NumeroDeCampo(pk), RutaFichero, indice);
}

void CEditarRasDLG::ConstruirRegistro(void* registro)
{
    Ras_t& r = *static_cast<Ras_t*>(registro);
    r.pk = NumeroDeCampo(pk);
    r.cota = NumeroDeCampo(cota);
    r.parametro = NumeroDeCampo(parametro);
    r.tangente = NumeroDeCampo(tangente);
    r.flecha = NumeroDeCampo(flecha);
}

int CEditarRasDLG::RegistroCambiado(const void* leido, const void* nuevo)
{
    const Ras_t& a = *static_cast<const Ras_t*>(leido);
    const Ras_t& b = *static_cast<const Ras_t*>(nuevo);
    return std::fabs(a.pk - b.pk) > TOLERANCIA_COMPARACION || std::fabs(a.cota - b.cota) > TOLERANCIA_COMPARACION ||
           std::fabs(a.parametro - b.parametro) > TOLERANCIA_COMPARACION || std::fabs(a.tangente - b.tangente) > TOLERANCIA_COMPARACION ||
           std::fabs(a.flecha - b.flecha) > TOLERANCIA_COMPARACION;
}

// A vertex moved, raised or added changes the neighbours and the grades of
// the curves about it: where it goes and where it leaves, each of those
// curves is worked out again from its parameter (a tangent and mid-ordinate
// of the grades before would no longer meet the grades), and each still
// stays between its neighbours, or the vertex is not stored.
int CEditarRasDLG::RegistroAdmisible(const void* registro, int reemplazado)
{
    recalculados.clear();
    Vector<Ras_t> leidos;
    if (!LeerVerticesRasante(leidos, RutaFichero))
        return 1;  // the store itself then reads the file, and tells
    std::vector<Ras_t> v;
    for (int k = 0; k < leidos.NumElementos(); ++k)
        if (k != reemplazado)
            v.push_back(leidos[k]);
    const Ras_t& nuevo = *static_cast<const Ras_t*>(registro);
    const auto sitio = std::upper_bound(v.begin(), v.end(), nuevo, [](const Ras_t& a, const Ras_t& b) {
        return CompararRasantesPorPk(a, b) < 0;
    });
    const int j = static_cast<int>(sitio - v.begin());
    v.insert(sitio, nuevo);
    // The vertex and its new neighbours; the ones it left, now each other's.
    std::vector<int> revisar = {j - 1, j, j + 1};
    if (reemplazado >= 0)
        for (int k : {reemplazado - 1, reemplazado})
            revisar.push_back(k + (j <= k ? 1 : 0));
    const int n = static_cast<int>(v.size());
    const std::vector<Ras_t> antes = v;
    if (!RederivarCurvas(v, revisar, tipoAcuerdo)) {
        MensajeError(0, 3, 77);
        GotoDlgCtrl(GetDlgItem(IDC_ERA_PK));
        return 0;
    }
    // The vertex stored carries its curve as worked out; a neighbour whose
    // curve changed goes into the file with it, in the same rewrite.
    if (registro == Nuevo())
        registroCampos = v[j];
    for (int i = 0; i < n; ++i)
        if (i != j && RegistroCambiado(&antes[i], &v[i]))
            recalculados = v;
    return 1;
}

int CEditarRasDLG::EscribirRegistro(const void* registro, int reemplazado)
{
    if (recalculados.empty())
        return CEditarRegistroDlg::EscribirRegistro(registro, reemplazado);
    const std::vector<Ras_t> tabla = std::move(recalculados);
    recalculados.clear();
    return EscribirFicheroRasante(RutaFichero, tabla.data(), static_cast<int>(tabla.size()));
}

// A vertex taken out joins the grades on either side of it: the curves of
// the two vertices that were its neighbours are worked out again from their
// parameters, as when a vertex moves, and go into the file in the same
// rewrite; one that would then reach past a neighbour keeps the vertex.
int CEditarRasDLG::QuitarRegistro(int indice)
{
    Vector<Ras_t> leidos;
    if (!LeerVerticesRasante(leidos, RutaFichero) || indice < 0 || indice >= leidos.NumElementos())
        return CEditarRegistroDlg::QuitarRegistro(indice);  // the deletion itself then tells
    std::vector<Ras_t> v;
    for (int k = 0; k < leidos.NumElementos(); ++k)
        if (k != indice)
            v.push_back(leidos[k]);
    const std::vector<Ras_t> antes = v;
    if (!RederivarCurvas(v, {indice - 1, indice}, tipoAcuerdo)) {
        MensajeError(0, 3, 77);
        return -1;
    }
    bool cambiado = false;
    for (std::size_t k = 0; k < v.size(); ++k)
        cambiado = cambiado || RegistroCambiado(&antes[k], &v[k]);
    if (!cambiado)
        return CEditarRegistroDlg::QuitarRegistro(indice);
    // The writer tells a failure: the file keeps the vertex.
    return EscribirFicheroRasante(RutaFichero, v.data(), static_cast<int>(v.size())) ? 1 : -1;
}

void CEditarRasDLG::CamposPorDefecto()
{
    pk = "";
    cota = "";
    parametro = tangente = flecha = "0.000";
}

void CEditarRasDLG::FijarEtiquetas()
{
    FijarTextoControl(this, IDC_ERA_ETIQUETA_PK, LeeMensaje(0, 1, 93));
    FijarTextoControl(this, IDC_ERA_ETIQUETA_COTA, LeeMensaje(0, 1, 99));
    FijarTextoControl(this, IDC_ERA_ETIQUETA_TANGENTE, LeeMensaje(0, 2, 26));
    FijarTextoControl(this, IDC_ERA_ETIQUETA_FLECHA, LeeMensaje(0, 2, 27));
}

void CEditarRasDLG::OnKillFocusParametro()
{
    Derivar(Curva::Parametro);
}

void CEditarRasDLG::OnKillFocusTangente()
{
    Derivar(Curva::Tangente);
}

void CEditarRasDLG::OnKillFocusFlecha()
{
    Derivar(Curva::Flecha);
}

void CEditarRasDLG::Derivar(Curva tecleada)
{
    // The focus also leaves the field as the dialog ends, and the other
    // curve fields while a message of this derivation is up: nothing is
    // derived then (that would take the refused text back into the fields).
    if (!ostrel::platform::IsModalRunning(*this) || derivando)
        return;
    derivando = true;
    struct Derivando {
        bool& activo;
        ~Derivando() { activo = false; }
    } enCurso{derivando};
    // 1. The fields and the whole file.
    UpdateData(TRUE);
    const int n = ContarRegistros(RutaFichero);
    if (n <= 0 || RegistroActual < 0 || RegistroActual >= n)
        return;
    // Room for one more record, as the file reader asks.
    std::unique_ptr<Ras_t, void (*)(void*)> tabla(
        static_cast<Ras_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Ras_t))), std::free);
    if (!tabla || !LeerFicheroRasante(tabla.get(), RutaFichero, n + 1))
        return;
    Ras_t& vertice = tabla.get()[RegistroActual];
    RegistroLeido = vertice;
    if (!RegistroSigueComoMostrado())
        return;
    CString* campos[] = {&parametro, &tangente, &flecha};
    double* valores[] = {&vertice.parametro, &vertice.tangente, &vertice.flecha};
    const int k = static_cast<int>(tecleada);
    const double antes[] = {vertice.parametro, vertice.tangente, vertice.flecha};
    // A text that is no number of at least 0 is refused: the vertex keeps its
    // curve and the field shows it again.
    const int ids[] = {IDC_ERA_PARAMETRO, IDC_ERA_TANGENTE, IDC_ERA_FLECHA};
    if (!CampoReal(*campos[k], ids[k], 0.0)) {
        *campos[k] = Decimal(antes[k]);
        UpdateData(FALSE);
        return;
    }
    // A field left as shown keeps the vertex as stored: deriving from the
    // shown, rounded value would change the other two.
    if (NumeroDeCampo(*campos[k]) == NumeroDeCampo(Decimal(antes[k])))
        return;
    // 2. The typed value in place of the stored one.
    *valores[k] = NumeroDeCampo(*campos[k]);
    // 3. The other two from it, worked out between neighbours moved far out
    // along the same grades: the derivations' own check lets half the
    // tangent reach up to a neighbour, and the whole curve is checked here.
    int resultado = 0;
    const int i = RegistroActual;
    if (i > 0 && i < n - 1) {
        Ras_t trio[3] = {Alejado(vertice, tabla.get()[i - 1]), vertice, Alejado(vertice, tabla.get()[i + 1])};
        switch (tecleada) {
        case Curva::Parametro: resultado = CalcularCurvaDesdeParametro(trio, 3, 1); break;
        case Curva::Tangente: resultado = CalcularCurvaDesdeTangente(trio, 3, 1); break;
        case Curva::Flecha: resultado = CalcularCurvaDesdeFlecha(trio, 3, 1); break;
        }
        if (resultado > 0) {
            vertice = trio[1];
            if (!AcuerdoEntreVecinos(tabla.get(), n, i, tipoAcuerdo))
                resultado = CURVA_SOLAPADA;
            else if (!CurvaCabeEnFichero(vertice))
                resultado = CURVA_FUERA_DEL_FICHERO;
        }
    }
    // 4. Stored in one rewrite, with the chainage and elevation of the file.
    if (resultado > 0 && ReemplazarRegistroOrdenado(RutaFichero, TIPO_RASANTE, RegistroActual, sizeof(Ras_t),
                                                    &vertice, AJUSTES_RASANTE.comparar)) {
        for (int i = 0; i < 3; ++i)
            if (i != k)
                *campos[i] = Decimal(*valores[i]);
        // The curve fields now show the stored vertex: left unchanged, it is
        // not written again rounded as the record is left.
        LeerTextos(RegistroActual);
        AnotarRegistroMostrado();
    } else {
        // 5. Nothing stored: the field shows the stored value again.
        *campos[k] = Decimal(antes[k]);
        if (resultado == CURVA_SOLAPADA)
            MensajeError(0, 3, 77);
        else if (resultado == CURVA_FUERA_DEL_FICHERO)
            MensajeError(2, 8, 160, vertice.pk, VALOR_MAXIMO_CAMPO);
        else if (resultado > 0)
            MensajeError(0, 3, 74);
    }
    UpdateData(FALSE);
}
