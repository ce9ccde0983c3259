#pragma once
// Real folders whose paths have an exact length, for paths near the 255
// characters the program keeps.
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace ostrel::testing {

// A fresh folder, made on disk, whose path with its trailing '/' has
// `largo` characters (at least two more than a private folder's).
inline std::string CarpetaLarga(std::size_t largo)
{
    std::string carpeta = PrivateFolder();
    EXPECT_GE(largo, carpeta.size() + 2);
    while (carpeta.size() + 2 <= largo) {
        const std::size_t falta = largo - carpeta.size();
        // Names of at most 100 characters; never a last one of none.
        const std::size_t nombre = falta <= 101 ? falta - 1 : falta == 102 ? 99 : 100;
        carpeta += std::string(nombre, 'c') + "/";
        EXPECT_TRUE(platform::CreateFolder(carpeta)) << carpeta;
    }
    return carpeta;
}

} // namespace ostrel::testing
