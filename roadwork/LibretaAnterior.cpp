#include "roadwork/LibretaAnterior.h"

#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "data/LineasFichero.h"
#include "data/LineasLibreta.h"
#include "instrument/COpOrientarDlg.h"
#include "instrument/EstacionAnterior.h"
#include "instrument/EstacionLibreta.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"

int AnotarLineaEstacion(const char* ruta, const char* nombre, double alturaAparato, double correccion,
                        const AvisosLineaEstacion& avisos)
{
    const int escrito = AnadirLineasLibreta(ruta, LineaEstacionLibreta(nombre, alturaAparato, correccion, false));
    if (escrito == 0)
        MensajeError(2, avisos.grupoAbrir, avisos.numeroAbrir);
    else if (escrito < 0)
        MensajeError(2, avisos.grupoEscribir, avisos.numeroEscribir);
    return escrito > 0 ? 1 : 0;
}

int OrientarYAnotarEstacion(CWnd* padre, const char* ruta, const AvisosLineaEstacion& avisos)
{
    // Only a set-up completed in the menu leaves the station oriented.
    const EstacionAnterior anterior = GuardarEstacionAnterior();
    EstacionOrientada = 0;
    COpOrientarDlg orientar(padre);
    orientar.DoModal();
    // A cancelled orientation writes no station line (it would name whatever
    // station was set up before), and leaves the set-up as it found it.
    if (!EstacionOrientada) {
        AbandonarOrientacion(anterior);
        return 0;
    }
    if (!AnotarLineaEstacion(ruta, BaseActual, AlturaAparato, CorreccionOrientacion, avisos))
        return 0;
    RecordarUltimaOrientacion();
    return 1;
}

void AbrirLecturasLibreta(CWnd* padre, const char* ruta, int estaciones, int modoPerfil)
{
    if (estaciones) {
        CLeaLeerEstDlg lectura(padre);
        CopiarTexto(lectura.rutaLevantamiento, ruta, sizeof lectura.rutaLevantamiento - 1);
        lectura.DoModal();
        return;
    }
    CLeaLeerPtDlg lectura(padre);
    CopiarTexto(lectura.rutaLevantamiento, ruta, sizeof lectura.rutaLevantamiento - 1);
    lectura.modoPerfil = modoPerfil;
    lectura.DoModal();
}
