// The lock file "<model>.lock" beside an open model: it tells another instance that the model is
// in use, and by whom. The lock is the open handle (held without sharing), so it goes with the
// process even when the file is left behind.
#pragma once

#include <cstdint>

constexpr int32_t lock_holder_size = 256;

// Non-zero when another instance holds the model's lock; the holder's name (the text stored in
// the lock file, cut to lock_holder_size - 1) goes to holder, empty when there is none. 0 when the
// model is free or its lock is ours.
int32_t model_file_locked(const char* model_path, char* holder);

// Creates and holds the model's lock file with the user's name in it, releasing any lock held
// before. 1 on success, 0 when it cannot be created.
int32_t take_model_file_lock(const char* model_path);

// Closes and deletes the lock file we hold, if any, and forgets it.
void release_model_file_lock();
