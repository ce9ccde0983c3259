#pragma once
// Sounds from .wav files. Without an audio device the program stays silent;
// a missing file is silence too, never an error box.
#include <functional>
#include <string>

#include "platform/WinTypes.h"

constexpr DWORD SND_SYNC = 0x0000;
constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_NODEFAULT = 0x0002;
constexpr DWORD SND_MEMORY = 0x0004;
constexpr DWORD SND_LOOP = 0x0008;
constexpr DWORD SND_NOSTOP = 0x0010;
constexpr DWORD SND_FILENAME = 0x00020000;

// Plays the .wav file `path` (Windows-1252); answers TRUE when the file exists.
BOOL PlaySound(const char* path, void* module, DWORD flags);
BOOL sndPlaySound(const char* path, UINT flags);
BOOL MessageBeep(UINT type);

namespace ostrel::platform {
// Tests observe the sounds asked for (path as given) without hearing them.
void SetSoundObserver(std::function<void(const std::string& path)> observer);
} // namespace ostrel::platform
