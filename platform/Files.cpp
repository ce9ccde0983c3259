#include "platform/FileHandle.h"
#include "platform/FileStamp.h"
#include "platform/Files.h"
#include "platform/UserFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Encoding.h"

namespace ostrel::platform {
namespace {

std::atomic<FileFaultHook> fault_hook{nullptr};

// AtomicFileWriter's temporary files: hidden, beside the file they replace.
constexpr const char* kTemporaryPrefix = ".ostrel-";

bool StepAllowed(const char* step, const std::string& path)
{
    FileFaultHook hook = fault_hook.load();
    return hook == nullptr || hook(step, path);
}

// A stream opened for reading and nothing else ("r", "rb").
bool OnlyReads(const char* mode)
{
    return mode[0] == 'r' && std::strchr(mode, '+') == nullptr;
}

// The fault hook's refused read: the stream gives the first half of the file,
// then fails with an I/O error, as a disk that stops answering would.
struct HalfRead {
    std::FILE* file;
    long left;
};

ssize_t ReadHalf(void* cookie, char* buffer, size_t size)
{
    auto* h = static_cast<HalfRead*>(cookie);
    if (h->left <= 0) {
        errno = EIO;
        return -1;
    }
    const std::size_t wanted = std::min<std::size_t>(size, static_cast<std::size_t>(h->left));
    const std::size_t n = std::fread(buffer, 1, wanted, h->file);
    h->left -= static_cast<long>(n);
    return static_cast<ssize_t>(n);
}

int CloseHalf(void* cookie)
{
    auto* h = static_cast<HalfRead*>(cookie);
    const int r = std::fclose(h->file);
    delete h;
    return r;
}

std::FILE* FailingHalfWay(std::FILE* f)
{
    struct stat st {};
    const long size = ::fstat(::fileno(f), &st) == 0 ? static_cast<long>(st.st_size) : 0;
    auto* h = new HalfRead{f, size / 2};
    std::FILE* cut = ::fopencookie(h, "rb", cookie_io_functions_t{ReadHalf, nullptr, nullptr, CloseHalf});
    if (cut == nullptr) {
        std::fclose(f);
        delete h;
        errno = EIO;
    }
    return cut;
}

// System paths are Windows-1252 and may use '\\'; the disk wants UTF-8 and '/'.
std::string ToDiskPath(const std::string& path)
{
    std::string p = Cp1252ToUtf8(path);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    return p;
}

std::string FolderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool IsDirectory(const std::string& disk_path)
{
    struct stat st {};
    return ::stat(disk_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& disk_path)
{
    struct stat st {};
    return ::stat(disk_path.c_str(), &st) == 0;
}

// Letter case in Windows-1252, as the device's file system folds it.
unsigned char FoldCase(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

// Two UTF-8 names without regard to case; names that are not Windows-1252
// text compare as they stand.
bool SameNameNoCase(const char* disk_name, const std::string& wanted)
{
    if (::strcasecmp(disk_name, wanted.c_str()) == 0)
        return true;
    std::string a = Utf8ToCp1252(disk_name);
    std::string b = Utf8ToCp1252(wanted);
    if (a.size() != b.size() || Cp1252ToUtf8(a) != disk_name || Cp1252ToUtf8(b) != wanted)
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Case-insensitive walk, one component at a time, on a disk path.
std::string ResolveDisk(const std::string& disk_path)
{
    if (disk_path.empty() || Exists(disk_path))
        return disk_path;
    std::string built = disk_path[0] == '/' ? "/" : "";
    std::size_t pos = disk_path[0] == '/' ? 1 : 0;
    while (pos <= disk_path.size()) {
        std::size_t next = disk_path.find('/', pos);
        std::string part = disk_path.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        if (!part.empty()) {
            std::string candidate = built + part;
            if (!Exists(candidate)) {
                std::string folder = built.empty() ? "." : built;
                DIR* dir = ::opendir(folder.c_str());
                bool found = false;
                if (dir) {
                    while (dirent* e = ::readdir(dir)) {
                        if (SameNameNoCase(e->d_name, part)) {
                            candidate = built + e->d_name;
                            found = true;
                            break;
                        }
                    }
                    ::closedir(dir);
                }
                // The rest is new (a file or folder about to be made): it
                // keeps its spelling below the part that exists.
                if (!found)
                    return built + disk_path.substr(pos);
            }
            built = candidate;
            if (next != std::string::npos)
                built += '/';
        }
        if (next == std::string::npos)
            break;
        pos = next + 1;
    }
    return built;
}

constexpr std::size_t kSuffixLength = 8;

std::string RandomSuffix()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t x = generator();
    std::string out;
    for (std::size_t i = 0; i < kSuffixLength; ++i) {
        out += digits[x % 36];
        x /= 36;
    }
    return out;
}

// The rename itself reaches the disk only when its folder is synced.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new temporary file beside `disk`, opened for writing; -1 when none can be made.
int CreateTemporaryBeside(const std::string& disk, std::string& temp)
{
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = FolderOf(disk) + "/" + kTemporaryPrefix + RandomSuffix();
        fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, std::string& data)
{
    data.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// The file a rewrite of `disk` replaces: a symbolic link is followed to its
// target (a relative one from the link's folder), so that the link stays and
// every project that shares the file sees the change. false for a ring of
// links or one that cannot be read.
bool FollowLinks(const std::string& disk, std::string& target)
{
    target = disk;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer)
            return false;
        const std::string next(buffer, static_cast<std::size_t>(n));
        target = next[0] == '/' ? next : FolderOf(target) + "/" + next;
    }
    errno = ELOOP;
    return false;
}

// A file the user may not write is not replaced through its folder either:
// that would overrule the mode that keeps it from being changed.
bool MayWrite(const std::string& target)
{
    struct stat st {};
    return ::stat(target.c_str(), &st) != 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Gives a new file the owner and mode of the file it replaces; false when
// the owner cannot be kept (a user may only give a file away to himself).
bool KeepOwnerAndMode(int fd, const struct stat& old)
{
    struct stat now {};
    bool owner = ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!owner)
        owner = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    // After the owner: a change of owner clears the set-id bits.
    ::fchmod(fd, old.st_mode & 07777);
    return owner;
}

// Copies the whole new content of `temp` over `target`, keeping the file
// itself (its other names, its owner). A failure writes the old bytes back.
bool OverwriteInPlace(const std::string& temp, const std::string& target, std::string& error)
{
    std::string old_data, new_data;
    const int from = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    const int to = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    bool ok = from >= 0 && to >= 0 && ReadAll(from, new_data) && ReadAll(to, old_data);
    if (from >= 0)
        ::close(from);
    if (!ok) {
        if (to >= 0)
            ::close(to);
        error = "cannot write " + target + " in place: " + std::strerror(errno);
        return false;
    }
    const bool allowed = StepAllowed("overwrite", target);
    const std::string_view written = allowed ? std::string_view(new_data)
                                             : std::string_view(new_data).substr(0, new_data.size() / 2);
    ok = ::lseek(to, 0, SEEK_SET) == 0 && WriteAll(to, written) && allowed &&
         ::ftruncate(to, static_cast<off_t>(new_data.size())) == 0 && ::fsync(to) == 0;
    if (!ok) {
        error = "cannot write " + target + " in place";
        if (!(::lseek(to, 0, SEEK_SET) == 0 && WriteAll(to, old_data) &&
              ::ftruncate(to, static_cast<off_t>(old_data.size())) == 0 && ::fsync(to) == 0))
            error += "; its old content could not be put back whole";
    }
    ::close(to);
    return ok;
}

// The note that a file with other names is being written in place: beside the
// temporary file that holds the whole new content, under its name and this
// ending, the target's own name and a line break. While it stands, a rewrite
// cut short is finished at the next opening from that temporary file, so the
// file ends whole with its new content under every name.
constexpr const char* kInPlaceNoteEnding = ".destino";

std::string InPlaceNote(const std::string& temp)
{
    return temp + kInPlaceNoteEnding;
}

bool WriteInPlaceNote(const std::string& temp, const std::string& target)
{
    const std::string note = InPlaceNote(temp);
    const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = WriteAll(fd, target.substr(target.rfind('/') + 1) + "\n") && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(note.c_str());
    else
        SyncFolder(FolderOf(temp));
    return ok;
}

// Finishes, from the temporary file it names, a write in place that was cut
// short; a note written only in part names nothing, and the file was not
// touched. Either way the note goes.
void FinishWriteInPlace(const std::string& note)
{
    const std::string temp = note.substr(0, note.size() - std::strlen(kInPlaceNoteEnding));
    std::string name;
    const int fd = ::open(note.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ReadAll(fd, name);
    if (fd >= 0)
        ::close(fd);
    struct stat st {};
    if (read && name.size() > 1 && name.back() == '\n' && name.find('/') == std::string::npos &&
        name.find('\0') == std::string::npos && ::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        name.pop_back();
        const std::string target = FolderOf(temp) + "/" + name;
        std::string error;
        if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            OverwriteInPlace(temp, target, error);
    }
    ::unlink(note.c_str());
}

} // namespace

namespace {
std::mutex program_path_mutex;
std::string program_path_override;
} // namespace

std::string ProgramPath()
{
    {
        std::lock_guard lock(program_path_mutex);
        if (!program_path_override.empty())
            return program_path_override;
    }
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    return Utf8ToCp1252(std::string(buffer, static_cast<std::size_t>(n)));
}

void SetProgramPath(const std::string& path)
{
    std::lock_guard lock(program_path_mutex);
    program_path_override = path;
}

std::string ProgramFolder()
{
    const std::string path = ProgramPath();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string UserDataFolder()
{
    // XDG: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (data && data[0] == '/') {
        folder = data;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return {};
        folder = std::string(home) + "/.local/share";
    }
    folder += "/Quenor/Gelvor/";
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        if (!FolderExists(step))
            CreateFolder(step);
    }
    return FolderExists(folder) ? folder : std::string();
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return {};
    std::string folder = Utf8ToCp1252(home);
    if (folder.back() != '/')
        folder += '/';
    return FolderExists(folder) ? folder : std::string();
}

std::string ResolveExistingPath(const std::string& path)
{
    return Utf8ToCp1252(ResolveDisk(ToDiskPath(path)));
}

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    std::FILE* f = std::fopen(ResolveDisk(ToDiskPath(path)).c_str(), mode);
    if (f != nullptr && OnlyReads(mode) && !StepAllowed("read", path))
        return FailingHalfWay(f);
    return f;
}

bool FileExists(const std::string& path)
{
    std::string disk = ResolveDisk(ToDiskPath(path));
    return Exists(disk) && !IsDirectory(disk);
}

bool FolderExists(const std::string& path)
{
    return IsDirectory(ResolveDisk(ToDiskPath(path)));
}

bool CreateFolder(const std::string& path)
{
    return ::mkdir(ResolveDisk(ToDiskPath(path)).c_str(), 0777) == 0;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(ResolveDisk(ToDiskPath(path)).c_str()) == 0;
}

bool RemoveFolder(const std::string& path)
{
    return ::rmdir(ResolveDisk(ToDiskPath(path)).c_str()) == 0;
}

bool RenamePath(const std::string& from, const std::string& to)
{
    std::string source = ResolveDisk(ToDiskPath(from));
    // The target's folders as they are on disk, its own name as written, so
    // that a rename may change the case of a name.
    std::string written = ToDiskPath(to);
    std::size_t slash = written.find_last_of('/');
    std::string target =
        slash == std::string::npos ? written : ResolveDisk(written.substr(0, slash + 1)) + written.substr(slash + 1);
    // A target that differs from the source only in case is the same name
    // on the device's file system, so the rename may go ahead.
    std::string existing = ResolveDisk(target);
    struct stat source_st {};
    struct stat target_st {};
    if (::stat(existing.c_str(), &target_st) == 0
        && !(::stat(source.c_str(), &source_st) == 0 && source_st.st_ino == target_st.st_ino
             && source_st.st_dev == target_st.st_dev)) {
        errno = EEXIST;
        return false;
    }
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the no-replace flag: the check above has to do.
    if (errno == EINVAL || errno == ENOSYS)
        return std::rename(source.c_str(), target.c_str()) == 0;
    return false;
}

bool FreeDiskSpace(const std::string& folder, std::uint64_t& bytes)
{
    struct statvfs info {};
    if (statvfs(ResolveExistingPath(folder.empty() ? "." : folder).c_str(), &info) != 0)
        return false;
    bytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    return true;
}

bool CopyFileTo(const std::string& from, const std::string& to, bool overwrite)
{
    if (!overwrite && FileExists(to))
        return false;
    std::string data;
    if (!ReadFileContents(from, data))
        return false;
    return ReplaceFileContents(to, data);
}

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern, bool folders)
{
    std::vector<std::string> names;
    std::string disk = ResolveDisk(ToDiskPath(folder));
    DIR* dir = ::opendir(disk.empty() ? "." : disk.c_str());
    if (!dir)
        return names;
    std::string pat = ToDiskPath(pattern);
    if (pat == "*.*")
        pat = "*";
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (::fnmatch(pat.c_str(), e->d_name, FNM_CASEFOLD) != 0)
            continue;
        if (IsDirectory(disk + "/" + e->d_name) != folders)
            continue;
        names.push_back(Utf8ToCp1252(e->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

char* ReadTextLine(char* buffer, int size, std::FILE* stream)
{
    if (!std::fgets(buffer, size, stream))
        return nullptr;
    std::size_t n = std::strlen(buffer);
    if (n >= 2 && buffer[n - 2] == '\r' && buffer[n - 1] == '\n') {
        buffer[n - 2] = '\n';
        buffer[n - 1] = '\0';
    } else if (n >= 1 && buffer[n - 1] == '\r') {
        // The piece ended between the two bytes of a line break.
        int next = std::fgetc(stream);
        if (next == '\n')
            buffer[n - 1] = '\n';
        else if (next != EOF)
            std::ungetc(next, stream);
    }
    return buffer;
}

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    Abort();
}

std::FILE* AtomicFileWriter::Open(const char* mode)
{
    Abort();
    std::string disk = ResolveDisk(ToDiskPath(path_));
    if (!StepAllowed("create", disk)) {
        error_ = "cannot create a temporary file beside " + path_;
        return nullptr;
    }
    if (!FollowLinks(disk, target_)) {
        error_ = std::string("cannot follow the links of ") + path_ + ": " + std::strerror(errno);
        return nullptr;
    }
    if (!MayWrite(target_)) {
        error_ = std::string("may not write ") + path_ + ": " + std::strerror(errno);
        return nullptr;
    }
    // Created like any new file (0666 less the umask); the owner and mode of
    // a file being replaced are copied over at commit.
    std::string templ;
    const int fd = CreateTemporaryBeside(target_, templ);
    if (fd < 0) {
        error_ = std::string("cannot create a temporary file beside ") + path_ + ": " + std::strerror(errno);
        return nullptr;
    }
    stream_ = ::fdopen(fd, mode);
    if (!stream_) {
        ::close(fd);
        ::unlink(templ.c_str());
        error_ = std::string("cannot open a temporary file: ") + std::strerror(errno);
        return nullptr;
    }
    temp_path_ = templ;
    return stream_;
}

bool AtomicFileWriter::Commit()
{
    if (!stream_) {
        if (error_.empty())
            error_ = "nothing to commit";
        return false;
    }
    std::string disk = ResolveDisk(ToDiskPath(path_));
    bool ok = StepAllowed("write", disk) && std::fflush(stream_) == 0 && !std::ferror(stream_);
    if (!ok)
        error_ = "cannot write " + path_;
    if (ok && !(StepAllowed("sync", disk) && ::fsync(::fileno(stream_)) == 0)) {
        ok = false;
        error_ = "cannot write " + path_ + " to disk";
    }
    // A rename would split a file with other names from them, and would give
    // it the writer as owner when it cannot take the old one.
    bool in_place = false;
    struct stat old {};
    if (ok && ::stat(target_.c_str(), &old) == 0)
        in_place = !KeepOwnerAndMode(::fileno(stream_), old) || old.st_nlink > 1;
    if (std::fclose(stream_) != 0 && ok) {
        ok = false;
        error_ = "cannot close " + path_;
    }
    stream_ = nullptr;
    if (ok && !StepAllowed("rename", disk)) {
        ok = false;
        error_ = "cannot replace " + path_;
    }
    if (ok && in_place) {
        ok = WriteInPlaceNote(temp_path_, target_);
        if (!ok)
            error_ = "cannot write " + path_ + " in place: " + std::strerror(errno);
        ok = ok && OverwriteInPlace(temp_path_, target_, error_);
        ::unlink(InPlaceNote(temp_path_).c_str());
    } else if (ok && std::rename(temp_path_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error_ = "cannot replace " + path_;
    }
    if (ok && !in_place)
        SyncFolder(FolderOf(target_));
    else
        ::unlink(temp_path_.c_str());
    temp_path_.clear();
    return ok;
}

void AtomicFileWriter::Abort()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temp_path_.empty()) {
        ::unlink(temp_path_.c_str());
        temp_path_.clear();
    }
}

bool ReplaceFileContents(const std::string& path, std::string_view data, std::string* error)
{
    AtomicFileWriter writer(path);
    std::FILE* f = writer.Open();
    bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size() && writer.Commit();
    if (!ok && error)
        *error = writer.Error();
    return ok;
}

namespace {

struct GroupMember {
    std::string disk;
    std::string temp;    // the new content, until it is renamed into place
    std::string backup;  // the old file under a second name, while the group is replaced
    bool moved = false;     // the old file was renamed away, not linked
    bool replaced = false;  // the new content stands at `disk`
};

// Puts every target of the group back as it was and removes what the group made.
void RollBack(std::vector<GroupMember>& group)
{
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        if (!it->backup.empty() && (it->replaced || it->moved))
            ::rename(it->backup.c_str(), it->disk.c_str());
        else if (it->replaced)
            ::unlink(it->disk.c_str());
        else if (!it->backup.empty())
            ::unlink(it->backup.c_str());
        if (!it->temp.empty() && !it->replaced)
            ::unlink(it->temp.c_str());
    }
}

} // namespace

bool ReplaceFilesTogether(const std::vector<std::pair<std::string, std::string>>& files, std::string* error)
{
    std::vector<GroupMember> group;
    auto fail = [&](const std::string& why) {
        RollBack(group);
        if (error)
            *error = why;
        return false;
    };
    // Every new content on disk beside its target first.
    for (const auto& [path, data] : files) {
        GroupMember m;
        const std::string disk = ResolveDisk(ToDiskPath(path));
        if (!StepAllowed("create", disk))
            return fail("cannot create a temporary file beside " + path);
        if (!FollowLinks(disk, m.disk))
            return fail("cannot follow the links of " + path);
        if (!MayWrite(m.disk))
            return fail("may not write " + path);
        const int fd = CreateTemporaryBeside(m.disk, m.temp);
        if (fd < 0)
            return fail("cannot create a temporary file beside " + path + ": " + std::strerror(errno));
        group.push_back(m);
        struct stat st {};
        if (::stat(m.disk.c_str(), &st) == 0 && (!KeepOwnerAndMode(fd, st) || st.st_nlink > 1)) {
            ::close(fd);
            return fail(path + " has other names or another owner: it is not replaced by a group");
        }
        bool ok = StepAllowed("write", m.disk) && WriteAll(fd, data);
        ok = ok && StepAllowed("sync", m.disk) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (!ok)
            return fail("cannot write " + path);
    }
    // The old files stay reachable under a second name until the group stands.
    // A hard link keeps the old file in place meanwhile; a file system without
    // links gets it renamed away, and back on a failure.
    for (GroupMember& m : group) {
        if (!Exists(m.disk))
            continue;
        std::string backup;
        const int fd = CreateTemporaryBeside(m.disk, backup);
        if (fd < 0)
            return fail("cannot keep the old " + m.disk);
        ::close(fd);
        ::unlink(backup.c_str());
        if (::link(m.disk.c_str(), backup.c_str()) == 0) {
            m.backup = backup;
        } else if (::rename(m.disk.c_str(), backup.c_str()) == 0) {
            m.backup = backup;
            m.moved = true;
        } else {
            return fail("cannot keep the old " + m.disk);
        }
    }
    for (GroupMember& m : group) {
        if (!StepAllowed("rename", m.disk) || std::rename(m.temp.c_str(), m.disk.c_str()) != 0)
            return fail("cannot replace " + m.disk);
        m.replaced = true;
    }
    for (GroupMember& m : group) {
        if (!m.backup.empty())
            ::unlink(m.backup.c_str());
        SyncFolder(FolderOf(m.disk));
    }
    return true;
}

bool AppendFileContents(const std::string& path, std::string_view data)
{
    const std::string disk = ResolveDisk(ToDiskPath(path));
    const bool existed = Exists(disk);
    int fd = ::open(disk.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    const bool allowed = StepAllowed("append", disk);
    const std::size_t size = allowed ? data.size() : data.size() / 2;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data.data() + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    bool ok = allowed && written == size && ::fsync(fd) == 0;
    if (!ok && ::ftruncate(fd, st.st_size) == 0)
        ::fsync(fd);
    ok = ::close(fd) == 0 && ok;
    if (!ok && !existed)
        ::unlink(disk.c_str());
    return ok;
}

bool ReadFileContents(const std::string& path, std::string& data)
{
    FileHandle f(path, "rb");
    if (!f)
        return false;
    data.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.Get())) > 0)
        data.append(buffer, n);
    return !std::ferror(f.Get());
}

bool FileModificationTime(const std::string& path, std::int64_t& nanoseconds)
{
    struct stat st {};
    if (::stat(ResolveDisk(ToDiskPath(path)).c_str(), &st) != 0)
        return false;
    nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

bool GetFileStamp(const std::string& path, FileStamp& stamp)
{
    struct stat st {};
    if (::stat(ResolveDisk(ToDiskPath(path)).c_str(), &st) != 0)
        return false;
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

std::string RewriteFolder(const std::string& path)
{
    std::string target;
    if (!FollowLinks(ResolveDisk(ToDiskPath(path)), target))
        target = ResolveDisk(ToDiskPath(path));
    return Utf8ToCp1252(FolderOf(target));
}

namespace {

// Files are hashed in blocks of this size, so that a version is the same
// however the reads come.
constexpr std::size_t kHashBlock = 65536;

// A 64-bit hash of a file's bytes; false when it cannot be read.
bool HashFile(const std::string& disk, std::uint64_t& hash)
{
    const int fd = ::open(disk.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::vector<char> block(kHashBlock);
    hash = 0xcbf29ce484222325ULL;
    bool ok = true;
    for (bool end = false; !end && ok;) {
        std::size_t filled = 0;
        while (filled < block.size()) {
            const ssize_t n = ::read(fd, block.data() + filled, block.size() - filled);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0) {
                end = true;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        const std::uint64_t h = std::hash<std::string_view>{}(std::string_view(block.data(), filled));
        hash = (hash ^ h) * 0x100000001b3ULL;
    }
    ::close(fd);
    return ok;
}

} // namespace

bool TakeFileVersion(const std::string& path, FileVersion& version)
{
    const std::string disk = ResolveDisk(ToDiskPath(path));
    // A file written meanwhile is taken again, so that stamp and hash agree.
    for (int attempt = 0; attempt < 3; ++attempt) {
        version = FileVersion{};
        version.exists = GetFileStamp(path, version.stamp);
        if (!version.exists)
            return true;
        if (!HashFile(disk, version.hash))
            return false;
        FileStamp after;
        if (GetFileStamp(path, after) && after == version.stamp)
            return true;
    }
    return true;
}

bool FileStillAt(const std::string& path, const FileVersion& version)
{
    FileStamp now;
    const bool exists = GetFileStamp(path, now);
    if (exists != version.exists)
        return false;
    if (!exists || now == version.stamp)
        return true;
    std::uint64_t hash = 0;
    return now.size == version.stamp.size && HashFile(ResolveDisk(ToDiskPath(path)), hash) && hash == version.hash;
}

int RemoveLeftoverTemporaryFiles(const std::string& folder)
{
    const std::string disk = ResolveDisk(ToDiskPath(folder));
    DIR* dir = ::opendir(disk.empty() ? "." : disk.c_str());
    if (!dir)
        return 0;
    const std::size_t prefix = std::strlen(kTemporaryPrefix);
    const std::string base = disk.empty() ? std::string(".") : disk;
    // Writes in place cut short are finished first, from their temporary files.
    const std::size_t note_length = prefix + kSuffixLength + std::strlen(kInPlaceNoteEnding);
    std::vector<std::string> notes;
    while (dirent* e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, kTemporaryPrefix, prefix) == 0 && std::strlen(e->d_name) == note_length &&
            std::strcmp(e->d_name + prefix + kSuffixLength, kInPlaceNoteEnding) == 0)
            notes.push_back(base + "/" + e->d_name);
    }
    for (const std::string& note : notes)
        FinishWriteInPlace(note);
    ::rewinddir(dir);
    int removed = 0;
    while (dirent* e = ::readdir(dir)) {
        // The writer's names: the prefix and its random suffix.
        if (std::strncmp(e->d_name, kTemporaryPrefix, prefix) != 0 || std::strlen(e->d_name) != prefix + kSuffixLength)
            continue;
        const std::string path = base + "/" + e->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

void SetFileFaultHook(FileFaultHook hook)
{
    fault_hook.store(hook);
}

} // namespace ostrel::platform
