#include "data/LevantamientoCompacto.h"

#include <cstring>

#include "data/LineasFichero.h"
#include "platform/Files.h"

bool LevantamientoCompacto::Compactar(const Lev_t& r, Compacto& c)
{
    c.horizontal = r.horizontal;
    c.vertical = r.vertical;
    c.distancia = r.distancia;
    c.alturaPrisma = r.alturaPrisma;
    c.alturaAparato = r.alturaAparato;
    c.tipo = r.tipo;
    c.indiceBase = r.indiceBase;
    c.orden = r.orden;
    c.primeroDePar = r.primeroDePar;
    bool valido = true, guardado;
    // Each text up to its array's end, as strcpy out of the record would
    // take it; a text the record holds already keeps its place.
    auto guardar = [&](TextosCompactos::Clave& clave, const char* texto, std::size_t capacidad) {
        const std::string_view nuevo(texto, strnlen(texto, capacidad));
        if (clave != TextosCompactos::VACIO && nuevo == textos.Texto(clave))
            return;
        clave = textos.Guardar(nuevo, guardado);
        valido = valido && guardado;
    };
    guardar(c.nombre, r.nombre, sizeof r.nombre);
    guardar(c.codigo, r.codigo, sizeof r.codigo);
    guardar(c.primerPunto, r.primerPunto, sizeof r.primerPunto);
    guardar(c.ultimoPunto, r.ultimoPunto, sizeof r.ultimoPunto);
    guardar(c.estacion, r.estacion, sizeof r.estacion);
    return valido;
}

int LevantamientoCompacto::Anadir(const Lev_t& r)
{
    Compacto c;
    c.nombre = c.codigo = c.primerPunto = c.ultimoPunto = c.estacion = TextosCompactos::VACIO;
    return Compactar(r, c) ? registros.Anadir(c) : -1;
}

int LevantamientoCompacto::Fijar(int i, const Lev_t& r)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    Compacto c = registros[i];
    if (!Compactar(r, c))
        return 0;
    registros[i] = c;
    return 1;
}

void LevantamientoCompacto::Eliminar(int desde, int cuantos)
{
    if (desde < 0 || desde >= NumElementos() || cuantos < 1)
        return;
    registros.Eliminar(desde, cuantos);
    for (int i = desde; i < NumElementos(); ++i)
        registros[i].orden = i;
}

int LevantamientoCompacto::Registro(int i, Lev_t& r) const
{
    std::memset(&r, 0, sizeof r);
    if (i < 0 || i >= NumElementos())
        return 0;
    const Compacto& c = registros[i];
    r.tipo = c.tipo;
    r.horizontal = c.horizontal;
    r.vertical = c.vertical;
    r.distancia = c.distancia;
    r.alturaPrisma = c.alturaPrisma;
    r.alturaAparato = c.alturaAparato;
    r.indiceBase = c.indiceBase;
    r.orden = c.orden;
    r.primeroDePar = c.primeroDePar;
    textos.CopiarEn(r.nombre, sizeof r.nombre, c.nombre);
    textos.CopiarEn(r.codigo, sizeof r.codigo, c.codigo);
    textos.CopiarEn(r.primerPunto, sizeof r.primerPunto, c.primerPunto);
    textos.CopiarEn(r.ultimoPunto, sizeof r.ultimoPunto, c.ultimoPunto);
    textos.CopiarEn(r.estacion, sizeof r.estacion, c.estacion);
    return 1;
}

void LevantamientoCompacto::Vaciar()
{
    registros.Vaciar();
    textos.Vaciar();
}

int LevantamientoCompacto::CopiarEn(LevantamientoCompacto& copia) const
{
    copia.Vaciar();
    Lev_t r;
    for (int i = 0; i < NumElementos(); ++i)
        if (!Registro(i, r) || copia.Anadir(r) < 0)
            return 0;
    return 1;
}

std::size_t LevantamientoCompacto::Memoria() const
{
    const std::size_t porBloque = 4096;
    const std::size_t bloques = (static_cast<std::size_t>(NumElementos()) + porBloque - 1) / porBloque;
    return bloques * porBloque * sizeof(Compacto) + textos.Memoria();
}

// One streamed pass does what the Vector reader does in its pass and in
// CompletarDatosEstaciones after it: each record's order, the face pair it
// closes, the station it follows, its instrument height and its set-up's
// first and last points.
int LeerFicheroLevantamiento(LevantamientoCompacto& libro, const char* ruta, LineasNoLeidas* noLeidas,
                             LecturasSinEstacion* sinEstacion)
{
    if (noLeidas)
        *noLeidas = LineasNoLeidas{};
    if (sinEstacion)
        *sinEstacion = LecturasSinEstacion();
    if (!ostrel::platform::FileExists(ruta))
        return 0;
    libro.Vaciar();
    Lev_t registro;
    int estacion = -1;  // the set-up the records being read follow
    // The numbers of the set-up's first and last points, worked out once
    // when they change rather than again for every point.
    const long valorSinPunto = ValorNumericoNombre("");
    long valorPrimero = 0, valorUltimo = valorSinPunto;
    bool completo = true;
    const int leido = RecorrerLineasRegistro(ruta, [&](char* linea, int numeroLinea) {
        const bool deRegistro = EsLineaDeRegistroLevantamiento(linea);
        if (!ParsearLevantamiento(registro, linea)) {
            if (deRegistro && noLeidas)
                noLeidas->Anotar(numeroLinea);
            return true;
        }
        const int n = libro.NumElementos();
        registro.orden = n;
        if (libro.Anadir(registro) < 0) {
            completo = false;
            return false;
        }
        LevantamientoCompacto::Compacto& c = libro.registros[n];
        if (n >= 2) {
            // The record before starts a face pair when this one closes it;
            // its name and direction are read back from the collection.
            LevantamientoCompacto::Compacto& anterior = libro.registros[n - 1];
            if (CierraParCirculos(libro.textos.Texto(anterior.nombre), anterior.horizontal, registro.nombre,
                                  registro.horizontal))
                anterior.primeroDePar = 1;
        }
        if (registro.tipo == LEV_ESTACION) {
            estacion = n;
            valorUltimo = valorSinPunto;
            return true;
        }
        if (estacion < 0) {
            if (sinEstacion)
                sinEstacion->Anotar(numeroLinea);
            return true;
        }
        LevantamientoCompacto::Compacto& s = libro.registros[estacion];
        c.estacion = s.nombre;
        if (registro.tipo == LEV_PUNTO) {
            const long valor = ValorNumericoNombre(registro.nombre);
            if (s.primerPunto == TextosCompactos::VACIO || valor < valorPrimero) {
                s.primerPunto = c.nombre;
                valorPrimero = valor;
            }
            if (valor > valorUltimo) {
                s.ultimoPunto = c.nombre;
                valorUltimo = valor;
            }
        } else if (registro.tipo == LEV_LECTURA) {
            c.alturaAparato = s.horizontal;
        }
        return true;
    });
    if (!leido || !completo) {
        libro.Vaciar();  // a read that failed half-way gives nothing
        if (noLeidas)
            *noLeidas = LineasNoLeidas{};  // and says so itself: its last line may be cut
        if (sinEstacion)
            *sinEstacion = LecturasSinEstacion();
        return 0;
    }
    return libro.NumElementos() > 0 ? 1 : 0;
}

int EscribirFicheroLevantamiento(const char* ruta, const LevantamientoCompacto& registros)
{
    return EscribirFicheroLevantamiento(ruta, registros.NumElementos(),
                                        [&registros](int i, Lev_t& r) { registros.Registro(i, r); });
}
