// Fuzz target: the chainage-ordered section file, searched record by record
// as the stake-out of sections searches it: by chainage, by chainage and
// offset, by code, and the limits of the section found.
#include "FuzzFichero.h"

#include "data/FicheroSeccionesPk.h"
#include "data/RegistrosFichero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.txt", datos, tamano);
    const char* r = ruta.c_str();
    const int n = ContarRegistros(r);
    double ultimo = 0.0, primero = 0.0;
    if (n <= 0 || !LeerPkExtremosSeccion(&ultimo, &primero, r))
        return 0;
    // A chainage of the file, one between its ends and one past them.
    for (const double pk : {primero, (primero + ultimo) / 2, ultimo + 1}) {
        int indice = 0;
        PuntoSeccion_t punto;
        if (BuscarPkBinaria(pk, r, &indice, 0, n - 1)) {
            double primerDesplazamiento, ultimoDesplazamiento;
            int desde, hasta, encontrado;
            double otro;
            LimitesSeccionEnPk(r, indice, &primerDesplazamiento, &desde, &ultimoDesplazamiento, &hasta);
            BuscarPkAnteriorDistinto(r, indice, &encontrado, &otro);
            BuscarPkSiguienteDistinto(r, indice, &encontrado, &otro);
            if (LeerRegistro(r, TIPO_TRANSVERSAL, &punto, indice) || ComprobarPk(pk, r, &punto, indice)) {
                int i = indice;
                BuscarPkDesplazamientoBinaria(pk, 0.0, r, &i, 0, n - 1);
                i = indice;
                BuscarPkDesplazamientoJunto(r, &i, pk, -1.0, 1.0);
                i = indice;
                BuscarPkYCodigoBinaria(pk, "EJE", r, &i, 0, n - 1);
                i = indice;
                BuscarCodigoJuntoAPk(r, &i, pk, "BORDE");
            }
        }
        double anterior, siguiente;
        BuscarPkVecinosSeccion(r, pk, &anterior, &siguiente);
        for (int lado = 0; lado < 3; ++lado) {
            int i = 0;
            BuscarPuntoSeccionPorCodigo(pk, "EJE", lado, r, &i);
            double desplazamiento, cota;
            LeerPuntoSeccionPorCodigo(&desplazamiento, &cota, r, pk, "BORDE", lado);
        }
    }
    return 0;
}
