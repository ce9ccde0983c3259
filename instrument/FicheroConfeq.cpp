#include "instrument/FicheroConfeq.h"

#include <initializer_list>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "instrument/Equipo.h"
#include "platform/TextCompare.h"

namespace {

// The Leica settings dialog writes a measuring type 0..3; 3 is the laser
// without prism.
bool EsDriverLeicaGsi(const char* driver)
{
    for (const char* nombre : {"ET_Sorvel.dll", "ET_Dranel.dll", "ET_Corvik.dll"})
        if (ostrel::platform::CompareNoCase(driver, nombre) == 0)
            return true;
    return false;
}

// The radio driver keeps its own six lines in the file (channel, turning
// sense, ...): its second line is no laser setting, and the program's two
// lines would leave it a file it cannot read.
bool EsDriverConfeqRadio(const char* driver)
{
    return ostrel::platform::CompareNoCase(driver, "ET_Gravok.dll") == 0;
}

const char* const NOMBRE_CONFEQ = "confeq.dat";

// The error box that says why the file was not read; it is kept as it is.
void AvisarConfeq(const LecturaConfeq& lectura)
{
    switch (lectura.estado) {
    case CONFEQ_LEIDO:
        break;
    case CONFEQ_SIN_FICHERO:
        MensajeError(2, 8, 173, NOMBRE_CONFEQ);
        break;
    case CONFEQ_LINEA_NO_VALIDA:
        MensajeError(2, 8, 171, lectura.linea, NOMBRE_CONFEQ);
        break;
    case CONFEQ_FALTAN_LINEAS:
        MensajeError(2, 8, 172, NOMBRE_CONFEQ, lectura.linea);
        break;
    default:
        MensajeError(2, 8, 170, NOMBRE_CONFEQ);
        break;
    }
}

// Whether a file that is there but does not serve this driver may be
// replaced by its initial values: asked, No by default, naming why. One
// that holds another driver's form holds that instrument's settings; one of
// this driver's own that does not read may still be mended by hand. A file
// that cannot be read at all is only told.
bool ReemplazarConfeq(const LecturaConfeq& lectura)
{
    switch (lectura.estado) {
    case CONFEQ_OTRA_FORMA:
        return PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 149, NOMBRE_CONFEQ) != 0;
    case CONFEQ_LINEA_NO_VALIDA:
        return PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 174, lectura.linea, NOMBRE_CONFEQ) != 0;
    case CONFEQ_FALTAN_LINEAS:
        return PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 175, NOMBRE_CONFEQ, lectura.linea) != 0;
    default:
        AvisarConfeq(lectura);
        return false;
    }
}

// A file that is not there is written afresh from `escribir`; one that is
// there is replaced only on the user's word (ReemplazarConfeq), No keeping it
// and opening nothing. A write that fails is told.
int EmpezarConfeq(const LecturaConfeq& lectura, int (*escribir)())
{
    if (lectura.estado != CONFEQ_SIN_FICHERO && !ReemplazarConfeq(lectura))
        return 0;
    if (escribir())
        return 1;
    MensajeError(2, 8, 154, NOMBRE_CONFEQ);
    return 0;
}

} // namespace

int EscribirFicheroConfeqRadio(int v1, int v2, int v3, int v4, int v5, int v6)
{
    return EscribirFicheroConfeqRadio(ConfeqRadio {v1, v2, v3, v4, v6, v5});
}

int LeerFicheroConfeqRadio(int* v1, int* v2, int* v3, int* v4, int* v5, int* v6)
{
    ConfeqRadio leidos {*v1, *v2, *v3, *v4, *v5, *v6};
    const int correcto = LeerFicheroConfeqRadio(leidos);
    *v1 = leidos.canal;
    *v2 = leidos.sentidoGiro;
    *v3 = leidos.modeloBusqueda;
    *v4 = leidos.precisionTracking;
    *v5 = leidos.rangoVertical;
    *v6 = leidos.rangoHorizontal;
    return correcto;
}

int ConfigurarEquipoDriver()
{
    LecturaConfeq lectura;
    if (EsDriverConfeqRadio(ConfiguracionActual.Estacion)) {
        // Its dialog opens only on its own six lines: a file missing, or in
        // the two-line form and replaced, starts it from the dialog's
        // initial values.
        ConfeqRadio radio;
        if (!LeerFicheroConfeqRadio(radio, &lectura) &&
            !EmpezarConfeq(lectura, [] { return EscribirFicheroConfeqRadio(ConfeqRadio{}); }))
            return 0;
        EquipoConfEquipo();
        return 1;
    }
    int medicion = 0;
    int laser = 0;
    if (!LeerFicheroConfeq(&medicion, &laser, &lectura) && !EmpezarConfeq(lectura, [] {
            return EscribirFicheroConfeq(&ConfiguracionActual.lecturaConPrisma, &ConfiguracionActual.lecturaConLaser);
        }))
        return 0;
    EquipoConfEquipo();
    if (!LeerFicheroConfeq(&medicion, &laser, &lectura)) {
        AvisarConfeq(lectura);
        return 0;
    }
    if (EsDriverLeicaGsi(ConfiguracionActual.Estacion)) {
        if (medicion >= 0 && medicion <= 2) {
            ConfiguracionActual.lecturaConPrisma = 1;
        } else {
            ConfiguracionActual.lecturaConPrisma = 0;
            AlturaPrisma = 0.0;
        }
    }
    ConfiguracionActual.lecturaConLaser = laser;
    GuardarConfiguracion(ConfiguracionActual);
    return 1;
}
