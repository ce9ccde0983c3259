// A grid plug-in for tests: every call is appended as one line to the file
// named by OSTREL_TABVIX_REGISTRO, and MostrarGrid plays the callbacks that
// OSTREL_TABVIX_GUION lists, separated by ';', each with its arguments after
// '|': B|r BorrarRegistro, M|r|c|text ModificarCampo, A AnadirRegistro,
// E|r|v EditarCampo, F|r FijarFilaActual, T TieneRegistros, S|r
// SeleccionarFila, X BorrarSeleccion, m sets the modified flag. A script
// with '/' gives each showing of a flow its own part, the n-th MostrarGrid
// recorded in the log playing the n-th part (none past the last). Rows listed
// to EliminarFila come back as BorrarRegistro, highest first. Built a second
// time without some exports (TABVIX_INCOMPLETO).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/GridPlugin.h"

// Logs each exported call and, when shown, drives the program back through the callbacks it was
// given. Iniciar has to come first, since it copies the tables that Jugar and EliminarFila call
// through. MostrarGrid finds its turn by counting earlier showings in the log, splits the script
// with Partes and hands each order to Jugar. The environment is read again at each call, so a test
// can change the script or the log without reloading the plug-in.
#define EXPORTADA extern "C" __attribute__((visibility("default")))

namespace {

// A copy, so the caller's structure need only last through Iniciar; the context and the modified
// flag it points to are still the program's own.
TabvixListado listado {};
TabvixOperaciones operaciones {};

void Anotar(const std::string& linea)
{
    // With the variable unset nothing is recorded and the call otherwise goes on as usual.
    const char* ruta = std::getenv("OSTREL_TABVIX_REGISTRO");
    if (!ruta)
        return;
    // Opened and closed for each line, so that the line is already in the file when a test or
    // MostradasAntes reads it.
    if (std::FILE* f = std::fopen(ruta, "ab")) {
        std::fputs((linea + "\n").c_str(), f);
        std::fclose(f);
    }
}

std::string Texto(const char* t)
{
    // Building a std::string from a null pointer is undefined, so null is written out as a word.
    return t ? t : "(null)";
}

// A static object, so its constructor runs when the library is loaded and its destructor when it
// is unloaded.
struct Carga {
    Carga() { Anotar("cargado"); }
    ~Carga() { Anotar("descargado"); }
} carga;

// Keeps empty parts: "a||b" gives "a", "" and "b". Even an empty text gives one empty part, so
// callers may read element 0 without a check.
std::vector<std::string> Partes(const std::string& texto, char separador)
{
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // Less-or-equal, so that a separator at the very end still yields a last empty part.
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find(separador, inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        partes.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return partes;
}

int Entero(const std::vector<std::string>& p, std::size_t i)
{
    // A missing argument counts as 0, so "B" alone means "B|0".
    return i < p.size() ? std::atoi(p[i].c_str()) : 0;
}

// Plays one order: "M|2|3|abc" calls ModificarCampo with 2, 3 and "abc". Letters are told apart by
// case, M from m, and an unknown order does nothing. The answer to T goes to the log, where the
// test can read it.
void Jugar(const std::string& orden)
{
    const std::vector<std::string> p = Partes(orden, '|');
    void* c = listado.contexto;
    const std::string& que = p[0];
    if (que == "B")
        operaciones.BorrarRegistro(c, Entero(p, 1));
    else if (que == "M")
        operaciones.ModificarCampo(c, Entero(p, 1), Entero(p, 2), p.size() > 3 ? p[3].c_str() : "");
    else if (que == "A")
        operaciones.AnadirRegistro(c);
    else if (que == "E")
        operaciones.EditarCampo(c, Entero(p, 1), Entero(p, 2));
    else if (que == "F")
        operaciones.FijarFilaActual(c, Entero(p, 1));
    else if (que == "T")
        Anotar("TieneRegistros=" + std::to_string(operaciones.TieneRegistros(c)));
    else if (que == "S")
        operaciones.SeleccionarFila(c, Entero(p, 1));
    else if (que == "X")
        operaciones.BorrarSeleccion(c);
    else if (que == "m" && listado.modificado)
        *listado.modificado = 1;
}

} // namespace

// Both the listing and the operations table it points to are read here, so neither may be null.
EXPORTADA int Iniciar(const TabvixListado* l)
{
    Anotar("Iniciar");
    listado = *l;
    operaciones = *l->operaciones;
    return 1;
}

#ifndef TABVIX_INCOMPLETO
// The incomplete variant lacks just this export and the next one; all the others can still be
// looked up.
EXPORTADA void SetEtiqueta(const char* t) { Anotar("SetEtiqueta(" + Texto(t) + ")"); }
EXPORTADA void Campos(const char* t) { Anotar("Campos(" + Texto(t) + ")"); }
#endif
EXPORTADA void NuevaOpcionMenuTitulo(const char* t) { Anotar("NuevaOpcionMenuTitulo(" + Texto(t) + ")"); }
// to_string takes the unsigned char as an integer, so 1 is logged as the digit and not as a
// control character.
EXPORTADA void MostrarUltimos(unsigned char a) { Anotar("MostrarUltimos(" + std::to_string(a) + ")"); }
EXPORTADA void ResaltarFila(int f) { Anotar("ResaltarFila(" + std::to_string(f) + ")"); }
EXPORTADA void SetEstadoTeclado(int e) { Anotar("SetEstadoTeclado(" + std::to_string(e) + ")"); }
EXPORTADA void ActivarBoton(int b, const char* t)
{
    Anotar("ActivarBoton(" + std::to_string(b) + "," + Texto(t) + ")");
}
EXPORTADA void ActivarBotonN(int b, int a) { Anotar("ActivarBotonN(" + std::to_string(b) + "," + std::to_string(a) + ")"); }
EXPORTADA void CampoBusqueda(int c) { Anotar("CampoBusqueda(" + std::to_string(c) + ")"); }
// The logged name is made from the macro's argument, so it matches the export: BANDERA(SetImagen)
// called with 1 logs "SetImagen(1)".
#define BANDERA(nombre) \
    EXPORTADA void nombre(unsigned char a) { Anotar(#nombre "(" + std::to_string(a) + ")"); }
BANDERA(HabilitarMenuCoordenadasRep)
BANDERA(HabilitarMenuElementosRep)
BANDERA(DeshabilitarBInsertar)
BANDERA(DeshabilitarBEliminar)
BANDERA(DeshabilitarBDeshacer)
BANDERA(DeshabilitarBBuscar)
BANDERA(DeshabilitarEdicionMultiple)
BANDERA(HabilitarDlbClick)
BANDERA(SetImagen)
EXPORTADA void RellenarCombos(int c, const char* t, int e)
{
    Anotar("RellenarCombos(" + std::to_string(c) + "," + Texto(t) + "," + std::to_string(e) + ")");
}
EXPORTADA void NumDeFilas(int n) { Anotar("NumDeFilas(" + std::to_string(n) + ")"); }
EXPORTADA void NombreFichero(const char* t) { Anotar("NombreFichero(" + Texto(t) + ")"); }
EXPORTADA void RellenarGrid(int f, int c, const char* t, const char* x)
{
    Anotar("RellenarGrid(" + std::to_string(f) + "," + std::to_string(c) + "," + Texto(t) + "," + Texto(x) + ")");
}
EXPORTADA void ActualizarCelda(int f, int c, const char* t, const char* x)
{
    Anotar("ActualizarCelda(" + std::to_string(f) + "," + std::to_string(c) + "," + Texto(t) + "," + Texto(x) + ")");
}
EXPORTADA void ActualizarGrid() { Anotar("ActualizarGrid"); }
EXPORTADA void TerminarGrid() { Anotar("TerminarGrid"); }
EXPORTADA void EliminarFila(const char* t)
{
    Anotar("EliminarFila(" + Texto(t) + ")");
    std::vector<int> filas;
    for (const std::string& p : Partes(Texto(t), ','))
        if (!p.empty())
            filas.push_back(std::atoi(p.c_str()));
    // The list counts rows from 1 and the callback from 0: "2,5" calls BorrarRegistro with 4 and
    // then 1. Walking an ascending list backwards means that a deletion does not shift the rows
    // still to be deleted.
    for (auto it = filas.rbegin(); it != filas.rend(); ++it)
        operaciones.BorrarRegistro(listado.contexto, *it - 1);
}

// How many showings the log has recorded so far.
std::size_t MostradasAntes()
{
    // The count lives only in the log, so it survives a reload of the plug-in and starts again
    // from zero once the log is removed, as RegistroModulo does when it reads the calls.
    const char* ruta = std::getenv("OSTREL_TABVIX_REGISTRO");
    std::FILE* f = ruta ? std::fopen(ruta, "rb") : nullptr;
    if (!f)
        return 0;
    std::size_t n = 0;
    char linea[1024];
    while (std::fgets(linea, sizeof linea, f))
        if (std::strncmp(linea, "MostrarGrid(", 12) == 0)
            ++n;
    std::fclose(f);
    return n;
}

EXPORTADA void MostrarGrid(unsigned char a)
{
    const char* guion = std::getenv("OSTREL_TABVIX_GUION");
    // Counted before this showing is logged, so the first one gets 0.
    const std::size_t mostrada = MostradasAntes();
    Anotar("MostrarGrid(" + std::to_string(a) + ")");
    if (!guion)
        return;
    const std::vector<std::string> partes = Partes(guion, '/');
    // With "A;T/B|2" the first showing plays A and T, the second B|2 and a third nothing. A script
    // without a slash is a single part, played at every showing.
    if (partes.size() > 1 && mostrada >= partes.size())
        return;
    for (const std::string& orden : Partes(partes.size() > 1 ? partes[mostrada] : partes[0], ';'))
        if (!orden.empty())
            Jugar(orden);
}
