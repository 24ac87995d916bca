// Reading one record of a keyword model section whose leading fields are quoted labels.
#pragma once

#include <cstdint>

// Scans the numeric fields of a record from a zero-terminated copy of them; returns how many
// fields were converted.
using record_fields_scan = int32_t (*)(const char* fields, void* context);

struct record_label_field {
    int32_t width;         // the label width of "[LABEL_LENGTHS]" for this kind
    int32_t stored_width;  // characters kept in the destination (plus a terminator)
    char* destination;
};

// Tries label modes 0, 1 and 2 in turn for every label of the record, then scans the rest. An
// attempt is accepted when every label was read, the scan converted a field and the fields passed
// over hold no double quote. On success the cursor ends on the record's end and 1 is returned;
// otherwise the read-log message for a bad label is written and 0 returned.
int32_t read_labelled_fields(char** cursor, const record_label_field* labels, int32_t label_count,
                             const char* tag, int32_t record_number, record_fields_scan scan, void* context);
