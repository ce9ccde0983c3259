#pragma once
// The base dialogs' tests draw grid buttons from pictures of their own
// (tests/fixtures/dialogos/99xx.png, numbers no resource uses), laid beside
// the program's bitmaps where the layer looks for them.
#include <string>

#include "platform/Files.h"

namespace ostrel::testing {

inline void InstalarBitmapsPrueba()
{
    const std::string origen = OSTREL_SOURCE_DIR "/tests/fixtures/dialogos/";
    const std::string destino = OSTREL_BIN_DIR "/bitmaps/";
    platform::CreateFolder(destino);
    for (const std::string& nombre : platform::ListFolder(origen, "*.png"))
        platform::CopyFileTo(origen + nombre, destino + nombre, true);
}

} // namespace ostrel::testing
