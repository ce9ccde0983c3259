#include "datamgmt/CListadoLevPos.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "data/ConsultasLibretaCompacta.h"
#include "data/LineasFichero.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/LibretaEnMemoria.h"

CListadoLevPos::CListadoLevPos()
{
    Ruta[0] = '\0';
}

CListadoLevPos::CListadoLevPos(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(Ruta, ruta ? ruta : "", sizeof Ruta - 1);
}

void CListadoLevPos::Cargar(int vista, int estacion)
{
    // The row edited stays highlighted while the same rows are shown again.
    if (vista != Vista || estacion != EstacionElegida)
        registroResaltado = -1;
    Vista = vista;
    EstacionElegida = estacion;
    seleccionada = false;
    if (vista == VISTA_ESTACIONES)
        estacionPedida[0] = '\0';
    CargarRegistros();
    DefinirColumnas();
}

void CListadoLevPos::CargarRegistros()
{
    Libreta.Vaciar();
    sinEscribir = false;
    // A book not read whole is never written back: one that failed part-way
    // lists nothing, one with a record line passed over lists the rest.
    LecturasSinEstacion sinEstacion;
    cargada = Ruta[0] != '\0' &&
              FicheroEntero.Leer(
                  [this, &sinEstacion](LineasNoLeidas& noLeidas) {
                      return LeerFicheroLevantamiento(Libreta, Ruta, &noLeidas, &sinEstacion);
                  },
                  Ruta, ContarRegistrosLevantamiento) &&
              Libreta.NumElementos() > 0;
    // Readings no set-up owns are listed under no set-up: said once, though
    // the flows read the book again for every showing.
    if (!sinEstacionAvisadas && sinEstacion.primera > 0) {
        AvisarLecturasSinEstacion(sinEstacion, Ruta);
        sinEstacionAvisadas = true;
    }
    nombreEstacion[0] = '\0';
    if (Vista == VISTA_ESTACIONES) {
        IndicesEstaciones(Libreta, Estaciones);
    } else if (Vista == VISTA_PUNTOS && EstacionElegida < 0) {
        IndicesPuntos(Libreta, Puntos);
    } else if (Vista == VISTA_PUNTOS) {
        IndicesEstaciones(Libreta, Estaciones);
        Puntos.FijarNumElementos(0);
        if (const int estacion = EstacionDeVista(); estacion >= 0) {
            CopiarTexto(nombreEstacion, Libreta.Nombre(Estaciones[estacion]), sizeof nombreEstacion - 1);
            ExtraerPuntos();
        }
    } else if (Vista == VISTA_LECTURAS) {
        IndicesLecturas(Libreta, Lecturas);
    }
    EdicionPedida = 0;
}

// The point readings of the view: those of the chosen set-up's station, or all.
void CListadoLevPos::ExtraerPuntos()
{
    IndicesPuntos(Libreta, Puntos, nombreEstacion[0] != '\0' ? nombreEstacion : nullptr);
}

void CListadoLevPos::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    if (Vista == VISTA_ESTACIONES) {
        Columnas.Anadir(Campo(LeeMensaje(3, 9, 73), 0, 0, 0, 0, 1, 1, 1));
        Columnas.Anadir(Campo(LeeMensaje(3, 9, 74), 0, 1, 3, 1, 1, 1, 1));
        Columnas.Anadir(Campo(LeeMensaje(3, 9, 75), 0, 0, 0, 0, 1, 1, 1));
        Columnas.Anadir(Campo(LeeMensaje(3, 9, 76), 0, 1, 4, 1, 1, 1, 1));
        return;
    }
    Columnas.Anadir(Campo(LeeMensaje(3, 9, 73), 0, 0, 0, 0, 1, 1, 1));
    Columnas.Anadir(Campo(Vista == VISTA_PUNTOS ? LeeMensaje(0, 1, 85) : LeeMensaje(2, 9, 89), 0, 2, 0, 0, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(2, 2, 82), 0, 1, 4, 0, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(2, 2, 83), 0, 1, 4, 0, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(2, 9, 53), 0, 1, 4, 0, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(2, 2, 42), 0, 1, 3, 0, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 63), 0, 0, 0, 0, 1, 1, 1));
}

Lev_t CListadoLevPos::Fila(const Vector<int>& filas, int i) const
{
    Lev_t r;
    Libreta.Registro(filas[i], r);
    return r;
}

Vector<int>* CListadoLevPos::FilasVista()
{
    switch (Vista) {
    case VISTA_ESTACIONES: return &Estaciones;
    case VISTA_PUNTOS: return &Puntos;
    case VISTA_LECTURAS: return &Lecturas;
    default: return nullptr;
    }
}

void CListadoLevPos::Mostrar(int mostrar)
{
    static const char* const ETIQUETAS[] = {"LEVPOS_ET", "LEVPUN_ET", "LEVEST_ET"};
    Vector<int>* filas = FilasVista();
    if (!filas)
        return;
    IniciarRejilla(Rejilla, ETIQUETAS[Vista - VISTA_ESTACIONES]);
    Rejilla.CampoBusqueda(Vista == VISTA_PUNTOS ? 1 : 0);
    if (Vista == VISTA_ESTACIONES && mostrar)
        Rejilla.HabilitarDlbClick(1);
    // The special button asks for the reading editor.
    if (Vista != VISTA_ESTACIONES)
        ActivarBotonEdicion(Rejilla, LeeMensaje(0, 1, 20));
    Rejilla.DeshabilitarBInsertar(1);
    EnviarCampos(Rejilla, Columnas);
    Rejilla.NombreFichero(NombreListado);
    Rejilla.NumDeFilas(filas->NumElementos() + 1);
    for (int i = 0; i < filas->NumElementos() && registroResaltado >= 0; ++i) {
        if ((*filas)[i] == registroResaltado) {
            Rejilla.ResaltarFila(i + 1);
            break;
        }
    }
    RellenarRejilla(Rejilla, filas->NumElementos(), Columnas.NumElementos(),
                    [this, filas](int i, int c, std::string& texto, std::string&) {
                        const Lev_t r = Fila(*filas, i);
                        if (Vista == VISTA_ESTACIONES) {
                            const std::string textos[] = {r.nombre, TextoNumero(r.horizontal, 3), PuntosEstacion(r),
                                                          TextoNumero(GonAAngulo(UnidadAngulos, r.vertical), 4)};
                            texto = textos[c];
                            return;
                        }
                        std::string textos[7];
                        TextosFilaLectura(r, Vista == VISTA_LECTURAS, textos);
                        texto = textos[c];
                    });
    MostrarRejilla(Rejilla, mostrar, 0);
}

void CListadoLevPos::Vaciar()
{
    Puntos.FijarNumElementos(0);
    Lecturas.FijarNumElementos(0);
    Libreta.Vaciar();
    Columnas.FijarNumElementos(0);
    cargada = false;
    Rejilla.TerminarGrid();
    if (Vista != VISTA_ESTACIONES)
        Modificado = 0;
}

int CListadoLevPos::GuardarFichero()
{
    if (!cargada)
        return 1;
    if (const int comprobado = ComprobarAntesDeGuardar(FicheroEntero, Ruta, [this] { CargarRegistros(); });
        comprobado != 1)
        return comprobado;
    return EscribirLibreta();
}

void CListadoLevPos::EscribirCambioRejilla()
{
    if (!cargada)
        return;
    // The grid shows the book as read: reading it again here would leave
    // the grid's rows naming other records.
    if (!FicheroEntero.SinCambios()) {
        MensajeError(2, 8, 209, Ruta);
        sinEscribir = true;
        return;
    }
    sinEscribir = !EscribirLibreta();
}

int CListadoLevPos::GuardarAlAceptar(const int* borradas, int cuantas)
{
    // Each change was written as it was made: the book is written again for
    // the deletions, or for a change that could not be written then.
    if (!sinEscribir && cuantas == 0)
        return 1;
    // The book as it stands, to be put back when the deletions cannot be
    // written (a book too large to copy is not written either).
    LevantamientoCompacto libreta;
    if (cuantas > 0 && !Libreta.CopiarEn(libreta))
        return 0;
    const Vector<int> estaciones = Estaciones;
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); }, [&] {
        if (cuantas > 0)
            Libreta = std::move(libreta);
        Estaciones = estaciones;
    });
}

int CListadoLevPos::EscribirLibreta()
{
    // The writer has told the user why the book is as it was.
    if (!EscribirFicheroLevantamiento(Ruta, Libreta))
        return 0;
    FicheroEntero.Renovar();
    sinEscribir = false;
    return 1;
}

bool CListadoLevPos::QuitarFila(int r)
{
    if (Vista == VISTA_ESTACIONES) {
        if (r < 0 || r >= Estaciones.NumElementos() || !PreguntaSiNo(POR_DEFECTO_NO, 2, 9, 100))
            return false;
        EliminarEstacion(Libreta, Fila(Estaciones, r));
        IndicesEstaciones(Libreta, Estaciones);
        return true;
    }
    if (Vista != VISTA_PUNTOS && Vista != VISTA_LECTURAS)
        return false;
    Vector<int>& filas = Vista == VISTA_PUNTOS ? Puntos : Lecturas;
    if (r < 0 || r >= filas.NumElementos())
        return false;
    const int orden = filas[r];
    filas.Eliminar(r, 1);
    Libreta.Eliminar(orden, 1);
    for (int i = 0; i < filas.NumElementos(); ++i) {
        if (filas[i] > orden)
            --filas[i];
    }
    if (Vista == VISTA_PUNTOS)
        IndicesEstaciones(Libreta, Estaciones);
    return true;
}

void CListadoLevPos::BorrarRegistro(int r)
{
    if (QuitarFila(r))
        EscribirCambioRejilla();
}

void CListadoLevPos::ModificarCampo(int r, int columna, const char* texto)
{
    if (Vista != VISTA_ESTACIONES || r < 0 || r >= Estaciones.NumElementos())
        return;
    Lev_t estacion = Fila(Estaciones, r);
    if (columna == 1 || columna == 3) {
        // A cell left empty or holding no number keeps its value.
        const double mostrado = columna == 1 ? estacion.horizontal : GonAAngulo(UnidadAngulos, estacion.vertical);
        double valor = 0.0;
        if (!NumeroDeCelda(Rejilla, r, columna, texto, TextoNumero(mostrado, columna == 1 ? 3 : 4), valor))
            return;
        if (columna == 1)
            estacion.horizontal = valor;
        else
            estacion.vertical = AnguloAGon(UnidadAngulos, valor);
    }
    Libreta.Fijar(estacion.orden, estacion);
    IndicesEstaciones(Libreta, Estaciones);
    // Written at once like every other change of this listing, so that a
    // height typed before the grid closes for a set-up's readings stays.
    EscribirCambioRejilla();
}

void CListadoLevPos::EditarCampo(int r, int valor)
{
    if (valor != 0)
        return;
    const Vector<int>* filas = FilasVista();
    hayPedida = filas && r >= 0 && r < filas->NumElementos();
    if (hayPedida) {
        registroResaltado = (*filas)[r];
        pedida = Fila(*filas, r);
    }
    FilaElegida = r;
    EdicionPedida = 1;
    Vaciar();
}

bool CListadoLevPos::TieneRegistros()
{
    Vector<int>* filas = FilasVista();
    return filas && filas->NumElementos() > 0;
}

int CListadoLevPos::EstacionDeVista()
{
    const int n = Estaciones.NumElementos();
    if (estacionPedida[0] == '\0')
        return EstacionElegida < n ? EstacionElegida : -1;
    // The set-up of that row when it still is the station chosen, else the
    // nearest set-up of the station.
    int estacion = -1;
    for (int i = 0; i < n; ++i)
        if (CompararNombres(Libreta.Nombre(Estaciones[i]), estacionPedida) == 0 &&
            (estacion < 0 || std::abs(i - EstacionElegida) < std::abs(estacion - EstacionElegida)))
            estacion = i;
    if (estacion < 0 && cargada)
        MensajeAviso(2, 8, 223, estacionPedida, Ruta);
    return estacion;
}

void CListadoLevPos::SeleccionarFila(int r)
{
    estacionPedida[0] = '\0';
    if (Vista == VISTA_ESTACIONES && r >= 0 && r < Estaciones.NumElementos())
        CopiarTexto(estacionPedida, Libreta.Nombre(Estaciones[r]), sizeof estacionPedida - 1);
    FilaElegida = r;
    seleccionada = true;
    Vaciar();
}

namespace {

// The same reading: what its line stores, and the station it follows.
bool MismaLectura(const Lev_t& a, const Lev_t& b)
{
    char lineaA[LONGITUD_LINEA_FORMATEADA], lineaB[LONGITUD_LINEA_FORMATEADA];
    return FormatearLevantamiento(lineaA, a) && FormatearLevantamiento(lineaB, b) &&
           std::strcmp(lineaA, lineaB) == 0 && std::strcmp(a.estacion, b.estacion) == 0;
}

} // namespace

int CListadoLevPos::FilaPedida(const Vector<int>& filas) const
{
    if (!hayPedida)
        return FilaActual;
    // Where the book is as the grid showed it, that is the row asked for; a
    // reading repeated whole is taken nearest to where the user saw it.
    int fila = -1;
    for (int i = 0; i < filas.NumElementos(); ++i) {
        if (!MismaLectura(Fila(filas, i), pedida))
            continue;
        if (fila < 0 || std::abs(filas[i] - pedida.orden) < std::abs(filas[fila] - pedida.orden))
            fila = i;
    }
    return fila;
}

// The book is written from the editor's OK, the editor still open: a write
// that fails keeps the user there with what he typed, and the book in memory
// as the file has it.
void CListadoLevPos::EditarRegistroActual()
{
    // The book has been read again since the row was chosen: another
    // program may have changed it meanwhile, and the row's number may name
    // another reading now.
    const Vector<int>* vista = Vista == VISTA_PUNTOS ? &Puntos : Vista == VISTA_LECTURAS ? &Lecturas : nullptr;
    if (vista == nullptr)
        return;
    const bool pedidaEnVista = hayPedida;
    FilaActual = FilaPedida(*vista);
    hayPedida = false;
    registroResaltado = FilaActual >= 0 ? (*vista)[FilaActual] : -1;
    if (FilaActual < 0 && pedidaEnVista) {
        MensajeAviso(2, 8, 222, Ruta);
        return;
    }
    // The records the editor may change, as the book holds them.
    std::vector<Lev_t> antes;
    const auto guardar = [this, &antes](const std::function<void()>& indices) {
        indices();
        const int guardado = GuardarFichero();
        if (guardado == 0) {
            for (const Lev_t& r : antes)
                Libreta.Fijar(r.orden, r);
            indices();
        }
        return guardado;
    };
    if (Vista == VISTA_PUNTOS && FilaActual >= 0 && FilaActual < Puntos.NumElementos()) {
        CEditarPunLevDlg editor;
        antes = {Fila(Puntos, FilaActual)};
        editor.FijarLectura(antes[0]);
        editor.Guardado.Fijar([&] {
            Libreta.Fijar(editor.Lectura.orden, editor.Lectura);
            return guardar([&] { IndicesPuntos(Libreta, Puntos, editor.Lectura.estacion); });
        });
        editor.DoModal();
    } else if (Vista == VISTA_LECTURAS && FilaActual >= 0 && FilaActual < Lecturas.NumElementos()) {
        const Lev_t lectura = Fila(Lecturas, FilaActual);
        Lev_t inversa;
        antes = {lectura};
        if (lectura.primeroDePar && Libreta.Registro(lectura.orden + 1, inversa))
            antes.push_back(inversa);
        EditarLecturaLibreta(Libreta, lectura, nullptr,
                             [&] { return guardar([this] { IndicesLecturas(Libreta, Lecturas); }); });
    }
}
