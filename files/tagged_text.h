// Tagged text files: bracketed sections ("[NAME] <count>" ... "[END_NAME]"), nested by leading
// dots, holding records that end with ";" at the end of a line. Readers load the whole file into
// one zero-terminated image (line ends as single line feeds) and find each section by its tag,
// so section order does not matter and a missing section is simply not read.
//
// The helpers work on the image and a cursor that they move in place; none allocates except
// extract_tagged_block and load_text_image. Everything read is bounded by the image's terminator.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads a whole file into a newly allocated zero-terminated image, turning CR LF into LF (as a
// text-mode read does). 1 on success with the image owned by the caller (free with
// free_text_image); 0 when the file cannot be opened or read, with the image null.
int32_t load_text_image(const char* path, char** image, int64_t* length);
void free_text_image(char* image);

// Blanks every comment line: a line feed followed by "//" and the rest of that line up to (not
// including) the next line feed. A "//" at the very start of the image is not a comment.
void strip_comment_lines(char* text);

// Copies the text from the first start tag through the first end tag after it into a new block
// owned by the caller (free_text_image). 1 when found; 0, with the block null, when the text is
// null, the start tag is missing or no end tag follows it.
int32_t extract_tagged_block(const char* start_tag, const char* end_tag, const char* text, char** block);

// Finds the tag at or after the cursor. 0 when the cursor is null or the tag is missing (the
// cursor becomes null). Else the cursor moves to the "]" closing the tag; when the character two
// places after it is "<" the count is read from " <%d>" and the cursor moves past the ">";
// otherwise the count keeps its value and the cursor stands just past the "]". Returns 1.
int32_t seek_tag_count(const char* tag, char** cursor, int32_t* count);

// Moves the cursor to the end of the current record: the first ";" that is followed, after
// blanks and tabs, by a line feed; the cursor stops on that line feed (or on the terminator).
void skip_to_next_record(char** cursor);

// Steps over n fields (each up to just past the next blank), then on to the next ";" or blank.
// 1 when a double quote lies in the stretch passed over, else 0.
int32_t skip_fields(int32_t n, char** cursor);

// Characters from first to last.
int64_t text_span(const char* first, const char* last);

// The end of the record starting at the cursor, as skip_to_next_record finds it.
char* record_end_of(char* cursor);

// Longest quoted label read in any mode.
constexpr int32_t longest_quoted_label = 1999;

// Label modes: 0 exactly label_width characters between the quotes, 1 up to the next quote,
// 2 up to a blank followed by a quote (inner quotes stay in the label).
constexpr int32_t label_mode_fixed = 0;
constexpr int32_t label_mode_to_quote = 1;
constexpr int32_t label_mode_to_blank_quote = 2;

// Reads one quoted label from the cursor in the given mode, not past record_end. Stores it with
// leading blanks removed, padded or cut to exactly stored_width characters plus terminator
// (destination holds stored_width + 1 bytes). Clears *ok when the label is bad; does nothing
// when *ok is already 0.
void read_quoted_label(char** cursor, int32_t label_width, int32_t stored_width, char* destination,
                       int32_t mode, const char* record_end, int32_t* ok);

// Scans the fields after a record's label, starting at text; returns how many were converted.
using labelled_fields_scan = int32_t (*)(const char* text, void* context);

// Reads a record whose first field is a quoted label followed by fields, trying label modes 0, 1
// and 2 in turn; a try succeeds when the scan converts at least one field and no double quote
// lies among that many fields. On success the cursor ends on the record's end and 1 is returned.
// When no mode works, "Read Error : <section_tag>  Line <record_number>. Strings with incorrect
// lengths and embedded double quotes." goes to the read log and 0 is returned; the caller stops
// reading the section.
int32_t read_labelled_record(char** cursor, int32_t label_width, int32_t stored_width, char* label,
                             const char* section_tag, int32_t record_number, labelled_fields_scan scan,
                             void* context);

// Width-limited text reads, the safe forms of " %[^;]" and friends: skip blanks, tabs and line
// feeds (when skip_space is 1), then copy characters up to (not including) any of `stops`, a
// line feed (when stop_at_line_end is 1) or the terminator, keeping at most size - 1 of them and
// passing over the rest. The cursor ends on the stop character. 1 when at least one character
// was taken, else 0 (destination empty).
int32_t read_text_until(const char** cursor, const char* stops, int32_t stop_at_line_end, int32_t skip_space,
                        char* destination, int32_t size);

// Writes text to a stream opened in binary mode, each line feed as CR LF, adding the bytes
// written to *byte_count when it is not null. 1 when every byte was written, else 0.
int32_t write_crlf_text(FILE* file, const char* text, int64_t* byte_count);

// Writes a label in quotes, padded with blanks or cut to width first: "\"%s\"".
int32_t write_quoted_label(FILE* file, const char* label, int32_t width, int64_t* byte_count);

// A free text of a description block: "[..NAME] <1>", the text, "[..END_NAME]". Without `whole`
// the text is the line after the tag line, trailing blanks removed; with it, everything up to the
// line feed before the end tag (notes of several lines). Cut to size - 1 characters; a missing
// section leaves the destination alone.
void read_free_text_section(const char* block, const char* name, char* destination, int32_t size, int32_t whole);

// Checks that every section tag at a line start of `block` is closed by its end tag in order
// ("[.NAME]" by "[.END_NAME]"), skipping `outer_start` and `outer_end` (the block's own tags) and
// the text inside the free-text sections named in `free_text` (null-terminated list of names
// with their dots, such as "..FND_MODEL_NOTES"). Each fault goes to the read log; returns how
// many were found.
int32_t report_unbalanced_sections(const char* block, const char* outer_start, const char* outer_end,
                                   const char* const* free_text);
