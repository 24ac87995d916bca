// Automatic saving and recovery after a crash.
#pragma once

#include <cstdint>

// At start-up: offers the autosave file a crash left behind; 1 when it recovered a model. For now
// nothing is saved automatically, so there is never one to offer.
int32_t autosave_recover();
