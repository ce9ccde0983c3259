/*
 * Fills a results record from a measured point, its target and two texts, starting from an
 * all-zero record so that fields not set here stay zero.
 */
#include "stakeout/ResultadoReplanteo.h"

#include "app/CuadrosMensaje.h"
#include "stakeout/CReplanteoComunEt.h"

// A target without a design height records none.
static_assert(SIN_VALOR_REPLANTEO == COTA_PROYECTO_SIN_VALOR);

PuntoRes_t ResultadoReplanteo(const Punto3D& medido, const Punto3D& objetivo, const char* descripcion,
                              const char* nombreObjetivo)
{
    PuntoRes_t r{};
    r.xMedido = medido.x;
    r.yMedido = medido.y;
    r.zMedido = medido.z;
    // The description is passed as an argument, so a percent sign in it is not read as a format;
    // it must not be null.
    FormatearEn(r.descripcion, sizeof r.descripcion, "%s", descripcion[0] != '\0' ? descripcion : "-");
    FormatearEn(r.notas, sizeof r.notas, "%s", FormatearMensaje(2, 9, 179, nombreObjetivo).c_str());
    r.xProyecto = objetivo.x;
    r.yProyecto = objetivo.y;
    r.zProyecto = objetivo.z;
    return r;
}
