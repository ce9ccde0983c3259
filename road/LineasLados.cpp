// One side of the road template at a chainage: its points from the outer end
// to the axis, its side slope, and the slope polyline with its berms, each
// interpolated point by point between the neighbouring sections when the
// chainage has no vertices of its own.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "road/Lineas.h"
#include "road/LineasTextos.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "geometria/Geometria.h"

namespace {

using lineas::Igual;
using lineas::SinSeccion;
using lineas::Textos;
using lineas::TOLERANCIA;

// Either buffer may be null, since Textos skips a null one; the 0 is returned by the caller.
void SinTalud(char* titulo, char* texto)
{
    Textos(titulo, texto, "Sin talud pk lado", "No existe talud definido en el pk y lado indicados");
}

// Keeps what a cross-section needs and drops the chainage and plan coordinates. Both code arrays
// hold 257 characters, so a terminated code is copied whole.
Bermas_t Punto(const Lin_t& v)
{
    Bermas_t b{};
    b.desplazamiento = v.desplazamiento;
    b.cota = v.cota;
    std::snprintf(b.codigo, sizeof b.codigo, "%s", v.codigo);
    return b;
}

// The code of the result stays empty, as two neighbouring vertices may carry different ones;
// BermasEnPk fills it in afterwards.
Bermas_t Interpolado(double pk1, double pk2, const Bermas_t& a, const Bermas_t& b, double pk)
{
    Bermas_t p{};
    p.desplazamiento = InterpolarLineal(pk1, pk2, a.desplazamiento, b.desplazamiento, pk);
    p.cota = InterpolarLineal(pk1, pk2, a.cota, b.cota, pk);
    return p;
}

// A failure of BermasEnPk: its text always, its box when asked.
int FalloBermas(char* mensaje, int mostrar, int grupoCaja, int numeroCaja, int grupoTexto, int numeroTexto)
{
    std::snprintf(mensaje, 256, "%s", LeeMensaje(0, grupoTexto, numeroTexto));
    if (mostrar)
        MensajeError(LeeMensaje(0, grupoCaja, numeroCaja));
    // The constant 0 lets BermasEnPk report and return its failure in one statement.
    return 0;
}

// Gradient of segment i of a polyline (rise over the distance from the axis).
double Gradiente(Vector<Bermas_t>& l, int i)
{
    // Positive when the line rises towards the axis: from offset -10 at 100.0 to offset -6 at
    // 102.0 gives 2 / 4 = 0.5, a ratio and not a percentage.
    return DividirConTolerancia(l[i + 1].cota - l[i].cota,
                                std::fabs(std::fabs(l[i].desplazamiento) - std::fabs(l[i + 1].desplazamiento)));
}

double Horizontal(Vector<Bermas_t>& l, int i)
{
    return std::fabs(l[i].desplazamiento - l[i + 1].desplazamiento);
}

} // namespace

// Walks from the side's end vertex to the axis, relying on the order Ordenar leaves: the index
// goes up on the left and down on the right. A vertex at offset 0 belongs to both sides. Points
// are appended to whatever the list already holds.
int Lineas::PuntosLadoEnPk(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto)
{
    int extremo;
    if (!BuscarExtremo(&extremo, pk, lado)) {
        SinSeccion(titulo, texto);
        return 0;
    }
    const int inicial = lista.NumElementos();
    if (lado == 0) {
        for (int i = extremo; i < lineas.NumElementos() && Igual(lineas[i].pk, pk) && lineas[i].desplazamiento <= 0.0;
             i++)
            lista.Anadir(Punto(lineas[i]));
    } else if (lado == 1) {
        for (int i = extremo; i >= 0 && Igual(lineas[i].pk, pk) && lineas[i].desplazamiento >= 0.0; i--)
            lista.Anadir(Punto(lineas[i]));
    }
    // Compared with the starting count because the caller's list may not be empty. A side other
    // than 0 or 1 adds nothing and also ends here.
    if (lista.NumElementos() == inicial) {
        SinSeccion(titulo, texto);
        return 0;
    }
    return 1;
}

int Lineas::PuntosLadoInterpolados(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto)
{
    int indice;
    if (BuscarPk(&indice, pk)) {
        // Gathered in a list of its own so that the caller's stays untouched when the side has
        // fewer than two points.
        Vector<Bermas_t> propios;
        if (!PuntosLadoEnPk(propios, pk, lado, titulo, texto))
            return 0;
        if (propios.NumElementos() < 2) {
            SinSeccion(titulo, texto);
            return 0;
        }
        for (int i = 0; i < propios.NumElementos(); i++)
            lista.Anadir(propios[i]);
        return 1;
    }
    double anterior, siguiente;
    if (!PkAnterior(pk, &anterior, titulo, texto) || !PkSiguiente(pk, &siguiente, titulo, texto))
        return 0;
    Vector<Bermas_t> a, b;
    if (!PuntosLadoEnPk(a, anterior, lado, titulo, texto) || !PuntosLadoEnPk(b, siguiente, lado, titulo, texto))
        return 0;
    const int na = a.NumElementos(), nb = b.NumElementos();
    // One neighbour with a single point is accepted as long as the other has two or more; neither
    // list is empty here, so index 0 below is valid.
    if (na < 2 && nb < 2) {
        SinSeccion(titulo, texto);
        return 0;
    }
    // Paired from the axis end; the shorter side's outermost point stands in
    // for the points it lacks.
    Vector<Bermas_t> desdeEje;
    const int n = na > nb ? na : nb;
    for (int s = 1; s <= n; s++) {
        // With three points in a and two in b, the pairs are a[2] with b[1], a[1] with b[0], then
        // a[0] with b[0] again.
        const Bermas_t& pa = a[s <= na ? na - s : 0];
        const Bermas_t& pb = b[s <= nb ? nb - s : 0];
        desdeEje.Anadir(Interpolado(anterior, siguiente, pa, pb, pk));
    }
    // The pairs were built from the axis outwards; reading them backwards restores the
    // outer-end-first order that callers expect.
    for (int i = desdeEje.NumElementos() - 1; i >= 0; i--)
        lista.Anadir(desdeEje[i]);
    return 1;
}

// The side slope is the segment between the end vertex and the next one inwards. The end vertex is
// appended before the second is checked, so a failure can leave one point in the list and only the
// return value tells whether it is usable.
int Lineas::TaludEnPk(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto)
{
    int extremo;
    if (!BuscarExtremo(&extremo, pk, lado)) {
        SinTalud(titulo, texto);
        return 0;
    }
    lista.Anadir(Punto(lineas[extremo]));
    const int siguiente = lado == 0 ? extremo + 1 : extremo - 1;
    if (siguiente < 0 || siguiente >= lineas.NumElementos()) {
        SinTalud(titulo, texto);
        return 0;
    }
    const Lin_t& v = lineas[siguiente];
    // The neighbour in the array may belong to another chainage or lie across the axis; neither
    // closes a slope on this side.
    const bool enLado = Igual(v.pk, pk) &&
                        ((lado == 0 && v.desplazamiento <= 0.0) || (lado == 1 && v.desplazamiento >= 0.0));
    if (!enLado) {
        SinTalud(titulo, texto);
        return 0;
    }
    lista.Anadir(Punto(v));
    return 1;
}

int Lineas::TaludInterpolado(Vector<Bermas_t>& lista, double pk, int lado, char* titulo, char* texto,
                             int* interpolado)
{
    int indice;
    if (BuscarPk(&indice, pk)) {
        *interpolado = 0;
        return TaludEnPk(lista, pk, lado, titulo, texto);
    }
    *interpolado = 1;
    double anterior, siguiente;
    if (!PkAnterior(pk, &anterior, titulo, texto) || !PkSiguiente(pk, &siguiente, titulo, texto))
        return 0;
    Vector<Bermas_t> a, b;
    if (!TaludEnPk(a, anterior, lado, titulo, texto) || !TaludEnPk(b, siguiente, lado, titulo, texto))
        return 0;
    // TaludEnPk succeeds only with exactly two points in a list that started empty, so outer pairs
    // with outer and inner with inner.
    for (int k = 0; k < 2; k++)
        lista.Anadir(Interpolado(anterior, siguiente, a[k], b[k], pk));
    return 1;
}

// Collects vertices inwards from the given end up to and including the first whose code matches
// either configured end-of-slope code, ignoring case. If the chainage runs out first it shows a
// box, whatever the caller's display flag, and leaves the points gathered so far in the list.
int Lineas::BermasDesdeExtremo(Vector<Bermas_t>& lista, double pk, int lado, int extremo)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return 0;
    int i = extremo;
    while (true) {
        if (i < 0 || i >= lineas.NumElementos() || std::fabs(lineas[i].pk - pk) > TOLERANCIA) {
            MensajeError(LeeMensaje(0, 5, 2));
            return 0;
        }
        const Lin_t& v = lineas[i];
        if (MismoTextoSinMayusculas(v.codigo, configuracion.FinDesmonte) ||
            MismoTextoSinMayusculas(v.codigo, configuracion.FinTerraplen))
            break;
        lista.Anadir(Punto(v));
        i += lado == 0 ? 1 : -1;
    }
    // The loop breaks before adding the closing vertex, so it is added here. When the end vertex
    // itself carries the code, the list gets just this one point.
    lista.Anadir(Punto(lineas[i]));
    return 1;
}

int Lineas::BermasEnPk(Vector<Bermas_t>& lista, double pk, int lado, char* mensaje, int mostrar, int* propia)
{
    mensaje[0] = '\0';
    int extremo;
    if (BuscarExtremo(&extremo, pk, lado)) {
        if (!BermasDesdeExtremo(lista, pk, lado, extremo))
            return FalloBermas(mensaje, mostrar, 5, 3, 5, 91);
        // A single point means the end vertex is already the closing one, so there is no slope to
        // return. The count covers the whole list, which should therefore arrive empty.
        if (lista.NumElementos() <= 1)
            return FalloBermas(mensaje, mostrar, 5, 4, 5, 92);
        *propia = 1;
        return 1;
    }
    *propia = 0;
    double anterior, siguiente;
    if (!BuscarPkAnterior(pk, &anterior))
        return FalloBermas(mensaje, mostrar, 5, 5, 5, 93);
    if (!BuscarPkSiguiente(pk, &siguiente))
        return FalloBermas(mensaje, mostrar, 5, 5, 5, 94);
    Vector<Bermas_t> a, b;
    int extremoAnterior, extremoSiguiente;
    if (!BuscarExtremo(&extremoAnterior, anterior, lado))
        return FalloBermas(mensaje, mostrar, 5, 7, 6, 6);
    if (!BermasDesdeExtremo(a, anterior, lado, extremoAnterior))
        return FalloBermas(mensaje, mostrar, 5, 8, 6, 7);
    if (!BuscarExtremo(&extremoSiguiente, siguiente, lado))
        return FalloBermas(mensaje, mostrar, 5, 9, 6, 8);
    if (!BermasDesdeExtremo(b, siguiente, lado, extremoSiguiente))
        return FalloBermas(mensaje, mostrar, 5, 8, 6, 9);
    const int na = a.NumElementos(), nb = b.NumElementos();
    if (na <= 1 && nb <= 1)
        return FalloBermas(mensaje, mostrar, 5, 11, 6, 10);
    // Outer end above inner end is a slope rising outwards, below it one that falls. Neighbours of
    // opposite kinds are refused: 105 to 100 in one and 96 to 100 in the other have no meaningful
    // blend. Level ends, or a neighbour with one point, pass.
    if (na > 1 && nb > 1) {
        const bool aSube = a[na - 1].cota < a[0].cota;
        const bool bSube = b[nb - 1].cota < b[0].cota;
        const bool aBaja = a[na - 1].cota > a[0].cota;
        const bool bBaja = b[nb - 1].cota > b[0].cota;
        if (aSube && bBaja)
            return FalloBermas(mensaje, mostrar, 5, 12, 6, 11);
        if (aBaja && bSube)
            return FalloBermas(mensaje, mostrar, 5, 13, 6, 12);
    }

    Bermas_t primero = Interpolado(anterior, siguiente, a[0], b[0], pk);
    std::snprintf(primero.codigo, sizeof primero.codigo, "%s", a[0].codigo);
    const int base = lista.NumElementos();
    lista.Anadir(primero);
    const double paso = lado == 0 ? 1.0 : -1.0;
    // Builds point i + 1 from point i, so calls must run with i rising from 0 without gaps. The
    // step sign turns a width into a move towards the axis: on the left, from offset -10.5 at
    // 103.0, width 2 and gradient -0.5 give offset -8.5 at 102.0.
    auto anadir = [&](int i, double h, double g, const char* codigo) {
        const Bermas_t previo = lista[base + i];
        Bermas_t p{};
        p.desplazamiento = previo.desplazamiento + paso * h;
        p.cota = previo.cota + h * g;
        std::snprintf(p.codigo, sizeof p.codigo, "%s", codigo);
        lista.Anadir(p);
    };
    // Segments are paired from the outer end, unlike the points in PuntosLadoInterpolados. With
    // four points against three, two segments are shared and the third is handled below.
    const int comunes = (na < nb ? na : nb) - 1;
    for (int i = 0; i < comunes; i++) {
        const double g = InterpolarLineal(anterior, siguiente, Gradiente(a, i), Gradiente(b, i), pk);
        const double h = InterpolarLineal(anterior, siguiente, Horizontal(a, i), Horizontal(b, i), pk);
        anadir(i, h, g, a[i + 1].codigo);
    }
    // A segment found in one neighbour only keeps its gradient while its width fades to zero at
    // the other. Between chainages 100 and 120, a width of 4 present only at 100 becomes 3 at 105;
    // present only at 120, it becomes 1.
    if (na > nb) {
        for (int i = nb - 1; i <= na - 2; i++)
            anadir(i, InterpolarLineal(anterior, siguiente, Horizontal(a, i), 0.0, pk), Gradiente(a, i),
                   a[i + 1].codigo);
    } else if (nb > na) {
        for (int i = na - 1; i <= nb - 2; i++)
            anadir(i, InterpolarLineal(anterior, siguiente, 0.0, Horizontal(b, i), pk), Gradiente(b, i),
                   b[i + 1].codigo);
    }
    return 1;
}

// Every point of the list is compared, the last one too.
int Lineas::BuscarCodigoBerma(int* indice, Vector<Bermas_t>& lista, const char* codigo)
{
    *indice = 0;
    // The first match wins, so a repeated code gives the point nearest the outer end. The index is
    // 0 on failure too, so the return value must be checked.
    for (int i = 0; i < lista.NumElementos(); i++) {
        if (MismoTextoSinMayusculas(lista[i].codigo, codigo)) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

// The search reads only the list passed in, so an empty Lineas is enough to run it.
int BuscarBerma(int* indice, Vector<Bermas_t>& lista, const char* codigo)
{
    Lineas sinLineas;
    return sinLineas.BuscarCodigoBerma(indice, lista, codigo);
}
