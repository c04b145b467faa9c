#include "store/time_stamp.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(TimeStamp, IsTheMomentInUtcWithEveryFieldPaddedToItsWidth) {
    struct Case {
        std::time_t moment;
        const char* stamp;
    };
    const Case cases[] = {
        {0, "19700101T000000Z"},
        {951868799, "20000229T235959Z"},   // a century's leap day, its last second
        {1000000000, "20010909T014640Z"},  // single-digit month and hour
        {1709251199, "20240229T235959Z"},
        {1767225599, "20251231T235959Z"},  // the year's last second
        {2147483647, "20380119T031407Z"},  // the last second a 32-bit time_t holds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::timeStamp(c.moment), c.stamp) << c.moment;
    }
}

}  // namespace
