#include "road/Transversal.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "geometria/Geometria.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/CamposLinea.h"
#include "data/RegistrosFichero.h"
#include "data/UtilidadesFichero.h"
#include "platform/Files.h"

namespace {

constexpr int TAMANO_BLOQUE = 128;
constexpr double TOLERANCIA_REEMPLAZO = 0.001;  // chainage of the section a replacement removes

// Reads a file line by line, whatever the line's length, keeping the byte
// offset of each line's start. A last line without a line break is a line.
class LectorLineas {
public:
    explicit LectorLineas(std::FILE* fichero, long posicion = 0) : fichero_(fichero), posicion_(posicion) {}

    // The next line without its line break; false at the end of the file.
    bool Leer(std::string& linea)
    {
        linea.clear();
        inicio_ = posicion_;
        char trozo[4096];
        while (std::fgets(trozo, sizeof trozo, fichero_) != nullptr) {
            const std::size_t n = std::strlen(trozo);
            posicion_ += static_cast<long>(n);
            linea.append(trozo, n);
            if (n > 0 && trozo[n - 1] == '\n') {
                linea.pop_back();
                return true;
            }
        }
        return !linea.empty();
    }

    long InicioUltimaLinea() const { return inicio_; }

private:
    std::FILE* fichero_;
    long posicion_;
    long inicio_ = 0;
};

bool PrimerCampo(const std::string& linea, double* valor)
{
    const char* cursor = linea.c_str();
    const std::string_view campo = SiguienteCampo(cursor);
    if (campo.empty())
        return false;
    *valor = ValorCampo(campo);
    return true;
}

bool MenorPkDesplazamiento(const perfilpk_t& a, const perfilpk_t& b)
{
    if (a.pk != b.pk)
        return a.pk < b.pk;
    return a.desplazamiento < b.desplazamiento;
}

int ParsearLinea(void* registro, const char* linea, const char*)
{
    return ParsearPuntoTransversal(static_cast<perfilpk_t*>(registro), linea);
}

int FormatearLinea(std::string& texto, const void* registro)
{
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    FormatearPuntoTransversal(linea, static_cast<const perfilpk_t*>(registro));
    texto += linea;
    return 1;
}

void TextosPunto(std::string textos[4], const perfilpk_t& punto)
{
    textos[0] = TextoDecimal(punto.pk);
    textos[1] = TextoDecimal(punto.desplazamiento);
    textos[2] = TextoDecimal(punto.cota);
    textos[3] = punto.codigo;
}

} // namespace

// Points of cross-section files have no key: no point "already exists".
const OperacionesTipoFichero OperacionesTransversal{static_cast<int>(sizeof(perfilpk_t)), ParsearLinea,
                                                    FormatearLinea, nullptr};

void TitulosColumnasTransversal(std::string titulos[7])
{
    titulos[0] = LeeMensaje(0, 6, 126);
    titulos[1] = LeeMensaje(0, 6, 183);
    titulos[2] = LeeMensaje(0, 6, 184);
    titulos[3] = LeeMensaje(0, 6, 139);
    for (int i = 4; i < 7; ++i)
        titulos[i].clear();
}

int MostrarPuntoTransversal(std::string textos[4], const char* ruta, int indice)
{
    perfilpk_t punto;
    if (!LeerRegistro(ruta, TIPO_TRANSVERSAL, &punto, indice))
        return 0;
    TextosPunto(textos, punto);
    return 1;
}

int Transversal::MostrarPunto(std::string textos[4], int i)
{
    if (i < 0 || i >= puntos.NumElementos())
        return 0;
    TextosPunto(textos, puntos[i]);
    return 1;
}

int ParsearPuntoTransversal(perfilpk_t* punto, const char* linea)
{
    double valores[3];
    if (!ParsearCamposPuntoSeccion(linea, valores, punto->codigo, sizeof punto->codigo))
        return 0;
    punto->pk = valores[0];
    punto->desplazamiento = valores[1];
    punto->cota = valores[2];
    return 1;
}

int FormatearPuntoTransversal(char* texto, const perfilpk_t* punto)
{
    std::snprintf(texto, LONGITUD_PUNTO_TRANSVERSAL, "%8.3lf %8.3lf %8.3lf %s\n", punto->pk, punto->desplazamiento,
                  punto->cota, punto->codigo);
    return 1;
}

int CompararXY(const void* a, const void* b)
{
    const auto& pa = *static_cast<const perfilpk_t*>(a);
    const auto& pb = *static_cast<const perfilpk_t*>(b);
    if (MenorPkDesplazamiento(pa, pb))
        return -1;
    return MenorPkDesplazamiento(pb, pa) ? 1 : 0;
}

void OrdenarPuntosTransversal(perfilpk_t* puntos, int n)
{
    if (puntos != nullptr && n > 1)
        std::stable_sort(puntos, puntos + n, MenorPkDesplazamiento);
}

std::string RutaIndiceTransversal(const char* ruta)
{
    std::string indice = ruta;
    if (indice.size() < 3)
        return {};
    indice.replace(indice.size() - 3, 3, "bin");
    // A file already named "...bin" would be overwritten by its own index.
    if (MismoTextoSinMayusculas(indice, ruta))
        return {};
    return indice;
}

int PkExtremosTransversales(const char* ruta, double* primero, double* ultimo)
{
    Transversal transversal;
    if (transversal.Leer(ruta) <= 0)
        return 0;
    *primero = transversal.PrimerPk();
    *ultimo = transversal.UltimoPk();
    return 1;
}

Transversal::Transversal() : indice(TAMANO_BLOQUE), puntos(TAMANO_BLOQUE) {}

Transversal::Transversal(const Transversal& otro) : indice(otro.indice), puntos(otro.puntos) {}

Transversal& Transversal::operator=(const Transversal& otro)
{
    if (this != &otro) {
        indice = otro.indice;
        puntos = otro.puntos;
    }
    return *this;
}

Transversal::~Transversal() = default;

int Transversal::Asignar(Transversal otro)
{
    *this = otro;
    return 1;
}

int Transversal::Leer(const char* ruta)
{
    std::FILE* fichero = ostrel::platform::OpenFile(ruta, "rb");
    if (fichero == nullptr)
        return 0;
    puntos.Reiniciar();
    LectorLineas lector(fichero);
    std::string linea;
    int leidos = 0;
    perfilpk_t punto;
    while (lector.Leer(linea)) {
        if (ParsearPuntoTransversal(&punto, linea.c_str())) {
            puntos.Anadir(punto);
            ++leidos;
        }
    }
    std::fclose(fichero);
    return leidos;
}

int Transversal::Escribir(const char* ruta)
{
    ostrel::platform::AtomicFileWriter escritor(ruta);
    std::FILE* fichero = escritor.Open("wb");
    if (fichero == nullptr)
        return 0;
    char linea[LONGITUD_PUNTO_TRANSVERSAL];
    for (int i = 0; i < puntos.NumElementos(); ++i) {
        FormatearPuntoTransversal(linea, &puntos[i]);
        if (std::fputs(linea, fichero) < 0)
            return 0;
    }
    return escritor.Commit() ? 1 : 0;
}

void Transversal::Ordenar()
{
    perfilpk_t* inicio = puntos.HacerContiguo();
    if (inicio != nullptr)
        std::sort(inicio, inicio + puntos.NumElementos(), MenorPkDesplazamiento);
}

// A section is a run of lines whose first fields hold the same chainage
// (lines without a field belong to no section). Its entry points at its
// first line and counts its lines that hold a field.
int Transversal::CrearIndice(const char* ruta)
{
    std::FILE* fichero = ostrel::platform::OpenFile(ruta, "rb");
    if (fichero == nullptr)
        return 0;
    indice.Reiniciar();
    LectorLineas lector(fichero);
    std::string linea;
    postra_t seccion{0, 0, 0};
    bool abierta = false;
    bool cabe = true;
    while (lector.Leer(linea)) {
        double pk;
        if (PrimerCampo(linea, &pk)) {
            if (!abierta || pk != seccion.pk) {
                if (abierta)
                    indice.Anadir(seccion);
                if (lector.InicioUltimaLinea() > INT32_MAX)
                    cabe = false;
                seccion = {pk, static_cast<std::int32_t>(lector.InicioUltimaLinea()), 0};
                abierta = true;
            }
            ++seccion.cuenta;
        }
    }
    if (abierta)
        indice.Anadir(seccion);
    std::fclose(fichero);
    if (!cabe)
        return 0;

    const std::string rutaIndice = RutaIndiceTransversal(ruta);
    if (rutaIndice.empty())
        return 0;
    ostrel::platform::AtomicFileWriter escritor(rutaIndice);
    std::FILE* bin = escritor.Open("wb");
    if (bin == nullptr)
        return 0;
    for (int i = 0; i < indice.NumElementos(); ++i) {
        unsigned char registro[16];
        const postra_t& entrada = indice[i];
        std::memcpy(registro, &entrada.pk, 8);
        std::memcpy(registro + 8, &entrada.posicion, 4);
        std::memcpy(registro + 12, &entrada.cuenta, 4);
        if (std::fwrite(registro, sizeof registro, 1, bin) != 1)
            return 0;
    }
    return escritor.Commit() ? 1 : 0;
}

int Transversal::LeerIndice(const char* ruta)
{
    indice.Reiniciar();
    const std::string rutaIndice = RutaIndiceTransversal(ruta);
    if (rutaIndice.empty())
        return 0;
    std::FILE* bin = ostrel::platform::OpenFile(rutaIndice, "rb");
    if (bin == nullptr)
        return 0;
    unsigned char registro[16];
    while (std::fread(registro, sizeof registro, 1, bin) == 1) {
        postra_t entrada;
        std::memcpy(&entrada.pk, registro, 8);
        std::memcpy(&entrada.posicion, registro + 8, 4);
        std::memcpy(&entrada.cuenta, registro + 12, 4);
        indice.Anadir(entrada);
    }
    std::fclose(bin);
    return 1;
}

// Reads the entry's count of lines that hold a field: a blank line inside a
// section does not use up the count, so its last point is read too. The
// index comes from a file that may be stale: the entry must point at the
// start of a line of its own chainage, and the read stops at a line of
// another chainage rather than mixing sections.
int Transversal::LeerSeccionDeEntrada(Vector<perfilpk_t>& destino, const char* ruta, int entrada)
{
    const postra_t seccion = indice[entrada];
    if (seccion.posicion < 0 || seccion.cuenta <= 0)
        return 0;
    std::FILE* fichero = ostrel::platform::OpenFile(ruta, "rb");
    if (fichero == nullptr)
        return 0;
    bool inicioDeLinea = seccion.posicion == 0;
    if (!inicioDeLinea && std::fseek(fichero, seccion.posicion - 1, SEEK_SET) == 0)
        inicioDeLinea = std::fgetc(fichero) == '\n';
    if (!inicioDeLinea || std::fseek(fichero, seccion.posicion, SEEK_SET) != 0) {
        std::fclose(fichero);
        return 0;
    }
    LectorLineas lector(fichero, seccion.posicion);
    std::string linea;
    bool primera = true;
    perfilpk_t punto;
    for (int leidas = 0; leidas < seccion.cuenta && lector.Leer(linea);) {
        double pk;
        if (!PrimerCampo(linea, &pk))
            continue;
        ++leidas;
        if (pk != seccion.pk) {
            if (primera) {
                std::fclose(fichero);
                return 0;
            }
            break;
        }
        primera = false;
        if (ParsearPuntoTransversal(&punto, linea.c_str()))
            destino.Anadir(punto);
    }
    std::fclose(fichero);
    return primera ? 0 : 1;
}

int Transversal::LeerSeccion(Vector<perfilpk_t>& destino, const char* ruta, double pk)
{
    const int n = indice.NumElementos();
    if (n == 0 || pk < indice[0].pk || pk > indice[n - 1].pk)
        return 0;
    for (int i = 0; i < n; ++i)
        if (indice[i].pk == pk)
            return LeerSeccionDeEntrada(destino, ruta, i);
    return 0;
}

int Transversal::LeerSeccionCercana(Vector<perfilpk_t>& destino, const char* ruta, double pk)
{
    const int n = indice.NumElementos();
    if (n == 0)
        return 0;
    int elegida = 0;
    if (pk < indice[0].pk) {
        elegida = 0;
    } else if (pk > indice[n - 1].pk) {
        elegida = n - 1;
    } else {
        for (int i = 0; i < n; ++i) {
            if (indice[i].pk == pk) {
                elegida = i;
                break;
            }
            if (indice[i].pk > pk) {
                const bool estaMasCerca = i > 0 && indice[i].pk - pk < pk - indice[i - 1].pk;
                elegida = (i == 0 || estaMasCerca) ? i : i - 1;
                break;
            }
        }
    }
    return LeerSeccionDeEntrada(destino, ruta, elegida);
}

double Transversal::PkSeccion(int i)
{
    if (indice.NumElementos() == 0)
        return 0;
    return indice[i].pk;
}

int Transversal::NumeroSecciones() const
{
    return indice.NumElementos();
}

int Transversal::ReemplazarSeccionEnPk(Vector<perfilpk_t>& nuevos, double pk, const char* ruta)
{
    // A file that is there but cannot be read must not be replaced by one section.
    if (ostrel::platform::FileExists(ruta) && !ExisteFichero(ruta))
        return 0;
    Leer(ruta);
    if (nuevos.NumElementos() > 0)
        pk = nuevos[0].pk;
    for (int i = puntos.NumElementos() - 1; i >= 0; --i)
        if (std::fabs(puntos[i].pk - pk) < TOLERANCIA_REEMPLAZO)
            puntos.Eliminar(i, 1);
    for (int i = 0; i < nuevos.NumElementos(); ++i)
        puntos.Anadir(nuevos[i]);
    Ordenar();
    if (!Escribir(ruta))
        return 0;
    return CrearIndice(ruta);
}

int Transversal::ReemplazarSeccion(Vector<perfilpk_t>& nuevos, const char* ruta)
{
    if (nuevos.NumElementos() == 0)
        return 1;
    return ReemplazarSeccionEnPk(nuevos, nuevos[0].pk, ruta);
}

int Transversal::EliminarPunto(int i)
{
    puntos.Eliminar(i, 1);
    return 1;
}
