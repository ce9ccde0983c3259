#include "plugins/plonkar/ShapePuntos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "compartido/CamposNumericos.h"
#include "platform/TextCompare.h"
#include "platform/TextLines.h"
#include "plugins/common/Texto.h"
#include "plugins/plonkar/AccesoShape.h"

namespace plonkar {

using conversion::PuntoPrograma;

namespace {

// Attribute fields read, the first present of each list (names compared
// without regard to case); those written are the first of each.
const char* const CAMPOS_NOMBRE[] = {"NOMBRE", "NAME", "PUNTO", "ID"};
const char* const CAMPOS_CODIGO[] = {"CODIGO", "CODE"};
const char* const CAMPOS_MARCA[] = {"MARCA"};
const char* const CAMPOS_COTA[] = {"Z", "COTA"};

// A text field of the attribute table holds at most this many characters.
constexpr std::size_t ANCHO_MAXIMO_CAMPO = 254;

struct CerrarShape {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct CerrarTabla {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct DestruirObjeto {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};
using Shape = std::unique_ptr<SHPInfo, CerrarShape>;
using Tabla = std::unique_ptr<DBFInfo, CerrarTabla>;
using Objeto = std::unique_ptr<SHPObject, DestruirObjeto>;

template <std::size_t N>
int BuscarCampo(DBFHandle tabla, const char* const (&nombres)[N])
{
    if (tabla == nullptr)
        return -1;
    for (const char* nombre : nombres) {
        const int campo = DBFGetFieldIndex(tabla, nombre);
        if (campo >= 0)
            return campo;
    }
    return -1;
}

// A table that says it holds UTF-8; any other is taken as Windows-1252,
// the code page of the tables this plug-in writes.
bool TablaUtf8(DBFHandle tabla)
{
    const char* pagina = DBFGetCodePage(tabla);
    if (pagina == nullptr)
        return false;
    for (const char* utf8 : {"UTF-8", "UTF8", "65001"})
        if (ostrel::platform::CompareNoCase(pagina, utf8) == 0)
            return true;
    return false;
}

std::string Texto(DBFHandle tabla, int registro, int campo, bool utf8)
{
    if (tabla == nullptr || campo < 0 || DBFIsAttributeNULL(tabla, registro, campo))
        return "";
    const char* texto = DBFReadStringAttribute(tabla, registro, campo);
    const std::string limpio = ostrel::platform::TrimBlanks(texto ? texto : "");
    return utf8 ? conversion::DeUtf8(limpio) : limpio;
}

// The elevation in the table, read whole as the program reads its files. A
// null number (blanks or asterisks) is a height not known, which the points
// file has no mark for: it refuses the record, as does a text that is no
// number, rather than becoming 0.
bool LeerCota(DBFHandle tabla, int registro, int campo, double& z, std::string& motivo)
{
    const char* texto = DBFIsAttributeNULL(tabla, registro, campo) ? "" : DBFReadStringAttribute(tabla, registro, campo);
    const std::string_view valor = SinBlancos(texto ? texto : "");
    if (LeerCampoReal(valor, z))
        return true;
    char nombre[XBASE_FLDNAME_LEN_READ + 1] = "";
    DBFGetFieldInfo(tabla, campo, nombre, nullptr, nullptr);
    motivo = conversion::MotivoNoNumero(std::string("la cota (campo ") + nombre + ")", valor);
    return false;
}

// The shape's own coordinates (z only for a shape with z) are binary
// numbers: each must be one the points file holds.
std::string MotivoCoordenadas(const PuntoPrograma& p, bool conZ)
{
    const struct {
        double valor;
        const char* que;
    } coordenadas[] = {{p.x, "la X de la forma"}, {p.y, "la Y de la forma"}, {p.z, "la Z de la forma"}};
    const int cuantas = conZ ? 3 : 2;
    for (int k = 0; k < cuantas; ++k) {
        const double valor = coordenadas[k].valor;
        if (std::isfinite(valor) && std::fabs(valor) <= VALOR_MAXIMO_CAMPO)
            continue;
        char texto[64];
        std::snprintf(texto, sizeof texto, "%g", valor);
        return conversion::MotivoNoNumero(coordenadas[k].que, texto);
    }
    return "";
}

int Ancho(const std::vector<PuntoPrograma>& puntos, std::string PuntoPrograma::*campo)
{
    std::size_t ancho = 1;
    for (const PuntoPrograma& p : puntos)
        ancho = std::max(ancho, (p.*campo).size());
    return static_cast<int>(std::min<std::size_t>(ancho, ANCHO_MAXIMO_CAMPO));
}

} // namespace

bool LeerPuntosShape(const std::string& ruta, std::vector<PuntoPrograma>& puntos, std::string& aviso)
{
    aviso.clear();
    SAHooks acceso = AccesoDisco();
    Shape shape(SHPOpenLL(ruta.c_str(), "rb", &acceso));
    if (!shape)
        return false;
    int registros = 0, tipo = SHPT_NULL;
    SHPGetInfo(shape.get(), &registros, &tipo, nullptr, nullptr);
    if (tipo != SHPT_POINT && tipo != SHPT_POINTZ && tipo != SHPT_POINTM)
        return false;
    // Without its table the points are named by their number.
    Tabla tabla(DBFOpenLL(ruta.c_str(), "rb", &acceso));
    if (tabla && DBFGetRecordCount(tabla.get()) != registros)
        return false;
    const bool utf8 = tabla && TablaUtf8(tabla.get());
    const int campoNombre = BuscarCampo(tabla.get(), CAMPOS_NOMBRE);
    const int campoCodigo = BuscarCampo(tabla.get(), CAMPOS_CODIGO);
    const int campoMarca = BuscarCampo(tabla.get(), CAMPOS_MARCA);
    const int campoCota = tipo == SHPT_POINTZ ? -1 : BuscarCampo(tabla.get(), CAMPOS_COTA);

    puntos.clear();
    conversion::NombresImportados nombres;
    std::vector<int> numeros;  // the record of each point named
    for (int i = 0; i < registros; ++i) {
        Objeto objeto(SHPReadObject(shape.get(), i));
        if (!objeto)
            return false;
        if (objeto->nSHPType == SHPT_NULL || objeto->nVertices < 1)
            continue;
        const std::string registro = "Registro " + std::to_string(i + 1) + " del shapefile: ";
        PuntoPrograma p;
        p.x = objeto->padfX[0];
        p.y = objeto->padfY[0];
        if (tipo == SHPT_POINTZ)
            p.z = objeto->padfZ[0];
        std::string motivo = MotivoCoordenadas(p, tipo == SHPT_POINTZ);
        if (motivo.empty() && campoCota >= 0)
            LeerCota(tabla.get(), i, campoCota, p.z, motivo);
        if (!motivo.empty()) {
            aviso = registro + motivo;
            return false;
        }
        p.nombre = Texto(tabla.get(), i, campoNombre, utf8);
        if (p.nombre.empty())
            p.nombre = std::to_string(i + 1);
        p.codigo = Texto(tabla.get(), i, campoCodigo, utf8);
        p.marca = Texto(tabla.get(), i, campoMarca, utf8);
        const int otro = nombres.Anotar(p.nombre);
        numeros.push_back(i + 1);
        p = conversion::PuntoAjustado(p);
        // A text the points file cannot hold is not cut, nor two names
        // made one: the import refuses.
        motivo = conversion::MotivoRechazo(p);
        if (motivo.empty() && otro > 0)
            motivo = conversion::MotivoNombreUnido("del registro", numeros[static_cast<std::size_t>(otro) - 1]);
        if (!motivo.empty()) {
            aviso = registro + motivo;
            return false;
        }
        puntos.push_back(p);
    }
    return true;
}

bool EscribirPuntosShape(const std::string& ruta, const std::vector<PuntoPrograma>& originales)
{
    std::vector<PuntoPrograma> puntos;
    for (const PuntoPrograma& p : originales)
        puntos.push_back(conversion::PuntoAjustado(p));

    FicherosEnMemoria memoria;
    SAHooks acceso = memoria.Acceso();
    Shape shape(SHPCreateLL(ruta.c_str(), SHPT_POINTZ, &acceso));
    // Language driver 87: the table's texts are Windows-1252.
    Tabla tabla(DBFCreateLL(ruta.c_str(), "LDID/87", &acceso));
    if (!shape || !tabla)
        return false;
    const int campoNombre = DBFAddField(tabla.get(), CAMPOS_NOMBRE[0], FTString, Ancho(puntos, &PuntoPrograma::nombre), 0);
    const int campoCodigo = DBFAddField(tabla.get(), CAMPOS_CODIGO[0], FTString, Ancho(puntos, &PuntoPrograma::codigo), 0);
    const int campoMarca = DBFAddField(tabla.get(), CAMPOS_MARCA[0], FTString, Ancho(puntos, &PuntoPrograma::marca), 0);
    if (campoNombre < 0 || campoCodigo < 0 || campoMarca < 0)
        return false;

    for (PuntoPrograma& p : puntos) {
        Objeto objeto(SHPCreateSimpleObject(SHPT_POINTZ, 1, &p.x, &p.y, &p.z));
        const int registro = objeto ? SHPWriteObject(shape.get(), -1, objeto.get()) : -1;
        if (registro < 0)
            return false;
        // A text the table cannot hold whole is not cut: the export refuses.
        if (p.nombre.size() > ANCHO_MAXIMO_CAMPO || p.codigo.size() > ANCHO_MAXIMO_CAMPO
            || p.marca.size() > ANCHO_MAXIMO_CAMPO)
            return false;
        if (!DBFWriteStringAttribute(tabla.get(), registro, campoNombre, p.nombre.c_str())
            || !DBFWriteStringAttribute(tabla.get(), registro, campoCodigo, p.codigo.c_str())
            || !DBFWriteStringAttribute(tabla.get(), registro, campoMarca, p.marca.c_str()))
            return false;
    }
    shape.reset();
    tabla.reset();
    return memoria.Guardar();
}

} // namespace plonkar
