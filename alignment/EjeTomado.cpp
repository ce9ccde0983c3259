/*
 * Builds the two rows of a straight at a requested chainage, proves each by formatting and parsing
 * it back, and appends both as one string.
 */
#include "alignment/EjeTomado.h"

#include <string>

#include "data/LineasFichero.h"
#include "road/TablaEje.h"

void ConstruirEjeTomado(Eje_t* inicio, Eje_t* fin, double pk, const Punto3D& a, const Punto3D& b)
{
    CrearEjeRecta(inicio, fin, &a, &b);
    // Shifting both rows by pk keeps the chainage difference between them.
    inicio->pk += pk;
    fin->pk += pk;
}

namespace {

int FilaLegible(const Eje_t& fila)
{
    char linea[LONGITUD_LINEA_EJE];
    FormatearEje(linea, &fila);
    Eje_t leida;
    return ParsearEje(&leida, linea);
}

} // namespace

int EjeTomadoLegible(const Eje_t& inicio, const Eje_t& fin)
{
    return FilaLegible(inicio) && FilaLegible(fin) ? 1 : 0;
}

int AnadirEjeTomado(const char* ruta, const Eje_t& inicio, const Eje_t& fin)
{
    if (!EjeTomadoLegible(inicio, fin))
        return 0;
    char linea[LONGITUD_LINEA_EJE];
    FormatearEje(linea, &inicio);
    // The buffer is reused for the second row, so the first is copied out before.
    std::string texto = linea;
    FormatearEje(linea, &fin);
    texto += linea;
    return AnadirAlFichero(ruta, texto);
}
