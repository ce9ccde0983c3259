// The surface container, its "SUP" file and the text import.
//
// The reader trusts nothing the file says: every count is checked against the
// bytes left in the file before anything is allocated or read, every point and
// edge index against the lists it points into, and the file is read into a
// scratch surface first, so that a malformed or truncated file is refused with
// a message and leaves the surface as it was.
#include "calc/Superficie.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "calc/RejillaTriangulos.h"
#include "calc/UtilidadesPlano.h"
#include "app/CamposNumericos.h"
#include "data/LectorTexto.h"
#include "platform/Files.h"
#include "app/CuadrosMensaje.h"

Superficie* SuperficieAvisada = nullptr;

namespace {

constexpr int BYTES_PUNTO = 24;
constexpr int BYTES_ENLACE = 12;
constexpr int BYTES_CABECERA_SECCION = 8;

void AvisarFicheroNoValido(const char* ruta)
{
    const std::string texto =
        std::string("El fichero de superficie no es válido o está incompleto:\n") + ruta;
    MensajeError(texto);
}

long BytesRestantes(std::FILE* f, long tamano)
{
    const long posicion = std::ftell(f);
    return posicion < 0 ? 0 : tamano - posicion;
}

bool LeerEntero(std::FILE* f, std::int32_t& valor)
{
    return std::fread(&valor, sizeof valor, 1, f) == 1;
}

// Reads a layer list of `numero` records; the scratch layer carries over
// between records as the file format expects (an empty name keeps the colour
// of the layer read before it).
bool LeerListaCapas(std::FILE* f, long tamano, int numero, Capa& auxiliar,
                    VectorOrdenable<Capa>& lista)
{
    if (numero < 0 || numero > BytesRestantes(f, tamano) / 4)
        return false;
    lista.Reiniciar();
    for (int i = 0; i < numero; i++) {
        if (!auxiliar.Leer(f) || lista.Anadir(auxiliar) < 0)
            return false;
    }
    return true;
}

// Every index a live edge holds must name a point or a live edge; a deleted
// edge is only carried until compaction, so its neighbours are cleared.
bool AristasCoherentes(TAristas& aristas, int numPuntos)
{
    const int n = aristas.NumElementos();
    for (int i = 0; i < n; i++) {
        TArista& a = aristas.Elemento(i);
        if (a.EstaBorrada()) {
            for (int& v : a.vecinas)
                v = -1;
            continue;
        }
        for (int extremo : a.extremos)
            if (extremo < 0 || extremo >= numPuntos)
                return false;
        if (a.extremos[0] == a.extremos[1])
            return false;
        for (int lado = 0; lado < 4; lado += 2) {
            const int v0 = a.vecinas[lado], v1 = a.vecinas[lado + 1];
            if ((v0 == -1) != (v1 == -1))
                return false;
            for (int v : {v0, v1})
                if (v != -1 && (v < 0 || v >= n || v == i))
                    return false;
        }
    }
    for (int i = 0; i < n; i++) {
        const TArista& a = aristas.Elemento(i);
        for (int v : a.vecinas)
            if (v != -1 && aristas.Elemento(v).EstaBorrada())
                return false;
    }
    return true;
}

// Links whose counts or known edges disagree with the edges are rebuilt from
// them: a wrong count would otherwise send every query at that point to a scan
// of the whole list.
void ComprobarEnlaces(EnlacePuntosAristas& enlaces, TAristas& aristas, const NubePuntos& puntos)
{
    const int n = enlaces.NumElementos();
    Vector<int> cuenta(n);
    for (int i = 0; i < n; i++)
        cuenta.Anadir(0);
    for (int i = 0; i < aristas.NumElementos(); i++) {
        const TArista& a = aristas.Elemento(i);
        if (!a.EstaBorrada())
            for (int extremo : a.extremos)
                cuenta[extremo]++;
    }
    for (int i = 0; i < n; i++) {
        const auxPun_t& e = enlaces.Enlace(i);
        const bool aristaValida =
            e.arista == -1
                ? e.numAristas == 0
                : (e.arista >= 0 && e.arista < aristas.NumElementos()
                   && !aristas.Elemento(e.arista).EstaBorrada()
                   && aristas.Elemento(e.arista).TieneVertice(i));
        if (e.numAristas != cuenta[i] || !aristaValida) {
            enlaces.Construir(puntos, aristas);
            return;
        }
    }
}

} // namespace

// What one reading of a file produces before it replaces the surface's state.
struct Superficie::Lectura {
    CabeceraSuperficie cabecera;
    VectorOrdenable<Capa> capas[3];
    NubePuntos puntos;
    std::unique_ptr<TAristas> aristas;
    std::unique_ptr<EnlacePuntosAristas> enlaces;
};

Superficie::Superficie()
{
    puntos.FijarMantenerOrden(1);  // edges, links and the index refer to positions
    Inicializar();
}

Superficie::~Superficie()
{
    LiberarTriangulacion();
}

void Superficie::Inicializar()
{
    modificada = 0;
    zonaModificada = 0;
    for (auto& lista : capas)
        lista.Reiniciar();
    const CabeceraSuperficie defecto;
    cabecera.parametro1 = defecto.parametro1;
    cabecera.parametro2 = defecto.parametro2;
    cabecera.parametro3 = defecto.parametro3;
    cabecera.parametro4 = defecto.parametro4;
    cabecera.parametro5 = defecto.parametro5;
    cabecera.parametro6 = defecto.parametro6;
    cabecera.parametro7 = defecto.parametro7;
    cabecera.parametro8 = defecto.parametro8;
    Limpiar();
}

void Superficie::Limpiar()
{
    modificada = 0;
    zonaModificada = 0;
    cabecera.numPuntos = 0;
    cabecera.numTriangulos = 0;
    LiberarTriangulacion();
}

void Superficie::LiberarTriangulacion()
{
    delete indice;
    delete aristas;
    delete enlaces;
    indice = nullptr;
    aristas = nullptr;
    enlaces = nullptr;
    rejilla.reset();
}

int Superficie::Descartar()
{
    Limpiar();
    return 0;
}

void Superficie::ConstruirIndice()
{
    delete indice;
    indice = nullptr;
    rejilla.reset();
    const int n = puntos.NumPuntos();
    Punto3D minimo, maximo;
    CalcularEnvolventePlanta(&minimo, &maximo, puntos.Puntos(), n);
    indice = new ArbolCuadrantes(minimo, maximo, CAPACIDAD_HOJA_SUPERFICIE);
    for (int i = 0; i < n; i++)
        indice->Insertar(*puntos.Punto(i), i);
}

// The start of a reading: the header and the three layer lists. The file
// stays open at what follows them; `valido` says whether they were whole.
ostrel::platform::FileHandle Superficie::AbrirYLeerCapas(const char* ruta, Lectura& l, long& tamano, bool& valido)
{
    ostrel::platform::FileHandle fichero(ruta, "rb");
    if (!fichero)
        return fichero;
    std::FILE* f = fichero.Get();
    std::fseek(f, 0, SEEK_END);
    tamano = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    valido = std::fread(&l.cabecera, TAMANO_CABECERA_SUPERFICIE, 1, f) == 1
             && l.cabecera.tamano == TAMANO_CABECERA_SUPERFICIE
             && std::memcmp(l.cabecera.firma, "SUP", 4) == 0;
    Capa auxiliar;
    for (int k = 0; k < 3 && valido; k++)
        valido = LeerListaCapas(f, tamano, l.cabecera.numCapas[k], auxiliar, l.capas[k]);
    return fichero;
}

int Superficie::LeerCapas(const char* ruta)
{
    Lectura l;
    long tamano = 0;
    bool valido = false;
    if (!AbrirYLeerCapas(ruta, l, tamano, valido))
        return 0;
    if (!valido) {
        AvisarFicheroNoValido(ruta);
        return 0;
    }
    const std::int32_t numPuntos = cabecera.numPuntos;
    const std::int32_t numTriangulos = cabecera.numTriangulos;
    cabecera = l.cabecera;
    cabecera.numPuntos = numPuntos;
    cabecera.numTriangulos = numTriangulos;
    for (int k = 0; k < 3; k++)
        capas[k] = l.capas[k];
    return 1;
}

int Superficie::LeerFichero(const char* ruta, int)
{
    // 1-3. Header and layers.
    Lectura l;
    long tamano = 0;
    bool valido = false;
    ostrel::platform::FileHandle fichero = AbrirYLeerCapas(ruta, l, tamano, valido);
    if (!fichero)
        return 0;
    std::FILE* f = fichero.Get();
    l.puntos.FijarMantenerOrden(1);
    // Closed before the user is told.
    auto rechazar = [&]() {
        fichero = {};
        AvisarFicheroNoValido(ruta);
        return 0;
    };
    if (!valido)
        return rechazar();

    // 5. Point count; a file that ends here holds layers and no points.
    std::int32_t n = 0;
    const long restantes = BytesRestantes(f, tamano);
    const bool hayPuntos = restantes > 0;
    if (hayPuntos && (!LeerEntero(f, n) || n < 0))
        return rechazar();
    if (hayPuntos && n > 0) {
        // 6. Points.
        if (n > BytesRestantes(f, tamano) / BYTES_PUNTO)
            return rechazar();
        for (int i = 0; i < n; i++) {
            double xyz[3];
            if (std::fread(xyz, sizeof xyz, 1, f) != 1)
                return rechazar();
            if (l.puntos.Anadir(Punto3D{xyz[0], xyz[1], xyz[2]}) == nullptr)
                return rechazar();
        }
        // 8-9. Edge and link sections, sized from what the file can hold.
        const long caben = (BytesRestantes(f, tamano) - BYTES_CABECERA_SECCION) / BYTES_REGISTRO_ARISTA;
        const long sugerencia = std::min<long>(l.cabecera.numTriangulos / 10, caben);
        l.aristas = std::make_unique<TAristas>(static_cast<int>(std::max<long>(sugerencia, 0)));
        l.enlaces = std::make_unique<EnlacePuntosAristas>(n / 10);
        const long inicioAristas = std::ftell(f);
        std::int32_t seccion[2] = {0, 0};
        if (std::fread(seccion, sizeof seccion, 1, f) != 1 || seccion[1] < 0
            || seccion[1] > BytesRestantes(f, tamano) / BYTES_REGISTRO_ARISTA)
            return rechazar();
        std::fseek(f, inicioAristas, SEEK_SET);
        if (!l.aristas->Leer(f))
            return rechazar();
        const long inicioEnlaces = std::ftell(f);
        if (std::fread(seccion, sizeof seccion, 1, f) != 1 || seccion[1] != n
            || seccion[1] > BytesRestantes(f, tamano) / BYTES_ENLACE)
            return rechazar();
        std::fseek(f, inicioEnlaces, SEEK_SET);
        if (!l.enlaces->Leer(f) || !AristasCoherentes(*l.aristas, n))
            return rechazar();
        ComprobarEnlaces(*l.enlaces, *l.aristas, l.puntos);
    }

    // The file is whole: it replaces the surface.
    LiberarTriangulacion();
    cabecera = l.cabecera;
    cabecera.numPuntos = l.puntos.NumPuntos();
    for (int k = 0; k < 3; k++)
        capas[k] = l.capas[k];
    puntos = l.puntos;
    puntos.FijarMantenerOrden(1);
    if (puntos.NumPuntos() > 0) {
        ConstruirIndice();
        aristas = l.aristas.release();
        enlaces = l.enlaces.release();
    }
    modificada = 0;
    zonaModificada = 0;
    return 1;
}

int Superficie::GuardarFichero(const char* ruta)
{
    Compactar(1);
    ostrel::platform::AtomicFileWriter escritor(ruta ? ruta : "");
    std::FILE* f = escritor.Open("wb");
    if (f == nullptr) {
        MensajeError(2, 8, 110, ruta ? ruta : "");
        return 0;
    }
    for (int k = 0; k < 3; k++)
        cabecera.numCapas[k] = capas[k].NumElementos();
    cabecera.tamano = TAMANO_CABECERA_SUPERFICIE;
    std::memcpy(cabecera.firma, "SUP", 4);
    bool completo = std::fwrite(&cabecera, TAMANO_CABECERA_SUPERFICIE, 1, f) == 1;
    for (int k = 0; k < 3 && completo; k++)
        for (int i = 0; i < capas[k].NumElementos() && completo; i++)
            completo = capas[k][i].Escribir(f) == 1;
    const std::int32_t n = puntos.NumPuntos();
    completo = completo && std::fwrite(&n, sizeof n, 1, f) == 1;
    if (completo && n != 0) {
        for (int i = 0; i < n && completo; i++) {
            const Punto3D* p = puntos.Punto(i);
            const double xyz[3] = {p->x, p->y, p->z};
            completo = std::fwrite(xyz, sizeof xyz, 1, f) == 1;
        }
        // A surface with points always carries its two sections, even empty.
        TAristas vacia;
        EnlacePuntosAristas sinEnlaces;
        if (enlaces == nullptr)
            sinEnlaces.Construir(puntos, aristas ? *aristas : vacia);
        completo = completo && (aristas ? aristas : &vacia)->Escribir(f)
                   && (enlaces ? enlaces : &sinEnlaces)->Escribir(f);
    }
    // An incomplete file never replaces the one on disk.
    if (!completo || !escritor.Commit()) {
        escritor.Abort();
        MensajeError(2, 8, 110, ruta ? ruta : "");
        return 0;
    }
    modificada = 0;
    return 1;
}

void Superficie::FijarNombreFichero(const char* ruta)
{
    std::snprintf(nombreFichero, sizeof nombreFichero, "%s", ruta ? ruta : "");
}

int Superficie::Guardar()
{
    if (nombreFichero[0] == '\0' || puntos.NumPuntos() < 1 || indice == nullptr
        || aristas == nullptr || enlaces == nullptr)
        return 0;
    return GuardarFichero(nombreFichero);
}

// Drops points that no edge uses and, with the flag, deleted edges. Points at
// one plan position are merged into the first used one there, so every used
// point's edges stay on a point that survives; holes are filled from the end.
void Superficie::Compactar(int tambienAristas)
{
    // Without links nothing tells a used point from an unused one.
    if (indice == nullptr || enlaces == nullptr)
        return;
    const int total = puntos.NumPuntos();
    // 1. Representatives: -1 for an unused point, else the first used point
    // at the same plan position.
    Vector<int> mapa(total);
    std::map<std::pair<double, double>, int> primeros;
    for (int i = 0; i < total; i++) {
        if (!PuntoUsado(i)) {
            mapa.Anadir(-1);
            continue;
        }
        const Punto3D* p = puntos.Punto(i);
        mapa.Anadir(primeros.emplace(std::make_pair(p->x, p->y), i).first->second);
    }
    // 2. Keep representatives; fill each hole with the last kept point.
    Vector<int> nuevo(total);
    for (int i = 0; i < total; i++)
        nuevo.Anadir(mapa[i] == i ? i : -1);
    int q = total;
    bool movido = false;
    for (int r = 0; r < q; r++) {
        if (nuevo[r] != -1)
            continue;
        while (q - 1 > r && nuevo[q - 1] == -1)
            q--;
        if (q - 1 <= r) {
            q = r;
            break;
        }
        *puntos.Punto(r) = *puntos.Punto(q - 1);
        nuevo[q - 1] = r;
        movido = true;
        q--;
    }
    bool cambio = movido || q < total;
    if (cambio) {
        for (int i = 0; i < total; i++)
            mapa[i] = mapa[i] == -1 ? -1 : nuevo[mapa[i]];
        puntos.Truncar(q);
        puntos.MarcarDesordenada();
        cabecera.numPuntos = q;
        ConstruirIndice();
        if (aristas)
            aristas->RenumerarPuntos(mapa);
    }
    // 4. Deleted edges.
    if (tambienAristas && aristas && aristas->Compactar())
        cambio = true;
    if (cambio && aristas) {
        if (enlaces == nullptr)
            enlaces = new EnlacePuntosAristas(q / 10);
        enlaces->Construir(puntos, *aristas);
    }
    rejilla.reset();
}

int Superficie::ZonaModificada(Punto3D* minimo, Punto3D* maximo, int limpiar)
{
    const int estaba = zonaModificada;
    if (zonaModificada) {
        *minimo = zonaMinimo;
        *maximo = zonaMaximo;
    }
    if (limpiar) {
        zonaModificada = 0;
        AnularPunto(&zonaMinimo);
        AnularPunto(&zonaMaximo);
    }
    return estaba;
}

void Superficie::FijarAvisos(AvisoArista borrada, AvisoArista creada)
{
    avisadaAnterior = SuperficieAvisada;
    SuperficieAvisada = this;
    if (aristas) {
        aristas->FijarAvisoBorrada(borrada);
        aristas->FijarAvisoCreada(creada);
    }
}

void Superficie::QuitarAvisos()
{
    if (aristas) {
        aristas->FijarAvisoBorrada(AvisoNulo);
        aristas->FijarAvisoCreada(AvisoNulo);
    }
    SuperficieAvisada = avisadaAnterior;
}

void AvisoAristaCreada(int arista)
{
    Superficie* s = SuperficieAvisada;
    if (s == nullptr || s->aristas == nullptr || s->enlaces == nullptr)
        return;
    for (int extremo : s->aristas->Elemento(arista).extremos) {
        auxPun_t& e = s->enlaces->Enlace(extremo);
        e.numAristas++;
        if (e.arista == -1)
            e.arista = arista;
    }
}

void AvisoAristaBorrada(int arista)
{
    Superficie* s = SuperficieAvisada;
    if (s == nullptr || s->aristas == nullptr || s->enlaces == nullptr)
        return;
    for (int extremo : s->aristas->Elemento(arista).extremos) {
        auxPun_t& e = s->enlaces->Enlace(extremo);
        e.numAristas--;
        if (e.arista == arista)
            e.arista = -1;
    }
}

namespace {

// The next field of the line as a whole number or a real: a field that is
// not one in full refuses the import rather than reading as 0.
bool CampoEntero(LectorTexto& lector, long& valor)
{
    const char* campo = lector.SiguienteCampo();
    long long v = 0;
    if (campo == nullptr || !LeerCampoEntero(campo, v, std::numeric_limits<long>::min(),
                                             std::numeric_limits<long>::max()))
        return false;
    valor = static_cast<long>(v);
    return true;
}

bool CampoReal(LectorTexto& lector, double& valor)
{
    const char* campo = lector.SiguienteCampo();
    return campo != nullptr && LeerCampoReal(campo, valor);
}

void AvisarTextoNoValido(const char* ruta, long linea)
{
    const std::string texto = std::string("El fichero de superficie ") + ruta
                              + " no es válido en la línea " + std::to_string(linea) + ".";
    MensajeError(texto);
}

} // namespace

int Superficie::ImportarTexto(const char* ruta)
{
    LectorTexto lector(ruta ? ruta : "", " \t\r");
    if (lector.Errores())
        return 0;
    long numeroLinea = 1;
    auto rechazar = [&](bool limpiarPuntos) {
        lector.Cerrar();
        AvisarTextoNoValido(ruta, numeroLinea);
        Limpiar();
        if (limpiarPuntos)
            puntos.Vaciar();
        return 0;
    };

    // 1-2.
    Limpiar();
    puntos.Vaciar();
    long n = 0;
    if (!lector.LeerLinea() || !CampoEntero(lector, n) || n <= 0 || n > 0x7fffffffL / BYTES_PUNTO)
        return rechazar(true);
    // 3. Points: every line must give x, y and z.
    for (long i = 0; i < n; i++) {
        numeroLinea++;
        double x, y, z;
        if (!lector.LeerLinea() || !CampoReal(lector, x) || !CampoReal(lector, y)
            || !CampoReal(lector, z))
            return rechazar(true);
        if (puntos.Anadir(Punto3D{x, y, z}) == nullptr)
            return rechazar(true);
    }
    cabecera.numPuntos = static_cast<int>(n);
    // 4. Index and links.
    ConstruirIndice();
    enlaces = new EnlacePuntosAristas(static_cast<int>(n / 10));
    for (long i = 0; i < n; i++)
        enlaces->Anadir(auxPun_t{0, -1, 0});
    // 5. Triangle count; without it the points read stay, with no triangulation.
    numeroLinea++;
    long m = 0;
    if (!lector.LeerLinea() || !CampoEntero(lector, m) || m < 0) {
        lector.Cerrar();
        AvisarTextoNoValido(ruta, numeroLinea);
        Limpiar();
        return 0;
    }
    // 6. Triangles: three distinct indices of points read. The count is not
    // read yet as lines, so it sizes the edge list's first block no further
    // than the edges the points read can have (fewer than three a point).
    aristas = new TAristas(static_cast<int>(std::min<long>(m, 3 * n)));
    FijarAvisos(AvisoAristaBorrada, AvisoAristaCreada);
    cabecera.numTriangulos = 0;
    for (long t = 0; t < m; t++) {
        numeroLinea++;
        long v[3] = {0, 0, 0};
        bool valido = lector.LeerLinea() && CampoEntero(lector, v[0])
                      && CampoEntero(lector, v[1]) && CampoEntero(lector, v[2]);
        for (long i : v)
            valido = valido && i >= 0 && i < n;
        valido = valido && v[0] != v[1] && v[1] != v[2] && v[0] != v[2];
        if (!valido) {
            QuitarAvisos();
            return rechazar(true);
        }
        aristas->AnadirTriangulo(static_cast<int>(v[0]), static_cast<int>(v[1]),
                                 static_cast<int>(v[2]), *enlaces, 0);
        cabecera.numTriangulos++;
    }
    QuitarAvisos();
    lector.Cerrar();
    return 1;
}
