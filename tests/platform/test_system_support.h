// Helpers for the system tests: a scratch folder removed afterwards, small file helpers, and a
// second process (a fork) whose exit code carries its answer back.
#pragma once

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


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
