#include "calc/AreaPuntos.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calc/UtilidadesPlano.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"

namespace {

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

// The text without the blanks around it.
std::string SinBlancos(const std::string& texto)
{
    const std::size_t a = texto.find_first_not_of(" \t");
    if (a == std::string::npos)
        return "";
    return texto.substr(a, texto.find_last_not_of(" \t") - a + 1);
}

// 1 when the whole text is a whole number within int.
int EsEntero(const std::string& texto, long& valor)
{
    char* fin = nullptr;
    errno = 0;
    valor = std::strtol(texto.c_str(), &fin, 10);
    return fin != texto.c_str() && *fin == '\0' && errno == 0 && valor >= INT_MIN && valor <= INT_MAX;
}

// The position of the last point named `nombre`, compared as the files'
// names are; -1 when none is.
int UltimoDeNombre(const Pun_t* tabla, int n, const char* nombre)
{
    for (int i = n - 1; i >= 0; i--)
        if (CompararNombres(tabla[i].nombre, nombre) == 0)
            return i;
    return -1;
}

} // namespace

int ParsearListaPuntos(const char* lista, const Pun_t* tabla, int n, Vector<int>& posiciones, std::string* rechazado)
{
    posiciones.Reiniciar();
    const std::map<long, int> numeros = NumerosDeTabla(tabla, n);
    const std::string texto = lista;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find_first_of(",.", inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        const std::string item = SinBlancos(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
        if (item.empty())
            continue;
        // A range names the numbered points between its ends that exist. Ends
        // that are not whole numbers ("3-5x", "3-") make no range: the item
        // is then a name, and refused unless a point bears it.
        const std::size_t guion = item.find('-', 1);
        long a = 0, b = 0;
        if (std::isdigit(static_cast<unsigned char>(item[0])) && guion != std::string::npos &&
            EsEntero(item.substr(0, guion), a) && EsEntero(item.substr(guion + 1), b)) {
            for (auto p = numeros.lower_bound(a); p != numeros.end() && p->first <= b; ++p)
                posiciones.Anadir(p->second);
            continue;
        }
        // One point, by its number or else by its name; none refuses the list.
        long numero = 0;
        const auto porNumero = EsEntero(item, numero) ? numeros.find(numero) : numeros.end();
        if (porNumero != numeros.end()) {
            posiciones.Anadir(porNumero->second);
            continue;
        }
        const int porNombre = UltimoDeNombre(tabla, n, item.c_str());
        if (porNombre < 0) {
            if (rechazado != nullptr)
                *rechazado = item;
            posiciones.Reiniciar();
            return 0;
        }
        posiciones.Anadir(porNombre);
    }
    return 1;
}

void CalcularAreaPerimetro(const Punto3D* vertices, int n, double* area, double* perimetro)
{
    *area = n < 3 ? 0.0 : CalcularAreaPoligono(n, vertices);
    *perimetro = 0.0;
    for (int i = 0; i < n; i++)
        *perimetro += DistanciaPlana(&vertices[i], &vertices[(i + 1) % n]);
}
