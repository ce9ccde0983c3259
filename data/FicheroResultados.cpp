#include "data/FicheroResultados.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "platform/Sound.h"

namespace {

// A text field of the line may hold neither a tab nor a line break: either
// would shift the columns for the reader.
std::string CampoSeguro(const char* texto)
{
    std::string campo(texto);
    for (char& c : campo) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return campo;
}

std::string DosCifras(int valor)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, valor < 10 ? "0%d" : "%d", valor);
    return texto;
}

// Parses one results line: the time up to the first blank, then twelve
// columns each ended by one tab (the last may end the line instead).
int ParsearResultado(PuntoRes_t& r, std::string_view linea)
{
    std::memset(&r, 0, sizeof r);
    std::size_t inicio = linea.find_first_not_of(' ');
    if (inicio == std::string_view::npos)
        return 0;
    std::size_t blanco = linea.find(' ', inicio);
    if (blanco == std::string_view::npos)
        return 0;
    CopiarTexto(r.hora, linea.substr(inicio, blanco - inicio), 256);
    std::string_view resto = linea.substr(blanco + 1);
    std::string columnas[12];
    for (int k = 0; k < 12; ++k) {
        std::size_t tab = resto.find('\t');
        if (tab == std::string_view::npos) {
            if (k < 11)
                return 0;
            tab = resto.size();
        }
        columnas[k] = std::string(resto.substr(0, tab));
        resto = tab < resto.size() ? resto.substr(tab + 1) : std::string_view();
    }
    CopiarTexto(r.fecha, columnas[0], 256);
    CopiarTexto(r.descripcion, columnas[4], 256);
    CopiarTexto(r.notas, columnas[5], 256);
    // Every number column must be a number in full, else the line is no result.
    const struct {
        int columna;
        double* valor;
    } numeros[] = {{1, &r.xMedido}, {2, &r.yMedido},   {3, &r.zMedido},   {6, &r.xProyecto},
                   {7, &r.yProyecto}, {8, &r.zProyecto}, {9, &r.dx}, {10, &r.dy}, {11, &r.dz}};
    for (const auto& n : numeros)
        if (!LeerCampoReal(SinBlancos(columnas[n.columna]), *n.valor))
            return 0;
    return 1;
}

void TextosNoAbre(char* nota, char* mensaje, int n)
{
    std::strcpy(nota, LeeMensaje(0, 8, 84 + 2 * n));
    std::strcpy(mensaje, LeeMensaje(0, 8, 83 + 2 * n));
}

// First and second words of the notes.
void PalabrasNotas(const char* notas, std::string& primera, std::string& segunda)
{
    std::string texto(notas);
    char* cursor = texto.data();
    char* a = SiguienteCampo(cursor, " ");
    char* b = a ? SiguienteCampo(cursor, " ") : nullptr;
    primera = a ? a : "";
    segunda = b ? b : "";
}

int ListarReferencias(Vector<Cadena_t>& nombres, const char* clave, const char* ruta, char* nota, char* mensaje)
{
    nombres.Vaciar();
    Vector<PuntoRes_t> resultados;
    if (!LeerFicheroResultados(resultados, ruta, nota, mensaje))
        return 0;
    for (int i = 0; i < resultados.NumElementos(); ++i) {
        std::string primera, segunda;
        PalabrasNotas(resultados[i].notas, primera, segunda);
        if (CompararNombres(primera.c_str(), clave) == 0 && !segunda.empty())
            nombres.Anadir(Cadena_t(segunda.c_str()));
    }
    return 1;
}

// found = 1 when the notes of some result name `nombre` after `clave`.
int NombreReferenciado(int& encontrado, const char* nombre, const char* clave, const char* ruta, char* nota,
                       char* mensaje)
{
    Vector<Cadena_t> nombres;
    encontrado = 0;
    if (!ListarReferencias(nombres, clave, ruta, nota, mensaje))
        return 0;
    for (int i = 0; i < nombres.NumElementos(); ++i) {
        if (CompararNombres(nombres[i].Texto(), nombre) == 0)
            encontrado = 1;
    }
    return 1;
}

} // namespace

int GrabarResultadoReplanteo(PuntoRes_t& r)
{
    std::time_t ahora = std::time(nullptr);
    std::tm utc = *std::gmtime(&ahora);
    std::snprintf(r.fecha, sizeof r.fecha, "%2d/%2d/%2d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900);
    std::snprintf(r.hora, sizeof r.hora, "%s:%s:%s", DosCifras(utc.tm_hour).c_str(), DosCifras(utc.tm_min).c_str(),
                  DosCifras(utc.tm_sec).c_str());
    r.dx = r.xProyecto - r.xMedido;
    r.dy = r.yProyecto - r.yMedido;
    // Without a design height there is no difference to it: both hold the
    // mark of a value not known, as the data files write it.
    r.dz = r.zProyecto != COTA_PROYECTO_SIN_VALOR ? r.zProyecto - r.zMedido : COTA_PROYECTO_SIN_VALOR;
    std::string descripcion = CampoSeguro(r.descripcion);
    std::string notas = CampoSeguro(r.notas);
    char linea[LONGITUD_LINEA_FORMATEADA + 600];
    std::snprintf(linea, sizeof linea,
                  "%s %s\t%0.3lf\t%0.3lf\t%0.3lf\t%s\t%s\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t%0.3lf\t\n", r.hora,
                  r.fecha, r.xMedido, r.yMedido, r.zMedido, descripcion.c_str(), notas.c_str(), r.xProyecto,
                  r.yProyecto, r.zProyecto, r.dx, r.dy, r.dz);
    if (!RutaResultados[0]) {
        MensajeError(2, 8, 93);
        return 0;
    }
    // A results file that takes no line (read-only, a full disk) is told as
    // what it is: the result was not written.
    if (!AnadirAlFichero(RutaResultados, linea)) {
        MensajeError(2, 8, 269);
        return 0;
    }
    MessageBeep(MB_ICONQUESTION);  // the system sound of message type 32
    return 1;
}

int LeerFicheroResultados(Vector<PuntoRes_t>& resultados, const char* ruta, char* nota, char* mensaje)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas)) {
        TextosNoAbre(nota, mensaje, 0);
        return 0;
    }
    for (const LineaTexto& linea : lineas) {
        PuntoRes_t r;
        if (EsLineaRegistro(linea) && ParsearResultado(r, linea.texto))
            resultados.Anadir(r);
    }
    return 1;
}

int ListarReferenciasResultados(Vector<Cadena_t>& nombres, const char* ruta, char* nota, char* mensaje)
{
    return ListarReferencias(nombres, LeeMensaje(0, 3, 107), ruta, nota, mensaje);
}

int ListarReferenciasBaseResultados(Vector<Cadena_t>& nombres, const char* ruta, char* nota, char* mensaje)
{
    return ListarReferencias(nombres, LeeMensaje(0, 1, 82), ruta, nota, mensaje);
}

int PuntoReferenciadoEnResultados(int& encontrado, const char* nombre, const char* ruta, char* nota,
                                  char* mensaje)
{
    return NombreReferenciado(encontrado, nombre, LeeMensaje(0, 3, 107), ruta, nota, mensaje);
}

int ExisteCodigoEnLista(int& encontrado, const char* nombre, const char* ruta, char* nota, char* mensaje)
{
    return NombreReferenciado(encontrado, nombre, LeeMensaje(0, 1, 82), ruta, nota, mensaje);
}

int ExisteReferenciaResultados(const char* texto, const Vector<PuntoRes_t>& resultados)
{
    for (int i = 0; i < resultados.NumElementos(); ++i) {
        std::string primera, segunda;
        PalabrasNotas(resultados[i].notas, primera, segunda);
        if (CompararNombres(primera.c_str(), texto) == 0)
            return 1;
    }
    return 0;
}

int EsFicheroResultadosVacio(int& vacio, const char* ruta, char* nota, char* mensaje)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas)) {
        TextosNoAbre(nota, mensaje, 1);
        return 0;
    }
    // Empty when the first line is empty; one line without a break is a
    // line like any other and holds a result.
    vacio = lineas.empty() || lineas[0].texto.empty();
    return 1;
}
