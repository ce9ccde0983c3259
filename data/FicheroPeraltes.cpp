/*
 * Reads, writes, displays and interpolates cross slopes that are held as text and become numbers
 * only where a value is needed. ParsearPeralte and FormatearPeralte define the line format, and
 * the shared record helpers receive them as arguments. A one-letter crown marker may stand for
 * both slopes; LeerPeraltes turns it into -2.000, because InterpolarPeralte accepts only numbers.
 * CalcularPeralteEnPk runs the whole path: it counts the records, fills a table and interpolates
 * in it.
 */
#include "data/FicheroPeraltes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <cstdlib>

#include <new>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "data/LineasFichero.h"
#include "data/TablasRegistros.h"
#include "geometria/Geometria.h"

namespace {

constexpr double PK_VACIO = -99999999.0;
constexpr const char* PERALTE_NORMAL = "-2.000";  // the standard cross slope of the legacy marker

// The field must be exactly one character long, so "B" and "p" are markers while "-2.000" or a
// longer word is not.
bool EsMarcaBombeo(std::string_view campo)
{
    return campo.size() == 1 && (campo[0] == 'B' || campo[0] == 'b' || campo[0] == 'P' || campo[0] == 'p');
}

int LeerPeralte(const char* ruta, int indice, Per_t* peralte)
{
    return LeerRegistroConParser(ruta, indice, peralte, ParsearPeralte);
}

// A cross slope: a number in full that fits its text field whole (a slope
// cut to fit would be another number).
bool EsPendiente(std::string_view campo, std::size_t capacidad)
{
    // The strict comparison leaves room for the closing null: a field of 11 takes at most 10
    // characters, so "-2.0000000" fits and one more zero is refused.
    double valor;
    return campo.size() < capacidad && ValorCampo(campo, valor);
}

// The value of a slope held as text; false when it is not a number.
bool ValorPendiente(const char* texto, double& valor)
{
    return LeerCampoReal(SinBlancos(texto), valor) != 0;
}

// The table reader; the lines that do not parse go to `noLeidas` when
// given, else the user is told.
int LeerPeraltes(Per_t* tabla, const char* ruta, int capacidad, LineasNoLeidas* noLeidas)
{
    if (!LeerTablaConParser(tabla, ruta, ParsearPeralte, capacidad, noLeidas))
        return 0;
    // The record count is capped at the table's capacity, so the loop below stays inside the
    // table.
    const int n = std::min(ContarRegistros(ruta), capacidad);
    for (int i = 0; i < n; ++i) {
        // Only the left slope is tested, since one marker speaks for both sides. Left as a letter,
        // it would make ValorPendiente fail and the row would give no superelevation.
        if (EsMarcaBombeo(tabla[i].izquierda)) {
            std::strcpy(tabla[i].izquierda, PERALTE_NORMAL);
            std::strcpy(tabla[i].derecha, PERALTE_NORMAL);
        }
    }
    return 1;
}

} // namespace

const OperacionesTipoFichero OperacionesPeraltes =
    OperacionesPorPk<Per_t, ParsearPeralte, FormatearPeralte>::Tabla();

// Nothing is stored in the record until every field has been checked, so a refused line leaves it
// as it was. A line with only a chainage is refused, but after a marker no right slope is needed:
// "120.000 B" is a whole record.
int ParsearPeralte(Per_t* peralte, const char* linea)
{
    const char* cursor = linea;
    const std::string_view pk = SiguienteCampo(cursor);
    const std::string_view izquierda = SiguienteCampo(cursor);
    double valorPk;
    if (izquierda.empty() || !ValorCampo(pk, valorPk))
        return 0;
    if (EsMarcaBombeo(izquierda)) {
        const char* marca = LeeMensaje(0, 4, 129);
        peralte->pk = valorPk;
        CopiarCampo(peralte->izquierda, sizeof peralte->izquierda, marca);
        CopiarCampo(peralte->derecha, sizeof peralte->derecha, marca);
        return 1;
    }
    const std::string_view derecha = SiguienteCampo(cursor);
    if (!EsPendiente(izquierda, sizeof peralte->izquierda) || !EsPendiente(derecha, sizeof peralte->derecha))
        return 0;
    peralte->pk = valorPk;
    CopiarCampo(peralte->izquierda, sizeof peralte->izquierda, izquierda);
    CopiarCampo(peralte->derecha, sizeof peralte->derecha, derecha);
    return 1;
}

int FormatearPeralte(char* texto, const Per_t* peralte)
{
    if (EsMarcaBombeo(peralte->izquierda))
        std::sprintf(texto, "%0.3lf %s %s\n", peralte->pk, PERALTE_NORMAL, PERALTE_NORMAL);
    else
        std::sprintf(texto, "%0.3lf %s %s\n", peralte->pk, peralte->izquierda, peralte->derecha);
    return 1;
}

int PeralteEscribible(const Per_t& peralte)
{
    const auto linea = [](const Per_t& p) {
        char texto[LONGITUD_LINEA_FORMATEADA];
        FormatearPeralte(texto, &p);
        return std::string(texto);
    };
    // The check compares formatted lines, not doubles, so rounding the chainage to three decimals
    // does not count as a loss. An empty string stands for a line that does not parse; it can't
    // match a formatted line, which has at least its line break.
    if (LineaRegistroReleible(linea(peralte), [&linea](char* texto) {
            Per_t leido{};
            return ParsearPeralte(&leido, texto) ? linea(leido) : std::string();
        }))
        return 1;
    AvisarPeralteNoEscribible(peralte.pk);
    return 0;
}

void AvisarPeralteNoEscribible(double pk)
{
    // The message quotes the longest slope each field holds without its closing null, 10
    // characters on the left and 12 on the right.
    MensajeError(2, 8, 144, pk, static_cast<int>(sizeof(Per_t::izquierda) - 1),
                 static_cast<int>(sizeof(Per_t::derecha) - 1));
}

// A text that fits is accepted without checking that it is a number. A longer one must be a number
// both whole and cut: with `largo` 10, "2.12345678912" would be kept as 2.12345678, another value,
// so the answer is false.
bool PendienteCabeEnCampo(const char* texto, std::size_t largo)
{
    const std::string_view completo(texto);
    if (completo.size() <= largo)
        return true;
    double valor = 0.0;
    double cortado = 0.0;
    return LeerCampoReal(SinBlancos(completo), valor) && LeerCampoReal(SinBlancos(completo.substr(0, largo)), cortado) &&
           cortado == valor;
}

int CompararPeraltesPorPk(const void* a, const void* b)
{
    const double pa = static_cast<const Per_t*>(a)->pk, pb = static_cast<const Per_t*>(b)->pk;
    // The order comes from comparisons because a difference turned into an int would make 10.2 and
    // 10.6 equal.
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void InicializarPeralte(Per_t* peralte)
{
    peralte->pk = PK_VACIO;
    peralte->izquierda[0] = '\0';
    peralte->derecha[0] = '\0';
}

int BuscarPkAnteriorPeralte(const char* pkTexto, const char* ruta, int* indice)
{
    return BuscarPkAnteriorTabla<Per_t>(pkTexto, ruta, indice, ParsearPeralte);
}

int BuscarPkExactoPeralte(double pk, const char* ruta, int* indice)
{
    return BuscarPkExactoTabla<Per_t>(pk, ruta, indice, ParsearPeralte);
}

int LeerPkPeralte(double* pk, const char* ruta, int indice)
{
    Per_t peralte;
    if (!LeerPeralte(ruta, indice, &peralte))
        return 0;
    *pk = peralte.pk;
    return 1;
}

int LeerPkExtremosPeraltes(const char* ruta, double* primero, double* ultimo)
{
    return LeerPkExtremosTabla<Per_t>(ruta, primero, ultimo, ParsearPeralte);
}

int LeerPeraltesTabla(Per_t* tabla, const char* ruta, int capacidad)
{
    return LeerPeraltes(tabla, ruta, capacidad, nullptr);
}

int LeerPeraltesTablaSinAviso(Per_t* tabla, const char* ruta, int capacidad, LineasNoLeidas& noLeidas)
{
    return LeerPeraltes(tabla, ruta, capacidad, &noLeidas);
}

// Unlike LeerPeraltesTabla, this leaves marker rows as ParsearPeralte stored them, without putting
// -2.000 in their place.
int CargarFicheroPeraltes(Per_t* tabla, const char* ruta, int capacidad)
{
    return LeerTablaConParser(tabla, ruta, ParsearPeralte, capacidad);
}

int EscribirFicheroPeraltesTabla(const char* ruta, const Per_t* tabla, int n)
{
    return EscribirTablaConFormato(ruta, tabla, n, FormatearPeralte, ParsearPeralte);
}

int MostrarPeralte(std::string textos[3], const char* ruta, int indice)
{
    Per_t peralte;
    if (!LeerPeralte(ruta, indice, &peralte))
        return 0;
    textos[0] = TextoDecimal(peralte.pk);
    double izquierda, derecha;
    // A row whose left slope begins with the marker's letter shows the marker text in both
    // columns. Otherwise both slopes are shown as decimals, or both as their raw text when either
    // is not a number.
    if (peralte.izquierda[0] == LeeMensaje(1, 4, 129)[0]) {
        textos[1] = textos[2] = LeeMensaje(0, 4, 129);
    } else if (ValorPendiente(peralte.izquierda, izquierda) && ValorPendiente(peralte.derecha, derecha)) {
        textos[1] = TextoDecimal(izquierda);
        textos[2] = TextoDecimal(derecha);
    } else {
        textos[1] = peralte.izquierda;
        textos[2] = peralte.derecha;
    }
    return 1;
}

void TitulosColumnasPeraltes(std::string titulos[6])
{
    titulos[0] = LeeMensaje(0, 6, 130);
    titulos[1] = LeeMensaje(0, 6, 133);
    titulos[2] = LeeMensaje(0, 6, 134);
    // The caller's array has six titles and this kind uses three; the rest are cleared so that no
    // earlier title remains.
    for (int i = 3; i < 6; ++i)
        titulos[i].clear();
}

// A slope that is not a number (a text typed into a row) gives no
// superelevation rather than a slope of 0.
int InterpolarPeralte(double pk, double* izquierda, double* derecha, const Per_t* tabla, int n)
{
    if (tabla == nullptr || n <= 0 || !std::isfinite(pk))
        return 0;
    double i0, d0, i1, d1;
    // From chainage 0 up to the first row, that row's slopes apply unchanged. There is no such
    // extension after the last row, where the answer is 0.
    if (0 <= pk && pk <= tabla[0].pk) {
        if (!ValorPendiente(tabla[0].izquierda, i0) || !ValorPendiente(tabla[0].derecha, d0))
            return 0;
        *izquierda = i0;
        *derecha = d0;
        return 1;
    }
    for (int i = 1; i < n; ++i) {
        // Rows must be in ascending chainage for a pair to enclose `pk`. With -2 at 100 and 4 at
        // 200, chainage 150 gives 1. The results are written only once all four slopes have been
        // read, so a failure leaves the caller's values alone.
        if (tabla[i - 1].pk <= pk && pk <= tabla[i].pk) {
            if (!ValorPendiente(tabla[i - 1].izquierda, i0) || !ValorPendiente(tabla[i - 1].derecha, d0)
                || !ValorPendiente(tabla[i].izquierda, i1) || !ValorPendiente(tabla[i].derecha, d1))
                return 0;
            *izquierda = InterpolarLineal(tabla[i - 1].pk, tabla[i].pk, i0, i1, pk);
            *derecha = InterpolarLineal(tabla[i - 1].pk, tabla[i].pk, d0, d1, pk);
            return 1;
        }
    }
    return 0;
}

int CalcularPeralteEnPk(double* izquierda, double* derecha, const char* ruta, double pk)
{
    const int n = ContarRegistros(ruta);
    if (n <= 0)
        return 0;
    std::vector<Per_t> tabla;
    try {
        // The table has one record more than the file, as the header asks of callers, but only the
        // `n` counted ones go to the interpolation.
        tabla.resize(n + 1);
    } catch (const std::bad_alloc&) {
        MensajeError(2, 8, 94);
        return 0;
    }
    return LeerPeraltesTabla(tabla.data(), ruta, n + 1) && InterpolarPeralte(pk, izquierda, derecha, tabla.data(), n);
}
