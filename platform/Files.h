#pragma once
// Files and folders. Paths use '/' and are UTF-8 on disk; the system's code
// hands them in Windows-1252 and the conversion happens here.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel::platform {

// The running program's own file, Windows-1252.
std::string ProgramPath();
// From now on ProgramPath answers `path` (empty: the real file again), so
// that a test runs the program's start-up from a program folder of its own.
void SetProgramPath(const std::string& path);
// The folder of the running program, ending in '/'.
std::string ProgramFolder();

// Projects come from a case-insensitive file system: when `path` does not
// exist as written, each part of it that exists under another case (folder
// by folder, Windows-1252 letters included) is answered as it is on disk;
// the parts that do not exist stay as written. Every function here that
// takes a path looks it up this way, writers too, so that "PUNTOS.PUN"
// replaces an existing "puntos.pun" instead of making a second file.
std::string ResolveExistingPath(const std::string& path);

// fopen with the system's path conventions (Windows-1252 names, '\\' accepted
// as a separator, case-insensitive lookup).
std::FILE* OpenFile(const std::string& path, const char* mode);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
bool CreateFolder(const std::string& path);
bool RemoveFile(const std::string& path);
bool RemoveFolder(const std::string& path);  // empty folders only
// Renames or moves a file or folder; refuses to replace an existing target,
// so that a rename never destroys another file.
bool RenamePath(const std::string& from, const std::string& to);
// Copies a file through AtomicFileWriter; with `overwrite` false an existing
// target is refused and left alone.
bool CopyFileTo(const std::string& from, const std::string& to, bool overwrite);
// Bytes of the file system holding `folder` that an unprivileged user may
// still fill; false when the system cannot say.
bool FreeDiskSpace(const std::string& folder, std::uint64_t& bytes);

// Names (not paths) of the entries of `folder` matching a pattern with '*'
// and '?' compared without regard to case ("*.*" matches every name), sorted
// without regard to case; folders only when `folders`.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern,
                                    bool folders = false);

// fgets as a text-mode stream of the system's files reads it: a line ending
// "\r\n" (files written on the device) comes back ending "\n". Same result
// and end-of-file behaviour as fgets otherwise.
char* ReadTextLine(char* buffer, int size, std::FILE* stream);

// Rewrites a file so that a failure at any step leaves the old file whole:
// the new content goes to a temporary file in the same folder, is flushed to
// disk and renamed over the original.
// - A symbolic link is written through: the file replaced is its target, and
//   the temporary file goes beside the target, so the link stays a link.
// - An existing file the user may not write is refused (the writer's Error()
//   says so) and left as it is, as a write in place would be refused.
// - The replaced file keeps its mode and its owner. A file with other names
//   (hard links), or one whose owner the new file could not take, is written
//   in place instead, once its whole new content is on disk beside it, so
//   that every name sees the change; a failure there puts the old bytes back.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();  // abandons the temporary file unless committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The stream to write the new content to; nullptr when the temporary file
    // cannot be created (Error() says why).
    std::FILE* Open(const char* mode = "wb");
    // Flushes, syncs and renames over the target. false on any failure, with
    // the original untouched and the temporary file removed.
    bool Commit();
    void Abort();
    const std::string& Error() const { return error_; }

private:
    std::string path_;
    std::string target_;  // the file on disk that is replaced: path_, its links followed
    std::string temp_path_;
    std::FILE* stream_ = nullptr;
    std::string error_;
};

// Writes `data` as the whole new content of `path` through AtomicFileWriter.
bool ReplaceFileContents(const std::string& path, std::string_view data, std::string* error = nullptr);

// Replaces several files as one: every new content is written and flushed
// beside its target first, then all are renamed into place. A failure at any
// step puts back every file already replaced, so the targets are either all
// new or all as they were (a set of files that must agree, such as the parts
// of a shapefile). The fault hook sees each file's steps as for a rewrite.
// Links and modes as for AtomicFileWriter, except that a file with other
// names, or whose owner could not be kept, is refused: a group is replaced
// by renames only, so that it can be put back whole.
bool ReplaceFilesTogether(const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* error = nullptr);

// Appends `data` to a file (created when missing) and flushes it to disk. A
// failure, such as a full disk, leaves the file as it was: no torn record at
// its end, and no new empty file.
bool AppendFileContents(const std::string& path, std::string_view data);

// Reads a whole file; false when it cannot be opened or read.
bool ReadFileContents(const std::string& path, std::string& data);

// The file's last modification, in nanoseconds since the epoch; false when
// it does not exist.
bool FileModificationTime(const std::string& path, std::int64_t& nanoseconds);

// The folder a rewrite of `path` writes its temporary file in: the folder
// of the file a symbolic link leads to, else the path's own folder.
std::string RewriteFolder(const std::string& path);

// Removes from `folder` the temporary files that AtomicFileWriter leaves when
// a rewrite is cut short (the program killed, the power gone); answers how
// many were removed. A file with other names that was being written in place
// is first finished from its whole new content, so that it is not left part
// written. Only for when no rewrite of the program is under way.
int RemoveLeftoverTemporaryFiles(const std::string& folder);

// Test seam for interrupted rewrites: when set, the writer asks it before each
// step ("create", "write", "sync", "rename") and fails that step if it answers
// false; a write in place asks for "overwrite" and, refused, writes half the
// new content and fails as on a full disk; an append asks for "append" and,
// refused, writes half its data and fails as on a full disk. A file opened only for reading asks for "read"
// and, refused, reads its first half and then fails with an I/O error.
using FileFaultHook = bool (*)(const char* step, const std::string& path);
void SetFileFaultHook(FileFaultHook hook);

} // namespace ostrel::platform
