/*
 * Lets the user choose what a reference elevation is measured from, and calculates that elevation
 * for a chainage. The dialog offers only the kinds that the project's files allow and leaves the
 * choice in modo, espesor and codigo. CalcularCotaPkDesp and CalcularCotaPkCodigo work from their
 * arguments alone, not from those members. Both take the sections' path through CotaEntreSecciones
 * or the alignment's path through CotaRasante, add the increment last, and return 0 on failure.
 */
#include "common/CCotaReferenciaDlg.h"

#include <cmath>
#include <iterator>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "road/Rasante.h"

namespace {

// Leaves room for the terminator, so the buffers passed as mensaje1 and mensaje2 need 256 bytes.
constexpr std::size_t LONGITUD_MENSAJE = 255;

// Fills both texts of a failure: the first is the same for all of them, and numero2 picks the one
// that tells the cause.
void Mensajes(char* mensaje1, char* mensaje2, int numero2)
{
    CopiarTexto(mensaje1, LeeMensaje(0, 7, 67), LONGITUD_MENSAJE);
    CopiarTexto(mensaje2, LeeMensaje(0, 7, numero2), LONGITUD_MENSAJE);
}

// Between two sections: the axis interpolated from the sections alone, or,
// with a vertical alignment, the alignment's elevation at pk corrected by the
// sections' departure from it, interpolated between the two sections. The
// height h of the section point above the axis is added in both cases.
int CotaEntreSecciones(double* cota, char* mensaje1, char* mensaje2, double pk, double h, Transversal& t,
                       const Ras_t* rasante, int nRasante)
{
    double e = 0.0, z1 = 0.0, z2 = 0.0, k1 = 0.0, k2 = 0.0;
    int interpolado = 0;
    // Gives the axis elevation e interpolated at pk, and the chainages k1, k2 and elevations z1,
    // z2 of the two sections around it. On failure it has the message buffers to fill, so no text
    // is set here.
    if (!t.CotaPkInterpolada(&e, &z1, &z2, &k1, &k2, &interpolado, pk, mensaje1, mensaje2))
        return 0;
    if (nRasante <= 0 || rasante == nullptr) {
        *cota = e + h;
        return 1;
    }
    // Example: sections at 100 and 200 with axis elevations 49.8 and 51.6, alignment 50.0 and 52.0
    // there and 51.0 at pk 150. The sections lie 0.2 and 0.4 below the alignment, so 0.3 at pk;
    // with h = -0.1 the result is 51.0 - 0.1 - 0.3 = 50.6.
    double r1 = 0.0, r2 = 0.0, r = 0.0;
    // The alignment has to reach both sections as well as pk, since the correction needs its
    // elevation at all three chainages.
    if (!CalcularCotaRasante(nRasante, rasante, k1, &r1) || !CalcularCotaRasante(nRasante, rasante, k2, &r2) ||
        !CalcularCotaRasante(nRasante, rasante, pk, &r)) {
        Mensajes(mensaje1, mensaje2, 68);
        return 0;
    }
    *cota = r + h - InterpolarLineal(k1, k2, r1 - z1, r2 - z2, pk);
    return 1;
}

// Any mode but the sections': the vertical alignment, with the
// superelevation's cross slope at the offset when there is any.
int CotaRasante(double* cota, char* mensaje1, char* mensaje2, double pk, double desplazamiento,
                const Ras_t* rasante, int nRasante, const Per_t* peraltes, int nPeraltes)
{
    // No alignment is told by the special value and a 0, with both message buffers left untouched;
    // the failure further down does fill them.
    if (nRasante <= 0 || rasante == nullptr) {
        *cota = COTA_REFERENCIA_SIN_VALOR;
        return 0;
    }
    // Superelevation is optional: with no rows or a null table the plain alignment elevation is
    // used and the offset plays no part.
    const int bien = nPeraltes > 0 && peraltes != nullptr
                         ? CalcularCotaRasantePeralte(cota, pk, desplazamiento, nRasante, rasante, nPeraltes,
                                                      peraltes)
                         : CalcularCotaRasante(nRasante, rasante, pk, cota);
    if (!bien) {
        Mensajes(mensaje1, mensaje2, 69);
        return 0;
    }
    return 1;
}

} // namespace

BEGIN_MESSAGE_MAP(CCotaReferenciaDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_CR_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

// The kinds of reference: the mode and its text (COMUN 7,n or 6,n).
struct TipoCota {
    int modo;
    int grupo, numero;
};
// The rows must stay in the order of the array ofrecido in OnInitDialog, which is matched to them
// by index. Mode 6 stands before mode 5, so a position here is not a mode.
constexpr TipoCota TIPOS_COTA[] = {
    {1, 7, 62}, {2, 7, 63}, {3, 6, 122}, {4, 7, 64}, {6, 7, 65}, {5, 7, 66},
};

} // namespace

CCotaReferenciaDlg::CCotaReferenciaDlg(CWnd* padre) : CDialogoBRENZO(IDD_COTA_REFERENCIA, padre) {}

void CCotaReferenciaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CR_TIPOS, listaTipos);
    DDX_Text(dx, IDC_CR_CODIGO, textoCodigo);
    DDX_Text(dx, IDC_CR_ESPESOR, textoEspesor);
}

BOOL CCotaReferenciaDlg::OnInitDialog()
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
    FijarTitulo(LeeMensaje(0, 7, 59));
    CDialogoBRENZO::OnInitDialog();
    char rutaRasante[256] = {};
    char rutaPeraltes[256] = {};
    // A negative result is a failure and closes the dialog; an empty path only means that the
    // project has no file of that type.
    if (LeerRutaProyecto(rutaTransversales, TIPO_TRANSVERSAL, ProyectoActual) < 0 ||
        LeerRutaProyecto(rutaRasante, TIPO_RASANTE, ProyectoActual) < 0 ||
        LeerRutaProyecto(rutaPeraltes, TIPO_PERALTES, ProyectoActual) < 0) {
        EndDialog(-2000);
        return TRUE;
    }
    const bool secciones = rutaTransversales[0] != '\0';
    const bool rasante = rutaRasante[0] != '\0';
    const bool peraltes = rutaPeraltes[0] != '\0';
    // In the order the list offers them.
    const bool ofrecido[] = {secciones, rasante && secciones, rasante, rasante && peraltes,
                             rasante && peraltes && secciones, secciones};
    // Kinds that are not offered leave no gap, so a list row does not tell the mode: with sections
    // but no alignment the list holds just modes 1 and 5. That is why the selection is matched by
    // text further down and in OnOK.
    listaTipos.ResetContent();
    for (std::size_t i = 0; i < std::size(TIPOS_COTA); ++i)
        if (ofrecido[i])
            listaTipos.AddString(LeeMensaje(0, TIPOS_COTA[i].grupo, TIPOS_COTA[i].numero));
    if (secciones) {
        hayTransversales = MODO_COTA_TRANSVERSALES;
        // A result of 0 is treated like a read error, so the dialog does not go on without
        // sections when the project names a file of them.
        if (transversales.Leer(rutaTransversales) <= 0) {
            MensajeError(0, 3, 21);
            EndDialog(-2000);
            return TRUE;
        }
    }
    textoEspesor = FormatearTexto("%0.3lf", espesor);
    textoCodigo = codigo;
    UpdateData(FALSE);
    // Selects the kind chosen before. If it is no longer offered, FindStringExact returns -1 and
    // SetCurSel(-1) leaves nothing selected; modo 0 matches no entry and selects nothing either.
    for (const TipoCota& tipo : TIPOS_COTA)
        if (tipo.modo == modo)
            listaTipos.SetCurSel(listaTipos.FindStringExact(-1, LeeMensaje(0, tipo.grupo, tipo.numero)));
    SetDlgItemText(IDC_CR_ETIQUETA_TIPOS, LeeMensaje(0, 7, 59));
    SetDlgItemText(IDC_CR_ETIQUETA_CODIGO, LeeMensaje(0, 1, 63));
    SetDlgItemText(IDC_CR_CANCELAR, LeeMensaje(0, 1, 35));
    return TRUE;
}

void CCotaReferenciaDlg::OnOK()
{
    UpdateData(TRUE);
    const int fila = listaTipos.GetCurSel();
    if (fila < 0) {
        MensajeAviso(0, 4, 53);
        return;
    }
    double valorEspesor = 0.0;
    // Parsed into a local so that modo, espesor and codigo change together, and only after every
    // check has passed.
    if (!LeerCamposTecleados(this, {{.id = IDC_CR_ESPESOR, .texto = textoEspesor, .valor = &valorEspesor}}))
        return;
    CString texto;
    listaTipos.GetText(fila, texto);
    int elegido = 0;
    // Turns the row's text back into its mode, which requires the catalogue texts of the kinds to
    // differ from one another.
    for (const TipoCota& tipo : TIPOS_COTA)
        if (texto.Str() == LeeMensaje(0, tipo.grupo, tipo.numero))
            elegido = tipo.modo;
    // The code is checked for modes 5 and 6 only; with the others it may stay empty.
    if ((elegido == 5 || elegido == 6) &&
        !ValidarCampoNumerico(textoCodigo, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, 256, 0, 0.0))
        return;
    modo = elegido;
    espesor = valorEspesor;
    CopiarTexto(codigo, textoCodigo.Str(), sizeof codigo - 1);
    CDialogoBRENZO::OnOK();
}

void CCotaReferenciaDlg::OnCancel()
{
    // Cancelling also drops an earlier choice: modo 0 is no entry of TIPOS_COTA and so stands for
    // none.
    modo = 0;
    espesor = 0.0;
    codigo[0] = '\0';
    CDialogoBRENZO::OnCancel();
}

int CCotaReferenciaDlg::CalcularCotaPkDesp(double* resultado, char* mensaje1, char* mensaje2, double incremento,
                                           double pk, double desplazamiento, Transversal& t, int modoCota,
                                           const Ras_t* rasante, int nRasante, const Per_t* peraltes,
                                           int nPeraltes)
{
    *resultado = 0.0;
    if (modoCota == MODO_COTA_TRANSVERSALES) {
        double h = 0.0, s = 0.0, z0 = 0.0, o0 = 0.0;
        int interpolado = 0;
        if (!t.PuntosVecinosPkDesplazamiento(&h, &s, &z0, &o0, pk, desplazamiento, &interpolado, mensaje1,
                                             mensaje2))
            return 0;
        // Rise or fall from the neighbouring point to the offset asked for, with s in percent: s =
        // -2, o0 = 3 and an offset of 5 give -0.02 * 2 = -0.04. Absolute offsets give the same
        // distance for -3 and -5.
        const double v = s / 100.0 * std::fabs(std::fabs(o0) - std::fabs(desplazamiento));
        // Without interpolation z0 is already the elevation of the neighbouring point; otherwise
        // CotaEntreSecciones works it out from h, and v is added afterwards in the same way.
        if (!interpolado) {
            *resultado = z0 + v;
        } else {
            if (!CotaEntreSecciones(resultado, mensaje1, mensaje2, pk, h, t, rasante, nRasante))
                return 0;
            *resultado += v;
        }
    } else if (!CotaRasante(resultado, mensaje1, mensaje2, pk, desplazamiento, rasante, nRasante, peraltes,
                            nPeraltes)) {
        // Leaves before the increment is added, so COTA_REFERENCIA_SIN_VALOR reaches the caller
        // unchanged.
        return 0;
    }
    *resultado += incremento;
    return 1;
}

// Same calculation for a point found by its code. Sections mode uses codigoSeccion and
// opcionCodigo and ignores desplazamiento; the other modes do the reverse.
int CCotaReferenciaDlg::CalcularCotaPkCodigo(double* resultado, char* mensaje1, char* mensaje2, double incremento,
                                             double pk, double desplazamiento, const char* codigoSeccion,
                                             int opcionCodigo, Transversal& t, int modoCota, const Ras_t* rasante,
                                             int nRasante, const Per_t* peraltes, int nPeraltes)
{
    *resultado = 0.0;
    if (modoCota == MODO_COTA_TRANSVERSALES) {
        double h = 0.0, s = 0.0, z0 = 0.0, o0 = 0.0;
        int interpolado = 0;
        if (!t.DatosCodigoPk(&h, &s, &z0, &o0, pk, codigoSeccion, opcionCodigo, &interpolado, mensaje1, mensaje2))
            return 0;
        // The coded point itself is wanted, so no slope term is added, unlike in
        // CalcularCotaPkDesp, and s and o0 stay unused.
        if (!interpolado)
            *resultado = z0;
        else if (!CotaEntreSecciones(resultado, mensaje1, mensaje2, pk, h, t, rasante, nRasante))
            return 0;
    } else if (!CotaRasante(resultado, mensaje1, mensaje2, pk, desplazamiento, rasante, nRasante, peraltes,
                            nPeraltes)) {
        return 0;
    }
    *resultado += incremento;
    return 1;
}
