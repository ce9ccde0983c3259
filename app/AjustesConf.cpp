#include "app/AjustesConf.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"

namespace {

template <class T>
T Acotar(T valor, T minimo, T maximo)
{
    if (minimo == maximo)
        return valor;
    if (valor < minimo)
        return minimo;
    if (valor > maximo)
        return maximo;
    return valor;
}

// A stored value that holds no number: the user is told which setting held
// what, as a damaged configuration record is told, and its default replaces
// it in the store (`escrito` says whether it could), so that it is told once.
// A store that cannot be written keeps the bad value: the user is told that
// once in the program's run, not at every reading of the setting.
template <class T>
void ReponerValorNoValido(ClaveConf& clave, const char* seccion, const char* nombre, const char* formato, T defecto,
                          int escrito)
{
    static std::set<std::string> avisados;
    std::string hallado;
    if (!clave.ValorNoValido(hallado))
        return;
    if (escrito) {
        MensajeAviso(2, 8, 271, nombre, seccion, hallado, FormatearTexto(formato, defecto));
        return;
    }
    if (avisados.insert(std::string(seccion) + '\n' + nombre).second)
        MensajeAviso(2, 8, 272, nombre, seccion, hallado, FormatearTexto(formato, defecto));
}

// The common prefix of layer names, value (0,8,89) of section "General".
struct PrefijoCapas : StrConf {
    PrefijoCapas() : StrConf("General", LeeMensaje(0, 8, 89), "") {}
};

} // namespace

EnteroConf::EnteroConf(const char* seccion, const char* nombre, int defecto, int minimo, int maximo)
    : Valor(defecto), Defecto(defecto), Minimo(minimo), Maximo(maximo), Clave(seccion, nombre)
{
    if (!Clave.LeerEntero(&Valor)) {
        Valor = Defecto;
        ReponerValorNoValido(Clave, seccion, nombre, "%d", Defecto, Clave.EscribirEntero(Valor));
    }
}

EnteroConf& EnteroConf::operator=(int valor)
{
    Valor = Acotar(valor, Minimo, Maximo);
    Clave.EscribirEntero(Valor);
    return *this;
}

EnteroConf::operator int() const
{
    return Acotar(Valor, Minimo, Maximo);
}

RealConf::RealConf(const char* seccion, const char* nombre, double defecto, double minimo, double maximo)
    : Valor(defecto), Defecto(defecto), Minimo(minimo), Maximo(maximo), Clave(seccion, nombre)
{
    if (!Clave.LeerReal(&Valor)) {
        Valor = Defecto;
        ReponerValorNoValido(Clave, seccion, nombre, "%g", Defecto, Clave.EscribirReal(Valor));
    }
}

RealConf& RealConf::operator=(double valor)
{
    Valor = Acotar(valor, Minimo, Maximo);
    Clave.EscribirReal(Valor);
    return *this;
}

RealConf::operator double() const
{
    return Acotar(Valor, Minimo, Maximo);
}

StrConf::StrConf(const char* seccion, const char* nombre, const char* defecto)
    : Defecto(defecto), Clave(seccion, nombre)
{
    TextoAjuste[0] = 0;
    if (!Clave.LeerTexto(TextoAjuste, sizeof TextoAjuste)) {
        std::snprintf(TextoAjuste, sizeof TextoAjuste, "%s", Defecto ? Defecto : "");
        Clave.EscribirTexto(TextoAjuste);
    }
}

StrConf::~StrConf()
{
    if (Modificado)
        Clave.EscribirTexto(TextoAjuste);
}

char* StrConf::Texto()
{
    Modificado = 1;
    return TextoAjuste;
}

StrConf::operator const char*()
{
    TextoAjuste[sizeof TextoAjuste - 1] = 0;
    if (Modificado) {
        Clave.EscribirTexto(TextoAjuste);
        Modificado = 0;
    }
    return TextoAjuste;
}

CapaConf::CapaConf(const char* seccion, const char* nombre, const char* defecto)
    : StrConf(seccion, nombre, defecto)
{
    PrefijoCapas prefijo;
    const char* p = prefijo;
    if (*p) {
        char conPrefijo[sizeof TextoAjuste];
        std::snprintf(conPrefijo, sizeof conPrefijo, "%s%s", p, TextoAjuste);
        std::memcpy(TextoAjuste, conPrefijo, sizeof TextoAjuste);
    }
}

CapaConf::~CapaConf()
{
    PrefijoCapas prefijo;
    const char* p = prefijo;
    std::size_t n = std::strlen(p);
    TextoAjuste[sizeof TextoAjuste - 1] = 0;
    if (Modificado && n > 0 && std::strncmp(TextoAjuste, p, n) == 0)
        std::memmove(TextoAjuste, TextoAjuste + n, std::strlen(TextoAjuste + n) + 1);
}
