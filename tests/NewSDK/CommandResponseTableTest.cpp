/*
 * Checks the static table that names the response number a request must wait for. One test looks
 * up single requests, known and unknown; the other walks the rows and counts them by kind of
 * response: 10000, the request's number plus one, or something else.
 */
#include "NewSDK/CommandResponseTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CommandResponseTable, Lookups)
{
    struct Case {
        int32_t request;
        int32_t response;
    };
    const Case cases[] = {{11001, 11002}, {11003, 10000}, {11007, 10000}, {30541, 30542},
                          {18002, 10000}, {14006, 14006}, {15008, 15030}, {31041, 31026},
                          {35033, 35035}, {35034, 35035}, {15023, 10000}, {45511, 45512}};
    for (const Case& c : cases) {
        int32_t r = -1;
        ASSERT_TRUE(CommandResponseTable::lookup(c.request, r)) << c.request;
        EXPECT_EQ(r, c.response) << c.request;
    }
    for (const int32_t missing : {30539, 19034, 10000, 11002, 0, -1}) {
        // 77 is a marker: a failed lookup must leave the caller's variable untouched.
        int32_t r = 77;
        EXPECT_FALSE(CommandResponseTable::lookup(missing, r)) << missing;
        EXPECT_EQ(r, 77);
    }
}

TEST(CommandResponseTable, ShapeOfTheRows)
{
    ASSERT_EQ(CommandResponseTable::rowCount(), 434u);
    std::set<int32_t> requests;
    int plain = 0, next = 0, other = 0;
    for (size_t i = 0; i < CommandResponseTable::rowCount(); ++i) {
        const auto& row = CommandResponseTable::rows()[i];
        requests.insert(row.request);
        if (row.response == 10000)
            ++plain;
        else if (row.response == row.request + 1)
            ++next;
        else
            ++other;
    }
    // 434 rows hold 431 distinct requests, so some requests have more than one row.
    EXPECT_EQ(requests.size(), 431u);
    EXPECT_EQ(plain, 190);
    EXPECT_EQ(next, 240);
    EXPECT_EQ(other, 4);
}

} // namespace
