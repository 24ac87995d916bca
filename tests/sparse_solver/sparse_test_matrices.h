// Small symmetric systems for the sparse solver tests, as element lists.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <vector>

struct test_element {
    std::vector<int32_t> equations;
    std::vector<double> upper;  // upper triangle packed by rows
};

// Runs both structure passes and the value pass; returns the first failing status.
int32_t assemble(spx_context* context, const std::vector<test_element>& elements);
// A context holding the elements, assembled; asserts on failure.
spx_context* assembled_context(int32_t n, const std::vector<test_element>& elements);

// A spring between two equations (a negative one is the ground): k, -k, k.
test_element spring(int32_t a, int32_t b, double k);
// The five-point Laplacian on an nx by ny grid of interior points (unit spacing, fixed rim),
// as one element per grid edge and one per point for the rim's share of the diagonal.
std::vector<test_element> laplacian_grid(int32_t nx, int32_t ny);
// y = K x for an element list.
std::vector<double> multiply(int32_t n, const std::vector<test_element>& elements, const std::vector<double>& x);

// Points 0-1-2 joined by springs 0.1 and 0.3 with nothing to the ground (a rigid-body mode whose
// last pivot is a rounding residue, not a zero), and point 3 on a ground spring of 0.7.
std::vector<test_element> floating_chain();
// The loads for the chain once chain point `held` is pinned: P = 0.6 on another chain point and
// F = 1.4 on point 3.
std::vector<double> floating_chain_loads(int32_t held);
// Checks a solution of those loads: the held point stays, the loaded one stretches the springs
// between them (in series), point 3 moves by F / 0.7.
void check_floating_chain_solution(int32_t held, const std::vector<double>& x);
