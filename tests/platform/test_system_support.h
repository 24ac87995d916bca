// Helpers for the system tests: a scratch folder removed afterwards, small file helpers, and a
// second process (a fork) whose exit code carries its answer back.
#pragma once

#include "tests/support/files.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

inline bool path_exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// Runs `body` in a forked copy of this process and returns its exit code (-1 when it did not
// exit normally). The child leaves with _exit, so nothing of the parent's is torn down twice.
inline int exit_code_of_child(const std::function<int()>& body)
{
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
