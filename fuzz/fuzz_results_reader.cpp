// The foundation results file reader over any file beside an empty model.
#include <cstdio>

#include "files/fnd_results_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string model = fuzz_start() + "model.fnd";
    const std::string results = fnd_results_path(model.c_str());
    if (std::FILE* file = std::fopen(results.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    read_fnd_results_file(model.c_str(), "123456789012345");
    return 0;
}
