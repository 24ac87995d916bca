#include "sparse_test_matrices.h"

#include "core/error_state.h"
#include "core/message_pump.h"
#include "sparse_solver/out_of_core.h"
#include "sparse_solver/spooles_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A factorized context over the elements in the given storage mode; `shift` factors K - shift*I.
spx_context* factorized(int32_t n, const std::vector<test_element>& elements, int32_t mode, double shift = 0.0,
                        int32_t* status = nullptr)
{
    spx_context* context = assembled_context(n, elements);
    context->storage_mode = mode;
    EXPECT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), 0);
    std::vector<double> ones(size_t(n), 1.0);
    std::vector<int32_t> list(size_t(n) + 1);
    int32_t count = 0;
    int32_t result = spx_factorize(context, shift, shift != 0.0 ? ones.data() : nullptr, 0, count, list.data(), 0,
                                   nullptr);
    if (status)
        *status = result;
    else
        EXPECT_EQ(result, 0);
    return context;
}

void release(spx_context* context)
{
    ooc_release(context);
    spx_free(context);
}

// Blocks still held by the front matrix's upper hash.
int32_t blocks_in_memory(const spx_context* context)
{
    int32_t count = 0;
    I2Ohash* hash = context->front_matrix->upperhash;
    for (int list = 0; hash && list < hash->nlist; ++list)
        for (I2OP* node = hash->heads[list]; node; node = node->next)
            count += node->value2 != nullptr;
    return count;
}

std::vector<double> loads(int32_t n, int32_t count)
{
    std::vector<double> rhs(size_t(n) * size_t(count));
    for (int32_t k = 0; k < count; ++k)
        for (int32_t i = 0; i < n; ++i)
            rhs[size_t(k) * size_t(n) + size_t(i)] = std::sin(0.37 * (i + 1) * (k + 1)) + (i == k ? 2.0 : 0.0);
    return rhs;
}

// Loads in the caller's numbering, moved to the new numbering; the solution comes back in the
// caller's numbering.
std::vector<double> solved(spx_context* context, const std::vector<double>& rhs, int32_t count,
                           int32_t expected = 0)
{
    int32_t n = context->equation_count;
    const int* old_to_new = IV_entries(context->old_to_new);
    std::vector<double> permuted(rhs.size());
    for (int32_t k = 0; k < count; ++k)
        for (int32_t i = 0; i < n; ++i)
            permuted[size_t(k * n + old_to_new[i])] = rhs[size_t(k * n + i)];
    EXPECT_EQ(spx_solve(context, permuted.data(), count, 1, 0, nullptr), expected);
    return permuted;
}

// A scratch folder the context's private files are made in, checked empty afterwards.
struct scratch_folder {
    fs::path path;
    std::string saved;
    bool had_saved = false;
    scratch_folder()
    {
        path = fs::temp_directory_path() / ("ooc_test_" + std::to_string(getpid()));
        fs::create_directories(path);
        if (const char* old = std::getenv("TMPDIR")) {
            saved = old;
            had_saved = true;
        }
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~scratch_folder()
    {
        if (had_saved)
            setenv("TMPDIR", saved.c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::remove_all(path);
    }
    bool empty() const { return fs::is_empty(path); }
};

}  // namespace

// The paged factor gives the in-memory solution to round-off, for several loads at once.
TEST(OutOfCore, PagedSolveMatchesInMemoryLaplacian)
{
    struct grid {
        int32_t nx, ny;
    };
    // The larger grid is ordered by nested dissection and has many fronts.
    for (grid g : {grid{7, 5}, grid{40, 30}}) {
        SCOPED_TRACE(g.nx * g.ny);
        int32_t n = g.nx * g.ny;
        std::vector<test_element> elements = laplacian_grid(g.nx, g.ny);
        scratch_folder folder;
        spx_context* paged = factorized(n, elements, spx_mode_paged);
        spx_context* memory = factorized(n, elements, spx_mode_in_memory);
        ASSERT_TRUE(ooc_factor_is_paged(paged));
        EXPECT_FALSE(ooc_factor_is_paged(memory));
        EXPECT_EQ(memory->lower_block_file, nullptr);  // a factor kept in memory opens no files
        EXPECT_EQ(blocks_in_memory(paged), 0);
        EXPECT_TRUE(folder.empty());  // the files have no names on disk

        constexpr int32_t count = 3;
        std::vector<double> rhs = loads(n, count);
        std::vector<double> x = solved(paged, rhs, count);
        std::vector<double> reference = solved(memory, rhs, count);
        for (int32_t k = 0; k < count; ++k) {
            std::vector<double> column(x.begin() + k * n, x.begin() + (k + 1) * n);
            std::vector<double> residual = multiply(n, elements, column);
            for (int32_t i = 0; i < n; ++i) {
                EXPECT_NEAR(x[size_t(k * n + i)], reference[size_t(k * n + i)], 1e-10);
                EXPECT_NEAR(residual[size_t(i)], rhs[size_t(k * n + i)], 1e-9);
            }
        }
        // Blocks read for a solve are released again; a second solve reads them anew.
        EXPECT_EQ(blocks_in_memory(paged), 0);
        EXPECT_EQ(solved(paged, rhs, count), x);
        release(paged);
        release(memory);
    }
}

// Springs k_i = i in series from the ground, unit tip load: u_i = sum_{j<=i} 1/j.
TEST(OutOfCore, PagedSpringChainMatchesFlexibilitySum)
{
    constexpr int32_t n = 60;
    std::vector<test_element> elements;
    for (int32_t i = 0; i < n; ++i)
        elements.push_back(spring(i - 1, i, double(i + 1)));
    scratch_folder folder;
    spx_context* context = factorized(n, elements, spx_mode_paged);
    ASSERT_TRUE(ooc_factor_is_paged(context));
    std::vector<double> rhs(n, 0.0);
    rhs[n - 1] = 1.0;
    std::vector<double> u = solved(context, rhs, 1);
    double expected = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        expected += 1.0 / double(i + 1);
        EXPECT_NEAR(u[size_t(i)], expected, 1e-12 * expected);
    }
    release(context);
}

// A shifted factor pivots (2 by 2 pivots in D); its solve and inertia survive paging. The grid's
// eigenvalues are 4 - 2cos(i pi/(nx+1)) - 2cos(j pi/(ny+1)): count those below the shift.
TEST(OutOfCore, ShiftedFactorSolvesAndCountsNegativePivots)
{
    constexpr int32_t nx = 12, ny = 9, n = nx * ny;
    constexpr double shift = 1.3;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    int32_t below = 0;
    for (int32_t i = 1; i <= nx; ++i)
        for (int32_t j = 1; j <= ny; ++j)
            below += 4.0 - 2.0 * std::cos(i * M_PI / (nx + 1)) - 2.0 * std::cos(j * M_PI / (ny + 1)) < shift;
    ASSERT_GT(below, 0);

    scratch_folder folder;
    spx_context* paged = factorized(n, elements, spx_mode_paged, shift);
    spx_context* memory = factorized(n, elements, spx_mode_in_memory, shift);
    ASSERT_TRUE(ooc_factor_is_paged(paged));
    int32_t negative = -1;
    EXPECT_EQ(spx_negative_number(paged, negative), 0);
    EXPECT_EQ(negative, below);

    std::vector<double> rhs = loads(n, 2);
    std::vector<double> x = solved(paged, rhs, 2);
    std::vector<double> reference = solved(memory, rhs, 2);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(x[i], reference[i], 1e-9 * (1.0 + std::fabs(reference[i])));
    release(paged);
    release(memory);
}

// A second factorization of the same context (another shift) reuses the open scratch files.
TEST(OutOfCore, RefactorizationReusesTheScratchFiles)
{
    constexpr int32_t nx = 10, ny = 8, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    scratch_folder folder;
    spx_context* context = factorized(n, elements, spx_mode_paged);
    FILE* lower = context->lower_block_file;
    FILE* upper = context->upper_block_file;
    FILE* factor = context->factor_file;
    std::vector<double> rhs = loads(n, 1);
    std::vector<double> first = solved(context, rhs, 1);

    std::vector<double> ones(n, 1.0);
    std::vector<int32_t> list(n + 1);
    int32_t count = 0;
    ASSERT_EQ(spx_factorize(context, 0.5, ones.data(), 0, count, list.data(), 0, nullptr), 0);
    EXPECT_EQ(context->lower_block_file, lower);
    EXPECT_EQ(context->upper_block_file, upper);
    EXPECT_EQ(context->factor_file, factor);
    std::vector<double> shifted = solved(context, rhs, 1);
    // (K - 0.5 I) x = b
    std::vector<double> residual = multiply(n, elements, shifted);
    for (int32_t i = 0; i < n; ++i)
        EXPECT_NEAR(residual[size_t(i)] - 0.5 * shifted[size_t(i)], rhs[size_t(i)], 1e-9);
    EXPECT_NE(shifted, first);

    ooc_release(context);
    EXPECT_EQ(context->lower_block_file, nullptr);
    EXPECT_EQ(context->upper_block_file, nullptr);
    EXPECT_EQ(context->factor_file, nullptr);
    spx_free(context);
}

// Files a caller installed are used and left open for the caller to close.
TEST(OutOfCore, CallerFilesStayOpen)
{
    constexpr int32_t nx = 6, ny = 6, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    spx_context* context = assembled_context(n, elements);
    context->storage_mode = spx_mode_paged;
    FILE* mine = std::tmpfile();
    context->upper_block_file = mine;
    ASSERT_EQ(spx_analyze(context, nullptr, 0, 0, nullptr), 0);
    std::vector<int32_t> list(n + 1);
    int32_t count = 0;
    ASSERT_EQ(spx_factorize(context, 0.0, nullptr, 0, count, list.data(), 0, nullptr), 0);
    EXPECT_GT(std::ftell(mine), 0L);
    std::vector<double> rhs = loads(n, 1);
    std::vector<double> x = solved(context, rhs, 1);
    std::vector<double> residual = multiply(n, elements, x);
    for (int32_t i = 0; i < n; ++i)
        EXPECT_NEAR(residual[size_t(i)], rhs[size_t(i)], 1e-10);
    ooc_release(context);
    EXPECT_EQ(context->upper_block_file, mine);
    EXPECT_EQ(context->lower_block_file, nullptr);
    EXPECT_EQ(std::fclose(mine), 0);
    context->upper_block_file = nullptr;
    spx_free(context);
}

// A write that fails part way (the file-size limit, as a full disk) is reported, not used, and
// leaves nothing on disk.
TEST(OutOfCore, FailedWriteReportsScratchFileErrorAndLeavesNoFiles)
{
    constexpr int32_t nx = 30, ny = 20, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    scratch_folder folder;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &small);
    int32_t status = 0;
    spx_context* context = factorized(n, elements, spx_mode_paged, 0.0, &status);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(status, spx_no_scratch_files);
    EXPECT_FALSE(ooc_factor_is_paged(context));
    EXPECT_TRUE(folder.empty());
    release(context);
    EXPECT_TRUE(folder.empty());
}

// A scratch file that lost its blocks fails the solve instead of giving a wrong answer.
TEST(OutOfCore, FailedReadFailsTheSolve)
{
    constexpr int32_t nx = 8, ny = 8, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    scratch_folder folder;
    struct damage {
        bool lower;
        off_t keep;
    };
    for (damage d : {damage{true, 0}, damage{false, 0}, damage{false, 40}}) {
        spx_context* context = factorized(n, elements, spx_mode_paged);
        FILE* file = d.lower ? context->lower_block_file : context->upper_block_file;
        ASSERT_EQ(ftruncate(fileno(file), d.keep), 0);
        std::vector<double> rhs = loads(n, 1);
        solved(context, rhs, 1, spx_no_scratch_files);
        release(context);
    }
}

// A cancel during the sweeps stops the solve with -1; the factor stays usable.
TEST(OutOfCore, CancelDuringPagedSolve)
{
    constexpr int32_t nx = 8, ny = 6, n = nx * ny;
    std::vector<test_element> elements = laplacian_grid(nx, ny);
    spx_context* context = factorized(n, elements, spx_mode_paged);
    std::vector<double> rhs = loads(n, 1);
    cancel_requested = 1;
    solved(context, rhs, 1, spx_failed);
    cancel_requested = 0;
    error_id = 0;
    std::vector<double> x = solved(context, rhs, 1);
    std::vector<double> residual = multiply(n, elements, x);
    for (int32_t i = 0; i < n; ++i)
        EXPECT_NEAR(residual[size_t(i)], rhs[size_t(i)], 1e-10);
    release(context);
}
