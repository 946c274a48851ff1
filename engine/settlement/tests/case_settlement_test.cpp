/*
 * The ignored bottom is BS rounded to whole feet, with halves rounding up, and it never exceeds
 * the shaft length: 2.4 gives 2, 2.5 gives 3, and 60 gives 50.
 */
#include "settlement/case_settlement.h"

#include <gtest/gtest.h>

using namespace qarvo::settlement;

TEST(CaseSettlement, IgnoredBottomCountsInWholeFeetAsTheDepthWalkDoes) {
    struct Case {
        double length_ft, BS_ft, ignored_ft;
    };
    const Case cases[] = {{50.0, 0.0, 0.0}, {50.0, 2.4, 2.0}, {50.0, 2.5, 3.0},
                            {50.0, 7.5, 8.0}, {50.0, 60.0, 50.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ignoredBottomAsWalked_ft(c.length_ft, c.BS_ft), c.ignored_ft)
            << c.BS_ft << " ft";
}
