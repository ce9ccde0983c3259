#include "platform/Registry.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/TextLines.h"

namespace ostrel::platform {
namespace {

// One lock for every hive: a write reads, changes and rewrites the whole file.
std::mutex registry_mutex;
std::string machine_file_override;

const char kMachineFile[] = "/etc/xdg/Quenor/Gelvor.conf";

bool SameName(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// "Software/Quenor\\\\Gelvor\\" -> "Software\\Quenor\\Gelvor", in UTF-8.
std::string NormalKeyPath(const std::string& path)
{
    std::string out;
    for (char c : Cp1252ToUtf8(path)) {
        if (c == '/')
            c = '\\';
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    if (!out.empty() && out.back() == '\\')
        out.pop_back();
    return out;
}

std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Reads a quoted text starting at `pos` (the opening quote); `pos` ends past
// the closing quote. false when the quote is not closed.
bool Unquote(const std::string& line, std::size_t& pos, std::string& out)
{
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '\\' && pos + 1 < line.size()) {
            out += line[++pos];
        } else if (c == '"') {
            ++pos;
            return true;
        } else {
            out += c;
        }
    }
    return false;
}

bool NeedsQuotes(const std::string& name)
{
    return name.empty() || name != TrimBlanks(name) || name.find_first_of("=\"") != std::string::npos
        || name[0] == '[' || name[0] == ';' || name[0] == '#';
}

std::string SectionOf(const std::string& line)
{
    std::string t = TrimBlanks(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return t.substr(1, t.size() - 2);
    return {};
}

bool IsSection(const std::string& line)
{
    std::string t = TrimBlanks(line);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

// Splits "name=value" (name possibly quoted); false for comments and blanks.
bool SplitValueLine(const std::string& line, std::string& name, std::string& value)
{
    std::string t = TrimBlanks(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || IsSection(t))
        return false;
    std::size_t pos = 0;
    if (t[0] == '"') {
        if (!Unquote(t, pos, name))
            return false;
        while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t'))
            ++pos;
        if (pos >= t.size() || t[pos] != '=')
            return false;
    } else {
        pos = t.find('=');
        if (pos == std::string::npos)
            return false;
        name = TrimBlanks(t.substr(0, pos));
    }
    value = TrimBlanks(t.substr(pos + 1));
    return true;
}

// "dword:12" is an integer, "..." a text; anything else written by hand is
// taken as a text as it stands.
RegistryValue DecodeValue(const std::string& stored)
{
    RegistryValue v;
    if (stored.size() > 6 && SameName(stored.substr(0, 6), "dword:")) {
        std::string digits = TrimBlanks(stored.substr(6));
        bool hex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
        char* end = nullptr;
        errno = 0;
        unsigned long long n = std::strtoull(digits.c_str(), &end, hex ? 16 : 10);
        if (errno == 0 && end && *end == '\0' && !digits.empty() && digits[0] != '-' && n <= 0xFFFFFFFFull) {
            v.type = REG_DWORD;
            v.number = static_cast<DWORD>(n);
            return v;
        }
    }
    v.type = REG_SZ;
    std::size_t pos = 0;
    if (!stored.empty() && stored[0] == '"' && Unquote(stored, pos, v.text) && pos == stored.size())
        v.text = Utf8ToCp1252(v.text);
    else
        v.text = Utf8ToCp1252(stored);
    return v;
}

bool LoadLines(const std::string& file, std::vector<std::string>& lines)
{
    lines.clear();
    std::string data;
    if (!ReadFileContents(Utf8ToCp1252(file), data))
        return errno == ENOENT || errno == ENOTDIR;
    lines = SplitLines(data);
    return true;
}

bool SaveLines(const std::string& file, const std::vector<std::string>& lines)
{
    std::string data;
    for (const std::string& line : lines)
        data += line + '\n';
    return ReplaceFileContents(Utf8ToCp1252(file), data);
}

// Index of the section line of `key`, or -1.
int FindSection(const std::vector<std::string>& lines, const std::string& key)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsSection(lines[i]) && SameName(TrimBlanks(SectionOf(lines[i])), key))
            return static_cast<int>(i);
    return -1;
}

// Index of the line of value `name` in the section starting at `section`,
// or -1; `stored_name` and `stored_value` get what the line holds.
int FindValue(const std::vector<std::string>& lines, int section, const std::string& name,
              std::string& stored_name, std::string& stored_value)
{
    for (std::size_t i = section + 1; i < lines.size() && !IsSection(lines[i]); ++i)
        if (SplitValueLine(lines[i], stored_name, stored_value) && SameName(stored_name, name))
            return static_cast<int>(i);
    return -1;
}

// The line after the last non-blank line of the section starting at `section`.
std::size_t EndOfSection(const std::vector<std::string>& lines, int section)
{
    std::size_t end = section + 1;
    for (std::size_t i = section + 1; i < lines.size() && !IsSection(lines[i]); ++i)
        if (!TrimBlanks(lines[i]).empty())
            end = i + 1;
    return end;
}

// Adds an empty section for `key` at the end, after a blank line; its index.
int AppendSection(std::vector<std::string>& lines, const std::string& key)
{
    if (!lines.empty() && !TrimBlanks(lines.back()).empty())
        lines.emplace_back();
    lines.push_back("[" + key + "]");
    return static_cast<int>(lines.size()) - 1;
}

bool KeyExists(const std::vector<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines) {
        if (!IsSection(line))
            continue;
        std::string section = TrimBlanks(SectionOf(line));
        if (SameName(section, key)
            || (section.size() > key.size() && section[key.size()] == '\\'
                && SameName(section.substr(0, key.size()), key)))
            return true;
    }
    return false;
}

// Loads a hive's lines; the index of the section of `key`, -1 when it is not
// there, -2 when the file cannot be read.
int LoadSection(const std::string& file, const std::string& key, std::vector<std::string>& lines)
{
    if (!LoadLines(file, lines))
        return -2;
    return FindSection(lines, key);
}

bool MakeFolders(const std::string& folder)
{
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos == folder.size() || folder[pos] == '/') {
            std::string part = folder.substr(0, pos);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

std::string FolderOfFile(const std::string& file)
{
    std::size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

} // namespace

std::string RegistryHiveFile(RegistryHive hive)
{
    if (hive == RegistryHive::LocalMachine) {
        std::lock_guard lock(registry_mutex);
        return machine_file_override.empty() ? kMachineFile : machine_file_override;
    }
    // XDG: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home ? home : "") + "/.config";
    }
    return folder + "/Quenor/Gelvor.conf";
}

void SetMachineRegistryFile(const std::string& path)
{
    std::lock_guard lock(registry_mutex);
    machine_file_override = path;
}

bool RegistryKey::Open(RegistryHive hive, const std::string& path)
{
    open_ = writable_ = false;
    std::string file = RegistryHiveFile(hive);
    std::string key = NormalKeyPath(path);
    std::lock_guard lock(registry_mutex);
    std::vector<std::string> lines;
    if (!LoadLines(file, lines) || !KeyExists(lines, key))
        return false;
    hive_ = hive;
    path_ = key;
    open_ = true;
    return true;
}

bool RegistryKey::Create(RegistryHive hive, const std::string& path)
{
    open_ = writable_ = false;
    std::string file = RegistryHiveFile(hive);
    std::string key = NormalKeyPath(path);
    if (key.empty())
        return false;
    std::lock_guard lock(registry_mutex);
    std::string folder = FolderOfFile(file);
    if (!MakeFolders(folder) || ::access(folder.c_str(), W_OK) != 0)
        return false;
    std::vector<std::string> lines;
    if (!LoadLines(file, lines))
        return false;
    if (FindSection(lines, key) < 0) {
        AppendSection(lines, key);
        if (!SaveLines(file, lines))
            return false;
    }
    hive_ = hive;
    path_ = key;
    open_ = writable_ = true;
    return true;
}

bool RegistryKey::QueryValue(const std::string& name, RegistryValue& value) const
{
    if (!open_)
        return false;
    std::string wanted = Cp1252ToUtf8(name);
    std::string file = RegistryHiveFile(hive_);
    std::lock_guard lock(registry_mutex);
    std::vector<std::string> lines;
    int section = LoadSection(file, path_, lines);
    std::string stored_name, stored_value;
    if (section < 0 || FindValue(lines, section, wanted, stored_name, stored_value) < 0)
        return false;
    value = DecodeValue(stored_value);
    return true;
}

bool RegistryKey::SetDword(const std::string& name, DWORD value)
{
    return SetValue(name, "dword:" + std::to_string(value));
}

bool RegistryKey::SetString(const std::string& name, const std::string& text)
{
    return SetValue(name, Quote(Cp1252ToUtf8(text)));
}

bool RegistryKey::SetValue(const std::string& name, const std::string& encoded)
{
    if (!open_ || !writable_)
        return false;
    std::string utf8_name = Cp1252ToUtf8(name);
    auto line_for = [&encoded](const std::string& n) { return (NeedsQuotes(n) ? Quote(n) : n) + "=" + encoded; };
    std::string file = RegistryHiveFile(hive_);
    std::lock_guard lock(registry_mutex);
    std::vector<std::string> lines;
    int section = LoadSection(file, path_, lines);
    if (section == -2)
        return false;
    if (section < 0)
        section = AppendSection(lines, path_);  // someone removed the key meanwhile: it is made again
    std::string stored_name, stored_value;
    int line = FindValue(lines, section, utf8_name, stored_name, stored_value);
    if (line >= 0)
        lines[line] = line_for(stored_name);  // the name keeps the case it was first written with
    else
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(EndOfSection(lines, section)), line_for(utf8_name));
    return SaveLines(file, lines);
}

} // namespace ostrel::platform
