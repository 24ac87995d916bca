// The decomposed skyline stiffness of the frame programs, kept in a scratch file beside the model
// so that the later dynamic solutions need not decompose it again. The file holds
// skyline_terms raw little-endian doubles in the order of skyline_matrix, nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

// The file's path: "<model stem>__3dstf.tmp", "__2dstf.tmp" in the 2D program.
void stiffness_file_path(char* path, size_t size);

// Writes skyline_matrix; *ok = 1 only when the whole matrix reached the file. A file that cannot
// be opened leaves *ok 0 and no error; a short file shows error 2032 at once.
void write_stiffness_file(int32_t* ok);
// Allocates skyline_matrix anew and fills it from the file. A file that is missing or shorter
// than the matrix gives error 2026 and leaves skyline_matrix released.
void read_stiff();
