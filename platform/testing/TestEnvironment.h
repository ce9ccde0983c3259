#pragma once
// Set-up shared by every test program: headless windows, private runtime and
// configuration folders, the "C" numeric locale.

namespace ostrel::testing {

// Call first in main(), before anything creates windows or reads settings.
void InitTestEnvironment(int& argc, char** argv);

// A fresh empty folder under the test run's private folder, ending in '/'.
const char* PrivateFolder();

} // namespace ostrel::testing
