// Paged storage of a sparse factor: once the factor is split into its blocks, every block but the
// diagonal ones goes to two scratch files and leaves memory; the solve reads each block back for
// its sweep and releases it right after use. SPOOLES offers no per-front hook in its serial
// factorization, so the paging happens after the whole factorization, front by front.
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
