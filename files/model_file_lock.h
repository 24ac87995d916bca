// The lock file "<model>.lock" beside an open model: it tells another instance that the model is
// in use, and by whom. The file is created exclusively and kept open for writing without sharing
// writes; that open handle, not the file, is the lock, so it goes with the process even when the
// file is left behind, and a file nobody holds is taken over.
#pragma once

#include "platform/windows.h"

#include <cstdint>

constexpr int32_t lock_holder_size = 768;   // owner text as read back, with its terminator
constexpr int32_t lock_owner_text_size = 751;
constexpr int32_t guid_text_size = 37;

struct lock_owner_text {
    char text[lock_owner_text_size];
    int32_t length;
};

// 1 when another instance holds the model's lock; its owner text (empty when unreadable) goes to
// holder when given. 0 when the model is free or its lock is ours. A stale lock file is deleted.
int32_t model_file_locked(const char* model_path, char* holder);

// The test behind model_file_locked; own_lock is the name of the lock this instance holds.
int32_t lock_held_by_other(const char* model_path, const char* own_lock);

// Reads the lock file's content (at most lock_holder_size - 1 bytes) into text; 1 when read.
int32_t read_model_lock_text(const char* model_path, char* text);

// Creates the lock file as a new hidden file holding the owner text; the handle, or
// INVALID_HANDLE_VALUE when it exists already or cannot be created.
HANDLE create_model_lock_file(const char* model_path);

// "Name (DOMAIN\account) at host since <month year> <time>", each part only when known.
void model_lock_owner_text(lock_owner_text* owner);

// Creates and holds the model's lock file, taking over a stale one; a lock held before is released
// once the new one is held. 1 on success, 0 when it cannot be created (nothing changes then).
int32_t take_model_file_lock(const char* model_path);

// Closes and deletes the lock file we hold. 0 when none was held or the handle cannot be closed
// (the lock is kept then), else whether the delete succeeded.
int32_t release_model_file_lock();

// The name of the lock file we hold, empty when none.
const char* own_model_lock_name();

// The text form of a new GUID: 36 lower-case characters in groups of 8-4-4-4-12, terminated.
void new_guid_text(char* text);
