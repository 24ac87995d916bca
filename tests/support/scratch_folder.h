// A private folder under /tmp for one test, removed with all it holds (read-only entries too)
// when the test ends.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>

class scratch_folder {
public:
    scratch_folder()
    {
        std::string pattern = "/tmp/grundo-test-XXXXXX";
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~scratch_folder() { nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS); }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    static int remove_entry(const char* path, const struct stat*, int, struct FTW*)
    {
        chmod(path, 0700); // read-only files and folders go too
        remove(path);
        return 0;
    }
    std::string path_;
};
