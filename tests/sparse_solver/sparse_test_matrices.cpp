#include "sparse_test_matrices.h"

#include <gtest/gtest.h>

#include <cmath>

int32_t assemble(spx_context* context, const std::vector<test_element>& elements)
{
    int32_t state = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        int32_t calls = 0;
        for (const test_element& element : elements) {
            int32_t count = int32_t(element.equations.size());
            int32_t status = spx_set_structure(context, count, element.equations.data(), state);
            if (status != 0)
                return status;
            ++calls;
        }
        if (state == 1) {
            context->element_count = calls;
            state = 2;
        }
    }
    for (const test_element& element : elements) {
        int32_t count = int32_t(element.equations.size());
        int32_t status = spx_add_values(context, count, element.equations.data(), element.upper.data(), state);
        if (status != 0)
            return status;
    }
    return 0;
}

spx_context* assembled_context(int32_t n, const std::vector<test_element>& elements)
{
    spx_context* context = spx_create(spx_sparse_kind, n, 0);
    EXPECT_NE(context, nullptr);
    EXPECT_EQ(assemble(context, elements), 0);
    return context;
}

test_element spring(int32_t a, int32_t b, double k)
{
    if (a < 0)
        return {{b}, {k}};
    if (b < 0)
        return {{a}, {k}};
    return {{a, b}, {k, -k, k}};
}

std::vector<test_element> laplacian_grid(int32_t nx, int32_t ny)
{
    std::vector<test_element> elements;
    auto id = [nx](int32_t i, int32_t j) { return j * nx + i; };
    for (int32_t j = 0; j < ny; ++j)
        for (int32_t i = 0; i < nx; ++i) {
            // Each interior edge adds [1 -1; -1 1]; edges to the fixed rim add 1 to the diagonal.
            int32_t rim = (i == 0) + (i == nx - 1) + (j == 0) + (j == ny - 1);
            elements.push_back({{id(i, j)}, {double(rim)}});
            if (i + 1 < nx)
                elements.push_back(spring(id(i, j), id(i + 1, j), 1.0));
            if (j + 1 < ny)
                elements.push_back(spring(id(i, j), id(i, j + 1), 1.0));
        }
    return elements;
}

std::vector<double> multiply(int32_t n, const std::vector<test_element>& elements, const std::vector<double>& x)
{
    std::vector<double> y(n, 0.0);
    for (const test_element& element : elements) {
        size_t k = 0;
        for (size_t a = 0; a < element.equations.size(); ++a)
            for (size_t b = a; b < element.equations.size(); ++b, ++k) {
                int32_t p = element.equations[a], q = element.equations[b];
                y[p] += element.upper[k] * x[q];
                if (a != b)
                    y[q] += element.upper[k] * x[p];
            }
    }
    return y;
}

std::vector<test_element> floating_chain()
{
    std::vector<test_element> elements;
    for (int32_t e = 0; e < 4; ++e)
        elements.push_back({{e}, {0.0}});
    elements.push_back(spring(0, 1, 0.1));
    elements.push_back(spring(1, 2, 0.3));
    elements.push_back(spring(-1, 3, 0.7));
    return elements;
}

namespace {
constexpr double chain_load = 0.6, ground_load = 1.4;
int32_t chain_loaded_point(int32_t held) { return held == 0 ? 2 : 0; }
}  // namespace

std::vector<double> floating_chain_loads(int32_t held)
{
    std::vector<double> f(4, 0.0);
    f[size_t(chain_loaded_point(held))] = chain_load;
    f[3] = ground_load;
    return f;
}

void check_floating_chain_solution(int32_t held, const std::vector<double>& x)
{
    ASSERT_TRUE(held >= 0 && held <= 2) << held;
    ASSERT_EQ(x.size(), 4u);
    const int32_t loaded = chain_loaded_point(held);
    // Flexibility between the held and the loaded point: 1/0.1 + 1/0.3 across the whole chain,
    // or only the spring between them when the middle point is held.
    const double flexibility = held == 1 ? (loaded == 0 ? 1 / 0.1 : 1 / 0.3) : 1 / 0.1 + 1 / 0.3;
    EXPECT_NEAR(x[size_t(held)], 0.0, 1e-12);
    EXPECT_NEAR(x[size_t(loaded)], chain_load * flexibility, 1e-9);
    EXPECT_NEAR(x[3], ground_load / 0.7, 1e-12);
    for (double value : x)
        EXPECT_TRUE(std::isfinite(value));
}
