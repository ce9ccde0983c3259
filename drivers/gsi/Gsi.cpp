#include "drivers/gsi/Gsi.h"
#include "drivers/common/Circulo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "drivers/common/PalabrasGsi.h"
#include "drivers/common/PuertoSerie.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/Sound.h"

namespace ostrel::drivers::gsi {

const char* const ComandosTipoMedida[4] = {"SET/161/1\r", "SET/161/0\r", "SET/161/6\r", "SET/161/7\r"};

namespace {

// The instrument's device access word, asked before every positioning
// command. It is a setting (section "Equipo", value "PalabraAcceso", machine
// hive first, then the user's) so that an instrument with another word can be
// served; without it the instruments' usual word stands.
std::string PalabraAcceso()
{
    static const char* const kClave = "Software\\Quenor\\Gelvor\\Equipo";
    for (auto hive : {ostrel::platform::RegistryHive::LocalMachine, ostrel::platform::RegistryHive::CurrentUser}) {
        ostrel::platform::RegistryKey clave;
        ostrel::platform::RegistryValue valor;
        if (clave.Open(hive, kClave) && clave.QueryValue("PalabraAcceso", valor) && !valor.text.empty())
            return valor.text + "\r";
    }
    return "VULKINOR\r";
}

int OrdenConRespuesta(const char* orden)
{
    if (!EscribirTexto(orden))
        return 0;
    char linea[LIMITE_LINEA + 1];
    LeerLinea(linea);
    return 1;
}

int OrdenPosicion(const char* orden)
{
    if (!PuertoListo())
        return 0;
    char linea[LIMITE_LINEA + 1];
    if (EscribirTexto(PalabraAcceso().c_str()))
        LeerLinea(linea);
    if (!EscribirTexto(orden))
        return 0;
    if (!LeerLinea(linea))
        return 0;
    VaciarColas();
    return 1;
}

} // namespace

int LeerLinea(char* linea)
{
    return LeerRespuesta(linea, LIMITE_LINEA, '\r', ESPERA_LINEA_S);
}

void FormatearOchoDigitos(long long valor, char* texto, int tamano)
{
    std::snprintf(texto, static_cast<std::size_t>(tamano), "%08lld", valor);
}

long long UnidadesTruncadas(double valor, double escala)
{
    // The binary product may fall a hair short of a whole unit (1.005 m is
    // 1004.9999999999999 mm): that much is noise, not a digit to cut.
    const double unidades = valor * escala;
    const double ruido = std::max(1e-6, std::fabs(unidades) * 1e-12);
    return static_cast<long long>(unidades + (unidades < 0 ? -ruido : ruido));
}

int LeerValores(const int* indices, int cuantos, double* valores)
{
    // A sound reply to an earlier request (one that came after its time-out)
    // is passed over: the reply to this request follows it.
    for (int linea = 0; linea < 1 + RESPUESTAS_AJENAS; ++linea) {
        char texto[LIMITE_LINEA + 1];
        if (!LeerRespuestaPedida(texto, LIMITE_LINEA, '\r', ESPERA_LINEA_S))
            return 0;
        const RespuestaGsi r = LeerPalabras(texto, indices, cuantos, valores);
        if (r != RespuestaGsi::Ajena)
            return r == RespuestaGsi::Completa ? 1 : 0;
    }
    return 0;
}

void ComandoCirculo(double horizontal, char* texto, int tamano)
{
    horizontal = CirculoSinNegativos(horizontal);
    long long unidades = UnidadesTruncadas(horizontal, 100000);
    // A full circle, or short of one by binary noise only (a hair below zero
    // brought up by 400 lands on 400 itself): the circle's zero.
    if (unidades == 40000000)
        unidades = 0;
    char valor[24];
    FormatearOchoDigitos(unidades, valor, sizeof valor);
    std::snprintf(texto, static_cast<std::size_t>(tamano), "PUT/21...2+%s \r", valor);
}

void ComandoCoordenada(int palabra, double valor, char* texto, int tamano)
{
    const long long milimetros = UnidadesTruncadas(valor, 1000);
    char cifras[24];
    FormatearOchoDigitos(milimetros < 0 ? -milimetros : milimetros, cifras, sizeof cifras);
    std::snprintf(texto, static_cast<std::size_t>(tamano), "PUT/%d...0%c%s \r", palabra,
                  milimetros < 0 ? '-' : '+', cifras);
}

int LecturaAngular(double* horizontal, double* vertical, bool pausa)
{
    if (!PuertoListo() || !EscribirBytes("GET/M/WI21/WI22\r", 16))
        return 0;
    static const int indices[2] = {21, 22};
    double valores[2];
    if (!LeerValores(indices, 2, valores))
        return 0;
    if (pausa)
        Sleep(100);
    *horizontal = valores[0];
    *vertical = valores[1];
    return 1;
}

int LecturaCompleta(const char* tipo, double* horizontal, double* vertical, double* distancia, bool pausa)
{
    if (!PuertoListo())
        return 0;
    EscribirBytes(tipo, 10);
    MessageBeep(MB_ICONQUESTION);
    char linea[LIMITE_LINEA + 1];
    if (!LeerLinea(linea))
        return 0;
    Sleep(100);
    EscribirBytes("GET/M/WI32\r", 11);
    static const int indice = 32;
    double metros = 0;
    if (!LeerValores(&indice, 1, &metros))
        return 0;
    Sleep(100);
    if (!LecturaAngular(horizontal, vertical, pausa)) {
        AfxMessageBox("lectura angular", MB_OK);
        return 0;
    }
    *distancia = metros;
    MessageBeep(MB_ICONEXCLAMATION);
    return 1;
}

int OrientaAparato(double horizontal)
{
    if (!PuertoListo())
        return 0;
    char orden[48];
    ComandoCirculo(horizontal, orden, sizeof orden);
    if (!EscribirTexto(orden))
        return 0;
    // An error word refuses the circle, which then stays as it was; no reply
    // at all is taken as before.
    char linea[LIMITE_LINEA + 1];
    if (LeerLinea(linea) && linea[0] == '@')
        return 0;
    return 1;
}

int EnviaCoordsBase(double x, double y, double z)
{
    if (!PuertoListo())
        return 0;
    const double valores[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        char orden[48];
        ComandoCoordenada(84 + i, valores[i], orden, sizeof orden);
        if (!OrdenConRespuesta(orden))
            return 0;
    }
    return 1;
}

int EnviaAlturaAparato(double altura)
{
    if (!ManejadorPuerto)
        return 0;
    char orden[48];
    ComandoCoordenada(88, altura, orden, sizeof orden);
    if (OrdenConRespuesta(orden))
        return 1;
    VaciarColas();
    return 0;
}

int BusquedaPrisma(const double* horizontal, const double* vertical)
{
    char orden[64];
    std::snprintf(orden, sizeof orden, "POSIT/S/%d/%d\r", static_cast<int>(*horizontal),
                  static_cast<int>(*vertical));
    return OrdenPosicion(orden);
}

int Posicionar(double horizontal, double vertical)
{
    char orden[96];
    std::snprintf(orden, sizeof orden, "POSIT/A/%0.4f/%0.4f\r", horizontal, vertical);
    return OrdenPosicion(orden);
}

} // namespace ostrel::drivers::gsi
