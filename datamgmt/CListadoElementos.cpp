/*
 * Carries the steps that the grid listings share: starting the grid, sending columns and rows,
 * showing it and saving at its OK. The plug-in knows a listing only as a context pointer with a
 * table of plain functions, and these forward to the virtual methods a listing overrides. A
 * listing starts the grid, sends its fields, row count and cells, and calls MostrarRejilla last,
 * because that also unloads the plug-in. How the showing ended stays in finRejilla until
 * TomarFinRejilla collects it.
 */
#include "datamgmt/CListadoElementos.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "data/LineasFichero.h"
#include "datamgmt/GuardarListado.h"
#include "datamgmt/ValorCampo.h"
#include "platform/WaitCursor.h"

namespace {

// The context is the pointer that the constructor stores as a CListadoElementos*, so the cast must
// go back to exactly that type and not to a derived one.
CListadoElementos* Listado(void* contexto)
{
    return static_cast<CListadoElementos*>(contexto);
}

// The plug-in calls the listing back through plain functions.
const TabvixOperaciones operaciones = {
    [](void* c, int r) { Listado(c)->BorrarRegistro(r); },
    [](void* c, int r, int columna, const char* t) { Listado(c)->ModificarCampo(r, columna, t ? t : ""); },
    [](void* c) { Listado(c)->AnadirRegistro(); },
    [](void* c, int r, int v) { Listado(c)->EditarCampo(r, v); },
    [](void* c, int r) { Listado(c)->FijarFilaActual(r); },
    [](void* c) { return Listado(c)->TieneRegistros() ? 1 : 0; },
    [](void* c, int r) { Listado(c)->SeleccionarFila(r); },
    [](void* c) { Listado(c)->BorrarSeleccion(); },
};

// Handed to the grid by MostrarRejilla only when the listing has set a save through
// GuardarEnRejilla.
const TabvixGuardado guardado = {
    [](void* c, const int* borradas, int cuantas) { return Listado(c)->GuardarDesdeRejilla(borradas, cuantas); },
    [](void* c) { return Listado(c)->SalirSinGuardar(); },
};

static_assert(LISTADO_RELEIDO == TABVIX_RELEIDO);

} // namespace

// The interface holds the addresses of this object and of its Modificado flag, so the listing must
// stay in place while the grid uses it.
CListadoElementos::CListadoElementos() : interfaz{this, &operaciones, &Modificado}
{
    NombreListado[0] = '\0';
    CopiarTexto(Carpeta, CarpetaMensajes, sizeof Carpeta - 1);
}

CListadoElementos::CListadoElementos(const char* ruta) : CListadoElementos()
{
    // The last non-empty piece of the path.
    std::string nombre;
    // Pieces end at either slash, and empty ones are skipped: "obra\ejes.dat" gives "ejes.dat" and
    // "obra/ejes/" gives "ejes". A null path leaves the name empty.
    std::string pieza;
    for (const char* p = ruta ? ruta : "";; ++p) {
        if (*p == '\0' || *p == '/' || *p == '\\') {
            if (!pieza.empty())
                nombre = pieza;
            pieza.clear();
            if (*p == '\0')
                break;
        } else {
            pieza += *p;
        }
    }
    CopiarTexto(NombreListado, nombre, sizeof NombreListado - 1);
}

// The callbacks do nothing by default, so a listing overrides only the operations it supports.
void CListadoElementos::BorrarRegistro(int) {}
void CListadoElementos::ModificarCampo(int, int, const char*) {}
void CListadoElementos::AnadirRegistro() {}
void CListadoElementos::EditarCampo(int, int) {}

void CListadoElementos::FijarFilaActual(int registro)
{
    FilaActual = registro;
}

bool CListadoElementos::TieneRegistros()
{
    return false;
}

void CListadoElementos::SeleccionarFila(int) {}
void CListadoElementos::BorrarSeleccion() {}

void CListadoElementos::DevolverCelda(CTabvix& rejilla, int registro, int columna, const std::string& texto)
{
    // Grid row 0 is the title row, so record 0 sits in row 1.
    rejilla.ActualizarCelda(registro + 1, columna, texto.c_str(), "");
}

bool CListadoElementos::NumeroDeCelda(CTabvix& rejilla, int registro, int columna, const char* texto,
                                      const std::string& mostrado, double& valor)
{
    if (LeerValorCampo(texto ? texto : "", valor))
        return true;
    DevolverCelda(rejilla, registro, columna, mostrado);
    return false;
}

// Every code gets its separator, the last one too: A and B become "A;B;".
void CListadoElementos::UnirListaCombo(const Vector<def_codigo_t>& codigos)
{
    ListaCombo.clear();
    for (int i = 0; i < codigos.NumElementos(); ++i) {
        ListaCombo += codigos[i].codigo;
        ListaCombo += ';';
    }
}

int CListadoElementos::IniciarRejilla(CTabvix& rejilla, const char* etiqueta)
{
    const int resultado = rejilla.Iniciar(Interfaz());
    if (etiqueta)
        rejilla.SetEtiqueta(etiqueta);
    return resultado;
}

int CListadoElementos::EstadoTecladoRejilla(CTabvix& rejilla, int conCursor)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion)) {
        // The caller stops on 0 and never reaches MostrarRejilla, which would otherwise end the
        // wait cursor.
        if (conCursor)
            EndWaitCursor();
        return 0;
    }
    rejilla.SetEstadoTeclado(configuracion.MostrarTeclado);
    rejilla.SetEstadoTeclado(0);
    return 1;
}

void CListadoElementos::EnviarCampos(CTabvix& rejilla, const Vector<Campo>& columnas)
{
    std::string descripcion;
    if (SoloLectura()) {
        // The columns are locked in a copy, so the listing's own definitions keep their Editable
        // values.
        Vector<Campo> fijas = columnas;
        for (int i = 0; i < fijas.NumElementos(); ++i)
            fijas[i].Editable = 0;
        ConstruirDescripcionCampos(fijas, descripcion);
        rejilla.DeshabilitarBInsertar(1);
        rejilla.DeshabilitarBEliminar(1);
    } else {
        ConstruirDescripcionCampos(columnas, descripcion);
    }
    rejilla.Campos(descripcion.c_str());
}

void CListadoElementos::ActivarBotonEdicion(CTabvix& rejilla, const char* texto)
{
    if (!SoloLectura())
        rejilla.ActivarBoton(5, texto);
}

void CListadoElementos::EnviarFilas(CTabvix& rejilla, int registros)
{
    rejilla.NumDeFilas(registros + 1);
    rejilla.NombreFichero(NombreListado);
}

void CListadoElementos::MostrarRejilla(CTabvix& rejilla, int mostrar, int conCursor)
{
    if (conCursor)
        EndWaitCursor();
    // The reset and the save hook must both come before MostrarGrid, since the grid's callbacks
    // set finRejilla while it is open.
    finRejilla = REJILLA_SIN_GUARDAR;
    if (guardarEnRejilla)
        rejilla.GuardarAlAceptar(&guardado);
    rejilla.MostrarGrid(mostrar ? 1 : 0);
    rejilla.Descargar();
}

int CListadoElementos::GuardarDesdeRejilla(const int* borradas, int cuantas)
{
    // With no save set, the grid may close, and finRejilla stays REJILLA_SIN_GUARDAR to show that
    // nothing was written here.
    if (!guardarEnRejilla)
        return TABVIX_GUARDADO;
    switch (guardarEnRejilla(borradas, cuantas)) {
    case 1: finRejilla = REJILLA_GUARDADA; return TABVIX_GUARDADO;
    case LISTADO_RELEIDO: finRejilla = REJILLA_RELEIDA; return TABVIX_RELEIDO;
    // Any other answer counts as a failed save and leaves finRejilla as it was.
    default: return TABVIX_NO_GUARDADO;
    }
}

// Returns 0 when the user declines to leave, and 1 once leaving without the save is confirmed and
// noted as REJILLA_ABANDONADA.
int CListadoElementos::SalirSinGuardar()
{
    if (!PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 208))
        return 0;
    finRejilla = REJILLA_ABANDONADA;
    return 1;
}

int CListadoElementos::GuardarTrasBorrar(const int* borradas, int cuantas, const std::function<int()>& guardar,
                                         const std::function<void()>& restaurar)
{
    // The indices must come highest first: taking out 5 and then 2 hits the right records, while
    // removing 2 first would move record 5 to index 4.
    for (int i = 0; i < cuantas; ++i)
        QuitarAntesDeGuardar(borradas[i]);
    if (SoloLectura())
        return 1;
    const int guardado = guardar();
    // Only 0 brings the deleted records back; a re-read answer passes through unchanged, without
    // restoring.
    if (guardado == 0)
        restaurar();
    return guardado;
}

void CListadoElementos::AvisarEscrituraFallida(const char* ruta) const
{
    MensajeError(0, 5, 63, ruta);
}

std::string TextoNumero(double valor, int decimales)
{
    // The digits "%0.*lf" gives, written without the format's parsing: a
    // listing writes one per numeric cell.
    char texto[400];
    // Up to 60 decimals always fit: the largest double has 309 integer digits, which with sign,
    // point and 60 decimals makes 371 of the 400 characters.
    if (decimales >= 0 && decimales <= 60) {
        const auto hecho = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, decimales);
        if (hecho.ec == std::errc())
            return std::string(texto, hecho.ptr);
    }
    // Takes the remaining cases: a negative count makes printf use its default of six decimals,
    // and a text too long for the buffer is cut.
    std::snprintf(texto, sizeof texto, "%0.*lf", decimales, valor);
    return texto;
}
