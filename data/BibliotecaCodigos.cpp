#include "data/BibliotecaCodigos.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Cadenas.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/LineasTexto.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/ListaCodigos.h"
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

// A code without the byte-order marks at its start. A file joined from
// files an editor saved as UTF-8 has one at the start of each part, and a
// code that kept it would lose it once a rewrite puts it first in the file,
// where the next read takes it for the file's own mark.
const char* SinMarcasOrden(const char* codigo)
{
    while (std::strncmp(codigo, MARCA_ORDEN_BYTES.data(), MARCA_ORDEN_BYTES.size()) == 0)
        codigo += MARCA_ORDEN_BYTES.size();
    return codigo;
}

// Whether a line of the library or the symbols file holds anything but
// blanks: a line that does and is not read is one a rewrite would lose.
bool LineaConTexto(const LineaTexto& l)
{
    return l.texto.find_first_not_of(" \t\r") != std::string_view::npos;
}

// Blank form: six words separated by blanks or tabs. Lines end as in every
// data file (LF, CR LF or a lone CR; byte-order marks are no part of any
// code). A line that is damaged, lacks a field or whose number or
// colour is not a whole integer is skipped: it never becomes a definition
// numbered 0; such a line that is not blank is noted in `noLeidas`. The
// whole line is read, each field kept to 255 characters: the written form
// pads numbers and separates with tabs, so a rewrite can make a line longer
// than the one read, and its text must come back whole.
int LeerFormaBlancos(Vector<def_codigo_t>& lista, const std::string& contenido, LineasNoLeidas& noLeidas)
{
    int leidas = 0;
    int numeroLinea = 0;
    LineasTexto lineas(contenido);
    LineaTexto l;
    std::string linea;
    const auto saltar = [&] {
        if (LineaConTexto(l))
            noLeidas.Anotar(numeroLinea);
    };
    while (lineas.Siguiente(l)) {
        ++numeroLinea;
        if (l.TieneNul()) {
            saltar();
            continue;
        }
        linea.assign(l.texto);
        char* cursor = linea.data();
        const char* campos[6];
        int n = 0;
        while (n < 6 && (campos[n] = SiguienteCampo(cursor, " \t\r")) != nullptr)
            ++n;
        if (n < 6 || *(campos[0] = SinMarcasOrden(campos[0])) == '\0') {
            saltar();
            continue;
        }
        def_codigo_t d = DefinicionVacia();
        if (!LeerCampoEntero(campos[1], d.numero, INT_MIN, INT_MAX) || !LeerCampoEntero(campos[4], d.color, INT_MIN, INT_MAX)) {
            saltar();
            continue;
        }
        CopiarCampo(d.codigo, campos[0]);
        // A type other than "L" counts as a point code.
        d.tipo = std::strcmp(campos[2], "L") == 0 ? 1 : 0;
        CopiarCampo(d.capa, campos[3]);
        CopiarCampo(d.texto, campos[5]);
        if (lista.Anadir(d) < 0)
            return -1;  // no storage: a short library must not pass for the file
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

int LeerBibliotecaCodigos(int& cuantos, Vector<def_codigo_t>& lista, const char* ruta, LineasNoLeidas* noLeidas)
{
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    lista.FijarNumElementos(0);
    CargarLetrasTipoCodigo();
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(ruta, contenido))
        return 0;
    // Every line with six tab-separated fields also has six words, so the
    // blank form reads whatever a tab form could.
    LineasNoLeidas pasadas;
    const int leidas = LeerFormaBlancos(lista, contenido, pasadas);
    if (noLeidas)
        *noLeidas = pasadas;
    if (leidas < 0) {
        lista.FijarNumElementos(0);
        cuantos = 0;
        return 0;
    }
    cuantos = lista.NumElementos();
    OrdenarPorCodigo(lista, cuantos);
    return cuantos;
}

int EsCampoBibliotecaValido(const char* texto)
{
    return texto[0] != '\0' && std::strpbrk(texto, " \t\r\n") == nullptr ? 1 : 0;
}

int EscribirBibliotecaCodigos(int cuantos, Vector<def_codigo_t>& lista, const char* ruta)
{
    CargarLetrasTipoCodigo();
    cuantos = std::clamp(cuantos, 0, lista.NumElementos());
    for (int i = 0; i < cuantos; ++i) {
        if (!EsCampoBibliotecaValido(lista[i].codigo) || std::strpbrk(lista[i].capa, " \t\r\n") != nullptr ||
            std::strpbrk(lista[i].texto, "\t\r\n") != nullptr) {
            MensajeError(FormatearMensaje(0, 10, 60, lista[i].codigo));
            return 0;
        }
    }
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
    return ostrel::platform::ReplaceFileContents(ruta, ConSalto(std::move(salida), SaltoDelFichero(ruta))) ? 1 : 0;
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
    char* caracter = SiguienteCampo(cursor, ",\r\n");
    char* atributo = SiguienteCampo(cursor, ",\r\n");
    if (!codigo || !caracter || !atributo || *(codigo = SinMarcasOrden(codigo)) == '\0')
        return 0;
    // Leading blanks go before the field is cut to its length: the written
    // form puts a blank after each comma, and a field that filled its 255
    // characters must not lose its last one when read back.
    CopiarCampo(simbolo.codigo, codigo);
    CopiarCampo(simbolo.simbolo, QuitarBlancosIniciales(caracter));
    CopiarCampo(simbolo.atributo, QuitarBlancosIniciales(atributo));
    QuitarBlancosFinales(simbolo.simbolo);
    QuitarBlancosFinales(simbolo.atributo);
    return 1;
}

int LeerFicheroSimbolos(Vector<Simbolo_t>& simbolos, const char* ruta, LineasNoLeidas* noLeidas)
{
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas))
        return 0;
    const int antes = simbolos.NumElementos();
    std::string linea;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const LineaTexto& l = lineas[i];
        // Whole, as the library's lines: a rewrite puts a blank after each comma.
        linea.assign(l.texto);
        Simbolo_t s{};
        if (l.TieneNul() || !ParsearSimbolo(s, linea.data())) {
            if (noLeidas && LineaConTexto(l))
                noLeidas->Anotar(static_cast<int>(i) + 1);
            continue;
        }
        if (simbolos.Anadir(s) < 0) {
            simbolos.FijarNumElementos(antes);  // no storage: nothing of a short read
            return 0;
        }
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
    return ostrel::platform::ReplaceFileContents(ruta, ConSalto(std::move(salida), SaltoDelFichero(ruta))) ? 1 : 0;
}

int BuscarSimbolo(const Vector<Simbolo_t>& simbolos, const char* codigo)
{
    for (int i = 0; i < simbolos.NumElementos(); ++i)
        if (ostrel::platform::CompareNoCase(simbolos[i].codigo, codigo) == 0)
            return i;
    return -1;
}

namespace {

// The code of a definition as the look-ups compare it: trimmed at both ends.
bool MismoCodigoRecortado(const def_codigo_t& d, const char* codigo)
{
    char recortado[256];
    CopiarTexto(recortado, d.codigo, sizeof recortado - 1);
    RecortarCodigo(recortado);
    return ostrel::platform::CompareNoCase(recortado, codigo) == 0;
}

int BuscarDefinicionRecortada(const Vector<def_codigo_t>& lista, const char* codigo)
{
    for (int i = 0; i < lista.NumElementos(); ++i)
        if (MismoCodigoRecortado(lista[i], codigo))
            return i;
    return -1;
}

} // namespace

void AnadirCodigoBiblioteca(const char* codigo)
{
    char ruta[256];
    if (!RutaCodigos(ruta))
        return;
    Vector<def_codigo_t> lista;
    int cuantos = 0;
    LeerBibliotecaCodigos(cuantos, lista, ruta);
    def_codigo_t d{};
    CopiarCampo(d.codigo, codigo);
    d.numero = 1;
    d.tipo = 1;
    CopiarCampo(d.capa, codigo);
    d.auxiliar1 = 1;
    if (ExisteDefinicionEnVector(lista, d))
        return;
    cuantos = 0;
    // The rewrite would lose a line the reading passed over.
    LineasNoLeidas noLeidas;
    if (LeerBibliotecaCodigos(cuantos, lista, ruta, &noLeidas) == 0 || noLeidas.Cuantas() > 0)
        return;
    lista.Anadir(d);
    EscribirBibliotecaCodigos(cuantos + 1, lista, ruta);
}

int ExisteDefinicionEnVector(const Vector<def_codigo_t>& lista, const def_codigo_t& definicion)
{
    for (int i = 0; i < lista.NumElementos(); ++i)
        if (ostrel::platform::CompareNoCase(lista[i].codigo, definicion.codigo) == 0)
            return 1;
    return 0;
}

int BuscarDefinicionCodigo(const Vector<def_codigo_t>& lista, const char* codigo)
{
    if (codigo == nullptr || codigo[0] == '\0')
        return -1;
    for (int i = 0; i < lista.NumElementos(); ++i)
        if (ostrel::platform::CompareNoCase(lista[i].codigo, codigo) == 0)
            return i;
    return -1;
}

void LeerCapaCodigo(const char* ruta, const char* codigo, char* capa)
{
    capa[0] = '\0';
    Vector<def_codigo_t> lista;
    int cuantos = 0;
    LeerBibliotecaCodigos(cuantos, lista, ruta);
    for (int i = lista.NumElementos() - 1; i >= 0; --i) {
        if (ostrel::platform::CompareNoCase(lista[i].codigo, codigo) == 0) {
            std::strcpy(capa, lista[i].capa);
            return;
        }
    }
}

int ComprobarTipoCodigo(const Vector<def_codigo_t>& lista, const char* codigo, int tipo)
{
    const int i = BuscarDefinicionRecortada(lista, codigo);
    if (i < 0)
        return 0;
    if (lista[i].tipo == tipo)
        return 1;
    MensajeError(FormatearMensaje(0, 10, 49, lista[i].codigo, LeeMensaje(0, 10, lista[i].tipo == 1 ? 48 : 47)));
    return -1;
}

int LeerDefinicionCodigo(const Vector<def_codigo_t>& lista, const char* codigo, def_codigo_t& definicion)
{
    const int i = BuscarDefinicionRecortada(lista, codigo);
    if (i < 0)
        return 0;
    definicion = lista[i];
    return 1;
}

int ExtraerDefinicionCodigo(Vector<def_codigo_t>& origen, Vector<def_codigo_t>& destino, const char* codigo,
                            int todosLosTipos)
{
    for (int i = 0; i < origen.NumElementos(); ++i) {
        if (ostrel::platform::CompareNoCase(origen[i].codigo, codigo) != 0 || (!todosLosTipos && origen[i].tipo != 0))
            continue;
        destino.Anadir(origen[i]);
        origen.Eliminar(i, 1);
        return 1;
    }
    return 0;
}

void CopiarListaCodigos(Vector<def_codigo_t> origen, Vector<def_codigo_t>& destino)
{
    destino.FijarNumElementos(0);
    for (int i = 0; i < origen.NumElementos(); ++i)
        destino.Anadir(origen[i]);
}

void FusionarListaCodigos(Vector<def_codigo_t> origen, Vector<def_codigo_t>& destino)
{
    const bool vacio = destino.NumElementos() == 0;
    for (int i = 0; i < origen.NumElementos(); ++i)
        if (vacio || !ExisteDefinicionEnVector(destino, origen[i]))
            destino.Anadir(origen[i]);
}

void CopiarListaNombres(Vector<int> origen, Vector<int>& destino)
{
    destino.FijarNumElementos(0);
    for (int i = 0; i < origen.NumElementos(); ++i)
        destino.Anadir(origen[i]);
}

int EsNombreFicheroValido(const char* codigo) { return std::strpbrk(codigo, "\\:?|") == nullptr ? 1 : 0; }
