/*
 * Ties the exchange formats offered for points, axes, grade lines and cross sections to the
 * converter classes that carry them out. Constant tables give the choices for a data type and
 * direction; ConvertirFichero takes the text of an entry, recognises it against the message
 * catalogue and runs a single converter method. Two path helpers serve formats made of several
 * files. Tables and dispatch are linked only by catalogue numbers, so they have to change
 * together, and no state is kept between calls.
 */
#include "exchange/ConversionFicheros.h"

#include <initializer_list>

#include "app/Mensajes.h"
#include "data/TiposFicheroDatos.h"
#include "exchange/CConversores.h"
#include "platform/TextCompare.h"

namespace {

// A shapefile is written as three files; a code page file of an earlier one
// is removed, since the new table names its code page itself.
const char* const SHAPEFILE[] = {"shx", "dbf", "cpg", nullptr};

// The numbers are the ones ConvertirFichero tests: an entry added here without a branch there is
// listed but converts nothing and yields 0. An entry without companions is treated as a single
// file by the path helpers.
const FormatoConversion PUNTOS_IMPORTAR[] = {{132, "shp", SHAPEFILE}, {133, "*"}};
const FormatoConversion PUNTOS_EXPORTAR[] = {{132, "shp", SHAPEFILE}, {134, "*"}, {135, "*"}, {136, "*"}};
const FormatoConversion EJES[] = {{137, "asc"}, {138, "plt"}, {139, "ali"}, {140, "xml"}};
const FormatoConversion RASANTES[] = {{137, "asc"}, {138, "alz"}, {139, "lsr"}, {140, "xml"}};
const FormatoConversion TRANSVERSALES[] = {{137, "soe"}, {141, "trv"}, {142, "txt"}, {143, "txt"}, {140, "xml"}};

// N is deduced from the array, so the count handed back cannot drift from the table when entries
// are added.
template <int N>
int Lista(const FormatoConversion (&lista)[N], const FormatoConversion** formatos)
{
    *formatos = lista;
    return N;
}

// The entry's text is one of these catalogue texts (COMUN group 9).
bool EsEntrada(const char* texto, std::initializer_list<int> numeros)
{
    for (int numero : numeros)
        if (ostrel::platform::CompareNoCase(texto, LeeMensaje(0, 9, numero)) == 0)
            return true;
    return false;
}

// The plug-in is constructed (loaded) just before the call and destroyed
// (unloaded) right after it.
template <class C>
int Llamar(int (C::*exportacion)(const char*, const char*), const char* origen, const char* destino)
{
    C conversor;
    return (conversor.*exportacion)(origen, destino);
}

bool EsSeparador(char c)
{
    return c == '/' || c == '\\';
}

// The path without the extension of its name, as the shapefile library
// takes it: the text from the last '.' after the last separator, a '.' that
// opens the whole path excepted.
std::string SinExtension(const std::string& ruta)
{
    // The test reads i before the decrement, so the body sees indices size-1 down to 1 and an
    // empty path ends at once. "a/b.c" gives "a/b"; "a.b/c" stops at the separator and stays
    // whole; ".shp" is never examined at index 0.
    for (std::size_t i = ruta.size(); i-- > 1 && !EsSeparador(ruta[i]);) {
        if (ruta[i] == '.')
            return ruta.substr(0, i);
    }
    return ruta;
}

} // namespace

std::string RutaFicheroExterno(const FormatoConversion& formato, const std::string& ruta)
{
    // Without a file name there is nothing to extend, and a "*" entry has no companions, so its
    // pattern never ends up in a path. Otherwise "pts" and "pts.txt" both become "pts.shp".
    if (formato.companeros == nullptr || ruta.empty() || EsSeparador(ruta.back()))
        return ruta;
    return SinExtension(ruta) + "." + formato.extension;
}

std::vector<std::string> FicherosExportados(const FormatoConversion& formato, const std::string& destino)
{
    // The destination goes in exactly as given, while the companions are built from its base:
    // "pts.shp" yields pts.shp, pts.shx, pts.dbf and pts.cpg.
    std::vector<std::string> ficheros{destino};
    if (formato.companeros == nullptr)
        return ficheros;
    const std::string base = SinExtension(destino);
    for (const char* const* extension = formato.companeros; *extension != nullptr; ++extension)
        ficheros.push_back(base + "." + *extension);
    return ficheros;
}

// Only points distinguish direction: 2 entries to import, 4 to export. The list handed out is a
// constant table of this file, which the caller must not free.
int FormatosConversion(int tipo, int direccion, const FormatoConversion** formatos)
{
    switch (tipo) {
    case TIPO_PUNTOS:
        return direccion == CONVERSION_IMPORTAR ? Lista(PUNTOS_IMPORTAR, formatos) : Lista(PUNTOS_EXPORTAR, formatos);
    case TIPO_EJE:
        return Lista(EJES, formatos);
    case TIPO_RASANTE:
        return Lista(RASANTES, formatos);
    case TIPO_TRANSVERSAL:
    case TIPO_TRANSVERSALES:
        return Lista(TRANSVERSALES, formatos);
    default:
        *formatos = nullptr;
        return 0;
    }
}

// The same text can serve several data types, so text and type together pick the method: 140 with
// TIPO_RASANTE runs ImportarRasDeLandXML. The converter's result is passed back unchanged; 0 also
// comes back when no converter matches.
int ConvertirFichero(const char* texto, int tipo, int direccion, const char* origen, const char* destino)
{
    if (EsEntrada(texto, {132})) {
        if (tipo != TIPO_PUNTOS)
            return 0;
        return direccion == CONVERSION_IMPORTAR ? Llamar(&CConversorPlonkar::ImportarPuntosDeArcView, origen, destino)
                                                : Llamar(&CConversorPlonkar::ExportarPuntosToArcView, origen, destino);
    }
    if (EsEntrada(texto, {138, 141, 142, 143})) {
        switch (tipo) {
        case TIPO_EJE:
            return Llamar(&CConversorBrisel::ImportarEjeDeClipPLT, origen, destino);
        case TIPO_RASANTE:
            return Llamar(&CConversorBrisel::ImportarRasDeClipALZ, origen, destino);
        case TIPO_TRANSVERSAL:
            // Here the type alone does not settle the method, as three texts share it, so the text
            // is compared again. Text 138 passes the outer test but matches none of them and gives
            // 0.
            if (EsEntrada(texto, {141}))
                return Llamar(&CConversorBrisel::ImportarTraDeClipTRV, origen, destino);
            if (EsEntrada(texto, {142}))
                return Llamar(&CConversorBrisel::ImportarTraDeClipPRNPlataforma, origen, destino);
            if (EsEntrada(texto, {143}))
                return Llamar(&CConversorBrisel::ImportarTraDeClipPRNSubrasante, origen, destino);
            return 0;
        default:
            return 0;
        }
    }
    if (EsEntrada(texto, {137})) {
        switch (tipo) {
        case TIPO_EJE:
            return Llamar(&CConversorTundrel::ImportarEjeDeInroads, origen, destino);
        case TIPO_RASANTE:
            return Llamar(&CConversorTundrel::ImportarRasDeInroads, origen, destino);
        case TIPO_TRANSVERSAL:
            return Llamar(&CConversorTundrel::ImportarTraDeInroads, origen, destino);
        default:
            return 0;
        }
    }
    if (EsEntrada(texto, {139})) {
        switch (tipo) {
        case TIPO_EJE:
            return Llamar(&CConversorVaskor::ImportarEjeDeIspolAli, origen, destino);
        case TIPO_RASANTE:
            return Llamar(&CConversorVaskor::ImportarRasDeIspolLsr, origen, destino);
        default:
            return 0;
        }
    }
    if (EsEntrada(texto, {140})) {
        switch (tipo) {
        case TIPO_EJE:
            return Llamar(&CConversorMerdix::ImportarEjeDeLandXML, origen, destino);
        case TIPO_RASANTE:
            return Llamar(&CConversorMerdix::ImportarRasDeLandXML, origen, destino);
        case TIPO_TRANSVERSAL:
            return Llamar(&CConversorMerdix::ImportarTraDeLandXML, origen, destino);
        default:
            return 0;
        }
    }
    if (EsEntrada(texto, {134, 135, 136, 133})) {
        if (tipo != TIPO_PUNTOS)
            return 0;
        if (EsEntrada(texto, {134}))
            return Llamar(&CConversorSolkan::ExportaPuntosConComas, origen, destino);
        if (EsEntrada(texto, {135}))
            return Llamar(&CConversorSolkan::ExportaPuntosConEspacios, origen, destino);
        if (EsEntrada(texto, {136}))
            return Llamar(&CConversorSolkan::ExportaPuntosConTabulador, origen, destino);
        // Only 133 is left of the four texts once the three exports are ruled out.
        return Llamar(&CConversorSolkan::ImportarPuntos, origen, destino);
    }
    return 0;
}
