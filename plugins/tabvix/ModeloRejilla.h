#pragma once
// What the grid holds while it is shown: the columns as the listing
// described them, the cells of every record, the rows deleted so far (kept
// until the grid closes, so that record numbers stay those of the listing)
// and the steps the user can undo. No window here.
#include <string>
#include <vector>

namespace tabvix {

struct Columna {
    std::string titulo;
    int tipoCelda = 0;    // 0 plain, 1 drop-down, 2 whole number
    int tipoValor = 0;    // 0 text, 1 number with `decimales` decimals
    int decimales = 0;
    int editable = 0;
    int puedeVaciarse = 0;
    int opcion6 = 0;      // carried, without use in this grid
    int edicionMultiple = 0;
    std::vector<std::string> opciones;
    int soloOpciones = 0; // the drop-down takes only its listed values
};

struct Fila {
    std::vector<std::string> textos;
    // The cells' extra texts (a symbol's font), one per column once a cell
    // has one; none while no cell has.
    std::vector<std::string> extras;
    bool borrada = false;

    const std::string& Extra(std::size_t columna) const;
};

// One step the user can undo.
struct Paso {
    enum Tipo { Celda, Anadida, Borrada } tipo;
    int registro;
    int columna = 0;
    std::string texto;   // the cell's text before the change
};

class ModeloRejilla {
public:
    // "title;7 integers;" per column; false (nothing changed) when malformed.
    bool FijarCampos(const std::string& descripcion);
    // A drop-down's entries; they may come before the columns are described.
    void FijarOpciones(int columna, const std::string& lista, int estilo);
    // The grid's number of rows, the title row included.
    void FijarNumFilas(int filas);
    // The cell of grid row `fila` (from 1); rows are added up to it.
    void FijarCelda(int fila, int columna, const std::string& texto, const std::string& extra);

    int NumColumnas() const { return static_cast<int>(columnas.size()); }
    int NumRegistros() const { return static_cast<int>(filas.size()); }
    const Columna& ColumnaEn(int c) const { return columnas[static_cast<std::size_t>(c)]; }
    const Fila& Registro(int r) const { return filas[static_cast<std::size_t>(r)]; }
    bool Valido(int registro) const { return registro >= 0 && registro < NumRegistros(); }
    std::string Texto(int registro, int columna) const;

    // Whether the column's cells are texts the user types and must not leave
    // empty: without them the listing's file could not read the row back.
    bool NecesitaTexto(int columna) const;
    // Checks a typed text for a column; the message for the user when refused.
    bool Validar(int columna, const std::string& texto, std::string& mensaje) const;
    // How the cell shows an accepted text (numbers with the column's decimals).
    std::string TextoMostrado(int columna, const std::string& texto) const;
    // A typed text: true when the cell changed (the step is remembered).
    bool Editar(int registro, int columna, const std::string& texto);
    // A cell the listing itself changed from `antes` as the user typed over
    // it (the step is remembered).
    void Cambiada(int registro, int columna, const std::string& antes);
    // The row the listing has just appended (the step is remembered).
    void Anadida(int registro);
    void Borrar(int registro);
    // Undoes the last step and answers it; false when there is none.
    bool Deshacer(Paso& paso);
    bool PuedeDeshacer() const { return !pasos.empty(); }
    bool HayBorradas() const;
    // The deleted records, highest first; they stay in the grid.
    std::vector<int> Borradas() const;
    // The deleted records, highest first, and forgets them and every step.
    std::vector<int> RetirarBorradas();

    // The first record after `desde` (wrapping round) whose cell in the
    // column begins with the text without regard to case; -1 when none.
    int Buscar(int columna, const std::string& texto, int desde) const;

private:
    void AplicarOpciones();

    std::vector<Columna> columnas;
    // Entries and "listed values only" of each column's drop-down.
    std::vector<std::pair<std::vector<std::string>, int>> opciones;
    std::vector<Fila> filas;
    std::vector<Paso> pasos;
};

// The text without the blanks and tabs at its ends.
std::string Recortado(const std::string& texto);

// Grid rows of a row list "2,5,": records 1 and 4.
std::vector<int> RegistrosDeLista(const std::string& lista);

} // namespace tabvix
