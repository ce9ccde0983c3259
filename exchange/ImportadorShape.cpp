#include "exchange/ImportadorShape.h"

#include <shapefil.h>

#include "app/Rutas.h"
#include "cad/CBrenzCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPtCAD.h"

namespace {

constexpr int SIMBOLO_PUNTO_SHAPE = 2;

enum class ClaseShape { Ninguna, Puntos, Polilineas };

// Only the file header's type counts; the objects' own types are not read.
ClaseShape ClaseDeTipo(int tipo)
{
    switch (tipo) {
    case SHPT_POINT:
    case SHPT_POINTZ:
        return ClaseShape::Puntos;
    case SHPT_ARC:
    case SHPT_POLYGON:
    case SHPT_ARCZ:
    case SHPT_POLYGONZ:
        return ClaseShape::Polilineas;
    default:
        return ClaseShape::Ninguna;
    }
}

void AnadirPolilinea(CBrenzCAD* ventana, const char* capa, CPolilineaCAD*& polilinea)
{
    if (polilinea != nullptr && polilinea->NumVertices() > 0)
        ventana->AnadirElemento(capa, polilinea);
    else
        delete polilinea;
    polilinea = nullptr;
}

} // namespace

int ImportadorShape::CargarEnCAD(const char* ruta, CBrenzCAD* ventana)
{
    SHPHandle shp = SHPOpen(ruta, "rb");
    if (shp == nullptr)
        return 0;
    int entidades = 0;
    int tipo = SHPT_NULL;
    SHPGetInfo(shp, &entidades, &tipo, nullptr, nullptr);

    char capa[256];
    NombreSinCarpeta(capa, ruta);
    QuitarExtension(capa);
    ventana->AnadirCapa(capa);

    const ClaseShape clase = ClaseDeTipo(tipo);
    for (int i = 0; i < entidades && clase != ClaseShape::Ninguna; i++) {
        SHPObject* objeto = SHPReadObject(shp, i);
        if (objeto == nullptr)  // a damaged record: the others still load
            continue;
        CPolilineaCAD* polilinea = clase == ClaseShape::Polilineas ? new CPolilineaCAD : nullptr;
        int parte = 1;
        for (int v = 0; v < objeto->nVertices; v++) {
            // A part that starts here closes the one before (an empty part
            // starts where the next one does and adds nothing).
            while (clase == ClaseShape::Polilineas && parte < objeto->nParts && v == objeto->panPartStart[parte]) {
                AnadirPolilinea(ventana, capa, polilinea);
                polilinea = new CPolilineaCAD;
                parte++;
            }
            const double z = tipo == SHPT_POINTZ && objeto->padfZ != nullptr ? objeto->padfZ[v] : 0.0;
            const Punto3D punto{objeto->padfX[v], objeto->padfY[v], z};
            if (clase == ClaseShape::Puntos) {
                auto* pt = new CPtCAD(punto);
                pt->FijarSimbolo(SIMBOLO_PUNTO_SHAPE);
                ventana->AnadirElemento(capa, pt);
            } else {
                polilinea->AnadirVertice(punto, ventana);
            }
        }
        AnadirPolilinea(ventana, capa, polilinea);
        SHPDestroyObject(objeto);
    }
    SHPClose(shp);
    return 1;
}

namespace {

int CargarShapeEnVentana(const char* ruta, CBrenzCAD* ventana, CWnd*, int, CProgressCtrl*)
{
    return ImportadorShape().CargarEnCAD(ruta, ventana);
}

} // namespace

void InstalarImportadorShape()
{
    CBrenzCAD::FijarImportadorShape(&CargarShapeEnVentana);
}
