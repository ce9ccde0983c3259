#include "datamgmt/CListadoTransversal.h"

#include <cstring>

#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "platform/WaitCursor.h"

namespace {

// The text the grid shows in a cell of a point's row.
std::string TextoCelda(const perfilpk_t& p, int columna)
{
    switch (columna) {
    case 0: return TextoNumero(p.pk, 3);
    case 1: return TextoNumero(p.desplazamiento, 3);
    case 2: return TextoNumero(p.cota, 3);
    default: return p.codigo;
    }
}

} // namespace

CListadoTransversal::CListadoTransversal()
{
    RutaFichero[0] = '\0';
    DefinirColumnas();
}

CListadoTransversal::CListadoTransversal(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(RutaFichero, ruta ? ruta : "", sizeof RutaFichero - 1);
    CargarFichero();
    DefinirColumnas();
}

void CListadoTransversal::CargarFichero()
{
    FicheroEntero.Leer([this](LineasNoLeidas& noLeidas) { return Seccion.Leer(RutaFichero, &noLeidas); }, RutaFichero);
}

void CListadoTransversal::Releer()
{
    CargarFichero();
    cambiado = false;
    Modificado = 0;
}

void CListadoTransversal::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 93), 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 98), 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 1, 44), 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 75), 0, 0, 0, 1, 1, 1, 1));
}

void CListadoTransversal::Mostrar(int mostrar)
{
    const bool sinFichero = RutaFichero[0] == '\0';
    if (sinFichero)
        CopiarTexto(NombreListado, LeeMensaje(0, 1, 90), sizeof NombreListado - 1);
    BeginWaitCursor();
    IniciarRejilla(Rejilla, "TRANSVERSALES_ET");
    Rejilla.MostrarUltimos(VerUltimos);
    if (!EstadoTecladoRejilla(Rejilla, 1))
        return;
    Rejilla.CampoBusqueda(sinFichero ? 1 : 0);
    EnviarCampos(Rejilla, Columnas);
    const Vector<perfilpk_t>& puntos = Seccion.puntos;
    EnviarFilas(Rejilla, puntos.NumElementos());
    RellenarRejilla(Rejilla, puntos.NumElementos(), Columnas.NumElementos(),
                    [&puntos](int i, int c, std::string& texto, std::string&) { texto = TextoCelda(puntos[i], c); });
    MostrarRejilla(Rejilla, mostrar, 1);
}

int CListadoTransversal::GuardarFichero()
{
    if (!Modificado || !cambiado || RutaFichero[0] == '\0')
        return 1;
    if (!FicheroEntero.Entera())
        return 0;
    if (const int comprobado = ComprobarAntesDeGuardar(FicheroEntero, RutaFichero, [this] { Releer(); });
        comprobado != 1)
        return comprobado;
    Seccion.Ordenar();
    // The writer replaces the file whole, or tells the user which point it
    // cannot write (a code no line holds is named, never cut) and leaves it.
    if (!Seccion.Escribir(RutaFichero))
        return 0;
    cambiado = false;
    FicheroEntero.Renovar();
    return 1;
}

int CListadoTransversal::GuardarAlAceptar(const int* borradas, int cuantas)
{
    const Vector<perfilpk_t> antes = Seccion.puntos;
    const bool cambiadoAntes = cambiado;
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); }, [&] {
        Seccion.puntos = antes;
        cambiado = cambiadoAntes;
    });
}

void CListadoTransversal::BorrarRegistro(int registro)
{
    if (registro < 0 || registro >= Seccion.puntos.NumElementos())
        return;
    Seccion.puntos.Eliminar(registro, 1);
    cambiado = true;
}

void CListadoTransversal::ModificarCampo(int registro, int columna, const char* texto)
{
    perfilpk_t& p = Seccion.puntos[registro];
    const perfilpk_t antes = p;
    double valor = 0.0;
    if (columna <= 2 && !NumeroDeCelda(Rejilla, registro, columna, texto, TextoCelda(p, columna), valor))
        return;
    if (columna == 0)
        p.pk = valor;
    else if (columna == 1)
        p.desplazamiento = valor;
    else if (columna == 2)
        p.cota = valor;
    else if (columna == 3)
        CopiarTexto(p.codigo, texto, sizeof p.codigo - 1);
    // A point the file would not give back (a code with a blank, a line too
    // long for a record; a code cut to its field is always that long) is
    // refused where it is typed, not when the grid closes and every edit
    // would go with it.
    if (!PuntoTransversalEscribible(p)) {
        p = antes;
        DevolverCelda(Rejilla, registro, columna, TextoCelda(p, columna));
        return;
    }
    if (p.pk != antes.pk || p.desplazamiento != antes.desplazamiento || p.cota != antes.cota ||
        std::strcmp(p.codigo, antes.codigo) != 0)
        cambiado = true;
}

void CListadoTransversal::AnadirRegistro()
{
    perfilpk_t p{};
    p.pk = PkSeccion;
    Seccion.puntos.Anadir(p);
    cambiado = true;
    MostrarFilaNueva(Rejilla, Seccion.puntos.NumElementos(), Columnas.NumElementos(),
                     [&p](int c) { return TextoCelda(p, c); });
}

bool CListadoTransversal::TieneRegistros()
{
    return Seccion.puntos.NumElementos() > 0;
}
