// The change list sized up front writes the same result as the one that grows and sorts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "compare/change_list.h"

namespace tallyvane {
namespace {

void recordSome(ChangeList& changes) {
    changes.record("E-1 Ann", "New on payroll", "", "10.00", Severity::medium);
    changes.record("E-2 Bo", "No longer on payroll", "5.00", "", Severity::low);
    changes.record("E-3 Cy", "Bank account changed", "DE01", "DE02", Severity::high);
    changes.record("E-4 Di", "Gross pay up 30.0%", "10.00", "13.00", Severity::high);
    changes.record("E-5 Ed", "New on payroll", "", "7.00", Severity::medium);
}

TEST(ChangeList, SizedUpFrontGivesTheResultOfTheGrowingList) {
    ChangeList growing;
    recordSome(growing);
    ChangeList sized(SeverityCounts{2, 2, 1, 0});
    recordSome(sized);
    const ResultRecord expected = std::move(growing).finish(4, 100, 110, 0.1);
    EXPECT_EQ(std::move(sized).finish(4, 100, 110, 0.1), expected);
    ASSERT_EQ(expected.findings.size(), 5u);
    EXPECT_EQ(expected.findings[0].title, "E-3 Cy: Bank account changed");
    EXPECT_EQ(expected.findings[4].detail, "5.00 \xE2\x86\x92 ");
}

TEST(ChangeList, SizedUpFrontRefusesAnyOtherNumberOfChanges) {
    ChangeList tooMany(SeverityCounts{0, 1, 0, 0});
    tooMany.record("E-1", "New on payroll", "", "1.00", Severity::medium);
    EXPECT_THROW(tooMany.record("E-2", "New on payroll", "", "1.00", Severity::medium), std::logic_error);
    ChangeList tooFew(SeverityCounts{1, 0, 0, 0});
    EXPECT_THROW((void)std::move(tooFew).finish(0, 0, 0, 0.1), std::logic_error);
}

}  // namespace
}  // namespace tallyvane
