#pragma once
// The folders a test reads fixtures from and loads libraries from, known at
// run time. Only tests/TestFolders.cpp is compiled with the paths of this
// clone, so every other test source compiles alike in any clone and build
// folder, and a fresh clone finds it in the compiler cache.
#include <string>

namespace ostrel::testing {

// The source tree (fixtures, catalogues), without a trailing slash.
std::string SourceFolder();
// The program folder of this build: the program, its drivers and resources.
std::string BuiltProgramFolder();
// The test-only libraries that tests load as the program loads its drivers.
std::string TestModulesFolder();

} // namespace ostrel::testing
