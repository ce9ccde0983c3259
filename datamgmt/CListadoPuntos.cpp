#include "datamgmt/CListadoPuntos.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "app/CuadrosMensaje.h"
#include "app/LineasTexto.h"
#include "app/Mensajes.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "datamgmt/GuardarListado.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"
#include "platform/WaitCursor.h"

namespace {

bool MismosTextos(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

// "<path up to its first '.'>_img/<name up to its first '.'>.pht"
std::string IndiceFotos(const char* ruta)
{
    const std::string r = ruta;
    const std::string base = r.substr(0, r.find('.'));
    std::string nombre = r.substr(r.find_last_of("/\\") == std::string::npos ? 0 : r.find_last_of("/\\") + 1);
    nombre = nombre.substr(0, nombre.find('.'));
    return base + "_img/" + nombre + ".pht";
}

std::string PrimeraPalabra(const std::string& linea)
{
    return linea.substr(0, linea.find(' '));
}

} // namespace

bool MismoPunto(const Pun_t& a, const Pun_t& b)
{
    return MismosTextos(a.nombre, b.nombre) && a.x == b.x && a.y == b.y && a.z == b.z &&
           MismosTextos(a.codigo, b.codigo) && MismosTextos(a.marca, b.marca);
}

CListadoPuntos::CListadoPuntos()
{
    Ruta[0] = RutaIndiceFotos[0] = '\0';
    DefinirColumnas();
}

CListadoPuntos::CListadoPuntos(const char* ruta) : CListadoElementos(ruta)
{
    CopiarTexto(Ruta, ruta, sizeof Ruta - 1);
    RutaIndiceFotos[0] = '\0';
    CargarFichero();
    CargarCodigos();
    DefinirColumnas();
}

void CListadoPuntos::CargarFichero()
{
    FicheroEntero.Leer([this](LineasNoLeidas& noLeidas) { return Registros.Leer(Ruta, noLeidas); }, Ruta);
}

void CListadoPuntos::CargarCodigos()
{
    char ruta[256];
    Vector<def_codigo_t> codigos;
    int cuantos = 0;
    if (RutaCodigos(ruta) && LeerBibliotecaCodigos(cuantos, codigos, ruta))
        UnirListaCombo(codigos);
}

void CListadoPuntos::DefinirColumnas()
{
    Columnas.FijarNumElementos(0);
    Columnas.Anadir(Campo(LeeMensaje(0, 4, 153), 0, 0, 0, 1, 0, 1, 0));
    Columnas.Anadir(Campo("x", 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo("y", 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo("z", 0, 1, 3, 1, 0, 1, 1));
    Columnas.Anadir(Campo(LeeMensaje(0, 9, 75), 1, 0, 0, 1, 1, 1, 1));
}

void CListadoPuntos::Mostrar(int mostrar)
{
    BeginWaitCursor();
    Rejilla.Iniciar(Interfaz());
    // The selection deletion writes the file.
    if (!SoloLectura())
        Rejilla.NuevaOpcionMenuTitulo(LeeMensaje(0, 10, 55));
    Rejilla.SetEtiqueta("PUNTOS_ET");
    Rejilla.MostrarUltimos(VerUltimos);
    if (!EstadoTecladoRejilla(Rejilla, 1))
        return;
    Rejilla.RellenarCombos(4, ListaCombo.c_str(), 2);
    Rejilla.CampoBusqueda(0);
    EnviarCampos(Rejilla, Columnas);
    Rejilla.HabilitarMenuCoordenadasRep(1);
    Rejilla.HabilitarMenuElementosRep(1);
    EnviarFilas(Rejilla, Registros.NumElementos());
    RellenarRejilla(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                    [this](int i, int c, std::string& texto, std::string&) { texto = TextoCelda(i, c); });
    MostrarRejilla(Rejilla, mostrar, 1);
}

int CListadoPuntos::GuardarFichero()
{
    if (std::exchange(releidoEnRejilla, false))
        return LISTADO_RELEIDO;
    if (!Modificado)
        return 1;
    if (!Registros.Cambiados(MismoPunto))
        return 1;
    if (!FicheroEntero.Entera())
        return 0;
    if (const int comprobado = ComprobarAntesDeGuardar(FicheroEntero, Ruta, [this] { Releer(); }); comprobado != 1)
        return comprobado;
    // The writer has told the user why the file is as it was.
    if (!Registros.Escribir(Ruta))
        return 0;
    Registros.TomarComoLeidos();
    FicheroEntero.Renovar();
    return 1;
}

int CListadoPuntos::GuardarAlAceptar(const int* borradas, int cuantas)
{
    const Vector<int> filas = Registros.Filas();
    return GuardarTrasBorrar(borradas, cuantas, [this] { return GuardarFichero(); },
                             [this, &filas] { Registros.RestaurarFilas(filas); });
}

void CListadoPuntos::Releer()
{
    CargarFichero();
    Modificado = 0;
}

void CListadoPuntos::BorrarRegistro(int registro)
{
    Registros.Eliminar(registro);
}

void CListadoPuntos::ModificarCampo(int registro, int columna, const char* texto)
{
    if (registro < 0 || registro >= Registros.NumElementos())
        return;
    Pun_t p = Registros[registro];
    double valor = 0.0;
    const bool numero = columna >= 1 && columna <= 3;
    if (numero && !NumeroDeCelda(Rejilla, registro, columna, texto, TextoCelda(registro, columna), valor))
        return;
    switch (columna) {
    case 0: CopiarTexto(p.nombre, texto, sizeof p.nombre - 1); break;
    case 1: p.x = valor; break;
    case 2: p.y = valor; break;
    case 3: p.z = valor; break;
    case 4: CopiarTexto(p.codigo, texto, sizeof p.codigo - 1); break;
    default: break;
    }
    // A point the file would not give back is refused where it is typed, not
    // when the grid closes and every edit would go with it; so is a name or
    // a code too long for its field, which would be cut. A new row is judged
    // once it has its name. A name's own limit is far below a line's, so the
    // user is told that one.
    if (columna == 0 && !NombrePuntoCabe(texto)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    if (columna == 4 && std::strlen(texto) >= sizeof p.codigo) {
        MensajeError(2, 8, 157, p.nombre, LongitudMaximaCodigoPunto(p));
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    if (p.nombre[0] != '\0' && !PuntoEscribible(p)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    // A name another point has is asked about, as a repeated point read in
    // the field is (No by default): both are then kept, and a look-up by the
    // name finds the last.
    if (columna == 0 && p.nombre[0] != '\0' && CompararNombres(p.nombre, Registros.Nombre(registro)) != 0 &&
        OtroPuntoLlamado(registro, p.nombre) && !PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 221, p.nombre)) {
        DevolverCelda(Rejilla, registro, columna, TextoCelda(registro, columna));
        return;
    }
    Registros.Fijar(registro, p);
}

std::string CListadoPuntos::TextoCelda(int registro, int columna) const
{
    switch (columna) {
    case 0: return Registros.Nombre(registro);
    case 1: return TextoNumero(Registros.X(registro), 3);
    case 2: return TextoNumero(Registros.Y(registro), 3);
    case 3: return TextoNumero(Registros.Z(registro), 3);
    default: return Registros.Codigo(registro);
    }
}

bool CListadoPuntos::OtroPuntoLlamado(int registro, const char* nombre)
{
    for (int i = 0; i < Registros.NumElementos(); ++i)
        if (i != registro && CompararNombres(Registros.Nombre(i), nombre) == 0 && !Rejilla.FilaBorrada(i + 1))
            return true;
    return false;
}

void CListadoPuntos::AnadirRegistro()
{
    Pun_t p{};
    Registros.Anadir(p);
    MostrarFilaNueva(Rejilla, Registros.NumElementos(), Columnas.NumElementos(),
                     [this](int c) { return TextoCelda(Registros.NumElementos() - 1, c); });
}

bool CListadoPuntos::TieneRegistros()
{
    return Registros.NumElementos() > 0;
}

void CListadoPuntos::BorrarSeleccion()
{
    // The selection dialog reads the points file again: it must hold the
    // grid's changes, and nothing goes on when they cannot be written. A
    // file read again at the user's word closes the grid, to show it anew.
    const int guardado = GuardarFichero();
    if (guardado == LISTADO_RELEIDO) {
        releidoEnRejilla = true;
        Rejilla.TerminarGrid();
    }
    if (guardado != 1)
        return;
    CPuntosSeleccionarDlg seleccion;
    if (seleccion.DoModal() != IDOK)
        return;
    std::string filas;
    if (CopiarPuntosMarcados(seleccion, filas) == 0) {
        MensajeError(0, 4, 10);
        return;
    }
    if (PreguntaSiNo(POR_DEFECTO_NO, 0, 9, 91))
        Rejilla.EliminarFila(filas.c_str());
}

int CListadoPuntos::CopiarPuntosMarcados(const CPuntosSeleccionarDlg& seleccion, std::string& filas)
{
    Registros.Vaciar();
    int marcados = 0;
    for (int i = 0; i < seleccion.Puntos.NumElementos(); ++i) {
        Pun_t p = seleccion.Puntos[i];
        if (ostrel::platform::CompareNoCase(p.marca, "1") == 0) {
            filas += std::to_string(i + 1) + ",";
            ++marcados;
        }
        // The mark was the dialog's: each point keeps the second text it had.
        CopiarTexto(p.marca, seleccion.SegundoTexto(i), sizeof p.marca - 1);
        Registros.AnadirLeido(p);
    }
    return marcados;
}

int CListadoPuntos::ExisteCarpetaFotos()
{
    const std::string indice = IndiceFotos(Ruta);
    return ostrel::platform::FolderExists(indice.substr(0, indice.find_last_of('/'))) ? 1 : 0;
}

int CListadoPuntos::TieneFoto(const char* nombre)
{
    CopiarTexto(RutaIndiceFotos, IndiceFotos(Ruta), sizeof RutaIndiceFotos - 1);
    std::string datos;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(RutaIndiceFotos, datos, lineas))
        return 0;
    for (const LineaTexto& l : lineas)
        if (!l.texto.empty() && ostrel::platform::CompareNoCase(PrimeraPalabra(std::string(l.texto)).c_str(), nombre) == 0)
            return 1;
    return 0;
}

int CListadoPuntos::CambiarNombreFoto(const char* nombre, const char* nuevoNombre)
{
    std::string datos;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(RutaIndiceFotos, datos, lineas))
        return 0;
    std::string salida;
    for (const LineaTexto& l : lineas) {
        const std::string linea(l.texto);
        const std::string palabra = PrimeraPalabra(linea);
        if (ostrel::platform::CompareNoCase(palabra.c_str(), nombre) != 0) {
            salida += std::string(l.bytes);
            continue;
        }
        if (nuevoNombre[0] != '\0')
            salida += nuevoNombre + linea.substr(palabra.size()) + "\n";
    }
    // Through a temporary file beside the index and a rename, as every rewrite.
    return ostrel::platform::ReplaceFileContents(RutaIndiceFotos, salida) ? 1 : 0;
}

void CListadoPuntos::LeerFoto(char* texto, const char* nombre)
{
    texto[0] = '\0';
    std::string datos;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(IndiceFotos(Ruta).c_str(), datos, lineas))
        return;
    for (const LineaTexto& l : lineas) {
        const std::string linea(l.texto);
        const std::size_t blanco = linea.find(' ');
        if (blanco != std::string::npos && ostrel::platform::CompareNoCase(linea.substr(0, blanco).c_str(), nombre) == 0)
            CopiarTexto(texto, linea.substr(blanco + 1), 255);
    }
}

void MostrarListadoPuntos()
{
    char ruta[256];
    if (!RutaPuntos(ruta))
        return;
    CListadoPuntos listado(ruta);
    MostrarYGuardar(listado);
}
