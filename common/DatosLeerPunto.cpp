/*
 * Carries out the steps of the point dialog on a plain struct. A file search, a step to a
 * neighbour, a listing, a view, the drawing or a measurement fills the coordinates, their texts,
 * the name, the code and the description, then records a snapshot of the edits. Accepting compares
 * the edits with that snapshot to tell typed coordinates from a typed name, and only then parses
 * the texts back into the point. A new way of taking a point must therefore end by recording the
 * snapshot too. The description is also state: its prefix tells later steps where the point came
 * from.
 */
#include "common/DatosLeerPunto.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Ficheros.h"
#include "app/Formato.h"
#include "app/LimitesAltura.h"
#include "app/Validacion.h"
#include "app/dialogs/CDatoDlg.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/Utilidades.h"
#include "common/CoordenadasTecleadas.h"
#include "common/VistasLeerPunto.h"
#include "data/FicheroProyecto.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "instrument/Equipo.h"
#include "platform/TextCompare.h"

namespace {

// Equals the size of `nombrePunto` less its terminator, so a name cut to this length is copied
// there whole.
constexpr int LONGITUD_NOMBRE = 256;

// `tamano` must be at least 1: with 0 the subtraction would wrap round to a huge count.
void Copiar(char* destino, std::size_t tamano, const char* origen)
{
    std::strncpy(destino, origen, tamano - 1);
    // strncpy writes no terminator when the source fills the count, so the last byte is set by
    // hand.
    destino[tamano - 1] = '\0';
}

// Takes the size from the array itself, so it cannot disagree with the buffer. It accepts real
// arrays only, not pointers.
template <std::size_t N>
void Copiar(char (&destino)[N], const std::string& origen)
{
    Copiar(destino, N, origen.c_str());
}

// The typed name as the files are searched with: at most 256 characters.
std::string NombreTecleado(const DatosLeerPunto& d) { return d.textoNumero.Str().substr(0, LONGITUD_NOMBRE); }

// Only the texts are rounded here, but accepting parses the texts: a point at 12.34567 shows as
// 12.346 and is answered as 12.346.
void MostrarCoordenadas(DatosLeerPunto& d)
{
    d.textoX = FormatearTexto("%0.3lf", d.puntoX);
    d.textoY = FormatearTexto("%0.3lf", d.puntoY);
    d.textoZ = FormatearTexto("%0.3lf", d.puntoZ);
}

// VolverALeerTomado recognises a base by this same message at the start of the description, so
// both must change together.
std::string DescripcionBase(const char* nombre) { return std::string(LeeMensaje(2, 9, 52)) + nombre; }

// Every way of taking the point ends here: what its edits show now goes
// together.
void RecordarPuntoTomado(DatosLeerPunto& d)
{
    d.xTomada = d.textoX;
    d.yTomada = d.textoY;
    d.zTomada = d.textoZ;
    d.nombreTomado = d.textoNumero;
}

// Coordinates changed in their edits since the point was last taken.
bool CoordenadasTecleadas(const DatosLeerPunto& d)
{
    // Texts are compared, not values: "1.5" typed over "1.500" already counts as a change.
    return d.textoX != d.xTomada || d.textoY != d.yTomada || d.textoZ != d.zTomada;
}

// A name typed over a point that was not typed in: it names another point
// than the one whose coordinates the edits show.
bool NombreDeOtroPunto(const DatosLeerPunto& d)
{
    // Coordinates are tested first: once one of them is typed over, the name is just the label of
    // the typed point and is not looked up. Case does not matter, so "p1" over "P1" is still the
    // same point.
    return !CoordenadasTecleadas(d) && !NombreTecleado(d).empty() &&
           ostrel::platform::CompareNoCase(d.textoNumero, d.nombreTomado) != 0;
}

// The last point named `nombre` in the points file.
int LeerPuntoPorNombre(const DatosLeerPunto& d, const char* nombre, int& indice, Pun_t& punto)
{
    // The record is read only when the search succeeds; `indice` is then left for PasarLeerPunto
    // to step from.
    return BuscarPuntoPorNombreYCodigo(nombre, "", d.rutaPuntos, indice) && LeerPunto(d.rutaPuntos, indice, punto);
}

} // namespace

// A new struct starts with the description that typed and measured points carry.
DatosLeerPunto::DatosLeerPunto() { Copiar(descripcion, LeeMensaje(2, 9, 176)); }

// The description and `textoNombre` must come from the same record: VolverALeerTomado checks that
// one is "P_" plus the other before reading the point again.
void TomarPuntoLeido(DatosLeerPunto& d, const Pun_t& punto)
{
    d.puntoX = punto.x;
    d.puntoY = punto.y;
    d.puntoZ = punto.z;
    MostrarCoordenadas(d);
    Copiar(d.descripcion, std::string("P_") + punto.nombre);
    d.textoCodigo = punto.codigo;
    d.textoNombre = punto.nombre;
    d.textoNumero = punto.nombre;
    RecordarPuntoTomado(d);
}

// The name edit and the description show `nombre`, while `textoNombre` keeps the base's own name,
// the one used to read the base again.
void TomarBaseLeida(DatosLeerPunto& d, const Bse_t& base, const char* nombre)
{
    d.puntoX = base.x;
    d.puntoY = base.y;
    d.puntoZ = base.z;
    MostrarCoordenadas(d);
    Copiar(d.descripcion, DescripcionBase(nombre));
    d.textoCodigo = base.texto;
    d.textoNombre = base.nombre;
    d.textoNumero = nombre;
    RecordarPuntoTomado(d);
}

void AbrirLeerPunto(DatosLeerPunto& d)
{
    d.tipoFichero = 1;
    // A path that cannot be had is left empty, which the other steps test as "no such file".
    if (LeerRutaProyecto(d.rutaPuntos, TIPO_PUNTOS, ProyectoActual) != 1)
        d.rutaPuntos[0] = '\0';
    if (LeerRutaProyecto(d.rutaBases, TIPO_BASES, ProyectoActual) != 1)
        d.rutaBases[0] = '\0';
    // The bases are the starting file only when the project has bases and no points.
    if (d.rutaPuntos[0] == '\0' && d.rutaBases[0] != '\0')
        d.tipoFichero = 0;
    d.textoEtiquetaNumero = LeeMensaje(0, 1, 85);
    // One zero is enough: a preset of (0, 500) gives way to the first point. The struct's initial
    // -1 values are not zero, so they are shown as they are.
    if (d.puntoX == 0.0 || d.puntoY == 0.0) {
        Pun_t primero{};
        if (d.rutaPuntos[0] != '\0' && LeerPunto(d.rutaPuntos, 0, primero))
            TomarPuntoLeido(d, primero);
    } else {
        MostrarCoordenadas(d);
    }
    // Needed for the preset point and for a failed read, which record nothing themselves; without
    // it the preset's texts would differ from the empty snapshot and pass for typed coordinates.
    RecordarPuntoTomado(d);
}

int BuscarLeerPunto(DatosLeerPunto& d)
{
    const std::string nombre = NombreTecleado(d);
    if (nombre.empty()) {
        MensajeError(2, 7, 61);
        return 0;
    }
    if (d.tipoFichero == 0) {
        Bse_t base{};
        if (!LeerBasePorNombre(base, d.rutaBases, nombre.c_str(), 0))
            return 0;
        TomarBaseLeida(d, base, nombre.c_str());
        return 1;
    }
    int indice = -1;
    Pun_t punto{};
    if (!LeerPuntoPorNombre(d, nombre.c_str(), indice, punto)) {
        // The general notice is given only when the check of the file's lines returns zero, so
        // that a doubtful line is not also reported as a missing point.
        if (!AvisarLineaQuePuedeTenerPunto(d.rutaPuntos, nombre.c_str()))
            MensajeAviso(2, 8, 46);
        return 0;
    }
    TomarPuntoLeido(d, punto);
    return 1;
}

// The position is not remembered between calls: the name in the edit is searched again each time
// and the step is counted from the record found.
int PasarLeerPunto(DatosLeerPunto& d, int paso)
{
    const std::string nombre = NombreTecleado(d);
    if (nombre.empty())
        return 0;
    int indice = -1;
    if (d.tipoFichero == 0) {
        Bse_t base{};
        // The index is not checked here: stepping back from record 0 asks for record -1, and the
        // reader's refusal is what returns 0.
        if (!BuscarIndiceBase(nombre.c_str(), d.rutaBases, indice) || !LeerBase(d.rutaBases, indice + paso, base))
            return 0;
        TomarBaseLeida(d, base, base.nombre);
        return 1;
    }
    Pun_t punto{};
    // `punto` is filled twice: first by the record that gives the index, then by its neighbour,
    // the one that is taken.
    if (!LeerPuntoPorNombre(d, nombre.c_str(), indice, punto) || !LeerPunto(d.rutaPuntos, indice + paso, punto))
        return 0;
    TomarPuntoLeido(d, punto);
    return 1;
}

void ElegirFicheroLeerPunto(DatosLeerPunto& d, int tipo)
{
    bool leido = false;
    if (tipo == 0) {
        d.textoEtiquetaNumero = LeeMensaje(0, 6, 48);
        Bse_t base{};
        if (d.rutaBases[0] != '\0' && LeerBase(d.rutaBases, 0, base)) {
            TomarBaseLeida(d, base, base.nombre);
            leido = true;
        }
    } else {
        d.textoEtiquetaNumero = LeeMensaje(0, 1, 85);
        Pun_t punto{};
        if (d.rutaPuntos[0] != '\0' && LeerPunto(d.rutaPuntos, 0, punto)) {
            TomarPuntoLeido(d, punto);
            leido = true;
        }
    }
    if (!leido) {
        // No record to show: nothing of the one shown before stays, neither
        // its code nor the description that would name it with the zeros.
        d.textoNombre.Empty();
        d.textoNumero.Empty();
        d.textoCodigo.Empty();
        Copiar(d.descripcion, LeeMensaje(2, 9, 176));
        // Only the texts become zero; the numeric point keeps its values until another point is
        // taken or accepted.
        d.textoX = d.textoY = d.textoZ = "0.000";
        // Without this the zeros just written would count as coordinates typed by the user.
        RecordarPuntoTomado(d);
    }
    d.tipoFichero = tipo;
}

namespace {

// The listing chose nothing, but the user may have changed or deleted in it
// the record shown: a point or base taken from its file (and not typed over
// since) is shown as the file holds it now; one no longer there gives way to
// what choosing the file shows (its first record, or none).
void VolverALeerTomado(DatosLeerPunto& d)
{
    // Coordinates typed over the record belong to the user and must survive a listing closed
    // without a choice.
    if (CoordenadasTecleadas(d))
        return;
    const std::string nombre = d.textoNombre.GetString();
    if (d.tipoFichero != 0) {
        // Typed, measured and "CAD" points fail this test and stay as they are. A point designated
        // in the drawing carries the same "P_" form, so it is read again from the file.
        if (std::string(d.descripcion) != "P_" + nombre)
            return;
        int indice = -1;
        Pun_t punto{};
        if (!nombre.empty() && LeerPuntoPorNombre(d, nombre.c_str(), indice, punto))
            TomarPuntoLeido(d, punto);
        else
            ElegirFicheroLeerPunto(d, d.tipoFichero);
        return;
    }
    // A search from position 0 that must match there is a "starts with" test. The rest is not
    // compared, since it may be the name as typed rather than the base's own.
    if (std::string(d.descripcion).rfind(LeeMensaje(2, 9, 52), 0) != 0)
        return;
    Bse_t base{};
    if (!nombre.empty() && d.rutaBases[0] != '\0' && LeerBasePorNombre(base, d.rutaBases, nombre.c_str(), 1))
        TomarBaseLeida(d, base, base.nombre);
    else
        ElegirFicheroLeerPunto(d, 0);
}

} // namespace

int ListadoLeerPunto(DatosLeerPunto& d)
{
    if (d.tipoFichero != 0) {
        Pun_t punto{};
        // A record without a name counts as nothing chosen, for it could not be looked up
        // afterwards.
        if (!ElegirEnListadoPuntos(d.rutaPuntos, &punto) || punto.nombre[0] == '\0') {
            VolverALeerTomado(d);
            return 0;
        }
        TomarPuntoLeido(d, punto);
        return 1;
    }
    Bse_t base{};
    if (!ElegirEnListadoBases(d.rutaBases, &base) || base.nombre[0] == '\0') {
        VolverALeerTomado(d);
        return 0;
    }
    TomarBaseLeida(d, base, base.nombre);
    return 1;
}

int VistaPuntosLeerPunto(DatosLeerPunto& d)
{
    char ruta[256] = {};
    if (LeerRutaProyecto(ruta, TIPO_PUNTOS, ProyectoActual) != 1 || !ComprobarFichero(ruta))
        return 0;
    const int n = ContarRegistros(ruta);
    if (n < 0)
        return 0;
    // With no records the request is still for one element, and the loader is told the same n + 1
    // limit.
    auto* puntos = static_cast<Pun_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(n) + 1, sizeof(Pun_t)));
    if (puntos == nullptr)
        return 0;
    if (!LeerFicheroPuntosTabla(puntos, ruta, n + 1)) {
        std::free(puntos);
        return 0;
    }
    Pun_t actual{};
    actual.x = d.puntoX;
    actual.y = d.puntoY;
    actual.z = d.puntoZ;
    char elegido[256] = {};
    const int hay = ElegirEnVistaPuntos(puntos, n, actual, elegido);
    // The chosen name is already in its own buffer, so the table can go before the search; the
    // failed load above frees it as well.
    std::free(puntos);
    if (!hay)
        return 0;
    // Set before the lookup: if that fails, the edit shows the chosen name over the old
    // coordinates, and accepting will look it up again.
    d.textoNumero = elegido;
    int indice = -1;
    Pun_t punto{};
    if (!LeerPuntoPorNombre(d, elegido, indice, punto))
        return 0;
    TomarPuntoLeido(d, punto);
    return 1;
}

int DibujoLeerPunto(DatosLeerPunto& d)
{
    ElementoDesignado_t elemento{};
    const int designado = DesignarEnDibujo(&elemento);
    // Only a cancelled designation is reported here; other results short of a finished one return
    // 0 silently.
    if (designado == DESIGNACION_CANCELADA)
        MensajeError(2, 7, 60);
    if (designado != DESIGNACION_HECHA)
        return 0;
    d.puntoX = elemento.x;
    d.puntoY = elemento.y;
    d.puntoZ = elemento.z;
    MostrarCoordenadas(d);
    d.textoNombre = elemento.nombre;
    d.textoNumero = elemento.nombre;
    d.textoCodigo = elemento.valor;
    // The kind of element is known only from words in its information text, tried in order: point,
    // then base, and anything else is "CAD".
    if (std::strstr(elemento.informacion, LeeMensaje(0, 4, 134)) != nullptr)
        Copiar(d.descripcion, std::string("P_") + elemento.nombre);
    else if (std::strstr(elemento.informacion, LeeMensaje(0, 4, 135)) != nullptr)
        Copiar(d.descripcion, DescripcionBase(elemento.nombre));
    else
        Copiar(d.descripcion, "CAD");
    RecordarPuntoTomado(d);
    return 1;
}

int MedirLeerPunto(DatosLeerPunto& d)
{
    // An unreadable configuration has been reported by its loader; the
    // reading then goes ahead without asking the target height.
    Configuracion_t local{};
    CargarConfiguracion(&local);
    if (local.lecturaConPrisma != 0) {
        CDatoDlg altura;
        Copiar(altura.Titulo, LeeMensaje(2, 1, 54));
        Copiar(altura.Etiqueta, LeeMensaje(2, 2, 42));
        Copiar(altura.Valor, FormatearTexto("%0.3lf", AlturaPrisma));
        altura.Numero = CAMPO_REAL;
        altura.Minimo = ALTURA_JALON_MINIMA;
        altura.Maximo = ALTURA_JALON_MAXIMA;
        double valor = 0.0;
        // Cancelling, an empty text or one that is no number leaves the height as it was. A new
        // one is kept in the shared `AlturaPrisma` even if the reading then fails.
        if (altura.DoModal() == IDOK && altura.Valor[0] != '\0' && EsReal(altura.Valor, &valor))
            AlturaPrisma = valor;
    }
    double distancia = 0.0, horizontal = 0.0, vertical = 0.0;
    // Nothing in `d` has changed up to here, so a failed reading leaves the point shown before.
    if (!EquipoLecturaCompleta(&distancia, &horizontal, &vertical, 1, 0))
        return 0;
    Punto3D punto{};
    CalcularCoordenadasPolares(&punto, distancia, horizontal, vertical, &PuntoEstacion, AlturaAparato, AlturaPrisma,
                               CorreccionOrientacion, FactorEscala);
    d.puntoX = punto.x;
    d.puntoY = punto.y;
    d.puntoZ = punto.z;
    MostrarCoordenadas(d);
    Copiar(d.descripcion, LeeMensaje(2, 9, 176));
    // No point of the files is shown any more, whatever name was typed: the
    // measured point has no name or code of its own, and the caption says
    // it was measured.
    d.textoNumero.Empty();
    d.textoEtiquetaNumero = LeeMensaje(0, 1, 85);
    d.textoNombre = LeeMensaje(2, 9, 211);
    d.textoCodigo.Empty();
    // The snapshot holds an empty name, so a name typed afterwards is looked up on accepting and
    // its point replaces the measured one.
    RecordarPuntoTomado(d);
    return 1;
}

void TecleoLeerPunto(DatosLeerPunto& d) { Copiar(d.descripcion, LeeMensaje(2, 9, 176)); }

int AceptarLeerPunto(DatosLeerPunto& d)
{
    // The lookup must come first, because it rewrites the texts that are parsed below.
    if (NombreDeOtroPunto(d) && !BuscarLeerPunto(d))
        return RECHAZADO_NOMBRE;
    // Typed coordinates are a typed point, whichever way it was taken before.
    if (CoordenadasTecleadas(d))
        TecleoLeerPunto(d);
    // These point into the struct's own strings, which stay unchanged until the parsing is done.
    const char* const textos[3] = {d.textoX, d.textoY, d.textoZ};
    double xyz[3] = {};
    const int refusado = ValidarCoordenadasTecleadas(textos, xyz);
    if (refusado >= 0)
        return refusado;
    // Copied only once all three texts have passed, so a bad Z does not leave a new X and Y
    // behind.
    d.puntoX = xyz[0];
    d.puntoY = xyz[1];
    d.puntoZ = xyz[2];
    // Under these two descriptions the name answered is the description's own text, whatever the
    // name edit holds; otherwise it is the name, cut to fit.
    if (ostrel::platform::CompareNoCase(d.descripcion, LeeMensaje(2, 9, 176)) == 0)
        Copiar(d.nombrePunto, LeeMensaje(2, 9, 176));
    else if (ostrel::platform::CompareNoCase(d.descripcion, LeeMensaje(2, 9, 177)) == 0)
        Copiar(d.nombrePunto, LeeMensaje(2, 9, 177));
    else
        Copiar(d.nombrePunto, NombreTecleado(d));
    return -1;
}
