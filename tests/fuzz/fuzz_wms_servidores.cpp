// Fuzz target: the user's list of map servers ("wms.xml"), read and every
// server asked for, then a server saved into it and one removed, as the
// server dialog does, and the list read again.
#include "FuzzFichero.h"

#include "data/LineasFichero.h"
#include "exchange/ClienteWMS.h"

namespace {

// The servers of the list, as the server dialog fills its list; the name
// of the first into `primero`.
void LeerLista(const char* ruta, char* primero)
{
    ClienteWMS cliente;
    if (!cliente.LeerServidores(ruta))
        return;
    for (int i = 0; i < cliente.NumServidores(); ++i) {
        char nombre[LONGITUD_SERVIDOR_WMS], direccion[LONGITUD_SERVIDOR_WMS];
        if (cliente.Servidor(nombre, direccion, i) && primero[0] == '\0')
            CopiarTexto(primero, nombre, LONGITUD_SERVIDOR_WMS - 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t tamano)
{
    const std::string ruta = fuzz::EscribirEntrada("wms.xml", datos, tamano);
    char primero[LONGITUD_SERVIDOR_WMS] = "";
    LeerLista(ruta.c_str(), primero);
    ClienteWMS cliente;
    cliente.GuardarServidor(ruta.c_str(), primero, "Ortofoto \xD1", "http://127.0.0.1/wms?map=orto");
    cliente.BorrarServidor(ruta.c_str(), "Ortofoto \xD1");
    char otro[LONGITUD_SERVIDOR_WMS] = "";
    LeerLista(ruta.c_str(), otro);
    return 0;
}
