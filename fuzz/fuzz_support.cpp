#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <filesystem>

#include "app/model_allocation.h"
#include "core/product_variant.h"
#include "core/progress.h"
#include "units/unit_factors.h"

namespace {

// Messages go nowhere: a fuzzed file only has to be read without harm.
class silent_channel : public progress_channel {
public:
    void begin_stage(int32_t) override {}
    void step() override {}
    void set_position(int32_t) override {}
    void set_range(int32_t) override {}
    void set_text(progress_line, const char*) override {}
    bool cancelled() override { return false; }
    void notice(const char*, const char*) override {}
    void warning(const char*, const char*) override {}
    void error(const char*, const char*) override {}
    void pending_error() override {}
};

}  // namespace

const std::string& fuzz_start()
{
    static silent_channel channel;
    static progress_scope scope(channel);
    static const std::string folder = [] {
        product_variant = 3;
        reset_unit_factors();
        startup_allocate_model();
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("grundo_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return folder;
}

std::string fuzz_text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
