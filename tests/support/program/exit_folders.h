// Points the data folder and the scratch folder at a private folder for one test, so that the
// default files exit writes and the files it deletes stay out of the build tree.
#pragma once

#include <cstdio>
#include <cstring>

#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "tests/support/scratch_folder.h"

class exit_folders {
public:
    exit_folders()
    {
        std::memcpy(saved_data_, data_folder, sizeof data_folder);
        std::memcpy(saved_scratch_, program_settings.scratchpath, sizeof saved_scratch_);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
        std::snprintf(program_settings.scratchpath, sizeof program_settings.scratchpath, "%s/",
                      folder_.path().c_str());
    }
    ~exit_folders()
    {
        std::memcpy(data_folder, saved_data_, sizeof data_folder);
        std::memcpy(program_settings.scratchpath, saved_scratch_, sizeof saved_scratch_);
    }
    exit_folders(const exit_folders&) = delete;
    exit_folders& operator=(const exit_folders&) = delete;

    std::string operator/(const std::string& name) const { return folder_ / name; }

private:
    scratch_folder folder_;
    char saved_data_[sizeof data_folder];
    char saved_scratch_[sizeof program_settings.scratchpath];
};
