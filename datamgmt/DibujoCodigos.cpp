/*
 * Turns the codes carried by survey points into polylines, and picks out of a point list those
 * belonging to an alignment, profile or cross-section capture. The builders first append one line
 * holder per library definition or per section, then feed the points in order; each holder
 * remembers its open line between points, so another point order gives another drawing. Library
 * lines are found by position, which is why holders and definitions must keep the same order. The
 * functions that take a reserved code from the configuration return without touching their output
 * when it cannot be loaded.
 */
#include "datamgmt/DibujoCodigos.h"

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "data/FicheroPerfil.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"
#include "datamgmt/PuntoCodigos.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"

namespace {

constexpr int TIPO_CODIGO_LINEA = 1;

enum Marca { SIN_MARCA, MARCA_INICIO, MARCA_FIN, MARCA_CIERRE };

bool Iguales(const char* a, const char* b)
{
    return CompararNombres(a, b) == 0;
}

// The file's name without folder and extension.
std::string NombreCaptura(const char* ruta)
{
    char nombre[512];
    NombreSinCarpeta(nombre, ruta);
    QuitarExtension(nombre);
    return nombre;
}

DibujoCodigos LineaDeDefinicion(const def_codigo_t& d)
{
    DibujoCodigos linea;
    CopiarTexto(linea.codigo, d.codigo, sizeof linea.codigo - 1);
    CopiarTexto(linea.capa, d.capa, sizeof linea.capa - 1);
    linea.color = d.color;
    return linea;
}

PuntoCodigos CargarPunto(const Pun_t& p)
{
    PuntoCodigos punto(-1, Punto3D{p.x, p.y, p.z}, p.codigo, 0);
    punto.FijarNombre(p.nombre);
    return punto;
}

PuntoCodigos CargarPunto(const PuntoConCodigo& p)
{
    PuntoCodigos punto(-1, p.punto, p.codigo, 0);
    punto.FijarNombre(p.nombre);
    return punto;
}

// One point's codes for the builder: each code of its list joins the line
// of the first library definition with that code, when that is a line code
// with a second text.
template <class P>
void AnadirCodigosPunto(const Vector<def_codigo_t>& biblioteca, const P& p, Vector<DibujoCodigos>* lineas,
                        int base, const char* reservadoExcluido, int mantenerExtremos, int descartarTerminadas)
{
    const PuntoCodigos punto = CargarPunto(p);
    Punto3D xyz;
    punto.ObtenerCoordenadas(&xyz);
    const int n = punto.NumCodigos();
    for (int k = 0; k < n; k++) {
        char pieza[256], copia[256];
        punto.Codigo(k, pieza, sizeof pieza);
        // Two forms are kept: copia, without its suffix, finds the definition, while pieza goes on
        // whole because AnadirPunto reads the start, end or close mark from it.
        std::strcpy(copia, pieza);
        QuitarSufijoCodigo(copia);
        if (reservadoExcluido != nullptr && Iguales(copia, reservadoExcluido))
            continue;
        for (int j = 0; j < biblioteca.NumElementos(); j++) {
            const def_codigo_t& d = biblioteca.ElementoConst(j);
            if (!Iguales(d.codigo, copia))
                continue;
            // Definition j of this library draws into element base + j: with base 4, definition 2
            // uses element 6. The bound check skips a definition that has no holder.
            if (d.tipo == TIPO_CODIGO_LINEA && d.texto[0] != '\0' && base + j < lineas->NumElementos())
                (*lineas)[base + j].AnadirPunto(xyz, d.codigo, pieza, mantenerExtremos, descartarTerminadas);
            // The search ends at the first definition with the code even if it draws nothing, so a
            // repeated definition further on gets no points.
            break;
        }
    }
}

} // namespace

DibujoCodigos::DibujoCodigos() = default;

DibujoCodigos::DibujoCodigos(const DibujoCodigos& otro)
{
    *this = otro;
}

DibujoCodigos& DibujoCodigos::operator=(const DibujoCodigos& otro)
{
    if (this == &otro)
        return *this;
    std::memcpy(codigo, otro.codigo, sizeof codigo);
    std::memcpy(fichero, otro.fichero, sizeof fichero);
    std::memcpy(capa, otro.capa, sizeof capa);
    color = otro.color;
    std::memcpy(sufijoInicio, otro.sufijoInicio, sizeof sufijoInicio);
    std::memcpy(sufijoFin, otro.sufijoFin, sizeof sufijoFin);
    std::memcpy(sufijoCierre, otro.sufijoCierre, sizeof sufijoCierre);
    // The polylines are duplicated, so the two objects share none. m_actual is an index and not a
    // pointer, which lets a copy go on with the same open line.
    m_lineas = otro.m_lineas ? std::make_unique<Vector<Polilinea>>(*otro.m_lineas) : nullptr;
    m_actual = otro.m_actual;
    return *this;
}

// A small state machine over m_actual: a start sets it, an end or close puts it back to -1, and
// plain pieces extend the line it names. For code V, distinct points with the pieces V, V I, V, V
// F, V and both flags 0 give one line of three vertices, as the first and last points find no line
// open.
void DibujoCodigos::AnadirPunto(const Punto3D& p, const char* codigoLinea, const char* pieza, int mantenerExtremos,
                                int descartarTerminadas)
{
    if (!m_lineas)
        m_lineas = std::make_unique<Vector<Polilinea>>(128);
    // The piece may end in a blank (or "_") and a suffix.
    char texto[256];
    CopiarTexto(texto, pieza, sizeof texto - 1);
    Marca marca = SIN_MARCA;
    // A blank takes precedence over "_", so "V_1 C" splits into V_1 and C.
    char* corte = std::strchr(texto, ' ');
    if (corte == nullptr)
        corte = std::strchr(texto, '_');
    if (corte != nullptr) {
        const char* sufijo = corte + 1;
        if (Iguales(sufijo, sufijoInicio))
            marca = MARCA_INICIO;
        else if (Iguales(sufijo, sufijoFin))
            marca = MARCA_FIN;
        else if (Iguales(sufijo, sufijoCierre))
            marca = MARCA_CIERRE;
        // Only a known suffix is cut off. In V_1 the 1 is not one, so the text stays whole and can
        // still match a library code V_1.
        if (marca != SIN_MARCA)
            *corte = '\0';
    }
    if (!Iguales(texto, codigoLinea))
        return;
    // A start while another line is open just moves m_actual on; the earlier line stays in the
    // list, not closed.
    if (marca == MARCA_INICIO)
        m_actual = m_lineas->Anadir(Polilinea());
    if (m_actual < 0)
        return;
    Polilinea& linea = (*m_lineas)[m_actual];
    // Done before the new vertex joins: a line A, B, C that receives D becomes A, C, D.
    if (mantenerExtremos)
        linea.QuitarVerticesInteriores();
    linea.AnadirVerticeSinRepetir(VerticePolilinea(p.x, p.y, p.z));
    if (marca == MARCA_CIERRE)
        linea.Cerrar();
    if (marca == MARCA_FIN || marca == MARCA_CIERRE) {
        // The polyline is emptied, not removed, so the count and the indices of the others stay
        // the same.
        if (descartarTerminadas)
            linea.Vaciar();
        m_actual = -1;
    }
}

int DibujoCodigos::TieneLineas() const
{
    return m_lineas && m_lineas->NumElementos() > 0 ? 1 : 0;
}

int DibujoCodigos::UltimaLineaCerrada() const
{
    if (!m_lineas)
        return 0;
    if (m_lineas->NumElementos() == 0)
        return 1;
    return m_lineas->ElementoConst(m_lineas->NumElementos() - 1).EstaCerrada();
}

void ConstruirDibujoCodigos(Vector<def_codigo_t> biblioteca, Vector<Pun_t>* puntos, Vector<DibujoCodigos>* lineas,
                            int descartarTerminadas)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    // Lines already in the list are left alone; base marks where this library's block begins. Its
    // holders must all exist before the first point is handled, or base + j would find nothing.
    const int base = lineas->NumElementos();
    for (int j = 0; j < biblioteca.NumElementos(); j++)
        lineas->Anadir(LineaDeDefinicion(biblioteca[j]));
    // The reserved cross-section code is excluded, so it draws nothing here even when the library
    // defines it as a line code; ConstruirDibujoTransversales draws those points by section.
    for (int i = 0; i < puntos->NumElementos(); i++)
        AnadirCodigosPunto(biblioteca, (*puntos)[i], lineas, base, configuracion.codReservTra, 0,
                           descartarTerminadas);
}

void ConstruirDibujoCodigos(Vector<def_codigo_t> biblioteca, int numPuntos,
                            const std::function<PuntoConCodigo(int)>& punto, Vector<DibujoCodigos>* lineas)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    const int base = lineas->NumElementos();
    for (int j = 0; j < biblioteca.NumElementos(); j++)
        lineas->Anadir(LineaDeDefinicion(biblioteca[j]));
    // The texts behind punto(i) must stay valid until this call returns; the next point is asked
    // for only afterwards.
    for (int i = 0; i < numPuntos; i++)
        AnadirCodigosPunto(biblioteca, punto(i), lineas, base, configuracion.codReservTra, 0, 0);
}

void ActualizarDibujoCodigos(Vector<def_codigo_t> biblioteca, Pun_t punto, Vector<DibujoCodigos>* lineas)
{
    // Only the counts are compared: with as many lines as definitions, or more, the list is taken
    // to be in library order already.
    if (lineas->NumElementos() < biblioteca.NumElementos()) {
        // Rebuilt in library order: each definition takes its existing line
        // or a fresh one; lines of codes the library no longer has go last.
        Vector<DibujoCodigos> ordenadas(128);
        // Marks the lines already taken, so two definitions with the same code take different
        // lines and no line is placed twice.
        Vector<int> usadas(128);
        for (int i = 0; i < lineas->NumElementos(); i++)
            usadas.Anadir(0);
        // With lines A, B and a library A, X, B the result is A, a new X, B. Copying carries the
        // open line across, so a half-measured line goes on.
        for (int j = 0; j < biblioteca.NumElementos(); j++) {
            int existente = -1;
            for (int i = 0; i < lineas->NumElementos() && existente < 0; i++)
                if (!usadas[i] && Iguales((*lineas)[i].codigo, biblioteca[j].codigo))
                    existente = i;
            if (existente >= 0) {
                usadas[existente] = 1;
                ordenadas.Anadir((*lineas)[existente]);
            } else {
                ordenadas.Anadir(LineaDeDefinicion(biblioteca[j]));
            }
        }
        for (int i = 0; i < lineas->NumElementos(); i++)
            if (!usadas[i])
                ordenadas.Anadir((*lineas)[i]);
        *lineas = ordenadas;
    }
    // Base 0 means the library's lines must stand at the head of the list. Here the reserved code
    // is not excluded, and an open line is thinned to its ends before the point joins.
    AnadirCodigosPunto(biblioteca, punto, lineas, 0, nullptr, 1, 0);
}

namespace {

enum TipoCaptura { CAPTURA_EJE, CAPTURA_LONGITUDINAL };

// Both captures share this walk; they differ in the reserved code, the marker messages, the file
// that gives the last chainage and the trimming of pieces. A failed read of that file returns with
// the list emptied and the chainage at 0.
void ExtraerPuntosCaptura(TipoCaptura tipo, Vector<Pun_t>* capturados, double* ultimoPk, Vector<Pun_t>* puntos,
                          const char* ruta)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    // Emptied before the points are walked, so capturados and puntos must be different lists.
    capturados->Reiniciar();
    *ultimoPk = 0.0;
    bool dentro = false;
    const std::string nombre = NombreCaptura(ruta);
    const bool eje = tipo == CAPTURA_EJE;
    const char* reservado = eje ? configuracion.codReservEje : configuracion.codReservLon;
    const std::string inicio = FormatearTexto(LeeMensaje(0, 10, eje ? 31 : 52), reservado);
    const std::string fin = FormatearTexto(LeeMensaje(0, 10, eje ? 32 : 53), reservado);
    double ultimo = 0.0;
    if (eje) {
        Vector<Eje_t> filas(128);
        if (!LeerFicheroEje(filas, ruta))
            return;
        *ultimoPk = filas.NumElementos() > 0 ? filas.Ultimo().pk : 0.0;
    } else {
        Vector<Lon_t> filas(128);
        if (!LeerFicheroPerfil(filas, ruta))
            return;
        ultimo = filas.NumElementos() > 0 ? filas.Ultimo().pk : 0.0;
    }
    Vector<codigo_t> piezas(128);
    for (int i = 0; i < puntos->NumElementos(); i++) {
        const Pun_t& p = (*puntos)[i];
        SepararListaCodigos(p.codigo, piezas);
        if (piezas.NumElementos() == 0)
            continue;
        // The profile variant trims its pieces, the alignment one does not.
        if (!eje) {
            for (int k = 0; k < piezas.NumElementos() && k < 2; k++)
                RecortarCodigo(piezas[k].texto);
        }
        const char* primera = piezas[0].texto;
        if (Iguales(primera, inicio.c_str())) {
            // The second piece must name this file's capture. A start marker for another name
            // turns dentro off, so a capture left without its end marker does not run on into the
            // next one.
            dentro = piezas.NumElementos() > 1 && Iguales(piezas[1].texto, nombre.c_str());
            if (dentro)
                capturados->Anadir(p);
        } else if (dentro && Iguales(primera, reservado)) {
            capturados->Anadir(p);
        } else if (dentro && Iguales(primera, fin.c_str())) {
            // The end point itself is kept; after it, reserved points are ignored until the next
            // matching start.
            capturados->Anadir(p);
            dentro = false;
        }
    }
    if (!eje)
        *ultimoPk = ultimo;
}

} // namespace

void ExtraerPuntosEje(Vector<Pun_t>* capturados, double* ultimoPk, Vector<Pun_t>* puntos, const char* rutaEje)
{
    ExtraerPuntosCaptura(CAPTURA_EJE, capturados, ultimoPk, puntos, rutaEje);
}

void ExtraerPuntosLongitudinal(Vector<Pun_t>* capturados, double* ultimoPk, Vector<Pun_t>* puntos,
                               const char* rutaPerfil)
{
    ExtraerPuntosCaptura(CAPTURA_LONGITUDINAL, capturados, ultimoPk, puntos, rutaPerfil);
}

// Neither the section name nor the start and end order is checked here, so points of different
// section files come through together; ConstruirDibujoTransversales sorts them by name and
// chainage.
void ExtraerPuntosTransversales(Vector<Pun_t> puntos, Vector<Pun_t>* capturados)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    capturados->Reiniciar();
    const char* reservado = configuracion.codReservTra;
    const std::string inicio = FormatearTexto(LeeMensaje(0, 10, 34), reservado);
    const std::string fin = FormatearTexto(LeeMensaje(0, 10, 35), reservado);
    Vector<codigo_t> piezas(128);
    for (int i = 0; i < puntos.NumElementos(); i++) {
        SepararListaCodigos(puntos[i].codigo, piezas);
        if (piezas.NumElementos() == 0)
            continue;
        const char* primera = piezas[0].texto;
        if (Iguales(primera, inicio.c_str()) || Iguales(primera, reservado) || Iguales(primera, fin.c_str()))
            capturados->Anadir(puntos[i]);
    }
}

void AnadirCodigoReservado(Vector<def_codigo_t> biblioteca, Vector<def_codigo_t>* reservados)
{
    Configuracion_t configuracion;
    if (!CargarConfiguracion(&configuracion))
        return;
    for (int j = 0; j < biblioteca.NumElementos(); j++) {
        const def_codigo_t& d = biblioteca[j];
        if (!Iguales(d.codigo, configuracion.codReservTra))
            continue;
        def_codigo_t reservado{};
        std::memcpy(reservado.codigo, d.codigo, sizeof reservado.codigo);
        std::memcpy(reservado.capa, d.capa, sizeof reservado.capa);
        reservado.color = d.color;
        reservado.tipo = d.tipo;
        reservados->Anadir(reservado);
        return;
    }
}

namespace {

// Here codigo holds the chainage text and fichero the section name; together they are the key by
// which AnadirDibujoTransversal finds the line again.
DibujoCodigos LineaDeSeccion(const char* pk, const std::string& fichero, const Vector<def_codigo_t>& reservados)
{
    DibujoCodigos linea;
    CopiarTexto(linea.codigo, pk, sizeof linea.codigo - 1);
    CopiarTexto(linea.fichero, fichero, sizeof linea.fichero - 1);
    linea.color = reservados.NumElementos() > 0 ? reservados.ElementoConst(0).color : 0;
    return linea;
}

const char* CodigoReservado(const Vector<def_codigo_t>& reservados)
{
    return reservados.NumElementos() > 0 ? reservados.ElementoConst(0).codigo : "";
}

} // namespace

void ConstruirDibujoTransversales(Vector<def_codigo_t> reservados, Vector<Pun_t>* puntos,
                                  Vector<DibujoCodigos>* lineas, const char* rutaTransversal)
{
    Transversal transversal;
    if (transversal.Leer(rutaTransversal) <= 0)
        return;
    const std::string seccion = NombreCaptura(rutaTransversal);
    Vector<double> pks(128);
    for (int i = 0; i < transversal.puntos.NumElementos(); i++) {
        const double pk = transversal.puntos[i].pk;
        // Compares with the previous row only, so the rows of a section must stand together: 0, 0,
        // 20, 20 gives two chainages.
        if (i == 0 || pk != transversal.puntos[i - 1].pk)
            pks.Anadir(pk);
    }
    // Continues after the lines already there: with two lines and five sections it adds those of
    // indices 2 to 4.
    for (int j = lineas->NumElementos(); j < pks.NumElementos(); j++)
        lineas->Anadir(LineaDeSeccion(FormatearTexto("%0.3lf", pks[j]).c_str(), seccion, reservados));
    const std::string etiqueta = LeeMensaje(0, 10, 40);
    for (int i = 0; i < puntos->NumElementos(); i++) {
        const Pun_t& p = (*puntos)[i];
        const PuntoCodigos punto = CargarPunto(p);
        // The three codes needed are the line code with its suffix, the section name and the
        // chainage label.
        if (punto.NumCodigos() < 3)
            continue;
        char primera[256], segunda[256], tercera[256];
        punto.Codigo(0, primera, sizeof primera);
        punto.Codigo(1, segunda, sizeof segunda);
        punto.Codigo(2, tercera, sizeof tercera);
        for (int j = 0; j < pks.NumElementos(); j++) {
            // The label carries the whole part of the chainage while the line's code has three
            // decimals: 125.750 gives 125 here and "125.750" there.
            const std::string rotulo = FormatearTexto("%s %d", etiqueta, static_cast<int>(pks[j]));
            if (!Iguales(tercera, rotulo.c_str()) || !Iguales(segunda, seccion.c_str()))
                continue;
            // The line at j may have been in the list before, so its chainage text is checked
            // before the point is added.
            if (j < lineas->NumElementos() && Iguales((*lineas)[j].codigo, FormatearTexto("%0.3lf", pks[j]).c_str()))
                (*lineas)[j].AnadirPunto(Punto3D{p.x, p.y, p.z}, CodigoReservado(reservados), primera, 0, 0);
            break;
        }
    }
}

void AnadirDibujoTransversal(Vector<def_codigo_t> reservados, Pun_t punto, Vector<DibujoCodigos>* lineas,
                             const char* rutaTransversal, const char* pkSeccion)
{
    const std::string seccion = NombreCaptura(rutaTransversal);
    // Matched by chainage text and file name, not by position, so lines of several section files
    // can share the list. To join a line made by the builder, pkSeccion must be written with three
    // decimals, 125.750 and not 125.75.
    const auto esDeSeccion = [&](const DibujoCodigos& l) {
        return Iguales(l.codigo, pkSeccion) && Iguales(l.fichero, seccion.c_str());
    };
    bool existe = false;
    for (int i = 0; i < lineas->NumElementos() && !existe; i++)
        existe = esDeSeccion((*lineas)[i]);
    if (!existe)
        lineas->Anadir(LineaDeSeccion(pkSeccion, seccion, reservados));
    const PuntoCodigos p = CargarPunto(punto);
    char primera[256];
    p.Codigo(0, primera, sizeof primera);
    // The final 1 empties the section's polyline once its end or close arrives; the holder remains
    // and is found again for the next point.
    for (int i = 0; i < lineas->NumElementos(); i++)
        if (esDeSeccion((*lineas)[i]))
            (*lineas)[i].AnadirPunto(Punto3D{punto.x, punto.y, punto.z}, CodigoReservado(reservados), primera, 0, 1);
}
