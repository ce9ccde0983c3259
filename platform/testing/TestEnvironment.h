#pragma once
// Set-up shared by every test program: headless windows, private runtime and
// configuration folders, the "C" numeric locale.

namespace ostrel::testing {

// Call first in main(), before anything creates windows or reads settings.
void InitTestEnvironment(int& argc, char** argv);

// A fresh empty folder under the test run's private folder, ending in '/'.
const char* PrivateFolder();

// Where the program's bitmaps are looked for, instead of the built program
// folder's (a folder of the test's own that holds pictures of its own).
void UseBitmapFolder(const char* folder);

} // namespace ostrel::testing
