// What every fuzz target needs: the model tables of a started program, a progress channel that
// shows nothing (no screen, no answers), and a scratch folder for the files a reader writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Once per process; returns the scratch folder (ending in '/').
const std::string& fuzz_start();

// The input as a zero-terminated text.
std::string fuzz_text(const uint8_t* data, size_t size);
