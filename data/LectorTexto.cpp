#include "data/LectorTexto.h"

#include <cstdlib>
#include <cstring>

#include "platform/Files.h"

LectorTexto::LectorTexto(const char* ruta, const char* separadores_) : separadores(separadores_)
{
    fichero = ruta != nullptr && ruta[0] != '\0' ? ostrel::platform::OpenFile(ruta, "r") : nullptr;
    errores = fichero == nullptr ? 1 : 0;
}

LectorTexto::~LectorTexto()
{
    Cerrar();
}

void LectorTexto::Cerrar()
{
    if (fichero != nullptr) {
        std::fclose(fichero);
        fichero = nullptr;
    }
}

int LectorTexto::LeerLinea()
{
    errores = 1;
    if (fichero == nullptr || std::fgets(linea, sizeof linea, fichero) == nullptr)
        return 0;
    std::size_t n = std::strlen(linea);
    if (n > 0 && linea[n - 1] == '\n') {
        linea[--n] = '\0';
    } else {
        int c;
        while ((c = std::fgetc(fichero)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && linea[n - 1] == '\r')
        linea[--n] = '\0';
    errores = 0;
    primerCampo = 1;
    posicion = 0;
    return 1;
}

const char* LectorTexto::Campo(const char* separadoresCampo)
{
    if (primerCampo) {
        posicion = 0;
        primerCampo = 0;
    }
    const int longitud = static_cast<int>(std::strlen(linea));
    int inicio = posicion;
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
    n = std::atoi(c);
    return 1;
}

int LectorTexto::LeerReal(double& x)
{
    const char* c = SiguienteCampo();
    if (c == nullptr)
        return 0;
    double v;
    if (std::sscanf(c, "%lf", &v) == 1)
        x = v;
    return 1;
}

int LectorTexto::LeerCadena(char* texto)
{
    const char* c = SiguienteCampo();
    if (c == nullptr)
        return 0;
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
    if (fichero == nullptr)
        return 0;
    int n = 0;
    int c;
    int anterior = '\n';
    while ((c = std::fgetc(fichero)) != EOF) {
        if (c == '\n')
            n++;
        anterior = c;
    }
    if (anterior != '\n')
        n++;
    Cerrar();
    return n;
}
