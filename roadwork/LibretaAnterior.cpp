#include "roadwork/LibretaAnterior.h"

#include <cstdio>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "data/LineasFichero.h"
#include "instrument/COpOrientarDlg.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"

int AnotarLineaEstacion(const char* ruta, const char* nombre, double alturaAparato, double correccion,
                        const AvisosLineaEstacion& avisos)
{
    std::FILE* f = ostrel::platform::OpenFile(ruta, "a");
    if (f == nullptr) {
        MensajeError(2, avisos.grupoAbrir, avisos.numeroAbrir);
        return 0;
    }
    std::fclose(f);
    const std::string linea = FormatearTexto("S %s %0.3lf %0.4lf\n", nombre, alturaAparato, correccion);
    if (!AnadirAlFichero(ruta, linea)) {
        MensajeError(2, avisos.grupoEscribir, avisos.numeroEscribir);
        return 0;
    }
    return 1;
}

int OrientarYAnotarEstacion(CWnd* padre, const char* ruta, const AvisosLineaEstacion& avisos)
{
    EstacionOrientada = 0;
    COpOrientarDlg orientar(padre);
    orientar.DoModal();
    // A station line after a cancelled orientation would name whatever
    // station was set up before.
    if (!EstacionOrientada)
        return 0;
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
