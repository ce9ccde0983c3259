#include "tests/TestFolders.h"

namespace ostrel::testing {

std::string SourceFolder() { return OSTREL_SOURCE_DIR; }
std::string BuiltProgramFolder() { return OSTREL_BIN_DIR; }
std::string TestModulesFolder() { return OSTREL_MODULES_DIR; }

} // namespace ostrel::testing
