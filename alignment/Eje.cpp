#include "alignment/Eje.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "alignment/AjustesEje.h"
#include "alignment/PkDesplazamientoEje.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "calc/UtilidadesPlano.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "geometria/Geometria.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

// An arc turning through more than 199 gon is written as two.
constexpr double ANGULO_ARCO_LARGO = 3.1258846903218442;
constexpr int LONGITUD_LINEA_FICHERO_EJE = 256;
// The clothoid fit looks this far back from the clothoid's end, and stops
// once that point lies this near the next vertex, m.
constexpr double RETROCESO_AJUSTE_CLOTOIDE = 0.01;
constexpr double CIERRE_AJUSTE_CLOTOIDE = 0.02;
constexpr int PASADAS_AJUSTE_CLOTOIDE = 3;

// A start radius this small is the straight.
constexpr double RADIO_NULO_CLOTOIDE = 0.0001;

// A clothoid that holds no radius of its own: it runs from the radius
// before it towards the straight.
bool EsSalidaSinRadio(const VerticeEje& v)
{
    return v.Tipo == VERTICE_CLOTOIDE && v.Radio == 0.0;
}

// Where such a clothoid of parameter A and length L ends after leaving
// radius R: on the straight, or, cut short, at A*A / (A*A/|R| - L) with the
// sign of R. A cut so near the straight that the table could not hold its
// radius counts as reaching it.
double RadioFinalSalida(double radioInicial, double parametro, double longitud)
{
    if (std::fabs(radioInicial) <= RADIO_NULO_CLOTOIDE)
        return 0.0;
    const double a2 = parametro * parametro;
    const double resto = a2 / std::fabs(radioInicial) - longitud;
    if (resto <= TOLERANCIA_CLOTOIDE_HASTA_RECTA || a2 / resto > VALOR_MAXIMO_CAMPO)
        return 0.0;
    return std::copysign(a2 / resto, radioInicial);
}

int TipoSegunValores(double radio, double parametro)
{
    if (parametro != 0.0)
        return VERTICE_CLOTOIDE;
    return radio != 0.0 ? VERTICE_ARCO : VERTICE_RECTA;
}

void CopiarTexto(char* destino, const char* origen)
{
    std::snprintf(destino, LONGITUD_NOMBRE_EJE, "%s", origen);
}

} // namespace

void NormaEje::LimpiarNorma()
{
    Velocidad = 0.0;
    Opcion = 0;
    FicheroNorma[0] = '\0';
}

void NormaEje::LeerNombreNorma(char* nombre) const
{
    CopiarTexto(nombre, FicheroNorma);
}

Eje::Eje() : VectorOrdenable<VerticeEje>(128)
{
    norma.Estado = -1;
    norma.Velocidad = VelocidadEje();
    CopiarTexto(norma.FicheroNorma, FicheroNormaEje().c_str());
    norma.Opcion = 0;
}

Eje::Eje(const Eje& otro) : Eje()
{
    *this = otro;
}

Eje& Eje::operator=(const Eje& otro)
{
    if (this == &otro)
        return *this;
    texto[0] = '\0';
    CopiarTexto(nombre, otro.nombre);
    Reiniciar();
    AnadirDe(otro);
    valorReal = otro.valorReal;
    norma = otro.norma;
    return *this;
}

int Eje::AnadirDe(const Eje& otro)
{
    for (int i = 0; i < otro.NumElementos(); ++i)
        Anadir(otro.ElementoConst(i));
    return 1;
}

void Eje::AnadirPks(double pk1, double pk2)
{
    VerticeEje v;
    v.Pk = pk1;
    Anadir(v);
    v.Pk = pk2;
    Anadir(v);
}

int Eje::DesdeTabla(int n, const Eje_t* tabla, int recalcular)
{
    Reiniciar();
    for (int i = 0; i < n; ++i) {
        VerticeEje v;
        v.DesdeRegistro(tabla[i]);
        Anadir(v);
    }
    if (recalcular)
        CalcularLongitudes();
    AsignarTipos();
    AnadirFinalArco();
    return 1;
}

// A capacity below the count is told to the user and only what fits is
// converted: the caller's array is never written past its end.
int Eje::ATabla(Eje_t* tabla, int capacidad)
{
    int n = NumElementos();
    if (capacidad < n) {
        MensajeError("Error");
        n = capacidad < 0 ? 0 : capacidad;
    }
    for (int i = 0; i < n; ++i)
        FilaTabla(i, tabla[i]);
    return n;
}

int Eje::AVector(Vector<Eje_t>& tabla)
{
    tabla.Reiniciar();
    for (int i = 0; i < NumElementos(); ++i) {
        Eje_t r;
        FilaTabla(i, r);
        tabla.Anadir(r);
    }
    return NumElementos();
}

void Eje::FilaTabla(int i, Eje_t& r)
{
    Elemento(i).HaciaRegistro(r);
    r.radio = RadioFinal(i);
}

namespace {

// The six numbers of a vertex line, each read whole. 0 when the line holds
// other than six fields (no vertex line), -1 when it holds six and one of
// them is no number.
int LeerValoresVertice(const char* linea, double valores[6])
{
    std::string_view campos[6];
    int n = 0;
    for (std::string_view campo = SiguienteCampo(linea); !campo.empty(); campo = SiguienteCampo(linea)) {
        if (n == 6)
            return 0;
        campos[n++] = campo;
    }
    if (n != 6)
        return 0;
    for (int i = 0; i < 6; ++i)
        if (!LeerCampoReal(campos[i], valores[i]))
            return -1;
    return 1;
}

// A norm line's parts into `norma`, each stored as its token comes: 1 for a
// norm line; 0 for a line that is none, a star line short of a part among
// them; -1 when the speed or the option is there and is no number in full:
// the line does not read, and nothing of it is stored.
int LeerLineaNorma(const char* linea, NormaEje& norma)
{
    const char* cursor = linea;
    const std::string_view marca = SiguienteCampo(cursor);
    if (marca.empty() || marca.front() != '*')
        return 0;
    const std::string_view fichero = marca.size() > 1 ? marca.substr(1) : SiguienteCampo(cursor);
    if (fichero.empty())
        return 0;
    const std::string_view velocidad = SiguienteCampo(cursor);
    const std::string_view opcion = SiguienteCampo(cursor);
    double valorVelocidad = 0.0;
    int valorOpcion = 0;
    if ((!velocidad.empty() && !LeerCampoReal(velocidad, valorVelocidad)) ||
        (!opcion.empty() && !LeerCampoEntero(opcion, valorOpcion, INT32_MIN, INT32_MAX)))
        return -1;
    CopiarCampo(norma.FicheroNorma, sizeof norma.FicheroNorma, fichero);
    if (velocidad.empty())
        return 0;
    norma.Velocidad = valorVelocidad;
    if (opcion.empty())
        return 0;
    norma.Opcion = valorOpcion;
    return 1;
}

// One line of the alignment text file into the norm or the vertices being
// read; 0 when it does not read. A line longer than the reading buffer
// would have come in pieces, a later one read as a line of its own, and a
// NUL byte would have hidden the rest of its line: no writer makes either.
int LeerLineaFicheroEje(const LineaTexto& l, NormaEje& norma, std::vector<VerticeEje>& vertices)
{
    if (l.texto.size() > static_cast<std::size_t>(TAM_PIEZA_LECTURA) || l.TieneNul())
        return 0;
    char linea[LONGITUD_LINEA_FICHERO_EJE];
    CopiarCampo(linea, sizeof linea, l.texto);
    const char* primero = linea;
    const std::string_view campo = SiguienteCampo(primero);
    if (campo.empty())
        return 1;
    const int norm = LeerLineaNorma(linea, norma);
    if (norm != 0)
        return norm > 0 ? 1 : 0;
    // A star line short of a part of the norm, and a line without a digit
    // (a heading), are no vertex.
    if (campo.front() == '*' || std::strpbrk(linea, "0123456789") == nullptr)
        return 1;
    double valores[6];
    const int leida = LeerValoresVertice(linea, valores);
    if (leida <= 0)
        return leida == 0 ? 1 : 0;
    VerticeEje v;
    v.Pk = valores[0];
    v.X = valores[1];
    v.Y = valores[2];
    v.Azimut = valores[3];
    v.Parametro = valores[4];
    v.Radio = valores[5];
    vertices.push_back(v);
    return 1;
}

} // namespace

// A missing file is told to the user and answered 0: the program goes on.
// A line that does not read refuses the file, named to the user: left out, a
// vertex's element would stretch over its place, or a norm would keep half
// of what the file gives. A file that cannot be read whole is told too. The
// list and the norm are then as they were before the call.
int Eje::LeerFichero(const char* nombreFichero)
{
    ostrel::platform::FileHandle f(nombreFichero, "rb");
    if (!f) {
        Reiniciar();
        MensajeError(std::string("Archivo ") + nombreFichero + " no encontrado");
        return 0;
    }
    NormaEje leida = norma;
    std::vector<VerticeEje> vertices;
    auto lineas = std::make_unique<LineasFichero>(f.Get());
    LineaTexto l;
    int numeroLinea = 0;
    while (lineas->Siguiente(l)) {
        ++numeroLinea;
        if (!LeerLineaFicheroEje(l, leida, vertices)) {
            AvisarLineaNoValida(nombreFichero, numeroLinea);
            return 0;
        }
    }
    if (!lineas->SinErrores()) {
        MensajeError(2, 7, 45);
        return 0;
    }
    Reiniciar();
    norma = leida;
    for (const VerticeEje& v : vertices)
        Anadir(v);
    if (NumElementos() == 0)
        return 0;
    CalcularLongitudes();
    EliminarLongitudesNulas();
    AsignarTipos();
    RecalcularPuntos(0);
    AjustarClotoides();
    return NumElementos();
}

int Eje::EscribirLineas(std::FILE* f)
{
    for (int i = 0; i < NumElementos(); ++i) {
        const VerticeEje& v = Elemento(i);
        if (std::fprintf(f, "%15.8lf %20.8lf %20.8lf %15.8lf %15.8lf %15.8lf\n", v.Pk, v.X, v.Y, v.Azimut,
                         v.Parametro, v.Radio) < 0)
            return 0;
    }
    return 1;
}

// Written through a temporary file and a rename: a failure leaves the old
// file as it was instead of deleting it.
int Eje::EscribirFichero(const char* nombreFichero)
{
    DividirArcosLargos();
    ostrel::platform::AtomicFileWriter escritor(nombreFichero);
    std::FILE* f = escritor.Open("w");
    if (f == nullptr)
        return 0;
    if (!EscribirLineas(f)) {
        escritor.Abort();
        return 0;
    }
    return escritor.Commit() ? 1 : 0;
}

int Eje::EscribirBinario(const char nombreBloque[LONGITUD_NOMBRE_EJE], std::FILE* f)
{
    const std::int32_t n = NumElementos();
    if (std::fwrite(&n, sizeof n, 1, f) != 1 || std::fwrite(nombreBloque, LONGITUD_NOMBRE_EJE, 1, f) != 1)
        return 0;
    for (int i = 0; i < n; ++i) {
        const VerticeEje& v = Elemento(i);
        const double valores[6] = {v.Pk, v.X, v.Y, v.Azimut, v.Radio, v.Parametro};
        if (std::fwrite(valores, sizeof valores, 1, f) != 1)
            return 0;
    }
    return 1;
}

int Eje::LeerBinario(char nombreBloque[LONGITUD_NOMBRE_EJE], std::FILE* f, int version)
{
    Reiniciar();
    std::int32_t n = 0;
    if (std::fread(&n, sizeof n, 1, f) != 1 || std::fread(nombreBloque, LONGITUD_NOMBRE_EJE, 1, f) != 1)
        return 0;
    if (n <= 0)
        return 1;
    // The count is not trusted: the vertices are read one by one and a short
    // read ends the block.
    for (int i = 0; i < n; ++i) {
        double valores[6];
        if (std::fread(valores, sizeof valores, 1, f) != 1)
            return 0;
        VerticeEje v;
        v.Pk = valores[0];
        v.X = valores[1];
        v.Y = valores[2];
        v.Azimut = valores[3];
        v.Radio = valores[4];
        v.Parametro = valores[5];
        Anadir(v);
    }
    CalcularLongitudes();
    if (version > 3) {
        char fichero[LONGITUD_NOMBRE_EJE];
        double velocidad;
        std::int32_t opcion;
        if (std::fread(fichero, sizeof fichero, 1, f) != 1 || std::fread(&velocidad, sizeof velocidad, 1, f) != 1 ||
            std::fread(&opcion, sizeof opcion, 1, f) != 1)
            return 0;
        fichero[LONGITUD_NOMBRE_EJE - 1] = '\0';
        CopiarTexto(norma.FicheroNorma, fichero);
        norma.Velocidad = velocidad;
        norma.Opcion = opcion;
    }
    for (int i = 0; i < NumElementos(); ++i)
        Elemento(i).Tipo = TipoSegunValores(Elemento(i).Radio, Elemento(i).Parametro);
    return 1;
}

double Eje::PkInicial()
{
    return NumElementos() == 0 ? 0.0 : Elemento(0).Pk;
}

double Eje::PkFinal()
{
    return NumElementos() == 0 ? 0.0 : Ultimo().Pk + Ultimo().Longitud;
}

double Eje::LongitudTotal()
{
    double total = 0.0;
    for (int i = 0; i < NumElementos(); ++i)
        total += Elemento(i).Longitud;
    return total;
}

int Eje::HayClotoides()
{
    for (int i = 0; i < NumElementos(); ++i)
        if (Elemento(i).Parametro > 0.0)
            return 1;
    return 0;
}

int Eje::ExistePk(double pk)
{
    for (int i = 0; i < NumElementos(); ++i)
        if (std::fabs(Elemento(i).Pk - pk) < TOLERANCIA_PK_VERTICE)
            return 1;
    return 0;
}

int Eje::ElementoEnPk(double pk)
{
    for (int i = 0; i < NumElementos(); ++i) {
        const VerticeEje& v = Elemento(i);
        if (v.Pk <= pk && pk < v.Pk + v.Longitud)
            return i;
    }
    return -1;
}

double Eje::RadioFinal(int i)
{
    if (i < 0 || i >= NumElementos())
        return 0.0;
    // Back to the nearest vertex that ends at its own radius, then on along
    // the clothoids that hold none.
    int j = i;
    while (j > 0 && EsSalidaSinRadio(Elemento(j)))
        --j;
    double radio = EsSalidaSinRadio(Elemento(j)) ? 0.0 : Elemento(j).Radio;
    for (int k = j + 1; k <= i; ++k)
        radio = RadioFinalSalida(radio, Elemento(k).Parametro, Elemento(k).Longitud);
    return radio;
}

double Eje::RadioAnterior(int i)
{
    if (i <= 0 || i >= NumElementos())
        return 0.0;
    const double anterior = RadioFinal(i - 1);
    return anterior * Elemento(i).Radio < 0.0 ? 0.0 : anterior;
}

double Eje::AzimutFinal(int i)
{
    const VerticeEje& v = Elemento(i);
    if (v.Tipo == VERTICE_RECTA)
        return v.Azimut;
    if (v.Tipo == VERTICE_ARCO)
        return NormalizarAngulo(v.Azimut + v.Longitud / v.Radio * RADIANES_A_GON);
    Eje_t filas[3];
    if (i > 0)
        FilaTabla(i - 1, filas[0]);
    FilaTabla(i, filas[1]);
    int n = 2;
    if (i + 1 < NumElementos())
        FilaTabla(i + 1, filas[n++]);
    Punto3D p;
    double azimut = v.Azimut, radio;
    CalcularPuntoPkDesplazamientoEje(n, filas, v.Pk + v.Longitud, 0.0, &p, &azimut, &radio);
    return azimut;
}

int Eje::PuntoEnPk(double pk, double desplazamiento, Punto3D* punto, double* azimut, double* radio)
{
    Vector<Eje_t> tabla;
    AVector(tabla);
    return CalcularPuntoPkDesplazamientoVector(tabla, pk, desplazamiento, punto, azimut, radio);
}

double Eje::ParametroEnPk(double pk)
{
    for (int i = 0; i + 1 < NumElementos(); ++i)
        if (Elemento(i).Pk <= pk && pk <= Elemento(i + 1).Pk)
            return Elemento(i).Parametro;
    return 0.0;
}

int Eje::EsTipo(int i, int tipo)
{
    return i >= 0 && i < NumElementos() && Elemento(i).Tipo == tipo ? 1 : 0;
}

int Eje::TipoEnPk(double pk)
{
    for (int i = 0; i + 1 < NumElementos(); ++i)
        if (Elemento(i).Pk <= pk && pk <= Elemento(i + 1).Pk)
            return Elemento(i).Tipo;
    return -1;
}

int Eje::TipoTramo(double pk, double longitud)
{
    auto enTipo = [&](double x, int tipo) {
        for (int i = 0; i + 1 < NumElementos(); ++i)
            if (Elemento(i).Pk <= x && x <= Elemento(i + 1).Pk && Elemento(i).Tipo == tipo)
                return true;
        return false;
    };
    for (int tipo = VERTICE_RECTA; tipo <= VERTICE_CLOTOIDE; ++tipo)
        if (enTipo(pk, tipo) && enTipo(pk + longitud, tipo))
            return tipo;
    return -1;
}

void Eje::FijarNombre(const char* texto_)
{
    CopiarTexto(nombre, texto_);
}

void Eje::LeerNombre(char* texto_) const
{
    CopiarTexto(texto_, nombre);
}

namespace {

int CompararVerticesPorPk(const void* a, const void* b)
{
    const double pa = static_cast<const VerticeEje*>(a)->Pk;
    const double pb = static_cast<const VerticeEje*>(b)->Pk;
    return pa < pb ? -1 : pa > pb ? 1 : 0;
}

} // namespace

int Eje::Ordenar(int recalcular)
{
    if (NumElementos() == 0)
        return 0;
    VectorOrdenable<VerticeEje>::Ordenar(CompararVerticesPorPk);
    if (recalcular)
        CalcularLongitudes();
    return 1;
}

void Eje::CalcularLongitudes()
{
    for (int i = 0; i + 1 < NumElementos(); ++i)
        Elemento(i).Longitud = Elemento(i + 1).Pk - Elemento(i).Pk;
}

void Eje::AsignarTipos()
{
    for (int i = 0; i < NumElementos(); ++i)
        Elemento(i).Tipo = TipoSegunValores(Elemento(i).Radio, Elemento(i).Parametro);
    // Nothing follows the last vertex: it cannot be an arc.
    if (NumElementos() > 0 && Ultimo().Tipo == VERTICE_ARCO) {
        Ultimo().Tipo = VERTICE_RECTA;
        Ultimo().Radio = 0.0;
    }
}

void Eje::AnadirFinalArco()
{
    if (NumElementos() == 0 || Ultimo().Tipo != VERTICE_ARCO)
        return;
    const VerticeEje arco = Ultimo();
    VerticeEje fin;
    fin.Pk = arco.Pk + arco.Longitud;
    Punto3D p;
    arco.PuntoEnPk(&p, fin.Pk);
    fin.X = p.x;
    fin.Y = p.y;
    fin.Z = p.z;
    fin.Azimut = arco.Azimut + arco.Longitud / arco.Radio * RADIANES_A_GON;
    Anadir(fin);
}

void Eje::AsignarPkInicial(double pk)
{
    for (int i = 0; i < NumElementos(); ++i)
        Elemento(i).Pk = i == 0 ? pk : Elemento(i - 1).Pk + Elemento(i - 1).Longitud;
}

void Eje::RecalcularPuntos(int desde)
{
    for (int i = desde < 0 ? 0 : desde; i + 1 < NumElementos(); ++i) {
        const VerticeEje& v = Elemento(i);
        VerticeEje& siguiente = Elemento(i + 1);
        const double a = v.Azimut * GON_A_RADIANES;
        if (v.Tipo == VERTICE_RECTA) {
            siguiente.X = v.X + v.Longitud * std::sin(a);
            siguiente.Y = v.Y + v.Longitud * std::cos(a);
        } else if (v.Tipo == VERTICE_ARCO && v.Longitud > TOLERANCIA_COMPARACION && v.Radio != 0.0) {
            const double medio = v.Longitud / (2.0 * v.Radio);
            const double cuerda = 2.0 * v.Radio * std::sin(medio);
            siguiente.X = v.X + cuerda * std::sin(a + medio);
            siguiente.Y = v.Y + cuerda * std::cos(a + medio);
        }
    }
}

void Eje::AjustarClotoides()
{
    for (int i = 0; i + 1 < NumElementos(); ++i) {
        if (Elemento(i).Tipo != VERTICE_CLOTOIDE)
            continue;
        for (int pasada = 0; pasada < PASADAS_AJUSTE_CLOTOIDE; ++pasada) {
            VerticeEje& v = Elemento(i);
            const Punto3D siguiente = Elemento(i + 1).Punto();
            Punto3D p;
            double azimut, radio;
            if (!PuntoEnPk(v.Pk + v.Longitud - RETROCESO_AJUSTE_CLOTOIDE, 0.0, &p, &azimut, &radio))
                break;
            if (DistanciaPlana(&p, &siguiente) < CIERRE_AJUSTE_CLOTOIDE)
                break;
            const Punto3D inicio = v.Punto();
            const double d = CalcularAzimut(&inicio, &p) - CalcularAzimut(&inicio, &siguiente);
            if (std::fabs(d) >= 100.0)
                break;
            v.Azimut = NormalizarAngulo(v.Azimut - d);
        }
    }
}

void Eje::EliminarLongitudesNulas()
{
    for (int i = 0; i + 1 < NumElementos(); ++i) {
        VerticeEje& v = Elemento(i);
        if (v.Longitud != 0.0)
            continue;
        if (v.Radio != 0.0 && i > 0) {
            const VerticeEje& antes = Elemento(i - 1);
            const VerticeEje& despues = Elemento(i + 1);
            auto alcanza = [&](const VerticeEje& k) {
                return k.Longitud != 0.0 &&
                       std::fabs(k.Parametro * k.Parametro / k.Longitud - std::fabs(v.Radio)) < TOLERANCIA_COMPARACION;
            };
            if (alcanza(antes) && alcanza(despues)) {
                Eliminar(i, 1);
                --i;
                continue;
            }
        }
        v.Radio = 0.0;
        v.Parametro = 0.0;
    }
}

int Eje::InsertarVerticeEnPk(int i, double pk, double longitud, double* radioEnPk)
{
    Punto3D p;
    double azimut, radio;
    if (!PuntoEnPk(pk, 0.0, &p, &azimut, &radio))
        return 0;
    VerticeEje nuevo = Elemento(i);
    nuevo.Pk = pk;
    nuevo.X = p.x;
    nuevo.Y = p.y;
    nuevo.Z = p.z;
    nuevo.Azimut = azimut;
    nuevo.Longitud = longitud;
    if (nuevo.Tipo == VERTICE_ARCO) {
        nuevo.Radio = radio;
        nuevo.Parametro = 0.0;
    }
    Insertar(i + 1, nuevo);
    if (radioEnPk != nullptr)
        *radioEnPk = radio;
    return 1;
}

void Eje::DividirArcosLargos()
{
    if (!Curvas200Eje())
        return;
    for (int i = 0; i < NumElementos(); ++i) {
        const VerticeEje v = Elemento(i);
        if (v.Tipo != VERTICE_ARCO || std::fabs(v.Radio) <= TOLERANCIA_COMPARACION ||
            v.Longitud / std::fabs(v.Radio) <= ANGULO_ARCO_LARGO)
            continue;
        const double mitad = v.Longitud / 2.0;
        if (InsertarVerticeEnPk(i, v.Pk + mitad, mitad)) {
            Elemento(i).Longitud = mitad;
            --i;  // the halves are looked at again
        }
    }
}

int Eje::GiraMasDe200(int i)
{
    const VerticeEje& v = Elemento(i);
    if (v.Tipo != VERTICE_ARCO)
        return 0;
    // In the arc's own direction: clockwise for a positive radius.
    const double giro = v.Radio > 0.0 ? NormalizarAngulo(Elemento(i + 1).Azimut - v.Azimut)
                                      : NormalizarAngulo(v.Azimut - Elemento(i + 1).Azimut);
    return giro > 200.0 ? 1 : 0;
}

int Eje::HayArcosMayores200()
{
    for (int i = 0; i + 1 < NumElementos(); ++i)
        if (GiraMasDe200(i))
            return 1;
    return 0;
}

int Eje::DividirArcosPorAzimut()
{
    if (!Curvas200Eje())
        return 0;
    for (bool partido = true; partido;) {
        partido = false;
        for (int i = 0; i + 1 < NumElementos() && !partido; ++i) {
            if (!GiraMasDe200(i))
                continue;
            const VerticeEje v = Elemento(i);
            const double mitad = (Elemento(i + 1).Pk - v.Pk) / 2.0;
            if (InsertarVerticeEnPk(i, v.Pk + mitad, mitad)) {
                Elemento(i).Longitud = mitad;
                partido = true;
            }
        }
    }
    return 1;
}

int Eje::DividirEnPk(double pk)
{
    if (ExistePk(pk))
        return 0;
    const int i = ElementoEnPk(pk);
    if (i < 0)
        return 0;
    double radio;
    if (!InsertarVerticeEnPk(i, pk, Elemento(i).Pk + Elemento(i).Longitud - pk, &radio))
        return 0;
    Elemento(i).Longitud = pk - Elemento(i).Pk;
    if (Elemento(i).Tipo == VERTICE_CLOTOIDE)
        Elemento(i).Radio = radio;
    return 1;
}

void Eje::Recortar(double pkIni, double pkFin)
{
    for (int v = 1; v < NumElementos(); ++v) {
        if (Elemento(v).Pk >= pkIni) {
            if (v - 1 > 0)
                Eliminar(0, v - 1);
            break;
        }
    }
    for (int i = 0; i < NumElementos(); ++i) {
        if (Elemento(i).Pk > pkFin) {
            FijarNumElementos(i + 1);
            break;
        }
    }
}

void Eje::InvertirSentido()
{
    const int n = NumElementos();
    if (n == 0)
        return;
    const double pkIni = Elemento(0).Pk;
    const double pkFin = Elemento(n - 1).Pk;
    std::vector<VerticeEje> invertidos(n);
    for (int i = 0; i < n; ++i) {
        const VerticeEje& v = Elemento(i);
        VerticeEje& nuevo = invertidos[n - 1 - i];
        nuevo.Pk = pkFin - v.Pk;
        nuevo.X = v.X;
        nuevo.Y = v.Y;
        nuevo.Z = v.Z;
        if (i == 0) {
            nuevo.Tipo = VERTICE_RECTA;
            nuevo.Azimut = NormalizarAngulo(v.Azimut + 200.0);
            continue;
        }
        const VerticeEje& antes = Elemento(i - 1);
        nuevo.Tipo = antes.Tipo;
        nuevo.Parametro = antes.Parametro;
        switch (antes.Tipo) {
        case VERTICE_ARCO:
            nuevo.Azimut = NormalizarAngulo(antes.Azimut + antes.Longitud / antes.Radio * RADIANES_A_GON + 200.0);
            nuevo.Radio = -antes.Radio;
            break;
        case VERTICE_CLOTOIDE:
            nuevo.Azimut = NormalizarAngulo(v.Azimut + 200.0);
            nuevo.Radio = i < 2 ? 0.0 : -Elemento(i - 2).Radio;
            break;
        default:
            nuevo.Azimut = NormalizarAngulo(antes.Azimut + 200.0);
            nuevo.Radio = antes.Radio;
            break;
        }
    }
    Reiniciar();
    for (const VerticeEje& v : invertidos)
        Anadir(v);
    CalcularLongitudes();
    AsignarPkInicial(pkIni);
    Ultimo().Longitud = 0.0;
}

int Eje::ComprobarTangencia()
{
    int errores = 0;
    for (int i = 0; i + 1 < NumElementos(); ++i) {
        const VerticeEje& v = Elemento(i);
        const VerticeEje& siguiente = Elemento(i + 1);
        if (v.Tipo == VERTICE_RECTA && siguiente.Tipo == VERTICE_RECTA)
            continue;
        const double fin = AzimutFinal(i);
        if (CoincidenAngulos(fin, siguiente.Azimut, TOLERANCIA_COMPARACION))
            continue;
        errTan_t e;
        e.pk = siguiente.Pk;
        e.punto = siguiente.Punto();
        e.azimutAnterior = fin;
        e.azimutSiguiente = siguiente.Azimut;
        e.diferencia = RestarAngulosRadianes(fin * GON_A_RADIANES, siguiente.Azimut * GON_A_RADIANES) * RADIANES_A_GON;
        ++errores;
    }
    return errores == 0 ? 1 : 0;
}
