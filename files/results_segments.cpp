#include "files/results_segments.h"

#include <sys/types.h>

#include <cstdlib>
#include <cstring>

#include "core/alloc_failure.h"

int isolateSeg(int64_t start, int64_t end, FILE* file, membuf* buffer)
{
    if (start == -1 || end == -1 || !buffer)
        return 0;
    // A reversed or oversized range would allocate nonsense; treat it like an absent section.
    if (!file || start < 0 || end < start || end - start > INT32_MAX)
        return 0;
    membuf_free(buffer, 0, 0);
    const size_t length = static_cast<size_t>(end - start);
    char* image = static_cast<char*>(std::malloc(length > 0 ? length : 1));
    if (!image)
        alloc_failure_exit("binData in isolateSeg");
    size_t got = 0;
    if (fseeko(file, static_cast<off_t>(start), SEEK_SET) == 0)
        got = std::fread(image, 1, length, file);
    // Only bytes that came from the file belong to the image.
    buffer->data = image;
    buffer->pos = image;
    buffer->size = static_cast<int32_t>(got);
    return 1;
}

static int32_t bytes_left(const membuf* buffer)
{
    return buffer->size - membuf_tell(buffer);
}

int find_section_segment(const char* open_tag, const char* close_tag, membuf* buffer, int wrap,
                         int stop_at_record)
{
    if (!buffer || !buffer->data || !open_tag || !close_tag)
        return 0;
    char* const start_pos = buffer->pos;

    int32_t limit = bytes_left(buffer);
    if (stop_at_record) {
        // Sub-sections between two records: never run into the next record's sub-sections.
        int32_t record = membuf_find(buffer, limit, "{START_LINE}");
        if (record >= 0) {
            limit = record - static_cast<int32_t>(start_pos - buffer->data);
            buffer->pos = start_pos;
        }
    }
    int32_t open_at = membuf_find(buffer, limit, open_tag);
    if (open_at < 0 && wrap) {
        buffer->pos = buffer->data;
        open_at = membuf_find(buffer, buffer->size, open_tag);
    }
    if (open_at < 0) {
        buffer->pos = start_pos;
        return 0;
    }
    int32_t close_at = membuf_find(buffer, bytes_left(buffer), close_tag);
    if (close_at < 0) {
        buffer->pos = start_pos;
        return 0;
    }

    if (buffer->sub)
        membuf_free(buffer->sub, 1, 1);
    else if (!(buffer->sub = static_cast<membuf*>(std::malloc(sizeof(membuf)))))
        alloc_failure_exit("sub-buffer in find_section_segment");
    membuf_clear(buffer->sub);
    buffer->sub->data = buffer->data + open_at;
    buffer->sub->pos = buffer->sub->data;
    buffer->sub->size = close_at - open_at;
    buffer->pos = buffer->data + close_at;
    return 1;
}
