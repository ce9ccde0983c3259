#pragma once
// The registry: two INI-style hives with the same key paths, machine-wide
// (/etc/xdg/Quenor/Gelvor.conf) and per-user ($XDG_CONFIG_HOME/Quenor/Gelvor.conf).
// A key path such as "Software\\Quenor\\Gelvor\\General" is one section of a
// hive's file; its values are integers (REG_DWORD) and texts (REG_SZ, which
// also carry reals). Names and texts are Windows-1252 like the rest of the
// system's texts; key paths and value names compare without regard to case.
#include <string>

#include "platform/WinTypes.h"

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

namespace ostrel::platform {

enum class RegistryHive { LocalMachine, CurrentUser };

// The file that holds a hive.
std::string RegistryHiveFile(RegistryHive hive);

// Points the machine-wide hive at another file (tests must never touch
// /etc/xdg); an empty path puts the real one back.
void SetMachineRegistryFile(const std::string& path);

struct RegistryValue {
    DWORD type = 0;     // REG_DWORD or REG_SZ
    DWORD number = 0;   // REG_DWORD
    std::string text;   // REG_SZ, Windows-1252
};

// One open key. Opening reads nothing yet: every query reads the hive's file
// and every write rewrites it whole through a same-folder temporary file.
class RegistryKey {
public:
    // Opens an existing key for reading; false when it is not there.
    bool Open(RegistryHive hive, const std::string& path);
    // Opens a key for reading and writing, creating it when missing. Fails
    // when the hive's file cannot be written (the machine-wide hive for an
    // ordinary user), as a key opened with write access on the device would.
    bool Create(RegistryHive hive, const std::string& path);
    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }

    // false when the key is not open or has no value of that name.
    bool QueryValue(const std::string& name, RegistryValue& value) const;
    // false when the key was not opened with Create or the file cannot be written.
    bool SetDword(const std::string& name, DWORD value);
    bool SetString(const std::string& name, const std::string& text);

private:
    bool SetValue(const std::string& name, const std::string& encoded);

    RegistryHive hive_ = RegistryHive::CurrentUser;
    std::string path_;
    bool open_ = false;
    bool writable_ = false;
};

} // namespace ostrel::platform
