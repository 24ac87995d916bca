// The recent-files list: the model files used last, most recent first, kept between runs in a
// default file of each program.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t recent_file_capacity = 5;
constexpr int32_t recent_file_path_size = 600;

extern int32_t recent_file_count;  // 0 to 5
extern char recent_file_paths[recent_file_capacity][recent_file_path_size];

// The list's file of the running program: "_files_fnd.def", "_files_3d.def", "_files_2d.def" or
// "_files_kz.def" in the data folder.
void recent_files_path(char* path, size_t size);
// Reads the running program's file into the list; a missing file leaves the list unchanged.
void read_recent_files();
// Writes the list to the file of the program whose model is in use (a model carried over from
// the 3D or floor program writes theirs); a file that cannot be written is left alone.
void write_recent_files();
// Deletes the program's older list file ("fileskz.def", "files2d.def", "files3d.def").
void delete_old_recent_files();
