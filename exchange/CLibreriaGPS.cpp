/*
 * Forwards each method to the library export named in its call, through the template Llamar, which
 * turns the export's answer into a bool. Cargar of the base class must have loaded a library
 * first; until then the methods all answer false.
 */
#include "exchange/CLibreriaGPS.h"

template <class... A>
bool CLibreriaGPS::Llamar(const char* nombre, A... argumentos)
{
    // The signature is built from the argument types passed, with an unsigned char result, and
    // nothing checks it against the library. Changing a parameter's type in a method therefore
    // changes the call: Conectar passes seven ints and one unsigned char.
    auto funcion = reinterpret_cast<unsigned char (*)(A...)>(ObtenerFuncion(nombre));
    return funcion != nullptr && funcion(argumentos...) != 0;
}

bool CLibreriaGPS::Iniciar() { return Llamar("Iniciar"); }
bool CLibreriaGPS::Terminar() { return Llamar("Terminar"); }
bool CLibreriaGPS::Conectar(int a, int b, int c, int d, int e, int f, unsigned char g, int h)
{
    return Llamar("Conectar", a, b, c, d, e, f, g, h);
}
bool CLibreriaGPS::Desconectar(int a) { return Llamar("Desconectar", a); }
bool CLibreriaGPS::LeerPosicion(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    return Llamar("LeerPosicion", a, b, c, d, e, f, g, h, i, j);
}
bool CLibreriaGPS::SetPuertoTerminal(int a) { return Llamar("SetPuertoTerminal", a); }
bool CLibreriaGPS::GetPuertoTerminal(int a) { return Llamar("GetPuertoTerminal", a); }
bool CLibreriaGPS::GetPuertoTerminal(int a, int b) { return Llamar("GetPuertoTerminal", a, b); }
bool CLibreriaGPS::SetModeloActual(int a) { return Llamar("SetModeloActual", a); }
bool CLibreriaGPS::GetModeloActual(int a) { return Llamar("GetModeloActual", a); }
bool CLibreriaGPS::SegundosSinRecibirDatos(int a) { return Llamar("SegundosSinRecibirDatos", a); }
bool CLibreriaGPS::GetMarcaModelo(int a) { return Llamar("GetMarcaModelo", a); }
bool CLibreriaGPS::EsConfigurable() { return Llamar("EsConfigurable"); }
bool CLibreriaGPS::InicializarVarGenericas() { return Llamar("InicializarVarGenericas"); }
bool CLibreriaGPS::SegundosSinRecibirPosicion(int a) { return Llamar("SegundosSinRecibirPosicion", a); }
