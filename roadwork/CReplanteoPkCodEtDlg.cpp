/*
 * Stakes out the points of one section code along a road, taking each target's offset from the
 * cross sections instead of a fixed value. The base dialog drives it, asking CalcularPuntoObjetivo
 * for the point and then CalcularCotaObjetivo for its height. The offset found is kept by the base
 * in desplazamiento, which the height calculation reads back, so a target has to be placed before
 * its height is asked for.
 */
#include "roadwork/CReplanteoPkCodEtDlg.h"

#include <cstring>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "geometria/Geometria.h"
#include "platform/Files.h"
#include "road/PuntoPkDesplazamiento.h"
#include "common/CCotaReferenciaDlg.h"

CReplanteoPkCodEtDlg::CReplanteoPkCodEtDlg(CWnd* padre) : CReplanteoPkdEtDlg(padre) {}

void CReplanteoPkCodEtDlg::FijarDatos(int pedir, double inicio, double fin, double intervalo, const char* codigo,
                                      int ladoCodigo, double grosor, int singulares, int vertices)
{
    // The base takes the side from the sign of the offset, and 0.0 would give the right, so the
    // side is set again below.
    CReplanteoPkdEtDlg::FijarDatos(pedir, inicio, fin, intervalo, 0.0, grosor, singulares, vertices, 1);
    CopiarTexto(codigoSeccion, codigo, sizeof codigoSeccion - 1);
    lado = ladoCodigo == LADO_IZQUIERDO ? LADO_IZQUIERDO : LADO_DERECHO;
    valorLado = lado;
}

const char* CReplanteoPkCodEtDlg::TituloDialogo() const { return LeeMensaje(2, 2, 71); }
const char* CReplanteoPkCodEtDlg::EtiquetaPk() const { return "P.K."; }
const char* CReplanteoPkCodEtDlg::TextoBotonD() const { return "C"; }
int CReplanteoPkCodEtDlg::ModoDibujoSeguimiento() const { return ConfiguracionActual.ModoReplanteo; }

// Without a readable section file the dialog still runs: every target then
// reports its missing code.
int CReplanteoPkCodEtDlg::CargarSecciones()
{
    modoCota = MODO_COTA_TRANSVERSALES;
    // No file named, or none on disk, still opens the dialog; a file that exists but cannot be
    // read closes it.
    if (FicheroTransversalActual[0] == '\0' || !ostrel::platform::FileExists(FicheroTransversalActual))
        return 1;
    if (transversales.Leer(FicheroTransversalActual) <= 0) {
        MensajeError(2, 7, 81);
        return 0;
    }
    return 1;
}

int CReplanteoPkCodEtDlg::CalcularPuntoPkCodigo(double pkObjetivo, int ladoObjetivo, double* desp, int* error)
{
    int i;
    // A section at the chainage itself wins. Otherwise both neighbours must hold the code on this
    // side: offsets 4.0 at 100 and 5.0 at 120 give 4.25 at 105.
    if (transversales.BuscarCodigo(&i, pkObjetivo, codigoSeccion, ladoObjetivo)) {
        *desp = transversales.puntos[i].desplazamiento;
        return 1;
    }
    double anterior, siguiente;
    int ia, is;
    if (!transversales.PkAnterior(pkObjetivo, &anterior))
        *error = 72;
    else if (!transversales.PkSiguiente(pkObjetivo, &siguiente))
        *error = 73;
    else if (!transversales.BuscarCodigo(&ia, anterior, codigoSeccion, ladoObjetivo))
        *error = 74;
    else if (!transversales.BuscarCodigo(&is, siguiente, codigoSeccion, ladoObjetivo))
        *error = 75;
    else {
        *desp = InterpolarLineal(anterior, siguiente, transversales.puntos[ia].desplazamiento,
                                 transversales.puntos[is].desplazamiento, pkObjetivo);
        return 1;
    }
    return 0;
}

int CReplanteoPkCodEtDlg::CalcularPuntoObjetivo(double pkObjetivo, int ladoObjetivo, Punto3D* p, double* desp,
                                                int inicial)
{
    // Stays at 76 when the code is found but its point cannot be placed on the alignment.
    int error = 76;
    double d = 0.0, azimut, radio;
    if (!CalcularPuntoPkCodigo(pkObjetivo, ladoObjetivo, &d, &error)
        || !CalcularPuntoPkDesplazamiento(nEje, eje.data(), pkObjetivo, d, p, &azimut, &radio)) {
        MensajeError(2, 7, error);
        MensajeError(2, 7, inicial ? 86 : 71);
        return 0;
    }
    p->z = 0.0;
    *desp = d;
    return 1;
}

int CReplanteoPkCodEtDlg::CalcularCotaObjetivo(double pkObjetivo, int ladoObjetivo, double* z)
{
    char mensaje1[256] = {}, mensaje2[256] = {};
    CCotaReferenciaDlg calculo;
    // No superelevation is passed: the height comes from the sections and the vertical alignment.
    return calculo.CalcularCotaPkCodigo(z, mensaje1, mensaje2, espesor, pkObjetivo, desplazamiento, codigoSeccion,
                                        ladoObjetivo, transversales, MODO_COTA_TRANSVERSALES, rasante.data(), nRasante,
                                        nullptr, 0);
}

std::string CReplanteoPkCodEtDlg::TextoObjetivoResultado() const
{
    return FormatearMensaje(2, 9, 141, pk, codigoSeccion);
}

// The section code, typed or picked on the section at the target's
// chainage; a picked point brings its side.
void CReplanteoPkCodEtDlg::PedirDesplazamientoObjetivo()
{
    if (TomarPkTecleado() == PK_RECHAZADO)
        return;
    char codigo[sizeof codigoSeccion];
    CopiarTexto(codigo, codigoSeccion, sizeof codigo - 1);
    int ladoNuevo = lado;
    if (!PedirCodigoSeccion(codigo, &ladoNuevo, this) || codigo[0] == '\0'
        || (std::strcmp(codigo, codigoSeccion) == 0 && ladoNuevo == lado))
        return;
    char anterior[sizeof codigoSeccion];
    CopiarTexto(anterior, codigoSeccion, sizeof anterior - 1);
    // The new code must be in the member before MoverObjetivo, whose search reads it; a target
    // that cannot be placed brings the old code back.
    CopiarTexto(codigoSeccion, codigo, sizeof codigoSeccion - 1);
    if (!MoverObjetivo(pk, ladoNuevo))
        CopiarTexto(codigoSeccion, anterior, sizeof codigoSeccion - 1);
}
