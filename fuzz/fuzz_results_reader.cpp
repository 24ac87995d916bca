// The foundation results file reader over any file beside a small model: three points, a plate, a
// beam, two combinations, a slab with a design strip and two free cuts, so that the sections the
// reader takes have rows to be read into. Run once with GRUNDO_FUZZ_SEED=<file> it writes the
// model's own results file there, a seed that passes the version, key and size checks.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "fuzz/fuzz_support.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"

namespace {

constexpr const char* key = "123456789012345";

const std::string& model_path()
{
    static const std::string path = [] {
        const std::string p = fuzz_start() + "model.fnd";
        if (std::FILE* file = std::fopen(p.c_str(), "wb")) {
            std::fputs("model\n", file);
            std::fclose(file);
        }
        return p;
    }();
    return path;
}

void small_model()
{
    model_path();  // allocates the tables first
    fnd_point_count = 3;
    fnd_plate_count = 1;
    fnd_beam_count = 1;
    fnd_LC_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        init_fnd_load_combination(&fnd_LC_data[k]);
        fnd_LC_data[k].solve = fnd_LC_data[k].solved = 1;
        fnd_LC_data[k].service = k;
    }
    fnd_slab_count = 1;
    fnd_strip_count = 1;
    init_design_strip(&fnd_strips[0]);
    fnd_strip_cuts[0].assign(2, design_cut{});
    free_design_cuts.assign(2, design_cut{});
    clear_fnd_results_store();
    fnd_results_for_combination(0);
    fnd_results_for_combination(1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    small_model();
    if (const char* seed = std::getenv("GRUNDO_FUZZ_SEED")) {
        if (write_fnd_results_file(model_path().c_str(), key))
            std::filesystem::copy_file(fnd_results_path(model_path().c_str()), seed,
                                       std::filesystem::copy_options::overwrite_existing);
        else
            std::fprintf(stderr, "no seed written\n");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    small_model();
    const std::string results = fnd_results_path(model_path().c_str());
    if (std::FILE* file = std::fopen(results.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    read_fnd_results_file(model_path().c_str(), key);
    return 0;
}
