/*
 * Checks and stores new bases, and works out where one would stand, either from a named point of
 * the points file or from a chainage and offset along an alignment. A new base reaches the bases
 * file only after its fields, its name's uniqueness and the form of its record have passed. The
 * alignment way needs its table filled by Leer first.
 */
#include "datamgmt/CrearBase.h"

#include <cstdlib>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroPuntos.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/Rasante.h"
#include "road/TablaEje.h"

int GuardarBaseNueva(const char* rutaBases, const CamposBase& c)
{
    if (!ValidarCampoNumerico(c.nombre, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, LARGO_NOMBRE_BASE, 0, 0.0))
        return BASE_NOMBRE;
    // The text must give a factor between 0.9 and 1.1: 0.95 goes on, 1.2 returns BASE_ESCALA.
    double factorEscala = 1.0;
    if (!LeerRealTecleado(nullptr, 0, c.escala, &factorEscala, ESCALA_BASE_MINIMA, ESCALA_BASE_MAXIMA))
        return BASE_ESCALA;
    if (!ValidarCampoNumerico(c.codigo, CAMPO_NOMBRE_FICHERO, 0, 0, 0.0, LARGO_TEXTO_BASE, 0, 0.0))
        return BASE_CODIGO;
    int indice = -1;
    if (BuscarBaseEnFichero(c.nombre, rutaBases, indice)) {
        MensajeError(LeeMensaje(0, 3, 27));
        return BASE_REPETIDA;
    }
    Bse_t base{};
    CopiarTexto(base.nombre, c.nombre, sizeof base.nombre - 1);
    base.x = c.x;
    base.y = c.y;
    base.z = c.z;
    base.factorEscala = factorEscala;
    CopiarTexto(base.texto, c.codigo, sizeof base.texto - 1);
    // Fields within their widths can still make a line the file would not
    // give back (a name with a blank or comma, a text too long for the line).
    if (!BaseEscribible(base))
        return BASE_NOMBRE;
    return InsertarBaseOrdenada(rutaBases, base) ? BASE_BIEN : BASE_NO_GUARDADA;
}

int BuscarPuntoParaBase(const char* rutaPuntos, const char* nombre, Punto3D* punto)
{
    int indice = -1;
    if (!BuscarPuntoEnFichero(nombre, rutaPuntos, indice)) {
        // When this helper answers yes the general not-found box is left out; the result is 0
        // either way.
        if (!AvisarLineaQuePuedeTenerPunto(rutaPuntos, nombre))
            MensajeError(LeeMensaje(0, 3, 23));
        return 0;
    }
    if (!LeerCoordenadasPunto(rutaPuntos, indice, *punto)) {
        MensajeError(LeeMensaje(0, 3, 24));
        return 0;
    }
    return 1;
}

int TablaEjeBase::Leer(const char* ruta)
{
    // Read into a temporary list first: a failed or empty read returns before the delete, leaving
    // the earlier rows and n as they were.
    Vector<Eje_t> leidas(128);
    if (!LeerFicheroEje(leidas, ruta) || leidas.NumElementos() == 0)
        return 0;
    delete[] filas;
    n = leidas.NumElementos();
    filas = new Eje_t[static_cast<std::size_t>(n)];
    for (int i = 0; i < n; i++)
        filas[i] = leidas[i];
    return 1;
}

int CalcularBasePkDesplazamiento(TablaEjeBase& eje, double pk, double desplazamiento, const char* rutaRasante,
                                 Punto3D* punto)
{
    double azimut = 0.0, radio = 0.0;
    if (eje.n < 1 || !CalcularPuntoPkDesplazamiento(eje.n, eje.filas, pk, desplazamiento, punto, &azimut, &radio)) {
        MensajeError(LeeMensaje(0, 3, 26));
        return 0;
    }
    punto->z = 0.0;
    if (rutaRasante != nullptr && rutaRasante[0] != '\0') {
        double cota = 0.0;
        // On failure here X and Y are already written and Z is 0, so the caller must go by the
        // return value.
        if (!CalcularCotaRasanteFichero(rutaRasante, pk, &cota, 1))
            return 0;
        punto->z = cota;
    }
    return 1;
}
