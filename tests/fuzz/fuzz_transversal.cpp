// Fuzz target: the cross-section file and its ".bin" index. The text is read
// whole, queried and written back; its index is built and every section read through it;
// then the index is read against the file as it changed after indexing (a
// stale index) and with the input itself as the index (a foreign one).
#include "FuzzFichero.h"

#include <cstdio>

#include "road/Transversal.h"

namespace {

constexpr int SECCIONES_LEIDAS = 64;

void LeerSecciones(Transversal& transversal, const char* ruta)
{
    const int n = transversal.NumeroSecciones();
    for (int i = 0; i < n && i < SECCIONES_LEIDAS; ++i) {
        Vector<perfilpk_t> seccion;
        const double pk = transversal.PkSeccion(i);
        transversal.LeerSeccion(seccion, ruta, pk);
        transversal.LeerSeccionCercana(seccion, ruta, pk + 0.5);
    }
}

void Consultar(Transversal& transversal)
{
    if (transversal.puntos.NumElementos() == 0)
        return;
    const double primero = transversal.PrimerPk(), ultimo = transversal.UltimoPk();
    const double medio = (primero + ultimo) / 2;
    char titulo[256], texto[256];
    double cota, pendiente, desnivel, desplazamiento, pk;
    int interpolado;
    transversal.PkAnterior(medio, &pk);
    transversal.PkSiguiente(medio, &pk);
    transversal.CotaPkDesplazamiento(&cota, medio, 0.0, &interpolado, titulo, texto);
    transversal.PendienteBorde(&pendiente, medio, 0, &interpolado, titulo, texto);
    transversal.DesnivelBorde(&desnivel, &cota, &desplazamiento, primero, 1, &interpolado, titulo, texto);
    transversal.PuntosVecinosPkDesplazamiento(&desnivel, &pendiente, &cota, &desplazamiento, medio, 1.0,
                                              &interpolado, titulo, texto);
    transversal.DatosCodigoPk(&desnivel, &pendiente, &cota, &desplazamiento, ultimo,
                              transversal.puntos[0].codigo, 0, &interpolado, titulo, texto);
    transversal.CotaMediaEnPk(primero);
    char codigo[257];
    transversal.CodigoMasCercano(0.0, primero, codigo);
    Vector<double> desplazamientos, cotas;
    transversal.PerfilSeccionCercana(desplazamientos, cotas, medio);
    double izquierdo, cotaIzquierda, derecho, cotaDerecha;
    transversal.DatosExtremosSeccion(&izquierdo, &cotaIzquierda, &derecho, &cotaDerecha, primero);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("fuzz.tra", datos, tamano);
    const std::string rutaIndice = fuzz::Carpeta() + "fuzz.bin";
    std::remove(rutaIndice.c_str());

    Transversal transversal;
    transversal.Leer(ruta.c_str());
    Consultar(transversal);
    transversal.Ordenar();
    Consultar(transversal);
    // Written back, as a section replacement writes the points it read.
    transversal.Escribir((fuzz::Carpeta() + "copia.tra").c_str());

    // The index built from the file.
    Transversal indexada;
    if (indexada.CrearIndice(ruta.c_str()) && indexada.LeerIndice(ruta.c_str()))
        LeerSecciones(indexada, ruta.c_str());

    // The file edited after indexing: its first half gone.
    fuzz::EscribirEntrada("fuzz.tra", datos + tamano / 2, tamano - tamano / 2);
    LeerSecciones(indexada, ruta.c_str());

    // A foreign index: the input's bytes as index and as file.
    fuzz::EscribirEntrada("fuzz.tra", datos, tamano);
    fuzz::EscribirEntrada("fuzz.bin", datos, tamano);
    Transversal ajena;
    if (ajena.LeerIndice(ruta.c_str()))
        LeerSecciones(ajena, ruta.c_str());
    return 0;
}
