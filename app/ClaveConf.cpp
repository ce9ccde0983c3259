/*
 * Reads and writes one registry value, with key objects local to each call. Leer fetches the value
 * into Tipo and Datos, which the typed readers then interpret; the typed writers convert their
 * value and pass it to Escribir. NoValido keeps, from the last LeerEntero or LeerReal, whether a
 * value was found that gave no number. ValorNoValido quotes that value from the same buffer, so it
 * must be asked before another read replaces Datos.
 */
#include "app/ClaveConf.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/CamposNumericos.h"

namespace pf = ostrel::platform;

namespace {

const char RAIZ_CONFIGURACION[] = "Software\\Quenor\\Gelvor";
const int MAXIMO_TEXTO_REGISTRO = 255;

// The program's root key, opened (and created) in the machine-wide hive or,
// when that cannot be written, in the user's.
int AbrirRaiz(pf::RegistryHive* colmena)
{
    pf::RegistryKey raiz;
    for (pf::RegistryHive h : {pf::RegistryHive::LocalMachine, pf::RegistryHive::CurrentUser}) {
        // Reads come through here too, so a value is looked for only in the hive where it would be
        // written: one in the user's hive is not seen while the machine's can be opened.
        if (raiz.Create(h, RAIZ_CONFIGURACION)) {
            *colmena = h;
            return 1;
        }
    }
    return 0;
}

std::string RutaSeccion(const char* seccion)
{
    return std::string(RAIZ_CONFIGURACION) + "\\" + seccion;
}

void CopiarAcotado(char* destino, const char* origen, std::size_t capacidad)
{
    std::snprintf(destino, capacidad, "%s", origen ? origen : "");
}

// A text value in double quotes loses the first and the last character.
std::string SinComillas(const char* texto)
{
    std::string leido(texto);
    if (!leido.empty() && leido.front() == '"') {
        leido.erase(0, 1);
        // A lone quote has left the text empty, and pop_back on an empty string is undefined.
        if (!leido.empty())
            leido.pop_back();
    }
    return leido;
}

} // namespace

ClaveConf::ClaveConf(const char* seccion, const char* nombreValor) : Datos(4, 0)
{
    // Both names are copied, so the caller's texts need not outlive the object; each is cut to 99
    // characters.
    CopiarAcotado(Seccion, seccion, sizeof Seccion);
    CopiarAcotado(NombreValor, nombreValor, sizeof NombreValor);
}

int ClaveConf::Leer()
{
    pf::RegistryHive colmena;
    if (!AbrirRaiz(&colmena))
        return 0;
    pf::RegistryKey clave;
    if (!clave.Open(colmena, RutaSeccion(Seccion)))
        return 0;
    pf::RegistryValue valor;
    if (!clave.QueryValue(NombreValor, valor))
        return 0;
    Tipo = valor.type;
    if (Tipo == REG_DWORD) {
        Datos.assign(4, 0);
        std::memcpy(Datos.data(), &valor.number, 4);
    } else {
        Datos.assign(valor.text.begin(), valor.text.end());
        // The terminator lets the readers take Datos as a C string.
        Datos.push_back(0);
    }
    if (static_cast<int>(Datos.size()) > Tamano)
        Tamano = static_cast<int>(Datos.size());
    return 1;
}

int ClaveConf::Escribir(DWORD tipo, const void* datos, int tamano)
{
    pf::RegistryHive colmena;
    if (!AbrirRaiz(&colmena) || !datos || tamano < 0)
        return 0;
    pf::RegistryKey clave;
    if (!clave.Create(colmena, RutaSeccion(Seccion)))
        return 0;
    if (tipo == REG_DWORD) {
        if (tamano < 4)
            return 0;
        DWORD numero;
        std::memcpy(&numero, datos, 4);
        return clave.SetDword(NombreValor, numero) ? 1 : 0;
    }
    if (tipo == REG_SZ) {
        const char* texto = static_cast<const char*>(datos);
        // strnlen stops at the terminator or at tamano, so the text may come without a terminator.
        return clave.SetString(NombreValor, std::string(texto, strnlen(texto, tamano))) ? 1 : 0;
    }
    return 0;
}

int ClaveConf::LeerEntero(int* valor)
{
    // Cleared before Leer, so a missing value does not inherit an earlier result.
    NoValido = 0;
    if (!Leer())
        return 0;
    if (Tipo == REG_DWORD) {
        std::memcpy(valor, Datos.data(), 4);
        return 1;
    }
    if (Tipo == REG_SZ && LeerCampoEntero(SinBlancos(SinComillas(reinterpret_cast<const char*>(Datos.data()))),
                                          *valor, INT_MIN, INT_MAX))
        return 1;
    // Reached only when a value was there: a text that is no whole integer, or another type.
    NoValido = 1;
    return 0;
}

int ClaveConf::LeerTexto(char* texto, int capacidad)
{
    if (capacidad <= 0 || !Leer() || Tipo != REG_SZ)
        return 0;
    CopiarAcotado(texto, SinComillas(reinterpret_cast<const char*>(Datos.data())).c_str(),
                  static_cast<std::size_t>(capacidad));
    return 1;
}

int ClaveConf::LeerReal(double* valor)
{
    NoValido = 0;
    if (!Leer())
        return 0;
    // A number where a text belongs is there all the same, and no real.
    if (Tipo == REG_SZ && LeerCampoReal(SinBlancos(SinComillas(reinterpret_cast<const char*>(Datos.data()))), *valor))
        return 1;
    NoValido = 1;
    return 0;
}

int ClaveConf::ValorNoValido(std::string& hallado) const
{
    if (!NoValido)
        return 0;
    // Only LeerReal leads here, since LeerEntero accepts a REG_DWORD as it is.
    if (Tipo == REG_DWORD) {
        DWORD numero;
        std::memcpy(&numero, Datos.data(), 4);
        hallado = std::to_string(numero);
    } else {
        hallado = reinterpret_cast<const char*>(Datos.data());
    }
    return 1;
}

int ClaveConf::EscribirEntero(int valor)
{
    return Escribir(REG_DWORD, &valor, 4);
}

int ClaveConf::EscribirTexto(const char* texto)
{
    std::string cortado(texto ? texto : "");
    if (cortado.size() > MAXIMO_TEXTO_REGISTRO)
        cortado.resize(MAXIMO_TEXTO_REGISTRO);
    return Escribir(REG_SZ, cortado.c_str(), static_cast<int>(cortado.size()) + 1);
}

int ClaveConf::EscribirReal(double valor)
{
    char texto[400];
    std::snprintf(texto, sizeof texto, "%0.3lf", valor);
    // 0.0004 prints as "0.000", which reads back as 0, so it is written as "0.0004000000"; 0.0126
    // stays "0.013".
    if (valor != 0 && std::atof(texto) == 0)
        std::snprintf(texto, sizeof texto, "%0.10lf", valor);
    return EscribirTexto(texto);
}
