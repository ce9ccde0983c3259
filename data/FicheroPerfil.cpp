/*
 * Keeps chainage and elevation records with a label, and finds the elevation at a chainage.
 * ParsearPerfil and FormatearPerfil define the line format and are passed to the shared helpers
 * that read, search and write files. Records can be read into a table sized by the caller or added
 * to a growing Vector, which gets back its former count if the read fails. InterpolarCotaPerfil
 * works on a table already in memory and never opens a file.
 */
#include "data/FicheroPerfil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "data/TablasRegistros.h"
#include "geometria/Geometria.h"

namespace {

constexpr double VALOR_VACIO_PERFIL = -99999999.0;

int LeerPerfil(const char* ruta, int indice, Lon_t* perfil)
{
    return LeerRegistroConParser(ruta, indice, perfil, ParsearPerfil);
}

} // namespace

const OperacionesTipoFichero OperacionesPerfil = OperacionesPorPk<Lon_t, ParsearPerfil, FormatearPerfil>::Tabla();

int ParsearPerfil(Lon_t* perfil, const char* linea)
{
    // The label is emptied before anything is checked, so it is a valid string even when the line
    // is refused; chainage and elevation change only once both have parsed.
    perfil->texto[0] = '\0';
    const char* cursor = linea;
    const std::string_view pk = SiguienteCampo(cursor);
    const std::string_view cota = SiguienteCampo(cursor);
    double valorPk, valorCota;
    if (!ValorCampo(pk, valorPk) || !ValorCampo(cota, valorCota))
        return 0;
    perfil->pk = valorPk;
    perfil->cota = valorCota;
    CopiarCampo(perfil->texto, sizeof perfil->texto, SiguienteCampo(cursor));
    return 1;
}

int FormatearPerfil(char* texto, const Lon_t* perfil)
{
    // Numbers are rounded to three decimals, so 12.3456 is written as 12.346. An empty label
    // leaves a blank before the line break.
    std::sprintf(texto, "%0.3lf %0.3lf %s\n", perfil->pk, perfil->cota, perfil->texto);
    return 1;
}

int PerfilEscribible(const Lon_t& perfil)
{
    const auto linea = [](const Lon_t& p) {
        char texto[LONGITUD_LINEA_FORMATEADA];
        FormatearPerfil(texto, &p);
        return std::string(texto);
    };
    // The line is parsed and formatted again to see whether it survives. A label of two words
    // reads back as its first word only, so the second line differs; rounded decimals give the
    // same text again and pass.
    if (LineaRegistroReleible(linea(perfil), [&linea](char* texto) {
            Lon_t leido;
            return ParsearPerfil(&leido, texto) ? linea(leido) : std::string();
        }))
        return 1;
    AvisarPerfilNoEscribible(perfil.pk);
    return 0;
}

void AvisarPerfilNoEscribible(double pk)
{
    MensajeError(2, 8, 143, pk, LONGITUD_MAXIMA_LINEA_REGISTRO);
}

int CompararPerfilesPorPk(const void* a, const void* b)
{
    const double pa = static_cast<const Lon_t*>(a)->pk, pb = static_cast<const Lon_t*>(b)->pk;
    // Comparing instead of subtracting keeps chainages less than a unit apart in order, since the
    // result is an int.
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void InicializarPerfil(Lon_t* perfil)
{
    perfil->pk = VALOR_VACIO_PERFIL;
    perfil->cota = VALOR_VACIO_PERFIL;
    perfil->texto[0] = '\0';
}

int BuscarPkAnteriorPerfil(const char* pkTexto, const char* ruta, int* indice)
{
    return BuscarPkAnteriorTabla<Lon_t>(pkTexto, ruta, indice, ParsearPerfil);
}

int BuscarPkExactoPerfil(double pk, const char* ruta, int* indice)
{
    return BuscarPkExactoTabla<Lon_t>(pk, ruta, indice, ParsearPerfil);
}

int LeerPkPerfil(double* pk, const char* ruta, int indice)
{
    Lon_t perfil;
    if (!LeerPerfil(ruta, indice, &perfil))
        return 0;
    *pk = perfil.pk;
    return 1;
}

int LeerPkExtremosPerfil(const char* ruta, double* primero, double* ultimo)
{
    return LeerPkExtremosTabla<Lon_t>(ruta, primero, ultimo, ParsearPerfil);
}

int LeerPerfilTabla(Lon_t* tabla, const char* ruta, int capacidad)
{
    return LeerTablaConParser(tabla, ruta, ParsearPerfil, capacidad);
}

int LeerFicheroPerfil(Vector<Lon_t>& perfiles, const char* ruta, LineasNoLeidas* noLeidas)
{
    // Notes left from an earlier read are cleared first, so the caller sees only this file's
    // lines.
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    // The vector may already hold records from before; this count marks where the new ones start.
    const int antes = perfiles.NumElementos();
    bool completo = true;
    const int leido = RecorrerRegistros<Lon_t>(
        ruta, ParsearPerfil,
        [&](int, const Lon_t& perfil) {
            // A negative result from Anadir means the record was not added, and `completo`
            // remembers it so that the whole read counts as failed.
            completo = perfiles.Anadir(perfil) >= 0;
            return completo;
        },
        noLeidas);
    if (leido && completo)
        return 1;
    perfiles.FijarNumElementos(antes);  // a read that failed half-way adds nothing
    return 0;
}

int CargarFicheroPerfil(Lon_t* tabla, const char* ruta, int capacidad)
{
    return LeerTablaConParser(tabla, ruta, ParsearPerfil, capacidad);
}

int EscribirFicheroPerfilTabla(const char* ruta, const Lon_t* tabla, int n)
{
    return EscribirTablaConFormato(ruta, tabla, n, FormatearPerfil, ParsearPerfil);
}

int MostrarPerfil(std::string textos[3], const char* ruta, int indice)
{
    Lon_t perfil;
    if (!LeerPerfil(ruta, indice, &perfil))
        return 0;
    textos[0] = TextoDecimal(perfil.pk);
    textos[1] = TextoDecimal(perfil.cota);
    textos[2] = perfil.texto;
    return 1;
}

void TitulosColumnasPerfil(std::string titulos[6])
{
    titulos[0] = LeeMensaje(0, 6, 130);
    titulos[1] = LeeMensaje(0, 6, 131);
    titulos[2] = LeeMensaje(0, 6, 132);
    for (int i = 3; i < 6; ++i)
        titulos[i].clear();
}

// A row within 0.0001 of `pk` gives its own elevation, which lets a table of one row answer too.
// Otherwise the first neighbouring pair that encloses `pk` is used: with 100 at chainage 0 and 110
// at 50, chainage 20 gives 104. Outside the rows the answer is 0 and `cota` is not touched.
int InterpolarCotaPerfil(int n, const Lon_t* tabla, double pk, double* cota)
{
    for (int i = 0; i < n; ++i) {
        if (std::fabs(tabla[i].pk - pk) < 0.0001) {
            *cota = tabla[i].cota;
            return 1;
        }
    }
    for (int j = 0; j + 1 < n; ++j) {
        // Only an ascending pair can enclose `pk`, so the rows need to be sorted; two rows at the
        // same chainage are passed over and never divide by a zero length.
        if (tabla[j].pk < pk && pk < tabla[j + 1].pk) {
            *cota = InterpolarLineal(tabla[j].pk, tabla[j + 1].pk, tabla[j].cota, tabla[j + 1].cota, pk);
            return 1;
        }
    }
    return 0;
}
