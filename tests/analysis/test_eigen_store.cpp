// The Lanczos block store in memory and in a scratch file.
#include "analysis/eigen_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

TEST(EigenBlockStore, BlocksReadBackBitIdenticalInBothModes)
{
    const int64_t nn = 5, q = 3, blocks = 4;
    std::vector<std::vector<double>> written;
    for (int64_t k = 1; k <= blocks; ++k) {
        std::vector<double> block(size_t(nn * q));
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = std::sin(double(k * 100 + int64_t(i))) / 3.0;  // values that do not round-trip as text
        written.push_back(block);
    }
    for (int32_t mode : {1, 0}) {
        std::vector<double> area(size_t(nn * q * (blocks + 1)));
        FILE* file = mode == 1 ? nullptr : std::tmpfile();
        int64_t record[ooc_record_fields];
        ASSERT_EQ(ooc_store_init(0, 0, area.data(), nn, blocks, q, record, ooc_record_fields, mode), 0);
        EXPECT_EQ(record[ooc_memory] != 0, mode == 1);
        // Written out of order, read back in order.
        for (int64_t k : {3, 1, 4, 2})
            ASSERT_EQ(ooc_write("lan", written[size_t(k - 1)].data(), k, record, file), 0);
        for (int64_t k = 1; k <= blocks; ++k) {
            std::vector<double> back(size_t(nn * q), -1.0);
            ASSERT_EQ(ooc_read("lan", back.data(), k, record, file), 0);
            EXPECT_EQ(std::memcmp(back.data(), written[size_t(k - 1)].data(), back.size() * sizeof(double)), 0)
                << "mode " << mode << " block " << k;
        }
        // With s = 0 the single vectors move nothing and succeed; unknown names do nothing.
        double scratch = 7.0;
        EXPECT_EQ(ooc_write("a", &scratch, 0, record, file), 0);
        EXPECT_EQ(ooc_read("ldl", &scratch, 0, record, file), 0);
        EXPECT_EQ(ooc_read("LAN", &scratch, 1, record, file), 0);
        EXPECT_EQ(scratch, 7.0);
        if (file)
            std::fclose(file);
    }
}

TEST(EigenBlockStore, FileLayoutAndFailures)
{
    int64_t record[ooc_record_fields];
    EXPECT_EQ(ooc_store_init(0, 2, nullptr, 2, 3, 1, record, 9, 0), -1);
    ASSERT_EQ(ooc_store_init(0, 2, nullptr, 2, 3, 1, record, ooc_record_fields, 0), 0);
    EXPECT_EQ(record[ooc_ldl_offset], 16);
    EXPECT_EQ(record[ooc_blocks_offset], 32);
    FILE* file = std::tmpfile();
    const double a[2] = {1.5, 2.5}, ldl[2] = {3.5, 4.5}, block1[2] = {5.5, 6.5}, block2[2] = {7.5, 8.5};
    ASSERT_EQ(ooc_write("a", a, 0, record, file), 0);
    ASSERT_EQ(ooc_write("ldl", ldl, 0, record, file), 0);
    ASSERT_EQ(ooc_write("lan", block2, 2, record, file), 0);
    ASSERT_EQ(ooc_write("lan", block1, 1, record, file), 0);
    // Raw file: a, ldl, block 1 at 16 s bytes, block 2 right after it.
    double raw[8] = {};
    std::rewind(file);
    ASSERT_EQ(std::fread(raw, sizeof(double), 8, file), 8u);
    EXPECT_EQ(std::vector<double>(raw, raw + 8), (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}));
    // A block past the end of the file is a short read.
    double back[2];
    EXPECT_EQ(ooc_read("lan", back, 3, record, file), -1);
    std::fclose(file);
}
