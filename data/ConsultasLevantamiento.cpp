/*
 * Answers questions about a field book held as a flat list of Lev_t records, where a station
 * record opens a set-up that runs to the next station. The selections copy matching records into a
 * result vector, the searches walk set-ups through RecorrerEstacion or loops like it, and the
 * arithmetic turns gon angles and distances into height differences, directions and coordinates.
 * Two neighbouring records can be the two faces of one sight, the first marked by primeroDePar, so
 * pairs are recognised in book order, before any sorting. In a station record, horizontal holds
 * the instrument height and vertical the orientation correction.
 */
#include "data/ConsultasLevantamiento.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/FicheroProyecto.h"
#include "data/LevantamientoCompacto.h"
#include "data/LineasFichero.h"
#include "data/UtilidadesFichero.h"
#include "geometria/CurvaturaRefraccion.h"
#include "geometria/Geometria.h"

namespace {

using Comparacion = int (*)(const Lev_t&, const Lev_t&);

// Sorts the records' indices, not the records: the sort sees the same
// comparisons, so the order comes out the same, and the records are then
// moved once each, along the cycles of the order.
void Ordenar(Vector<Lev_t>& registros, Comparacion comparar)
{
    const int n = registros.NumElementos();
    std::vector<int> orden(n);
    for (int i = 0; i < n; ++i)
        orden[i] = i;
    std::sort(orden.begin(), orden.end(),
              [&registros, comparar](int a, int b) { return comparar(registros[a], registros[b]) < 0; });
    // Place i takes record orden[i].
    std::vector<char> colocado(n, 0);
    // With records A, B, C and orden 2, 0, 1: A is set aside, place 0 takes C, place 2 takes B,
    // and place 1, whose source is the start, gets A back. That gives C, A, B.
    for (int inicio = 0; inicio < n; ++inicio) {
        if (colocado[inicio] || orden[inicio] == inicio)
            continue;
        const Lev_t guardado = registros[inicio];
        int i = inicio;
        while (orden[i] != inicio) {
            registros[i] = registros[orden[i]];
            colocado[i] = 1;
            i = orden[i];
        }
        registros[i] = guardado;
        colocado[i] = 1;
    }
}

bool MismoNombre(const char* a, const char* b)
{
    return CompararNombres(a, b) == 0;
}

// The second of a face pair: the record before it starts the pair.
bool EsSegundoDePar(const Vector<Lev_t>& r, int i, bool anteriorLectura)
{
    // With anteriorLectura false the flag alone decides, whatever the type of the record before.
    return i >= 1 && r[i - 1].primeroDePar == 1 && (!anteriorLectura || r[i - 1].tipo == LEV_LECTURA);
}

int ExtraerLecturasDeEstacion(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion,
                              double alturaAparato, bool conSinDistancia)
{
    // salida is emptied before registros is read, so the two must be different vectors.
    salida.Vaciar();
    for (int i = 0; i < registros.NumElementos(); ++i) {
        const Lev_t& r = registros[i];
        if (r.tipo != LEV_LECTURA || !MismoNombre(r.estacion, estacion) || r.alturaAparato != alturaAparato)
            continue;
        if (!conSinDistancia && r.distancia == 0.0)
            continue;
        Lev_t lectura = r;
        // The first face, if it was taken, is already in salida, and the mean formed here replaces
        // it below. A second face skipped for having no distance leaves the first as it is.
        if (i >= 2 && EsSegundoDePar(registros, i, true))
            PromediarCirculos(registros[i - 1], r, lectura);
        // The later reading to a target (or the pair's mean) replaces the earlier.
        int indice;
        if (BuscarLecturaEnVector(salida, lectura.nombre, indice))
            salida[indice] = lectura;
        else
            salida.Anadir(lectura);
    }
    Ordenar(salida, CompararLevPorNumero);
    return salida.NumElementos();
}

void CopiarLectura(const Lev_t& r, double& horizontal, double& vertical, double& distancia, double& alturaPrisma)
{
    horizontal = r.horizontal;
    vertical = r.vertical;
    distancia = r.distancia;
    alturaPrisma = r.alturaPrisma;
}

} // namespace

// Target names are compared only within one station.
int CompararLecturasPorEstacion(const Lev_t& a, const Lev_t& b)
{
    int c = CompararNombres(a.estacion, b.estacion);
    if (c == 0)
        c = CompararNombres(a.nombre, b.nombre);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CompararLevPorNumero(const Lev_t& a, const Lev_t& b)
{
    long va = ValorNumericoNombre(a.nombre), vb = ValorNumericoNombre(b.nombre);
    return va < vb ? -1 : va > vb ? 1 : 0;
}

int ExtraerEstaciones(const Vector<Lev_t>& registros, Vector<Lev_t>& salida)
{
    salida.Vaciar();
    for (int i = 0; i < registros.NumElementos(); ++i) {
        if (registros[i].tipo == LEV_ESTACION)
            salida.Anadir(registros[i]);
    }
    return salida.NumElementos();
}

int ExtraerEstacionesConBase(const Vector<Lev_t>& registros, Vector<Lev_t>& salida)
{
    salida.Vaciar();
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) != 1)
        return 0;
    Vector<Bse_t> bases;
    if (!LeerFicheroBases(bases, ruta))
        return 0;
    for (int i = 0; i < registros.NumElementos(); ++i) {
        int indice;
        if (registros[i].tipo == LEV_ESTACION && BuscarBaseEnVector(registros[i].nombre, bases, indice)) {
            Lev_t estacion = registros[i];
            // The index is the place among the base records of the file, because the vector was
            // empty before LeerFicheroBases appended to it. With a repeated name it is the first.
            estacion.indiceBase = indice;
            salida.Anadir(estacion);
        }
    }
    return 1;
}

int ExtraerPuntosLevantamiento(const Vector<Lev_t>& registros, Vector<Lev_t>& salida)
{
    salida.Vaciar();
    for (int i = 0; i < registros.NumElementos(); ++i) {
        if (registros[i].tipo == LEV_PUNTO)
            salida.Anadir(registros[i]);
    }
    Ordenar(salida, CompararLevPorNumero);
    return salida.NumElementos();
}

int ExtraerPuntosDeEstacion(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion)
{
    salida.Vaciar();
    for (int i = 0; i < registros.NumElementos(); ++i) {
        // The station is matched by the name stored in the point itself, not by the set-up the
        // point stands under.
        if (registros[i].tipo == LEV_PUNTO && MismoNombre(registros[i].estacion, estacion))
            salida.Anadir(registros[i]);
    }
    Ordenar(salida, CompararLevPorNumero);
    return salida.NumElementos();
}

int ExtraerLecturas(const Vector<Lev_t>& registros, Vector<Lev_t>& salida)
{
    salida.Vaciar();
    for (int i = 0; i < registros.NumElementos(); ++i) {
        // A pair is represented by its first face unchanged; no mean is taken here.
        if (registros[i].tipo == LEV_LECTURA && !EsSegundoDePar(registros, i, true))
            salida.Anadir(registros[i]);
    }
    Ordenar(salida, CompararLecturasPorEstacion);
    return salida.NumElementos();
}

int ExtraerLecturasEstacion(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion,
                            double alturaAparato)
{
    // Readings with a distance of 0 are left out; ExtraerLecturasEstacion2 keeps them.
    return ExtraerLecturasDeEstacion(registros, salida, estacion, alturaAparato, false);
}

int ExtraerLecturasEstacion2(const Vector<Lev_t>& registros, Vector<Lev_t>& salida, const char* estacion,
                             double alturaAparato)
{
    return ExtraerLecturasDeEstacion(registros, salida, estacion, alturaAparato, true);
}

int BuscarLecturaEnVector(const Vector<Lev_t>& registros, const char* nombre, int& indice)
{
    for (int i = 0; i < registros.NumElementos(); ++i) {
        if (MismoNombre(registros[i].nombre, nombre)) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

int BuscarPuntoEnLevantamiento(const char* nombre, const Vector<Lev_t>& registros, int& indice)
{
    for (int i = 0; i < registros.NumElementos(); ++i) {
        if (registros[i].tipo == LEV_PUNTO && MismoNombre(registros[i].nombre, nombre)) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

int EsCirculoInverso(const Lev_t& registro)
{
    return registro.vertical > 205.0 && registro.vertical < 295.0;
}

double PromediarHorizontales(double a, double b)
{
    double t = b > a ? a + 400.0 : a;
    double d = t - (b + 200.0);
    return NormalizarAngulo(a - d / 2.0);
}

void PromediarCirculos(const Lev_t& r1, const Lev_t& r2, Lev_t& salida)
{
    // The fields not averaged below stay those of the first face. salida must not be r2, which
    // this copy would overwrite.
    salida = r1;
    salida.distancia = (r1.distancia + r2.distancia) / 2.0;
    salida.horizontal = PromediarHorizontales(r1.horizontal, r2.horizontal);
    // A face II height difference comes back with its sign reversed, so the magnitudes are
    // averaged and the sign is taken from r1.
    double dh1 = CalcularDesnivelLectura(r1, r1.alturaAparato, 0);
    double dh2 = CalcularDesnivelLectura(r2, r2.alturaAparato, 0);
    double m = (std::fabs(dh1) + std::fabs(dh2)) / 2.0;
    // Taking the heights of r1 back out leaves the rise of the sight line itself. Its zenith angle
    // follows from distance and rise: 10 and 10 give 50 gon.
    double z = CalcularSigno(dh1) * m - r1.alturaAparato + r1.alturaPrisma;
    salida.vertical = AzimutIncrementos(salida.distancia, z);
    salida.alturaPrisma = (r1.alturaPrisma + r2.alturaPrisma) / 2.0;
}

// The vertical is a zenith angle and distancia a horizontal length, so the rise is distancia /
// tan(vertical). With distance 10, instrument at 1.5 and prism at 2, 50 gon gives 1.5 + 10 - 2 =
// 9.5. The same sight on the other face, 350 gon, has tangent -1 and gives -10 - 1.5 + 2 = -9.5.
double CalcularDesnivelLectura(const Lev_t& r, double alturaAparato, int corregir)
{
    if (r.tipo != LEV_LECTURA && r.tipo != LEV_PUNTO)
        return 0.0;
    double c = corregir ? CalcularCurvaturaRefraccion(r.distancia, r.vertical) : 0.0;
    // An angle of 0 would mean dividing by a tangent of 0.
    double d = r.vertical > 0 ? r.distancia / std::tan(r.vertical * GON_A_RADIANES) : 0.0;
    double e = r.vertical < 200.0 ? d + c : d - c;
    if (r.vertical > 200.0)
        return e - alturaAparato + r.alturaPrisma;
    return alturaAparato + e - r.alturaPrisma;
}

double AzimutDesdeIncrementos(double dx, double dy)
{
    // A tiny dy avoids dividing by 0: dx = 10 then gives about 100 gon, dx = -10 about 300, and dx
    // = 0 gives 0.
    if (dy == 0.0)
        dy = 0.00001;
    // atan covers only -100 to 100 gon, so the signs choose the quadrant: (1, -1) gives -50 + 200
    // = 150, (-1, -1) gives 50 + 200 = 250 and (-1, 1) gives -50 + 400 = 350.
    double t = std::atan(dx / dy);
    if (dx > 0 && dy < 0)
        t += PI;
    else if (dx < 0 && dy > 0)
        t += 2 * PI;
    else if (dx < 0 && dy < 0)
        t += PI;
    else if (dx == 0 && dy < 0)
        t = PI;  // straight along -dy is 200 gon, not 0
    return t * RADIANES_A_GON;
}

double AzimutIncrementos(double dx, double dy)
{
    return AzimutDesdeIncrementos(dx, dy);
}

// The orientation cancels in a - b and counts once in the result. With horizontal 150, direccion
// 100 and orientacion 20: a = 170, b = 320, a - b = -150, which is 250 on a circle of 400, and the
// result is 270.
double CalcularAnguloLectura(const Lev_t& registro, double direccion, double orientacion)
{
    double a = NormalizarAngulo(registro.horizontal + orientacion);
    double b = NormalizarAngulo(direccion + orientacion + 200.0);
    return NormalizarAngulo(orientacion + NormalizarAngulo(a - b));
}

// The factor scales the slope length while dz stays fixed, and d is worked out again from the two.
// With d = 3, dz = 4 and k = 2 the slope goes from 5 to 10 and d becomes the root of 84, about
// 9.17. The scaled slope must not be shorter than dz, or the root has no real value.
void CorregirDistanciaPorFactor(double dz, double k, double& d)
{
    double inclinada = k * std::sqrt(d * d + dz * dz);
    d = std::sqrt(inclinada * inclinada - dz * dz);
}

void CalcularCoordenadasLectura(const Bse_t& base, double distancia, double desnivel, const Lev_t& estacion,
                                const Lev_t& lectura, Punto3D& punto)
{
    double az = NormalizarAngulo(lectura.horizontal + estacion.vertical) * GON_A_RADIANES;
    CorregirDistanciaPorFactor(desnivel, base.factorEscala, distancia);
    // Azimuths run clockwise from +y, hence sine for x and cosine for y: at 100 gon the whole
    // distance goes into x.
    punto.x = base.x + distancia * std::sin(az);
    punto.y = base.y + distancia * std::cos(az);
    punto.z = base.z + desnivel;
}

int LeerLecturaEntreEstaciones(const char* estacion, const char* ruta, const char* objetivo, double& horizontal,
                               double& vertical, double& distancia, double& alturaPrisma)
{
    // The book is searched held compactly: only one reading is wanted.
    LevantamientoCompacto r;
    if (!LeerFicheroLevantamiento(r, ruta))
        return -1;
    int encontrada = -1;
    const int n = r.NumElementos();
    for (int s = 0; s < n; ++s) {
        if (r.Tipo(s) != LEV_ESTACION || !MismoNombre(r.Nombre(s), estacion))
            continue;
        for (int i = s + 1; i < n && r.Tipo(i) != LEV_ESTACION; ++i) {
            // The second of a face pair follows the record that starts it.
            const bool segundo = i >= 1 && r.PrimeroDePar(i - 1) == 1;
            // The loops do not stop here, so the last match in the book is the one answered;
            // BuscarLecturaDesdeEstacionTipo stops at the first.
            if (r.Tipo(i) == LEV_LECTURA && MismoNombre(r.Nombre(i), objetivo) && !segundo)
                encontrada = i;
        }
    }
    if (encontrada < 0)
        return -1;
    horizontal = r.Horizontal(encontrada);
    vertical = r.Vertical(encontrada);
    distancia = r.Distancia(encontrada);
    alturaPrisma = r.AlturaPrisma(encontrada);
    return 1;
}

double LeerHorizontalEntreEstaciones(const char* estacion, const char* objetivo, const char* ruta)
{
    double h = 0, v, d, ap;
    return LeerLecturaEntreEstaciones(estacion, ruta, objetivo, h, v, d, ap) == 1 ? h : 0.0;
}

int HayLecturasReciprocas(const char* a, const char* b, const char* ruta)
{
    // Each direction reads the file anew, and the second read is spared when the first finds
    // nothing. 0.0 is the answer for no reading, hence the test for more than 0.
    return LeerHorizontalEntreEstaciones(a, b, ruta) > 0 && LeerHorizontalEntreEstaciones(b, a, ruta) > 0;
}

int BuscarLecturaAEstacion(const char* estacion, double alturaAparato, const Vector<Lev_t>& r, const char* objetivo,
                           int& indice)
{
    int encontrada = -1;
    RecorrerEstacion(r, estacion, [&](int i, int s) {
        // In a station record this field is the instrument height. Answering true passes over the
        // records of a set-up at another height and lets the walk reach the next one.
        if (r[s].horizontal != alturaAparato)
            return true;
        if (r[i].tipo == LEV_LECTURA && MismoNombre(r[i].nombre, objetivo)) {
            encontrada = i;
            return false;
        }
        return true;
    });
    if (encontrada < 0)
        return 0;
    indice = encontrada;
    return 1;
}

int BuscarLecturaDesdeEstacionTipo(const Vector<Lev_t>& r, const char* estacion, const char* objetivo,
                                   double& horizontal, double& vertical, double& distancia, double& alturaPrisma,
                                   Lev_t& registroEstacion, int& tipo)
{
    registroEstacion.tipo = -1;
    int encontrada = -1, suEstacion = -1;
    RecorrerEstacion(r, estacion, [&](int i, int s) {
        if (r[i].tipo == LEV_LECTURA && MismoNombre(r[i].nombre, objetivo) && !EsSegundoDePar(r, i, false)) {
            encontrada = i;
            suEstacion = s;
            return false;
        }
        return true;
    });
    if (encontrada < 0)
        return -1;
    CopiarLectura(r[encontrada], horizontal, vertical, distancia, alturaPrisma);
    tipo = r[encontrada].tipo;
    registroEstacion = r[suEstacion];
    return encontrada;
}

int BuscarLecturaDesdeEstacionTipo(const LevantamientoCompacto& r, const char* estacion, const char* objetivo,
                                   double& horizontal, double& vertical, double& distancia, double& alturaPrisma,
                                   Lev_t& registroEstacion, int& tipo)
{
    registroEstacion.tipo = -1;
    const int n = r.NumElementos();
    for (int s = 0; s < n; ++s) {
        if (r.Tipo(s) != LEV_ESTACION || !MismoNombre(r.Nombre(s), estacion))
            continue;
        // i starts after s, so i - 1 is never below 0.
        for (int i = s + 1; i < n && r.Tipo(i) != LEV_ESTACION; ++i) {
            // The second of a face pair follows the record that starts it.
            const bool segundo = r.PrimeroDePar(i - 1) == 1;
            if (r.Tipo(i) != LEV_LECTURA || !MismoNombre(r.Nombre(i), objetivo) || segundo)
                continue;
            horizontal = r.Horizontal(i);
            vertical = r.Vertical(i);
            distancia = r.Distancia(i);
            alturaPrisma = r.AlturaPrisma(i);
            tipo = r.Tipo(i);
            r.Registro(s, registroEstacion);
            return i;
        }
    }
    return -1;
}

int BuscarLecturaDesdeEstacion(const Vector<Lev_t>& r, const char* estacion, const char* objetivo,
                               double& horizontal, double& vertical, double& distancia, double& alturaPrisma,
                               Lev_t& registroEstacion)
{
    int tipo;
    return BuscarLecturaDesdeEstacionTipo(r, estacion, objetivo, horizontal, vertical, distancia, alturaPrisma,
                                          registroEstacion, tipo);
}

int PromediarDireccionesEstacion(const Vector<Lev_t>& r, const char* estacion, const char* objetivo,
                                 Lev_t& lectura, Lev_t& registroEstacion)
{
    // Directions are averaged as unit vectors, so that readings on either
    // side of north (399.99 and 0.01) average to 0, not to 200.
    double sumaSeno = 0.0, sumaCoseno = 0.0;
    bool hayDirecta = false;
    RecorrerEstacion(r, estacion, [&](int i, int s) {
        if (r[i].tipo != LEV_LECTURA || !MismoNombre(r[i].nombre, objetivo))
            return true;
        double h;
        if (EsSegundoDePar(r, i, false)) {
            // Turned by 200 gon, a second face can be summed with the first ones: 210.02 counts as
            // 10.02, and with 10.00 the mean is 10.01.
            h = NormalizarAngulo(r[i].horizontal + 200.0);
        } else {
            h = r[i].horizontal;
            // Each later first face overwrites this, so the fields other than the direction come
            // from the last one.
            lectura = r[i];
            registroEstacion = r[s];
            hayDirecta = true;
        }
        sumaSeno += std::sin(h * GON_A_RADIANES);
        sumaCoseno += std::cos(h * GON_A_RADIANES);
        return true;
    });
    if (!hayDirecta)
        return -1;
    // atan2 answers from -200 to 200 gon, so a mean west of north comes out negative until it is
    // normalised.
    double media = NormalizarAngulo(std::atan2(sumaSeno, sumaCoseno) * RADIANES_A_GON);
    lectura.horizontal = media;
    return 1;
}

// Merges neighbouring records that agree in name, horizontal and vertical, widening the point
// range of the first to cover both. Only neighbours are compared, so equal records must already
// stand together. The result is the last index, not the count: -1 for an empty vector.
int FusionarLecturasRepetidas(Vector<Lev_t>& r)
{
    int i = 0;
    while (i < r.NumElementos() - 1) {
        Lev_t& a = r[i];
        const Lev_t& b = r[i + 1];
        if (!MismoNombre(a.nombre, b.nombre) || a.horizontal != b.horizontal || a.vertical != b.vertical) {
            ++i;
            continue;
        }
        // An empty first point takes the other's, and an empty one in b never replaces a filled
        // one. Ranges A to C and B to D merge into A to D.
        if (!a.primerPunto[0] || (b.primerPunto[0] && CompararNombres(a.primerPunto, b.primerPunto) > 0))
            std::strcpy(a.primerPunto, b.primerPunto);
        if (CompararNombres(b.ultimoPunto, a.ultimoPunto) > 0)
            std::strcpy(a.ultimoPunto, b.ultimoPunto);
        // i stays put so that the merged record is compared with the next one too. a and b must
        // not be used after the removal, which shifts the records.
        r.Eliminar(i + 1, 1);
    }
    return r.NumElementos() - 1;
}

void EliminarEstacion(Vector<Lev_t>& r, const Lev_t& estacion)
{
    int i = 0;
    while (i < r.NumElementos()) {
        const Lev_t& s = r[i];
        if (s.tipo != LEV_ESTACION || !MismoNombre(s.nombre, estacion.nombre) || s.horizontal != estacion.horizontal
            || s.vertical != estacion.vertical) {
            ++i;
            continue;
        }
        // The set-up ends at its first point or at the next station: a
        // following set-up is never taken with it.
        int fin = i + 1;
        while (fin < r.NumElementos() && r[fin].tipo == LEV_LECTURA)
            ++fin;
        // The records after the set-up slide into place i, so i is not advanced; points that
        // followed the removed readings stay in the book.
        r.Eliminar(i, fin - i);
    }
}
