#include "datamgmt/LibretaEnMemoria.h"

#include "app/Formato.h"
#include "app/Unidades.h"

void NumerarLibreta(Vector<Lev_t>& libreta)
{
    for (int i = 0; i < libreta.NumElementos(); ++i)
        libreta[i].orden = i;
}

int QuitarRegistroLibreta(Vector<Lev_t>& libreta, int orden, std::initializer_list<Vector<Lev_t>*> filas)
{
    if (orden < 0 || orden >= libreta.NumElementos())
        return 0;
    libreta.Eliminar(orden, 1);
    NumerarLibreta(libreta);
    for (Vector<Lev_t>* f : filas) {
        for (int i = 0; i < f->NumElementos(); ++i) {
            if ((*f)[i].orden > orden)
                --(*f)[i].orden;
        }
    }
    return 1;
}

int QuitarFilaLibreta(LevantamientoCompacto& libreta, Vector<int>& filas, int fila)
{
    if (fila < 0 || fila >= filas.NumElementos())
        return 0;
    const int orden = filas[fila];
    if (orden < 0 || orden >= libreta.NumElementos())
        return 0;
    filas.Eliminar(fila, 1);
    libreta.Eliminar(orden, 1);
    for (int i = 0; i < filas.NumElementos(); ++i) {
        if (filas[i] > orden)
            --filas[i];
    }
    return 1;
}

int ReemplazarEnLibreta(Vector<Lev_t>& libreta, const Lev_t& registro)
{
    if (registro.orden < 0 || registro.orden >= libreta.NumElementos())
        return 0;
    libreta[registro.orden] = registro;
    return 1;
}

void TextosFilaLectura(const Lev_t& r, int marcarPar, std::string textos[7])
{
    textos[0] = r.estacion;
    textos[1] = std::string(r.nombre) + (marcarPar && r.primeroDePar ? "+" : "");
    textos[2] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, r.horizontal));
    textos[3] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, r.vertical));
    textos[4] = FormatearTexto("%0.3lf", r.distancia);
    textos[5] = FormatearTexto("%0.3lf", r.alturaPrisma);
    textos[6] = r.codigo;
}

void TextosFilaLectura(const LevantamientoCompacto& libreta, int i, int marcarPar, std::string textos[7])
{
    textos[0] = libreta.Estacion(i);
    textos[1] = libreta.Nombre(i);
    if (marcarPar && libreta.PrimeroDePar(i))
        textos[1] += "+";
    textos[2] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, libreta.Horizontal(i)));
    textos[3] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, libreta.Vertical(i)));
    textos[4] = FormatearTexto("%0.3lf", libreta.Distancia(i));
    textos[5] = FormatearTexto("%0.3lf", libreta.AlturaPrisma(i));
    textos[6] = libreta.Codigo(i);
}

std::string PuntosEstacion(const Lev_t& estacion)
{
    return std::string(estacion.primerPunto) + "-" + estacion.ultimoPunto;
}
