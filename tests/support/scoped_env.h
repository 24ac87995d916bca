// Sets an environment variable for one scope; null unsets it.
#pragma once

#include <cstdlib>
#include <string>

struct scoped_env {
    std::string name;
    std::string old;
    bool had;
    scoped_env(const char* variable, const char* value) : name(variable)
    {
        const char* now = std::getenv(variable);
        had = now != nullptr;
        old = now ? now : "";
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    }
    ~scoped_env()
    {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};
