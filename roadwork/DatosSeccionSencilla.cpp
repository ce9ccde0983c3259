#include "roadwork/DatosSeccionSencilla.h"

#include "geometria/Geometria.h"

ValoresSeccionSencilla_t SeccionSencillaRecordada;

ValoresSeccionSencilla_t ValoresRecordados(const ValoresSeccionSencilla_t& tecleados)
{
    ValoresSeccionSencilla_t v = tecleados;
    if (v.cotaAutomatica)
        v.cotaEje = 0.0;
    if (v.peralteAutomatico)
        v.peralteIzquierdo = v.peralteDerecho = 0.0;
    return v;
}

SeccionReplanteo_t SeccionParaReplanteo(const ValoresSeccionSencilla_t& v)
{
    SeccionReplanteo_t s;
    s.pedirDescripcion = v.pedirDescripcion;
    s.cotaAutomatica = v.cotaAutomatica;
    s.peralteAutomatico = v.peralteAutomatico;
    s.modoDesnivel = v.modoDesnivel;
    s.cotaEje = v.cotaAutomatica ? 0.0 : v.cotaEje;
    s.incremento = v.incremento;
    s.anchoIzquierdo = v.anchoIzquierdo;
    s.anchoDerecho = v.anchoDerecho;
    s.peralteIzquierdo = v.peralteAutomatico ? 0.0 : v.peralteIzquierdo / 100.0;
    s.peralteDerecho = v.peralteAutomatico ? 0.0 : v.peralteDerecho / 100.0;
    // A ratio of horizontal over vertical is a rise of 1 / ratio per metre.
    s.pendienteDesmonte = DividirConTolerancia(1.0, v.taludDesmonte);
    s.pendienteTerraplen = -DividirConTolerancia(1.0, v.taludTerraplen);
    return s;
}
