/*
 * Shows an alignment table as grid rows and lets one of them be opened in the alignment editor.
 * Building the listing with a path reads the table and sets the columns; Mostrar then sends
 * columns, row count and cell texts to the grid before showing it. When the grid calls
 * EditarCampo, the chosen row and the request are noted, the records are dropped and the grid is
 * ended. LeerFichero has to run again before the rows can be shown after that.
 */
#include "datamgmt/CListadoEjes.h"

#include <cstdlib>

#include "alignment/CEditarEjeDLG.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "data/LineasFichero.h"
#include "datamgmt/BucleEdicionListado.h"
#include "road/TablaEje.h"

CListadoEjes::CListadoEjes()
{
    RutaFichero[0] = '\0';
}

CListadoEjes::CListadoEjes(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(RutaFichero, ruta ? ruta : "", sizeof RutaFichero - 1);
    LeerFichero();
    DefinirColumnas();
}

// The order here has to match the cases of the switch in Mostrar, which fills cells by column
// index.
void CListadoEjes::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 2, 67), 0, 0, 0, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 93), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo("x", 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo("y", 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 94), 0, 1, 4, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 2, 18), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 59), 0, 1, 3, 0, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 87), 0, 1, 3, 0, 0, 1, 1));
}

void CListadoEjes::LeerFichero()
{
    Registros.FijarNumElementos(0);
    // A table that stops reading keeps the rows read before the bad one.
    LeerFicheroEje(Registros, RutaFichero);
    // A request noted by an earlier showing must not survive the reading of fresh rows.
    EdicionPedida = 0;
}

const char* CListadoEjes::TextoTipoElemento(int i)
{
    Eje_t& fila = Registros[i];
    // The parameter is tested before the radius, so a row with both counts as a clothoid.
    if (fila.parametro != 0.0) {
        fila.tipo = EJE_CLOTOIDE;
        return LeeMensaje(0, 9, 74);
    }
    if (fila.radio != 0.0) {
        fila.tipo = EJE_ARCO;
        return LeeMensaje(0, 9, 73);
    }
    fila.tipo = EJE_RECTA;
    return LeeMensaje(0, 9, 72);
}

std::string TextoLongitudElemento(const Vector<Eje_t>& filas, int i)
{
    if (i + 1 >= filas.NumElementos())
        return TextoNumero(0.0, 3);
    // Rounding first keeps the length consistent with the chainages on screen: 10.0004 and 20.0006
    // show as 10.000 and 20.001, so the length is 10.001, where the unrounded difference would
    // give 10.000.
    const double siguiente = std::atof(TextoNumero(filas[i + 1].pk, 3).c_str());
    const double actual = std::atof(TextoNumero(filas[i].pk, 3).c_str());
    return TextoNumero(siguiente - actual, 3);
}

void CListadoEjes::Mostrar(int mostrar)
{
    IniciarRejilla(Rejilla, "EJES_ET");
    // Without a configuration the grid is left unshown; the 0 says there is no wait cursor to give
    // back.
    if (!EstadoTecladoRejilla(Rejilla, 0))
        return;
    Rejilla.ActivarBoton(5, LeeMensaje(0, 1, 20));
    Rejilla.CampoBusqueda(1);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) {
                        const Eje_t& e = Registros[i];
                        switch (c) {
                        case 0: texto = TextoTipoElemento(i); break;
                        case 1: texto = TextoNumero(e.pk, 3); break;
                        case 2: texto = TextoNumero(e.x, 3); break;
                        case 3: texto = TextoNumero(e.y, 3); break;
                        case 4: texto = TextoNumero(GonAAngulo(UnidadAngulos, e.azimut), 4); break;
                        case 5: texto = TextoNumero(e.parametro, 3); break;
                        case 6: texto = TextoNumero(e.radio, 3); break;
                        default: texto = TextoLongitudElemento(Registros, i); break;
                        }
                    });
    MostrarRejilla(Rejilla, mostrar, 0);
}

void CListadoEjes::EditarCampo(int registro, int valor)
{
    if (valor != 0)
        return;
    FilaEditada = registro;
    EdicionPedida = 1;
    // With the records gone, TieneRegistros answers false until LeerFichero fills them again.
    Registros.FijarNumElementos(0);
    Rejilla.TerminarGrid();
}

bool CListadoEjes::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}

void ListadoEjesConEditor(CWnd* padre, const char* ruta)
{
    CListadoEjes listado(ruta);
    // Each call builds a new editor, so nothing carries over from the row edited before.
    BucleEdicionListado(listado, ruta, [padre, ruta](int fila, int modo) {
        CEditarEjeDLG editor(padre);
        CopiarTexto(editor.FicheroEje, ruta, sizeof editor.FicheroEje - 1);
        editor.ElementoActual = fila;
        editor.Modo = modo;
        editor.DoModal();
    });
}
