#pragma once
// Record access shared by the chainage-keyed data kinds (superelevation,
// longitudinal profile, chainage-ordered sections): record i is the i-th
// record line of the record layer, parsed by the kind's own parser.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/LineasTexto.h"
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
// record does not parse before that. Never visits more records than
// ContarRegistros counts, so tables sized from it cannot overrun.
template <class Registro, class Visita>
int RecorrerRegistros(const char* ruta, ParserRegistro<Registro> parsear, Visita&& visitar)
{
    const int n = ContarRegistros(ruta);
    std::string datos;
    if (n < 0 || !ostrel::platform::ReadFileContents(ruta, datos))
        return 0;
    LineasTexto lineas(datos);
    LineaTexto l;
    int i = 0;
    std::string linea;
    while (i < n && lineas.Siguiente(l)) {
        // The record layer's rule: a line of at least 5 characters, no
        // comment, one reading piece, and ended by a line break.
        if (!l.conSalto || !l.CabeEnPieza() || l.texto.size() < 5 || l.texto[0] == '*')
            continue;
        linea.assign(l.texto);
        linea += '\n';
        Registro registro{};
        if (!parsear(&registro, linea.c_str()))
            return 0;
        if (!visitar(i++, registro))
            return 1;
    }
    return 1;
}

// Fills tabla[0 .. ContarRegistros-1]; 0 at a record that does not parse.
template <class Registro>
int LeerTablaConParser(Registro* tabla, const char* ruta, ParserRegistro<Registro> parsear)
{
    return RecorrerRegistros<Registro>(ruta, parsear, [&](int i, const Registro& r) {
        tabla[i] = r;
        return true;
    });
}

// Replaces the file's content; the old file stays whole when any line fails.
template <class Registro>
int EscribirTablaConFormato(const char* ruta, const Registro* tabla, int n, FormatoRegistro<Registro> formatear)
{
    ostrel::platform::AtomicFileWriter escritor(ruta);
    std::FILE* fichero = escritor.Open("wb");
    if (fichero == nullptr)
        return 0;
    char linea[1024];
    for (int i = 0; i < n; ++i) {
        formatear(linea, &tabla[i]);
        if (std::fputs(linea, fichero) < 0)
            return 0;
    }
    return escritor.Commit() ? 1 : 0;
}

// The record at or before a chainage given as text: the one within 0.0001,
// else the one before the first record beyond it (0 before the first
// record), else the last one; -10 and 0 for a missing, empty or unreadable file.
template <class Registro>
int BuscarPkAnteriorTabla(const char* pkTexto, const char* ruta, int* indice, ParserRegistro<Registro> parsear)
{
    *indice = -10;
    if (!ExisteFichero(ruta))
        return 0;
    const double x = std::atof(pkTexto);
    const int n = ContarRegistros(ruta);
    int encontrado = -10;
    const int leido = RecorrerRegistros<Registro>(ruta, parsear, [&](int i, const Registro& r) {
        if (std::fabs(r.pk - x) < 0.0001)
            encontrado = i;
        else if (x < r.pk)
            encontrado = i > 0 ? i - 1 : 0;
        else if (i == n - 1)
            encontrado = i;
        return encontrado == -10;
    });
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
    if (!ExisteFichero(ruta))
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

template <class Registro>
int LeerPkExtremosTabla(const char* ruta, double* primero, double* ultimo, ParserRegistro<Registro> parsear)
{
    const int n = ContarRegistros(ruta);
    if (n <= 0)
        return 0;
    Registro inicio, fin;
    if (!LeerRegistroConParser(ruta, 0, &inicio, parsear) || !LeerRegistroConParser(ruta, n - 1, &fin, parsear))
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
