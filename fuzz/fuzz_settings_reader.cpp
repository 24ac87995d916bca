// The settings file reader over any text.
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_start();
    std::string text = fuzz_text(data, size);
    if (std::FILE* file = fmemopen(text.data(), text.size() + 1, "rb")) {
        read_settings_lines(file);
        std::fclose(file);
    }
    return 0;
}
