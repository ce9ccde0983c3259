#include "exchange/ImportadorShape.h"

#include <cmath>
#include <memory>
#include <vector>

#include <shapefil.h>

#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "cad/CBrenzCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPtCAD.h"
#include "compartido/CamposNumericos.h"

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

struct DestruirObjeto {
    void operator()(SHPObject* objeto) const { SHPDestroyObject(objeto); }
};
using ObjetoShape = std::unique_ptr<SHPObject, DestruirObjeto>;

// The Z of a vertex: taken only from a file of points with Z.
double ZDe(const SHPObject& objeto, int tipo, int v)
{
    return tipo == SHPT_POINTZ && objeto.padfZ != nullptr ? objeto.padfZ[v] : 0.0;
}

// Every coordinate the import takes is a finite number within the
// project's coordinates.
bool CoordenadasValidas(const SHPObject& objeto, int tipo)
{
    for (int v = 0; v < objeto.nVertices; v++)
        for (double c : {objeto.padfX[v], objeto.padfY[v], ZDe(objeto, tipo, v)})
            if (!(std::fabs(c) <= VALOR_MAXIMO_CAMPO))
                return false;
    return true;
}

void AnadirObjeto(const SHPObject& objeto, ClaseShape clase, int tipo, CBrenzCAD* ventana, const char* capa)
{
    CPolilineaCAD* polilinea = clase == ClaseShape::Polilineas ? new CPolilineaCAD : nullptr;
    int parte = 1;
    for (int v = 0; v < objeto.nVertices; v++) {
        // A part that starts here closes the one before (an empty part
        // starts where the next one does and adds nothing).
        while (clase == ClaseShape::Polilineas && parte < objeto.nParts && v == objeto.panPartStart[parte]) {
            AnadirPolilinea(ventana, capa, polilinea);
            polilinea = new CPolilineaCAD;
            parte++;
        }
        const Punto3D punto{objeto.padfX[v], objeto.padfY[v], ZDe(objeto, tipo, v)};
        if (clase == ClaseShape::Puntos) {
            auto* pt = new CPtCAD(punto);
            pt->FijarSimbolo(SIMBOLO_PUNTO_SHAPE);
            ventana->AnadirElemento(capa, pt);
        } else {
            polilinea->AnadirVertice(punto, ventana);
        }
    }
    AnadirPolilinea(ventana, capa, polilinea);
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
    const ClaseShape clase = ClaseDeTipo(tipo);
    // Every record is read and checked before anything goes into the window:
    // a record with a coordinate that is no number, or beyond the project's,
    // refuses the whole file.
    std::vector<ObjetoShape> objetos;
    for (int i = 0; i < entidades && clase != ClaseShape::Ninguna; i++) {
        ObjetoShape objeto(SHPReadObject(shp, i));
        if (!objeto)  // a damaged record: the others still load
            continue;
        if (!CoordenadasValidas(*objeto, tipo)) {
            SHPClose(shp);
            MensajeError(0, 10, 89, i + 1, ruta, VALOR_MAXIMO_CAMPO);
            return 0;
        }
        objetos.push_back(std::move(objeto));
    }
    SHPClose(shp);

    char capa[256];
    NombreSinCarpeta(capa, ruta);
    QuitarExtension(capa);
    ventana->AnadirCapa(capa);
    for (const ObjetoShape& objeto : objetos)
        AnadirObjeto(*objeto, clase, tipo, ventana, capa);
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
