#include "calc/AjusteLocal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "calc/SieteParametros.h"
#include "data/Proyecto.h"
#include "geometria/Geometria.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

struct TipoAjuste_t {
    const char* clave;
    int numValores;
    int indice;               // -1: not offered to the user
    const char* nombreVisible;
};

const TipoAjuste_t TIPOS[] = {
    {"PuntoUnico", 7, -1, nullptr},
    {"3TraslacionesEscala", 7, 0, "3 Traslaciones y Escala"},
    {"Helmert3D", 7, 1, "Helmert 3D"},
    {"SieteParametros", 7, 2, "Siete Par\xe1metros"},
    {"Helmert", 5, 3, "Helmert 2D"},
    {"Desplazamiento", 6, 4, "Desplazamiento"},
    {"3Traslaciones", 6, -1, nullptr},
    {"SieteParametrosPinnacle", 7, 5, "Siete Par\xe1metros Pinnacle"},
};

int EsTipo(const char* tipo, const char* clave) { return ostrel::platform::CompareNoCase(tipo, clave) == 0; }

// Copies what fits of the text, always terminated.
void Copiar(char* destino, std::size_t tamano, const char* origen)
{
    const char* texto = origen ? origen : "";
    const std::size_t n = std::min(std::strlen(texto), tamano - 1);
    std::memmove(destino, texto, n);
    destino[n] = '\0';
}

// The next line without its line end; false when no line is left.
bool LeerLinea(std::FILE* f, char* buffer, int tamano)
{
    if (!ostrel::platform::ReadTextLine(buffer, tamano, f))
        return false;
    buffer[std::strcspn(buffer, "\n")] = '\0';
    return true;
}

// A value from the next line, 0 when it starts with no number; false when no
// line is left.
bool LeerValor(std::FILE* f, double& valor)
{
    char linea[100];
    if (!LeerLinea(f, linea, sizeof linea))
        return false;
    valor = std::strtod(linea, nullptr);
    return true;
}

// The integer a text starts with, held within int; 0 when none.
int LeerEntero(const char* texto)
{
    const long n = std::strtol(texto, nullptr, 10);
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

bool LeerValores(std::FILE* f, double* valores, int n)
{
    for (int i = 0; i < n; i++)
        if (!LeerValor(f, valores[i]))
            return false;
    return true;
}

// "name<TAB>x<TAB>y<TAB>z": runs of tabs count as one; missing fields stay
// empty or 0.
void ParsearPuntoPar(char* linea, char* nombre, Punto3D& p)
{
    char* resto = nullptr;
    const char* campo = strtok_r(linea, "\t", &resto);
    Copiar(nombre, 256, campo);
    double* destinos[3] = {&p.x, &p.y, &p.z};
    for (double* d : destinos) {
        campo = strtok_r(nullptr, "\t", &resto);
        *d = campo ? std::strtod(campo, nullptr) : 0.0;
    }
}

void ParsearNumerosPar(char* linea, parPunto_t& par)
{
    char* resto = nullptr;
    const char* primero = strtok_r(linea, "\t", &resto);
    const char* segundo = strtok_r(nullptr, "\t", &resto);
    par.primerNumero = primero ? LeerEntero(primero) : 0;
    par.segundoNumero = segundo ? LeerEntero(segundo) : 0;
}

// Three lines per pair, as many pairs as the count says and the file holds;
// a pair whose lines run into the end of the file is not taken.
void LeerPares(std::FILE* f, Vector<parPunto_t>& pares)
{
    char linea[256];
    if (!LeerLinea(f, linea, sizeof linea) || std::feof(f))
        return;
    const int cuantos = LeerEntero(linea);
    for (int i = 0; i < cuantos; i++) {
        char l1[256], l2[256], l3[256];
        if (!LeerLinea(f, l1, sizeof l1) || std::feof(f) || !LeerLinea(f, l2, sizeof l2) || std::feof(f) ||
            !LeerLinea(f, l3, sizeof l3) || std::feof(f))
            return;
        parPunto_t par;
        ParsearPuntoPar(l1, par.nombre1, par.punto1);
        ParsearPuntoPar(l2, par.nombre2, par.punto2);
        ParsearNumerosPar(l3, par);
        pares.Anadir(par);
    }
}

int BloqueInversoVacio(const ParametrosAjuste_t& p, int n)
{
    for (int i = 0; i < n; i++)
        if (p.valoresInv[i] != 0.0)
            return 0;
    return 1;
}

// Loads the adjustment and picks the block the direction asks for; 0 after
// the loader's message, or with the inverse block empty after (0, 5, 86).
int BloqueAjuste(const char* nombre, int inversa, int nValores, double bloque[NUM_VALORES_AJUSTE])
{
    ParametrosAjuste_t p;
    Copiar(p.nombre, sizeof p.nombre, nombre);
    if (!CargarAjusteLocal(p))
        return 0;
    if (inversa && nValores > 0 && BloqueInversoVacio(p, nValores)) {
        MensajeError(0, 5, 86);
        return 0;
    }
    std::memcpy(bloque, inversa ? p.valoresInv : p.valores, sizeof p.valores);
    return 1;
}

} // namespace

AjusteLocal::AjusteLocal()
    : nombre{}, tipo{}, valores{}, valoresInv{}, pares(128), leerPares(1), ruta{}, valoresAdicionales{}
{
    Copiar(tipo, sizeof tipo, "Desplazamiento");
}

int NumValoresTipoAjuste(const char* tipo)
{
    for (const TipoAjuste_t& t : TIPOS)
        if (EsTipo(tipo, t.clave))
            return t.numValores;
    return 0;
}

int NombreAjusteValido(const char* nombre)
{
    if (!nombre || !nombre[0])
        return 0;
    return std::strpbrk(nombre, "/\\") == nullptr && std::strstr(nombre, "..") == nullptr;
}

int AjusteLocal::LeerFichero(const char* r)
{
    ostrel::platform::FileHandle fichero(r, "r");
    if (!fichero)
        return 0;
    std::FILE* f = fichero.Get();
    if (!LeerLinea(f, nombre, sizeof nombre) || std::feof(f) || !LeerLinea(f, tipo, sizeof tipo) || std::feof(f))
        return 0;
    const int n = NumValoresTipoAjuste(tipo);
    const bool completo = LeerValores(f, valores, n) && LeerValores(f, valoresAdicionales, NUM_VALORES_ADICIONALES) &&
                          LeerValores(f, valoresInv, n);
    if (completo && leerPares &&
        (EsTipo(tipo, "Helmert3D") || EsTipo(tipo, "Helmert") || EsTipo(tipo, "SieteParametros")))
        LeerPares(f, pares);
    if (!completo)
        return 0;
    Copiar(ruta, sizeof ruta, r);
    return 1;
}

int AjusteLocal::GuardarFichero(const char* r) const
{
    ostrel::platform::AtomicFileWriter escritor(r ? r : "");
    std::FILE* f = escritor.Open("w");
    if (!f)
        return 0;
    std::fprintf(f, "%s\n%s\n", nombre, tipo);
    const int n = NumValoresTipoAjuste(tipo);
    for (int i = 0; i < n; i++)
        std::fprintf(f, "%.16lf\n", valores[i]);
    for (double v : valoresAdicionales)
        std::fprintf(f, "%.3lf\n", v);
    for (int i = 0; i < n; i++)
        std::fprintf(f, "%.16lf\n", valoresInv[i]);
    if (pares.NumElementos() > 0) {
        std::fprintf(f, "%d\n", pares.NumElementos());
        for (int i = 0; i < pares.NumElementos(); i++) {
            const parPunto_t& p = pares.ElementoConst(i);
            std::fprintf(f, "%s\t%.3lf\t%.3lf\t%.3lf\n", p.nombre1, p.punto1.x, p.punto1.y, p.punto1.z);
            std::fprintf(f, "%s\t%.3lf\t%.3lf\t%.3lf\n", p.nombre2, p.punto2.x, p.punto2.y, p.punto2.z);
            std::fprintf(f, "%d\t%d\n", p.primerNumero, p.segundoNumero);
        }
    }
    return escritor.Commit() ? 1 : 0;
}

void AjusteLocal::FijarTipoPorIndice(int indice)
{
    tipo[0] = '\0';
    for (const TipoAjuste_t& t : TIPOS)
        if (t.indice >= 0 && t.indice == indice)
            Copiar(tipo, sizeof tipo, t.clave);
}

void AjusteLocal::NombreTipo(char* buffer, int indice)
{
    for (const TipoAjuste_t& t : TIPOS)
        if (t.indice >= 0 && t.indice == indice)
            std::strcpy(buffer, t.nombreVisible);
}

void AjusteLocal::IndiceTipo(int& indice, const char* nombreTipo)
{
    for (const TipoAjuste_t& t : TIPOS)
        if (t.indice >= 0 && ostrel::platform::CompareNoCase(nombreTipo, t.nombreVisible) == 0) {
            indice = t.indice;
            return;
        }
}

void AjusteLocal::CopiarAParametros(ParametrosAjuste_t& p) const
{
    Copiar(p.tipo, sizeof p.tipo, tipo);
    std::memcpy(p.valores, valores, sizeof valores);
    std::memcpy(p.valoresInv, valoresInv, sizeof valoresInv);
    p.valoresAdicionales[0] = valoresAdicionales[1];
    p.valoresAdicionales[1] = valoresAdicionales[0];
    p.valoresAdicionales[2] = valoresAdicionales[3];
    p.valoresAdicionales[3] = valoresAdicionales[2];
}

void AjusteLocal::CopiarDeParametros(const ParametrosAjuste_t& p)
{
    Copiar(tipo, sizeof tipo, p.tipo);
    std::memcpy(valores, p.valores, sizeof valores);
    std::memcpy(valoresInv, p.valoresInv, sizeof valoresInv);
    valoresAdicionales[0] = p.valoresAdicionales[1];
    valoresAdicionales[1] = p.valoresAdicionales[0];
    valoresAdicionales[2] = p.valoresAdicionales[3];
    valoresAdicionales[3] = p.valoresAdicionales[2];
}

int CargarAjusteLocal(ParametrosAjuste_t& p)
{
    if (!p.nombre[0]) {
        MensajeError(0, 4, 81);
        return 0;
    }
    // The name becomes a file name of the project folder and nothing else.
    if (!NombreAjusteValido(p.nombre)) {
        MensajeError(0, 4, 82);
        return 0;
    }
    const std::string ruta = std::string(CarpetaProyecto) + p.nombre + ".trf";
    AjusteLocal ajuste;
    ajuste.leerPares = 0;
    if (!ajuste.LeerFichero(ruta.c_str())) {
        MensajeError(0, 4, 82);
        return 0;
    }
    ajuste.CopiarAParametros(p);
    return 1;
}

int TransformarAjustePuntoUnico(Punto3D& resultado, const Punto3D& punto, const char* nombre, int inversa)
{
    double v[NUM_VALORES_AJUSTE];
    if (!BloqueAjuste(nombre, inversa, 0, v))
        return 0;
    const Punto3D local{v[1], v[2], v[3]};
    const Punto3D global{v[4], v[5], v[6]};
    const double distancia = v[0] * std::hypot(punto.x - global.x, punto.y - global.y);
    const double azimut = CalcularAzimut(&global, &punto) * GON_A_RADIANES;
    resultado = Punto3D{local.x + distancia * std::sin(azimut), local.y + distancia * std::cos(azimut),
                        punto.z - global.z + local.z};
    return 1;
}

int TransformarAjusteHelmert(const Punto3D& punto, Punto3D& resultado, const char* nombre, int inversa)
{
    double v[NUM_VALORES_AJUSTE];
    if (!BloqueAjuste(nombre, inversa, 5, v))
        return 0;
    const double a = v[0], b = v[1], tx = v[2], ty = v[3], tz = v[4];
    resultado = Punto3D{a * punto.x + b * punto.y + tx, -b * punto.x + a * punto.y + ty, punto.z + tz};
    return 1;
}

int TransformarAjusteHelmert3D(const Punto3D& punto, Punto3D& resultado, const char* nombre, int inversa)
{
    double v[NUM_VALORES_AJUSTE];
    if (!BloqueAjuste(nombre, inversa, 7, v))
        return 0;
    const double a = v[0], b = v[1], c = v[2], d = v[3], tx = v[4], ty = v[5], tz = v[6];
    resultado = Punto3D{a * punto.x + b * punto.y + tx, c * punto.x + d * punto.y + ty, punto.z + tz};
    return 1;
}

int TransformarAjusteSieteParametros(const Punto3D& punto, Punto3D& resultado, const char* nombre, int inversa)
{
    double v[NUM_VALORES_AJUSTE];
    if (!BloqueAjuste(nombre, inversa, 7, v))
        return 0;
    double R[9];
    SieteParametros::MatrizRotacion(v[1], v[2], v[3], R);
    resultado = SieteParametros::TransformarConParametros(v[0], R, v[4], v[5], v[6], punto);
    return 1;
}
