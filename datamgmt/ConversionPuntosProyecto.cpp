#include "datamgmt/ConversionPuntosProyecto.h"

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/ComponentesProyecto.h"
#include "exchange/CConvFichDlg.h"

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
    case ASIGNACION_NO_ESCRITA:
    case ASIGNACION_ILEGIBLE:
        return;
    case ASIGNACION_REEMPLAZO:
        MostrarListadoPuntos();
        break;
    case ASIGNACION_NUEVA:
    case ASIGNACION_IGUAL:
        break;
    }
    if (EsFicheroPuntosIntercambio(importado.GetString()))
        MensajeInformacion(1, 5, 169);
}

void ExportarPuntosProyecto(void* ventana, int)
{
    CConvFichDlg conversion(static_cast<CDialogoBRENZO*>(ventana));
    conversion.TipoDatos = TIPO_PUNTOS;
    conversion.Direccion = CONVERSION_EXPORTAR;
    conversion.DoModal();
}
