/*
 * Shows the measured points of a stake-out results file with their differences in nine columns.
 * The constructor reads the rows and joins the project's codes into the drop-down list, which
 * Mostrar gives to column 5. Mostrar and ModificarCampo share one column numbering, set by
 * DefinirColumnas: 0 is time and date, 1 the notes, 2 to 4 the measured coordinates, 5 the
 * description and 6 to 8 the differences. Edits stay in Registros.
 */
#include "datamgmt/CListadoResultados.h"

#include <cstring>

#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"

namespace {

// A value of a results line; a dZ without a design height is none.
std::string TextoValor(double valor)
{
    // The comparison is exact: only the marker value itself becomes a dash, and a difference of 0
    // is still shown as a number.
    return valor == COTA_PROYECTO_SIN_VALOR ? std::string("-") : TextoNumero(valor, 3);
}

} // namespace

CListadoResultados::CListadoResultados()
{
    Ruta[0] = '\0';
    DefinirColumnas();
}

CListadoResultados::CListadoResultados(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(Ruta, ruta, sizeof Ruta - 1);
    char nota[256], mensaje[256];
    // The note and the message the reader fills in are not used here.
    LeerFicheroResultados(Registros, Ruta, nota, mensaje);
    char biblioteca[256];
    Vector<def_codigo_t> codigos;
    int cuantos = 0;
    if (RutaCodigos(biblioteca))
        LeerBibliotecaCodigos(cuantos, codigos, biblioteca);
    // Runs with an empty list too, when the project gives no path for the codes.
    UnirListaCombo(codigos);
    DefinirColumnas();
}

void CListadoResultados::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 78), 0, 0, 0, 0, 0, 1, 1));
    Columnas.Anadir(Campo("Info", 0, 0, 0, 0, 0, 1, 1));
    for (const char* titulo : {"x", "y", "z"})
        Columnas.Anadir(Campo(titulo, 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 75), 1, 0, 0, 0, 0, 1, 1));
    for (const char* titulo : {"dX", "dY", "dZ"})
        Columnas.Anadir(Campo(titulo, 0, 1, 3, 0, 0, 1, 1));
}

void CListadoResultados::Mostrar(int mostrar)
{
    IniciarRejilla(Rejilla, "RESULTADOS_ET");
    if (!EstadoTecladoRejilla(Rejilla, 0))
        return;
    Rejilla.RellenarCombos(5, ListaCombo.c_str(), 2);
    Rejilla.DeshabilitarBInsertar(1);
    Rejilla.DeshabilitarBEliminar(1);
    Rejilla.DeshabilitarBDeshacer(1);
    Rejilla.DeshabilitarBBuscar(1);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) {
                        const PuntoRes_t& r = Registros[i];
                        // Starts at column 2, so column 7 takes index 5, r.dy. The 0 at index 3
                        // only fills the place of column 5, which is text and handled before.
                        const double numeros[] = {r.xMedido, r.yMedido, r.zMedido, 0, r.dx, r.dy, r.dz};
                        if (c == 0)
                            texto = std::string(r.hora) + "  " + r.fecha;
                        else if (c == 1)
                            texto = r.notas;
                        else if (c == 5)
                            texto = r.descripcion;
                        else
                            texto = TextoValor(numeros[c - 2]);
                    });
    MostrarRejilla(Rejilla, mostrar, 0);
}

void CListadoResultados::BorrarRegistro(int registro)
{
    Registros.Eliminar(registro, 1);
}

void CListadoResultados::ModificarCampo(int registro, int columna, const char* texto)
{
    PuntoRes_t& r = Registros[registro];
    // Same layout as in Mostrar; the null stands at column 5, which the branch for the description
    // takes first, so it is never dereferenced.
    double* numeros[] = {&r.xMedido, &r.yMedido, &r.zMedido, nullptr, &r.dx, &r.dy, &r.dz};
    // The time and date column is one text of two fields: it is shown only.
    if (columna == 1)
        CopiarTexto(r.notas, texto, sizeof r.notas - 1);
    else if (columna == 5)
        CopiarTexto(r.descripcion, texto, sizeof r.descripcion - 1);
    else if (columna >= 2 && columna <= 8) {
        double& numero = *numeros[columna - 2];
        double valor = 0.0;
        // The text now shown, a dash included, goes along with the typed one; the number changes
        // only when NumeroDeCelda returns true.
        if (NumeroDeCelda(Rejilla, registro, columna, texto, TextoValor(numero), valor))
            numero = valor;
    }
}

void CListadoResultados::AnadirRegistro()
{
    PuntoRes_t r{};
    // Without these two texts the first cell would hold just its separating blanks; with them it
    // reads "0:0:0  0/0/0".
    std::strcpy(r.hora, "0:0:0");
    std::strcpy(r.fecha, "0/0/0");
    Registros.Anadir(r);
}

bool CListadoResultados::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}
