/*
 * Checks the validation of dialog fields and the number and file name tests. ValidarCampoNumerico
 * takes a text, a kind and three pairs of limits; it answers 1 for a valid text, or 0 after
 * showing one message box that says why. A recorder catches the box, so both the answer and the
 * message can be compared. The Es... functions answer 1 or 0 and write the number through a
 * pointer.
 */
#include "app/Validacion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"
#include "app/Mensajes.h"

namespace {

using namespace ostrel::testing;
// Short names for "no limit", to keep the table below readable.
constexpr int SL = SIN_LIMITE_ENTERO;
constexpr double SR = SIN_LIMITE_REAL;

TEST(Validacion, FieldsByKind)
{
    CatalogosDelPrograma catalogos;
    const std::string vacio = LeeMensaje(2, 9, 19);
    const std::string invalido = LeeMensaje(2, 9, 20);
    const std::string minimo = LeeMensaje(2, 9, 16);
    const std::string maximo = LeeMensaje(2, 9, 18);
    const std::string caracteres = LeeMensaje(2, 9, 17);
    // Well formed, but far above the largest double (about 1.8e308), so it must be refused. The
    // table keeps a pointer to its characters, so the string has to outlive the table.
    const std::string demasiadasCifras(400, '9');
    // The kind decides which limits count: 1 is a short integer and uses minC and maxC, 2 a real
    // with minR and maxR, 3 a text whose length is held between minC and maxC, and 4 an integer
    // with minE and maxE. Limits are inclusive: 2.0 passes a maximum of 2.0. An unknown kind such
    // as 9 accepts the text.
    struct Caso {
        const char* texto;
        int tipo, minC, minE;
        double minR;
        int maxC, maxE;
        double maxR;
        std::string mensaje;  // empty: valid
    } casos[] = {
        {"7", 4, SL, 1, SR, SL, 5, SR, "Máximo 5"},
        {"5", 4, SL, 1, SR, SL, 5, SR, ""},
        {"0", 4, SL, 1, SR, SL, 5, SR, "Mínimo 1"},
        {"-", 4, SL, SL, SR, SL, SL, SR, "Número inválido"},
        {"", 4, SL, SL, SR, SL, SL, SR, "Debe introducir un valor"},
        {" 3", 4, SL, SL, SR, SL, SL, SR, "Número inválido"},
        {"-40", 4, SL, SL, SR, SL, SL, SR, ""},
        {"40000", 1, SL, SL, SR, SL, SL, SR, invalido},
        {"-32768", 1, SL, SL, SR, SL, SL, SR, ""},
        {"", 1, SL, SL, SR, SL, SL, SR, vacio},
        {"3", 1, 5, SL, SR, 10, SL, SR, minimo + "5"},
        {"11", 1, 5, SL, SR, 10, SL, SR, maximo + "10"},
        {"1.2.3", 2, SL, SL, SR, SL, SL, SR, invalido},
        {"1e5", 2, SL, SL, SR, SL, SL, SR, invalido},
        {"+1", 2, SL, SL, SR, SL, SL, SR, invalido},
        {".5", 2, SL, SL, SR, SL, SL, SR, ""},
        {"5.", 2, SL, SL, SR, SL, SL, SR, ""},
        {"0.5", 2, SL, SL, 1.0, SL, SL, 2.0, minimo + "1.000"},
        {"2.0", 2, SL, SL, 1.0, SL, SL, 2.0, ""},
        {"2.5", 2, SL, SL, 1.0, SL, SL, 2.0, maximo + "2.000"},
        {demasiadasCifras.c_str(), 2, SL, SL, SR, SL, SL, SR, invalido},
        {"pun:tos", 3, SL, SL, SR, SL, SL, SR, LeeMensaje(2, 9, 15)},
        {"", 3, SL, SL, SR, SL, SL, SR, ""},
        {"ab", 3, 3, SL, SR, 8, SL, SR, minimo + "3" + caracteres},
        {"abcdefghi", 3, 3, SL, SR, 8, SL, SR, maximo + "8" + caracteres},
        {"lo que sea", 9, SL, SL, SR, SL, SL, SR, ""},
    };
    for (const auto& c : casos) {
        // A new recorder for each case, so that one case's box is not counted in the next.
        MessageBoxRecorder cajas;
        const int valido = ValidarCampoNumerico(c.texto, c.tipo, c.minC, c.minE, c.minR, c.maxC, c.maxE, c.maxR);
        EXPECT_EQ(valido, c.mensaje.empty() ? 1 : 0) << c.tipo << " '" << c.texto << "'";
        if (c.mensaje.empty()) {
            EXPECT_TRUE(cajas.shown.empty()) << c.texto;
        } else {
            ASSERT_EQ(cajas.shown.size(), 1u) << c.texto;
            EXPECT_EQ(cajas.shown[0].text, c.mensaje);
            EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        }
    }
}

TEST(Validacion, NumberChecks)
{
    int n = -1;
    double x = 0;
    // Empty text counts as the integer 0, and n starts at -1 to show that it was written. The
    // field check above refuses an empty number with a message of its own.
    EXPECT_EQ(EsEntero("", &n), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(EsEntero("-2147483648", &n), 1);
    EXPECT_EQ(n, INT_MIN);
    EXPECT_EQ(EsEntero("99999999999", &n), 0) << "past the 32-bit range is not what was typed";
    // The C library's strtod would take several of these, such as nan, 0x1A, 1e5 and a leading
    // blank, so passing them on to it unchecked would not do. The result pointer may be null.
    for (const char* malo : {"-", ".", "-.", "--1", "1-", "nan", "inf", "0x1A", "1e5", "1e400", "+1", " 1"})
        EXPECT_EQ(EsReal(malo, nullptr), 0) << malo;
    EXPECT_EQ(EsReal("5.", &x), 1);
    EXPECT_EQ(EsReal(".5", &x), 1);
    // One more than the largest short, 32767.
    EXPECT_EQ(EsEnteroCorto("32768", &n), 0);
    EXPECT_EQ(EsReal("-12.5", &x), 1);
    EXPECT_EQ(x, -12.5);
    // The decimal sign is the point; a comma is refused.
    EXPECT_EQ(EsReal("1,5", &x), 0);
    EXPECT_EQ(NombreFicheroCorrecto("obra_2024.pun"), 1);
    for (const char* malo : {"a\\b", "a/b", "c:", "*", "?", "<", ">", "|"})
        EXPECT_EQ(NombreFicheroCorrecto(malo), 0) << malo;
}

} // namespace
