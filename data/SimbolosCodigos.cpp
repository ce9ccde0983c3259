/*
 * Gives points and bases the symbol, attribute and layer their codes call for. AsignacionSimbolos
 * must first load its tables with Leer; Aplicar then splits a code list, trims each code and
 * searches the symbols for it. The two vector functions share one loaded assignment across all
 * elements and collect a layer for each, while AsignarSimboloPunto loads the tables for a single
 * point and reports the matched code instead of a layer.
 */
#include "data/SimbolosCodigos.h"

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/Rutas.h"
#include "data/BibliotecaCodigos.h"
#include "data/LineasFichero.h"

namespace {

// The first piece of the text between the separators; the text unchanged
// when it holds only separators.
void QuitarMarca(char* texto, const char* marca)
{
    // An empty marca turns off the whole trimming, commas and tabs included.
    if (marca[0] == '\0')
        return;
    const std::string separadores = std::string(",\t\r\n") + marca;
    const char* inicio = texto + std::strspn(texto, separadores.c_str());
    if (*inicio == '\0')
        return;
    // Each character of marca separates on its own. With marca "-", the text ",-AB-1" is entered
    // at "AB-1", n is 2 and "AB" remains. memmove is needed because the piece moves within the
    // same buffer.
    const std::size_t n = std::strcspn(inicio, separadores.c_str());
    std::memmove(texto, inicio, n);
    texto[n] = '\0';
}

} // namespace

// The library and the symbols file are read once per assignment, not once
// per code: projects hold tens of thousands of points.
bool AsignacionSimbolos::Leer(const char* rutaBiblioteca)
{
    char rutaSimbolos[512];
    // The symbols file's path is the library's with its ending changed to "smb".
    CopiarTexto(rutaSimbolos, rutaBiblioteca, sizeof rutaSimbolos - 1);
    SustituirFinal(rutaSimbolos, "smb");
    // Only the symbols file is required. The library's result is not checked, and without a
    // configuration marca keeps the value it had.
    if (!LeerFicheroSimbolos(simbolos, rutaSimbolos))
        return false;
    int cuantos = 0;
    LeerBibliotecaCodigos(cuantos, biblioteca, rutaBiblioteca);
    Configuracion_t configuracion;
    if (CargarConfiguracion(&configuracion))
        CopiarTexto(marca, configuracion.SufCodigo, sizeof marca - 1);
    for (int i = 0; i < simbolos.NumElementos(); i++) {
        // Trimmed once here, as Aplicar trims the codes it looks up, so that both sides compare
        // alike.
        RecortarCodigo(simbolos[i].codigo);
        RecortarCodigo(simbolos[i].simbolo);
        RecortarCodigo(simbolos[i].atributo);
    }
    return true;
}

void AsignacionSimbolos::Capa(const char* codigo, char* capa) const
{
    capa[0] = '\0';
    // Searched from the end, so of several definitions of one code the last wins. With none, capa
    // stays empty.
    for (int i = biblioteca.NumElementos() - 1; i >= 0; i--) {
        const def_codigo_t& d = biblioteca.ElementoConst(i);
        if (CompararNombres(d.codigo, codigo) == 0) {
            CopiarTexto(capa, d.capa, 255);
            return;
        }
    }
}

// Each code with a symbol overwrites the result of the one before: if the first and third of three
// codes are in the table, the third's symbol remains. Within the table the first entry for a code
// wins. When no code matches, the outputs keep what they held.
void AsignacionSimbolos::Aplicar(const char* lista, char* simbolo, std::size_t tamanoSimbolo, char* atributo,
                                 std::size_t tamanoAtributo, codigo_t& capa, char* codigoAsignado) const
{
    Vector<codigo_t> codigos(128);
    SepararListaCodigos(lista, codigos);
    for (int c = 0; c < codigos.NumElementos(); c++) {
        char codigo[256];
        CopiarTexto(codigo, codigos[c].texto, sizeof codigo - 1);
        RecortarCodigo(codigo);
        QuitarMarca(codigo, marca);
        for (int s = 0; s < simbolos.NumElementos(); s++) {
            const Simbolo_t& asignado = simbolos.ElementoConst(s);
            if (CompararNombres(asignado.codigo, codigo) != 0)
                continue;
            CopiarTexto(simbolo, asignado.simbolo, tamanoSimbolo - 1);
            CopiarTexto(atributo, asignado.atributo, tamanoAtributo - 1);
            // A caller that asks for the code gets it in place of the layer, and capa is left
            // alone. Otherwise a code that has a symbol but no library entry ends with an empty
            // layer.
            if (codigoAsignado != nullptr)
                CopiarTexto(codigoAsignado, codigo, 255);
            else
                Capa(codigo, capa.texto);
            break;
        }
    }
}

void AsignacionSimbolos::Asignar(const char* lista, char* simbolo, std::size_t tamanoSimbolo, char* atributo,
                                 std::size_t tamanoAtributo, codigo_t& capa) const
{
    // The whole list stands as the layer until a code with a symbol replaces it, so elements
    // without a match keep their code text as layer.
    CopiarTexto(capa.texto, lista, sizeof capa.texto - 1);
    if (lista[0] != '\0')
        Aplicar(lista, simbolo, tamanoSimbolo, atributo, tamanoAtributo, capa);
}

void AsignarSimbolosPuntos(Vector<Pun_t>& puntos, const char* rutaBiblioteca, Vector<codigo_t>& capas)
{
    // Emptied before the reading, so a failure leaves no layers of an earlier call; the points'
    // symbols then stay as they were.
    capas.Reiniciar();
    AsignacionSimbolos asignacion;
    if (!asignacion.Leer(rutaBiblioteca))
        return;
    for (int i = 0; i < puntos.NumElementos(); i++) {
        Pun_t& p = puntos[i];
        codigo_t capa{};
        asignacion.Asignar(p.codigo, p.simbolo, sizeof p.simbolo, p.atributoSimbolo, sizeof p.atributoSimbolo, capa);
        // Added for points without a code or a match too, so that layer i belongs to point i.
        capas.Anadir(capa);
    }
}

void AsignarSimbolosBases(Vector<Bse_t>& bases, const char* rutaBiblioteca, Vector<codigo_t>& capas)
{
    capas.Reiniciar();
    AsignacionSimbolos asignacion;
    if (!asignacion.Leer(rutaBiblioteca))
        return;
    for (int i = 0; i < bases.NumElementos(); i++) {
        Bse_t& b = bases[i];
        codigo_t capa{};
        // For a base, texto takes the part of the code list.
        asignacion.Asignar(b.texto, b.simbolo, sizeof b.simbolo, b.atributoSimbolo, sizeof b.atributoSimbolo, capa);
        capas.Anadir(capa);
    }
}

void AsignarSimboloPunto(Pun_t& punto, const char* rutaBiblioteca, char* codigoAsignado)
{
    // Cleared first because Aplicar writes only on a match; a symbol from an earlier code would
    // otherwise remain.
    punto.simbolo[0] = '\0';
    punto.atributoSimbolo[0] = '\0';
    codigoAsignado[0] = '\0';
    AsignacionSimbolos asignacion;
    // A point without a code is answered without reading any file.
    if (punto.codigo[0] == '\0' || !asignacion.Leer(rutaBiblioteca))
        return;
    // Aplicar requires a layer argument but does not write it when codigoAsignado is given.
    codigo_t sinUso{};
    asignacion.Aplicar(punto.codigo, punto.simbolo, sizeof punto.simbolo, punto.atributoSimbolo,
                       sizeof punto.atributoSimbolo, sinUso, codigoAsignado);
}
