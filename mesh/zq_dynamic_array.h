// The growable array behind every list of the quad mesher. Insertion and removal are virtual
// with veto hooks so that a list class can refuse an element (a unique pointer array refuses a
// pointer it already holds).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

template <typename T>
class zq_dynamic_array {
public:
    explicit zq_dynamic_array(int32_t hint = 6) : growth_hint(hint) {}
    virtual ~zq_dynamic_array() = default;
    zq_dynamic_array(const zq_dynamic_array&) = default;
    zq_dynamic_array& operator=(const zq_dynamic_array&) = default;

    // Inserts before index (appends when index equals the count) and returns index; -1 when
    // refused. Any other index is a caller fault and throws, leaving the array unchanged.
    virtual int32_t insert(int32_t index, const T& element)
    {
        if (!can_insert(index, element))
            return -1;
        if (index < 0 || index > count())
            throw std::out_of_range("zq_DynamicArray. insert_into_array");
        if (index == count())
            elements.push_back(element);
        else
            elements.insert(elements.begin() + index, element);
        return index;
    }

    // A bad index is the caller's fault; it throws rather than reading past the elements.
    virtual bool remove(int32_t index)
    {
        if (!can_remove(index))
            return false;
        if (index < 0 || index >= count())
            throw std::out_of_range("zq_DynamicArray. remove");
        elements.erase(elements.begin() + index);
        return true;
    }

    virtual bool can_insert(int32_t, const T&) { return true; }
    virtual bool can_remove(int32_t) { return true; }

    int32_t append(const T& element) { return insert(count(), element); }
    int32_t count() const { return static_cast<int32_t>(elements.size()); }
    T& at(int32_t index) { return elements.at(static_cast<size_t>(index)); }
    const T& at(int32_t index) const { return elements.at(static_cast<size_t>(index)); }
    T& back() { return at(count() - 1); }
    const T& back() const { return at(count() - 1); }
    void clear() { elements.clear(); }
    bool contains(const T& element) const
    {
        for (const T& e : elements)
            if (e == element)
                return true;
        return false;
    }

    std::vector<T> elements;
    int32_t growth_hint;  // stored for owners; no operation consults it
};

class zq_dynamic_int_array : public zq_dynamic_array<int> {
public:
    using zq_dynamic_array<int>::zq_dynamic_array;
};
