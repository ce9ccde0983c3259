/*
 * Shows the bases of a file in an editable grid and writes them back sorted by name. CargarFichero
 * reads them into Registros and keeps a second copy in `leidas`; the edits change Registros only,
 * and GuardarFichero compares the two to decide whether there is anything to write. Columns go by
 * number, so DefinirColumnas, TextoCelda and ModificarCampo must agree on their order. Records
 * count from 0 and grid rows from 1.
 */
#include "datamgmt/CListadoBases.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ProyeccionUTM.h"
#include "data/LineasFichero.h"
#include "app/dialogs/CDatoDlg.h"
#include "platform/WaitCursor.h"

bool MismaBase(const Bse_t& a, const Bse_t& b)
{
    // The numbers are compared exactly, without tolerance, so the smallest change to a coordinate
    // counts as an edit.
    return std::strcmp(a.nombre, b.nombre) == 0 && a.x == b.x && a.y == b.y && a.z == b.z &&
           a.factorEscala == b.factorEscala && std::strcmp(a.texto, b.texto) == 0;
}

CListadoBases::CListadoBases()
{
    Ruta[0] = '\0';
    DefinirColumnas();
}

CListadoBases::CListadoBases(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(Ruta, ruta, sizeof Ruta - 1);
    CargarFichero();
    DefinirColumnas();
}

void CListadoBases::CargarFichero()
{
    // FicheroEntero runs the reader and receives the lines it could not read; GuardarFichero later
    // asks it whether the file was read whole.
    FicheroEntero.Leer([this](LineasNoLeidas& noLeidas) { return LeerFicheroBases(Registros, Ruta, &noLeidas); }, Ruta);
    leidas = Registros;
}

void CListadoBases::DefinirColumnas()
{
    // Emptied first, so that defining the columns again does not double them.
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 8), 0, 0, 0, 1, 0, 1, 0));
    Columnas.Anadir(Campo("x", 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo("y", 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo("z", 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 75), 0, 0, 0, 1, 1, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 83), 0, 1, 7, 1, 1, 1, 1));
}

void CListadoBases::Mostrar(int mostrar)
{
    BeginWaitCursor();
    IniciarRejilla(Rejilla, "BASES_ET");
    // The edit button, labelled "k", is offered only in this mode; it leads to EditarCampo, which
    // calculates the scale factor.
    if (mostrar == 0)
        ActivarBotonEdicion(Rejilla, "k");
    if (!EstadoTecladoRejilla(Rejilla, 1))
        return;
    Rejilla.CampoBusqueda(0);
    Rejilla.HabilitarMenuCoordenadasRep(1);
    Rejilla.HabilitarMenuElementosRep(1);
    EnviarCampos(Rejilla, Columnas);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) { texto = TextoCelda(i, c); });
    MostrarRejilla(Rejilla, mostrar, 1);
}

std::string CListadoBases::TextoCelda(int registro, int columna) const
{
    const Bse_t& b = Registros[registro];
    switch (columna) {
    case 0: return b.nombre;
    case 1: return TextoNumero(b.x, 3);
    case 2: return TextoNumero(b.y, 3);
    case 3: return TextoNumero(b.z, 3);
    case 4: return b.texto;
    default: return TextoNumero(b.factorEscala, 7);
    }
}

int CListadoBases::GuardarFichero()
{
    if (!Modificado)
        return 1;
    // A value changed and then typed back sets Modificado but leaves the records equal, and the
    // file is not rewritten. Both tests come before the checks on the file, so a listing without
    // changes returns 1 even if the file was not read whole.
    if (!RegistrosCambiados(Registros, leidas, MismaBase))
        return 1;
    // Writing replaces the file with the records in memory, so lines that were not read would be
    // lost.
    if (!FicheroEntero.Entera())
        return 0;
    if (const int comprobado = ComprobarAntesDeGuardar(FicheroEntero, Ruta, [this] { Releer(); }); comprobado != 1)
        return comprobado;
    std::vector<Bse_t> tabla;
    for (int i = 0; i < Registros.NumElementos(); ++i)
        tabla.push_back(Registros[i]);
    // Sorts a copy, so Registros keeps the order of the grid rows. Being stable, the sort leaves
    // bases whose names compare equal in the order they were listed.
    std::stable_sort(tabla.begin(), tabla.end(),
                     [](const Bse_t& a, const Bse_t& b) { return CompararBasesPorNombre(a, b) < 0; });
    // The writer has told the user why the file is as it was.
    if (!EscribirFicheroBasesTabla(Ruta, tabla.data(), static_cast<int>(tabla.size())))
        return 0;
    // The saved state becomes the new reference, and a second save without edits finds nothing to
    // write.
    leidas = Registros;
    FicheroEntero.Renovar();
    return 1;
}

int CListadoBases::GuardarAlAceptar(const int* borradas, int cuantas)
{
    // Taken before any row is removed, so the second callback can put the records back as the grid
    // shows them.
    const Vector<Bse_t> antes = Registros;
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); },
                             [this, &antes] { Registros = antes; });
}

void CListadoBases::Releer()
{
    // Drops the edits: the file's present content becomes both the records and the reference.
    Registros.FijarNumElementos(0);
    CargarFichero();
    Modificado = 0;
}

void CListadoBases::BorrarRegistro(int registro)
{
    Registros.Eliminar(registro, 1);
}

void CListadoBases::ModificarCampo(int registro, int columna, const char* texto)
{
    // All changes are made to a copy, which replaces the record only after the last check. A
    // refusal below puts the old text back into the cell, so grid and record stay equal.
    Bse_t b = Registros[registro];
    const bool numero = (columna >= 1 && columna <= 3) || columna == 5;
    double valor = 0.0;
    if (numero && !NumeroDeCelda(Rejilla, registro, columna, texto, TextoCelda(registro, columna), valor))
        return;
    switch (columna) {
    case 0: CopiarTexto(b.nombre, texto, sizeof b.nombre - 1); break;
    case 1: b.x = valor; break;
    case 2: b.y = valor; break;
    case 3: b.z = valor; break;
    case 4: CopiarTexto(b.texto, texto, sizeof b.texto - 1); break;
    case 5: b.factorEscala = valor; break;
    default: break;
    }
    // A name or text longer than its field would be cut (two long names
    // could become one), and a base whose line would not read back as it is
    // (a name the reader splits, a line too long, a factor the reader puts
    // back to 1) would be lost or changed: both are refused where they are
    // typed. A new row is judged once it has its name.
    if (columna == 0 && !NombreBaseCabe(texto)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    if (!CabeEnCampo(texto, columna == 4 ? sizeof b.texto : 0)) {
        AvisarBaseNoEscribible(b.nombre);
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    if (b.nombre[0] != '\0' && !BaseEscribible(b)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    // A name another base has is refused, as every other way of naming a
    // base refuses it: a station set up on the name could stand on either.
    if (columna == 0 && b.nombre[0] != '\0' && CompararNombres(b.nombre, Registros[registro].nombre) != 0 &&
        OtraBaseLlamada(registro, b.nombre)) {
        MensajeError(0, 3, 40);
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    Registros[registro] = b;
}

bool CListadoBases::OtraBaseLlamada(int registro, const char* nombre)
{
    // Rows marked as deleted in the grid are still in Registros, so they are left out and their
    // names can be used again. The row itself is left out too.
    for (int i = 0; i < Registros.NumElementos(); ++i)
        if (i != registro && CompararNombres(Registros[i].nombre, nombre) == 0 && !Rejilla.FilaBorrada(i + 1))
            return true;
    return false;
}

void CListadoBases::AnadirRegistro()
{
    Bse_t b{};
    // A neutral factor to start with; the name is empty, so the row is not yet held to the checks
    // on a complete base.
    b.factorEscala = 1.0;
    Registros.Anadir(b);
    MostrarFilaNueva(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                     [this](int c) { return TextoCelda(Registros.NumElementos() - 1, c); });
}

void CListadoBases::EditarCampo(int registro, int valor)
{
    if (valor != 0)
        return;
    // The zone is asked once per opening of the listing.
    if (HusoUTM == 0) {
        CDatoDlg dato;
        dato.Numero = CAMPO_ENTERO_CORTO;
        CopiarTexto(dato.Titulo, LeeMensaje(0, 6, 36), sizeof dato.Titulo - 1);
        CopiarTexto(dato.Etiqueta, LeeMensaje(0, 6, 36), sizeof dato.Etiqueta - 1);
        if (dato.DoModal() == IDOK && dato.Valor[0] != '\0' &&
            !LeerEnteroCortoTecleado(nullptr, 0, dato.Valor, &HusoUTM))
            return;
    }
    // UTM has zones 1 to 60. A cancelled or empty answer leaves 0 and also ends here with the
    // message.
    if (HusoUTM < 1 || HusoUTM > 60) {
        MensajeError(0, 3, 47);
        return;
    }
    Bse_t& base = Registros[registro];
    double longitud, latitud, k, convergencia;
    ConvertirUTMAGeograficas(base.x, base.y, HusoUTM, ELIPSOIDE_FACTOR_ESCALA, longitud, latitud, k, convergencia);
    // In UTM the factor is 0.9996 on the central meridian and grows away from it. A result outside
    // 0.9 to 1.1 means the coordinates do not fit the zone, and the base keeps its former factor.
    if (k < 0.9 || k > 1.1) {
        MensajeError(0, 3, 48);
        return;
    }
    base.factorEscala = k;
    Rejilla.ActualizarCelda(registro + 1, 5, TextoNumero(k, 9).c_str(), "");
}

bool CListadoBases::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}
