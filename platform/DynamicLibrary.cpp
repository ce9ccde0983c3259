/*
 * Maps a library name to a .so file on disk, checks that a regular ELF file stands there and only
 * then hands it to dlopen. The handle given out is a heap object around dlopen's own, which
 * FreeLibrary closes and deletes. Failed loads and unloads leave their reason in a text kept per
 * thread; a later success does not clear it. A hold is one more reference to a library already
 * loaded, given back through the UI thread's queue.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/Encoding.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/qt/Internal.h"

namespace ostrel::platform {

struct LoadedLibrary {
    void* handle;
};

namespace {

thread_local std::string last_error;

bool EndsWithNoCase(const std::string& s, const char* suffix)
{
    std::size_t n = std::strlen(suffix);
    // The length test comes first, so the pointer cannot start before a string shorter than the
    // suffix.
    return s.size() >= n && ::strncasecmp(s.c_str() + s.size() - n, suffix, n) == 0;
}

// The first bytes of an ELF file; anything else is not a library here.
bool LooksLikeElf(const std::string& disk_path)
{
    // A path on disk already: no look-up of the system's names.
    const FileHandle f(std::fopen(disk_path.c_str(), "rb"));
    if (!f)
        return false;
    char magic[4] = {};
    // The literal is split because "\x7FE" would read the E as a further hex digit. A file under
    // four bytes fails here too.
    return std::fread(magic, 1, 4, f.Get()) == 4 && std::memcmp(magic, "\x7F" "ELF", 4) == 0;
}

} // namespace

std::string LibraryFileFor(const std::string& path)
{
    std::string file = path;
    for (char& c : file)
        if (c == '\\')
            c = '/';
    if (file.find('/') == std::string::npos)
        file = ProgramFolder() + file;
    else if (file[0] != '/')
        file = ProgramFolder() + file;
    // A relative path with folders also starts at the program folder: "drv\A.DLL" becomes that
    // folder plus "drv/A.so".
    if (EndsWithNoCase(file, ".dll"))
        file.replace(file.size() - 4, 4, ".so");
    return ResolveExistingPath(file);
}

LibraryHandle LoadLibrary(const std::string& path)
{
    std::string file = LibraryFileFor(path);
    std::string disk = Cp1252ToUtf8(file);
    struct stat st {};
    if (::stat(disk.c_str(), &st) != 0) {
        last_error = "library " + disk + " not found";
        return nullptr;
    }
    if (!S_ISREG(st.st_mode) || !LooksLikeElf(disk)) {
        last_error = disk + " is not a library";
        return nullptr;
    }
    void* handle = ::dlopen(disk.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message once read, so it is called once and the pointer kept.
        const char* why = ::dlerror();
        last_error = "library " + disk + " cannot be loaded: " + (why ? why : "unknown reason");
        return nullptr;
    }
    return new LoadedLibrary{handle};
}

void* GetProcAddress(LibraryHandle library, const char* name)
{
    if (!library || !name)
        return nullptr;
    ::dlerror();
    return ::dlsym(library->handle, name);
}

bool FreeLibrary(LibraryHandle library)
{
    if (!library) {
        last_error = "no library to unload";
        return false;
    }
    // dlclose drops one reference; the code stays mapped while a hold has another. On failure the
    // object is not deleted, so the handle remains the caller's.
    if (::dlclose(library->handle) != 0) {
        const char* why = ::dlerror();
        last_error = std::string("library cannot be unloaded: ") + (why ? why : "unknown reason");
        return false;
    }
    delete library;
    return true;
}

LibraryHandle HoldLibraryOf(const void* address)
{
    Dl_info info {};
    if (!address || ::dladdr(address, &info) == 0 || !info.dli_fname)
        return nullptr;
    // RTLD_NOLOAD loads nothing new but adds a reference to what is loaded, to be matched by one
    // FreeLibrary.
    void* handle = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    return handle ? new LoadedLibrary{handle} : nullptr;
}

void ReleaseLibraryLater(LibraryHandle hold)
{
    if (hold)
        PostToUiThread([hold] { FreeLibrary(hold); });
}

std::string LibraryError()
{
    return last_error;
}

} // namespace ostrel::platform
