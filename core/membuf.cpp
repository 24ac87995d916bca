#include "core/membuf.h"

#include <cstdlib>
#include <cstring>

membuf* membuf_clear(membuf* buffer)
{
    if (buffer)
        *buffer = membuf{};
    return buffer;
}

void membuf_free(membuf* buffer, int keep_data, int free_index)
{
    if (!buffer)
        return;
    if (!keep_data)
        std::free(buffer->data);
    if (free_index) {
        std::free(buffer->index_array);
        buffer->index_array = nullptr;
    }
    buffer->data = nullptr;
    buffer->pos = nullptr;
    buffer->size = 0;
    if (buffer->sub) {
        // The sub-buffer's image lies inside ours: freeing it again would free it twice.
        membuf_free(buffer->sub, 1, free_index);
        std::free(buffer->sub);
        buffer->sub = nullptr;
    }
}

int32_t membuf_tell(const membuf* buffer)
{
    return static_cast<int32_t>(buffer->pos - buffer->data);
}

static int32_t bytes_left(const membuf* buffer)
{
    if (!buffer->data || !buffer->pos)
        return 0;
    return buffer->size - membuf_tell(buffer);
}

int32_t membuf_read(void* destination, int32_t item_size, int32_t item_count, membuf* buffer)
{
    if (!buffer || item_size <= 0 || item_count <= 0)
        return 0;
    int64_t wanted = static_cast<int64_t>(item_size) * item_count;
    int64_t left = bytes_left(buffer);
    int64_t copied = wanted < left ? wanted : left;
    if (copied <= 0)
        return 0;
    std::memcpy(destination, buffer->pos, static_cast<size_t>(copied));
    buffer->pos += copied;
    return static_cast<int32_t>(copied / item_size);
}

int32_t membuf_find(membuf* buffer, int32_t limit, const char* text)
{
    if (!buffer || !text || !text[0])
        return -1;
    // A limit beyond the image would compare bytes that are not ours.
    int32_t left = bytes_left(buffer);
    if (limit > left)
        limit = left;
    const int64_t length = static_cast<int64_t>(std::strlen(text));
    for (const char* at = buffer->pos; limit > 0; ++at, --limit) {
        if (length <= limit && std::memcmp(at, text, static_cast<size_t>(length)) == 0) {
            buffer->pos = const_cast<char*>(at);
            return membuf_tell(buffer);
        }
    }
    return -1;
}

int membuf_skip_past(membuf* buffer, const char* text)
{
    if (!buffer)
        return 0;
    if (membuf_find(buffer, bytes_left(buffer), text) < 0)
        return 0;
    buffer->pos += std::strlen(text);
    return 1;
}
