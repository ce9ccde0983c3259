#include "data/BibliotecaCodigos.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Cadenas.h"
#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

char NombresTipoCodigo[2][256];

void CopiarCampo(char* destino, const char* campo)
{
    CopiarTexto(destino, campo ? campo : "", 255);
}

def_codigo_t DefinicionVacia()
{
    def_codigo_t d{};
    d.auxiliar2 = -1;
    return d;
}

// Blank form: six words separated by blanks or tabs.
int LeerFormaBlancos(Vector<def_codigo_t>& lista, const std::string& contenido)
{
    int leidas = 0;
    std::size_t inicio = 0;
    while (inicio < contenido.size()) {
        std::size_t fin = contenido.find('\n', inicio);
        if (fin == std::string::npos)
            fin = contenido.size();
        std::string linea = contenido.substr(inicio, std::min<std::size_t>(fin - inicio, 255));
        inicio = fin + 1;
        // Only the line break goes: a last line without one keeps its last character.
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        char* cursor = linea.data();
        const char* campos[6];
        int n = 0;
        while (n < 6 && (campos[n] = SiguienteCampo(cursor, " \t\r")) != nullptr)
            ++n;
        if (n < 6)
            continue;
        def_codigo_t d = DefinicionVacia();
        CopiarCampo(d.codigo, campos[0]);
        d.numero = std::atoi(campos[1]);
        // A type other than "L" counts as a point code.
        d.tipo = std::strcmp(campos[2], "L") == 0 ? 1 : 0;
        CopiarCampo(d.capa, campos[3]);
        d.color = std::atoi(campos[4]);
        CopiarCampo(d.texto, campos[5]);
        lista.Anadir(d);
        ++leidas;
    }
    return leidas;
}

void OrdenarPorCodigo(Vector<def_codigo_t>& lista, int cuantos)
{
    std::vector<def_codigo_t> tabla;
    for (int i = 0; i < cuantos; ++i)
        tabla.push_back(lista[i]);
    std::stable_sort(tabla.begin(), tabla.end(), [](const def_codigo_t& a, const def_codigo_t& b) {
        return CompararCodigosPorNombre(a, b) < 0;
    });
    for (int i = 0; i < cuantos; ++i)
        lista[i] = tabla[static_cast<std::size_t>(i)];
}

} // namespace

void CargarLetrasTipoCodigo()
{
    CopiaMensaje(NombresTipoCodigo[0], 0, 4, 64);
    CopiaMensaje(NombresTipoCodigo[1], 0, 6, 70);
}

int CompararCodigosPorNombre(const def_codigo_t& a, const def_codigo_t& b)
{
    return ostrel::platform::CompareNoCase(a.codigo, b.codigo);
}

int LeerBibliotecaCodigos(int& cuantos, Vector<def_codigo_t>& lista, const char* ruta)
{
    lista.FijarNumElementos(0);
    CargarLetrasTipoCodigo();
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(ruta, contenido))
        return 0;
    // Every line with six tab-separated fields also has six words, so the
    // blank form reads whatever a tab form could.
    LeerFormaBlancos(lista, contenido);
    cuantos = lista.NumElementos();
    OrdenarPorCodigo(lista, cuantos);
    return cuantos;
}

int EscribirBibliotecaCodigos(int cuantos, Vector<def_codigo_t>& lista, const char* ruta)
{
    CargarLetrasTipoCodigo();
    cuantos = std::clamp(cuantos, 0, lista.NumElementos());
    OrdenarPorCodigo(lista, cuantos);
    std::string salida;
    char linea[1200];
    for (int i = 0; i < cuantos; ++i) {
        const def_codigo_t& d = lista[i];
        // The definition's text is kept: a rewrite must not lose what the user wrote.
        std::snprintf(linea, sizeof linea, "%s\t%3d\t%c\t%s\t%3d\t%s\t%0.3lf\n", d.codigo, d.numero,
                      NombresTipoCodigo[d.tipo == 1 ? 1 : 0][0], d.capa, d.color, d.texto, 0.0);
        salida += linea;
    }
    return ostrel::platform::ReplaceFileContents(ruta, salida) ? 1 : 0;
}

int FormatearSimbolo(char* texto, const Simbolo_t& simbolo)
{
    std::snprintf(texto, 800, "%s, %s, %s\n", simbolo.codigo, simbolo.simbolo, simbolo.atributo);
    return 1;
}

int ParsearSimbolo(Simbolo_t& simbolo, char* linea)
{
    char* cursor = linea;
    const char* codigo = SiguienteCampo(cursor, ",\r\n");
    const char* caracter = SiguienteCampo(cursor, ",\r\n");
    const char* atributo = SiguienteCampo(cursor, ",\r\n");
    if (!codigo || !caracter || !atributo)
        return 0;
    CopiarCampo(simbolo.codigo, codigo);
    CopiarCampo(simbolo.simbolo, caracter);
    CopiarCampo(simbolo.atributo, atributo);
    QuitarBlancosIniciales(QuitarBlancosFinales(simbolo.simbolo));
    QuitarBlancosIniciales(QuitarBlancosFinales(simbolo.atributo));
    return 1;
}

int LeerFicheroSimbolos(Vector<Simbolo_t>& simbolos, const char* ruta)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas))
        return 0;
    std::string linea;
    for (const LineaTexto& l : lineas) {
        linea.assign(l.texto.substr(0, 255));
        Simbolo_t s{};
        if (ParsearSimbolo(s, linea.data()))
            simbolos.Anadir(s);
    }
    return 1;
}

int EscribirFicheroSimbolos(const char* ruta, const Vector<Simbolo_t>& simbolos)
{
    std::string salida;
    char linea[800];
    for (int i = 0; i < simbolos.NumElementos(); ++i) {
        FormatearSimbolo(linea, simbolos[i]);
        salida += linea;
    }
    return ostrel::platform::ReplaceFileContents(ruta, salida) ? 1 : 0;
}

int BuscarSimbolo(const Vector<Simbolo_t>& simbolos, const char* codigo)
{
    for (int i = 0; i < simbolos.NumElementos(); ++i)
        if (ostrel::platform::CompareNoCase(simbolos[i].codigo, codigo) == 0)
            return i;
    return -1;
}
