// PlaySound. Headless there is nothing to hear: a sound that exists is recorded as a "sound"
// event so that tests see what the program asked for. Real playback comes with the desktop.
#include "platform/resources.h"

#include "platform/internal/bridge.h"
#include "platform/internal/resource_internal.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "platform/system.h"

#include <sys/stat.h>

namespace {

bool is_regular_file(const char* path)
{
    std::string resolved = plat_resolve_path(path);
    struct stat status {};
    return !resolved.empty() && stat(resolved.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The name as the event shows it: a resource number as "#123", like the numeric name form.
std::string event_text(LPCSTR sound)
{
    return IS_INTRESOURCE(sound) ? "#" + std::to_string(LOWORD(sound)) : std::string(sound);
}

}  // namespace

BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags)
{
    if (!sound || (flags & SND_PURGE)) {
        plat_log_event("sound", "");
        return TRUE;
    }
    bool found = false;
    const plat_raw_resource* wave = nullptr;
    if ((flags & SND_RESOURCE) == SND_RESOURCE)
        found = (wave = plat_find_raw(module, "WAVE", sound)) != nullptr;
    else if (!IS_INTRESOURCE(sound) && !(flags & SND_MEMORY))
        found = is_regular_file(sound);
    if (!found) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    plat_log_event("sound", event_text(sound).c_str());
    bool asynchronous = (flags & SND_ASYNC) != 0;
    if (wave)
        plat_play_wav(wave->data, wave->size, asynchronous);
    else
        plat_play_wav_file(plat_resolve_path(sound).c_str(), asynchronous);
    return TRUE;
}
