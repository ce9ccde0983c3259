/*
 * Packs points into fixed-size records whose texts are replaced by keys into a shared text store,
 * and expands them again on request. Adding stores the texts first and the record last, so no
 * record is added when one of its texts could not be kept. The file readers append through the
 * same method and cut the collection back when the read fails.
 */
#include "data/PuntosCompactos.h"

#include <cstring>

int PuntosCompactos::Anadir(const Pun_t& punto)
{
    Registro r;
    r.x = punto.x;
    r.y = punto.y;
    r.z = punto.z;
    bool valido = true, guardado;
    // Each text up to its array's end, as strcpy out of the record would take it.
    auto guardar = [&](const char* texto, std::size_t capacidad) {
        const TextosCompactos::Clave clave = textos.Guardar(std::string_view(texto, strnlen(texto, capacidad)), guardado);
        // One failed text keeps valido false through the remaining calls, so the method answers -1
        // and adds no record.
        valido = valido && guardado;
        return clave;
    };
    r.nombre = guardar(punto.nombre, sizeof punto.nombre);
    r.codigo = guardar(punto.codigo, sizeof punto.codigo);
    r.marca = guardar(punto.marca, sizeof punto.marca);
    r.simbolo = guardar(punto.simbolo, sizeof punto.simbolo);
    r.atributoSimbolo = guardar(punto.atributoSimbolo, sizeof punto.atributoSimbolo);
    return valido ? registros.Anadir(r) : -1;
}

int PuntosCompactos::Punto(int i, Pun_t& punto) const
{
    // Clearing first also zeroes any field of Pun_t that Registro does not carry.
    std::memset(&punto, 0, sizeof punto);
    if (i < 0 || i >= NumElementos())
        return 0;
    const Registro& r = registros[i];
    punto.x = r.x;
    punto.y = r.y;
    punto.z = r.z;
    textos.CopiarEn(punto.nombre, sizeof punto.nombre, r.nombre);
    textos.CopiarEn(punto.codigo, sizeof punto.codigo, r.codigo);
    textos.CopiarEn(punto.marca, sizeof punto.marca, r.marca);
    textos.CopiarEn(punto.simbolo, sizeof punto.simbolo, r.simbolo);
    textos.CopiarEn(punto.atributoSimbolo, sizeof punto.atributoSimbolo, r.atributoSimbolo);
    return 1;
}

void PuntosCompactos::Vaciar()
{
    registros.Vaciar();
    textos.Vaciar();
}

std::size_t PuntosCompactos::Memoria() const
{
    const std::size_t porBloque = 4096;
    // Rounds up to whole blocks of the size given to the vector: 1 to 4096 points count as one,
    // 4097 as two, none as zero.
    const std::size_t bloques = (static_cast<std::size_t>(NumElementos()) + porBloque - 1) / porBloque;
    return bloques * porBloque * sizeof(Registro) + textos.Memoria();
}

int LeerFicheroPuntos(PuntosCompactos& puntos, const char* ruta, LineasNoLeidas& noLeidas)
{
    // With 10 points held and a failure after 3 more, the count goes back to 10.
    const int antes = puntos.NumElementos();
    bool completo = true;
    // After the first point that cannot be added the others are not tried, though the file is
    // still walked.
    const int leido = RecorrerPuntosFichero(
        ruta, [&](const Pun_t& punto) { completo = completo && puntos.Anadir(punto) >= 0; }, noLeidas);
    if (leido && completo)
        return 1;
    // A read that failed half-way adds nothing.
    puntos.Recortar(antes);
    return 0;
}

int LeerFicheroPuntos(PuntosCompactos& puntos, const char* ruta, int* lineaNoLeida)
{
    return LeerConPrimeraNoLeida(lineaNoLeida,
                                 [&](LineasNoLeidas& noLeidas) { return LeerFicheroPuntos(puntos, ruta, noLeidas); });
}
