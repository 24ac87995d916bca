#include "sparse_solver/stiffness_file.h"

#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "settings/settings_file.h"
#include "sparse_solver/frame_dof_progress.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"

#include <bit>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>

// The file is a plain dump of the values, which is the documented layout only on a little-endian
// machine with 8-byte doubles.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(double) == 8);

namespace {

constexpr int32_t error_stiffness_not_saved = 2032;
constexpr int32_t error_stiffness_not_read = 2026;
// Values moved per read or write call.
constexpr int64_t chunk_values = int64_t{1} << 20;

// A decomposition that overflowed or divided by zero leaves exception flags set; start clean.
void reset_floating_point() { std::feclearexcept(FE_ALL_EXCEPT); }

int64_t file_length(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    int64_t length = -1;
    if (fseeko(file, 0, SEEK_END) == 0)
        length = static_cast<int64_t>(ftello(file));
    std::fclose(file);
    return length;
}

bool transfer(FILE* file, double* values, int64_t count, bool writing)
{
    for (int64_t done = 0; done < count;) {
        const size_t part = static_cast<size_t>(count - done < chunk_values ? count - done : chunk_values);
        const size_t moved = writing ? std::fwrite(values + done, sizeof(double), part, file)
                                     : std::fread(values + done, sizeof(double), part, file);
        if (moved != part)
            return false;
        done += static_cast<int64_t>(part);
    }
    return true;
}

}  // namespace

void stiffness_file_path(char* path, size_t size)
{
    std::snprintf(path, size, product_variant == 1 ? "%s__2dstf.tmp" : "%s__3dstf.tmp",
                  model_path_stem);
}

void write_stiffness_file(int32_t* ok)
{
    reset_floating_point();
    if (ok)
        *ok = 0;
    const int64_t terms = skyline_terms > 0 ? skyline_terms : 0;
    if (terms > 0 && !skyline_matrix)
        return;  // nothing decomposed to keep
    char path[700];
    stiffness_file_path(path, sizeof path);
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return;
    transfer(file, skyline_matrix, terms, true);
    std::fclose(file);
    if (file_length(path) == terms * static_cast<int64_t>(sizeof(double))) {
        if (ok)
            *ok = 1;
        return;
    }
    error_id = error_stiffness_not_saved;
    progress().pending_error();
}

void read_stiff()
{
    reset_floating_point();
    std::free(skyline_matrix);
    const int64_t terms = skyline_terms > 0 ? skyline_terms : 0;
    skyline_matrix = static_cast<double*>(std::malloc(static_cast<size_t>(terms) * sizeof(double) + 800));
    if (!skyline_matrix)
        alloc_failure_exit("read_stiff: stiff_matrix");
    char path[700];
    stiffness_file_path(path, sizeof path);
    FILE* file = std::fopen(path, "rb");
    bool read = false;
    if (file) {
        dof_status_text("Load the Stiffness Matrix...");
        dof_progress_position(0);
        read = transfer(file, skyline_matrix, terms, false);
        std::fclose(file);
    }
    if (read)
        return;
    error_id = error_stiffness_not_read;
    std::free(skyline_matrix);
    skyline_matrix = nullptr;
}
