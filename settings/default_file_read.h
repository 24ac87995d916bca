// Reading the tagged default-value files of the data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The running program's default file "<data folder><stem><suffix>.def": suffix "fnd" in the
// foundation program, "2d" in the 2D program, "3d_kz" in the floor and 3D programs.
void product_default_path(char* path, size_t size, const char* stem);

// Loads the file, cuts out the block from `tag` to `end_tag`, blanks its comment lines and hands
// it to `read`. False, with nothing read, when the file does not open or has no such block.
bool read_default_block(const char* path, const char* tag, const char* end_tag,
                        const std::function<void(char* block)>& read);

// Just past the single-value section `tag` of the block (its values follow), or null when the
// block has no such section.
const char* default_section(char* block, const char* tag);
