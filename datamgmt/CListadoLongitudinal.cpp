/*
 * Lists the rows of a profile file in an editable grid and writes them back in order. The
 * constructor given a path reads the rows into Registros and keeps a second copy in leidos;
 * Mostrar fills the grid from Registros, and the edit methods then change Registros by the grid's
 * row numbers. GuardarFichero compares Registros with leidos to decide whether there is anything
 * to write, and sorts only a copy.
 */
#include "datamgmt/CListadoLongitudinal.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "platform/WaitCursor.h"

namespace {

// The text the grid shows in a cell of a row.
std::string TextoCelda(const Lon_t& l, int columna)
{
    return columna == 0 ? TextoNumero(l.pk, 3) : columna == 1 ? TextoNumero(l.cota, 3) : l.texto;
}

} // namespace

int CompararPerfilPorPk(const Lon_t& a, const Lon_t& b)
{
    // Values are compared exactly, with no tolerance: (100, 5) against (100, 7) gives -1 through
    // the elevation. GuardarFichero uses the result both for the order and to tell a changed row.
    if (a.pk != b.pk)
        return a.pk < b.pk ? -1 : 1;
    if (a.cota != b.cota)
        return a.cota < b.cota ? -1 : 1;
    return 0;
}

CListadoLongitudinal::CListadoLongitudinal()
{
    Ruta[0] = '\0';
    DefinirColumnas();
}

CListadoLongitudinal::CListadoLongitudinal(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(Ruta, ruta, sizeof Ruta - 1);
    CargarFichero();
    DefinirColumnas();
}

void CListadoLongitudinal::CargarFichero()
{
    Registros.FijarNumElementos(0);
    FicheroEntero.Leer([this](LineasNoLeidas& noLeidas) { return LeerFicheroPerfil(Registros, Ruta, &noLeidas); }, Ruta);
    // The baseline for GuardarFichero, taken straight after reading so that later edits show up as
    // differences.
    leidos = Registros;
}

void CListadoLongitudinal::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 93), 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 44), 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 75), 0, 0, 0, 1, 1, 1, 1));
}

void CListadoLongitudinal::Mostrar(int mostrar)
{
    BeginWaitCursor();
    IniciarRejilla(Rejilla, "LONGITUDINAL_ET");
    if (!EstadoTecladoRejilla(Rejilla, 1))
        return;
    Rejilla.CampoBusqueda(0);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) { texto = TextoCelda(Registros[i], c); });
    MostrarRejilla(Rejilla, mostrar, 1);
}

int CListadoLongitudinal::GuardarFichero()
{
    if (!Modificado)
        return 1;
    const auto mismo = [](const Lon_t& a, const Lon_t& b) {
        return CompararPerfilPorPk(a, b) == 0 && std::strcmp(a.texto, b.texto) == 0;
    };
    // Modificado alone is not enough: a value changed and then typed back leaves nothing to write.
    if (!RegistrosCambiados(Registros, leidos, mismo))
        return 1;
    if (!FicheroEntero.Entera())
        return 0;
    // Any result but 1 ends the save, since Releer may have replaced Registros with the rows of
    // the file.
    if (const int comprobado = ComprobarAntesDeGuardar(FicheroEntero, Ruta, [this] { Releer(); }); comprobado != 1)
        return comprobado;
    std::vector<Lon_t> tabla;
    for (int i = 0; i < Registros.NumElementos(); ++i)
        tabla.push_back(Registros[i]);
    // Only the copy is sorted, so grid rows keep matching Registros: chainages 20, 0, 10 are
    // written as 0, 10, 20 and stay 20, 0, 10 here. Rows equal in chainage and elevation keep
    // their grid order.
    std::stable_sort(tabla.begin(), tabla.end(),
                     [](const Lon_t& a, const Lon_t& b) { return CompararPerfilPorPk(a, b) < 0; });
    // The writer has told the user why the file is as it was.
    if (!EscribirFicheroPerfilTabla(Ruta, tabla.data(), static_cast<int>(tabla.size())))
        return 0;
    leidos = Registros;
    FicheroEntero.Renovar();
    return 1;
}

int CListadoLongitudinal::GuardarAlAceptar(const int* borradas, int cuantas)
{
    const Vector<Lon_t> antes = Registros;
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); },
                             [this, &antes] { Registros = antes; });
}

void CListadoLongitudinal::Releer()
{
    CargarFichero();
    Modificado = 0;
}

void CListadoLongitudinal::BorrarRegistro(int registro)
{
    Registros.Eliminar(registro, 1);
}

void CListadoLongitudinal::ModificarCampo(int registro, int columna, const char* texto)
{
    // Changes go to a copy: a refused value leaves Registros as it was, and the old cell text is
    // taken from there.
    Lon_t l = Registros[registro];
    double valor = 0.0;
    if (columna <= 1 && !NumeroDeCelda(Rejilla, registro, columna, texto, TextoCelda(l, columna), valor))
        return;
    if (columna == 0)
        l.pk = valor;
    else if (columna == 1)
        l.cota = valor;
    else if (columna == 2)
        CopiarTexto(l.texto, texto, sizeof l.texto - 1);
    // A text the file would not give back (cut to its field, or of several
    // words, of which the reader keeps the first) or a line too long for a
    // record is refused where it is typed.
    if (!CabeEnCampo(texto, columna == 2 ? sizeof l.texto : 0)) {
        AvisarPerfilNoEscribible(l.pk);
        DevolverCelda(Rejilla, registro, columna, TextoCelda(Registros[registro], columna));
        return;
    }
    if (!PerfilEscribible(l)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(Registros[registro], columna));
        return;
    }
    Registros[registro] = l;
}

void CListadoLongitudinal::AnadirRegistro()
{
    Lon_t l{};
    // Appended first, because the count handed to the grid has to include the new row.
    Registros.Anadir(l);
    MostrarFilaNueva(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                     [&l](int c) { return TextoCelda(l, c); });
}

bool CListadoLongitudinal::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}
