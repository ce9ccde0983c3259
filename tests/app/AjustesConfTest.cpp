// Settings in the registry store: defaults created, numbers read whole or
// told and replaced, limits, reals' decimals, quoted texts and layer names
// behind the common prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/AjustesConf.h"
#include "app/CuadrosMensaje.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"

namespace pf = ostrel::platform;

namespace {

// The settings classes are given only the last part of the key, such as "Eje". These full paths
// let the helpers below open the registry directly, so a test sees what is stored without going
// through the class it is testing.
const char SECCION_EJE[] = "Software\\Quenor\\Gelvor\\Eje";
const char SECCION_GENERAL[] = "Software\\Quenor\\Gelvor\\General";

// Both hives fresh for each test; the machine-wide one writable, as the
// program finds it on the device.
class AjustesConf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The machine hive's file is set for the whole process, so its earlier path is kept here
        // and put back in TearDown.
        guardada = pf::RegistryHiveFile(pf::RegistryHive::LocalMachine);
        carpeta = ostrel::testing::PrivateFolder();
        pf::SetMachineRegistryFile(carpeta + "etc/Quenor/Gelvor.conf");
        ::setenv("XDG_CONFIG_HOME", (carpeta + "config").c_str(), 1);
    }
    void TearDown() override { pf::SetMachineRegistryFile(guardada); }

    // Reads the store directly. A key that does not open gives a default-built value and no
    // failure, so callers check the type or the contents to know that the value was there.
    static pf::RegistryValue Valor(const char* seccion, const char* nombre)
    {
        pf::RegistryKey clave;
        pf::RegistryValue valor;
        if (clave.Open(pf::RegistryHive::LocalMachine, seccion))
            clave.QueryValue(nombre, valor);
        return valor;
    }
    // Puts a text in the store as if it had been there before the setting is built. An ASSERT
    // leaves only this helper: if the write fails the test is marked as failed, but its remaining
    // lines still run.
    static void Fijar(const char* seccion, const char* nombre, const std::string& texto)
    {
        pf::RegistryKey clave;
        ASSERT_TRUE(clave.Create(pf::RegistryHive::LocalMachine, seccion));
        ASSERT_TRUE(clave.SetString(nombre, texto));
    }
    // As Fijar, but with a numeric value. The type matters to the readers: a real finds its number
    // in a text, and refuses one stored this way.
    static void FijarEntero(const char* seccion, const char* nombre, DWORD numero)
    {
        pf::RegistryKey clave;
        ASSERT_TRUE(clave.Create(pf::RegistryHive::LocalMachine, seccion));
        ASSERT_TRUE(clave.SetDword(nombre, numero));
    }

    ostrel::testing::CatalogosDelPrograma catalogos;
    // File names are added to carpeta without a slash, so it has to end in one.
    std::string guardada, carpeta;
};

TEST_F(AjustesConf, MissingIntegerIsCreatedWithItsDefaultAsANumber)
{
    // The arguments are section, name, default, minimum and maximum. Equal limits, here 0 and 0,
    // set no bounds.
    EnteroConf criterio("Eje", "CriterioEje", 0, 0, 0);
    EXPECT_EQ(static_cast<int>(criterio), 0);
    pf::RegistryValue v = Valor(SECCION_EJE, "CriterioEje");
    EXPECT_EQ(v.type, REG_DWORD);
    EXPECT_EQ(v.number, 0u);
}

// The limits act in two ways. An assignment is clamped before it is stored, so 15 against a
// maximum of 10 leaves 10 in the registry; a reading clamps only the answer and leaves the stored
// number alone.
TEST_F(AjustesConf, IntegerLimitsClampAssignmentsAndReadsButKeepAStoredValue)
{
    struct Caso {
        const char* porque;
        int minimo, maximo, asignado, guardado, leido;
    } casos[] = {
        {"above the maximum", 0, 10, 15, 10, 10},
        {"below the minimum", 0, 10, -3, 0, 0},
        {"equal limits mean none", 5, 5, 15, 15, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        EnteroConf ajuste("Eje", "Iteraciones", 1, c.minimo, c.maximo);
        ajuste = c.asignado;
        EXPECT_EQ(static_cast<int>(ajuste), c.leido);
        EXPECT_EQ(Valor(SECCION_EJE, "Iteraciones").number, static_cast<DWORD>(c.guardado));
    }

    // Stored directly, past the limit: the setting answers 10 while the registry keeps 20. Writing
    // the clamped value back on reading would lose the user's number.
    FijarEntero(SECCION_EJE, "Iteraciones", 20);
    EnteroConf fuera("Eje", "Iteraciones", 1, 0, 10);
    EXPECT_EQ(static_cast<int>(fuera), 10);
    EXPECT_EQ(Valor(SECCION_EJE, "Iteraciones").number, 20u) << "reading must not rewrite it";

    Fijar(SECCION_EJE, "Velocidad", "60");
    EXPECT_EQ(static_cast<int>(EnteroConf("Eje", "Velocidad", 40, 0, 0)), 60) << "a text value reads as a number";
}

TEST_F(AjustesConf, RealsKeepEnoughDecimalsToReadBack)
{
    struct Caso {
        double asignado;
        const char* texto;
    } casos[] = {{2.5, "2.500"}, {0.0004, "0.0004000000"}, {0.0, "0.000"}, {-1234.5678, "-1234.568"}};
    // Reals are stored as text with three decimals, unless that would lose the value: 0.0004 would
    // become 0.000, so it is written with ten. Zero itself stays at three.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        RealConf tolerancia("Eje", "Tolerancia", 0.01, 0, 0);
        tolerancia = c.asignado;
        pf::RegistryValue v = Valor(SECCION_EJE, "Tolerancia");
        EXPECT_EQ(v.type, REG_SZ);
        EXPECT_EQ(v.text, c.texto);
        // A second setting built from the store shows what was really written. The margin is half
        // of the third decimal: -1234.5678 comes back as -1234.568, which is 0.0002 away.
        EXPECT_NEAR(static_cast<double>(RealConf("Eje", "Tolerancia", 0.01, 0, 0)), c.asignado, 0.0005);
    }

    RealConf nuevo("Eje", "Distancia", 0.25, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(nuevo), 0.25);
    EXPECT_EQ(Valor(SECCION_EJE, "Distancia").text, "0.250");
    // Assignments to reals are clamped too: 3.0 against a maximum of 1.0 is answered as 1.0.
    nuevo = 3.0;
    EXPECT_DOUBLE_EQ(static_cast<double>(nuevo), 1.0);

    Fijar(SECCION_EJE, "Basura", "abc");
    ostrel::testing::MessageBoxQueue cuadros;
    // The answer is queued before the setting is read, because the box comes up during the
    // reading. None left pending at the end means that the box was shown.
    cuadros.Answer(IDOK);
    EXPECT_DOUBLE_EQ(static_cast<double>(RealConf("Eje", "Basura", 7.5, 0, 0)), 7.5);
    EXPECT_EQ(Valor(SECCION_EJE, "Basura").text, "7.500") << "an unreadable real gets its default back";
    EXPECT_EQ(cuadros.Pending(), 0u) << "and is told";
}

// What a stored value holds, and what its setting answers: a value that is
// no whole, finite number is told (naming the setting and what it held) and
// its default written in its place; a number past a limit is used at the
// limit and kept as stored.
struct CasoNumero {
    const char* porque;
    const char* guardado;
    // A double so that the table also serves the integer test, which casts it back to int. The
    // values used there are small whole numbers, so the cast loses nothing.
    double usado;
    bool avisado;
};

// Each case stores a raw text, reads it with default 7.5 and limits 0.1 to 10, and compares three
// results: the value answered, the box shown and the text left in the store.
TEST_F(AjustesConf, ARealIsReadWholeOrToldAndReplacedByItsDefault)
{
    // Being past a limit and being no number are different outcomes. 12 is used as 10 and stays
    // stored as it was; 2e9 is also above 10, but is refused like a word, told, and replaced by
    // 7.5.
    const CasoNumero casos[] = {
        {"a unit glued to the number", "0.001abc", 7.5, true},
        {"not a number", "nan", 7.5, true},
        {"infinite", "inf", 7.5, true},
        {"letters", "abc", 7.5, true},
        {"empty", "", 7.5, true},
        {"a decimal comma", "1,5", 7.5, true},
        {"digits then letters", "12abc", 7.5, true},
        {"a unit after a blank", "2.0 m", 7.5, true},
        {"beyond any double", "1e999", 7.5, true},
        {"beyond any value of a file", "2e9", 7.5, true},
        {"two numbers", "1 2", 7.5, true},
        {"good", "0.25", 0.25, false},
        {"blanks around", " 0.5 ", 0.5, false},
        {"in quotes", "\"0.75\"", 0.75, false},
        {"an exponent", "2.5e-1", 0.25, false},
        {"at the minimum", "0.1", 0.1, false},
        {"past the minimum", "0.05", 0.1, false},
        {"negative, past the minimum", "-3", 0.1, false},
        {"at the maximum", "10", 10.0, false},
        {"past the maximum", "12", 10.0, false},
    };
    for (const CasoNumero& c : casos) {
        SCOPED_TRACE(c.porque);
        Fijar(SECCION_EJE, "Paso", c.guardado);
        // A new queue for each case, so that the boxes counted below belong to this case alone.
        ostrel::testing::MessageBoxQueue cuadros;
        if (c.avisado)
            cuadros.Answer(IDOK);
        EXPECT_DOUBLE_EQ(static_cast<double>(RealConf("Eje", "Paso", 7.5, 0.1, 10.0)), c.usado);
        const auto mostrados = cuadros.Shown();
        if (c.avisado) {
            // An ASSERT, because the next lines index the first box and there would be none to
            // read if nothing had been shown.
            ASSERT_EQ(mostrados.size(), 1u);
            // The box gives the default in its short form, 7.5, while the store receives it with
            // three decimals, 7.500.
            EXPECT_EQ(mostrados[0].text, FormatearMensaje(2, 8, 271, "Paso", "Eje", c.guardado, "7.5"));
            EXPECT_EQ(mostrados[0].Kind(), "warning");
            EXPECT_EQ(Valor(SECCION_EJE, "Paso").text, "7.500") << "the default in its place";
        } else {
            EXPECT_TRUE(mostrados.empty());
            // Compared with the raw text, so the blanks of " 0.5 " and the quotes around 0.75 must
            // still be there: reading strips them from the answer only.
            EXPECT_EQ(Valor(SECCION_EJE, "Paso").text, c.guardado) << "a number is kept as stored";
        }
    }

    // Told once: the next read finds the default.
    Fijar(SECCION_EJE, "Paso", "abc");
    {
        ostrel::testing::MessageBoxQueue cuadros;
        // One answer for two settings of the same name. Had the first left "abc" in the store, the
        // second would have been told as well and the count would be two.
        cuadros.Answer(IDOK);
        RealConf primera("Eje", "Paso", 7.5, 0.1, 10.0);
        RealConf segunda("Eje", "Paso", 7.5, 0.1, 10.0);
        EXPECT_DOUBLE_EQ(static_cast<double>(segunda), 7.5);
        EXPECT_EQ(cuadros.Shown().size(), 1u);
    }

    // A whole number where a real's text belongs is no real either.
    FijarEntero(SECCION_EJE, "Paso", 5);
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    // The number 5 lies within the limits, so it is the stored type that gets it refused. The box
    // still shows it as the text 5.
    EXPECT_DOUBLE_EQ(static_cast<double>(RealConf("Eje", "Paso", 7.5, 0.1, 10.0)), 7.5);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 271, "Paso", "Eje", "5", "7.5"));
}

TEST_F(AjustesConf, AnIntegerIsReadWholeOrToldAndReplacedByItsDefault)
{
    // Stricter than a plain conversion: 2.0 is refused although it equals a whole number, and 0x10
    // is not taken as hexadecimal. A number past 32 bits is told and replaced, while 11, merely
    // past the maximum, is used as 10.
    const CasoNumero casos[] = {
        {"digits then letters", "12abc", 4, true},
        {"a decimal comma", "1,5", 4, true},
        {"a decimal point", "2.0", 4, true},
        {"letters", "abc", 4, true},
        {"empty", "", 4, true},
        {"not a number", "nan", 4, true},
        {"a unit after a blank", "3 m", 4, true},
        {"past 32 bits", "99999999999", 4, true},
        {"hexadecimal", "0x10", 4, true},
        {"good", "6", 6, false},
        {"blanks around", " 7 ", 7, false},
        {"in quotes", "\"8\"", 8, false},
        {"a plus sign", "+9", 9, false},
        {"at the minimum", "1", 1, false},
        {"past the minimum", "0", 1, false},
        {"at the maximum", "10", 10, false},
        {"past the maximum", "11", 10, false},
    };
    for (const CasoNumero& c : casos) {
        SCOPED_TRACE(c.porque);
        Fijar(SECCION_EJE, "Pasadas", c.guardado);
        ostrel::testing::MessageBoxQueue cuadros;
        if (c.avisado)
            cuadros.Answer(IDOK);
        EXPECT_EQ(static_cast<int>(EnteroConf("Eje", "Pasadas", 4, 1, 10)), static_cast<int>(c.usado));
        const auto mostrados = cuadros.Shown();
        // Read once the temporary setting above has been destroyed, so a write made by its
        // destructor would show here too.
        const pf::RegistryValue guardado = Valor(SECCION_EJE, "Pasadas");
        if (c.avisado) {
            ASSERT_EQ(mostrados.size(), 1u);
            EXPECT_EQ(mostrados[0].text, FormatearMensaje(2, 8, 271, "Pasadas", "Eje", c.guardado, "4"));
            // The replacement also changes the type: the unreadable text gives way to a numeric 4,
            // so this branch looks at the number and the other one at the text.
            EXPECT_EQ(guardado.type, REG_DWORD) << "the default in its place";
            EXPECT_EQ(guardado.number, 4u);
        } else {
            EXPECT_TRUE(mostrados.empty());
            EXPECT_EQ(guardado.text, c.guardado) << "a number is kept as stored";
        }
    }
}

// A store that cannot be written keeps the value that holds no number: the
// default is used, and the user is told once in the run that it could not be
// put in its place, not at every reading of the setting.
TEST_F(AjustesConf, ADefaultThatCannotBeWrittenIsToldSoAndOnce)
{
    // Stored before the fault hook goes in, since from then on this write would fail as well.
    Fijar(SECCION_EJE, "Iteraciones", "abc");
    pf::RegistryKey raiz;
    ASSERT_TRUE(raiz.Create(pf::RegistryHive::LocalMachine, "Software\\Quenor\\Gelvor"));
    // Reads go on; every write fails.
    pf::SetFileFaultHook([](const char* paso, const std::string&) { return std::strcmp(paso, "read") == 0; });
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    // Each turn builds a new setting and finds "abc" again, so the fact that the user was already
    // told has to be remembered outside the object.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<int>(EnteroConf("Eje", "Iteraciones", 4, 1, 10)), 4);
    // Taken out before the ASSERT below: a failed ASSERT leaves the test at once, and the hook
    // would go on failing the writes of the tests that follow.
    pf::SetFileFaultHook(nullptr);
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    // Message 272 stands here instead of 271, which is the one used when the default did reach the
    // store.
    EXPECT_EQ(cuadros.Shown()[0].text, FormatearMensaje(2, 8, 272, "Iteraciones", "Eje", "abc", "4"));
    EXPECT_EQ(Valor(SECCION_EJE, "Iteraciones").text, "abc") << "the store as it was";
}

TEST_F(AjustesConf, TextsAreWrittenOnlyAfterAChangeAndLoseTheirQuotes)
{
    Fijar(SECCION_EJE, "Prefijo", "\"EJ_\"");
    {
        StrConf prefijo("Eje", "Prefijo", "E");
        EXPECT_STREQ(static_cast<const char*>(prefijo), "EJ_");
    }
    // Looked at after the setting's destruction. The quotes are removed only in memory, and losing
    // them does not count as a change that must be written.
    EXPECT_EQ(Valor(SECCION_EJE, "Prefijo").text, "\"EJ_\"") << "unchanged texts are not written";

    {
        StrConf nombre("Eje", "Nombre", nullptr);
        EXPECT_STREQ(static_cast<const char*>(nombre), "");
        EXPECT_EQ(Valor(SECCION_EJE, "Nombre").type, REG_SZ) << "created empty";
        // Texto() gives the setting's own buffer, and writing to it stores nothing by itself. The
        // change reaches the registry at the next conversion to const char*, or at destruction if
        // there is none.
        std::strcpy(nombre.Texto(), "Calle Mayor");
        EXPECT_EQ(Valor(SECCION_EJE, "Nombre").text, "");
        EXPECT_STREQ(static_cast<const char*>(nombre), "Calle Mayor");
        EXPECT_EQ(Valor(SECCION_EJE, "Nombre").text, "Calle Mayor") << "written when read after a change";
        // Not read again within this block, so only the destructor can store it.
        std::strcpy(nombre.Texto(), "Ronda");
    }
    EXPECT_EQ(Valor(SECCION_EJE, "Nombre").text, "Ronda") << "written at destruction";

    {
        StrConf largo("Eje", "Largo", nullptr);
        // These two lines write 601 characters, so the buffer must hold at least that many. Only
        // the first 255 reach the registry.
        std::memset(largo.Texto(), 'x', 600);
        largo.Texto()[600] = 0;
    }
    EXPECT_EQ(Valor(SECCION_EJE, "Largo").text, std::string(255, 'x'));
}

TEST_F(AjustesConf, LayerNamesCarryTheCommonPrefixOnlyInMemory)
{
    Fijar(SECCION_GENERAL, "PrefijoCapas", "P_");
    Fijar(SECCION_EJE, "CapaErrores", "Ejes");
    {
        CapaConf capa("Eje", "CapaErrores", "Errores");
        EXPECT_STREQ(static_cast<const char*>(capa), "P_Ejes");
        // The edited name carries the prefix, as a user would see it; storing takes it off again,
        // so P_Vias is kept as Vias. Otherwise the next reading would give P_P_Vias.
        std::strcpy(capa.Texto(), "P_Vias");
    }
    EXPECT_EQ(Valor(SECCION_EJE, "CapaErrores").text, "Vias");
    EXPECT_EQ(Valor(SECCION_GENERAL, "PrefijoCapas").text, "P_") << "the prefix itself never changes";

    Fijar(SECCION_GENERAL, "PrefijoCapas", "");
    {
        CapaConf capa("Eje", "CapaNueva", "Errores");
        EXPECT_STREQ(static_cast<const char*>(capa), "Errores");
    }
    EXPECT_EQ(Valor(SECCION_EJE, "CapaNueva").text, "Errores");
}

TEST_F(AjustesConf, AnUnwritableMachineHiveFallsBackToTheUsersHive)
{
    // A plain file takes the name of the folder that should hold the machine hive, so the hive's
    // file cannot be created under it.
    ASSERT_TRUE(pf::ReplaceFileContents(carpeta + "etc", "no es una carpeta"));
    {
        EnteroConf velocidad("Eje", "Velocidad", 40, 0, 0);
        velocidad = 80;
    }
    // A new setting with default 40 answers 80, so reading falls back to the user's hive just as
    // writing does.
    EXPECT_EQ(static_cast<int>(EnteroConf("Eje", "Velocidad", 40, 0, 0)), 80);
    pf::RegistryKey clave;
    pf::RegistryValue v;
    // Opened by hand because Valor looks only in the machine hive.
    ASSERT_TRUE(clave.Open(pf::RegistryHive::CurrentUser, SECCION_EJE));
    ASSERT_TRUE(clave.QueryValue("Velocidad", v));
    EXPECT_EQ(v.number, 80u);
}

} // namespace
