// Playing a WAV through the desktop's sound: piped to "paplay" or "aplay", whichever is on PATH,
// when the machine has a sound server or device. Without one, or in test mode, nothing plays.
#pragma once

#include "platform/win_types.h"

#include <cstddef>

// Plays a whole WAV image; asynchronously returns at once (the data is copied), else after the
// player ends. False when nothing could play it.
bool plat_play_wav(const void* data, size_t size, bool asynchronous);
// The same for a WAV file.
bool plat_play_wav_file(const char* path, bool asynchronous);
