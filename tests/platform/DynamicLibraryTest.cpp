/*
 * Checks how Windows-style DLL names map to .so files and how those files are loaded, searched and
 * unloaded. The first test compares path strings; the second loads the real PruebaModulo.so twice;
 * the third writes unusable files into a private folder and compares the error texts. LibraryError
 * takes no argument, so it is read directly after the load it concerns.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/DynamicLibrary.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace pf = ostrel::platform;

// PruebaModulo.so is built beside the test program, as the drivers are
// beside Ostrel.
TEST(DynamicLibrary, DllNamesResolveBesideTheProgram)
{
    // The folder ends in a slash, so file names are appended to it directly.
    std::string program = pf::ProgramFolder();
    struct Case {
        const char* label;
        std::string name;
        std::string file;
    } cases[] = {
        {"bare name", "ET_Gravok.dll", program + "ET_Gravok.so"},
        {"full path and capital extension", "/opt/x/Tabvix.DLL", "/opt/x/Tabvix.so"},
        {"relative path with backslash", "plugins\\Brisel.dll", program + "plugins/Brisel.so"},
        {"case-insensitive match of an existing file", "pruebamodulo.dll", program + "PruebaModulo.so"},
        {"other extensions stay", "/opt/x/libz.so", "/opt/x/libz.so"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pf::LibraryFileFor(c.name), c.file) << c.label;
}

TEST(DynamicLibrary, LoadLookUpByPlainNameAndUnload)
{
    pf::LibraryHandle lib = pf::LoadLibrary(pf::ProgramFolder() + "PruebaModulo.dll");
    ASSERT_NE(lib, nullptr) << pf::LibraryError();
    // Nothing checks the cast: its type must match the exported function's real signature.
    auto suma = reinterpret_cast<int (*)(int, int)>(pf::GetProcAddress(lib, "Suma"));
    ASSERT_NE(suma, nullptr);
    EXPECT_EQ(suma(2, 3), 5);
    auto contador = reinterpret_cast<int (*)()>(pf::GetProcAddress(lib, "Contador"));
    ASSERT_NE(contador, nullptr);
    // The count lives inside the library. Going from 1 to 2 shows that it persists between calls,
    // which gives the 1 after reloading its meaning.
    EXPECT_EQ(contador(), 1);
    EXPECT_EQ(contador(), 2);
    EXPECT_EQ(pf::GetProcAddress(lib, "Enviar"), nullptr) << "a decorated export was bound by its plain name";
    EXPECT_EQ(pf::GetProcAddress(lib, "NoExiste"), nullptr);
    EXPECT_TRUE(pf::FreeLibrary(lib));

    // Loaded again, the library starts from zero: the first load was unloaded.
    lib = pf::LoadLibrary("PruebaModulo.dll");
    ASSERT_NE(lib, nullptr) << pf::LibraryError();
    // The address found before the unload is no longer valid, so the function is looked up again
    // in the new load.
    contador = reinterpret_cast<int (*)()>(pf::GetProcAddress(lib, "Contador"));
    EXPECT_EQ(contador(), 1);
    EXPECT_TRUE(pf::FreeLibrary(lib));
}

TEST(DynamicLibrary, FilesThatAreNotLibrariesGiveAnErrorText)
{
    std::string folder = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "ET_Texto.so", "esto no es una biblioteca\n"));
    // An ELF magic number followed by zeros, 7 + 60 = 67 bytes. The literal is split after \x7F
    // because the E would be read as another hex digit.
    ASSERT_TRUE(pf::ReplaceFileContents(folder + "ET_Roto.so", std::string("\x7F" "ELF\x02\x01\x01", 7) + std::string(60, '\0')));
    ASSERT_TRUE(pf::CreateFolder(folder + "ET_Carpeta.so"));
    struct Case {
        const char* label;
        std::string name;
        std::string error;
    } cases[] = {
        {"missing file", folder + "ET_NoEsta.dll", "library " + folder + "ET_NoEsta.so not found"},
        {"text file named .so", folder + "ET_Texto.dll", folder + "ET_Texto.so is not a library"},
        {"folder named .so", folder + "ET_Carpeta.dll", folder + "ET_Carpeta.so is not a library"},
        {"broken library", folder + "ET_Roto.dll", "library " + folder + "ET_Roto.so cannot be loaded: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::LoadLibrary(c.name), nullptr) << c.label;
        // Only the beginning is compared: the broken library's message goes on after the colon
        // with a reason not fixed here.
        EXPECT_EQ(pf::LibraryError().substr(0, c.error.size()), c.error) << c.label;
    }
    EXPECT_EQ(pf::GetProcAddress(nullptr, "Suma"), nullptr);
    EXPECT_FALSE(pf::FreeLibrary(nullptr));
}
