// Checks that a record initialiser writes every byte of its record.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// Every byte an initialiser leaves alone would keep the garbage: the record initialised over 0xA5
// bytes must equal the one initialised over zeros. On the heap, as some records are megabytes.
template <class Record, class Init>
void expect_overwrites_every_field(Init init, const char* name)
{
    auto* from_garbage = static_cast<Record*>(std::malloc(sizeof(Record)));
    auto* from_zero = static_cast<Record*>(std::calloc(1, sizeof(Record)));
    ASSERT_TRUE(from_garbage && from_zero);
    std::memset(from_garbage, 0xA5, sizeof(Record));
    init(from_garbage);
    init(from_zero);
    EXPECT_EQ(0, std::memcmp(from_garbage, from_zero, sizeof(Record))) << name;
    std::free(from_garbage);
    std::free(from_zero);
}
