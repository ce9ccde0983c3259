/*
 * Lists the cross slopes of a file by chainage in an editable grid and saves them when they differ
 * from what was read. Slopes are held as text, so a row can carry either numbers or the crown
 * label. LeerFichero fills Registros and the baseline leidos, the edit methods change Registros by
 * grid row, and GuardarFichero writes a sorted copy. MostrarListadoPeraltes runs the whole cycle
 * on a listing of its own.
 */
#include "datamgmt/CListadoPeraltes.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "platform/WaitCursor.h"

namespace {

// The cross fall that stands for a crowned row in the file.
constexpr const char* PERALTE_BOMBEO = "-2.000";

// Slopes are compared as text, not as numbers: "2.0" and "2.000" count as a change and lead to a
// write.
bool MismoPeralte(const Per_t& a, const Per_t& b)
{
    return a.pk == b.pk && std::strcmp(a.izquierda, b.izquierda) == 0 && std::strcmp(a.derecha, b.derecha) == 0;
}

// The text the grid shows in a cell of a row.
std::string TextoCelda(const Per_t& p, int columna)
{
    if (columna == 0)
        return TextoNumero(p.pk, 3);
    // The left slope alone decides: when it holds the crown value, both slope cells show the
    // label. A row marked through EditarCampo already holds the label and is shown as it stands.
    if (MismoTextoSinMayusculas(p.izquierda, PERALTE_BOMBEO))
        return LeeMensaje(0, 4, 129);
    return columna == 1 ? p.izquierda : p.derecha;
}

} // namespace

CListadoPeraltes::CListadoPeraltes()
{
    RutaFichero[0] = '\0';
}

CListadoPeraltes::CListadoPeraltes(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(RutaFichero, ruta ? ruta : "", sizeof RutaFichero - 1);
    LeerFichero();
    DefinirColumnas();
}

void CListadoPeraltes::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 93), 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 76), 0, 0, 0, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 77), 0, 0, 0, 1, 0, 1, 1));
}

void CListadoPeraltes::LeerFichero()
{
    Registros.FijarNumElementos(0);
    const int n = ContarRegistros(RutaFichero);
    // One place more than the count, so that an empty file still gives the reader a table with
    // room; a negative count becomes 0 here and is turned down by the n >= 0 test below.
    std::vector<Per_t> tabla(static_cast<std::size_t>(std::max(n, 0)) + 1);
    LineasNoLeidas noLeidas;
    int leido = n >= 0 && LeerPeraltesTablaSinAviso(tabla.data(), RutaFichero, static_cast<int>(tabla.size()), noLeidas);
    for (int i = 0; leido && i < n; ++i)
        leido = Registros.Anadir(tabla[static_cast<std::size_t>(i)]) >= 0;
    // All or nothing: if adding fails part-way, the rows already added are dropped too, so a
    // partial list is not shown as the file.
    if (!leido)
        Registros.FijarNumElementos(0);
    // Noted after the copying loop, so that a failure there counts as a failed reading as well;
    // GuardarFichero asks Entera before it writes.
    FicheroEntero.AnotarLectura(leido, noLeidas, RutaFichero);
    leidos = Registros;
}

void CListadoPeraltes::Mostrar(int mostrar)
{
    BeginWaitCursor();
    IniciarRejilla(Rejilla, "PERALTES_ET");
    if (!EstadoTecladoRejilla(Rejilla, 1))
        return;
    ActivarBotonEdicion(Rejilla, LeeMensaje(0, 4, 129));
    Rejilla.CampoBusqueda(0);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) { texto = TextoCelda(Registros[i], c); });
    MostrarRejilla(Rejilla, mostrar, 1);
}

int CListadoPeraltes::GuardarFichero()
{
    if (!Modificado || !RegistrosCambiados(Registros, leidos, MismoPeralte))
        return 1;
    if (!FicheroEntero.Entera())
        return 0;
    if (const int comprobado = ComprobarAntesDeGuardar(FicheroEntero, RutaFichero, [this] { Releer(); });
        comprobado != 1)
        return comprobado;
    std::vector<Per_t> tabla;
    for (int i = 0; i < Registros.NumElementos(); ++i)
        tabla.push_back(Registros[i]);
    // Chainage is the only key, so the stable sort matters: rows at 50, 20, 50 are written as 20,
    // 50, 50 with the two at 50 in their grid order.
    std::stable_sort(tabla.begin(), tabla.end(), [](const Per_t& a, const Per_t& b) { return a.pk < b.pk; });
    // The writer has told the user why the file is as it was.
    if (!EscribirFicheroPeraltesTabla(RutaFichero, tabla.data(), static_cast<int>(tabla.size())))
        return 0;
    leidos = Registros;
    FicheroEntero.Renovar();
    return 1;
}

int CListadoPeraltes::GuardarAlAceptar(const int* borradas, int cuantas)
{
    // Copied before any row goes, so that the undo step can give back the deleted rows.
    const Vector<Per_t> antes = Registros;
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); },
                             [this, &antes] { Registros = antes; });
}

void CListadoPeraltes::Releer()
{
    LeerFichero();
    // The rows are the file's again, so no edit is pending and a further save returns 1 at once.
    Modificado = 0;
}

void CListadoPeraltes::BorrarRegistro(int registro)
{
    Registros.Eliminar(registro, 1);
}

void CListadoPeraltes::ModificarCampo(int registro, int columna, const char* texto)
{
    Per_t p = Registros[registro];
    double valor = 0.0;
    if (columna == 0 && !NumeroDeCelda(Rejilla, registro, columna, texto, TextoCelda(p, columna), valor))
        return;
    if (columna == 0)
        p.pk = valor;
    else if (columna == 1)
        CopiarTexto(p.izquierda, texto, sizeof p.izquierda - 1);
    else if (columna == 2)
        CopiarTexto(p.derecha, texto, sizeof p.derecha - 1);
    // A cross slope whose cut to its field is another number, or one that
    // is no number (nor the crown marker) and would make the reader drop the
    // row, is refused where it is typed.
    const std::size_t largo = columna == 1 ? sizeof p.izquierda - 1 : columna == 2 ? sizeof p.derecha - 1 : 0;
    // For the chainage column largo is 0 and this test is skipped; its number has been checked
    // above.
    if (largo != 0 && !PendienteCabeEnCampo(texto, largo)) {
        AvisarPeralteNoEscribible(p.pk);
        DevolverCelda(Rejilla, registro, columna, TextoCelda(Registros[registro], columna));
        return;
    }
    // The row is tested as a whole with the new value in it; on refusal the cell gets back the
    // text of the untouched record.
    if (!PeralteEscribible(p)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(Registros[registro], columna));
        return;
    }
    Registros[registro] = p;
    // A slope kept cut shows as it is stored.
    if (largo != 0 && std::strlen(texto) > largo)
        Rejilla.ActualizarCelda(registro + 1, columna, TextoCelda(p, columna).c_str(), "");
}

void CListadoPeraltes::AnadirRegistro()
{
    Per_t p{};
    // Slopes start as a number rather than empty, since the reader would drop a row whose slope is
    // no number.
    std::strcpy(p.izquierda, "0.000");
    std::strcpy(p.derecha, "0.000");
    Registros.Anadir(p);
    MostrarFilaNueva(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                     [&p](int c) { return TextoCelda(p, c); });
}

void CListadoPeraltes::EditarCampo(int registro, int valor)
{
    if (valor != 0 || registro < 0 || registro >= Registros.NumElementos())
        return;
    // A reference, unlike the copy in ModificarCampo: the row is changed in place, both slopes
    // together, hence the range test above.
    Per_t& p = Registros[registro];
    const char* bombeo = LeeMensaje(0, 4, 129);
    CopiarTexto(p.izquierda, bombeo, sizeof p.izquierda - 1);
    CopiarTexto(p.derecha, bombeo, sizeof p.derecha - 1);
    // The grid did not change the row itself: without this the crowned row
    // would never be written.
    Modificado = 1;
    // Grid rows count from 1 and records from 0: record 4 is row 5.
    Rejilla.ActualizarCelda(registro + 1, 1, p.izquierda, "");
    Rejilla.ActualizarCelda(registro + 1, 2, p.derecha, "");
}

bool CListadoPeraltes::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}

void MostrarListadoPeraltes(const char* ruta)
{
    CListadoPeraltes listado(ruta);
    MostrarYGuardar(listado);
}
