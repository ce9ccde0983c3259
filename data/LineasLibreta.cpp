#include "data/LineasLibreta.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "compartido/CamposNumericos.h"
#include "data/FicheroLevantamiento.h"
#include "data/LineasFichero.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

// Why the readers would not take a line back as it was written.
enum class Defecto { Ninguno, Nombre, Valor, Codigo, Forma };

struct Revision {
    Defecto defecto = Defecto::Ninguno;
    std::string nombre;  // the record's name as written
    bool estacion = false;
    int valor = 0;       // Valor: which value after the name, from 0
    int limite = 0;      // Nombre, Codigo: the characters there is room for
};

constexpr int LONGITUD_NOMBRE_LIBRETA = static_cast<int>(sizeof(Lev_t::nombre)) - 1;
constexpr int LONGITUD_CODIGO_LIBRETA = static_cast<int>(sizeof(Lev_t::codigo)) - 1;
const char* const SEPARADORES_LIBRETA = " \t";

// Written as a number is (digits, a sign, a point), though none a reader takes.
bool EscritoComoNumero(std::string_view campo)
{
    return campo.find_first_not_of("0123456789.-+") == std::string_view::npos &&
           campo.find_first_of("0123456789") != std::string_view::npos;
}

// One line as the parser of the book cuts it: the name, then two values (a
// station) or four (a reading or point; the distance may be "-"), then the
// code up to the line's end.
Revision RevisarLineaLibreta(std::string_view texto)
{
    Revision r;
    std::string copia(texto);
    char* cursor = copia.data();
    const char* tipo = SiguienteCampo(cursor, SEPARADORES_LIBRETA);
    const char* nombre = SiguienteCampo(cursor, SEPARADORES_LIBRETA);
    r.nombre = nombre ? nombre : "";
    if (!tipo || std::strchr("SsEePp", tipo[0]) == nullptr || !nombre) {
        r.defecto = Defecto::Forma;
        return r;
    }
    r.estacion = tipo[0] == 'S' || tipo[0] == 's';
    if (static_cast<int>(r.nombre.size()) > LONGITUD_NOMBRE_LIBRETA) {
        r.defecto = Defecto::Nombre;
        r.limite = LONGITUD_NOMBRE_LIBRETA;
        return r;
    }
    char terminador = '\0';
    for (int k = 0; k < (r.estacion ? 2 : 4); ++k) {
        const char* campo = SiguienteCampo(cursor, SEPARADORES_LIBRETA, &terminador);
        double v = 0.0;
        if (campo && ((!r.estacion && k == 2 && std::strcmp(campo, "-") == 0) || LeerCampoReal(campo, v)))
            continue;
        r.defecto = campo && EscritoComoNumero(campo) ? Defecto::Valor : Defecto::Forma;
        r.valor = k;
        return r;
    }
    if (!r.estacion) {
        // The code follows the blank after the target height; a tab ends it.
        const std::string_view codigo = terminador != '\0' ? std::string_view(cursor) : std::string_view();
        if (codigo.find('\t') != std::string_view::npos) {
            r.defecto = Defecto::Forma;
            return r;
        }
        const int resto = static_cast<int>(texto.size() - codigo.size());
        const int cabe = std::min(LONGITUD_CODIGO_LIBRETA, LONGITUD_MAXIMA_LINEA_REGISTRO - resto);
        if (static_cast<int>(codigo.size()) > cabe) {
            r.defecto = Defecto::Codigo;
            r.limite = std::max(cabe, 0);
            return r;
        }
    }
    // Last, the line as the readers take it.
    LineasTexto lector(texto);
    LineaTexto linea;
    char buffer[LONGITUD_BUFFER_REGISTRO];
    Lev_t registro;
    if (!lector.Siguiente(linea) || !EsLineaRegistro(linea)) {
        r.defecto = Defecto::Forma;
        return r;
    }
    CopiarLineaRegistro(buffer, linea);
    if (!ParsearLevantamiento(registro, buffer))
        r.defecto = Defecto::Forma;
    return r;
}

// The value's heading in the field-book listing.
const char* TituloValor(bool estacion, int valor)
{
    static const int estaciones[2][2] = {{2, 8}, {10, 38}};
    static const int lecturas[4][2] = {{2, 82}, {2, 83}, {2, 84}, {1, 82}};
    const int* clave = estacion ? estaciones[valor] : lecturas[valor];
    return LeeMensaje(2, clave[0], clave[1]);
}

void AvisarRevision(const Revision& r)
{
    switch (r.defecto) {
    case Defecto::Nombre:
        MensajeError(2, 8, 151, r.nombre, r.limite);
        break;
    case Defecto::Codigo:
        MensajeError(2, 8, 152, r.nombre, r.limite);
        break;
    case Defecto::Valor:
        MensajeError(2, 8, 153, r.nombre, TituloValor(r.estacion, r.valor), VALOR_MAXIMO_CAMPO);
        break;
    case Defecto::Forma:
        AvisarLevantamientoNoEscribible(r.nombre.c_str());
        break;
    case Defecto::Ninguno:
        break;
    }
}

} // namespace

int LineasLibretaLegibles(std::string_view lineas)
{
    LineasTexto lector(lineas);
    LineaTexto linea;
    while (lector.Siguiente(linea)) {
        if (linea.texto.empty())
            continue;
        const Revision r = RevisarLineaLibreta(linea.texto);
        if (r.defecto != Defecto::Ninguno) {
            AvisarRevision(r);
            return 0;
        }
    }
    return 1;
}

std::string LineaEstacionLibreta(const char* estacion, double alturaAparato, double correccion, bool lineaVaciaAntes)
{
    return FormatearTexto("%sS %s %0.3lf %0.4lf\n", lineaVaciaAntes ? "\n" : "", estacion, alturaAparato, correccion);
}

std::string LineaEstacionReplanteoLibreta(const char* base, double alturaAparato)
{
    return FormatearTexto("S %s %0.3lf 0.000\n", base, alturaAparato);
}

std::string LineaLecturaLibreta(const char* objetivo, double horizontal, double vertical, double distancia,
                                double alturaPrisma, const char* codigo, int decimalesDistancia)
{
    const char* formato =
        decimalesDistancia == 4 ? "E %s %0.4lf %0.4lf %0.4lf %0.3lf" : "E %s %0.4lf %0.4lf %0.3lf %0.3lf";
    std::string linea = FormatearTexto(formato, objetivo, horizontal, vertical, distancia, alturaPrisma);
    if (codigo != nullptr)
        linea += FormatearTexto(" %s", codigo);
    return linea + "\n";
}

std::string LineaLecturaAngularLibreta(const char* objetivo, double horizontal, double vertical, double alturaPrisma)
{
    return FormatearTexto("E %s %0.4lf %0.4lf - %0.3lf\n", objetivo, horizontal, vertical, alturaPrisma);
}

std::string LineaPuntoLibreta(const char* nombre, double horizontal, double vertical, double distancia,
                              double alturaPrisma, const char* codigo)
{
    return FormatearTexto("P %s %0.4lf %0.4lf %0.3lf %0.3lf %s\n", nombre, horizontal, vertical, distancia,
                          alturaPrisma, codigo);
}

int AnadirLineasLibreta(const char* ruta, std::string_view lineas)
{
    if (!LineasLibretaLegibles(lineas))
        return LIBRETA_LINEA_RECHAZADA;
    // Only to learn that the book can be appended to (and to create it).
    if (!ostrel::platform::FileHandle(ruta, "ab"))
        return 0;
    return AnadirAlFichero(ruta, lineas) ? 1 : -1;
}

int ReemplazarUltimaLineaLibreta(const char* ruta, std::string_view anterior, std::string_view nueva)
{
    if (!LineasLibretaLegibles(nueva))
        return LIBRETA_LINEA_RECHAZADA;
    std::string contenido;
    if (!ostrel::platform::ReadFileContents(ruta, contenido))
        return 0;
    auto sinSalto = [](std::string_view t) {
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
            t.remove_suffix(1);
        return t;
    };
    // The last line and the line end after it, which the new line keeps.
    const std::string_view texto = sinSalto(contenido);
    const std::size_t corte = texto.find_last_of("\r\n");
    const std::size_t inicio = corte == std::string_view::npos ? 0 : corte + 1;
    if (texto.substr(inicio) != sinSalto(anterior))
        return LIBRETA_LINEA_NO_HALLADA;
    std::string nuevo = contenido.substr(0, inicio);
    nuevo.append(sinSalto(nueva));
    nuevo.append(contenido, texto.size(), std::string::npos);
    return ostrel::platform::ReplaceFileContents(ruta, nuevo) ? 1 : -1;
}
