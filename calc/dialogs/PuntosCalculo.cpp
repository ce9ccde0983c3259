/*
 * Gives the calculation dialogs their common ways of taking a point and of storing a computed one.
 * Points come in through the point input dialog or by a typed name looked up in the points file.
 * They go out through GuardarPuntoCalculado, which adds a new point or, once the user agrees,
 * replaces the one of the same name. GrabarPuntoInterseccion puts the checks of a dialog's own
 * fields in front of that.
 */
#include "calc/dialogs/PuntosCalculo.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/NumeroTecleado.h"
#include "calc/ReduccionObservaciones.h"
#include "calc/Utilidades.h"
#include "common/CReplanteoLeerPuntoDlg.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/LineasFichero.h"
#include "platform/TextCompare.h"
#include "platform/TextLines.h"

int ElegirPuntoCalculo(CWnd* padre, const Punto3D& inicial, PuntoElegido_t& elegido)
{
    CReplanteoLeerPuntoDlg punto(padre);
    punto.FijarPuntoInicial(inicial, 0);
    if (punto.DoModal() != IDOK)
        return 0;
    elegido.punto = Punto3D{punto.puntoX, punto.puntoY, punto.puntoZ};
    elegido.descripcion = punto.descripcion;
    elegido.nombre = punto.nombrePunto;
    return 1;
}

void ElegirPuntoDato(CDialogoBRENZO* dialogo, PuntoDato_t& dato)
{
    // Pulls the other fields first, because the push at the end rewrites every bound control from
    // its member.
    dialogo->UpdateData(TRUE);
    PuntoElegido_t elegido;
    if (ElegirPuntoCalculo(dialogo, dato.punto, elegido)) {
        dato.punto = elegido.punto;
        dato.etiqueta = elegido.descripcion;
        dato.elegido = 1;
    } else {
        dato.etiqueta.Empty();
    }
    dialogo->UpdateData(FALSE);
}

int TomarPuntoTecleado(const char* rutaPuntos, const CString& texto, PuntoNombrado_t& dato)
{
    // Names hold no blanks: a blank typed around one is no part of it.
    const std::string nombre = ostrel::platform::TrimBlanks(texto.Str());
    // The file is not searched again while the edit still names the point held: with P12 taken, "
    // p12 " returns at once with the coordinates already in dato.
    if (dato.elegido && !nombre.empty() && ostrel::platform::CompareNoCase(nombre.c_str(), dato.nombre.Str().c_str()) == 0)
        return 1;
    // Cleared before the look-up because a failure leaves the old name and coordinates in dato;
    // with the flag still set, typing the old name again would skip the search.
    dato.elegido = 0;
    DatosLeerPunto busqueda;
    CopiarTexto(busqueda.rutaPuntos, rutaPuntos, sizeof busqueda.rutaPuntos - 1);
    busqueda.tipoFichero = 1;
    busqueda.textoNumero = nombre.c_str();
    if (!BuscarLeerPunto(busqueda))
        return 0;
    dato.punto = Punto3D{busqueda.puntoX, busqueda.puntoY, busqueda.puntoZ};
    // Keeps the name returned by the look-up, not the typed text, for the next comparison.
    dato.nombre = busqueda.textoNombre;
    dato.elegido = 1;
    return 1;
}

namespace {

// The point that look-ups of its name find (the last of that name) takes
// the new one's place; the other lines of the file stay as they were.
int ReemplazarPuntoFichero(const char* ruta, const Pun_t& punto)
{
    Vector<Pun_t> puntos(128);
    int indice = -1;
    // The order matters: the search runs only on a file that was read, and indice is a valid row
    // only when both succeed.
    if (!LeerFicheroPuntos(puntos, ruta) || !BuscarUltimoPuntoEnVector(punto.nombre, puntos, indice)) {
        MensajeError(0, 5, 58);
        return 0;
    }
    puntos[indice] = punto;
    return EscribirFicheroPuntos(ruta, puntos);
}

} // namespace

int GuardarPuntoCalculado(const char* ruta, const char* nombre, const Punto3D& p, const char* codigo)
{
    // Has to come before the copy below, which cuts the text to the field's size: a longer name
    // would be stored as a different one.
    if (!NombrePuntoGuardable(nombre))
        return 0;
    // Zeroed so that the fields not filled here, such as the second text, are empty.
    Pun_t punto{};
    CopiarTexto(punto.nombre, nombre, sizeof punto.nombre - 1);
    punto.x = CoordenadaSinMenosCero(p.x);
    punto.y = CoordenadaSinMenosCero(p.y);
    punto.z = CoordenadaSinMenosCero(p.z);
    CopiarTexto(punto.codigo, codigo, sizeof punto.codigo - 1);
    // A second point of the same name would shadow the first in every
    // look-up; a file that cannot be read may hold one all the same.
    int indice = -1;
    // Negative means the file could not be read, 0 that the name is free, and anything else that
    // it is taken.
    const int hallado = BuscarPuntoAntesDeGuardar(punto.nombre, ruta, indice);
    if (hallado < 0) {
        AvisarFicheroPuntosSinLeer(ruta);
        return 0;
    }
    if (hallado == 0)
        return GuardarPuntoFichero(ruta, punto);
    if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 4, 259, punto.nombre))
        return 0;
    return ReemplazarPuntoFichero(ruta, punto);
}

void MostrarError(const ClaveMensaje& clave)
{
    // A default ClaveMensaje has catalogo -1 and shows nothing, so callers can pass a result on
    // without testing it.
    if (clave)
        MensajeError(clave.catalogo, clave.grupo, clave.numero);
}

void GrabarPuntoInterseccion(CWnd* dialogo, const char* numero, const int (&ids)[3], const char* const (&xyz)[3],
                             const char* codigo, int sinNumero)
{
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    if (numero[0] == '\0') {
        MensajeError(0, 4, sinNumero);
        return;
    }
    Punto3D punto;
    if (!LeerCamposTecleados(dialogo, {{.id = ids[0], .texto = xyz[0], .valor = &punto.x},
                                       {.id = ids[1], .texto = xyz[1], .valor = &punto.y},
                                       {.id = ids[2], .texto = xyz[2], .valor = &punto.z}}))
        return;
    // Runs after the field checks, so a refused field does not reload the configuration; a failed
    // load stops the saving.
    if (!CargarConfiguracion(&ConfiguracionLeida))
        return;
    if (GuardarPuntoCalculado(ruta, numero, punto, codigo))
        MensajeInformacion(0, 4, 78);
}

void RellenarComboJalones(CComboBox& combo)
{
    combo.ResetContent();
    Vector<double> jalones(128);
    if (LeerFicheroJalones(jalones))
        for (int i = 0; i < jalones.NumElementos(); i++)
            combo.AddString(FormatearTexto("%0.3lf", jalones[i]).c_str());
    // Set even when the heights file cannot be read, and the current height need not be one of the
    // rows.
    combo.SetWindowText(FormatearTexto("%0.3lf", AlturaPrisma).c_str());
}
