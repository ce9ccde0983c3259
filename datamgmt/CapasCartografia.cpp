/*
 * Builds and queries the layer list of the cartography view and keeps the state that outlives one
 * opening of it. Callers append the groups of pseudo-layers they need, then apply the remembered
 * flags, which are saved again from the finished list. Flags are matched by position and not by
 * name, so they fit only if the groups are appended in the same order each time.
 */
#include "datamgmt/CapasCartografia.h"

#include <algorithm>

#include "data/LineasFichero.h"
#include "platform/TextCompare.h"

VisibilidadCapas_t VisibilidadCapasCarto;
VistaRecordada_t VistaCartoRecordada;
POINT MarcaPuntoCarto{-1, -1};

CapaCartografia CrearCapa(const char* nombre, int visible, int color)
{
    CapaCartografia capa{};
    CopiarTexto(capa.nombre, nombre, sizeof capa.nombre - 1);
    capa.color = color;
    capa.visible = visible;
    return capa;
}

int EstadoCapa(const Vector<CapaCartografia>& capas, const char* nombre, int* color)
{
    for (int i = 0; i < capas.NumElementos(); i++) {
        const CapaCartografia& capa = capas.ElementoConst(i);
        // Pseudo-layer names must be passed with their final blank, since only case is ignored.
        if (ostrel::platform::CompareNoCase(capa.nombre, nombre) == 0) {
            if (color != nullptr)
                *color = capa.color;
            return capa.visible;
        }
    }
    return 1;
}

void AnadirCapasEje(Vector<CapaCartografia>& capas)
{
    capas.Anadir(CrearCapa(CAPA_EJE, 0));
    capas.Anadir(CrearCapa(CAPA_ACOTACION, 0));
}

void AnadirCapasPuntos(Vector<CapaCartografia>& capas)
{
    capas.Anadir(CrearCapa(CAPA_PUNTOS, 1));
    capas.Anadir(CrearCapa(CAPA_NUMERO_PUNTOS, 1));
    capas.Anadir(CrearCapa(CAPA_COTA_PUNTOS, 0));
    capas.Anadir(CrearCapa(CAPA_CODIGO_PUNTOS, 0));
}

void AnadirCapasBases(Vector<CapaCartografia>& capas)
{
    for (const char* nombre : {CAPA_BASES, CAPA_NUMERO_BASES, CAPA_COTA_BASES, CAPA_CODIGO_BASES})
        capas.Anadir(CrearCapa(nombre, 0));
}

void AplicarVisibilidadRecordada(Vector<CapaCartografia>& capas)
{
    if (!VisibilidadCapasCarto.fijada)
        return;
    // With 3 remembered flags and 5 layers, the first three take the flags and the last two keep
    // the visibility they were created with.
    const int n = std::min(capas.NumElementos(), static_cast<int>(VisibilidadCapasCarto.visible.size()));
    for (int i = 0; i < n; i++)
        capas[i].visible = VisibilidadCapasCarto.visible[static_cast<std::size_t>(i)];
}

void RecordarVisibilidad(const Vector<CapaCartografia>& capas)
{
    VisibilidadCapasCarto.fijada = 1;
    // Emptied first, so the flags of a longer earlier list do not linger behind the new ones.
    VisibilidadCapasCarto.visible.clear();
    for (int i = 0; i < capas.NumElementos(); i++)
        VisibilidadCapasCarto.visible.push_back(capas.ElementoConst(i).visible);
}
