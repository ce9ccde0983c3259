#pragma once
// The base dialogs' tests draw grid buttons from pictures of their own
// (tests/fixtures/dialogos/99xx.png, numbers no resource uses). They are laid
// with links to the program's bitmaps in a folder of the test's own, where
// the layer then looks, so the program folder never holds them and no test
// writes there while another reads it.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

inline void InstalarBitmapsPrueba()
{
    namespace fs = std::filesystem;
    const std::string destino = std::string(PrivateFolder()) + "bitmaps/";
    std::error_code error;
    fs::create_directories(destino, error);
    const std::string programa = BuiltProgramFolder() + "/bitmaps/";
    for (const fs::directory_entry& e : fs::directory_iterator(programa, error))
        fs::create_symlink(e.path(), destino + e.path().filename().string(), error);
    const std::string origen = SourceFolder() + "/tests/fixtures/dialogos/";
    for (const std::string& nombre : platform::ListFolder(origen, "*.png"))
        platform::CopyFileTo(origen + nombre, destino + nombre, true);
    UseBitmapFolder(destino.c_str());
}

} // namespace ostrel::testing
