#include "support/Test.h"
#include "widgets/SplitterTravel.h"

#include <climits>

namespace quillory {
namespace {

// From 0 to 500, with a zone of 100 at each end.
SplitterTravel Travel()
{
    SplitterTravel travel;
    travel.MinLimitOffset = 100;
    travel.MaxLimitOffset = 100;
    travel.Open(510, 10);
    travel.AssignLimits({}, {}, 510);
    return travel;
}

TEST(SplitterTravel, TheMiddleOfAZoneDecidesBetweenHoldingAndCollapsing)
{
    const std::pair<int, int> cases[] = {{-900, 0},  {49, 0},    {50, 100},  {120, 120},    {380, 380},
                                         {450, 400}, {451, 500}, {900, 500}, {INT_MAX, 500}};
    for (const auto& [target, reached] : cases)
        EXPECT_EQ(200 + Travel().Move(200, target - 200, false), reached) << target;

    SplitterTravel travel = Travel();
    travel.MinLimitOffset = 5;
    EXPECT_EQ(travel.Move(2, 0, false), -2);
    EXPECT_EQ(travel.Move(3, 0, false), 2);

    travel.StopAtMinOffset = travel.StopAtMaxOffset = true;
    EXPECT_EQ(travel.Move(200, -900, false), -195);
    EXPECT_EQ(travel.Move(200, 900, false), 200);

    travel.MinLimit = 600;
    EXPECT_LE(200 + travel.Move(200, 0, false), 600);
    travel.StopAtMaxOffset = false;
    EXPECT_EQ(travel.Move(200, 0, false), 300);
}

TEST(SplitterTravel, AResizeKeepsTheProportionUnlessASideIsCollapsed)
{
    SplitterTravel travel = Travel();
    travel.StayProportional = true;
    travel.Move(125, 0, false);
    travel.AssignLimits({}, {}, 1010);
    EXPECT_EQ(travel.Move(125, 0, true), 125);

    EXPECT_EQ(travel.Move(250, 740, false), 750);
    travel.StayProportional = false;
    travel.AssignLimits({}, {}, 1510);
    EXPECT_EQ(travel.Move(1000, 0, true), 500);
}

TEST(SplitterTravel, WhatWasGivenAtFirstDoesNotFollowTheControls)
{
    SplitterTravel travel;
    travel.MinLimit = 9999;
    travel.MaxLimit = 500;
    travel.MaxLimitOffset = -5;
    travel.Open(800, 10);
    for (const int width : {140, 40}) {
        travel.RaiseOffset(true, width);
        travel.RaiseOffset(false, width);
    }
    travel.AssignLimits(20, 700, 900);
    EXPECT_THAT((std::array{travel.MinLimit, travel.MaxLimit, travel.MinLimitOffset, travel.MaxLimitOffset}),
                ElementsAre(0, 500, 140, 0));
}

} // namespace
} // namespace quillory
