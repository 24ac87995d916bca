// The clause identifier tables: the CSA table follows the steel code on every call, the others
// are written only when all tables are asked for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "design/code_factors.h"
#include "settings/global_params.h"

namespace {

class code_clause_table_test : public ::testing::Test {
protected:
    int32_t saved_code_ = global_params.steel_code;
    void TearDown() override
    {
        global_params.steel_code = saved_code_;
        code_clause_table(1);
    }
};

TEST_F(code_clause_table_test, CsaTableFollowsTheSteelCode)
{
    global_params.steel_code = 71;
    code_clause_table(1);
    EXPECT_STREQ(csa_clauses[1], "13_3");
    EXPECT_STREQ(csa_clauses[2], "13_8_3a");
    global_params.steel_code = 7;
    code_clause_table(0);
    EXPECT_STREQ(csa_clauses[1], "13_3_1");
    EXPECT_STREQ(csa_clauses[2], "13_8_1a");
    for (int32_t k = 5; k <= 11; ++k) {
        const std::string old_form = csa_clauses[k];
        global_params.steel_code = 72;
        code_clause_table(0);
        EXPECT_EQ(csa_clauses[k], old_form) << k;
        global_params.steel_code = 7;
        code_clause_table(0);
    }
}

TEST_F(code_clause_table_test, TablesOfEveryFamily)
{
    std::memset(aisc360_clauses, 0, sizeof aisc360_clauses);
    code_clause_table(0);
    EXPECT_STREQ(aisc360_clauses[1], "");  // written only with all tables
    code_clause_table(1);
    EXPECT_STREQ(aisc360_clauses[3], "H3-6");
    EXPECT_STREQ(en1993_clauses[7], "EN6_5");
    EXPECT_STREQ(en1993_clauses[1], "EN6_5");
    EXPECT_STREQ(bs5950_clauses[5], "4.8.3.3.1a");
    EXPECT_STREQ(is800_2007_clauses[9], "IN9.3.2.2b");
    EXPECT_STREQ(nzs3404_clauses[15], "NZ7_2");
    EXPECT_STREQ(as4100_clauses[14], "AS7_1");
    EXPECT_STREQ(lrfd_tube_clauses[3], "HSS 7.2-1");
    EXPECT_STREQ(cf_clauses[12], "C5.2.2-3");
    EXPECT_STREQ(aluminum_clauses[6], "4.1.1-3");
    EXPECT_STREQ(env1993_clauses[14], "EN5_6_7_2");
    EXPECT_STREQ(is800_1998_clauses[7], "IN7.1.4");
}

}  // namespace
