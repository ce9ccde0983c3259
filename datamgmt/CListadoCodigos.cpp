/*
 * Loads a library of code definitions and its companion symbols file into two vectors, shows them
 * as one grid, and takes the grid's edits back into memory. Grid row n stands for Registros[n -
 * 1], while a symbol belongs to a row through its code text and is looked up with BuscarSimbolo.
 * Edits change the vectors alone; GuardarFichero later compares them with copies kept from the
 * last read or write, and writes the library first and the symbols second. A file that was not
 * read whole, or that changed on disk meanwhile, stops the save before either one is written.
 */
#include "datamgmt/CListadoCodigos.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "datamgmt/CSelectorSimbolosDlg.h"
#include "datamgmt/FuentesSimbolos.h"
#include "platform/TextCompare.h"
#include "platform/WaitCursor.h"

namespace {

// The comparison is exact, case included, unlike the duplicate check in OtroCodigo: changing "arb"
// to "ARB" is allowed in the grid and counts here as a change to be saved.
bool MismaDefinicion(const def_codigo_t& a, const def_codigo_t& b)
{
    return std::strcmp(a.codigo, b.codigo) == 0 && a.numero == b.numero && a.tipo == b.tipo &&
           std::strcmp(a.capa, b.capa) == 0 && a.color == b.color && std::strcmp(a.texto, b.texto) == 0;
}

bool MismoSimbolo(const Simbolo_t& a, const Simbolo_t& b)
{
    return std::strcmp(a.codigo, b.codigo) == 0 && std::strcmp(a.simbolo, b.simbolo) == 0 &&
           std::strcmp(a.atributo, b.atributo) == 0;
}

} // namespace

CListadoCodigos::CListadoCodigos()
{
    CargarFuentesSimbolos();
    CargarFichero();
    DefinirColumnas();
}

// Reads no file: the path goes to the base class alone, so the vectors start empty. The character
// arrays have no initial value of their own and are emptied here.
CListadoCodigos::CListadoCodigos(const char* ruta) : CListadoElementos(ruta)
{
    Ruta[0] = RutaSimbolos[0] = TiposCodigo[0] = '\0';
    DefinirColumnas();
}

void CListadoCodigos::CargarFichero()
{
    // Emptied before the early return below, so that the paths are valid empty strings when no
    // library path is found.
    Ruta[0] = RutaSimbolos[0] = TiposCodigo[0] = '\0';
    char ruta[256];
    if (!RutaCodigos(ruta))
        return;
    CopiarTexto(Ruta, ruta, sizeof Ruta - 1);
    int cuantos = 0;
    FicheroEntero.Leer([&](LineasNoLeidas& noLeidas) { return LeerBibliotecaCodigos(cuantos, Registros, Ruta, &noLeidas); }, Ruta);
    // The symbols file shares the library's folder and name and differs in its ending, so its path
    // is derived from Ruta and must follow it.
    CopiarTexto(RutaSimbolos, Ruta, sizeof RutaSimbolos - 1);
    if (std::strlen(RutaSimbolos) >= 3)
        SustituirFinal(RutaSimbolos, "smb");
    NombreSinCarpeta(NombreListado, Ruta);
    // Both files are written together: one not read whole keeps the other too.
    if (!simbolosEnteros.Leer([this](LineasNoLeidas& noLeidas) { return LeerFicheroSimbolos(Simbolos, RutaSimbolos, &noLeidas); },
                              RutaSimbolos))
        FicheroEntero.Perder();
    // The reference copies are taken once both reads are over; Cambiado measures every later edit
    // against them.
    leidos = Registros;
    simbolosLeidos = Simbolos;
}

void CListadoCodigos::DefinirColumnas()
{
    // Emptying first keeps a second call from doubling the columns. The order of the additions
    // fixes the column numbers 0 to 4 that Mostrar, ModificarCampo and EditarCampo use: code,
    // type, layer, colour, symbol.
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 63), 0, 0, 0, 1, 0, 0, 0));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 72), 1, 0, 0, 1, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 75), 0, 0, 0, 1, 0, 1, 0));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 73), 2, 0, 0, 1, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 10, 18), 0, 0, 0, 0, 1, 1, 1));
}

void CListadoCodigos::Mostrar(int mostrar)
{
    BeginWaitCursor();
    IniciarRejilla(Rejilla, "CODIGOS_ET");
    if (!EstadoTecladoRejilla(Rejilla, 1))
        return;
    ActivarBotonEdicion(Rejilla, "S");
    Rejilla.CampoBusqueda(0);
    Rejilla.DeshabilitarEdicionMultiple(1);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    // These two texts are the choices of the type column. ModificarCampo recognises type 1 by
    // comparing the cell with the second message, so both places must use the same pair.
    std::snprintf(TiposCodigo, sizeof TiposCodigo, "%s;%s", LeeMensaje(0, 10, 19), LeeMensaje(0, 10, 20));
    Rejilla.RellenarCombos(1, TiposCodigo, 3);
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string& extra) {
                        const def_codigo_t& d = Registros[i];
                        switch (c) {
                        case 0: texto = d.codigo; break;
                        case 1: texto = LeeMensaje(0, 10, d.tipo == 1 ? 20 : 19); break;
                        case 2: texto = d.capa; break;
                        case 3: texto = std::to_string(d.color); break;
                        default: {
                            // The symbol is found by code, not by row number, because the two
                            // vectors need not have the same length or order. A definition with no
                            // symbol leaves the cell's texts as they came.
                            const int s = BuscarSimbolo(Simbolos, d.codigo);
                            if (s >= 0) {
                                texto = Simbolos[s].simbolo;
                                extra = Simbolos[s].atributo;
                            }
                            break;
                        }
                        }
                    });
    MostrarRejilla(Rejilla, mostrar, 1);
}

bool CListadoCodigos::Cambiado() const
{
    return RegistrosCambiados(Registros, leidos, MismaDefinicion) ||
           RegistrosCambiados(Simbolos, simbolosLeidos, MismoSimbolo);
}

// Returns 1 also when there was nothing to write. The steps run from the checks that touch nothing
// to the two writes, and each failure returns at once.
int CListadoCodigos::GuardarFichero()
{
    if (!Modificado || !Cambiado())
        return 1;
    if (!FicheroEntero.Entera() || !simbolosEnteros.Entera())
        return 0;
    // Both files are checked before either is written; otherwise a change found in the symbols
    // file would come after the library had been replaced. A result other than 1 goes to the
    // caller as it is, since Releer may have replaced the vectors by then.
    for (const auto& [lectura, ruta] : {std::pair{&FicheroEntero, Ruta}, std::pair{&simbolosEnteros, RutaSimbolos}})
        if (const int comprobado = ComprobarAntesDeGuardar(*lectura, ruta, [this] { Releer(); }); comprobado != 1)
            return comprobado;
    if (!EscribirBibliotecaCodigos(Registros.NumElementos(), Registros, Ruta)) {
        AvisarEscrituraFallida(Ruta);
        return 0;
    }
    // The library stands as written even when its symbols cannot follow.
    leidos = Registros;
    FicheroEntero.Renovar();
    if (!EscribirFicheroSimbolos(RutaSimbolos, Simbolos)) {
        AvisarEscrituraFallida(RutaSimbolos);
        return 0;
    }
    // Reached after a good write only. When that write fails, symbols that were edited still
    // differ from this copy, so the next call tries again, writing the library first as before.
    simbolosLeidos = Simbolos;
    simbolosEnteros.Renovar();
    return 1;
}

int CListadoCodigos::GuardarAlAceptar(const int* borradas, int cuantas)
{
    // Both vectors are copied before any row goes, because BorrarRegistro takes a definition's
    // symbol out along with it; the second callback puts the two back together.
    const Vector<def_codigo_t> antes = Registros;
    const Vector<Simbolo_t> simbolos = Simbolos;
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); }, [&] {
        Registros = antes;
        Simbolos = simbolos;
    });
}

void CListadoCodigos::Releer()
{
    // CargarFichero can return before reading anything, and the old rows would then remain, so
    // they are dropped first.
    Registros.FijarNumElementos(0);
    Simbolos.FijarNumElementos(0);
    CargarFichero();
    Modificado = 0;
}

void CListadoCodigos::BorrarRegistro(int registro)
{
    // The symbol goes first: its lookup needs the code held in the definition, which the second
    // step removes.
    if (Simbolos.NumElementos() > 0) {
        const int s = BuscarSimbolo(Simbolos, Registros[registro].codigo);
        if (s >= 0)
            Simbolos.Eliminar(s, 1);
    }
    if (Registros.NumElementos() > 0)
        Registros.Eliminar(registro, 1);
}

// The refusals come before the switch, so a rejected text leaves the record as it was and the old
// value goes back to the cell. DevolverCelda takes the record index, whereas ActualizarCelda takes
// the grid row, one higher.
void CListadoCodigos::ModificarCampo(int registro, int columna, const char* texto)
{
    def_codigo_t& d = Registros[registro];
    // A blank in the code or the layer would split the definition's line, and
    // the library would not be saved: refused where it is typed.
    if ((columna == 0 || columna == 2) && !EsCampoBibliotecaValido(texto)) {
        MensajeError(0, 10, 60, columna == 0 ? texto : d.codigo);
        DevolverCelda(Rejilla, registro, columna, columna == 0 ? d.codigo : d.capa);
        return;
    }
    // Nor does a code or layer longer than its field: cut, two long codes
    // could become one.
    if (!CabeEnCampo(texto, columna == 0 ? sizeof d.codigo : columna == 2 ? sizeof d.capa : 0)) {
        MensajeError(0, 10, 61, columna == 0 ? texto : d.codigo, static_cast<int>(sizeof d.codigo - 1));
        DevolverCelda(Rejilla, registro, columna, columna == 0 ? d.codigo : d.capa);
        return;
    }
    // A code the library defines already is refused: the points would take
    // either definition, and a symbol of the code would go with either row.
    if (columna == 0 && texto[0] != '\0' && ostrel::platform::CompareNoCase(texto, d.codigo) != 0 &&
        OtroCodigo(registro, texto)) {
        MensajeError(0, 10, 62, texto);
        DevolverCelda(Rejilla, registro, columna, d.codigo);
        return;
    }
    switch (columna) {
    case 0:
        CopiarTexto(d.codigo, texto, sizeof d.codigo - 1);
        // The library's reader needs a layer: a code without one takes its
        // own name, as every other way of adding a code gives it.
        if (d.capa[0] == '\0' && d.codigo[0] != '\0') {
            // An empty layer alone is filled: typing ARB in a new row gives it layer ARB, and
            // renaming the code later to ARB2 leaves the layer as ARB.
            CopiarTexto(d.capa, d.codigo, sizeof d.capa - 1);
            Rejilla.ActualizarCelda(registro + 1, 2, d.capa, "");
        }
        break;
    case 1: d.tipo = std::strcmp(texto, LeeMensaje(0, 10, 20)) == 0 ? 1 : 0; break;
    case 2: CopiarTexto(d.capa, texto, sizeof d.capa - 1); break;
    case 3:
        // A colour that does not read whole as a number is refused, not
        // taken as the digits before the slip.
        if (!LeerEnteroTecleado(nullptr, 0, texto, &d.color, SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO)) {
            DevolverCelda(Rejilla, registro, columna, std::to_string(d.color));
            return;
        }
        break;
    default: break;
    }
}

// Rows deleted in the grid stay in Registros until the grid's OK, so they are skipped here and
// their codes can be used again at once. Case is ignored: "arb" clashes with "ARB".
bool CListadoCodigos::OtroCodigo(int registro, const char* codigo)
{
    for (int i = 0; i < Registros.NumElementos(); ++i)
        if (i != registro && ostrel::platform::CompareNoCase(Registros[i].codigo, codigo) == 0 &&
            !Rejilla.FilaBorrada(i + 1))
            return true;
    return false;
}

void CListadoCodigos::AnadirRegistro()
{
    def_codigo_t d{};
    Registros.Anadir(d);
    // The count after adding is also the new record's grid row: with four records before, it is 5,
    // for index 4. The cells written below show the zero type and colour of the empty definition.
    const int fila = Registros.NumElementos();
    Rejilla.ActualizarCelda(fila, 1, LeeMensaje(0, 10, 19), "");
    Rejilla.ActualizarCelda(fila, 3, "0", "");
}

void CListadoCodigos::EditarCampo(int registro, int valor)
{
    // Symbols are for definitions of type 0; type 1 is refused with a message.
    if (valor != 0 || Registros[registro].tipo != 0) {
        MensajeError(0, 10, 24);
        return;
    }
    const def_codigo_t& d = Registros[registro];
    CSelectorSimbolosDlg selector;
    const int s = BuscarSimbolo(Simbolos, d.codigo);
    if (s >= 0) {
        CopiarTexto(selector.FuenteSimbolo, Simbolos[s].atributo, sizeof selector.FuenteSimbolo - 1);
        CopiarTexto(selector.Simbolo, Simbolos[s].simbolo, sizeof selector.Simbolo - 1);
    }
    selector.DoModal();
    // The picker's result is judged by the name it leaves, not by how it was closed. It opened
    // with the present symbol, so an empty name means no symbol, and a present assignment is
    // removed.
    if (selector.Simbolo[0] == '\0') {
        Rejilla.ActualizarCelda(registro + 1, 4, "", "");
        if (s >= 0)
            Simbolos.Eliminar(s, 1);
        return;
    }
    // A new assignment is tied to its row by the code, so a row with no code yet cannot take one.
    if (s < 0 && d.codigo[0] == '\0') {
        MensajeError(0, 10, 21);
        return;
    }
    Rejilla.ActualizarCelda(registro + 1, 4, selector.Simbolo, selector.FuenteSimbolo);
    Simbolo_t asignado{};
    CopiarTexto(asignado.codigo, d.codigo, sizeof asignado.codigo - 1);
    CopiarTexto(asignado.simbolo, selector.Simbolo, sizeof asignado.simbolo - 1);
    CopiarTexto(asignado.atributo, selector.FuenteSimbolo, sizeof asignado.atributo - 1);
    // An existing entry is changed in place, so choosing again does not add a second symbol for
    // the same code.
    if (s >= 0) {
        CopiarTexto(Simbolos[s].simbolo, asignado.simbolo, sizeof asignado.simbolo - 1);
        CopiarTexto(Simbolos[s].atributo, asignado.atributo, sizeof asignado.atributo - 1);
    } else {
        Simbolos.Anadir(asignado);
    }
}

bool CListadoCodigos::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}
