// Reading one record of a default-value file field by field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "files/number_text.h"
#include "units/unit_factors.h"

// One record's fields in file order: each read converts one value or, after the first failure,
// nothing more, so later fields keep their initial values.
class record_scan {
public:
    explicit record_scan(const char* cursor) : cursor_(cursor) {}

    // " \"%[^\"]\"": the text between the quotes, cut to the field.
    bool label(char* field, int32_t size)
    {
        const char* p = cursor_;
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
        const char* close = *p == '"' ? std::strchr(p + 1, '"') : nullptr;
        if (!ok_ || !close || close == p + 1) {
            ok_ = false;
            return false;
        }
        const size_t length = std::min(static_cast<size_t>(close - p - 1), static_cast<size_t>(size - 1));
        std::memcpy(field, p + 1, length);
        field[length] = '\0';
        cursor_ = close + 1;
        return true;
    }
    // A real in base units stored in the current unit of `slot` (none: as read).
    bool real(double& field, int32_t slot = -1)
    {
        double v = 0.0;
        if (ok_ && (ok_ = parse_real(&cursor_, &v) == 1))
            field = slot < 0 ? v : v / unit_factor_or_one(slot);
        return ok_;
    }
    void whole(int32_t& field)
    {
        int32_t v = 0;
        if (ok_ && (ok_ = parse_int32(&cursor_, &v) == 1))
            field = v;
    }
    // The "|" that opens each entry of a combination.
    void bar()
    {
        while (ok_ && (*cursor_ == ' ' || *cursor_ == '\t' || *cursor_ == '\n'))
            ++cursor_;
        if (ok_ && *cursor_ == '|')
            ++cursor_;
        else
            ok_ = false;
    }

private:
    const char* cursor_;
    bool ok_ = true;
};
