#include "calc/AreaPuntos.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calc/UtilidadesPlano.h"
#include "geometria/Geometria.h"

namespace {

// The leading integer of a text as atoi reads it, held within int.
long EnteroInicial(const char* texto)
{
    errno = 0;
    const long valor = std::strtol(texto, nullptr, 10);
    if (valor > INT_MAX)
        return INT_MAX;
    if (valor < INT_MIN)
        return INT_MIN;
    return valor;
}

// For every number some point bears as its name written "%d", the position
// of the last such point. Looking a range up in it gives what trying every
// number of the range against the table gives, without walking a range of
// millions that a slip of the finger can type.
std::map<long, int> NumerosDeTabla(const Pun_t* tabla, int n)
{
    std::map<long, int> numeros;
    for (int i = n - 1; i >= 0; i--) {
        char* fin = nullptr;
        errno = 0;
        const long valor = std::strtol(tabla[i].nombre, &fin, 10);
        if (fin == tabla[i].nombre || *fin != '\0' || errno != 0 || valor < INT_MIN || valor > INT_MAX)
            continue;
        char escrito[24];
        std::snprintf(escrito, sizeof escrito, "%ld", valor);
        if (std::strcmp(escrito, tabla[i].nombre) == 0)
            numeros.emplace(valor, i);  // the first found from the end stays
    }
    return numeros;
}

} // namespace

void ParsearListaPuntos(const char* lista, const Pun_t* tabla, int n, Vector<int>& posiciones)
{
    posiciones.Reiniciar();
    const std::map<long, int> numeros = NumerosDeTabla(tabla, n);
    const std::string texto = lista;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find_first_of(",.", inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        const std::string item = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        const long a = EnteroInicial(item.c_str());
        if (a == 0)
            continue;
        const std::size_t guion = item.find('-');
        const long b = guion == std::string::npos ? a : EnteroInicial(item.c_str() + guion + 1);
        for (auto p = numeros.lower_bound(a); p != numeros.end() && p->first <= b; ++p)
            posiciones.Anadir(p->second);
    }
}

void CalcularAreaPerimetro(const Punto3D* vertices, int n, double* area, double* perimetro)
{
    *area = n < 3 ? 0.0 : CalcularAreaPoligono(n, vertices);
    *perimetro = 0.0;
    for (int i = 0; i < n; i++)
        *perimetro += DistanciaPlana(&vertices[i], &vertices[(i + 1) % n]);
}
