#pragma once
// The base of the grid listings: the records of one data file shown as rows
// of the grid plug-in, which calls the listing back through eight operations
// while the grid is shown; the listing writes its file afterwards.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "app/Vector.h"
#include "data/BibliotecaCodigos.h"
#include "data/LecturaEntera.h"
#include "datamgmt/Campo.h"
#include "exchange/CTabvix.h"

class CListadoElementos {
public:
    CListadoElementos();
    explicit CListadoElementos(const char* ruta);
    virtual ~CListadoElementos() = default;
    CListadoElementos(const CListadoElementos&) = delete;
    CListadoElementos& operator=(const CListadoElementos&) = delete;

    // The grid's callbacks, in the plug-in's order; records count from 0.
    virtual void BorrarRegistro(int registro);
    virtual void ModificarCampo(int registro, int columna, const char* texto);
    virtual void AnadirRegistro();
    virtual void EditarCampo(int registro, int valor);
    virtual void FijarFilaActual(int registro);
    virtual bool TieneRegistros();
    virtual void SeleccionarFila(int registro);
    virtual void BorrarSeleccion();

    // The grid's calls of a listing that saves at its OK (GuardarEnRejilla):
    // the save, with the records the grid deleted, answered as the plug-in
    // takes it; and, after a failed save, whether the user leaves without it.
    int GuardarDesdeRejilla(const int* borradas, int cuantas);
    int SalirSinGuardar();

    // Has the grid save at OK while it is still open, through `guardar`:
    // it writes every record but the deleted ones it is given and answers as
    // GuardarFichero does (MostrarYGuardar hands it over). A plug-in that
    // cannot leaves the save for after the grid, as without it.
    void GuardarEnRejilla(std::function<int(const int* borradas, int cuantas)> guardar)
    {
        guardarEnRejilla = std::move(guardar);
    }
    // How the last showing of the grid ended, forgotten once asked.
    enum FinRejilla { REJILLA_SIN_GUARDAR, REJILLA_GUARDADA, REJILLA_RELEIDA, REJILLA_ABANDONADA };
    FinRejilla TomarFinRejilla() { return std::exchange(finRejilla, REJILLA_SIN_GUARDAR); }

    void FijarVerUltimos(int activar) { VerUltimos = activar ? 1 : 0; }
    // The codes of a library, each followed by ";", as a drop-down's entries.
    void UnirListaCombo(const Vector<def_codigo_t>& codigos);

    // The record index the grid reported last; -1 until it reports one.
    int FilaActual = -1;
    // Set by the grid when it changes a record.
    unsigned char Modificado = 0;
    std::string ListaCombo;
    unsigned char VerUltimos = 0;
    char NombreListado[257];
    char Carpeta[257];

protected:
    // This listing as the plug-in sees it.
    const TabvixListado* Interfaz() { return &interfaz; }

    // Steps of the show sequence that every listing shares.
    int IniciarRejilla(CTabvix& rejilla, const char* etiqueta);
    // Reads the configuration and hands the grid the keyboard state; 0 (the
    // wait cursor given back) when the configuration cannot be read.
    int EstadoTecladoRejilla(CTabvix& rejilla, int conCursor);
    // The column description; a listing that could not read its file whole
    // takes no edits (nothing typed would be written), so its grid then adds,
    // deletes and edits nothing.
    void EnviarCampos(CTabvix& rejilla, const Vector<Campo>& columnas);
    // The grid's special button, for an action that changes the records:
    // offered only while the listing may write its file.
    void ActivarBotonEdicion(CTabvix& rejilla, const char* texto);
    bool SoloLectura() const { return !FicheroEntero.Entera(); }
    // NumDeFilas with the records plus the title row, then the file's name.
    void EnviarFilas(CTabvix& rejilla, int registros);
    // RellenarGrid for every cell; `celda` fills the cell and extra texts.
    template <class Celda>
    void RellenarRejilla(CTabvix& rejilla, int registros, int columnas, Celda&& celda)
    {
        std::string texto, extra;
        for (int i = 0; i < registros; ++i)
            for (int c = 0; c < columnas; ++c) {
                texto.clear();
                extra.clear();
                celda(i, c, texto, extra);
                rejilla.RellenarGrid(i + 1, c, texto.c_str(), extra.c_str());
            }
    }
    // A record just appended for the grid's new row: the row shows what the
    // record holds, as the file will.
    template <class Celda>
    void MostrarFilaNueva(CTabvix& rejilla, int registros, int columnas, Celda&& celda)
    {
        for (int c = 0; c < columnas; ++c)
            rejilla.ActualizarCelda(registros, c, celda(c).c_str(), "");
    }
    void MostrarRejilla(CTabvix& rejilla, int mostrar, int conCursor);
    // A typed cell the listing refused, after telling the user why: the grid
    // shows the record's own text again (and offers the text to no other row).
    void DevolverCelda(CTabvix& rejilla, int registro, int columna, const std::string& texto);
    // A number typed into a cell: true with its value when the text reads
    // whole as one; else false after the field's warning, the cell showing
    // `mostrado` (the record's own text) again.
    bool NumeroDeCelda(CTabvix& rejilla, int registro, int columna, const char* texto, const std::string& mostrado,
                       double& valor);
    // Whether a typed text fits a record's text field of `capacidad` bytes
    // whole (0: the column holds no text field).
    static bool CabeEnCampo(const char* texto, std::size_t capacidad)
    {
        return capacidad == 0 || std::strlen(texto) < capacidad;
    }
    // After a failed write of the listed file: says so, naming the file.
    void AvisarEscrituraFallida(const char* ruta) const;
    // A save at the grid's OK: the records the grid deleted (highest first)
    // go, then `guardar` writes; when it writes nothing, `restaurar` puts the
    // records back as the grid still shows them. A listing of a file not
    // read whole took no edits and writes nothing.
    int GuardarTrasBorrar(const int* borradas, int cuantas, const std::function<int()>& guardar,
                          const std::function<void()>& restaurar);
    // How GuardarTrasBorrar takes a deleted record out before the save.
    virtual void QuitarAntesDeGuardar(int registro) { BorrarRegistro(registro); }

    // Whether the listed file was read whole: a listing writes its file
    // back only then.
    LecturaEntera FicheroEntero;

private:
    TabvixListado interfaz;
    std::function<int(const int*, int)> guardarEnRejilla;
    FinRejilla finRejilla = REJILLA_SIN_GUARDAR;
};

// Whether the records differ from those read, by the kind's own equality.
template <class T, class Igual>
bool RegistrosCambiados(const Vector<T>& registros, const Vector<T>& leidos, Igual igual)
{
    if (registros.NumElementos() != leidos.NumElementos())
        return true;
    for (int i = 0; i < registros.NumElementos(); ++i)
        if (!igual(registros[i], leidos[i]))
            return true;
    return false;
}

// "%0.*lf" of a number with a column's decimals.
std::string TextoNumero(double valor, int decimales);
