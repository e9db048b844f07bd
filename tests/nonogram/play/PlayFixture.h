// The fixture of the play-screen tests: a fresh play screen per test (see PlayScreen).
#pragma once

#include <gtest/gtest.h>

#include "tests/nonogram/play/PlayScreen.h"

namespace play_test {

class PlayFixture : public testing::Test, public PlayScreen {};

}  // namespace play_test
