/*
 * Calls the exports of Tabvix.dll and remembers each address in `entradas` after its first lookup.
 * Iniciar loads the library and Descargar unloads it; both clear that table first, since an
 * address from an unloaded library must not be called.
 */
#include "exchange/CTabvix.h"

#include <string>

#include "app/CarpetasPrograma.h"

int CTabvix::Iniciar(const TabvixListado* listado)
{
    // The whole folder path, however long: a cut one would name another file.
    const std::string ruta = std::string(CarpetaMsl) + "Tabvix.dll";
    // Needed here because Cargar unloads through the base class's own Descargar, which does not
    // touch the table.
    OlvidarEntradas();
    Cargar(ruta.c_str());
    auto funcion = reinterpret_cast<int (*)(const TabvixListado*)>(ObtenerFuncion("Iniciar"));
    return funcion ? funcion(listado) : 0;
}

bool CTabvix::Descargar()
{
    OlvidarEntradas();
    return CLibreriaDLL::Descargar();
}

void CTabvix::OlvidarEntradas()
{
    for (Entrada& e : entradas)
        e = Entrada();
}

void* CTabvix::Funcion(int indice, const char* nombre)
{
    Entrada& e = entradas[indice];
    if (!e.buscada) {
        // An export missing from a loaded library is remembered as null and not looked up again
        // until the table is cleared.
        e.funcion = ObtenerFuncion(nombre);
        // Nothing loaded yet: looked up again once a library is.
        e.buscada = EstaCargada();
    }
    return e.funcion;
}

// Defines one method per entry; a missing export yields resultado(), which for an int is 0.
#define OSTREL_METODO_TABVIX(nombre, resultado, parametros, argumentos)                           \
    resultado CTabvix::nombre parametros                                                         \
    {                                                                                            \
        auto funcion = reinterpret_cast<resultado(*) parametros>(Funcion(Indice##nombre, #nombre)); \
        if (funcion == nullptr)                                                                  \
            return resultado();                                                                  \
        return funcion argumentos;                                                               \
    }
OSTREL_ENTRADAS_TABVIX_SIN_INICIAR(OSTREL_METODO_TABVIX)
#undef OSTREL_METODO_TABVIX
