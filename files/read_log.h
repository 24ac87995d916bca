// The read log: the text file beside a model being read, where the readers note what they could
// not read. Any message in it makes the whole open fail.
#pragma once

#include <cstdint>

constexpr int32_t read_log_path_size = 260;

// The model path with its last three characters replaced by "log" (house.fnd -> house.log).
extern char read_log_path[read_log_path_size];

// 0 nothing logged; 1 at least one message was appended; 2 the log cannot be named or opened.
constexpr int32_t read_log_clean = 0;
constexpr int32_t read_log_has_messages = 1;
constexpr int32_t read_log_unwritable = 2;
extern int32_t read_log_written;
// Messages appended since the program started; a reader compares it before and after.
extern int64_t read_log_message_count;

// Whether a model at `model_path` can name its read log: more than three characters, short
// enough, and not itself named like its log ("x.log"). A model that cannot is never opened.
bool read_log_possible(const char* model_path);

// Before a read: names the log after the model, deletes an old one and sets the state to 0. A
// model path of three characters or fewer (or too long to name) cannot name a log: the path is
// emptied and the state becomes 2.
void begin_read_log(const char* model_path);

// Appends the message unchanged (callers end it with a line feed), written with CR LF line ends;
// sets the state to 1, or 2 when the log cannot be opened (nothing is written then).
void append_read_log(const char* message);

// After a read: state 1 sets error 2220 and state 2 error 2222, with the log path as the
// insertion text; returns 1 when the open must fail, else 0.
int32_t read_log_error();
