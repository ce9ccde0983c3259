/*
 * Carries out the steps that stake-out dialogs share, from reading the rod to closing down the
 * follower. A successful LeerJalon leaves the polling paused and the measure button disabled, so
 * its caller must undo both on every path once the reading is dealt with. The reading then goes
 * through ReducirLecturaJalon, and when the user records it, through PedirDescripcion and
 * AnotarEnLibreta. At the end DetenerSeguimiento waits for a running cycle, and CerrarSeguimiento
 * cuts the connection.
 */
#include "stakeout/PasosReplanteo.h"

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "calc/ReduccionObservaciones.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/TiposFicheroDatos.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Clock.h"
#include "platform/UiThread.h"

namespace {

constexpr double DISTANCIA_MINIMA = 0.1;

template <std::size_t N>
void Copiar(char (&destino)[N], const char* origen)
{
    // The size comes from the array's type, so a plain pointer does not compile here and the limit
    // always fits the destination.
    CopiarTexto(destino, origen, N - 1);
}

} // namespace

int LeerJalon(CDialogoBRENZO* dialogo, CWnd* medir, int* preguntarAlturaCero, int modoLectura, double lectura[3],
              const std::function<void()>& alEmpezar)
{
    dialogo->PausarLecturaEstado();
    // Answering no gives up this reading but also clears the flag, so the next press measures with
    // height zero without asking.
    if (*preguntarAlturaCero && ConfiguracionActual.lecturaConPrisma && AlturaPrisma == 0.0 &&
        !PreguntaSiNo(3, 6, 16)) {
        *preguntarAlturaCero = 0;
        dialogo->ReanudarLecturaEstado();
        return 0;
    }
    // Reached with height zero after a yes, or when no question was due; either way it is not
    // asked later. A height other than zero leaves the flag as it was, so the question can still
    // come if the height becomes zero.
    if (AlturaPrisma == 0.0)
        *preguntarAlturaCero = 0;
    medir->EnableWindow(FALSE);
    // Runs only once the question is settled, so a refused reading does not trigger the caller's
    // start action.
    alEmpezar();
    if (!EquipoTieneConfEquipo())
        EquipoAltaPrecision(modoLectura);
    // A reading that succeeds but gives 0.08 m is treated as a failure; exactly 0.1 m is accepted.
    if (!EquipoLecturaCompleta(&lectura[0], &lectura[1], &lectura[2], 1, modoLectura) ||
        lectura[0] < DISTANCIA_MINIMA) {
        medir->EnableWindow(TRUE);
        dialogo->ReanudarLecturaEstado();
        return 0;
    }
    return 1;
}

Punto3D ReducirLecturaJalon(double distancia, double horizontal, double vertical, int* reducida)
{
    Punto3D p{};
    *reducida = CalcularCoordenadasPolares(&p, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato,
                                           AlturaPrisma, CorreccionOrientacion, FactorEscala);
    return p;
}

std::string PedirDescripcion(int pedir, int catalogo, int grupoTitulo, int numeroTitulo, int grupoEtiqueta,
                             int numeroEtiqueta)
{
    if (!pedir)
        return "-";
    CDatoDlg dato;
    Copiar(dato.Titulo, LeeMensaje(catalogo, grupoTitulo, numeroTitulo));
    Copiar(dato.Etiqueta, LeeMensaje(catalogo, grupoEtiqueta, numeroEtiqueta));
    // Cancelling and accepting an empty field both end in "-", so the description is never empty.
    if (dato.DoModal() == IDOK && dato.Valor[0] != '\0')
        return dato.Valor;
    return "-";
}

int AnotarEnLibreta(int grupoPregunta, int numeroPregunta, int grupoTitulo, int numeroTitulo,
                    const double lectura[3])
{
    if (!PreguntaSiNo(2, grupoPregunta, numeroPregunta))
        return 0;
    CDatoDlg nombre;
    Copiar(nombre.Titulo, LeeMensaje(2, grupoTitulo, numeroTitulo));
    Copiar(nombre.Etiqueta, LeeMensaje(2, 9, 110));
    nombre.LongitudMaxima = LONGITUD_NOMBRE_REPLANTEO;
    if (nombre.DoModal() != IDOK || nombre.Valor[0] == '\0')
        return 0;
    // The field book's fields are separated by blanks.
    EspaciosASubrayado(nombre.Valor);
    // The point goes under the station line of the set-up it was measured
    // from, and never from a station whose orientation did not stand.
    char ruta[256];
    // The orientation is checked first, so a refusal leaves the book without a new station line. A
    // path that cannot be worked out does not stop the note here; it only skips the station line.
    if (!AvisarSiNoOrientada() ||
        (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) == 1 && !ActualizarEstacionLibreta(ruta, nullptr)))
        return 0;
    return AnotarReplanteoLevantamiento(nombre.Valor, lectura[0], lectura[1], lectura[2], AlturaPrisma);
}

void DetenerSeguimiento(CDialogoBRENZO* dialogo, SeguidorLecturas& seguidor)
{
    dialogo->PausarLecturaEstado();
    seguidor.PedirParada();
    // The reading in flight may itself be waiting for a window call on this thread. Waiting
    // without serving those calls would leave both stuck.
    ostrel::platform::ServeWindowCallsUntil([&seguidor] { return seguidor.EnCurso() == 0; });
}

void CerrarSeguimiento(CDialogoBRENZO* dialogo, SeguidorLecturas& seguidor)
{
    // The stop is requested before the function is unregistered, and the follower is shut down
    // last, when the line no longer holds the function.
    seguidor.PedirParada();
    // A call that took the function just before it was cleared may not have
    // entered the follower yet, so the follower alone cannot wait for it.
    SoltarFuncionLectura(*dialogo->Linea());
    seguidor.Detener();
}
