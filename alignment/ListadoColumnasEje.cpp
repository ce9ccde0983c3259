#include "alignment/ListadoColumnasEje.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "alignment/AjustesEje.h"
#include "alignment/Eje.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "geometria/Angulos.h"
#include "geometria/Geometria.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

using TablaColumnas = std::array<ColumnaListado, NUM_COLUMNAS_LISTADO_EJE>;

constexpr TablaColumnas COLUMNAS_POR_DEFECTO = {{
    {5, 9, "%*.3lf"},   // chainage
    {15, 11, "%*.3lf"}, // X
    {28, 11, "%*.3lf"}, // Y
    {0, 0, "%*.3lf"},   // Z: not in the listing
    {41, 8, "%*.8lf"},  // azimuth
    {59, 11, "%*.3lf"}, // radius
    {49, 9, "%*.3lf"},  // parameter
    {0, 0, "%*.3lf"},   // length: worked out from the chainages
}};

TablaColumnas columnas = COLUMNAS_POR_DEFECTO;

constexpr int ANCHO_LINEA_ESCRITA = 120;
constexpr int ANCHO_LINEA_LEIDA = 255;
// Lines of the listing shorter than this are a false origin, not a vertex.
constexpr int LONGITUD_MINIMA_VERTICE = 40;

double UnaVuelta(double azimut)
{
    if (azimut < 0.0)
        return azimut + 400.0;
    if (azimut >= 400.0)
        return azimut - 400.0;
    return azimut;
}

int LeerColumna(const char* linea, int c, double* valor)
{
    const ColumnaListado& col = columnas[c];
    return LeerNumeroColumnas(linea, col.inicio, col.inicio + col.ancho - 1, valor);
}

// A sign, then a digit or a decimal point and a digit: what a reader of
// numbers would take the start of.
bool EmpiezaComoNumero(std::string_view palabra)
{
    if (!palabra.empty() && (palabra.front() == '+' || palabra.front() == '-'))
        palabra.remove_prefix(1);
    if (!palabra.empty() && palabra.front() == '.')
        palabra.remove_prefix(1);
    return !palabra.empty() && palabra.front() >= '0' && palabra.front() <= '9';
}

// A copy of vertex q with radius, parameter and length 0 after it.
void InsertarRectaNula(Eje& eje, int q)
{
    VerticeEje v = eje[q];
    v.Radio = v.Parametro = v.Longitud = 0.0;
    eje.Insertar(q + 1, v);
}

} // namespace

const ColumnaListado& ColumnaListadoEje(int c)
{
    return columnas[c];
}

void RestablecerColumnas()
{
    columnas = COLUMNAS_POR_DEFECTO;
}

void CopiarEnColumna(char* linea, const char* texto, int columna, int ancho)
{
    if (ancho <= 0 || columna < 1)
        return;
    const int n = std::min(static_cast<int>(std::strlen(texto)), ancho);
    std::memcpy(linea + columna - 1, texto, static_cast<std::size_t>(n));
}

int LeerNumeroColumnas(const char* linea, int desde, int hasta, double* valor)
{
    const int largo = static_cast<int>(std::strlen(linea));
    if (desde < 1 || desde > largo || hasta < desde)
        return 0;
    const int n = std::min(hasta - desde + 1, largo - desde + 1);
    const std::string_view texto(linea + desde - 1, static_cast<std::size_t>(n));
    return LeerCampoReal(SinBlancos(texto), *valor);
}

int FinListado(int lineasLeidas, const char* linea)
{
    return CriterioEje() == 3 && lineasLeidas >= 2 && std::strlen(linea) <= 59 ? 1 : 0;
}

int AceptarLineaListado(const char* linea)
{
    const int criterio = CriterioEje();
    if (criterio != 5 && criterio != 6)
        return 1;
    const std::size_t punto = criterio == 5 ? 21 : 17;
    const std::size_t largo = std::strlen(linea);
    if (largo <= 39 || largo <= punto)
        return 0;
    return linea[punto] == '.' && linea[punto - 1] != 'K' ? 1 : 0;
}

int LeerCabeceraColumnas(const char* linea, double* pk0, double* x0, double* y0)
{
    LeerNumeroColumnas(linea, 33, 43, pk0);
    return LeerNumeroColumnas(linea, 46, 53, x0) && LeerNumeroColumnas(linea, 56, 63, y0) ? 1 : 0;
}

// A short first line that begins like a number is a false origin: its first
// two words must then be numbers in full, or the listing is refused, since
// taken for a title ("356000.5 4613000,5") it would leave every vertex off by
// the origin. Any other short first line is a title.
int LeerCabeceraListado(const char* linea, int* lineasLeidas, double* pk0, double* x0, double* y0)
{
    if (CriterioEje() == 3) {
        *lineasLeidas = 1;
        return LeerCabeceraColumnas(linea, pk0, x0, y0) ? 1 : -1;
    }
    *x0 = *y0 = 0.0;
    if (static_cast<int>(std::strlen(linea)) >= LONGITUD_MINIMA_VERTICE)
        return 0;
    const char* cursor = linea;
    const std::string_view primera = SiguienteCampo(cursor);
    if (EmpiezaComoNumero(primera)) {
        double x = 0.0, y = 0.0;
        if (!LeerCampoReal(primera, x) || !LeerCampoReal(SiguienteCampo(cursor), y))
            return -1;
        *x0 = x;
        *y0 = y;
    }
    *lineasLeidas = 1;
    return 1;
}

// ---------------------------------------------------------------------------
// One vertex a line.

int VerticeEje::EscribirLineaColumnas(std::FILE* f)
{
    Azimut = UnaVuelta(Azimut);
    char linea[ANCHO_LINEA_ESCRITA + 1];
    std::memset(linea, ' ', ANCHO_LINEA_ESCRITA);
    linea[ANCHO_LINEA_ESCRITA] = '\0';
    const double valores[NUM_COLUMNAS_LISTADO_EJE] = {Pk, X, Y, Z, Azimut, Radio, Parametro, Longitud};
    for (int c = 0; c < NUM_COLUMNAS_LISTADO_EJE; ++c) {
        const ColumnaListado& col = columnas[c];
        if (col.ancho <= 0 || col.inicio + col.ancho - 1 > ANCHO_LINEA_ESCRITA)
            continue;
        char texto[64];
        std::snprintf(texto, sizeof texto, col.formato, col.ancho, valores[c]);
        CopiarEnColumna(linea, texto, col.inicio, col.ancho);
    }
    int n = ANCHO_LINEA_ESCRITA;
    while (n > 0 && linea[n - 1] == ' ')
        linea[--n] = '\0';
    return std::fprintf(f, "%s\n", linea);
}

int VerticeEje::LeerLineaColumnas(char linea[256])
{
    const std::size_t largo = std::strlen(linea);
    if (largo < ANCHO_LINEA_LEIDA) {
        std::memset(linea + largo, ' ', ANCHO_LINEA_LEIDA - largo);
        linea[ANCHO_LINEA_LEIDA] = '\0';
    }
    const std::string prefijo = PrefijoEje();
    if (!prefijo.empty() && std::strncmp(linea, prefijo.c_str(), prefijo.size()) != 0)
        return 0;
    // A value out of the listing keeps what the vertex holds (Z: 0).
    double valores[NUM_COLUMNAS_LISTADO_EJE] = {Pk, X, Y, 0.0, Azimut, Radio, Parametro, Longitud};
    for (int c = 0; c < NUM_COLUMNAS_LISTADO_EJE; ++c)
        if (columnas[c].ancho > 0 && !LeerColumna(linea, c, &valores[c]))
            return -1;
    Pk = valores[COL_EJE_PK];
    X = valores[COL_EJE_X];
    Y = valores[COL_EJE_Y];
    Z = valores[COL_EJE_Z];
    Azimut = UnaVuelta(valores[COL_EJE_AZIMUT]);
    Radio = valores[COL_EJE_RADIO];
    Parametro = valores[COL_EJE_PARAMETRO];
    Longitud = valores[COL_EJE_LONGITUD];
    // These columns straddle two values of the default layout: only a
    // number there is compared.
    double v = 0.0;
    if (CriterioEje() == 3 && LeerNumeroColumnas(linea, 46, 53, &v) && Radio == v && v == Parametro)
        Parametro = 0.0;
    return 1;
}

// ---------------------------------------------------------------------------
// The whole listing.

int Eje::EscribirListado(const char* nombreFichero)
{
    RestablecerColumnas();
    ostrel::platform::AtomicFileWriter escritor(nombreFichero);
    std::FILE* f = escritor.Open("w");
    if (f == nullptr)
        return 0;
    for (int i = 0; i < NumElementos(); ++i) {
        if (Elemento(i).EscribirLineaColumnas(f) < 0) {
            escritor.Abort();
            return 0;
        }
    }
    return escritor.Commit() ? 1 : 0;
}

// A line the listing takes whose values do not read refuses the listing,
// named to the user: left out, its element would be lost to the one before
// it. The list is then as it was before the call.
int Eje::LeerListado(const char* nombreFichero)
{
    RestablecerColumnas();
    ostrel::platform::FileHandle f(nombreFichero, "rb");
    if (!f) {
        MensajeError(std::string("Archivo ") + nombreFichero + " no encontrado");
        return 0;
    }
    const int anteriores = NumElementos();
    auto rehusar = [&](int numeroLinea) {
        FijarNumElementos(anteriores);
        AvisarLineaNoValida(nombreFichero, numeroLinea);
        return 0;
    };
    int leidas = 0;
    double pk0 = 0.0, x0 = 0.0, y0 = 0.0;
    char linea[ANCHO_LINEA_LEIDA + 1];
    auto lineas = std::make_unique<LineasFichero>(f.Get());
    LineaTexto l;
    int numeroLinea = 0;
    while (lineas->Siguiente(l)) {
        ++numeroLinea;
        // Longer than the reading buffer, a line would come in pieces, a
        // later one read as a line of its own; a NUL byte would hide the rest
        // of its line. No writer makes either.
        if (l.texto.size() > static_cast<std::size_t>(ANCHO_LINEA_LEIDA) || l.TieneNul())
            return rehusar(numeroLinea);
        CopiarCampo(linea, sizeof linea, l.texto);
        if (FinListado(leidas, linea))
            break;
        if (!AceptarLineaListado(linea))
            continue;
        if (leidas == 0) {
            const int cabecera = LeerCabeceraListado(linea, &leidas, &pk0, &x0, &y0);
            if (cabecera < 0)
                return rehusar(numeroLinea);
            if (cabecera)
                continue;
        }
        // A blank line or a heading holds no vertex.
        if (std::strpbrk(linea, "0123456789") == nullptr)
            continue;
        VerticeEje v;
        const int tomada = v.LeerLineaColumnas(linea);
        if (tomada < 0)
            return rehusar(numeroLinea);
        if (tomada == 0)
            continue;
        v.X += x0;
        v.Y += y0;
        Anadir(v);
        ++leidas;
    }
    (void)pk0;  // the header's chainage is not used
    // A read that fails part way takes nothing: the rest of the axis would
    // be missing without a word.
    if (!lineas->SinErrores()) {
        FijarNumElementos(anteriores);
        MensajeError(2, 7, 45);
        return 0;
    }
    const bool leido = f.Close();

    if (columnas[COL_EJE_LONGITUD].ancho == 0)
        CalcularLongitudes();
    const int criterio = CriterioEje();
    if (criterio == 1)
        DesplazarRadios();
    else if (criterio == 2 || criterio == 5 || criterio == 6)
        DesplazarCurvas();
    EliminarLongitudesNulas();
    AsignarTipos();

    // Start points from the geometry: straights first, then arcs through
    // their centres.
    for (int i = 0; i + 1 < NumElementos(); ++i) {
        const VerticeEje& v = Elemento(i);
        if (v.Tipo != VERTICE_RECTA)
            continue;
        const double a = v.Azimut * GON_A_RADIANES;
        Elemento(i + 1).X = v.X + v.Longitud * std::sin(a);
        Elemento(i + 1).Y = v.Y + v.Longitud * std::cos(a);
    }
    for (int i = 0; i + 1 < NumElementos(); ++i) {
        const VerticeEje& v = Elemento(i);
        if (v.Tipo != VERTICE_ARCO)
            continue;
        VerticeEje& s = Elemento(i + 1);
        const double na = (v.Azimut + 100.0) * GON_A_RADIANES;
        const double nb = (s.Azimut + 100.0) * GON_A_RADIANES;
        const Punto3D a1{v.X, v.Y, 0.0};
        const Punto3D a2{v.X + 1000.0 * std::sin(na), v.Y + 1000.0 * std::cos(na), 0.0};
        const Punto3D b1{s.X, s.Y, 0.0};
        const Punto3D b2{s.X + 1000.0 * std::sin(nb), s.Y + 1000.0 * std::cos(nb), 0.0};
        Punto3D centro;
        if (!IntersectarRectas(&a1, &a2, &b1, &b2, 0, 0, &centro))
            continue;
        const double r = (s.Azimut - 100.0) * GON_A_RADIANES;
        s.X = centro.x + v.Radio * std::sin(r);
        s.Y = centro.y + v.Radio * std::cos(r);
    }
    return leido ? 1 : 0;
}

void Eje::DesplazarRadios()
{
    const int n = NumElementos();
    auto cerrar = [&](int desde, int hasta) {
        for (int j = desde; j <= hasta; ++j)
            Elemento(j).Radio = j + 1 < n ? Elemento(j + 1).Radio : 0.0;
    };
    int inicio = -1;
    int fin = -1;
    for (int i = 0; i < n; ++i) {
        const VerticeEje& v = Elemento(i);
        if (v.Parametro > 0.0) {
            if (inicio < 0)
                inicio = i;
            fin = i;
        } else if (v.Radio == 0.0 && v.Parametro == 0.0 && inicio >= 0) {
            cerrar(inicio, fin);
            inicio = -1;
        }
    }
    if (inicio >= 0)
        cerrar(inicio, fin);
}

void Eje::DesplazarCurvas()
{
    const int n = NumElementos();
    if (n == 0)
        return;
    for (int i = 1; i < n; ++i) {
        Elemento(i - 1).Radio = Elemento(i).Radio;
        Elemento(i - 1).Parametro = Elemento(i).Parametro;
    }
    Elemento(n - 1).Radio = 0.0;
    Elemento(n - 1).Parametro = 0.0;

    // A zero-length straight between two different clothoids.
    for (int par = 0, q = 0; par < n - 1; ++par) {
        const VerticeEje& a = Elemento(q);
        const VerticeEje& b = Elemento(q + 1);
        if (a.Parametro > 0.0 && b.Parametro > 0.0 && a.Parametro != b.Parametro) {
            InsertarRectaNula(*this, q);
            q += 2;
        } else {
            q += 1;
        }
    }
    // And at a change of direction from an arc into a clothoid.
    for (int q = 0; q + 1 < NumElementos(); ++q) {
        const VerticeEje& a = Elemento(q);
        const VerticeEje& b = Elemento(q + 1);
        if (a.Parametro == 0.0 && b.Parametro > 0.0 && a.Radio != 0.0 && b.Radio != 0.0 &&
            CalcularSigno(a.Radio) != CalcularSigno(b.Radio)) {
            InsertarRectaNula(*this, q);
            ++q;
        }
    }
}
