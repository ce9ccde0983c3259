/*
 * Checks that a sound found in the sound folder reaches the platform's observer with its full
 * path, while a missing one does not.
 */
#include "app/Sonido.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Catalogos.h"
#include "app/CarpetasPrograma.h"
#include "platform/Sound.h"

namespace {

using namespace ostrel::testing;

TEST(Sonido, PlaysTheLanguagesFileOrBeeps)
{
    const std::string carpeta = PrivateFolder();
    std::strcpy(CarpetaSonidos, carpeta.c_str());
    EscribirFichero(carpeta + "aviso.wav", "RIFF");
    std::vector<std::string> oidos;
    ostrel::platform::SetSoundObserver([&](const std::string& ruta) { oidos.push_back(ruta); });
    ReproducirSonido("aviso.wav");
    ReproducirSonido("falta.wav");
    // The observer refers to the local list, so it must be removed before the test returns.
    ostrel::platform::SetSoundObserver(nullptr);
    EXPECT_EQ(oidos, std::vector<std::string>{carpeta + "aviso.wav"});
    CarpetaSonidos[0] = '\0';
}

} // namespace
