#include "alignment/EntradaEje.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "alignment/EtClotoide.h"
#include "alignment/EtCurva.h"
#include "alignment/EtRecta.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "geometria/Angulos.h"
#include "road/PuntoPkDesplazamiento.h"

namespace {

// The controller's two text buffers, shared by every instance: the display
// copies a text during the call that hands it over.
char textoValor[64];
char textoTipo[256];

constexpr double TOLERANCIA_CLOTOIDE = 0.001;
// The table keeps the chainages to the millimetre, so the length its reader
// sees may differ by that much from the element's, now or after an edit
// moves the chainages before it: twice that, to be safe.
constexpr double MARGEN_LONGITUD_FICHERO = 0.002;

// Why an alignment cannot stand: a value its table file would not read back,
// a clothoid its own validity check refuses, or one the file's reader would
// take for another.
constexpr int MENSAJE_FUERA_DEL_FICHERO = 79;
constexpr int MENSAJE_CLOTOIDE_INVALIDA = 80;
constexpr int MENSAJE_CLOTOIDE_AMBIGUA = 81;
constexpr int MENSAJE_ARCO_LARGO = 70;

// The entry texts are the editor's own "%0.3lf" (azimuth "%0.4lf") of a
// number it has read as typed: no text of a file reaches here.
double LeerNumero(const char* texto)
{
    return texto ? std::atof(texto) : 0.0;
}

// The element of vertex k of the list as the entry builds it: a clothoid
// starts at the radius where the element before it ends; an exit clothoid
// cut short (Eje::RadioFinal) keeps only its stored length, unless it is to
// run to the straight whatever its length (`hastaRecta`). `radioFinal`
// receives the radius at its end.
ElementoTrazado* ElementoDeVertice(Eje* lista, int k, double* radioFinal, bool hastaRecta = false)
{
    const VerticeEje& v = lista->Elemento(k);
    ElementoTrazado* e = EntradaEje::CrearElemento(&v, lista->RadioAnterior(k));
    if (radioFinal)
        *radioFinal = v.Radio;
    if (e == nullptr || e->Tipo() != TIPO_CLOTOIDE)
        return e;
    auto* k2 = static_cast<EtClotoide*>(e);
    if (!hastaRecta && v.Radio == 0.0 && lista->RadioFinal(k) != 0.0) {
        k2->AsignarRadioEnDistancia(v.Longitud);
        if (radioFinal)
            *radioFinal = k2->ObtenerRadioFinal();
    }
    return e;
}

// For each vertex of the list, whether it is an exit clothoid (no radius of
// its own, after a curve) that runs the whole way to the straight. Through
// an edit it keeps doing so: a smaller radius before it makes it longer, and
// its stored length would otherwise cut it short of the straight.
std::vector<char> ClotoidesHastaRecta(Eje* lista)
{
    std::vector<char> hastaRecta(static_cast<std::size_t>(lista->NumElementos()), 0);
    for (int k = 0; k < lista->NumElementos(); ++k) {
        const VerticeEje& v = lista->Elemento(k);
        if (v.Tipo == VERTICE_CLOTOIDE && v.Radio == 0.0 && lista->RadioAnterior(k) != 0.0)
            hastaRecta[k] = lista->RadioFinal(k) == 0.0 ? 1 : 0;
    }
    return hastaRecta;
}

double AlMilimetro(double valor)
{
    return std::round(valor * 1000.0) / 1000.0;
}

// Whether the table's reader takes the clothoid of vertex k the way the entry
// builds it: from the radius where the element before ends, or from the
// straight. The reader tells the two apart by the row's length alone (the one
// that fits better wins), so the answer must hold for every length the
// file's millimetres may give it. It fails only for a clothoid that ends
// near twice the radius it leaves, where both fit alike.
bool FicheroLeeClotoideComoSeConstruye(Eje* lista, int k)
{
    const VerticeEje& v = lista->Elemento(k);
    if (k == 0 || v.Tipo != VERTICE_CLOTOIDE)
        return true;
    Eje_t filas[2];
    lista->FilaTabla(k - 1, filas[0]);
    lista->FilaTabla(k, filas[1]);
    for (Eje_t& f : filas) {
        f.parametro = AlMilimetro(f.parametro);
        f.radio = AlMilimetro(f.radio);
    }
    const bool desdeRecta = lista->RadioAnterior(k) == 0.0;
    for (const double margen : {-MARGEN_LONGITUD_FICHERO, 0.0, MARGEN_LONGITUD_FICHERO}) {
        filas[1].longitud = v.Longitud + margen;
        if ((RadioInicialClotoideEje(filas, 1) == 0.0) != desdeRecta)
            return false;
    }
    return true;
}

// Elements of the list the file would read as other clothoids.
int ClotoidesAmbiguas(Eje* lista)
{
    int ambiguas = 0;
    for (int k = 0; k + 1 < lista->NumElementos(); ++k)
        if (!FicheroLeeClotoideComoSeConstruye(lista, k))
            ++ambiguas;
    return ambiguas;
}

// The length the element of vertex k really has: an edit that rebuilds a
// clothoid (a new radius before it, the curve before it deleted) changes it,
// and what follows must start that far on.
double LongitudConstruida(const VerticeEje& v, const ElementoTrazado* e)
{
    return e->Tipo() == TIPO_CLOTOIDE ? e->ObtenerLongitud() : v.Longitud;
}

// The clothoid's own validity check: it must run from one radius to another
// and turn less than its smallest radius allows. Straights and arcs have none.
bool ElementoValido(ElementoTrazado* e)
{
    if (e->Tipo() != TIPO_CLOTOIDE)
        return true;
    return static_cast<EtClotoide*>(e)->CalcularValidez() && e->EsValido();
}

// An arc longer than half its circle (equality passes): refused whether it
// is entered or corrected.
bool ArcoPasaDeMediaCircunferencia(const VerticeEje& v)
{
    return v.Tipo == VERTICE_ARCO && PI * std::fabs(v.Radio) < v.Longitud;
}

// What the alignment table's reader takes back (app/CamposNumericos.h).
bool CabeEnFichero(double valor)
{
    return std::isfinite(valor) && std::fabs(valor) <= VALOR_MAXIMO_CAMPO;
}

bool VerticeCabeEnFichero(const VerticeEje& v)
{
    return CabeEnFichero(v.Pk) && CabeEnFichero(v.X) && CabeEnFichero(v.Y) && CabeEnFichero(v.Azimut) &&
           CabeEnFichero(v.Parametro) && CabeEnFichero(v.Radio);
}

// Elements of the list that fail their validity check (the last vertex is
// the one being entered, no element yet).
int ElementosInvalidos(Eje* lista)
{
    int invalidos = 0;
    for (int k = 0; k + 1 < lista->NumElementos(); ++k) {
        ElementoTrazado* e = ElementoDeVertice(lista, k, nullptr);
        if (e && !ElementoValido(e))
            ++invalidos;
        delete e;
    }
    return invalidos;
}

double NormalizarAzimut(double a)
{
    while (a < 0.0)
        a += 400.0;
    while (a >= 400.0)
        a -= 400.0;
    return a;
}

} // namespace

int MascaraTrasTipo(int tipo)
{
    switch (tipo) {
    case VERTICE_RECTA:
        return CAMPOS_EJE_TRAS_RECTA;
    case VERTICE_ARCO:
    case VERTICE_CLOTOIDE:
        return CAMPOS_EJE_TRAS_CURVA;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Texts.

const char* EntradaEje::Formatear(double valor, const char* formato)
{
    std::snprintf(textoValor, sizeof textoValor, formato, valor);
    return textoValor;
}

int EntradaEje::TextoDistinto(double valor, const char* formato, const char* texto)
{
    char propio[64];
    std::snprintf(propio, sizeof propio, formato, valor);
    return std::strcmp(propio, texto ? texto : "") != 0 ? 1 : 0;
}

const char* EntradaEje::NombreTipo(int tipo)
{
    const char* nombre = "???";
    if (tipo >= VERTICE_RECTA && tipo <= VERTICE_CLOTOIDE)
        nombre = LeeMensaje(0, 9, 72 + tipo);
    std::snprintf(textoTipo, sizeof textoTipo, "%s", nombre);
    return textoTipo;
}

// ---------------------------------------------------------------------------
// Supporting operations.

ElementoTrazado* EntradaEje::CrearElemento(const VerticeEje* v, double radioAnterior)
{
    switch (v->Tipo) {
    case VERTICE_RECTA:
        return new EtRecta(*v);
    case VERTICE_ARCO:
        return new EtCurva(*v);
    case VERTICE_CLOTOIDE: {
        auto* k = new EtClotoide(*v);
        if (radioAnterior != 0.0)
            k->AsignarRadioInicial(radioAnterior);
        return k;
    }
    default:
        return nullptr;
    }
}

int EntradaEje::AsignarTipo(VerticeEje* v)
{
    v->Tipo = v->Parametro != 0.0 ? VERTICE_CLOTOIDE : v->Radio != 0.0 ? VERTICE_ARCO : VERTICE_RECTA;
    return v->Tipo;
}

int EntradaEje::ComprobarClotoide(const VerticeEje* anterior, const VerticeEje* v)
{
    if (anterior->Tipo != VERTICE_RECTA || v->Parametro == 0.0 || v->Radio == 0.0)
        return 1;
    const double completa = v->Parametro * v->Parametro / std::fabs(v->Radio);
    return std::fabs(completa - v->Longitud) < TOLERANCIA_CLOTOIDE ? 1 : 0;
}

void EntradaEje::ProponerSiguiente(VerticeEje* siguiente, Eje* lista)
{
    siguiente->Tipo = VERTICE_RECTA;
    const int n = lista->NumElementos();
    if (n < 1)
        return;
    const VerticeEje& ultimo = lista->Elemento(n - 1);
    if (n < 2) {
        if (ultimo.Tipo == VERTICE_CLOTOIDE) {
            siguiente->Tipo = VERTICE_ARCO;
            siguiente->Radio = ultimo.Radio;
        }
        return;
    }
    const VerticeEje& previo = lista->Elemento(n - 2);
    if (previo.Tipo == VERTICE_CLOTOIDE && ultimo.Tipo == VERTICE_ARCO) {
        siguiente->Tipo = VERTICE_CLOTOIDE;
    } else if (previo.Tipo == VERTICE_RECTA && ultimo.Tipo == VERTICE_CLOTOIDE) {
        siguiente->Tipo = VERTICE_ARCO;
        siguiente->Radio = ultimo.Radio;
    } else if (previo.Tipo == VERTICE_ARCO && ultimo.Tipo == VERTICE_CLOTOIDE) {
        const double r = ultimo.Radio;
        const double d = r == 0.0 ? std::numeric_limits<double>::infinity()
                                  : std::fabs(ultimo.Parametro * ultimo.Parametro / std::fabs(r) - ultimo.Longitud);
        if (d > TOLERANCIA_CLOTOIDE || r != 0.0) {
            siguiente->Tipo = VERTICE_ARCO;
            // An exit clothoid cut short leaves the radius at its cut in the
            // proposal already; a radius of 0 must not overwrite it.
            if (r != 0.0)
                siguiente->Radio = r;
        }
    }
}

void EntradaEje::RecalcularDesde(Eje* lista, int i, const VerticeEje* v)
{
    if (i < 0 || i >= lista->NumElementos())
        return;
    std::vector<char> hastaRecta = ClotoidesHastaRecta(lista);
    if (v) {
        lista->Elemento(i) = *v;
        // The length just given to the vertex stands, as at the end of the entry.
        hastaRecta[i] = 0;
    } else {
        lista->Eliminar(i, 1);
        hastaRecta.erase(hastaRecta.begin() + i);
        // An exit clothoid that follows no curve any more goes as well.
        while (i < lista->NumElementos()) {
            const VerticeEje& w = lista->Elemento(i);
            if (w.Tipo != VERTICE_CLOTOIDE || w.Radio != 0.0)
                break;
            if (i > 0 && lista->Elemento(i - 1).Radio != 0.0)
                break;
            lista->Eliminar(i, 1);
            hastaRecta.erase(hastaRecta.begin() + i);
        }
        if (i > 0)
            --i;
    }
    for (int k = i; k < lista->NumElementos() - 1; ++k) {
        ElementoTrazado* e = ElementoDeVertice(lista, k, nullptr, hastaRecta[k] != 0);
        if (e == nullptr)
            continue;
        Punto3D fin;
        e->PuntoFinal(&fin);
        const double azimut = e->AzimutFinal();
        VerticeEje& vk = lista->Elemento(k);
        vk.Longitud = LongitudConstruida(vk, e);
        delete e;
        VerticeEje& siguiente = lista->Elemento(k + 1);
        siguiente.Pk = vk.Pk + vk.Longitud;
        siguiente.X = fin.x;
        siguiente.Y = fin.y;
        siguiente.Z = fin.z;
        siguiente.Azimut = NormalizarAzimut(azimut);
    }
}

int EntradaEje::RecalcularComprobando(int i, const VerticeEje* v)
{
    Eje rehecho(*eje);
    RecalcularDesde(&rehecho, i, v);
    // A file may hold invalid or ambiguous clothoids already: an edit may
    // keep them, not add one (an invalid one's end may lie anywhere: that is
    // the reason told first).
    int error = ElementosInvalidos(&rehecho) > ElementosInvalidos(eje) ? MENSAJE_CLOTOIDE_INVALIDA : 0;
    if (!error && ClotoidesAmbiguas(&rehecho) > ClotoidesAmbiguas(eje))
        error = MENSAJE_CLOTOIDE_AMBIGUA;
    for (int k = 0; k < rehecho.NumElementos() && !error; ++k) {
        if (!VerticeCabeEnFichero(rehecho[k]))
            error = MENSAJE_FUERA_DEL_FICHERO;
    }
    if (error) {
        MostrarFalta(error);
        return 0;
    }
    *eje = rehecho;
    return 1;
}

void EntradaEje::MostrarFalta(int mensaje)
{
    if (mensaje == MENSAJE_FUERA_DEL_FICHERO)
        MostrarError(FormatearTexto(LeeMensaje(0, 9, mensaje), VALOR_MAXIMO_CAMPO).c_str());
    else
        MostrarError(LeeMensaje(0, 9, mensaje));
}

double EntradaEje::RadioInicialEn(int i) const
{
    return eje ? eje->RadioAnterior(i) : 0.0;
}

// ---------------------------------------------------------------------------
// List and selection.

void EntradaEje::AsignarEje(Eje* lista)
{
    eje = lista;
    indice = 0;
    if (eje && eje->NumElementos() == 0) {
        actual.Pk = actual.X = actual.Y = actual.Azimut = 0.0;
        actual.Radio = actual.Parametro = actual.Longitud = 0.0;
        GuardarElemento();
    }
}

void EntradaEje::SeleccionarElemento(int i)
{
    modificado = false;
    if (eje == nullptr || i < 0)
        return;
    indice = i;
    actual = eje->Elemento(i);
    MostrarVertice(i);
}

void EntradaEje::GuardarElemento()
{
    modificado = false;
    if (eje == nullptr)
        return;
    const int n = eje->NumElementos();
    if (n == 0 || indice == n - 1)
        eje->Anadir(actual);
    else
        eje->Elemento(indice) = actual;
    LimpiarCampos();
    SeleccionarElemento(eje->NumElementos() - 1);
}

void EntradaEje::RestaurarElemento()
{
    if (eje == nullptr)
        return;
    actual = eje->Elemento(indice);
    MostrarVertice(indice);
}

int EntradaEje::EntrarTipo(const char*)
{
    MostrarTipo(0, TextoTipo());
    return 1;
}

void EntradaEje::MostrarCampos(int mascara)
{
    MostrarLongitud((mascara & CAMPO_EJE_LONGITUD) ? 1 : 0, TextoLongitud());
    MostrarRadio((mascara & CAMPO_EJE_RADIO) ? 1 : 0, TextoRadio());
    MostrarParametro((mascara & CAMPO_EJE_PARAMETRO) ? 1 : 0, TextoParametro());
    MostrarAzimut((mascara & CAMPO_EJE_AZIMUT) ? 1 : 0, TextoAzimut());
    MostrarY((mascara & CAMPO_EJE_Y) ? 1 : 0, TextoY());
    MostrarX((mascara & CAMPO_EJE_X) ? 1 : 0, TextoX());
    MostrarPk((mascara & CAMPO_EJE_PK) ? 1 : 0, TextoPk());
}

// ---------------------------------------------------------------------------
// Entry, one field at a time.

int EntradaEje::EntrarPk(const char* texto)
{
    if (TextoDistinto(actual.Pk, "%0.3lf", texto)) {
        actual.Pk = LeerNumero(texto);
        modificado = true;
    }
    const int libre = indice == 0 || actual.Tipo < VERTICE_RECTA || actual.Tipo > VERTICE_CLOTOIDE;
    MostrarX(libre ? 1 : 0, TextoX());
    return 1;
}

int EntradaEje::EntrarX(const char* texto)
{
    if (TextoDistinto(actual.X, "%0.3lf", texto)) {
        actual.X = LeerNumero(texto);
        modificado = true;
    }
    MostrarY(1, TextoY());
    return 1;
}

int EntradaEje::EntrarY(const char* texto)
{
    if (TextoDistinto(actual.Y, "%0.3lf", texto)) {
        actual.Y = LeerNumero(texto);
        modificado = true;
    }
    MostrarAzimut(1, TextoAzimut());
    return 1;
}

int EntradaEje::EntrarAzimut(const char* texto)
{
    if (TextoDistinto(actual.Azimut, "%0.6lf", texto)) {
        const double azimut = LeerNumero(texto);
        if (azimut < 0.0 || azimut >= 400.0) {
            MostrarError(LeeMensaje(0, 9, 65));
            return 0;
        }
        actual.Azimut = azimut;
        modificado = true;
    }
    MostrarParametro(1, TextoParametro());
    return 1;
}

int EntradaEje::EntrarParametro(const char* texto)
{
    if (TextoDistinto(actual.Parametro, "%0.3lf", texto)) {
        const double a = LeerNumero(texto);
        if (a < 0.0) {
            MostrarError("ERROR: Parámetro del eje inválido");
            MostrarError(LeeMensaje(0, 9, 66));
            return 0;
        }
        if (a > 0.0 && actual.Radio != 0.0) {
            actual.Longitud = std::fabs(a * a / actual.Radio);
            MostrarLongitud(1, TextoLongitud());
        }
        actual.Parametro = a;
        modificado = true;
    }
    MostrarRadio(1, TextoRadio());
    return 1;
}

int EntradaEje::EntrarRadio(const char* texto)
{
    const VerticeEje antes = actual;
    const bool modificadoAntes = modificado;
    if (TextoDistinto(actual.Radio, "%0.3lf", texto)) {
        double r = LeerNumero(texto);
        const double a = actual.Parametro;
        if (a > 0.0) {
            if (r == 0.0 && indice > 0) {
                r = eje->Elemento(indice - 1).Radio;
                if (r != 0.0)
                    actual.Longitud = std::fabs(a * a / r);
            } else if (r != 0.0) {
                actual.Longitud = std::fabs(a * a / r);
            }
        }
        actual.Radio = r;
        modificado = true;
    }
    if (actual.Parametro == 0.0 || actual.Radio != 0.0) {
        MostrarLongitud(1, TextoLongitud());
        return 1;
    }
    // A clothoid that ends straight must follow an arc.
    if (indice > 0 && eje->Elemento(indice - 1).Tipo == VERTICE_ARCO) {
        const double r = eje->Elemento(indice - 1).Radio;
        if (r != 0.0)
            actual.Longitud = std::fabs(actual.Parametro * actual.Parametro / r);
        modificado = true;
        MostrarLongitud(1, TextoLongitud());
        return 1;
    }
    // Refused: the vertex keeps the radius it had.
    actual = antes;
    modificado = modificadoAntes;
    MostrarError(LeeMensaje(0, 9, 67));
    return 0;
}

int EntradaEje::EntrarLongitud(const char* texto)
{
    if (eje == nullptr)
        return 0;
    if (TextoDistinto(actual.Longitud, "%0.3lf", texto))
        modificado = true;
    actual.Longitud = LeerNumero(texto);

    int tipoMascara;
    if (indice == eje->NumElementos() - 1) {
        AsignarTipo(&actual);
        if (actual.Tipo == VERTICE_CLOTOIDE && indice > 0 &&
            !ComprobarClotoide(&eje->Elemento(indice - 1), &actual)) {
            MostrarError(LeeMensaje(0, 9, 68));
            return 0;
        }
        if (actual.Longitud == 0.0) {
            MostrarError(LeeMensaje(0, 9, 69));
            return 0;
        }
        if (ArcoPasaDeMediaCircunferencia(actual)) {
            MostrarError(LeeMensaje(0, 9, MENSAJE_ARCO_LARGO));
            return 0;
        }
        // The next vertex starts where this element ends, as far on as the
        // element really runs; an element that fails its own check, or an end
        // the file would not read back, is refused and nothing is stored.
        const VerticeEje antes = eje->Elemento(indice);
        eje->Elemento(indice) = actual;
        VerticeEje siguiente;
        double radioFin = 0.0;
        ElementoTrazado* e = ElementoDeVertice(eje, indice, &radioFin);
        double longitud = actual.Longitud;
        int error = 0;
        if (e) {
            longitud = LongitudConstruida(actual, e);
            if (actual.Tipo == VERTICE_CLOTOIDE && actual.Radio == 0.0)
                siguiente.Radio = radioFin;
            Punto3D fin;
            e->PuntoFinal(&fin);
            siguiente.X = fin.x;
            siguiente.Y = fin.y;
            siguiente.Z = fin.z;
            siguiente.Azimut = NormalizarAzimut(e->AzimutFinal());
            if (!ElementoValido(e))
                error = MENSAJE_CLOTOIDE_INVALIDA;
            delete e;
        }
        siguiente.Pk = actual.Pk + longitud;
        if (!error && (!VerticeCabeEnFichero(actual) || !VerticeCabeEnFichero(siguiente)))
            error = MENSAJE_FUERA_DEL_FICHERO;
        eje->Elemento(indice).Longitud = longitud;
        if (!error && !FicheroLeeClotoideComoSeConstruye(eje, indice))
            error = MENSAJE_CLOTOIDE_AMBIGUA;
        if (error) {
            eje->Elemento(indice) = antes;
            MostrarFalta(error);
            return 0;
        }
        actual.Longitud = longitud;
        MostrarTipo(1, NombreTipo(actual.Tipo));
        eje->Elemento(indice) = actual;
        tipoMascara = actual.Tipo;
        ProponerSiguiente(&siguiente, eje);
        actual = siguiente;
        GuardarElemento();
        MostrarCampos(CAMPOS_EJE_TODOS);
    } else {
        if (actual.Longitud == 0.0) {
            MostrarError(LeeMensaje(0, 9, 69));
            return 0;
        }
        tipoMascara = actual.Tipo;
        if (modificado) {
            AsignarTipo(&actual);
            MostrarTipo(1, NombreTipo(actual.Tipo));
            // A corrected element passes the checks of an entered one.
            int rehusada = 0;
            if (indice > 0 && !ComprobarClotoide(&eje->Elemento(indice - 1), &actual))
                rehusada = 71;
            else if (ArcoPasaDeMediaCircunferencia(actual))
                rehusada = MENSAJE_ARCO_LARGO;
            if (rehusada)
                MostrarError(LeeMensaje(0, 9, rehusada));
            if (rehusada || !RecalcularComprobando(indice, &actual)) {
                // The vertex as the list holds it, shown and taken up again:
                // a value refused and no longer shown is not stored by the
                // next confirmation.
                SeleccionarElemento(indice);
                return 0;
            }
            MostrarVertice(indice);
        }
    }
    MostrarCampos(MascaraTrasTipo(tipoMascara));
    if (tipoMascara == VERTICE_RECTA)
        MostrarAzimut(1, TextoAzimut());
    else
        MostrarParametro(1, TextoParametro());
    Refrescar();
    return 1;
}

// ---------------------------------------------------------------------------
// Inserting and deleting.

void EntradaEje::InsertarVertice(int i)
{
    if (eje == nullptr || i < 1 || i >= eje->NumElementos())
        return;
    const double pk = (eje->Elemento(i - 1).Pk + eje->Elemento(i).Pk) / 2.0;
    if (!eje->DividirEnPk(pk))
        return;
    VerticeInsertado(i);
    for (int k = i - 1; k < eje->NumElementos(); ++k) {
        SeleccionarElemento(k);
        MostrarVertice(k);
    }
}

void EntradaEje::BorrarElemento(int i)
{
    if (eje == nullptr || i < 0 || i >= eje->NumElementos()) {
        MensajeError(0, 9, 101);
        return;
    }
    if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 4, 127) || !RecalcularComprobando(i, nullptr))
        return;
    if (i == eje->NumElementos())
        --i;
    if (i >= 0) {
        MostrarVertice(i);
        SeleccionarElemento(i);
    }
}
