#include "calc/AreaPuntos.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/UtilidadesPlano.h"
#include "compartido/CamposNumericos.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"

namespace {

// For every point number (as the number fields take one) some point bears as
// its name written "%d", the position of the last such point. Looking a range
// up in it gives what trying every number of the range against the table
// gives, without walking a range of millions that a slip of the finger can
// type.
std::map<int, int> NumerosDeTabla(const Pun_t* tabla, int n)
{
    std::map<int, int> numeros;
    for (int i = n - 1; i >= 0; i--) {
        int valor = 0;
        if (!EsNumeroPuntoTecleado(tabla[i].nombre, &valor))
            continue;
        char escrito[24];
        std::snprintf(escrito, sizeof escrito, "%d", valor);
        if (std::strcmp(escrito, tabla[i].nombre) == 0)
            numeros.emplace(valor, i);  // the first found from the end stays
    }
    return numeros;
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
    const std::map<int, int> numeros = NumerosDeTabla(tabla, n);
    const std::string texto = lista;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find_first_of(",.", inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        const std::string item(SinBlancos(std::string_view(texto).substr(inicio, fin - inicio)));
        inicio = fin + 1;
        if (item.empty())
            continue;
        // A range names the numbered points between its ends that exist. Ends
        // that are not point numbers ("3-5x", "3-", "3-+5") make no range: the
        // item is then a name, and refused unless a point bears it.
        const std::size_t guion = item.find('-', 1);
        int a = 0, b = 0;
        if (guion != std::string::npos && EsNumeroPuntoTecleado(item.substr(0, guion), &a) &&
            EsNumeroPuntoTecleado(item.substr(guion + 1), &b)) {
            for (auto p = numeros.lower_bound(a); p != numeros.end() && p->first <= b; ++p)
                posiciones.Anadir(p->second);
            continue;
        }
        // One point, by its number or else by its name; none refuses the list.
        int numero = 0;
        const auto porNumero = EsNumeroPuntoTecleado(item, &numero) ? numeros.find(numero) : numeros.end();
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
