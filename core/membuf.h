// A text file's image held in memory and read or searched in place like a file. The results
// readers load one byte range of a file into a buffer and then work on it; a sub-buffer is a
// view of one section of its parent's image and copies nothing.
#pragma once

#include <cstdint>

// All fields zero when empty. The image need not be terminated. data, index_array and the sub
// record are allocated with std::malloc by whoever fills them (the results-file layer); the top
// buffer owns its image, a sub-buffer never does.
struct membuf {
    char* data;              // first byte of the image
    char* pos;               // read position, data <= pos <= data + size
    int32_t size;            // bytes in the image
    int32_t* index_array;    // optional integers that belong to the buffer
    membuf* sub;             // optional view of a section of this image; owned by this buffer
};

// Sets every field to zero and returns the buffer.
membuf* membuf_clear(membuf* buffer);

// Frees the image unless keep_data is set, and the index array when free_index is set; empties
// the fields. The sub-buffer is freed the same way but always keeping its data (it lies in this
// buffer's image), then its record is released.
void membuf_free(membuf* buffer, int keep_data, int free_index);

// The read position as an offset from the image's start.
int32_t membuf_tell(const membuf* buffer);

// Copies up to item_size * item_count bytes from the read position, never past the image's end,
// and advances the read position by the bytes copied. Returns the number of whole items copied.
int32_t membuf_read(void* destination, int32_t item_size, int32_t item_count, membuf* buffer);

// Searches `text` from the read position over the next `limit` bytes; a match must end within
// them. On a match the read position is left at its start and its offset from the image's start
// is returned; otherwise the read position is unchanged and -1 is returned. A limit beyond the
// image's end is cut to the bytes left. The comparison is exact.
int32_t membuf_find(membuf* buffer, int32_t limit, const char* text);

// Searches `text` in the rest of the image; when found moves the read position just behind it
// and returns 1, otherwise returns 0 with the read position unchanged.
int membuf_skip_past(membuf* buffer, const char* text);
