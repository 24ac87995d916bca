// Reading a foundation model file (".fnd", or the foundation part after a 3D model) into the
// model tables. Everything is read into a staging copy first and checked; the tables change only
// when the whole file was read cleanly, so a refused or damaged file leaves the model as it was.
#pragma once

#include <cstdint>

#include "files/fnd_model_format.h"

// Version of the file being read, from "[FND_VERSION_NUMBER]"; older forms are recognised by it.
// A file without the section is taken as written by this program.
extern double fnd_file_version;

// Set when the first "records not read" notice of a read was given; the opener sets it to 0
// before every read.
extern int32_t read_limit_reported;

enum fnd_read_status : int32_t {
    fnd_read_done = 0,          // read and stored in the tables
    fnd_read_unopened = 1,      // the file cannot be opened or read
    fnd_read_no_model = 2,      // no "[GRUNDO_INPUT_DATA]" ... "[GRUNDO_FINISH]" block: nothing read
    fnd_read_refused = 3,       // a problem went to the read log (or error 1104 is pending)
};

struct fnd_read_outcome {
    int32_t status;              // fnd_read_status
    int32_t newer_than_program;  // the file's version is above fnd_version: show the warning
    char key[64];                // the data-integrity key, up to the ";"
    int32_t duplicate_keywords;  // refused because a model keyword appears twice (already shown)
};

// Reads the model file at path. The caller has named the read log (begin_read_log) and set
// read_limit_reported to 0. With clear_first 1 the model is cleared (clear_model) right before
// the tables are filled, so that sections the file lacks keep the new-model defaults; with 0
// (a 3D model brought into the foundation program) the tables not in the file stay as they are.
// `values` receives what the file carries beyond the tables (units, Global Parameters); it is
// left alone unless the read succeeds. Records beyond a table's capacity are reported in the
// warning log and leave error 1324 pending.
fnd_read_outcome read_fnd_model_file(const char* path, fnd_model_file_values* values, int32_t clear_first);

// The same for a text image already in memory (single line feeds, zero-terminated); the
// foundation part of a 3D model file is read this way.
fnd_read_outcome read_fnd_model_text(const char* image, fnd_model_file_values* values, int32_t clear_first);

// "In <tag>, <dropped> records not read." into the warning log; the first time in a read also
// leaves error 1324 pending.
void report_read_limit(const char* section_tag, int32_t dropped);

