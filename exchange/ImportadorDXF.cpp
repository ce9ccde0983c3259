// Conversion of a DXF drawing into its intermediate file, and its version.
#include "exchange/ImportadorDXF.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "exchange/EntidadesDXF.h"
#include "exchange/FicheroIntermedioDXF.h"
#include "exchange/IndiceDXF.h"
#include "exchange/LineaNoValida.h"
#include "platform/Files.h"

namespace {

constexpr std::size_t TAMANO_BLOQUE_ESCRITURA = 1 << 16;
constexpr const char* TEXTO_OTRO_FICHERO = "Ya existe con ese nombre un fichero que no es un dibujo convertido";

void CopiarMensaje(char* mensaje, const std::string& texto)
{
    if (mensaje != nullptr)
        FormatearEn(mensaje, LONGITUD_MENSAJE_DXF, "%s", texto.c_str());
}

// A file at the intermediate path that is not an intermediate file belongs
// to something else of the project (a cross-section index and the
// cartography file end in "bin" too): it stays as it is.
bool OcupadaPorOtroFichero(const std::string& ruta)
{
    return ostrel::platform::FileExists(ruta) && !EsFicheroIntermedioDXF(ruta);
}

// The drawing is refused at the line its reader stopped at, as a bad line of
// any of the project's files is told.
void MensajeLineaRechazada(char* mensaje, LectorDXF& lector, const char* rutaDxf)
{
    std::string texto;
    const long long linea = lector.NumeroLinea(lector.PosicionRechazada(), &texto);
    CopiarMensaje(mensaje, MensajeLineaNoValida(linea, rutaDxf, texto));
}

} // namespace

int ImportadorDXF::ConvertirDXF(const char* rutaDxf, char* mensaje)
{
    LectorDXF lector;
    if (rutaDxf == nullptr || !lector.Abrir(rutaDxf)) {
        CopiarMensaje(mensaje, LeeMensaje(0, 4, 112));
        return 0;
    }
    IndiceDXF indice;
    switch (IndexarDXF(lector, &indice)) {
    case INDICE_DXF_SIN_SECCIONES:
        CopiarMensaje(mensaje, FormatearTexto("%s (1)", LeeMensaje(0, 4, 110)));
        return 0;
    case INDICE_DXF_VACIO:
        CopiarMensaje(mensaje, FormatearTexto("%s (2)", LeeMensaje(0, 4, 110)));
        return 0;
    case INDICE_DXF_RECHAZADO:
        MensajeLineaRechazada(mensaje, lector, rutaDxf);
        return 0;
    case INDICE_DXF_HECHO:
        break;
    }
    const std::string ruta = RutaIntermediaDXF(rutaDxf);
    if (ruta.empty() || OcupadaPorOtroFichero(ruta)) {
        CopiarMensaje(mensaje, FormatearTexto("%s\n%s\n%s", LeeMensaje(0, 4, 111), ruta.c_str(), TEXTO_OTRO_FICHERO));
        return 0;
    }
    // Written beside and renamed over: a failure leaves the old file whole.
    ostrel::platform::AtomicFileWriter escritor(ruta);
    std::FILE* salida = escritor.Open("wb");
    // The file of a large drawing runs to hundreds of megabytes: written in
    // blocks of 64 KiB rather than the stream's 4 KiB.
    if (salida != nullptr)
        std::setvbuf(salida, nullptr, _IOFBF, TAMANO_BLOQUE_ESCRITURA);
    if (salida == nullptr || !EscribirSeccionesDXF(lector, indice, salida) || !escritor.Commit()) {
        escritor.Abort();
        if (lector.PosicionRechazada() >= 0)
            MensajeLineaRechazada(mensaje, lector, rutaDxf);
        else
            CopiarMensaje(mensaje, FormatearTexto("%s\n%s", LeeMensaje(0, 4, 111), ruta.c_str()));
        return 0;
    }
    return 1;
}

int ImportadorDXF::LeerVersion(const char* rutaDxf)
{
    static constexpr const char* versiones[] = {"AC1006", "AC1009", "AC1012", "AC1014", "AC1015", "AC1018"};
    LectorDXF lector;
    if (rutaDxf == nullptr || !lector.Abrir(rutaDxf))
        return 0;
    std::string linea;
    while (lector.LeerLinea(linea)) {
        if (!EsNombreDXF(linea, "$ACADVER"))
            continue;
        if (!lector.LeerLinea(linea) || !EsNombreDXF(linea, "1") || !lector.LeerLinea(linea))
            continue;
        for (int i = 0; i < 6; i++)
            if (EsNombreDXF(linea, versiones[i]))
                return i + 1;
    }
    return 0;
}
