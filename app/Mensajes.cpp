#include "app/Mensajes.h"

#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CarpetasPrograma.h"
#include "app/Ficheros.h"
#include "app/Formato.h"
#include "app/LineasTexto.h"
#include "platform/Exit.h"
#include "platform/FileHandle.h"
#include "platform/MessageBox.h"

namespace {

constexpr int NUM_CATALOGOS = 4;
constexpr int NUM_RANURAS = 3000;
constexpr int NUM_GRUPOS = 200;
constexpr int NUM_BUFFERS = 15;
constexpr int TAM_BUFFER = 256;
constexpr int LONGITUD_MAXIMA = 180;

const char* const FicherosMensajes[NUM_CATALOGOS] = {"COMUN.MSG", "GPS.MSG", "EST.MSG", "TUNEL.MSG"};

struct Grupo {
    int primera = -1;  // slot of message 1; -1 when the file has no line of the group
    int cuenta = 0;    // number of the group's last loaded message
};

struct Catalogo {
    std::vector<std::string> ranuras;  // empty text: empty slot
    std::vector<Grupo> grupos;
    bool Cargado() const { return !ranuras.empty(); }
};

Catalogo catalogos[NUM_CATALOGOS];
// Each thread rotates through buffers of its own: a worker's lookups never
// overwrite a text the user-interface thread still holds.
thread_local char anillo[NUM_BUFFERS][TAM_BUFFER];
thread_local int siguienteBuffer = 0;
// Lookups may come from a worker's status line while the user-interface
// thread reloads; the tables are kept whole under this lock. Boxes are shown
// only after it is released, so that a modal box never holds it.
std::mutex candado;
thread_local std::vector<std::string> pendientes;

void Diagnostico(const std::string& texto)
{
    pendientes.push_back(texto);
}

void MostrarPendientes()
{
    std::vector<std::string> textos;
    textos.swap(pendientes);
    for (const std::string& texto : textos)
        AfxMessageBox(texto.c_str(), MB_OK);
}

// The text after the second comma: the opening quote is dropped, further
// leading quotes skipped, and the text runs to the next quote or to the end
// of the line (the line break then stays in the text).
std::string CortarTexto(std::string_view resto)
{
    resto.remove_prefix(1);
    while (!resto.empty() && resto.front() == '"')
        resto.remove_prefix(1);
    const auto comilla = resto.find('"');
    return std::string(resto.substr(0, comilla));
}

// Backslash escapes, left to right; an unknown escape ends the processing and
// leaves the rest as written.
std::string ProcesarEscapes(const std::string& texto)
{
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); i++) {
        if (texto[i] != '\\' || i + 1 == texto.size()) {
            salida += texto[i];
            continue;
        }
        const char siguiente = texto[i + 1];
        const char* conocidos = "\"\\bnt";
        const char* valores = "\"\\\b\n\t";
        const char* p = std::strchr(conocidos, siguiente);
        if (siguiente == '\0' || p == nullptr) {
            salida.append(texto, i, std::string::npos);
            break;
        }
        salida += valores[p - conocidos];
        i++;
    }
    return salida;
}

int Slot(const Catalogo& cat, int grupo, int numero)
{
    if (grupo < 0 || grupo >= NUM_GRUPOS || numero < 1 || cat.grupos[grupo].primera < 0)
        return -1;
    const int s = cat.grupos[grupo].primera + numero - 1;
    return s < NUM_RANURAS ? s : -1;
}

bool Lleno(const Catalogo& cat, int s)
{
    return s >= 0 && !cat.ranuras[s].empty();
}

// Reports a lookup failure and answers the placeholder the caller gets
// instead of the text.
const char* FalloBusqueda(const char* formato, int c, int g, int n)
{
    Diagnostico(FormatearTexto(formato, c, g, n));
    char* buffer = anillo[siguienteBuffer];
    FormatearEn(buffer, TAM_BUFFER, "[%d,%d,%d]", c, g, n);
    siguienteBuffer = (siguienteBuffer + 1) % NUM_BUFFERS;
    return buffer;
}

int CargarBloqueado(int catalogo, const char* nombreFichero)
{
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS)
        return 0;
    Catalogo& cat = catalogos[catalogo];
    cat.ranuras.assign(NUM_RANURAS, std::string());
    cat.grupos.assign(NUM_GRUPOS, Grupo());
    int siguienteLibre = 0;

    const std::string ruta = std::string(CarpetaMensajes) + nombreFichero;
    std::string datos;
    {
        const ostrel::platform::FileHandle f(AbrirFicheroObligatorio(ruta.c_str()));
        char bloque[65536];
        std::size_t leidos;
        while ((leidos = std::fread(bloque, 1, sizeof bloque, f.Get())) > 0)
            datos.append(bloque, leidos);
    }

    LineasTexto lineas(datos);
    LineaTexto linea;
    int numLinea = 0;
    while (lineas.Siguiente(linea)) {
        numLinea++;
        std::string pieza(linea.texto);
        if (linea.conSalto)
            pieza += '\n';
        if (pieza.size() < 5)
            continue;
        if (siguienteLibre >= NUM_RANURAS)
            return 0;
        if (!linea.CabeEnPieza() || linea.TieneNul()) {
            Diagnostico(FormatearTexto("Wrong format at line %d in %s", numLinea, nombreFichero));
            return 0;
        }
        // Group and number are whole integers between the commas: a field
        // that is none (or a number too large for any slot) is refused.
        const auto coma1 = pieza.find(',');
        const auto coma2 = coma1 == std::string::npos ? coma1 : pieza.find(',', coma1 + 1);
        const std::string_view campos(pieza);
        int grupo = -1;
        if (!LeerCampoEntero(SinBlancos(campos.substr(0, coma1)), grupo, 0, NUM_GRUPOS - 1)) {
            Diagnostico(FormatearTexto("Invalid group code at line %d in %s", numLinea, nombreFichero));
            return 0;
        }
        if (coma2 == std::string::npos) {
            Diagnostico(FormatearTexto("Wrong format at line %d in %s", numLinea, nombreFichero));
            return 0;
        }
        int numero = 0;
        Grupo& g = cat.grupos[grupo];
        const int primera = g.primera < 0 ? siguienteLibre : g.primera;
        // Written as a subtraction, the bound cannot overflow.
        if (!LeerCampoEntero(SinBlancos(campos.substr(coma1 + 1, coma2 - coma1 - 1)), numero, 1, NUM_RANURAS)
            || numero > NUM_RANURAS - primera) {
            Diagnostico(FormatearTexto("Invalid message number at line %d in %s", numLinea, nombreFichero));
            return 0;
        }
        g.primera = primera;
        g.cuenta = numero;
        const int slot = primera + numero - 1;

        const std::string_view resto = std::string_view(pieza).substr(coma2 + 1);
        if (resto.empty()) {
            Diagnostico(FormatearTexto("Wrong format at line %d in %s", numLinea, nombreFichero));
            return 0;
        }
        const std::string cortado = CortarTexto(resto);
        if (cortado.empty()) {
            Diagnostico(FormatearTexto("Wrong format at line %d", numLinea));
            return 0;
        }
        std::string texto = ProcesarEscapes(cortado);
        if (static_cast<int>(texto.size()) >= LONGITUD_MAXIMA) {
            Diagnostico(FormatearTexto("Message (%d,%d,%d) too long", catalogo, grupo, numero));
            return 0;
        }
        cat.ranuras[slot] = std::move(texto);
        siguienteLibre = primera + numero;
    }
    return 1;
}

int CargarBloqueado(int catalogo)
{
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS)
        return 0;
    return CargarBloqueado(catalogo, FicherosMensajes[catalogo]);
}

const char* Buscar(int c, int g, int n)
{
    if (c < 0 || c >= NUM_CATALOGOS || !catalogos[c].Cargado())
        CargarBloqueado(c);
    if (c < 0 || c >= NUM_CATALOGOS || !catalogos[c].Cargado())
        return nullptr;
    Catalogo& cat = catalogos[c];
    int s = Slot(cat, g, n);
    if (!Lleno(cat, s)) {
        CargarBloqueado(c);
        s = Slot(cat, g, n);
        if (!Lleno(cat, s))
            return FalloBusqueda("Invalid message index (%d,%d,%d)", c, g, n);
    }
    if (n > cat.grupos[g].cuenta) {
        CargarBloqueado(c);
        s = Slot(cat, g, n);
        if (n > cat.grupos[g].cuenta || !Lleno(cat, s))
            return FalloBusqueda("Message (%d,%d,%d) not found", c, g, n);
    }
    char* buffer = anillo[siguienteBuffer];
    const std::string& texto = cat.ranuras[s];
    const std::size_t longitud = texto.size() < TAM_BUFFER ? texto.size() : TAM_BUFFER - 1;
    texto.copy(buffer, longitud);
    buffer[longitud] = '\0';
    siguienteBuffer = (siguienteBuffer + 1) % NUM_BUFFERS;
    return buffer;
}

} // namespace

int CargaFicheroMensajes(int catalogo, const char* nombreFichero)
{
    int resultado;
    {
        std::lock_guard lock(candado);
        resultado = CargarBloqueado(catalogo, nombreFichero);
    }
    MostrarPendientes();
    return resultado;
}

int CargaMensajes(int catalogo)
{
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS)
        return 0;
    return CargaFicheroMensajes(catalogo, FicherosMensajes[catalogo]);
}

const char* LeeMensaje(int c, int g, int n)
{
    const char* texto;
    {
        std::lock_guard lock(candado);
        texto = Buscar(c, g, n);
    }
    MostrarPendientes();
    if (texto == nullptr) {
        AfxMessageBox(FormatearTexto("Message file %d not loaded", c).c_str(), MB_OK);
        ostrel::platform::ExitProcess(1);
    }
    return texto;
}

char* CopiaMensaje(char* destino, int c, int g, int n)
{
    if (c < 0 || c >= NUM_CATALOGOS)
        return destino;
    {
        std::lock_guard lock(candado);
        if (!catalogos[c].Cargado())
            CargarBloqueado(c);
        const Catalogo& cat = catalogos[c];
        const int s = cat.Cargado() ? Slot(cat, g, n) : -1;
        if (Lleno(cat, s) && n <= cat.grupos[g].cuenta)
            std::strcpy(destino, cat.ranuras[s].c_str());
    }
    MostrarPendientes();
    return destino;
}

void LiberaFicheroMensajes(int catalogo)
{
    std::lock_guard lock(candado);
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS)
        return;
    std::vector<std::string>().swap(catalogos[catalogo].ranuras);
    std::vector<Grupo>().swap(catalogos[catalogo].grupos);
}

void LiberaMensajes()
{
    for (int c = 0; c < NUM_CATALOGOS; c++)
        LiberaFicheroMensajes(c);
}

int NumeroGrupos(int catalogo)
{
    std::lock_guard lock(candado);
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS || !catalogos[catalogo].Cargado())
        return 0;
    int n = 0;
    for (const Grupo& g : catalogos[catalogo].grupos)
        n += g.primera >= 0;
    return n;
}

int GrupoEnPosicion(int catalogo, int posicion)
{
    std::lock_guard lock(candado);
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS || !catalogos[catalogo].Cargado())
        return -1;
    int k = 0;
    for (int g = 0; g < NUM_GRUPOS; g++) {
        if (catalogos[catalogo].grupos[g].primera >= 0 && ++k == posicion)
            return g;
    }
    return -1;
}

int NumeroMensajesGrupo(int catalogo, int grupo)
{
    std::lock_guard lock(candado);
    if (catalogo < 0 || catalogo >= NUM_CATALOGOS || !catalogos[catalogo].Cargado() || grupo < 0 ||
        grupo >= NUM_GRUPOS)
        return 0;
    // Counting stops at the group's last number too: the slots after it
    // belong to the next group of the file.
    const Catalogo& cat = catalogos[catalogo];
    const Grupo& g = cat.grupos[grupo];
    int n = 0;
    while (n < g.cuenta && g.primera >= 0 && g.primera + n < NUM_RANURAS && !cat.ranuras[g.primera + n].empty())
        n++;
    return n;
}
