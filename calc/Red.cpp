#include "calc/Red.h"

#include "geometria/Geometria.h"

namespace {

constexpr int BLOQUE_LISTAS = 128;

// A difference of two directions brought into (-200, 200] gon.
double DiferenciaDirecciones(double d)
{
    d = NormalizarAngulo(d);
    return d > 200.0 ? d - 400.0 : d;
}

} // namespace

Red::Red()
    : correccionOrientacion(0.0),
      inicializada(0),
      modo(RED_PLANIMETRIA),
      resultado(0),
      usarDistancias(1),
      usarDirecciones(1)
{
}

Red::~Red() = default;

void Red::Inicializar()
{
    if (!inicializada) {
        puntos = std::make_unique<Vector<Bse_t>>(BLOQUE_LISTAS);
        incognitas = std::make_unique<Vector<Bse_t>>(BLOQUE_LISTAS);
        azimutes = std::make_unique<Vector<EcuacionAzimut>>(BLOQUE_LISTAS);
        angulos = std::make_unique<Vector<EcuacionAngular>>(BLOQUE_LISTAS);
        distancias = std::make_unique<Vector<EcuacionDistancia>>(BLOQUE_LISTAS);
        verticales = std::make_unique<Vector<EcuacionVertical>>(BLOQUE_LISTAS);
        ajustePlanimetrico.reset();
        ajusteAltimetrico.reset();
    }
    usarDistancias = 1;
    usarDirecciones = 1;
    resultado = 0;
    inicializada = 1;
    correccionOrientacion = 0.0;
}

// The orientation is estimated again from the current coordinates at every
// forming: the mean of computed azimuth minus reading over the directions,
// which is its least-squares value for the current points. Held at the value
// of the approximate station it would pull the adjusted points back towards
// that station (most of the initial error stayed with error-free readings).
// MinimosCuadrados takes the same dependence into the direction rows.
void Red::OrientarDirecciones()
{
    int n = azimutes->NumElementos();
    if (n == 0)
        return;
    const EcuacionAzimut& primera = (*azimutes)[0];
    double referencia = NormalizarAngulo(primera.calculado - primera.observado);
    double suma = 0.0;
    for (int i = 0; i < n; i++) {
        const EcuacionAzimut& e = (*azimutes)[i];
        suma += DiferenciaDirecciones(e.calculado - e.observado - referencia);
    }
    correccionOrientacion = NormalizarAngulo(referencia + suma / n);
    for (int i = 0; i < n; i++)
        (*azimutes)[i].correccionOrientacion = correccionOrientacion;
}

int Red::FormarEcuaciones(const Vector<Lev_t>* lecturas)
{
    distancias->Reiniciar();
    azimutes->Reiniciar();
    angulos->Reiniciar();
    verticales->Reiniciar();
    int n = lecturas->NumElementos();

    for (int i = 0; i < n; i++) {
        EcuacionDistancia e;
        if (e.Formar(&(*lecturas)[i], puntos.get()))
            distancias->Anadir(e);
    }

    for (int i = 0; i < n; i++) {
        EcuacionAzimut e;
        if (e.Formar(&(*lecturas)[i], puntos.get(), correccionOrientacion))
            azimutes->Anadir(e);
    }
    OrientarDirecciones();

    // Angles only between directions of one station: across stations the
    // equation would mean nothing.
    int na = azimutes->NumElementos();
    for (int i = 0; i < na - 1; i++) {
        for (int j = i + 1; j < na; j++) {
            const EcuacionAzimut& a = (*azimutes)[i];
            const EcuacionAzimut& b = (*azimutes)[j];
            if (!MismoPunto(a.estacion, b.estacion))
                continue;
            EcuacionAngular e;
            if (e.Formar(a, b, puntos.get()))
                angulos->Anadir(e);
        }
    }

    for (int i = 0; i < n; i++) {
        EcuacionVertical e;
        if (e.Formar(&(*lecturas)[i], puntos.get()))
            verticales->Anadir(e);
    }
    return 1;
}

int Red::Ajustar(const Vector<Lev_t>* lecturas)
{
    int npuntos = incognitas->NumElementos();
    resultado = 1;
    if (modo == RED_PLANIMETRIA || modo == RED_PLANIMETRIA_ALTIMETRIA) {
        int m = (usarDistancias ? distancias->NumElementos() : 0) +
                (usarDirecciones ? azimutes->NumElementos() + angulos->NumElementos() : 0);
        ajustePlanimetrico = std::make_unique<MinimosCuadrados>(2, m, npuntos);
        if (!ajustePlanimetrico->Ajustar(this, lecturas))
            resultado = 0;
    }
    if (resultado && (modo == RED_ALTIMETRIA || modo == RED_PLANIMETRIA_ALTIMETRIA)) {
        int nv = verticales->NumElementos();
        if (nv > 0) {
            ajusteAltimetrico = std::make_unique<MinimosCuadrados>(1, nv, npuntos);
            if (!ajusteAltimetrico->Ajustar(this, lecturas))
                resultado = 0;
        }
    }
    return resultado;
}
