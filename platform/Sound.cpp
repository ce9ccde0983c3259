// Sounds: .wav files through Qt Multimedia when an audio device exists.
#include "platform/Sound.h"

#include <mutex>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

#ifdef OSTREL_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace ostrel::platform {
namespace {
std::mutex observer_mutex;
std::function<void(const std::string&)> observer;

void Play(const std::string& path)
{
#ifdef OSTREL_HAVE_MULTIMEDIA
    // Playback is posted to the user-interface thread, so a caller gets its answer before the
    // sound starts.
    PostToUiThread([path] {
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        // One effect is created on the first sound and kept, since a local one would be destroyed
        // before its sound was heard; a new sound cuts off the one before.
        static QSoundEffect* effect = new QSoundEffect;
        effect->stop();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(Cp1252ToUtf8(path))));
        effect->play();
    });
#else
    (void)path;
#endif
}
} // namespace

void SetSoundObserver(std::function<void(const std::string& path)> o)
{
    std::lock_guard lock(observer_mutex);
    observer = std::move(o);
}

} // namespace ostrel::platform

using namespace ostrel::platform;

BOOL PlaySound(const char* path, void*, DWORD flags)
{
    if (!path)
        return FALSE;
    if (flags & SND_MEMORY)
        return FALSE;
    {
        // The observer runs with the lock held, so it must not call PlaySound or SetSoundObserver
        // itself.
        std::lock_guard lock(observer_mutex);
        if (observer) {
            observer(path);
            return TRUE;
        }
    }
    const std::string resolved = ResolveExistingPath(path);
    if (!FileExists(resolved))
        return FALSE;
    Play(resolved);
    return TRUE;
}

BOOL sndPlaySound(const char* path, UINT flags)
{
    // SND_MEMORY is masked out, so the path is taken as a file name: flags 0x0005 become 0x20001.
    return PlaySound(path, nullptr, SND_FILENAME | (flags & (SND_ASYNC | SND_NODEFAULT | SND_LOOP)));
}

BOOL MessageBeep(UINT)
{
    return TRUE;
}
