// Loads the driver named on the command line and switches the radio on,
// printing the entry's answer. The driver looks for the radio library in
// this program's folder, so the test runs copies of it from folders without
// the library and with an incomplete one.
#include <cstdio>

#include "platform/DynamicLibrary.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    ostrel::platform::LibraryHandle driver = ostrel::platform::LoadLibrary(argv[1]);
    if (!driver)
        return 3;
    auto activa = reinterpret_cast<int (*)(int)>(ostrel::platform::GetProcAddress(driver, "ActivaRadioFC200"));
    if (!activa)
        return 4;
    std::printf("ActivaRadioFC200=%d\n", activa(1));
    ostrel::platform::FreeLibrary(driver);
    return 0;
}
