#include "alignment/EjeTomado.h"

#include <string>

#include "data/LineasFichero.h"
#include "road/TablaEje.h"

void ConstruirEjeTomado(Eje_t* inicio, Eje_t* fin, double pk, const Punto3D& a, const Punto3D& b)
{
    CrearEjeRecta(inicio, fin, &a, &b);
    inicio->pk += pk;
    fin->pk += pk;
}

int AnadirEjeTomado(const char* ruta, const Eje_t& inicio, const Eje_t& fin)
{
    char linea[LONGITUD_LINEA_EJE];
    FormatearEje(linea, &inicio);
    std::string texto = linea;
    FormatearEje(linea, &fin);
    texto += linea;
    return AnadirAlFichero(ruta, texto);
}
