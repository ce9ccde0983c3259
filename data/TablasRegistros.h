#pragma once
// Record access shared by the chainage-keyed data kinds (superelevation,
// longitudinal profile, chainage-ordered sections): record i is the i-th
// record line of the record layer, parsed by the kind's own parser.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/LineasTexto.h"
#include "data/LineasFichero.h"
#include "data/LineasNoLeidas.h"
#include "data/RegistrosFichero.h"
#include "data/UtilidadesFichero.h"
#include "platform/Files.h"

template <class Registro>
using ParserRegistro = int (*)(Registro*, const char*);
template <class Registro>
using FormatoRegistro = int (*)(char*, const Registro*);

template <class Registro>
int LeerRegistroConParser(const char* ruta, int indice, Registro* registro, ParserRegistro<Registro> parsear)
{
    char linea[256];
    if (indice < 0 || !LeerLineaRegistro(linea, ruta, indice))
        return 0;
    return parsear(registro, linea);
}

// Visits the records of a file in order in one pass, as LeerRegistro would
// give them one by one: `visitar(i, registro)` answers false to stop. 1 when
// the visit ran through or was stopped, 0 when the file cannot be read or a
// record does not parse before that. With `noLeidas` given, the visit ends
// at such a record all the same, but the rest of the file is looked through
// so that every record line that does not parse is noted there (line
// numbers from 1), and the user can be told them all at once. The file is
// read once: the records visited are the record lines ContarRegistros
// counts, so tables sized from it cannot overrun.
template <class Registro, class Visita>
int RecorrerRegistros(const char* ruta, ParserRegistro<Registro> parsear, Visita&& visitar,
                      LineasNoLeidas* noLeidas = nullptr)
{
    std::string datos;
    if (ruta == nullptr || ruta[0] == '\0' || !ostrel::platform::ReadFileContents(ruta, datos))
        return 0;
    LineasTexto lineas(datos);
    LineaTexto l;
    int i = 0;
    int numeroLinea = 0;
    bool conMala = false;
    std::string linea;
    while (lineas.Siguiente(l)) {
        ++numeroLinea;
        if (!EsLineaRegistro(l))
            continue;
        linea.assign(l.texto);
        linea += '\n';
        Registro registro{};
        if (!parsear(&registro, linea.c_str())) {
            if (noLeidas == nullptr)
                return 0;
            noLeidas->Anotar(numeroLinea);
            conMala = true;
            continue;
        }
        if (!conMala && !visitar(i++, registro))
            return 1;
    }
    return conMala ? 0 : 1;
}

// Fills tabla[0 .. ContarRegistros-1] of a table of `capacidad` records; at
// a record that does not parse the user is told which line it is and the
// answer is 0 (with `noLeidas` given, every such line goes there instead,
// for the caller to tell). A file that holds more records than the table
// (it grew since the caller counted it) answers 0 with nothing written past
// the table.
template <class Registro>
int LeerTablaConParser(Registro* tabla, const char* ruta, ParserRegistro<Registro> parsear, int capacidad,
                       LineasNoLeidas* noLeidas = nullptr)
{
    LineasNoLeidas malas;
    bool cabe = true;
    const int leido = RecorrerRegistros<Registro>(
        ruta, parsear,
        [&](int i, const Registro& r) {
            cabe = i < capacidad;
            if (cabe)
                tabla[i] = r;
            return cabe;
        },
        &malas);
    if (noLeidas)
        *noLeidas = malas;
    else if (malas.Cuantas() > 0)
        AvisarLineaNoValida(ruta, malas.Primera());
    return leido && cabe ? 1 : 0;
}

// Replaces the file's records with the table's, keeping the lines that are
// no records (comments, headings) and the bytes of unchanged records, as
// every rewrite of a user's file does (ReescribirConservando). When the
// write fails the old file stays whole and the user is told.
template <class Registro>
int EscribirTablaConFormato(const char* ruta, const Registro* tabla, int n, FormatoRegistro<Registro> formatear,
                            ParserRegistro<Registro> parsear)
{
    char linea[1024];
    std::vector<std::string> claves(n > 0 ? n : 0);
    for (int j = 0; j < n; ++j) {
        formatear(linea, &tabla[j]);
        claves[j] = linea;
    }
    std::string buffer;
    const auto reconocer = [&](const LineaTexto& l, std::string& clave) {
        if (!EsLineaRegistro(l))
            return 0;
        buffer.assign(l.texto);
        buffer += '\n';
        Registro registro{};
        if (!parsear(&registro, buffer.c_str()))
            return 0;
        formatear(linea, &registro);
        clave = linea;
        return 1;
    };
    if (!ReescribirConservando(ruta, claves, [&](int j) { return claves[j]; }, reconocer)) {
        MensajeError(2, 8, 110, ruta);
        return 0;
    }
    return 1;
}

// The record at or before a chainage given as text: the one within 0.0001,
// else the one before the first record beyond it (0 before the first
// record), else the last one; -10 and 0 for a missing, empty or unreadable
// file or a chainage text that is not a number.
template <class Registro>
int BuscarPkAnteriorTabla(const char* pkTexto, const char* ruta, int* indice, ParserRegistro<Registro> parsear)
{
    *indice = -10;
    double x;
    if (!ExisteFichero(ruta) || !LeerCampoReal(SinBlancos(pkTexto), x))
        return 0;
    int encontrado = -10;
    int visitados = 0;
    const int leido = RecorrerRegistros<Registro>(ruta, parsear, [&](int i, const Registro& r) {
        visitados = i + 1;
        if (std::fabs(r.pk - x) < 0.0001)
            encontrado = i;
        else if (x < r.pk)
            encontrado = i > 0 ? i - 1 : 0;
        return encontrado == -10;
    });
    if (leido && encontrado == -10 && visitados > 0)
        encontrado = visitados - 1;  // beyond the last record: the last one
    if (!leido || encontrado == -10)
        return 0;
    *indice = encontrado;
    return 1;
}

// First record within 0.0001 of the chainage (a difference of exactly 0.0001
// still matches); -10 and 0 when none, 0 with the index untouched when a
// record cannot be read.
template <class Registro>
int BuscarPkExactoTabla(double pk, const char* ruta, int* indice, ParserRegistro<Registro> parsear)
{
    if (!ExisteFichero(ruta) || !std::isfinite(pk))
        return 0;
    int encontrado = -10;
    const int leido = RecorrerRegistros<Registro>(ruta, parsear, [&](int i, const Registro& r) {
        // A difference written as 0.0001 must still match after binary rounding.
        if (std::fabs(pk - r.pk) <= 0.0001 + 1e-9)
            encontrado = i;
        return encontrado == -10;
    });
    if (!leido)
        return 0;
    *indice = encontrado;
    return encontrado != -10;
}

// The chainages of the first and last records, in one read of the file;
// the records between them need not parse.
template <class Registro>
int LeerPkExtremosTabla(const char* ruta, double* primero, double* ultimo, ParserRegistro<Registro> parsear)
{
    std::string datos;
    if (ruta == nullptr || ruta[0] == '\0' || !ostrel::platform::ReadFileContents(ruta, datos))
        return 0;
    LineasTexto lineas(datos);
    LineaTexto l;
    std::string_view primera, ultima;
    bool hay = false;
    while (lineas.Siguiente(l)) {
        if (!EsLineaRegistro(l))
            continue;
        if (!hay)
            primera = l.texto;
        ultima = l.texto;
        hay = true;
    }
    if (!hay)
        return 0;
    Registro inicio, fin;
    std::string linea(primera);
    linea += '\n';
    if (!parsear(&inicio, linea.c_str()))
        return 0;
    linea.assign(ultima);
    linea += '\n';
    if (!parsear(&fin, linea.c_str()))
        return 0;
    *primero = inicio.pk;
    *ultimo = fin.pk;
    return 1;
}

// The record-layer operations of a kind whose records are keyed by chainage.
template <class Registro, ParserRegistro<Registro> Parsear, FormatoRegistro<Registro> Formatear>
struct OperacionesPorPk {
    static int ParsearLinea(void* registro, const char* linea, const char*)
    {
        return Parsear(static_cast<Registro*>(registro), linea);
    }
    static int FormatearLinea(std::string& texto, const void* registro)
    {
        char linea[1024];
        if (!Formatear(linea, static_cast<const Registro*>(registro)))
            return 0;
        texto += linea;
        return 1;
    }
    static int MismoPk(const void* a, const void* b)
    {
        return static_cast<const Registro*>(a)->pk == static_cast<const Registro*>(b)->pk;
    }
    static constexpr OperacionesTipoFichero Tabla()
    {
        return {static_cast<int>(sizeof(Registro)), ParsearLinea, FormatearLinea, MismoPk};
    }
};
