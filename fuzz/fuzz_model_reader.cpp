// The foundation model file reader over any text.
#include "files/fnd_model_format.h"
#include "files/fnd_model_reader.h"
#include "files/read_log.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = fuzz_start();
    const std::string text = fuzz_text(data, size);
    begin_read_log((folder + "model.fnd").c_str());
    read_limit_reported = 0;
    fnd_model_file_values values;
    clear_fnd_model_file_values(&values);
    read_fnd_model_text(text.c_str(), &values, 1);
    return 0;
}
