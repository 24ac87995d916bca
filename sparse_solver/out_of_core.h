// Paged storage of a sparse factor. During the factorization each front's blocks go to the factor
// file as soon as the front is factored, and fronts leave memory whenever the blocks in memory
// pass the budget; a front that a later front needs for its update is read back first. Once the
// factor is split into its blocks, every block but the diagonal ones goes to the two block files
// and leaves memory; the solve reads each block back for its sweep and releases it after use.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>

typedef struct _DenseMtx DenseMtx;

// Where one block of the factor lies in a scratch file: offsets and sizes are 64-bit so that a
// factor past 2 GiB pages safely.
struct ooc_block_record {
    int32_t front;   // the front whose upper block row holds the block
    int32_t target;  // the front owning its columns (the same front for the diagonal part)
    int64_t offset;  // start of the block in the file, bytes
    int64_t size;    // bytes of the block's workspace
};

// Opens every missing scratch file of the context in a private temporary folder that is removed
// at once, so the files vanish when closed, even after a crash. spx_no_scratch_files on failure.
int32_t ooc_open_scratch_files(spx_context* context);

typedef struct _IP IP;

// Paging during the factorization; all do nothing unless the context's storage mode is paged.
// Those with a status give spx_no_scratch_files when the factor file fails a write or a read.
// Starts a factorization: no front factored, nothing in memory, factor file from offset 0.
void ooc_factor_begin(spx_context* context);
// Before `front` is visited: reads back every front of its update list (`updaters`, the library's
// list of earlier fronts that update it) that was paged out.
int32_t ooc_before_front(spx_context* context, int32_t front, const IP* updaters);
// After `front` is factored: its blocks are copied to the factor file at the next offset, then
// fronts leave memory while the bytes in memory pass the budget.
int32_t ooc_after_front(spx_context* context, int32_t front);
// Before the split: every paged-out front is read back (the library splits all fronts in one call).
int32_t ooc_factor_end(spx_context* context);

// What the factorization's paging did, for checks.
struct ooc_paging_counts {
    int64_t fronts_written;
    int64_t fronts_paged_out;
    int64_t fronts_paged_in;        // read back for the update of a later front
    int64_t fronts_read_for_split;  // read back at the end, for the split
    int64_t bytes_written;          // factor file size
    int64_t peak_bytes_in_memory;   // while the fronts were being factored
};
ooc_paging_counts ooc_factor_paging(const spx_context* context);

// Writes the split upper blocks of the factorized context to the scratch files and releases
// them from memory. spx_ok, or spx_no_scratch_files when a write fails (the factor is then
// unusable and the caller reports the failure).
int32_t ooc_page_out_factor(spx_context* context);

// True when the context's current factor lives in the scratch files.
bool ooc_factor_is_paged(const spx_context* context);

// Forward, diagonal and backward sweeps with blocks read from the scratch files; `solution`
// receives the answer for the right-hand sides in `given` (both n by r, new numbering).
// spx_ok, spx_failed when cancelled, spx_no_scratch_files when a read fails.
int32_t ooc_solve(spx_context* context, DenseMtx* solution, DenseMtx* given);

// Forgets the paged factor and closes the scratch files this module opened (files a caller
// installed stay open for the caller). Call before the context is freed.
void ooc_release(spx_context* context);
