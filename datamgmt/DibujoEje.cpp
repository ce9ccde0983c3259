/*
 * Draws an alignment table into a view by walking its chainage in equal steps and joining the
 * points found with short straight segments. For a partial drawing, the window's corners are
 * matched to their nearest rows, the curve groups around those rows are merged into one chainage
 * range, and the rows in that range are copied, sampled and, on request, given tick lines. Framing
 * on two points has to come before this, because the rectangle that selects the stretch is read
 * back from the view. The drawables are created with new, handed to the view and not freed here.
 */
#include "datamgmt/DibujoEje.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Colores.h"
#include "calc/Utilidades.h"
#include "common/ObjetoDibujo.h"
#include "platform/Gdi.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

constexpr double SIN_TRAMO = 100000000.0;
constexpr int PASOS_TRAMO_VISIBLE = 50;
constexpr int PASOS_EXTENSION = 20;
// The sampled line stops this short of the last chainage, metres.
constexpr double CIERRE_ANTES_DEL_FINAL = 0.1;

bool PuntoEnPk(Eje_t* tabla, int n, double pk, Punto3D* p)
{
    double azimut = 0.0, radio = 0.0;
    return CalcularPuntoPkDesplazamiento(n, tabla, pk, 0.0, p, &azimut, &radio) != 0;
}

bool EsRecta(const Eje_t& r)
{
    return r.radio == 0.0 && r.parametro == 0.0;
}

bool EsArco(const Eje_t& r)
{
    return r.radio != 0.0 && r.parametro == 0.0;
}

// Segments between consecutive samples of equal chainage steps; answers
// whether the last sample taken (P1) exists, and that sample.
bool Muestrear(Eje_t* tabla, int n, VistaDibujo* vista, int pasos, int dibujarSiempre, int visible, Punto3D* ultimo)
{
    const double primero = tabla[0].pk;
    const double final = tabla[n - 1].pk;
    // From 0 to 100 in 50 steps this is 2 m. Without a step count the walk goes metre by metre.
    double paso = pasos > 0 ? (final - primero) / pasos : 1.0;
    if (paso < 0.0)
        paso = 1.0;
    bool hayP1 = false;
    Punto3D p1;
    for (double pk = primero; pk <= final;) {
        // The start is computed anew on each pass, so a chainage without a point only leaves out
        // the segments that touch it. The p1 of the final pass is what the caller closes the line
        // from.
        hayP1 = PuntoEnPk(tabla, n, pk, &p1);
        const double siguiente = pk + paso;
        // A step too small to move the chainage would never end the walk.
        if (!(siguiente > pk))
            break;
        pk = siguiente;
        Punto3D p2;
        if (PuntoEnPk(tabla, n, pk, &p2) && hayP1)
            vista->Anadir(new Recta(p1, p2, 2, NEGRO, dibujarSiempre, 1, visible));
    }
    *ultimo = p1;
    return hayP1;
}

} // namespace

namespace {

// The view framed on A and B at a scale step, the stretch visible then and A.
void EncuadrarEjeConPuntos(Eje_t* tabla, int n, const Punto3D& a, const Punto3D& b, VistaDibujo* vista,
                           int conMarcas, const int* mostrarA)
{
    vista->BorrarObjetos(1);
    Punto3D esquina1, esquina2;
    // The framing must be in place before VentanaVisible reads the corners, since those corners
    // choose the stretch drawn below.
    vista->EncuadrarConPasoEscala(b, a, 0, &esquina1, &esquina2);
    vista->VentanaVisible(&esquina1, &esquina2);
    vista->Limpiar();
    vista->BorrarObjetos(1);
    DibujarTramoEjeVisible(tabla, n, esquina1, esquina2, vista, conMarcas);
    if (mostrarA == nullptr || *mostrarA == 1)
        vista->Anadir(new CPunto(a, FIGURA_DIANA, NEGRO, 6, 1));
}

} // namespace

double Minimo4(double a, double b, double c, double d)
{
    return std::min({std::min(a, SIN_TRAMO), b, c, d});
}

double Maximo4(double a, double b, double c, double d)
{
    return std::max({std::max(a, -SIN_TRAMO), b, c, d});
}

// Walks back over rows with a parameter but no radius, and over arcs whose previous row has a
// parameter. With row 0 straight, row 1 with only a parameter and row 2 an arc, a call for row 3
// passes rows 2 and 1 and answers the chainage of row 0.
double InicioTramoCurvo(const Eje_t* tabla, int n, int i)
{
    if (n <= 0)
        return 0.0;
    if (i - 1 <= 0)
        return tabla[0].pk;
    int j = std::min(i - 1, n - 1);
    while (j > 0) {
        const Eje_t& r = tabla[j];
        if (EsRecta(r) || (r.radio != 0.0 && r.parametro != 0.0) || (EsArco(r) && tabla[j - 1].parametro == 0.0))
            break;
        j--;
    }
    return tabla[j].pk;
}

// Stops at the first straight or plain arc after row i, stepping over rows with a parameter. If
// row 3 has a parameter and row 4 is straight, row 2 gets the chainage of row 4. The last row ends
// the walk whatever its kind.
double FinTramoCurvo(const Eje_t* tabla, int n, int i)
{
    if (n <= 0)
        return 0.0;
    if (i >= n - 1)
        return tabla[n - 1].pk;
    if (i + 1 >= n - 1)
        return tabla[i + 1].pk;
    int j = std::max(i + 1, 0);
    while (j < n - 1 && !EsRecta(tabla[j]) && !EsArco(tabla[j]))
        j++;
    return tabla[j].pk;
}

void BuscarTramoCercano(const Eje_t* tabla, int n, const Punto3D& p, double* pkInicio, double* pkFin)
{
    int cercano = -1;
    double mejor = SIN_TRAMO;
    for (int i = 0; i < n; i++) {
        const double d = std::hypot(tabla[i].x - p.x, tabla[i].y - p.y);
        if (d < mejor) {
            mejor = d;
            cercano = i;
        }
    }
    // Also reached when no row is nearer than SIN_TRAMO. The inverted range is neutral in the
    // minimum and maximum taken over the four corners, so such a corner adds nothing.
    if (cercano < 0) {
        *pkInicio = SIN_TRAMO;
        *pkFin = -SIN_TRAMO;
        return;
    }
    *pkInicio = InicioTramoCurvo(tabla, n, cercano);
    *pkFin = FinTramoCurvo(tabla, n, cercano);
}

void DibujarEjeMuestreado(Eje_t* tabla, int n, VistaDibujo* vista, int pasos)
{
    if (n < 1 || !(tabla[n - 1].pk > tabla[0].pk))
        return;
    Punto3D ultimo;
    if (!Muestrear(tabla, n, vista, pasos, 1, 1, &ultimo))
        return;
    Punto3D cierre;
    // When rounding carries the walk just past the last chainage, its final pass starts about one
    // step short of the end, and this segment covers that remainder even if no point was found
    // beyond the end.
    if (PuntoEnPk(tabla, n, tabla[n - 1].pk - CIERRE_ANTES_DEL_FINAL, &cierre))
        vista->Anadir(new Recta(ultimo, cierre, 2, NEGRO, 1, 1, 1));
}

void DibujarEjeTramos(Eje_t* tabla, int n, VistaDibujo* vista)
{
    if (n < 1 || !(tabla[n - 1].pk > tabla[0].pk))
        return;
    Punto3D ultimo;
    Muestrear(tabla, n, vista, PASOS_EXTENSION, 0, 0, &ultimo);
}

int DibujarMarcasTransversales(Vector<transver_t>& marcas, VistaDibujo* vista, const char* nombre)
{
    auto anadir = [&](ObjetoDibujo* objeto) {
        if (nombre != nullptr)
            objeto->FijarNombre(nombre);
        vista->Anadir(objeto);
    };
    const int n = marcas.NumElementos();
    for (int i = 0; i < n; i++) {
        const transver_t& m = marcas[i];
        anadir(new Recta(m.izquierda, m.derecha, 1, NEGRO, 0, 1, 1));
        if (m.etiqueta != -1)
            anadir(new Texto(m.derecha, m.etiqueta, NEGRO, 0, DT_LEFT, 10, 1, 0.0, 0));
    }
    return n;
}

void DibujarTramoEjeVisible(Eje_t* tabla, int n, const Punto3D& esquina1, const Punto3D& esquina2,
                            VistaDibujo* vista, int conMarcas)
{
    if (n <= 0)
        return;
    const Punto3D esquinas[4] = {esquina1, esquina2, Punto3D{esquina1.x, esquina2.y, 0.0},
                                 Punto3D{esquina2.x, esquina1.y, 0.0}};
    double inicios[4], fines[4];
    for (int k = 0; k < 4; k++)
        BuscarTramoCercano(tabla, n, esquinas[k], &inicios[k], &fines[k]);
    // Corner ranges 120 to 300, 120 to 300, 250 to 480 and 0 to 120 merge into 0 to 480. Gaps
    // between the groups are included, so the stretch is drawn in one piece.
    double pkInicio = Minimo4(inicios[0], inicios[1], inicios[2], inicios[3]);
    double pkFin = Maximo4(fines[0], fines[1], fines[2], fines[3]);
    // All four corners can be nearest to inner rows while an end of the alignment lies inside the
    // window, so a visible end widens the range up to it.
    if (vista->EsPuntoVisible(Punto3D{tabla[0].x, tabla[0].y, 0.0}, 0))
        pkInicio = tabla[0].pk;
    if (vista->EsPuntoVisible(Punto3D{tabla[n - 1].x, tabla[n - 1].y, 0.0}, 0))
        pkFin = tabla[n - 1].pk;
    // Without a usable range, as when each corner gave the inverted one, the whole table is drawn.
    if (pkFin <= pkInicio) {
        pkInicio = tabla[0].pk;
        pkFin = tabla[n - 1].pk;
    }
    auto* tramo = static_cast<Eje_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Eje_t)));
    if (tramo == nullptr)
        return;
    // The limits are chainages taken unchanged from rows, so the inclusive comparison keeps both
    // end rows. With fewer than two rows copied, the sampling draws nothing.
    int m = 0;
    for (int i = 0; i < n; i++)
        if (tabla[i].pk >= pkInicio && tabla[i].pk <= pkFin)
            tramo[m++] = tabla[i];
    DibujarEjeMuestreado(tramo, m, vista, PASOS_TRAMO_VISIBLE);
    if (conMarcas) {
        Vector<transver_t> marcas(128);
        CalcularMarcasTransversales(tramo, m, marcas, pkInicio, pkFin);
        DibujarMarcasTransversales(marcas, vista);
    }
    std::free(tramo);
}

int DibujarEjeConPuntos(Eje_t* tabla, int n, const Punto3D& a, const Punto3D& b, VistaDibujo* vista, int conMarcas,
                        const int* mostrarA)
{
    EncuadrarEjeConPuntos(tabla, n, a, b, vista, conMarcas, mostrarA);
    // B has to be added after the framing helper, which empties the view and would remove a mark
    // placed earlier.
    vista->Anadir(new CPunto(b, FIGURA_BANDERA, NEGRO, 8, 2));
    return 1;
}

int DibujarEjeConPuntos2(int, Eje_t* tabla, int n, const Punto3D& a, const Punto3D& b, VistaDibujo* vista,
                         int conMarcas, const int* mostrarA)
{
    EncuadrarEjeConPuntos(tabla, n, a, b, vista, conMarcas, mostrarA);
    vista->Anadir(new CPunto(b, FIGURA_TRIANGULO, ROJO, 6, 2));
    return 1;
}
