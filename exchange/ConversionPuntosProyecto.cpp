#include "exchange/ConversionPuntosProyecto.h"

#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/ComponentesProyecto.h"
#include "exchange/CConvFichDlg.h"

namespace {

// The points listing of the project's points file, saved when edited.
void ListarPuntosProyecto()
{
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    CListadoPuntos listado(ruta);
    listado.Mostrar(0);
    listado.GuardarFichero();
}

bool EsPuntosDeIntercambio(const char* ruta)
{
    char extension[256];
    ExtensionFichero(extension, ruta);
    return CompararNombres(extension, "prn") == 0 || CompararNombres(extension, "csv") == 0;
}

} // namespace

void ImportarPuntosProyecto(void* ventana, int)
{
    CConvFichDlg conversion(static_cast<CDialogoBRENZO*>(ventana));
    conversion.TipoDatos = TIPO_PUNTOS;
    conversion.Direccion = CONVERSION_IMPORTAR;
    // Only a file the dialog really converted is offered to the project: an
    // accept after a failed conversion, or after the target was changed,
    // would register a file that holds no imported points.
    if (conversion.DoModal() != 1 || !conversion.HayFicheroConvertido())
        return;
    if (!PreguntaSiNo(0, 9, 146))
        return;
    const CString importado = conversion.FicheroDestino;
    switch (AsignarFicheroProyecto(importado.GetString(), TIPO_PUNTOS)) {
    case ASIGNACION_ILEGIBLE:
        return;
    case ASIGNACION_REEMPLAZO:
        ListarPuntosProyecto();
        break;
    case ASIGNACION_NUEVA:
    case ASIGNACION_IGUAL:
        break;
    }
    if (EsPuntosDeIntercambio(importado.GetString()))
        MensajeInformacion(1, 5, 169);
}

void ExportarPuntosProyecto(void* ventana, int)
{
    CConvFichDlg conversion(static_cast<CDialogoBRENZO*>(ventana));
    conversion.TipoDatos = TIPO_PUNTOS;
    conversion.Direccion = CONVERSION_EXPORTAR;
    conversion.DoModal();
}
