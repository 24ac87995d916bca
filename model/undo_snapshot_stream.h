// The byte stream an undo snapshot is written to and read from. One walk over the model's blocks
// (walk_undo_snapshot) serves the writer, the checker that reads a whole snapshot before anything
// is changed, and the reader that then puts it into the model, so the three cannot disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

class undo_snapshot_stream {
public:
    virtual ~undo_snapshot_stream() = default;
    // A table count: the writer writes `live`; the readers take the stored count, which must lie in
    // 0..capacity, the reader storing it into `live`. Returns the count the rows that follow use
    // (0 once the stream has failed).
    virtual int32_t count(int32_t& live, int32_t capacity) = 0;
    // Model data: written from, or read into (reader only), `live`.
    virtual void bytes(void* live, size_t size) = 0;
    // Working data of the walk itself, which every mode moves (written from, read into).
    virtual void local(void* data, size_t size) = 0;
    // True in the reader that changes the model.
    virtual bool applying() const = 0;
    bool failed = false;
};

template <class T>
void snapshot_value(undo_snapshot_stream& s, T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    s.bytes(&value, sizeof value);
}

// `count` rows of a table; a table not allocated has room for none.
template <class T>
void snapshot_rows(undo_snapshot_stream& s, T* rows, int32_t count)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if (count > 0)
        s.bytes(rows, sizeof(T) * static_cast<size_t>(count));
}

// A table with its count, the count checked against the rows the table has.
template <class T>
void snapshot_table(undo_snapshot_stream& s, T* rows, int32_t& live_count, int32_t capacity)
{
    snapshot_rows(s, rows, s.count(live_count, rows ? capacity : 0));
}

// A list held in a vector: its length, then its rows.
template <class T>
void snapshot_vector(undo_snapshot_stream& s, std::vector<T>& list, int32_t capacity)
{
    int32_t n = static_cast<int32_t>(list.size());
    n = s.count(n, capacity);
    if (s.applying() && !s.failed)
        list.resize(static_cast<size_t>(n));
    snapshot_rows(s, n > 0 ? list.data() : nullptr, n);
}

// Writes the model's blocks to, or reads them from, the stream. `unit_choices` carries the 13
// unit choices (kinds 1 to 13): written from it, read into it; the readers leave the live
// selection alone.
void walk_undo_snapshot(undo_snapshot_stream& s, int32_t unit_choices[13]);
