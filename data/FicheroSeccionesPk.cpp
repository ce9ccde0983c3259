#include "data/FicheroSeccionesPk.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/CamposLinea.h"
#include "data/TablasRegistros.h"
#include "data/UtilidadesFichero.h"

namespace {

constexpr double TOLERANCIA = 0.0001;
constexpr float VALOR_VACIO_SECCION = -99999999.0f;  // held as -100000000.0 in single precision
constexpr double PK_DESCONOCIDO = -99999999.0;

CalculoPuntoEje calculoPuntoEje = nullptr;

// The record lines of a file, read once per operation; a record is parsed
// when it is reached, so a bad line fails only the reads that reach it.
struct LineaRegistro {
    double pk = 0;  // unused: the record-layer helpers expect the field
    std::string texto;
};

int GuardarLinea(LineaRegistro* registro, const char* linea)
{
    registro->texto = linea;
    return 1;
}

class Registros {
public:
    explicit Registros(const char* ruta)
    {
        RecorrerRegistros<LineaRegistro>(ruta, GuardarLinea, [&](int, const LineaRegistro& l) {
            lineas_.push_back(l.texto);
            return true;
        });
    }

    int Numero() const { return static_cast<int>(lineas_.size()); }

    bool Leer(int i, PuntoSeccion_t* punto) const
    {
        return i >= 0 && i < Numero() && ParsearPuntoSeccion(punto, lineas_[i].c_str());
    }

private:
    std::vector<std::string> lineas_;
};

bool MismoPk(double a, double b) { return std::fabs(a - b) < TOLERANCIA; }

bool EnLado(double desplazamiento, int lado)
{
    if (lado == 0)
        return desplazamiento < 0;
    if (lado == 1)
        return desplazamiento > 0;
    return desplazamiento == 0;
}

// The probes of the binary searches: 1 at a match, 0 otherwise (the read
// point is left in `punto` for the search to steer by).
using Sonda = int (*)(const Registros&, double, const void*, PuntoSeccion_t*, int*);

int SondaPk(const Registros& r, double pk, const void*, PuntoSeccion_t* punto, int* indice)
{
    return r.Leer(*indice, punto) && MismoPk(punto->pk, pk);
}

int Junto(const Registros& r, int* indice, double pk, double desplazamiento, double inicial)
{
    const int paso = inicial > desplazamiento ? -1 : 1;
    PuntoSeccion_t p;
    for (int i = *indice + paso;; i += paso) {
        if (!r.Leer(i, &p) || std::fabs(p.pk - pk) > TOLERANCIA)
            return 0;
        if (std::fabs(p.desplazamiento - desplazamiento) < TOLERANCIA) {
            *indice = i;
            return 1;
        }
    }
}

int SondaDesplazamiento(const Registros& r, double pk, const void* desplazamiento, PuntoSeccion_t* punto,
                        int* indice)
{
    const double d = *static_cast<const double*>(desplazamiento);
    if (!r.Leer(*indice, punto) || !MismoPk(punto->pk, pk))
        return 0;
    if (std::fabs(punto->desplazamiento - d) < TOLERANCIA)
        return 1;
    return Junto(r, indice, pk, d, punto->desplazamiento);
}

int CodigoJunto(const Registros& r, int* indice, double pk, const char* codigo)
{
    PuntoSeccion_t p;
    int i = *indice - 1;
    for (; r.Leer(i, &p) && std::fabs(p.pk - pk) <= TOLERANCIA; --i) {
        if (MismoTextoSinMayusculas(p.codigo, codigo)) {
            *indice = i;
            return 1;
        }
    }
    for (int j = i + 1; r.Leer(j, &p) && std::fabs(p.pk - pk) <= TOLERANCIA; ++j) {
        if (MismoTextoSinMayusculas(p.codigo, codigo)) {
            *indice = j;
            return 1;
        }
    }
    return 0;
}

int SondaCodigo(const Registros& r, double pk, const void* codigo, PuntoSeccion_t* punto, int* indice)
{
    const char* c = static_cast<const char*>(codigo);
    if (!r.Leer(*indice, punto) || !MismoPk(punto->pk, pk))
        return 0;
    if (MismoTextoSinMayusculas(punto->codigo, c))
        return 1;
    return CodigoJunto(r, indice, pk, c);
}

// Binary search by chainage over records inferior..superior with a probe.
int Binaria(const Registros& r, Sonda sonda, double pk, const void* dato, int* indice, int inferior, int superior)
{
    PuntoSeccion_t punto;
    if (superior < inferior)
        return 0;
    if (inferior == superior) {
        *indice = inferior;
        return sonda(r, pk, dato, &punto, indice);
    }
    if (superior - inferior == 1) {
        *indice = inferior;
        if (sonda(r, pk, dato, &punto, indice))
            return 1;
        *indice = superior;
        return sonda(r, pk, dato, &punto, indice);
    }
    const int medio = (inferior + superior) / 2;
    *indice = medio;
    if (sonda(r, pk, dato, &punto, indice))
        return 1;
    if (!r.Leer(medio, &punto))
        return 0;
    if (pk > punto.pk)
        return Binaria(r, sonda, pk, dato, indice, medio, superior);
    if (pk < punto.pk)
        return Binaria(r, sonda, pk, dato, indice, inferior, medio);
    return 0;
}

int PkDistinto(const Registros& r, int indice, int paso, int* encontrado, double* pk)
{
    PuntoSeccion_t base, p;
    if (!r.Leer(indice, &base))
        return 0;
    for (int i = indice + paso; r.Leer(i, &p); i += paso) {
        if (std::fabs(p.pk - base.pk) > TOLERANCIA) {
            *encontrado = i;
            *pk = p.pk;
            return 1;
        }
    }
    return 0;
}

// Last (paso 1) or first (paso -1) record of the section holding `indice`.
int LimiteSeccion(const Registros& r, int indice, int paso, int* limite)
{
    PuntoSeccion_t actual, vecino;
    if (!r.Leer(indice, &actual))
        return 0;
    int i = indice;
    while (r.Leer(i + paso, &vecino) && std::fabs(vecino.pk - actual.pk) <= TOLERANCIA) {
        actual = vecino;
        i += paso;
    }
    *limite = i;
    return 1;
}

int PuntoPorCodigo(const Registros& r, double pk, const char* codigo, int lado, int* indice)
{
    int encontrado;
    if (!Binaria(r, SondaPk, pk, nullptr, &encontrado, 0, r.Numero() - 1))
        return 0;
    int primero, ultimo;
    if (!LimiteSeccion(r, encontrado, -1, &primero) || !LimiteSeccion(r, encontrado, 1, &ultimo))
        return 0;
    PuntoSeccion_t p;
    for (int i = primero; i <= ultimo; ++i) {
        if (!r.Leer(i, &p))
            return 0;
        if (MismoTextoSinMayusculas(p.codigo, codigo) && EnLado(p.desplazamiento, lado)) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

} // namespace

CalculoPuntoEje FijarCalculoPuntoEje(CalculoPuntoEje calculo)
{
    return std::exchange(calculoPuntoEje, calculo);
}

int ParsearPuntoSeccion(PuntoSeccion_t* punto, const char* linea)
{
    double valores[3];
    if (!ParsearCamposPuntoSeccion(linea, valores, punto->codigo, sizeof punto->codigo))
        return 0;
    punto->pk = static_cast<float>(valores[0]);
    punto->desplazamiento = static_cast<float>(valores[1]);
    punto->cota = static_cast<float>(valores[2]);
    return 1;
}

int FormatearPuntoSeccion(char* texto, const PuntoSeccion_t* punto)
{
    std::sprintf(texto, "%0.3f %0.3f %0.3f %s", punto->pk, punto->desplazamiento, punto->cota, punto->codigo);
    return 1;
}

int CompararPuntosSeccion(const void* a, const void* b)
{
    const auto* pa = static_cast<const PuntoSeccion_t*>(a);
    const auto* pb = static_cast<const PuntoSeccion_t*>(b);
    if (pa->pk != pb->pk)
        return pa->pk < pb->pk ? -1 : 1;
    if (pa->desplazamiento != pb->desplazamiento)
        return pa->desplazamiento < pb->desplazamiento ? -1 : 1;
    return 0;
}

void InicializarPuntoSeccion(PuntoSeccion_t* punto)
{
    punto->pk = punto->desplazamiento = punto->cota = VALOR_VACIO_SECCION;
    punto->codigo[0] = '\0';
}

int LeerPkSeccion(double* pk, const char* ruta, int indice)
{
    PuntoSeccion_t p;
    if (!Registros(ruta).Leer(indice, &p))
        return 0;
    *pk = p.pk;
    return 1;
}

int LeerPkExtremosSeccion(double* ultimo, double* primero, const char* ruta)
{
    const Registros r(ruta);
    PuntoSeccion_t inicio, fin;
    if (!r.Leer(0, &inicio) || !r.Leer(r.Numero() - 1, &fin))
        return 0;
    *ultimo = fin.pk;
    *primero = inicio.pk;
    return 1;
}

int ComprobarPk(double pk, const char* ruta, PuntoSeccion_t* punto, int indice)
{
    return SondaPk(Registros(ruta), pk, nullptr, punto, &indice);
}

int BuscarPkBinaria(double pk, const char* ruta, int* indice, int inferior, int superior)
{
    return Binaria(Registros(ruta), SondaPk, pk, nullptr, indice, inferior, superior);
}

int BuscarPkVecinosSeccion(const char* ruta, double pk, double* anterior, double* siguiente)
{
    *anterior = *siguiente = PK_DESCONOCIDO;
    const Registros r(ruta);
    int i = 0, vecino;
    double valor;
    if (Binaria(r, SondaPk, pk, nullptr, &i, 0, r.Numero() - 1)) {
        const int hayAnterior = PkDistinto(r, i, -1, &vecino, &valor);
        if (hayAnterior)
            *anterior = valor;
        const int haySiguiente = PkDistinto(r, i, 1, &vecino, &valor);
        if (haySiguiente)
            *siguiente = valor;
        return hayAnterior && haySiguiente;
    }
    PuntoSeccion_t p, otro;
    if (!r.Leer(i, &p))
        return 0;
    const int paso = p.pk > pk ? -1 : 1;
    // Walk toward the chainage until the first record past it on the other side.
    while (paso < 0 ? !(p.pk < pk) : !(p.pk > pk)) {
        i += paso;
        if (!r.Leer(i, &p))
            return 0;
    }
    if (!r.Leer(i - paso, &otro))
        return 0;
    *anterior = paso < 0 ? p.pk : otro.pk;
    *siguiente = paso < 0 ? otro.pk : p.pk;
    return 1;
}

int BuscarPkAnteriorDistinto(const char* ruta, int indice, int* encontrado, double* pk)
{
    return PkDistinto(Registros(ruta), indice, -1, encontrado, pk);
}

int BuscarPkSiguienteDistinto(const char* ruta, int indice, int* encontrado, double* pk)
{
    return PkDistinto(Registros(ruta), indice, 1, encontrado, pk);
}

int LimitesSeccionEnPk(const char* ruta, int indice, double* primerDesplazamiento, int* primero,
                       double* ultimoDesplazamiento, int* ultimo)
{
    const Registros r(ruta);
    PuntoSeccion_t inicio, fin;
    if (!LimiteSeccion(r, indice, 1, ultimo) || !LimiteSeccion(r, indice, -1, primero) || !r.Leer(*primero, &inicio)
        || !r.Leer(*ultimo, &fin))
        return 0;
    *primerDesplazamiento = inicio.desplazamiento;
    *ultimoDesplazamiento = fin.desplazamiento;
    return 1;
}

int ComprobarPkDesplazamiento(double pk, double desplazamiento, const char* ruta, PuntoSeccion_t* punto,
                              int* indice)
{
    return SondaDesplazamiento(Registros(ruta), pk, &desplazamiento, punto, indice);
}

int BuscarPkDesplazamientoJunto(const char* ruta, int* indice, double pk, double desplazamiento,
                                double desplazamientoInicial)
{
    return Junto(Registros(ruta), indice, pk, desplazamiento, desplazamientoInicial);
}

int BuscarPkDesplazamientoBinaria(double pk, double desplazamiento, const char* ruta, int* indice, int inferior,
                                  int superior)
{
    return Binaria(Registros(ruta), SondaDesplazamiento, pk, &desplazamiento, indice, inferior, superior);
}

int ComprobarCodigoEnPk(double pk, const char* codigo, const char* ruta, PuntoSeccion_t* punto, int* indice)
{
    return SondaCodigo(Registros(ruta), pk, codigo, punto, indice);
}

int BuscarCodigoJuntoAPk(const char* ruta, int* indice, double pk, const char* codigo)
{
    return CodigoJunto(Registros(ruta), indice, pk, codigo);
}

int BuscarPkYCodigoBinaria(double pk, const char* codigo, const char* ruta, int* indice, int inferior,
                           int superior)
{
    return Binaria(Registros(ruta), SondaCodigo, pk, codigo, indice, inferior, superior);
}

int BuscarPuntoSeccionPorCodigo(double pk, const char* codigo, int lado, const char* ruta, int* indice)
{
    return PuntoPorCodigo(Registros(ruta), pk, codigo, lado, indice);
}

int LeerPuntoSeccionPorCodigo(double* desplazamiento, double* cota, const char* ruta, double pk,
                              const char* codigo, int lado)
{
    if (!ExisteFichero(ruta))
        return 0;
    const Registros r(ruta);
    int i;
    PuntoSeccion_t p;
    if (!PuntoPorCodigo(r, pk, codigo, lado, &i) || !r.Leer(i, &p))
        return 0;
    *desplazamiento = p.desplazamiento;
    *cota = p.cota;
    return 1;
}

int CalcularPuntoSeccionPorCodigo(Punto3D* punto, double* desplazamiento, const char* rutaSecciones,
                                  const char* rutaEje, double pk, int lado, const char* codigo,
                                  double desplazamientoExtra)
{
    double d, cota;
    if (calculoPuntoEje == nullptr || !LeerPuntoSeccionPorCodigo(&d, &cota, rutaSecciones, pk, codigo, lado))
        return 0;
    d += desplazamientoExtra;
    if (!calculoPuntoEje(punto, rutaEje, pk, d))
        return 0;
    punto->z = cota;
    *desplazamiento = d;
    return 1;
}
