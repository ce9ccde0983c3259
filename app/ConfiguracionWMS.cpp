/*
 * Joins the WMS texts cut short in the configuration record with the whole texts kept in a
 * companion file. One table pairs each record field with its full counterpart by offset and size,
 * and both directions loop over it. Reading lets the record decide: a stored text is used only
 * when it agrees with the record's field. Saving fills the record in memory and replaces the file,
 * and leaves writing the record to the caller.
 */
#include "app/ConfiguracionWMS.h"

#include <cstring>
#include <string>

#include "app/Formato.h"
#include "app/Rutas.h"
#include "platform/Files.h"

namespace {

struct CampoWMS {
    const char* nombre;
    std::size_t desplazamientoRegistro;  // in Configuracion_t
    std::size_t tamanoRegistro;
    std::size_t desplazamiento;  // in ConfiguracionWMS_t
    std::size_t tamano;
};

// The field's own name becomes its key in the file, so renaming one of these fields in
// Configuracion_t would leave texts already stored under the old key unfound.
#define CAMPO_WMS(registro, completo)                                                                             \
    CampoWMS                                                                                                      \
    {                                                                                                             \
        #registro, offsetof(Configuracion_t, registro), sizeof(Configuracion_t::registro),                         \
            offsetof(ConfiguracionWMS_t, completo), sizeof(ConfiguracionWMS_t::completo)                          \
    }

const CampoWMS CAMPOS_WMS[] = {CAMPO_WMS(wmsUrl, url), CAMPO_WMS(wmsSrc, src), CAMPO_WMS(wmsCapas, capas),
                               CAMPO_WMS(wmsFormatoImagen, formato)};

// The value of `nombre` in the file's text; false when it has none.
bool Valor(const std::string& fichero, const char* nombre, std::string* valor)
{
    // With the equals sign in the key, a name that merely begins like another does not match.
    const std::string clave = std::string(nombre) + "=";
    std::size_t inicio = 0;
    while (inicio < fichero.size()) {
        std::size_t fin = fichero.find('\n', inicio);
        if (fin == std::string::npos)
            fin = fichero.size();
        if (fichero.compare(inicio, clave.size(), clave) == 0) {
            *valor = fichero.substr(inicio + clave.size(), fin - inicio - clave.size());
            if (!valor->empty() && valor->back() == '\r')
                valor->pop_back();
            return true;
        }
        inicio = fin + 1;
    }
    return false;
}

} // namespace

void RutaConfiguracionWMS(char* destino, int tamano)
{
    char carpeta[sizeof RutaConfiguracion];
    CarpetaFichero(carpeta, RutaConfiguracion);
    FormatearEn(destino, static_cast<std::size_t>(tamano), "%sconfigwms.ini", carpeta);
}

void LeerConfiguracionWMS(const Configuracion_t& c, ConfiguracionWMS_t* wms)
{
    std::memset(wms, 0, sizeof *wms);
    // The 16 spare bytes hold the file name, 13 characters and its terminator.
    char ruta[sizeof RutaConfiguracion + 16];
    RutaConfiguracionWMS(ruta, sizeof ruta);
    std::string fichero;
    // Without the file the search finds no key, and every text comes from the record.
    if (!ostrel::platform::ReadFileContents(ruta, fichero))
        fichero.clear();
    const auto* registro = reinterpret_cast<const char*>(&c);
    auto* completo = reinterpret_cast<char*>(wms);
    for (const CampoWMS& campo : CAMPOS_WMS) {
        const char* corto = registro + campo.desplazamientoRegistro;
        const std::size_t largo = strnlen(corto, campo.tamanoRegistro);
        std::string valor;
        // A full field must begin the stored text; a shorter one is the text.
        const bool lleno = largo + 1 == campo.tamanoRegistro;
        // A 40-character address leaves 32 in its 33-byte field, which is then full, so a stored
        // text of 40 that begins with them is taken. A field holding "EPSG:2583" is not full, so a
        // stored "EPSG:25830" is refused and the record's text stands.
        const bool entero = Valor(fichero, campo.nombre, &valor) && valor.compare(0, largo, corto, largo) == 0
                            && (lleno ? valor.size() >= largo : valor.size() == largo);
        FormatearEn(completo + campo.desplazamiento, campo.tamano, "%s", entero ? valor : std::string(corto, largo));
    }
    wms->minX = c.wmsMinX;
    wms->minY = c.wmsMinY;
    wms->maxX = c.wmsMaxX;
    wms->maxY = c.wmsMaxY;
}

// The record is already changed when the file cannot be replaced and 0 is answered.
int GuardarConfiguracionWMS(Configuracion_t* c, const ConfiguracionWMS_t& wms)
{
    auto* registro = reinterpret_cast<char*>(c);
    const auto* completo = reinterpret_cast<const char*>(&wms);
    std::string fichero;
    for (const CampoWMS& campo : CAMPOS_WMS) {
        std::string valor(completo + campo.desplazamiento, strnlen(completo + campo.desplazamiento, campo.tamano));
        // One line a value: a line break would end it.
        valor = valor.substr(0, valor.find_first_of("\r\n"));
        FormatearEn(registro + campo.desplazamientoRegistro, campo.tamanoRegistro, "%s", valor);
        fichero += std::string(campo.nombre) + "=" + valor + "\n";
    }
    c->wmsMinX = wms.minX;
    c->wmsMinY = wms.minY;
    c->wmsMaxX = wms.maxX;
    c->wmsMaxY = wms.maxY;
    char ruta[sizeof RutaConfiguracion + 16];
    RutaConfiguracionWMS(ruta, sizeof ruta);
    return ostrel::platform::ReplaceFileContents(ruta, fichero) ? 1 : 0;
}
