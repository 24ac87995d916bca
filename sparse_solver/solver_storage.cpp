#include "sparse_solver/solver_storage.h"

#include <cstdlib>

double* skyline_matrix = nullptr;
spx_context* sparse_matrix = nullptr;

void free_solver_storage()
{
    std::free(skyline_matrix);
    skyline_matrix = nullptr;
    spx_free(sparse_matrix);
    sparse_matrix = nullptr;
}
