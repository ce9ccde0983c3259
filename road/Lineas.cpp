// Road template lines: the file, the sections by chainage and the elevations
// and cross slopes at a chainage and offset or code.
#include "road/Lineas.h"
#include "road/LineasTextos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "data/LectorTexto.h"
#include "geometria/Geometria.h"
#include "platform/Files.h"

namespace {

using lineas::Igual;
using lineas::SinSeccion;
using lineas::Textos;
using lineas::TOLERANCIA;

void CopiarCodigo(char* destino, const char* origen)
{
    std::snprintf(destino, 257, "%s", origen);
}

// The fields of a line of the file are cut at blanks and commas, a run of
// them counting as one.
bool EsSeparadorFichero(char c) { return c == ' ' || c == ','; }

// The next field of `resto`, which moves past it; empty when none is left.
// `separado` tells whether a separator follows the field.
std::string_view CampoFichero(std::string_view& resto, bool& separado)
{
    std::size_t inicio = 0;
    while (inicio < resto.size() && EsSeparadorFichero(resto[inicio]))
        ++inicio;
    std::size_t fin = inicio;
    while (fin < resto.size() && !EsSeparadorFichero(resto[fin]))
        ++fin;
    separado = fin < resto.size();
    const std::string_view campo = resto.substr(inicio, fin - inicio);
    resto.remove_prefix(separado ? fin + 1 : fin);
    return campo;
}

// The vertex of a line of the file: five numbers, each in full, then the
// code. The writer leaves a blank after the elevation of a vertex without a
// code, so such a line reads back as that vertex; a line that ends at its
// fifth number lacks the code and holds none.
bool VerticeDeLinea(std::string_view linea, Lin_t& v)
{
    double* campos[5] = {&v.pk, &v.desplazamiento, &v.x, &v.y, &v.cota};
    bool separado = false;
    for (double* campo : campos) {
        const std::string_view texto = CampoFichero(linea, separado);
        if (texto.empty() || !LeerCampoReal(texto, *campo))
            return false;
    }
    if (!separado)
        return false;
    const std::string_view codigo = CampoFichero(linea, separado);
    CopiarCampo(v.codigo, sizeof v.codigo, codigo);
    return true;
}

// The file line of the vertex, whole.
std::string LineaEntera(const Lin_t& v)
{
    return FormatearTexto("%8.3lf %8.3lf %8.3lf %8.3lf %8.3lf %s\n", v.pk, v.desplazamiento, v.x, v.y, v.cota,
                          v.codigo);
}

// The line the writer gives the vertex, whole; empty when it would not read
// back as the same line: a code with a blank or a comma (cut into fields)
// or a line end, a number past a data file's range, or a line past the 255
// characters a reader takes.
std::string LineaReleible(const Lin_t& v)
{
    const std::string linea = LineaEntera(v);
    Lin_t leido{};
    if (linea.size() > 255 || std::strpbrk(v.codigo, "\r\n") != nullptr ||
        !VerticeDeLinea(std::string_view(linea).substr(0, linea.size() - 1), leido) || LineaEntera(leido) != linea)
        return {};
    return linea;
}

} // namespace

int CompararLineas(const Lin_t* a, const Lin_t* b)
{
    if (a->pk < b->pk)
        return -1;
    if (a->pk > b->pk)
        return 1;
    if (a->desplazamiento < b->desplazamiento)
        return -1;
    if (a->desplazamiento > b->desplazamiento)
        return 1;
    return 0;
}

// A number field is one only when all of it is; the vertex is filled only
// from a line that holds the five.
int ParsearLinea(Lin_t* v, const char* linea)
{
    double valores[5];
    const char* cursor = linea;
    for (double& valor : valores)
        if (!LeerCampoReal(SiguienteCampo(cursor), valor))
            return 0;
    v->pk = valores[0];
    v->desplazamiento = valores[1];
    v->x = valores[2];
    v->y = valores[3];
    v->cota = valores[4];
    CopiarCampo(v->codigo, sizeof v->codigo, SiguienteCampo(cursor));
    return 1;
}

int FormatearLinea(char* texto, const Lin_t* v)
{
    const std::string linea = LineaEntera(*v);
    const std::size_t n = std::min<std::size_t>(linea.size(), 255);
    std::memcpy(texto, linea.data(), n);
    texto[n] = '\0';
    return 1;
}

// The vertices of the file, appended. A last line without a line end is a
// vertex like any other. A line whose five numbers are not each one in full
// is passed over, as one that lacks a field is, and so is a line damaged by
// a NUL byte, which the reader hands out empty, or one too long to be read
// whole (its code would be cut). A file whose reading fails part way is not
// read: 0, as for one that does not open, with the list as it was.
int Lineas::Leer(const char* ruta, LineasNoLeidas* noLeidas)
{
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    LectorTexto lector(ruta, " ,");
    if (lector.Errores())
        return 0;
    const int anteriores = lineas.NumElementos();
    int numero = 0;
    while (lector.LeerLinea()) {
        ++numero;
        if (lector.Errores() || lector.LineaLarga()) {
            if (noLeidas)
                noLeidas->Anotar(numero);
            continue;
        }
        const char* texto = lector.Linea();
        Lin_t v{};
        if (!VerticeDeLinea(texto, v)) {
            // A line with no digit (empty, a heading) or a comment holds no
            // vertex to lose, as in every data file.
            if (noLeidas && texto[0] != '*' && std::strpbrk(texto, "0123456789") != nullptr)
                noLeidas->Anotar(numero);
            continue;
        }
        lineas.Anadir(v);
    }
    if (!lector.LecturaFallida())
        return 1;
    lineas.FijarNumElementos(anteriores);
    return 0;
}

// Every line is checked before the file is touched: a vertex whose line
// would not read back refuses the whole write, and the file stays as it was.
int Lineas::Escribir(const char* ruta)
{
    std::string texto;
    for (int i = 0; i < lineas.NumElementos(); i++) {
        const std::string linea = LineaReleible(lineas[i]);
        if (linea.empty())
            return 0;
        texto += linea;
    }
    return ostrel::platform::ReplaceFileContents(ruta, texto) ? 1 : 0;
}

void Lineas::Ordenar()
{
    Lin_t* inicio = lineas.HacerContiguo();
    if (inicio != nullptr)
        std::stable_sort(inicio, inicio + lineas.NumElementos(),
                         [](const Lin_t& a, const Lin_t& b) { return CompararLineas(&a, &b) < 0; });
}

int Lineas::MostrarLinea(char* pk, char* desplazamiento, char* x, char* y, char* cota, char* codigo, int indice)
{
    if (indice < 0 || indice >= lineas.NumElementos())
        return 0;
    const Lin_t& v = lineas[indice];
    std::snprintf(pk, 256, "%0.3lf", v.pk);
    std::snprintf(desplazamiento, 256, "%0.3lf", v.desplazamiento);
    std::snprintf(x, 256, "%0.3lf", v.x);
    std::snprintf(y, 256, "%0.3lf", v.y);
    std::snprintf(cota, 256, "%0.3lf", v.cota);
    CopiarCodigo(codigo, v.codigo);
    return 1;
}

int LeerPkExtremosLineas(const char* ruta, double* primero, double* ultimo)
{
    Lineas l;
    if (!l.Leer(ruta) || l.lineas.NumElementos() == 0)
        return 0;
    *primero = l.lineas[0].pk;
    *ultimo = l.lineas[l.lineas.NumElementos() - 1].pk;
    return 1;
}

int Lineas::BuscarPk(int* indice, double pk)
{
    *indice = -1;
    for (int i = 0; i < lineas.NumElementos(); i++) {
        if (Igual(lineas[i].pk, pk)) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

int Lineas::BuscarPkDesplazamiento(int* indice, double pk, double desplazamiento)
{
    *indice = -1;
    for (int i = 0; i < lineas.NumElementos(); i++) {
        if (Igual(lineas[i].pk, pk) && Igual(lineas[i].desplazamiento, desplazamiento)) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

int Lineas::BuscarPkCodigo(int* indice, double pk, const char* codigo, int lado)
{
    *indice = -1;
    for (int i = 0; i < lineas.NumElementos(); i++) {
        const Lin_t& v = lineas[i];
        if (!Igual(v.pk, pk) || !MismoTextoSinMayusculas(v.codigo, codigo))
            continue;
        if ((lado == 0 && v.desplazamiento < 0.0) || (lado == 1 && v.desplazamiento > 0.0) || lado == 2) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

int Lineas::BuscarExtremo(int* indice, double pk, int lado)
{
    int hallado = -1;
    for (int i = 0; i < lineas.NumElementos(); i++) {
        const Lin_t& v = lineas[i];
        if (!Igual(v.pk, pk))
            continue;
        if (lado == 0 && v.desplazamiento < 0.0) {
            hallado = i;
            break;
        }
        if (lado != 0 && v.desplazamiento > 0.0)
            hallado = i;
    }
    if (hallado < 0)
        return 0;
    *indice = hallado;
    return 1;
}

// A chainage without vertices leaves both widths at 0.
void Lineas::AnchoSeccion(double* izquierdo, double* derecho, double pk)
{
    *izquierdo = *derecho = 0.0;
    int primero = -1, ultimo = -1;
    for (int i = 0; i < lineas.NumElementos(); i++) {
        if (Igual(lineas[i].pk, pk)) {
            if (primero < 0)
                primero = i;
            ultimo = i;
        }
    }
    if (primero < 0)
        return;
    *izquierdo = lineas[primero].desplazamiento;
    *derecho = lineas[ultimo].desplazamiento;
}

int Lineas::BuscarPkAnterior(double pk, double* anterior)
{
    const int n = lineas.NumElementos();
    if (n == 0 || lineas[0].pk > pk)
        return 0;
    if (Igual(pk, lineas[0].pk)) {
        *anterior = lineas[0].pk;
        return 1;
    }
    for (int i = 1; i < n; i++) {
        if (!(lineas[i].pk < pk)) {
            *anterior = lineas[i - 1].pk;
            return 1;
        }
    }
    return 0;
}

int Lineas::BuscarPkSiguiente(double pk, double* siguiente)
{
    const int n = lineas.NumElementos();
    if (n == 0 || lineas[n - 1].pk < pk)
        return 0;
    if (Igual(pk, lineas[n - 1].pk)) {
        *siguiente = lineas[n - 1].pk;
        return 1;
    }
    for (int i = n - 2; i >= 0; i--) {
        if (!(lineas[i].pk > pk)) {
            *siguiente = lineas[i + 1].pk;
            return 1;
        }
    }
    return 0;
}

int Lineas::PkAnterior(double pk, double* anterior, char* titulo, char* texto)
{
    if (BuscarPkAnterior(pk, anterior))
        return 1;
    Textos(titulo, texto, "Sin pk anterior", "No existe pk anterior al indicado");
    return 0;
}

int Lineas::PkSiguiente(double pk, double* siguiente, char* titulo, char* texto)
{
    if (BuscarPkSiguiente(pk, siguiente))
        return 1;
    Textos(titulo, texto, "Sin pk siguiente", "No existe pk siguiente al indicado");
    return 0;
}

int Lineas::PerfilEnPk(Vector<double>& desplazamientos, Vector<double>& cotas, double pk)
{
    int primero, ultimo;
    if (!BuscarExtremo(&primero, pk, 0) || !BuscarExtremo(&ultimo, pk, 1))
        return 0;
    for (int i = primero; i <= ultimo; i++) {
        desplazamientos.Anadir(lineas[i].desplazamiento);
        cotas.Anadir(lineas[i].cota);
    }
    return 1;
}

int Lineas::PerfilCercano(Vector<double>& desplazamientos, Vector<double>& cotas, double pk)
{
    int indice;
    if (BuscarPk(&indice, pk))
        return PerfilEnPk(desplazamientos, cotas, pk);
    double anterior = 0.0, siguiente = 0.0;
    const int hayAnterior = BuscarPkAnterior(pk, &anterior);
    const int haySiguiente = BuscarPkSiguiente(pk, &siguiente);
    if (hayAnterior && haySiguiente)
        return PerfilEnPk(desplazamientos, cotas,
                          std::fabs(pk - siguiente) < std::fabs(pk - anterior) ? siguiente : anterior);
    if (hayAnterior)
        return PerfilEnPk(desplazamientos, cotas, anterior);
    if (haySiguiente)
        return PerfilEnPk(desplazamientos, cotas, siguiente);
    return 0;
}

int Lineas::CalcularCotaPkDesplazamiento(double* cota, double pk, double desplazamiento, char* titulo, char* texto)
{
    int primero, ultimo;
    if (!BuscarExtremo(&primero, pk, 0) || !BuscarExtremo(&ultimo, pk, 1)) {
        SinSeccion(titulo, texto);
        return 0;
    }
    if (desplazamiento < lineas[primero].desplazamiento || desplazamiento > lineas[ultimo].desplazamiento) {
        Textos(titulo, texto, "Fuera de sección", "Punto fuera de sección");
        return -1;
    }
    if (Igual(desplazamiento, lineas[ultimo].desplazamiento)) {
        *cota = lineas[ultimo].cota;
        return 1;
    }
    for (int i = primero; i < ultimo; i++) {
        const Lin_t& a = lineas[i];
        const Lin_t& b = lineas[i + 1];
        if (Igual(desplazamiento, a.desplazamiento)) {
            *cota = a.cota;
            return 1;
        }
        if (desplazamiento > a.desplazamiento && desplazamiento < b.desplazamiento) {
            *cota = InterpolarLineal(a.desplazamiento, b.desplazamiento, a.cota, b.cota, desplazamiento);
            return 1;
        }
    }
    Textos(titulo, texto, "Err. calculo cota", "Error al calcular la cota en el pk y desplazamiento indicados");
    return 0;
}

int Lineas::CalcularCotaInterpolada(double* cota, double pk, double desplazamiento, int* interpolado, char* titulo,
                                    char* texto)
{
    int indice;
    if (BuscarPk(&indice, pk)) {
        *interpolado = 0;
        return CalcularCotaPkDesplazamiento(cota, pk, desplazamiento, titulo, texto);
    }
    *interpolado = 1;
    double anterior, siguiente, cotaAnterior, cotaSiguiente;
    if (!PkAnterior(pk, &anterior, titulo, texto))
        return 0;
    int r = CalcularCotaPkDesplazamiento(&cotaAnterior, anterior, desplazamiento, titulo, texto);
    if (r != 1)
        return r;
    if (!PkSiguiente(pk, &siguiente, titulo, texto))
        return 0;
    r = CalcularCotaPkDesplazamiento(&cotaSiguiente, siguiente, desplazamiento, titulo, texto);
    if (r != 1)
        return r;
    *cota = InterpolarLineal(anterior, siguiente, cotaAnterior, cotaSiguiente, pk);
    return 1;
}

int Lineas::InterpolarCodigoReferencia(double* cota, const char* codigo, double pk, int lado, int* interpolado)
{
    int indice;
    if (BuscarPkCodigo(&indice, pk, codigo, lado)) {
        *interpolado = 0;
        *cota = lineas[indice].cota;
        return 1;
    }
    *interpolado = 1;
    double anterior, siguiente;
    if (!BuscarPkAnterior(pk, &anterior)) {
        MensajeError(LeeMensaje(0, 5, 14));
        return 0;
    }
    if (!BuscarPkSiguiente(pk, &siguiente)) {
        MensajeError("No existe pk siguiente para interpolar código de referencia");
        return 0;
    }
    int a, s;
    if (!BuscarPkCodigo(&a, anterior, codigo, lado)) {
        MensajeError(LeeMensaje(0, 5, 15));
        return 0;
    }
    if (!BuscarPkCodigo(&s, siguiente, codigo, lado)) {
        MensajeError(LeeMensaje(0, 5, 16));
        return 0;
    }
    *cota = InterpolarLineal(anterior, siguiente, lineas[a].cota, lineas[s].cota, pk);
    return 1;
}

int Lineas::CotaCodigo(double* cota, const char* codigo, double pk, int lado)
{
    int indice;
    if (BuscarPkCodigo(&indice, pk, codigo, lado)) {
        *cota = lineas[indice].cota;
        return 1;
    }
    double anterior, siguiente;
    if (!BuscarPkAnterior(pk, &anterior) || !BuscarPkSiguiente(pk, &siguiente)) {
        MensajeError(LeeMensaje(0, 5, 14));
        return 0;
    }
    int a, s;
    if (!BuscarPkCodigo(&a, anterior, codigo, lado)) {
        MensajeError(LeeMensaje(0, 5, 19));
        return 0;
    }
    if (!BuscarPkCodigo(&s, siguiente, codigo, lado)) {
        MensajeError(LeeMensaje(0, 5, 20));
        return 0;
    }
    *cota = InterpolarLineal(anterior, siguiente, lineas[a].cota, lineas[s].cota, pk);
    return 1;
}

int Lineas::PendienteEnSeccion(double* pendiente, double pk, double desplazamiento, char* titulo, char* texto)
{
    if (std::fabs(desplazamiento) < TOLERANCIA) {
        *pendiente = 0.0;
        return 1;
    }
    double eje, punto;
    int r = CalcularCotaPkDesplazamiento(&eje, pk, 0.0, titulo, texto);
    if (r != 1)
        return r;
    r = CalcularCotaPkDesplazamiento(&punto, pk, desplazamiento, titulo, texto);
    if (r != 1)
        return r;
    *pendiente = (punto - eje) / std::fabs(desplazamiento) * 100.0;
    return 1;
}

int Lineas::PendientePkDesplazamiento(double* pendiente, double pk, double desplazamiento, int* interpolado,
                                      char* titulo, char* texto)
{
    int indice;
    if (BuscarPk(&indice, pk)) {
        *interpolado = 0;
        return PendienteEnSeccion(pendiente, pk, desplazamiento, titulo, texto);
    }
    *interpolado = 1;
    double anterior, siguiente, pa, ps;
    if (!PkAnterior(pk, &anterior, titulo, texto) || !PkSiguiente(pk, &siguiente, titulo, texto))
        return 0;
    int r = PendienteEnSeccion(&pa, anterior, desplazamiento, titulo, texto);
    if (r != 1)
        return r;
    r = PendienteEnSeccion(&ps, siguiente, desplazamiento, titulo, texto);
    if (r != 1)
        return r;
    *pendiente = InterpolarLineal(anterior, siguiente, pa, ps, pk);
    return 1;
}

int Lineas::CodigoEnPk(double* pendiente, double pk, const char* codigo, int lado, char* titulo, char* texto)
{
    int indice;
    if (!BuscarPkCodigo(&indice, pk, codigo, lado)) {
        Textos(titulo, texto, "Sin cod. en pk", "No existe código en el pk y lado indicados");
        return 0;
    }
    const Lin_t v = lineas[indice];
    if (std::fabs(v.desplazamiento) < TOLERANCIA) {
        *pendiente = 0.0;
        return 1;
    }
    double eje;
    const int r = CalcularCotaPkDesplazamiento(&eje, pk, 0.0, titulo, texto);
    if (r != 1)
        return r;
    *pendiente = (v.cota - eje) / std::fabs(v.desplazamiento) * 100.0;
    return 1;
}

int Lineas::PendientePkCodigo(double* pendiente, double pk, const char* codigo, int lado, int* interpolado,
                              char* titulo, char* texto)
{
    int indice;
    if (BuscarPk(&indice, pk)) {
        *interpolado = 0;
        return CodigoEnPk(pendiente, pk, codigo, lado, titulo, texto);
    }
    *interpolado = 1;
    double anterior, siguiente, pa, ps;
    if (!PkAnterior(pk, &anterior, titulo, texto) || !PkSiguiente(pk, &siguiente, titulo, texto))
        return 0;
    if (CodigoEnPk(&pa, anterior, codigo, lado, titulo, texto) != 1 ||
        CodigoEnPk(&ps, siguiente, codigo, lado, titulo, texto) != 1)
        return 0;
    *pendiente = InterpolarLineal(anterior, siguiente, pa, ps, pk);
    return 1;
}
