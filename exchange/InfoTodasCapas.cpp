#include "exchange/InfoTodasCapas.h"

#include "app/Mensajes.h"
#include "app/Vector.h"
#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"

void InfoElementoTodasCapas(CBrenzCAD* ventana, std::intptr_t)
{
    double x = 0.0;
    double y = 0.0;
    ventana->PuntoDesignado(&x, &y);
    if (x == COORDENADA_NO_FIJADA || y == COORDENADA_NO_FIJADA)
        return;
    Vector<codigo_t> capas(4);
    codigo_t todas{};
    CopiarTexto(todas.texto, LeeMensaje(0, 4, 148), sizeof todas.texto - 1);
    capas.Anadir(todas);
    InfoElementoCAD info;
    ventana->InfoElementoEnPunto(&info, x, y, capas);
    ventana->FijarInfoElemento(info);
}
