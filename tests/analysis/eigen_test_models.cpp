#include "eigen_test_models.h"

#include "core/error_state.h"
#include "core/message_pump.h"

#include <cmath>

spx_context* fixed_free_chain(int32_t n, int32_t kind, int32_t copies)
{
    spx_context* context = spx_create(spx_sparse_kind, n * copies, 0);
    if (!context)
        return nullptr;
    // One element per spring; the first is grounded.
    std::vector<std::vector<int32_t>> equations;
    std::vector<std::vector<double>> values;
    for (int32_t c = 0; c < copies; ++c) {
        int32_t base = c * n;
        equations.push_back({base});
        values.push_back({1.0});
        for (int32_t i = 0; i + 1 < n; ++i) {
            equations.push_back({base + i, base + i + 1});
            values.push_back({1.0, -1.0, 1.0});
        }
    }
    int32_t state = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        int32_t calls = 0;
        for (auto& element : equations) {
            int32_t count = int32_t(element.size());
            if (spx_set_structure(context, count, element.data(), state) != 0)
                return nullptr;
            ++calls;
        }
        if (state == 1) {
            context->element_count = calls;
            state = 2;
        }
    }
    for (size_t e = 0; e < equations.size(); ++e) {
        int32_t count = int32_t(equations[e].size());
        if (spx_add_values(context, count, equations[e].data(), values[e].data(), state) != 0)
            return nullptr;
    }
    if (kind == spx_profile_kind && spx_to_profile(context) != 0)
        return nullptr;
    return context;
}

double fixed_free_root(int32_t n, int32_t k)
{
    double s = std::sin((2.0 * k - 1.0) * M_PI / (2.0 * (2.0 * n + 1.0)));
    return 4.0 * s * s;
}

clean_eigen_state::clean_eigen_state()
{
    error_id = 0;
    cancel_requested = 0;
}

clean_eigen_state::~clean_eigen_state()
{
    error_id = 0;
    cancel_requested = 0;
}
