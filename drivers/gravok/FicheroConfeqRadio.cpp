#include "drivers/gravok/FicheroConfeqRadio.h"

#include "drivers/common/FicheroConfeq.h"

namespace ostrel::drivers::gravok {

int EscribirFicheroConfeqRadio(const ConfeqRadio& v)
{
    return EscribirEnterosConfeq({v.canal, v.sentidoGiro, v.modeloBusqueda, v.precisionTracking, v.rangoVertical,
                                  v.rangoHorizontal});
}

int LeerFicheroConfeqRadio(ConfeqRadio& v)
{
    return LeerEnterosConfeq({&v.canal, &v.sentidoGiro, &v.modeloBusqueda, &v.precisionTracking, &v.rangoVertical,
                              &v.rangoHorizontal});
}

} // namespace ostrel::drivers::gravok
