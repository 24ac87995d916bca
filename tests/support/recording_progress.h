// A progress channel for tests: no bar, never cancelled, and every message kept in order of
// kind, so a test can tell what the user was shown.
#pragma once

#include <string>
#include <vector>

#include "core/progress.h"

class recording_progress : public progress_channel {
public:
    void begin_stage(int32_t) override {}
    void step() override {}
    void set_position(int32_t) override {}
    void set_range(int32_t) override {}
    void set_text(progress_line, const char*) override {}
    bool cancelled() override { return false; }
    void notice(const char* text, const char*) override { notices.push_back(text); }
    void warning(const char* text, const char*) override { warnings.push_back(text); }
    void error(const char* text, const char*) override { errors.push_back(text); }
    void pending_error() override {}
    std::vector<std::string> notices;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};
