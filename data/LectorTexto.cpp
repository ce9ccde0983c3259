/*
 * Pulls one line at a time from an open file into a fixed buffer and cuts fields out of it on
 * demand. LeerLinea resets the position and the error count, and each field call then moves that
 * shared position forward through Campo. Errors add up within a line, so a caller can read several
 * fields and check Errores() once afterwards. Each field overwrites the one before it in a shared
 * buffer, so a returned pointer is good only until the next field is read.
 */
#include "data/LectorTexto.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "app/CamposNumericos.h"
#include "app/LineasTexto.h"

LectorTexto::LectorTexto(const char* ruta, const char* separadores_)
    : fichero(ruta, "rb"), separadores(separadores_)
{
    if (fichero)
        lineas = std::make_unique<LineasFichero>(fichero.Get());
    errores = fichero ? 0 : 1;
}

LectorTexto::~LectorTexto()
{
    Cerrar();
}

void LectorTexto::Cerrar()
{
    // The line reader works on the file's handle, so it goes before the file is closed.
    lineas.reset();
    fichero = {};
}

int LectorTexto::LeerLinea()
{
    // Stays at 1 at the end of the file, where the previous line is also kept.
    errores = 1;
    LineaTexto leida;
    if (lineas == nullptr || !lineas->Siguiente(leida))
        return 0;
    const bool danada = leida.TieneNul();
    larga = !leida.CabeEnPieza();
    const std::size_t n = danada ? 0 : std::min<std::size_t>(leida.texto.size(), sizeof linea - 1);
    std::memcpy(linea, leida.texto.data(), n);
    linea[n] = '\0';
    errores = danada ? 1 : 0;
    primerCampo = 1;
    posicion = 0;
    return 1;
}

bool LectorTexto::LecturaFallida() const
{
    // After Cerrar this answers false, so it has to be asked before closing.
    return lineas != nullptr && !lineas->SinErrores();
}

const char* LectorTexto::Campo(const char* separadoresCampo)
{
    if (primerCampo) {
        posicion = 0;
        primerCampo = 0;
    }
    const int longitud = static_cast<int>(std::strlen(linea));
    int inicio = posicion;
    // An empty separator set skips nothing and stops at nothing: once "a" is cut from "a, b c" at
    // the comma, the rest is " b c".
    while (inicio < longitud && std::strchr(separadoresCampo, linea[inicio]) && linea[inicio] != '\0')
        inicio++;
    if (inicio >= longitud) {
        posicion = longitud;
        errores++;
        return nullptr;
    }
    int fin = inicio;
    while (fin < longitud && (separadoresCampo[0] == '\0' || !std::strchr(separadoresCampo, linea[fin])))
        fin++;
    std::memcpy(campo, linea + inicio, static_cast<std::size_t>(fin - inicio));
    campo[fin - inicio] = '\0';
    // The separator that ended the field is used up with it.
    posicion = fin < longitud ? fin + 1 : fin;
    return campo;
}

const char* LectorTexto::SiguienteCampo()
{
    return Campo(separadores);
}

int LectorTexto::LeerEntero(int& n)
{
    const char* c = SiguienteCampo();
    if (c == nullptr)
        return 0;
    if (!LeerCampoEntero(c, n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        errores++;
        return 0;
    }
    return 1;
}

int LectorTexto::LeerReal(double& x)
{
    const char* c = SiguienteCampo();
    if (c == nullptr)
        return 0;
    if (!LeerCampoReal(c, x)) {
        errores++;
        return 0;
    }
    return 1;
}

int LectorTexto::LeerCadena(char* texto)
{
    const char* c = SiguienteCampo();
    if (c == nullptr)
        return 0;
    // The target needs room for 256 characters, the terminator included.
    std::strcpy(texto, c);
    return 1;
}

int LectorTexto::LeerCampoEspecial(char* texto)
{
    const char* c = Campo("");
    if (c == nullptr)
        return 0;
    std::strcpy(texto, c);
    return 1;
}

int LectorTexto::ContarCampos() const
{
    int n = 0;
    bool enCampo = false;
    // Counts the starts of fields: "a,,b" with a comma as separator gives 2.
    for (const char* p = linea; *p; p++) {
        const bool separador = std::strchr(separadores, *p) != nullptr;
        if (!separador && !enCampo)
            n++;
        enCampo = !separador;
    }
    return n;
}

int LectorTexto::ContarLineas()
{
    if (lineas == nullptr)
        return 0;
    int n = 0;
    LineaTexto leida;
    while (lineas->Siguiente(leida))
        n++;
    Cerrar();
    return n;
}
