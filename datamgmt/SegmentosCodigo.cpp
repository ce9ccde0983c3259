// Two helpers of the coded lines that no feature calls: the segments of the
// lines opened by start-suffixed codes, and the rewrite of code lists joined
// with "_".
#include <cstring>
#include <string>

#include "cad/InfoElementoCAD.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "datamgmt/DibujoCodigos.h"

namespace {

// The library colour of the code (library codes trimmed, compared without
// regard to case); false when the library lacks it.
bool BuscarColorCodigo(Vector<def_codigo_t>& biblioteca, const char* codigo, int* color)
{
    for (int i = 0; i < biblioteca.NumElementos(); i++) {
        char definido[256];
        CopiarTexto(definido, biblioteca[i].codigo, sizeof definido - 1);
        RecortarCodigo(definido);
        if (CompararNombres(definido, codigo) == 0) {
            *color = biblioteca[i].color;
            return true;
        }
    }
    return false;
}

std::string Recortado(const char* texto)
{
    char copia[256];
    CopiarTexto(copia, texto, sizeof copia - 1);
    RecortarCodigo(copia);
    return copia;
}

std::string SinSufijo(const std::string& texto)
{
    char copia[256];
    CopiarTexto(copia, texto, sizeof copia - 1);
    QuitarSufijoCodigo(copia);
    return copia;
}

LineaLR_t Segmento(const Pun_t& a, const Pun_t& b, const CodigoIniLR_t& inicio)
{
    LineaLR_t s{};
    s.x1 = a.x;
    s.y1 = a.y;
    s.x2 = b.x;
    s.y2 = b.y;
    s.color = inicio.color;
    CopiarTexto(s.codigo, inicio.codigo, sizeof s.codigo - 1);
    return s;
}

} // namespace

void SegmentosLineasCodigo(Vector<Pun_t>& puntos, Vector<def_codigo_t>& biblioteca, const char* codigo,
                           Vector<LineaLR_t>* segmentos, int* hallado, Punto3D* primero, Punto3D* ultimo,
                           int* color)
{
    *hallado = 0;
    *color = 0;
    primero->x = primero->y = ultimo->x = ultimo->y = COORDENADA_NO_FIJADA;

    // 1. The code looked for and the mode it sets.
    std::string c = Recortado(codigo);
    bool modoCierre = false, modoContinuar = false;
    int colorC = 0;
    if (TieneSufijoInicio(c.c_str())) {
        c = SinSufijo(c);
        if (BuscarColorCodigo(biblioteca, c.c_str(), &colorC))
            *hallado = 1;
    } else {
        const bool cierre = TieneSufijoCierre(c.c_str()) != 0;
        c = SinSufijo(c);
        const bool enBiblioteca = BuscarColorCodigo(biblioteca, c.c_str(), &colorC);
        modoCierre = cierre && enBiblioteca;
        modoContinuar = enBiblioteca;
    }

    // 2. The starts: whole code lists ending in the start suffix.
    Vector<CodigoIniLR_t> inicios(128);
    for (int i = 0; i < puntos.NumElementos(); i++) {
        const std::string lista = Recortado(puntos[i].codigo);
        if (!TieneSufijoInicio(lista.c_str()))
            continue;
        CodigoIniLR_t inicio{};
        CopiarTexto(inicio.codigo, SinSufijo(lista), sizeof inicio.codigo - 1);
        inicio.indice = i;
        if (BuscarColorCodigo(biblioteca, inicio.codigo, &inicio.color))
            inicios.Anadir(inicio);
    }

    // 3. The run of each start.
    for (int s = 0; s < inicios.NumElementos(); s++) {
        const CodigoIniLR_t& inicio = inicios[s];
        const Pun_t& puntoInicio = puntos[inicio.indice];
        int anterior = inicio.indice;
        if (modoCierre && CompararNombres(inicio.codigo, c.c_str()) == 0) {
            *hallado = 1;
            *primero = Punto3D{puntoInicio.x, puntoInicio.y, 0.0};
            *color = inicio.color;
            ultimo->x = ultimo->y = COORDENADA_NO_FIJADA;
        }
        for (int i = inicio.indice + 1; i < puntos.NumElementos(); i++) {
            const std::string lista = Recortado(puntos[i].codigo);
            if (TieneSufijoInicio(lista.c_str())) {
                if (CompararNombres(SinSufijo(lista).c_str(), inicio.codigo) == 0)
                    break;
                continue;
            }
            const bool fin = TieneSufijoFin(lista.c_str()) != 0;
            const bool cierre = TieneSufijoCierre(lista.c_str()) != 0;
            const std::string propio = SinSufijo(lista);
            if (CompararNombres(propio.c_str(), inicio.codigo) != 0)
                continue;
            segmentos->Anadir(Segmento(puntos[anterior], puntos[i], inicio));
            anterior = i;
            if (modoContinuar && CompararNombres(propio.c_str(), c.c_str()) == 0) {
                *hallado = 1;
                *ultimo = Punto3D{puntos[i].x, puntos[i].y, 0.0};
                *color = inicio.color;
            }
            if (fin)
                break;
            if (cierre) {
                segmentos->Anadir(Segmento(puntos[i], puntoInicio, inicio));
                break;
            }
        }
    }
}

int ReducirCodigosFichero(const char* origen, const char* destino)
{
    Vector<Pun_t> puntos(128);
    if (!LeerFicheroPuntos(puntos, origen))
        return 0;
    for (int i = 0; i < puntos.NumElementos(); i++) {
        Pun_t& p = puntos[i];
        std::string piezas[3];
        int n = 0;
        const char* q = p.codigo;
        while (*q) {
            const std::size_t largo = std::strcspn(q, "_\r\n");
            if (largo > 0) {
                if (n < 3)
                    piezas[n] = std::string(q, largo);
                n++;
            }
            q += largo;
            if (*q)
                ++q;
        }
        if (n >= 2)
            CopiarTexto(p.codigo, piezas[2], sizeof p.codigo - 1);
    }
    return EscribirFicheroPuntos(destino, puntos);
}
