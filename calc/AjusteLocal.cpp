#include "calc/AjusteLocal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "calc/SieteParametros.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "geometria/Geometria.h"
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

// Walks the lines of a file, numbered from 1, and keeps the number of the
// first one that holds no valid item where one belongs.
struct LectorAjuste {
    const std::vector<LineaTexto>& lineas;
    std::size_t siguiente = 0;
    int lineaNoValida = 0;

    // The next line; false when no line is left.
    bool Siguiente(LineaTexto& linea)
    {
        if (siguiente >= lineas.size())
            return false;
        linea = lineas[siguiente++];
        return true;
    }
    // Marks the line last taken as not valid; always false.
    bool NoValida()
    {
        lineaNoValida = static_cast<int>(siguiente);
        return false;
    }
};

// A text that fits its field whole: a longer one, or one damaged by a NUL
// byte, would not be the text the file was written with.
bool TextoQueCabe(std::string_view texto, char* destino, std::size_t tamano)
{
    if (texto.size() >= tamano || texto.find('\0') != std::string_view::npos)
        return false;
    CopiarTexto(destino, texto, texto.size());
    return true;
}

// The next line as a text field; false when no line is left or it does not fit.
bool LeerTexto(LectorAjuste& lector, char* destino, std::size_t tamano)
{
    LineaTexto linea;
    if (!lector.Siguiente(linea))
        return false;
    return TextoQueCabe(linea.texto, destino, tamano) || lector.NoValida();
}

// The type keyword: a text that is no keyword is no type the writer wrote,
// and would leave the blocks and every line after them unread.
bool LeerTipo(LectorAjuste& lector, char* destino, std::size_t tamano)
{
    if (!LeerTexto(lector, destino, tamano))
        return false;
    return NumValoresTipoAjuste(destino) > 0 || lector.NoValida();
}

// One value a line, read whole (blanks around it aside) and within a data
// file's range: "1,5", "12abc" or "nan" are no value, and neither is a
// blank line. false when no line is left or the line holds no value.
bool LeerValores(LectorAjuste& lector, double* valores, int n)
{
    for (int i = 0; i < n; i++) {
        LineaTexto linea;
        if (!lector.Siguiente(linea))
            return false;
        if (!LeerCampoReal(SinBlancos(linea.texto), valores[i]))
            return lector.NoValida();
    }
    return true;
}

// The tab-separated fields of a pair line, runs of tabs counting as one;
// false when there are not exactly `n`.
bool CamposPar(const LineaTexto& linea, std::string& buffer, char** campos, int n)
{
    if (linea.TieneNul())
        return false;
    buffer.assign(linea.texto);
    char* cursor = buffer.data();
    for (int i = 0; i < n; i++)
        if ((campos[i] = SiguienteCampo(cursor, "\t")) == nullptr)
            return false;
    return SiguienteCampo(cursor, "\t") == nullptr;
}

// "name<TAB>x<TAB>y<TAB>z", each number whole.
bool ParsearPuntoPar(const LineaTexto& linea, char* nombre, Punto3D& p)
{
    std::string buffer;
    char* campos[4];
    return CamposPar(linea, buffer, campos, 4) && TextoQueCabe(campos[0], nombre, 256) &&
           LeerCampoReal(SinBlancos(campos[1]), p.x) && LeerCampoReal(SinBlancos(campos[2]), p.y) &&
           LeerCampoReal(SinBlancos(campos[3]), p.z);
}

// "first<TAB>second", two whole numbers.
bool ParsearNumerosPar(const LineaTexto& linea, parPunto_t& par)
{
    std::string buffer;
    char* campos[2];
    return CamposPar(linea, buffer, campos, 2) &&
           LeerCampoEntero(SinBlancos(campos[0]), par.primerNumero, INT_MIN, INT_MAX) &&
           LeerCampoEntero(SinBlancos(campos[1]), par.segundoNumero, INT_MIN, INT_MAX);
}

// The next line of a pair, taken only with its line end.
bool LineaDePar(LectorAjuste& lector, LineaTexto& linea)
{
    return lector.Siguiente(linea) && linea.conSalto;
}

// Three lines per pair, as many pairs as the count says and the file holds;
// a pair whose lines run into the end of the file (the last one without a
// line end) is not taken. A count line left blank starts no pairs. false,
// with the line marked, when a line holds no valid count or pair line.
bool LeerPares(LectorAjuste& lector, Vector<parPunto_t>& pares)
{
    LineaTexto linea;
    if (!LineaDePar(lector, linea) || SinBlancos(linea.texto).empty())
        return true;
    int cuantos = 0;
    if (!LeerCampoEntero(SinBlancos(linea.texto), cuantos, 0, INT_MAX))
        return lector.NoValida();
    for (int i = 0; i < cuantos; i++) {
        parPunto_t par;
        if (!LineaDePar(lector, linea))
            return true;
        if (!ParsearPuntoPar(linea, par.nombre1, par.punto1))
            return lector.NoValida();
        if (!LineaDePar(lector, linea))
            return true;
        if (!ParsearPuntoPar(linea, par.nombre2, par.punto2))
            return lector.NoValida();
        if (!LineaDePar(lector, linea))
            return true;
        if (!ParsearNumerosPar(linea, par))
            return lector.NoValida();
        pares.Anadir(par);
    }
    return true;
}

// Nothing but blank lines after the last item: a line that holds anything
// is no line the writer wrote, and is named.
bool SinMasLineas(LectorAjuste& lector)
{
    LineaTexto linea;
    while (lector.Siguiente(linea))
        if (!SinBlancos(linea.texto).empty())
            return lector.NoValida();
    return true;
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

int AjusteLocal::LeerFichero(const char* r, int* lineaNoValida)
{
    if (lineaNoValida)
        *lineaNoValida = 0;
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(r, contenido, lineas))
        return 0;
    LectorAjuste lector{lineas};
    const bool completo = LeerTexto(lector, nombre, sizeof nombre) && LeerTipo(lector, tipo, sizeof tipo) &&
                          LeerValores(lector, valores, NumValoresTipoAjuste(tipo)) &&
                          LeerValores(lector, valoresAdicionales, NUM_VALORES_ADICIONALES) &&
                          LeerValores(lector, valoresInv, NumValoresTipoAjuste(tipo));
    // The writer puts a pair section after any type; only these types keep
    // their pairs, the others' are read over. Loaded to transform, the pairs
    // are not read.
    const bool conPares = EsTipo(tipo, "Helmert3D") || EsTipo(tipo, "Helmert") || EsTipo(tipo, "SieteParametros");
    Vector<parPunto_t> otrosPares(8);
    if (!completo || (leerPares && !(LeerPares(lector, conPares ? pares : otrosPares) && SinMasLineas(lector)))) {
        if (lineaNoValida)
            *lineaNoValida = lector.lineaNoValida;
        return 0;
    }
    Copiar(ruta, sizeof ruta, r);
    return 1;
}

int AjusteLocal::GuardarFichero(const char* r) const
{
    // A type that is no keyword would make a file no reader takes.
    if (NumValoresTipoAjuste(tipo) == 0)
        return 0;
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
    int lineaNoValida = 0;
    if (!ajuste.LeerFichero(ruta.c_str(), &lineaNoValida)) {
        if (lineaNoValida > 0)
            AvisarLineaNoValida(ruta.c_str(), lineaNoValida);
        else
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
