/*
 * Loads the vertices of a vertical alignment into memory, shows them in a five-column grid and
 * hands a chosen row to an external editor. The constructor reads the file and defines the
 * columns, so Mostrar can follow at once. Cell edits, new rows and deletions touch only Registros,
 * and nothing here writes them back. EditarCampo leaves its request in FilaEditada and
 * EdicionPedida and ends the grid; the free functions at the end run the loop around the listing.
 */
#include "datamgmt/CListadoRasantes.h"

#include <vector>

#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/CEditarRasDLG.h"

CListadoRasantes::CListadoRasantes()
{
    RutaFichero[0] = '\0';
}

CListadoRasantes::CListadoRasantes(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(RutaFichero, ruta ? ruta : "", sizeof RutaFichero - 1);
    LeerFichero();
    DefinirColumnas();
}

void CListadoRasantes::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 93), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 44), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 59), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 2, 26), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 2, 27), 1, 1, 3, 0, 0, 1, 1));
}

// Rows and edit request are cleared first, so a file that cannot be counted or read leaves an
// empty listing with no edit pending.
void CListadoRasantes::LeerFichero()
{
    Registros.FijarNumElementos(0);
    EdicionPedida = 0;
    const int n = ContarRegistros(RutaFichero);
    if (n < 0)
        return;
    // One element more than the records counted: with n = 0 the table still has an element to
    // point at, and only the first n reach the rows.
    std::vector<Ras_t> tabla(static_cast<std::size_t>(n) + 1);
    if (!LeerFicheroRasante(tabla.data(), RutaFichero, n + 1))
        return;
    for (int i = 0; i < n; ++i)
        Registros.Anadir(tabla[static_cast<std::size_t>(i)]);
}

void CListadoRasantes::Mostrar(int mostrar)
{
    IniciarRejilla(Rejilla, "RASANTES_ET");
    if (!EstadoTecladoRejilla(Rejilla, 0))
        return;
    Rejilla.ActivarBoton(5, LeeMensaje(0, 1, 20));
    Rejilla.CampoBusqueda(0);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) {
                        const Ras_t& r = Registros[i];
                        const double valores[5] = {r.pk, r.cota, r.parametro, r.tangente, r.flecha};
                        texto = TextoNumero(valores[c], 3);
                    });
    MostrarRejilla(Rejilla, mostrar, 0);
}

void CListadoRasantes::BorrarRegistro(int registro)
{
    Registros.Eliminar(registro, 1);
}

void CListadoRasantes::ModificarCampo(int registro, int columna, const char* texto)
{
    if (columna < 0 || columna >= 5)
        return;
    Ras_t& r = Registros[registro];
    // Indexed by column, so the order must match DefinirColumnas and the values in Mostrar: column
    // 2 is r.parametro. When NumeroDeCelda returns false the field keeps its value.
    double* campos[5] = {&r.pk, &r.cota, &r.parametro, &r.tangente, &r.flecha};
    double valor = 0.0;
    if (NumeroDeCelda(Rejilla, registro, columna, texto, TextoNumero(*campos[columna], 3), valor))
        *campos[columna] = valor;
}

void CListadoRasantes::AnadirRegistro()
{
    Ras_t r{};
    Registros.Anadir(r);
}

void CListadoRasantes::EditarCampo(int registro, int valor)
{
    if (valor != 0)
        return;
    FilaEditada = registro;
    EdicionPedida = 1;
    // The rows go before the grid ends, and with them any edits made in it; LeerFichero has to run
    // before they can be shown again.
    Registros.FijarNumElementos(0);
    Rejilla.TerminarGrid();
}

bool CListadoRasantes::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}

void ListadoRasantesConEditor(const char* ruta, const EditorFilaListado& editor)
{
    CListadoRasantes listado(ruta);
    BucleEdicionListado(listado, ruta, editor);
}

void ListadoRasantesConEditor(CWnd* padre, const char* ruta)
{
    // The dialog is built anew on each call and needs its path, row and mode set before DoModal.
    ListadoRasantesConEditor(ruta, [padre, ruta](int fila, int modo) {
        CEditarRasDLG editor(padre);
        CopiarTexto(editor.RutaFichero, ruta, sizeof editor.RutaFichero - 1);
        editor.RegistroActual = fila;
        editor.ModoApertura = modo;
        editor.DoModal();
    });
}
