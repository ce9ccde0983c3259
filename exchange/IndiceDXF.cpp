#include "exchange/IndiceDXF.h"

#include <cstring>

namespace {

// The first drawing version that writes its texts in UTF-8.
constexpr const char* VERSION_TEXTOS_UTF8 = "AC1021";

struct Entrada {
    InfoDXF_t info{};
    bool abierta = false;

    // Ends the open entry at `posicion` (the group code line that follows it).
    void Cerrar(long long posicion, Vector<InfoDXF_t>& entradas)
    {
        if (!abierta)
            return;
        info.fin = posicion;
        entradas.Anadir(info);
        abierta = false;
    }
    void Abrir(long long inicio, int tipo)
    {
        info = {inicio, inicio, tipo};
        abierta = true;
    }
};

void AnadirVacia(Vector<InfoDXF_t>& entradas)
{
    entradas.Anadir(InfoDXF_t{0, 0, ENTRADA_DXF_VACIA});
}

// The header's "$ACADVER" is followed by a group code 1 and the version.
void LeerVersionCabecera(LectorDXF& lector, IndiceDXF* indice)
{
    std::string codigo, version;
    if (!lector.LeerLinea(codigo) || !EsNombreDXF(codigo, "1") || !lector.LeerLinea(version))
        return;
    indice->textosUtf8 = version.size() >= 6 && std::strncmp(version.c_str(), VERSION_TEXTOS_UTF8, 6) >= 0;
}

// Reads single lines up to one that equals a section name; answers which
// (0 for none before the end of the file).
int BuscarSeccion(LectorDXF& lector, IndiceDXF* indice, bool admitirTablas)
{
    std::string linea;
    while (lector.LeerLinea(linea)) {
        if (EsNombreDXF(linea, "$ACADVER"))
            LeerVersionCabecera(lector, indice);
        else if (admitirTablas && EsNombreDXF(linea, "TABLES"))
            return 1;
        else if (EsNombreDXF(linea, "ENTITIES"))
            return 2;
    }
    return 0;
}

void IndexarCapas(LectorDXF& lector, Vector<InfoDXF_t>& entradas)
{
    int codigo;
    std::string valor;
    for (;;) {
        if (!lector.LeerPar(&codigo, valor))
            return;
        if (codigo == 0 && EsNombreDXF(valor, "ENDSEC"))
            return;
        if (codigo == 2 && EsNombreDXF(valor, "LAYER"))
            break;
    }
    Entrada capa;
    for (;;) {
        const long long posicion = lector.Posicion();
        if (!lector.LeerPar(&codigo, valor))
            return;
        if (codigo != 0)
            continue;
        if (EsNombreDXF(valor, "LAYER")) {
            capa.Cerrar(posicion, entradas);
            capa.Abrir(lector.Posicion(), ENTRADA_DXF_CAPA);
        } else if (EsNombreDXF(valor, "ENDTAB")) {
            if (!capa.abierta)
                AnadirVacia(entradas);
            capa.Cerrar(posicion, entradas);
            return;
        }
    }
}

void IndexarEntidades(LectorDXF& lector, Vector<InfoDXF_t>& entradas)
{
    int codigo;
    std::string valor;
    Entrada entidad;
    for (;;) {
        const long long posicion = lector.Posicion();
        // The end of the file drops an entity still open: it may be cut short.
        if (!lector.LeerPar(&codigo, valor))
            return;
        if (codigo != 0)
            continue;
        if (EsNombreDXF(valor, "ENDSEC")) {
            if (!entidad.abierta)
                AnadirVacia(entradas);
            entidad.Cerrar(posicion, entradas);
            return;
        }
        entidad.Cerrar(posicion, entradas);
        const int tipo = TipoEntidadDXF(valor);
        if (tipo != ENTRADA_DXF_VACIA)
            entidad.Abrir(lector.Posicion(), tipo);
    }
}

} // namespace

int TipoEntidadDXF(const std::string& nombre)
{
    static constexpr struct {
        const char* nombre;
        int tipo;
    } tipos[] = {{"TEXT", ENTRADA_DXF_TEXTO},       {"POLYLINE", ENTRADA_DXF_POLILINEA},
                 {"VERTEX", ENTRADA_DXF_VERTICE},   {"LWPOLYLINE", ENTRADA_DXF_POLILINEA_LIGERA},
                 {"LINE", ENTRADA_DXF_LINEA},       {"ARC", ENTRADA_DXF_ARCO},
                 {"CIRCLE", ENTRADA_DXF_CIRCULO},   {"POINT", ENTRADA_DXF_PUNTO}};
    for (const auto& t : tipos)
        if (EsNombreDXF(nombre, t.nombre))
            return t.tipo;
    return ENTRADA_DXF_VACIA;
}

ResultadoIndiceDXF IndexarDXF(LectorDXF& lector, IndiceDXF* indice)
{
    const int seccion = BuscarSeccion(lector, indice, true);
    if (seccion == 0)
        return INDICE_DXF_SIN_SECCIONES;
    bool hayEntidades = seccion == 2;
    if (seccion == 1) {
        IndexarCapas(lector, indice->entradas);
        hayEntidades = lector.PosicionRechazada() < 0 && BuscarSeccion(lector, indice, false) == 2;
    }
    if (hayEntidades)
        IndexarEntidades(lector, indice->entradas);
    if (lector.PosicionRechazada() >= 0)
        return INDICE_DXF_RECHAZADO;
    return indice->entradas.NumElementos() == 0 ? INDICE_DXF_VACIO : INDICE_DXF_HECHO;
}
