// Reading the frame programs' keyword model files (".tlr" 3D, ".dvr" 2D, their autosave files)
// and the BIM exchange files (".exc") that are merged into a base model. The whole file is read
// and checked in a staging copy; the model tables change only when nothing went wrong, so a
// refused file leaves the model in memory as it was.
#pragma once

#include <cstdint>
#include <cstdio>

#include "connections/connection_flags.h"

// The caller's key buffer holds this many bytes, terminator included.
constexpr int32_t keyword_key_size = 64;

// Version of the model file read last; 6.0 until a file says otherwise.
extern double model_file_version;
// Version written by this program; newer files get the version warning.
constexpr double keyword_program_version = 12.0;

// Set while the model read is a 2D model file (".dvr").
extern int32_t old_2d_model_read;
// Set while the file read is an exchange file (file type 1).
extern int32_t exchange_file_read;


// The file information of the last file read.
struct keyword_file_info {
    int32_t source;
    int32_t type;  // 1 exchange file
    char base_file[260];
    char bim_file[260];
    int32_t coordinate_system;
    int32_t true_north;
    link_settings_record link;
};

extern keyword_file_info model_file_info;

// Reads the open model file at path into the tables. `read_size` is accepted for the section
// readers and not needed here (the whole file is read). `key` receives the data-integrity key
// (keyword_key_size bytes). On refusal *read_failed becomes 1 and the tables stay as they were;
// problems go to the read log (begun by the caller) or to a message box. On success the file is
// positioned after "[Tellar_FINISH]" when the model block has one, so that the foundation-block
// flag line is read next. finish_flags and finish_pass belong to the design-rule readers.
void read_keyword_model(const char* path, FILE* file, int64_t read_size, char* key, int32_t* read_failed,
                        void* finish_flags, int32_t* finish_pass);

// Gives every later duplicate label of the 3D (or floor) program's tables a numbered variant
// ("%s_%d"); the first holder keeps its label. Joints compare without blanks or case, materials
// across all families, the rest byte for byte. A blank joint label leaves error 1006 pending.
void make_labels_unique();

// 1 when one of the keywords that may appear once in a model file appears twice in text; the
// duplicates have then been listed in an "Input File Error" message box.
int32_t report_duplicate_keywords(const char* text);
