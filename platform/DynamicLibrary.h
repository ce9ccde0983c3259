#pragma once
// Libraries loaded by file name while the program runs: the instrument
// drivers and the plug-ins. A name "X.dll" loads "X.so" from the same folder
// (a bare name from the program folder), always by absolute path, so no
// search path can put another library in its place.
#include <string>

namespace ostrel::platform {

struct LoadedLibrary;
using LibraryHandle = LoadedLibrary*;

// The file that LoadLibrary would load for `path` (Windows-1252).
std::string LibraryFileFor(const std::string& path);

// Loads the library with all its symbols resolved at once and kept private
// to it. nullptr on failure; LibraryError() then says why in plain words.
LibraryHandle LoadLibrary(const std::string& path);

// The address of an exported entry, looked up by its plain name; nullptr
// when the library does not export it.
void* GetProcAddress(LibraryHandle library, const char* name);

// Unloads the library; false when the platform refuses.
bool FreeLibrary(LibraryHandle library);

// Why the last LoadLibrary or FreeLibrary of this thread failed.
std::string LibraryError();

} // namespace ostrel::platform

namespace ostrel::platform {

// A hold on the library that contains `address`, so that it stays loaded
// while its own code still runs even when its loader unloads it meanwhile;
// nullptr when the address lies in no loaded library.
LibraryHandle HoldLibraryOf(const void* address);
// Gives the hold up from the event loop, once the code that asked for it has
// returned: a library never unmaps itself under its own feet.
void ReleaseLibraryLater(LibraryHandle hold);

} // namespace ostrel::platform
