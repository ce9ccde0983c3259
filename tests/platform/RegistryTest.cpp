/*
 * Exercises registry keys and values kept in text files, one file per hive. The fixture points
 * both hives into a fresh folder, the machine one by an explicit path and the user one through
 * XDG_CONFIG_HOME, so that tests can prepare a hive file by hand or compare its exact contents.
 * Keys are obtained with Create for writing or Open for reading, and several tests read back
 * through a second key, so that the answer comes from the store and not from the key that wrote
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/testing/TestEnvironment.h"

namespace pf = ostrel::platform;
using pf::RegistryHive;
using pf::RegistryKey;
using pf::RegistryValue;

namespace {
// Parent of kEje. No test creates it directly, which lets one of them show that creating the child
// is enough for the parent to open.
const char kRoot[] = "Software\\Quenor\\Gelvor";
const char kEje[] = "Software\\Quenor\\Gelvor\\Eje";

// Both hives in a fresh folder of their own.
class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be read before SetMachineRegistryFile replaces it below, since TearDown puts this
        // path back.
        saved_machine_file = pf::RegistryHiveFile(RegistryHive::LocalMachine);
        // File names are appended with no separator, so the folder must come with its final slash.
        folder = ostrel::testing::PrivateFolder();
        machine_file = folder + "etc/Quenor/Gelvor.conf";
        pf::SetMachineRegistryFile(machine_file);
        ::setenv("XDG_CONFIG_HOME", (folder + "config").c_str(), 1);
        // Only a prediction of where the user hive will be. Unlike machine_file it is not passed
        // to the registry, and the first test checks that the two agree.
        user_file = folder + "config/Quenor/Gelvor.conf";
    }
    // Back to the test program's private hive, never to the real one.
    void TearDown() override { pf::SetMachineRegistryFile(saved_machine_file); }

    // A machine hive that cannot be written whoever runs the test (even root):
    // a file stands where its folder should be.
    void MakeMachineHiveUnwritable()
    {
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(pf::ReplaceFileContents(folder + "etc", "not a folder"));
    }

    std::string saved_machine_file, folder, machine_file, user_file;
};

std::string Contents(const std::string& path)
{
    std::string data;
    // The result is not looked at, so a failed read shows only as a mismatch in the caller's
    // comparison.
    pf::ReadFileContents(path, data);
    return data;
}
} // namespace

TEST_F(Registry, HiveFilesFollowXdgConfigHome)
{
    EXPECT_EQ(pf::RegistryHiveFile(RegistryHive::CurrentUser), user_file);
    EXPECT_EQ(pf::RegistryHiveFile(RegistryHive::LocalMachine), machine_file);
    ::setenv("XDG_CONFIG_HOME", "relativa", 1);
    // The XDG rules have a relative path ignored, so the hive moves to .config under the home
    // folder. HOME must be set, because its value goes straight into a std::string.
    EXPECT_EQ(pf::RegistryHiveFile(RegistryHive::CurrentUser),
              std::string(std::getenv("HOME")) + "/.config/Quenor/Gelvor.conf");
    pf::SetMachineRegistryFile("");
    // Only the names of the files are compared in this test. No key is created, so nothing is
    // written to the system's folder.
    EXPECT_EQ(pf::RegistryHiveFile(RegistryHive::LocalMachine), "/etc/xdg/Quenor/Gelvor.conf");
}

TEST_F(Registry, ValuesRoundTripWithTheirTypes)
{
    RegistryKey key;
    ASSERT_TRUE(key.Create(RegistryHive::LocalMachine, kEje));
    // Each row uses either number or text, as integer says, and the other field is filler. The
    // texts are chosen to clash with the file's own syntax: quotes that belong to the value, a
    // backslash, letters outside ASCII and no text at all.
    struct Case {
        const char* label;
        const char* name;
        bool integer;
        DWORD number;
        std::string text;
    } cases[] = {
        {"integer 0 of a new setting", "CriterioEje", true, 0, ""},
        {"largest 32-bit integer", "Iteraciones", true, 0xFFFFFFFFu, ""},
        {"real as text, three decimals", "Velocidad", false, 0, "2.500"},
        {"small real as text, ten decimals", "Tolerancia", false, 0, "0.0004000000"},
        {"text with surrounding quotes kept", "CapaError", false, 0, "\"Ejes\""},
        {"Windows-1252 letters and a backslash", "Prefijo", false, 0, "Secci\xF3n \xD1 C:\\obra"},
        {"empty text", "Vacio", false, 0, ""},
    };
    for (const auto& c : cases) {
        if (c.integer)
            ASSERT_TRUE(key.SetDword(c.name, c.number)) << c.label;
        else
            ASSERT_TRUE(key.SetString(c.name, c.text)) << c.label;
    }
    // A second key, opened with different capitals, shows that the values reached the store and
    // that key paths ignore case.
    RegistryKey reader;
    ASSERT_TRUE(reader.Open(RegistryHive::LocalMachine, "software\\QUENOR\\gelvor\\eje"));
    for (const auto& c : cases) {
        RegistryValue v;
        ASSERT_TRUE(reader.QueryValue(c.name, v)) << c.label;
        EXPECT_EQ(v.type, c.integer ? REG_DWORD : REG_SZ) << c.label;
        if (c.integer)
            EXPECT_EQ(v.number, c.number) << c.label;
        else
            EXPECT_EQ(v.text, c.text) << c.label;
    }
    RegistryValue v;
    EXPECT_TRUE(reader.QueryValue("criterioeje", v)) << "value names ignore case";
    EXPECT_FALSE(reader.QueryValue("NoExiste", v));
    EXPECT_FALSE(pf::FileExists(user_file)) << "a writable machine hive is used alone";
}

TEST_F(Registry, RewritingAValueReplacesItAndKeepsTheRestOfTheFile)
{
    ASSERT_TRUE(pf::CreateFolder(folder + "config"));
    ASSERT_TRUE(pf::CreateFolder(folder + "config/Quenor"));
    // Written as a person might edit it: CRLF line ends, a comment, a text without quotes, spaces
    // around the equals sign and a hexadecimal number.
    ASSERT_TRUE(pf::ReplaceFileContents(user_file,
                                        "; ajustes de la obra\r\n"
                                        "[Software\\Quenor\\Gelvor\\General]\r\n"
                                        "Capa = sin comillas\r\n"
                                        "Hex=dword:0x10\r\n"
                                        "\r\n"
                                        "[Software\\Quenor\\Gelvor\\Eje]\r\n"
                                        "Velocidad=\"80.000\"\r\n"));
    RegistryKey general;
    ASSERT_TRUE(general.Create(RegistryHive::CurrentUser, "Software\\Quenor\\Gelvor\\General"));
    RegistryValue v;
    ASSERT_TRUE(general.QueryValue("Capa", v));
    EXPECT_EQ(v.type, REG_SZ);
    EXPECT_EQ(v.text, "sin comillas");
    ASSERT_TRUE(general.QueryValue("Hex", v));
    EXPECT_EQ(v.type, REG_DWORD);
    // dword:0x10 is read as hexadecimal, which is 16.
    EXPECT_EQ(v.number, 16u);

    // The lower-case name must find the existing Hex line. That line keeps its place and its
    // spelling, and the new number is written in decimal.
    ASSERT_TRUE(general.SetDword("hex", 7));
    // The name itself holds an equals sign, so it has to be stored in quotes or the line would be
    // split in the wrong place when read.
    ASSERT_TRUE(general.SetString("Nombre = raro", "x"));
    // The new value lands at the end of its own section, before the blank line that parts it from
    // the next one. Lines not written to keep their text, even the spaces around the equals sign,
    // but line ends become plain \n in the whole file.
    EXPECT_EQ(Contents(user_file),
              "; ajustes de la obra\n"
              "[Software\\Quenor\\Gelvor\\General]\n"
              "Capa = sin comillas\n"
              "Hex=dword:7\n"
              "\"Nombre = raro\"=\"x\"\n"
              "\n"
              "[Software\\Quenor\\Gelvor\\Eje]\n"
              "Velocidad=\"80.000\"\n");
    ASSERT_TRUE(general.QueryValue("Nombre = raro", v));
    EXPECT_EQ(v.text, "x");
}

TEST_F(Registry, KeysOpenOnlyWhenPresentAndWriteOnlyWhenCreated)
{
    RegistryKey key;
    EXPECT_FALSE(key.Open(RegistryHive::LocalMachine, kRoot)) << "nothing there yet";
    EXPECT_FALSE(pf::FileExists(machine_file)) << "opening must not create";

    RegistryKey eje;
    // Creating the key is enough for it to be found later, although no value is ever stored in it
    // here.
    ASSERT_TRUE(eje.Create(RegistryHive::LocalMachine, kEje));
    EXPECT_TRUE(key.Open(RegistryHive::LocalMachine, kRoot)) << "a parent of an existing key exists";
    // Forward slashes and a trailing one name the same key.
    EXPECT_TRUE(key.Open(RegistryHive::LocalMachine, "Software/Quenor/Gelvor/Eje/"));
    // "Gel" is only the beginning of "Gelvor". Paths must match by whole components, not by
    // leading characters.
    EXPECT_FALSE(key.Open(RegistryHive::LocalMachine, "Software\\Quenor\\Gel"));
    EXPECT_FALSE(key.Open(RegistryHive::LocalMachine, "Software\\Quenor\\Gelvor\\General"));

    // Opened again after two refused opens, so the write check below does not depend on what a
    // refused Open leaves in the key.
    ASSERT_TRUE(key.Open(RegistryHive::LocalMachine, kEje));
    EXPECT_FALSE(key.SetDword("CriterioEje", 1)) << "a key opened for reading was written";
    key.Close();
    RegistryValue v;
    EXPECT_FALSE(key.QueryValue("CriterioEje", v));
}

// The settings open the machine-wide hive first and fall back to the user's
// when it cannot be written; both stores keep the same key paths.
TEST_F(Registry, MachineHiveRefusedFallsBackToTheUserHive)
{
    MakeMachineHiveUnwritable();
    RegistryKey key;
    EXPECT_FALSE(key.Create(RegistryHive::LocalMachine, kEje));
    // After a refused Create the key takes no values, yet the same object can be used for the
    // other hive just below.
    EXPECT_FALSE(key.SetDword("CriterioEje", 3));
    ASSERT_TRUE(key.Create(RegistryHive::CurrentUser, kEje));
    ASSERT_TRUE(key.SetDword("CriterioEje", 3));

    RegistryKey reader;
    EXPECT_FALSE(reader.Open(RegistryHive::LocalMachine, kEje));
    ASSERT_TRUE(reader.Open(RegistryHive::CurrentUser, kEje));
    RegistryValue v;
    ASSERT_TRUE(reader.QueryValue("CriterioEje", v));
    EXPECT_EQ(v.number, 3u);
    // One heading with the full path is enough. No headings are written for the parent keys.
    EXPECT_EQ(Contents(user_file), "[Software\\Quenor\\Gelvor\\Eje]\nCriterioEje=dword:3\n");
}
