#include "roadwork/TablasCarretera.h"

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "road/TablaEje.h"

namespace {

// Reads the table at `ruta` with `leer` into `tabla`, sized by its record
// count plus one spare. An empty path is no table; a file with no record or
// one that cannot be read shows the error box `mensaje`.
template <class Registro>
int LeerTabla(const char* ruta, std::vector<Registro>& tabla, int* numero, MensajeTabla mensaje,
              int (*leer)(Registro*, const char*, int))
{
    *numero = 0;
    tabla.clear();
    if (ruta == nullptr || ruta[0] == '\0')
        return 1;
    const int n = ContarRegistros(ruta);
    tabla.assign(static_cast<std::size_t>(n > 0 ? n : 0) + 1, Registro{});
    if (n <= 0 || !leer(tabla.data(), ruta, static_cast<int>(tabla.size()))) {
        MensajeError(mensaje.catalogo, mensaje.grupo, mensaje.numero);
        return 0;
    }
    *numero = n;
    return 1;
}

// The path of the project's file of `tipo`, empty when it names none. 0 when
// the project file cannot be read (the error box `mensajeProyecto`, if any).
int RutaOpcional(char (&ruta)[256], int tipo, const int* mensajeProyecto)
{
    ruta[0] = '\0';
    const int leida = LeerRutaProyecto(ruta, tipo, ProyectoActual);
    if (leida < 0 && mensajeProyecto != nullptr) {
        MensajeError(2, mensajeProyecto[0], mensajeProyecto[1]);
        return 0;
    }
    if (leida != 1)
        ruta[0] = '\0';
    return 1;
}

} // namespace

int LeerEjeCarretera(const char* ruta, std::vector<Eje_t>& eje, int* numEje, MensajeTabla error)
{
    if (ruta == nullptr || ruta[0] == '\0') {
        *numEje = 0;
        eje.clear();
        MensajeError(error.catalogo, error.grupo, error.numero);
        return 0;
    }
    return LeerTabla(ruta, eje, numEje, error, LeerEjeTabla);
}

int LeerRasanteCarretera(const char* ruta, std::vector<Ras_t>& rasante, int* numRasante, MensajeTabla error)
{
    return LeerTabla(ruta, rasante, numRasante, error, LeerFicheroRasante);
}

int LeerPeraltesCarretera(const char* ruta, std::vector<Per_t>& peraltes, int* numPeraltes, MensajeTabla error)
{
    return LeerTabla(ruta, peraltes, numPeraltes, error, LeerPeraltesTabla);
}

namespace {

MensajeTabla Est(const int mensaje[2]) { return MensajeTabla{2, mensaje[0], mensaje[1]}; }

} // namespace

int CargarEjeCarretera(std::vector<Eje_t>& eje, int* numEje, const int mensajeLectura[2])
{
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return 0;
    return LeerEjeCarretera(ruta, eje, numEje, Est(mensajeLectura));
}

int CargarRasanteCarretera(std::vector<Ras_t>& rasante, int* numRasante, const int mensajeLectura[2],
                           const int* mensajeProyecto)
{
    *numRasante = 0;
    rasante.clear();
    char ruta[256];
    if (!RutaOpcional(ruta, TIPO_RASANTE, mensajeProyecto))
        return 0;
    return LeerRasanteCarretera(ruta, rasante, numRasante, Est(mensajeLectura));
}

int CargarPeraltesCarretera(std::vector<Per_t>& peraltes, int* numPeraltes, const int mensajeLectura[2])
{
    *numPeraltes = 0;
    peraltes.clear();
    char ruta[256];
    if (!RutaPeraltes(ruta))
        return 0;
    return LeerPeraltesCarretera(ruta, peraltes, numPeraltes, Est(mensajeLectura));
}

int CargarPeraltesOpcionales(std::vector<Per_t>& peraltes, int* numPeraltes, const int mensajeLectura[2],
                             const int mensajeProyecto[2])
{
    *numPeraltes = 0;
    peraltes.clear();
    char ruta[256];
    if (!RutaOpcional(ruta, TIPO_PERALTES, mensajeProyecto))
        return 0;
    return LeerPeraltesCarretera(ruta, peraltes, numPeraltes, Est(mensajeLectura));
}
