// The solver context of one factorization: a symmetric stiffness matrix in compressed upper-triangle
// rows (sparse kind, factorized through SPOOLES) or in profile storage (skyline kind), and the
// operations every product uses to build, order, factorize and solve it.
#pragma once

#include <cstdint>
#include <cstdio>

typedef struct _InpMtx InpMtx;
typedef struct _IV IV;
typedef struct _IVL IVL;
typedef struct _ETree ETree;
typedef struct _SubMtxManager SubMtxManager;
typedef struct _FrontMtx FrontMtx;

constexpr int32_t spx_profile_kind = 0;
constexpr int32_t spx_sparse_kind = 1;

// Storage modes of the factor: decided by the analysis from the machine's memory.
constexpr int32_t spx_mode_automatic = 10;
constexpr int32_t spx_mode_in_memory = 0;
constexpr int32_t spx_mode_paged = 1;

// Status values of the operations.
constexpr int32_t spx_ok = 0;
constexpr int32_t spx_failed = -1;
constexpr int32_t spx_no_scratch_files = -2;
constexpr int32_t spx_setup_failed = -3;
constexpr int32_t spx_out_of_memory = -99;

// The ordering of one sparsity pattern (given in the caller's numbering), kept so that a later
// context of the same pattern skips the graph, the ordering and the symbolic factorization. The
// same graph orders to the same tree, so a kept ordering gives the same factor bit for bit.
struct spx_kept_ordering {
    int32_t equation_count;
    int32_t entry_count;
    int32_t ordering_variant;
    int32_t ordering;       // spx_ordering when it was made
    int32_t entry_mode;     // storage mode the analysis started from (it sets the ordering limits)
    int32_t* row_start;     // n+1, caller's numbering
    int32_t* column_index;
    // library objects, owned; the tree already renumbered
    IV* new_to_old;
    IV* old_to_new;
    ETree* front_tree;
    IVL* symbolic_factorization;  // set last: a kept ordering without it is incomplete
    int32_t reuse_count;          // analyses that took this ordering instead of ordering again
};

// Releases what the kept ordering owns and clears it; a null pointer is accepted.
void spx_release_kept_ordering(spx_kept_ordering* kept);

struct spx_context {
    int32_t kind;
    int32_t equation_count;
    int32_t element_count;   // element calls that make one assembly pass
    int32_t entry_count;
    // profile kind
    int32_t* diagonal_address;  // n+1 one-based addresses
    double* profile_values;
    // sparse kind: upper triangle by rows, diagonal first; in the new numbering once analysed
    int32_t* row_start;  // n+1
    int32_t* column_index;
    double* values;
    // library objects, owned
    InpMtx* input_matrix;
    IV* new_to_old;
    IV* old_to_new;
    ETree* front_tree;
    IVL* symbolic_factorization;
    SubMtxManager* block_manager;
    FrontMtx* front_matrix;
    int32_t storage_mode;
    uint32_t memory_budget;
    // scratch files of a paged factor; the opener closes them
    FILE* factor_file;
    FILE* lower_block_file;
    FILE* upper_block_file;
    // Not owned: where the analysis looks for an ordering of this pattern and leaves its own.
    spx_kept_ordering* kept_ordering;
};

// A new cleared context in automatic storage mode; null for a negative size or short memory.
spx_context* spx_create(int32_t kind, int32_t equation_count, int32_t element_count);
// Releases the context with every array and library object it owns (not the scratch files).
int32_t spx_free(spx_context* context);
// Releases only the library objects (input matrix, ordering, symbolic and numeric factors).
void spx_release_library_objects(spx_context* context);

// One element of the structure passes (see sparse_structure.cpp for the states).
int32_t spx_set_structure(spx_context* context, int32_t& count, const int32_t* equations, int32_t& state);
// One element's upper triangle, packed by rows in the order of `equations`.
int32_t spx_add_values(spx_context* context, int32_t& count, const int32_t* equations, const double* values,
                       int32_t& state);
// Builds the library's input matrix from the compressed rows.
int32_t spx_setup(spx_context* context);
// For each entry of a structure in the caller's numbering (compressed upper rows, the analysed
// context's pattern before its analysis), its position in the analysed context's arrays; false
// when an entry has no place there.
bool spx_entry_positions(const spx_context* analysed, const int32_t* row_start, const int32_t* column_index,
                         int32_t* positions);

// The ordering of 1000 equations and more: METIS nested dissection (the default), or the
// library's better of nested dissection and multisection. Below, minimum degree.
constexpr int32_t spx_ordering_library = 0;
constexpr int32_t spx_ordering_metis = 1;
extern int32_t spx_ordering;

// Orders the equations, chooses the storage mode and computes the symbolic factorization; a given
// vector of n numbers is permuted into the new numbering.
int32_t spx_analyze(spx_context* context, double* vector, int32_t ordering_variant, int32_t message_level,
                    FILE* message_stream);
// LDL^T factor of K - shift*diag(diagonal). Bit 0 of `singular_flags` pins zero pivots and lists
// their equations (new numbering) in `singular_list`, which has room for n numbers.
int32_t spx_factorize(spx_context* context, double shift, const double* diagonal, int32_t singular_flags,
                      int32_t& singular_count, int32_t* singular_list, int32_t message_level,
                      FILE* message_stream);
// Solves in place for `rhs_count` right-hand sides given in the new numbering; with
// `restore_order` 1 the solutions come back in the old numbering.
int32_t spx_solve(spx_context* context, double* rhs, int32_t rhs_count, int32_t restore_order,
                  int32_t message_level, FILE* message_stream);

int32_t spx_negative_number(spx_context* context, int32_t& count);
int32_t spx_condition_estimate(spx_context* context, double& estimate);
int32_t spx_to_profile(spx_context* context);
int32_t spx_write_values(spx_context* context, FILE* stream);
int32_t spx_read_values(spx_context* context, FILE* stream);
int32_t spx_max_row_length(const spx_context* context);
int64_t spx_factor_entries(const spx_context* context);
double spx_diagonal(const spx_context* context, int32_t equation);
