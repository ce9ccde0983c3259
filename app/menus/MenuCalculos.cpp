// The calculations pop-up. The two entries that follow the loaded
// instrument come and go with it. The area is measured on the project's
// drawing, and the intersection of two lines is the stake-out's entry in its
// calculation-only mode.
#include "app/menus/AccionesMenu.h"
#include "app/menus/DibujosProyecto.h"
#include "app/menus/MenusPrincipales.h"
#include "app/menus/VentanaMenu.h"
#include "calc/dialogs/CAlturaRemotaDlg.h"
#include "calc/dialogs/CCalculosDisDlg.h"
#include "calc/dialogs/CCirculoCirculoDlg.h"
#include "calc/dialogs/CPuntosPolRecDlg.h"
#include "calc/dialogs/CRectaCirculoDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "road/dialogs/CCalculoAnaPuntoDlg.h"
#include "stakeout/CReplanteoInterEntDatos.h"
#include "survey/CEscanearDlg.h"

namespace {

void AnalisisPuntos(void* contexto, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return;
    CCalculoAnaPuntoDlg analisis(Ventana(contexto));
    analisis.DoModal();
    ActualizarTituloMenu(Ventana(contexto));
}

void AlturaRemota(void* contexto, int)
{
    CAlturaRemotaDlg altura(Ventana(contexto));
    altura.DoModal();
    ActualizarTituloMenu(Ventana(contexto));
}

template <class Dialogo>
void Calculo(void* contexto, int)
{
    Dialogo calculo(Ventana(contexto));
    calculo.DoModal();
}

// The crossing of two lines computed and shown, where it can be stored.
void InterseccionLineas(void* contexto, int)
{
    CReplanteoInterEntDatos entrada(Ventana(contexto));
    entrada.FijarSoloCalculo(1);
    entrada.DoModal();
}

void Escanear(void* contexto, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 1))
        return;
    CEscanearDlg escaneo(Ventana(contexto));
    escaneo.DoModal();
    ActualizarTituloMenu(Ventana(contexto));
}

int SinModoRemoto()
{
    return EquipoTieneSoportaRC2() ? 0 : 1;
}

int RobotizadaPorCable()
{
    return EquipoEsRobotizada() && !EquipoTieneSoportaRC2() ? 1 : 0;
}

const EntradaMenu MENU_CALCULOS[] = {
    {TITULO, Catalogo(2, 0, 80)},
    {ORDEN, Catalogo(2, 0, 82), AnalisisPuntos},
    {ORDEN, Catalogo(2, 0, 83), AlturaRemota, SinModoRemoto},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 84), Calculo<CCalculosDisDlg>},
    {ORDEN, Catalogo(2, 0, 85), DibujoArea},
    {SEPARADOR},
    {ORDEN, Catalogo(2, 0, 87), InterseccionLineas},
    {ORDEN, Catalogo(2, 0, 88), Calculo<CRectaCirculoDlg>},
    {ORDEN, Catalogo(2, 0, 89), Calculo<CCirculoCirculoDlg>},
    {ORDEN, Catalogo(2, 0, 90), Calculo<CPuntosPolRecDlg>},
    {ORDEN, Catalogo(2, 10, 51), Escanear, RobotizadaPorCable},
};

} // namespace

void MenuCalculos(void* ventana, int)
{
    MostrarMenuTabla(Ventana(ventana), MENU_CALCULOS);
}

FuncionBoton AccionMenuCalculos(int entrada)
{
    return AccionEntrada(MENU_CALCULOS, entrada);
}
