// Read-only queries on a Transversal: sections by chainage, points of a
// section by side, code, chainage and offset, copies and profiles. They rely
// on the points being sorted by chainage, then offset.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "road/Transversal.h"

#include "data/CamposLinea.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"
#include "road/MensajesTransversal.h"

namespace {

// Answers questions about the loaded sections in two ways: chainage lookups try the index first
// and fall back to the points, while lookups inside a section use the points alone. Neighbour
// searches feed the nearest-section functions, and these feed the copies and profiles. A profile
// is a run of consecutive points between the two ends that BuscarExtremo finds. Some functions
// match a chainage within 0.0001 and others only when exactly equal, so a chainage taken from
// stored data is the surest argument. Nothing here loads or sorts, so that must be done
// beforehand.
constexpr double TOLERANCIA_PK = 0.0001;
constexpr double DESCONOCIDO = -99999999.0;

// The comparison is strict: a difference of 0.0001 or more is another chainage.
// BuscarPkDesplazamiento applies the same tolerance to offsets.
bool CoincidePk(double a, double b) { return std::fabs(a - b) < TOLERANCIA_PK; }

bool MismoCodigo(const char* a, const char* b) { return MismoTextoSinMayusculas(a, b); }

// A point at offset 0 belongs to neither side 0 nor side 1, only to side 2, which accepts every
// offset. Other values of lado match nothing. BuscarExtremo differs: there an axis point counts
// for both sides.
bool EnLado(double desplazamiento, int lado)
{
    if (lado == 0)
        return desplazamiento < 0;
    if (lado == 1)
        return desplazamiento > 0;
    return lado == 2;
}

} // namespace

// Answers -1 when neither index nor points are loaded. The index wins when both are present, even
// if the points hold other chainages.
double Transversal::PrimerPk()
{
    if (indice.NumElementos() > 0)
        return indice[0].pk;
    if (puntos.NumElementos() > 0)
        return puntos[0].pk;
    return -1;
}

double Transversal::UltimoPk()
{
    if (indice.NumElementos() > 0)
        return indice.Ultimo().pk;
    if (puntos.NumElementos() > 0)
        return puntos.Ultimo().pk;
    return -1;
}

int Transversal::ExistePk(double pk)
{
    for (int i = 0; i < indice.NumElementos(); ++i)
        if (CoincidePk(indice[i].pk, pk))
            return 1;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        // The tolerance test must precede the stop below: a point at 20.00005 matches pk 20
        // although it is already greater than pk.
        if (CoincidePk(puntos[i].pk, pk))
            return 1;
        if (puntos[i].pk > pk)
            return 0;
    }
    return 0;
}

// The index answers only for a chainage it holds exactly; any other is worked out from the points.
// With points at 0, 20 and 40, both 30 and 40 give 20, while 50 gives 0 because no point at or
// after it closes the interval. On failure *anterior is not written.
int Transversal::PkAnterior(double pk, double* anterior)
{
    for (int j = 0; j < indice.NumElementos(); ++j) {
        if (indice[j].pk == pk) {
            if (j == 0)
                return 0;
            *anterior = indice[j - 1].pk;
            return 1;
        }
    }
    const int n = puntos.NumElementos();
    if (n == 0 || puntos[0].pk > pk)
        return 0;
    // Without an exact index entry, the first section is its own predecessor, and the answer is 1.
    if (CoincidePk(puntos[0].pk, pk)) {
        *anterior = puntos[0].pk;
        return 1;
    }
    for (int i = 1; i < n; ++i) {
        // The first point not below pk starts the section at or after it, so the point just before
        // belongs to the previous section. The negated form also stops on a NaN.
        if (!(puntos[i].pk < pk)) {
            *anterior = puntos[i - 1].pk;
            return 1;
        }
    }
    return 0;
}

// Mirror of PkAnterior, walking back from the last point. With points at 0, 20 and 40, pk 30 stops
// at the last point of 20 and gives 40; a pk beyond the last point gives 0.
int Transversal::PkSiguiente(double pk, double* siguiente)
{
    const int m = indice.NumElementos();
    for (int j = 0; j < m; ++j) {
        if (indice[j].pk == pk) {
            if (j == m - 1)
                return 0;
            *siguiente = indice[j + 1].pk;
            return 1;
        }
    }
    const int n = puntos.NumElementos();
    if (n == 0 || puntos[n - 1].pk < pk)
        return 0;
    if (CoincidePk(puntos[n - 1].pk, pk)) {
        *siguiente = puntos[n - 1].pk;
        return 1;
    }
    for (int i = n - 2; i >= 0; --i) {
        if (!(puntos[i].pk > pk)) {
            *siguiente = puntos[i + 1].pk;
            return 1;
        }
    }
    return 0;
}

// Same search as PkAnterior, but index entries match within the tolerance, and a failure copies
// message 230 into the caller's title and text.
int Transversal::PkAnteriorConMensaje(double pk, double* anterior, char* titulo, char* texto)
{
    for (int j = 0; j < indice.NumElementos(); ++j) {
        if (!CoincidePk(indice[j].pk, pk))
            continue;
        if (j > 0) {
            *anterior = indice[j - 1].pk;
            return 1;
        }
        // Only an exact match with the first entry ends the search here. A match merely within
        // tolerance goes on to the points, where the first section may answer with itself.
        if (indice[0].pk == pk) {
            CopiarMensajeTransversal(titulo, texto, 230);
            return 0;
        }
    }
    const int n = puntos.NumElementos();
    if (n > 0 && !(puntos[0].pk > pk)) {
        if (CoincidePk(puntos[0].pk, pk)) {
            *anterior = puntos[0].pk;
            return 1;
        }
        for (int i = 1; i < n; ++i) {
            if (!(puntos[i].pk < pk)) {
                *anterior = puntos[i - 1].pk;
                return 1;
            }
        }
    }
    CopiarMensajeTransversal(titulo, texto, 230);
    return 0;
}

// Counterpart of PkAnteriorConMensaje for the following section, with message 232; here the last
// index entry is the one without a neighbour.
int Transversal::PkSiguienteConMensaje(double pk, double* siguiente, char* titulo, char* texto)
{
    const int m = indice.NumElementos();
    for (int j = 0; j < m; ++j) {
        if (!CoincidePk(indice[j].pk, pk))
            continue;
        if (j < m - 1) {
            *siguiente = indice[j + 1].pk;
            return 1;
        }
        if (indice[j].pk == pk) {
            CopiarMensajeTransversal(titulo, texto, 232);
            return 0;
        }
    }
    const int n = puntos.NumElementos();
    if (n > 0 && !(puntos[n - 1].pk < pk)) {
        if (CoincidePk(puntos[n - 1].pk, pk)) {
            *siguiente = puntos[n - 1].pk;
            return 1;
        }
        for (int i = n - 2; i >= 0; --i) {
            if (!(puntos[i].pk > pk)) {
                *siguiente = puntos[i + 1].pk;
                return 1;
            }
        }
    }
    CopiarMensajeTransversal(titulo, texto, 232);
    return 0;
}

// Prefers the previous section even when the next is nearer: between 0 and 20, pk 19 gives 0. When
// neither search answers, the result is PrimerPk's, which is -1 for an empty object.
double Transversal::PkSeccionCercana(double pk)
{
    if (ExistePk(pk))
        return pk;
    double vecino;
    if (PkAnterior(pk, &vecino) || PkSiguiente(pk, &vecino))
        return vecino;
    return PrimerPk();
}

double Transversal::PkSeccionMasCercana(double pk)
{
    if (ExistePk(pk))
        return pk;
    double anterior, siguiente;
    const bool hayAnterior = PkAnterior(pk, &anterior);
    const bool haySiguiente = PkSiguiente(pk, &siguiente);
    // A tie goes to the previous section: between 20 and 40, pk 30 gives 20 and pk 31 gives 40,
    // since 9 < 11.
    if (hayAnterior && haySiguiente)
        return siguiente - pk < pk - anterior ? siguiente : anterior;
    if (hayAnterior)
        return anterior;
    // With no neighbour at all the argument comes back unchanged, so the result is not proof that
    // a section exists.
    return haySiguiente ? siguiente : pk;
}

// Relies on the offset order: the first point at or left of the axis is the leftmost, and the last
// at or right of it is the rightmost. A section lying wholly on the other side answers 0 and
// leaves *encontrado unwritten. Any lado other than 0 means right.
int Transversal::BuscarExtremo(int* encontrado, double pk, int lado)
{
    const int n = puntos.NumElementos();
    if (lado == 0) {
        for (int i = 0; i < n; ++i) {
            if (CoincidePk(puntos[i].pk, pk) && puntos[i].desplazamiento <= 0) {
                *encontrado = i;
                return 1;
            }
        }
    } else {
        for (int i = n - 1; i >= 0; --i) {
            if (CoincidePk(puntos[i].pk, pk) && puntos[i].desplazamiento >= 0) {
                *encontrado = i;
                return 1;
            }
        }
    }
    return 0;
}

// Takes the first match in memory order. When a code repeats within a side, that is the outermost
// point on the left but the innermost on the right.
int Transversal::BuscarCodigo(int* encontrado, double pk, const char* codigo, int lado)
{
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        const perfilpk_t& p = puntos[i];
        if (CoincidePk(p.pk, pk) && MismoCodigo(p.codigo, codigo) && EnLado(p.desplazamiento, lado)) {
            *encontrado = i;
            return 1;
        }
    }
    return 0;
}

// Returns the first point at or right of the axis, not necessarily one at offset 0: for offsets
// -5, -1 and 2 it is the point at 2. The chainage must be exactly equal; -1 means none.
int Transversal::BuscarPuntoEje(double pk)
{
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (puntos[i].pk > pk)
            return -1;
        if (puntos[i].pk == pk && puntos[i].desplazamiento >= 0)
            return i;
    }
    return -1;
}

double Transversal::CotaPorCodigoLado(double pk, const char* codigo, double* desplazamiento, int lado)
{
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        const perfilpk_t& p = puntos[i];
        if (p.pk > pk)
            break;
        // The offset is written before the side is checked, so it is meaningful only when an
        // elevation is returned.
        if (p.pk == pk && MismoCodigo(p.codigo, codigo)) {
            *desplazamiento = p.desplazamiento;
            if ((lado == 0 && p.desplazamiento < 0) || (lado == 1 && p.desplazamiento > 0))
                return p.cota;
        }
    }
    return -1;
}

// Distances compare absolute offsets, and the strict test keeps the first of equal candidates. A
// point 1000 or more away is not considered, leaving the code "0". The answer is 1 even then, and
// codigo needs room for 257 characters.
int Transversal::CodigoMasCercano(double desplazamiento, double pk, char* codigo)
{
    std::strcpy(codigo, "0");
    double mejor = 1000;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        const perfilpk_t& p = puntos[i];
        if (p.pk < pk)
            continue;
        if (p.pk > pk)
            break;
        const double d = std::fabs(std::fabs(p.desplazamiento) - std::fabs(desplazamiento));
        if (d < mejor && !(desplazamiento < 0 && p.desplazamiento > 0)) {
            std::strcpy(codigo, p.codigo);
            mejor = d;
        }
    }
    return 1;
}

// Limits outside the array are clamped. On failure *indice may hold the last position examined, so
// use it only when the answer is 1.
int BuscarPkEnIntervalo(double pk, Vector<perfilpk_t>& puntos, int* indice, int desde, int hasta)
{
    if (desde > hasta)
        return 0;
    const int ultimo = std::min(hasta, puntos.NumElementos() - 1);
    for (int i = std::max(desde, 0); i <= ultimo; ++i) {
        *indice = i;
        if (CoincidePk(puntos[i].pk, pk))
            return 1;
    }
    return 0;
}

// From a point of the section, steps through it toward the wanted offset.
int Transversal::BuscarPkDesplazamiento(double pk, double desplazamiento, int* encontrado, int desde, int hasta)
{
    const int n = puntos.NumElementos();
    const int ultimo = std::min(hasta, n - 1);
    for (int i = std::max(desde, 0); i <= ultimo; ++i) {
        if (!CoincidePk(puntos[i].pk, pk))
            continue;
        if (CoincidePk(puntos[i].desplazamiento, desplazamiento)) {
            *encontrado = i;
            return 1;
        }
        // Offsets ascend within a section, so one comparison fixes the direction. From -5 in a
        // section -5, 0, 4, looking for 4 steps right through 0. This walk may leave desde..hasta
        // but not the section.
        const int paso = puntos[i].desplazamiento > desplazamiento ? -1 : 1;
        for (int j = i + paso; j >= 0 && j < n && CoincidePk(puntos[j].pk, pk); j += paso) {
            const double d = puntos[j].desplazamiento;
            if (CoincidePk(d, desplazamiento)) {
                *encontrado = j;
                return 1;
            }
            if ((paso > 0 && d > desplazamiento) || (paso < 0 && d < desplazamiento))
                break;
        }
    }
    return 0;
}

// destino must be another object, because its points are reset before these are read. Its index is
// left alone and would still take precedence in PrimerPk and UltimoPk.
int Transversal::ExtraerSeccion(double pk, Transversal* destino)
{
    destino->puntos.Reiniciar();
    for (int i = 0; i < puntos.NumElementos(); ++i)
        if (puntos[i].pk == pk)
            destino->puntos.Anadir(puntos[i]);
    return destino->puntos.NumElementos() > 0;
}

int Transversal::ExtraerSeccionCercana(double pk, Transversal* destino)
{
    return ExtraerSeccion(PkSeccionCercana(pk), destino);
}

int Transversal::PuntosEnPk(ValoresPunto_t* valores, int capacidad, double pk)
{
    int escritos = 0;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        const perfilpk_t& p = puntos[i];
        if (p.pk > pk)
            break;
        if (p.pk != pk)
            continue;
        // One point too many turns the answer into 0, although the rows that fitted are already
        // written. The third value of a row is never set.
        if (escritos == capacidad)
            return 0;
        valores[escritos].valores[0] = p.desplazamiento;
        valores[escritos].valores[1] = p.cota;
        ++escritos;
    }
    return escritos;
}

// Unlike PuntosEnPk, a short array truncates the copy and the answer is the number of rows
// written; a negative capacity gives 0.
int Transversal::CopiarPuntos(ValoresPunto_t* valores, int capacidad)
{
    const int n = std::min(capacidad, puntos.NumElementos());
    for (int i = 0; i < n; ++i)
        valores[i] = {{puntos[i].pk, puntos[i].desplazamiento, puntos[i].cota}};
    return n < 0 ? 0 : n;
}

// Appends the points from the leftmost to the rightmost of the section;
// their codes too when asked.
int Transversal::AnadirPerfil(Vector<double>& desplazamientos, Vector<double>& cotas, Vector<Cadena_t>* codigos,
                              double pk)
{
    int izquierdo, derecho;
    // Both ends are found before anything is appended, so a failure leaves the vectors as they
    // were. The section needs a point at or left of the axis and one at or right of it; a single
    // axis point serves as both.
    if (!BuscarExtremo(&izquierdo, pk, 0) || !BuscarExtremo(&derecho, pk, 1))
        return 0;
    for (int i = izquierdo; i <= derecho; ++i) {
        desplazamientos.Anadir(puntos[i].desplazamiento);
        cotas.Anadir(puntos[i].cota);
        if (codigos != nullptr)
            codigos->Anadir(Cadena_t(puntos[i].codigo));
    }
    return 1;
}

int Transversal::PerfilSeccion(Vector<double>& desplazamientos, Vector<double>& cotas, double pk)
{
    return AnadirPerfil(desplazamientos, cotas, nullptr, pk);
}

int Transversal::PerfilSeccionConCodigos(Vector<double>& desplazamientos, Vector<double>& cotas,
                                         Vector<Cadena_t>& codigos, double pk)
{
    return AnadirPerfil(desplazamientos, cotas, &codigos, pk);
}

// The section a profile near pk is drawn from: pk itself when it is one,
// else the nearer neighbour (the previous one unless the next is strictly nearer).
int Transversal::PkPerfilCercano(double pk, double* elegido)
{
    if (ExistePk(pk)) {
        *elegido = pk;
        return 1;
    }
    double anterior, siguiente;
    const bool hayAnterior = PkAnterior(pk, &anterior);
    const bool haySiguiente = PkSiguiente(pk, &siguiente);
    if (!hayAnterior && !haySiguiente)
        return 0;
    // The order of the tests keeps unset neighbours from being read: without a previous section,
    // the check above guarantees a next one.
    const bool tomaSiguiente = !hayAnterior || (haySiguiente && siguiente - pk < pk - anterior);
    *elegido = tomaSiguiente ? siguiente : anterior;
    return 1;
}

int Transversal::PerfilSeccionCercana(Vector<double>& desplazamientos, Vector<double>& cotas, double pk)
{
    double seccion;
    return PkPerfilCercano(pk, &seccion) && PerfilSeccion(desplazamientos, cotas, seccion);
}

int Transversal::PerfilSeccionCercanaConCodigos(Vector<double>& desplazamientos, Vector<double>& cotas,
                                                Vector<Cadena_t>& codigos, double pk)
{
    double seccion;
    return PkPerfilCercano(pk, &seccion) && PerfilSeccionConCodigos(desplazamientos, cotas, codigos, seccion);
}

namespace {

// First and last offset of the points of chainage exactly pk; false when none.
bool DesplazamientosSeccion(Vector<perfilpk_t>& puntos, double pk, double* primero, double* ultimo)
{
    bool hay = false;
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        if (puntos[i].pk != pk)
            continue;
        // The first offset is kept and the last overwritten at each point, so with sorted points
        // they are the section's minimum and maximum.
        if (!hay)
            *primero = puntos[i].desplazamiento;
        *ultimo = puntos[i].desplazamiento;
        hay = true;
    }
    return hay;
}

} // namespace

// Both results stay 0 when no section or pair of neighbours supplies offsets. Otherwise each edge
// is interpolated separately: leftmost offsets -4 at 20 and -6 at 40 give -5 at 30.
void Transversal::DesplazamientosExtremos(double* minimo, double* maximo, double pk)
{
    *minimo = 0;
    *maximo = 0;
    if (ExistePk(pk)) {
        DesplazamientosSeccion(puntos, pk, minimo, maximo);
        return;
    }
    double anterior, siguiente, primero1, ultimo1, primero2, ultimo2;
    if (!PkAnterior(pk, &anterior) || !PkSiguiente(pk, &siguiente))
        return;
    if (!DesplazamientosSeccion(puntos, anterior, &primero1, &ultimo1)
        || !DesplazamientosSeccion(puntos, siguiente, &primero2, &ultimo2))
        return;
    *minimo = InterpolarLineal(anterior, siguiente, primero1, primero2, pk);
    *maximo = InterpolarLineal(anterior, siguiente, ultimo1, ultimo2, pk);
}

// The answer is 1 in every case, so the caller must compare the values with -99999999 to learn
// which side has no point. The sides are filled independently.
int Transversal::DatosExtremosSeccion(double* desplazamientoIzquierdo, double* cotaIzquierda,
                                      double* desplazamientoDerecho, double* cotaDerecha, double pk)
{
    *desplazamientoIzquierdo = *cotaIzquierda = *desplazamientoDerecho = *cotaDerecha = DESCONOCIDO;
    int i;
    if (BuscarExtremo(&i, pk, 0)) {
        *desplazamientoIzquierdo = puntos[i].desplazamiento;
        *cotaIzquierda = puntos[i].cota;
    }
    if (BuscarExtremo(&i, pk, 1)) {
        *desplazamientoDerecho = puntos[i].desplazamiento;
        *cotaDerecha = puntos[i].cota;
    }
    return 1;
}
