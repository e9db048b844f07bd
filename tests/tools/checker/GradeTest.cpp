/*
 * Pins how a puzzle's solving effort becomes a score, a label and an order. The score is the
 * rounds plus three for each advanced round, so 4 rounds with 2 advanced ones give 10.
 */
#include "tools/checker/Grade.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillfen::Palomir::Checker {
namespace {

// Ordered from easy to hard: each row is at least as hard as the one before.
TEST(Grade, RisesWithPassesAndAdvancedSteps) {
    struct Case {
        int rounds;
        int advancedRounds;
        int score;
        std::string label;
    };
    const Case cases[] = {
        {1, 0, 1, "easy"},    {3, 0, 3, "easy"},      {4, 0, 4, "medium"}, {1, 1, 4, "medium"},
        {6, 0, 6, "medium"},  {7, 0, 7, "hard"},      {4, 2, 10, "hard"},  {11, 0, 11, "expert"},
        {2, 3, 11, "expert"}, {30, 10, 60, "expert"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.rounds) + " rounds, " + std::to_string(c.advancedRounds) +
                     " advanced");
        const Grade grade(c.rounds, c.advancedRounds);
        EXPECT_EQ(grade.Score(), c.score);
        EXPECT_EQ(grade.Label(), c.label);
        // Neighbours may tie, as 4 plain rounds and 1 round with 1 advanced both score 4, so the
        // order is checked with "at most" and not "less than".
        if (i > 0) {
            const Grade before(cases[i - 1].rounds, cases[i - 1].advancedRounds);
            EXPECT_LE(before, grade);
            EXPECT_LE(before.Level(), grade.Level());
        }
    }
}

TEST(Grade, AnAdvancedStepWeighsMoreThanAPass) {
    EXPECT_LT(Grade(3, 0), Grade(1, 1));
    // Equality goes by the score, not by the two counts behind it.
    EXPECT_EQ(Grade(4, 0), Grade(1, 1));
}

}  // namespace
}  // namespace Quillfen::Palomir::Checker
