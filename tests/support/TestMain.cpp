#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The assets of the build the tests came from, as palomir-check finds them, so a test binary
    // run by hand needs no environment; $PALOMIR_ASSETS still names another folder.
    if (const char* assets = std::getenv("PALOMIR_ASSETS"); assets == nullptr || *assets == '\0')
        ::setenv("PALOMIR_ASSETS", PALOMIR_BUILD_ASSETS, 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
