/*
 * Checks that a stage's unique key joins the decimal size, an underscore and the key, and that the
 * constructor keeps its arguments as given.
 */
#include "nonogram/StageInfo.h"

#include <gtest/gtest.h>

namespace Quillfen::Nonogram {
namespace {

using Size = StageInfo::SizeType;

TEST(StageInfo, UniqueKeyIsTheDecimalSizeThenTheKey) {
    struct Case {
        const char* key;
        Size size;
        const char* uniqueKey;
    };
    // The last key has underscores of its own, which stay untouched: "abc_2_0" at size ten gives
    // "10_abc_2_0".
    const Case cases[] = {
        {"howTo", Size::Five, "5_howTo"},     {"abc", Size::Ten, "10_abc"},
        {"k", Size::Fifteen, "15_k"},         {"owl", Size::Twenty, "20_owl"},
        {"abc_2_0", Size::Ten, "10_abc_2_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniqueKey);
        int side = static_cast<int>(c.size);
        StageInfo stage(c.key, side, side, c.size);
        EXPECT_EQ(stage.uniqueKey, c.uniqueKey);
        EXPECT_EQ(stage.key, c.key);
        EXPECT_EQ(stage.width, side);
        EXPECT_EQ(stage.height, side);
        EXPECT_EQ(stage.sizeType, c.size);
    }
}

}  // namespace
}  // namespace Quillfen::Nonogram
