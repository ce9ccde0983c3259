#pragma once
// The base dialogs' tests draw grid buttons from pictures of their own
// (tests/fixtures/dialogos/99xx.png, numbers no resource uses), laid beside
// the program's bitmaps where the layer looks for them.
#include <string>

#include "platform/Files.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

inline void InstalarBitmapsPrueba()
{
    const std::string origen = SourceFolder() + "/tests/fixtures/dialogos/";
    const std::string destino = BuiltProgramFolder() + "/bitmaps/";
    platform::CreateFolder(destino);
    for (const std::string& nombre : platform::ListFolder(origen, "*.png"))
        platform::CopyFileTo(origen + nombre, destino + nombre, true);
}

} // namespace ostrel::testing
