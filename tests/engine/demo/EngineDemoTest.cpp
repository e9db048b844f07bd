/*
 * Runs the demo scene in a headless host and checks its layout, its pixels and its button. The
 * fixture registers the demo, loads the scene and steps two frames before a test body starts, so
 * the tests read a scene that has already run. Rectangles come from the objects' transforms and
 * are used directly as pixel positions in the screenshot, both with the origin at the lower left.
 * Taps count y from the top and need it turned over.
 */
#include "engine/demo/EngineDemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Listed from the top of the screen to the bottom; the stacking test relies on this order.
const char* const STACK[] = {"Title", "Greeting", "Picture", "Gradient", "Button", "Counter"};

class EngineDemoTest : public testing::Test {
protected:
    EngineDemoTest() : host(Options(data.Path())) {
        EngineDemo::Register(host.engine());
        host.engine().LoadScene(EngineDemo::SCENE);
        host.Step(2);
    }
    // The numbers 540, 960 and 270 in the tests below follow from this size.
    static HeadlessHost::Options Options(const std::filesystem::path& folder) {
        HeadlessHost::Options options;
        options.size = {540, 960};
        options.dataFolder = folder;
        return options;
    }
    Rect RectOf(const std::string& name) {
        GameObject* object = host.engine().Find(name);
        // An ASSERT cannot be used in a function that returns a value, so a missing object is
        // reported here and a default Rect lets the test go on without following a null pointer.
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->transform().WorldRect() : Rect{};
    }
    // The pixels of the last frame inside a screen rectangle (lower-left origin) that differ
    // from `colour` by more than a rounding step in any channel.
    static int PixelsUnlike(const Texture& shot, const Rect& r, Color32 colour) {
        int count = 0;
        // Leaves out the outermost pixels, which a rectangle with fractional edges may cover only
        // in part. For {0, 0, 540, 60} the loops visit x from 1 to 538 and y from 1 to 58.
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.yMax()) - 1; ++y) {
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.xMax()) - 1; ++x) {
                const Color32 p = shot.GetPixel32(x, y);
                if (std::abs(p.r - colour.r) > 2 || std::abs(p.g - colour.g) > 2 ||
                    std::abs(p.b - colour.b) > 2)
                    ++count;
            }
        }
        return count;
    }

    // Declared before the host because members are built in this order: the host's options need
    // the folder's path, and the folder must outlive the host.
    TempFolder data;
    HeadlessHost host;
};

TEST_F(EngineDemoTest, StacksItsPartsDownTheMiddleOfTheScreen) {
    // Starts at the top edge of the screen and then holds the bottom of the part before, which the
    // next part may touch but not overlap.
    float above = 960;
    for (const char* name : STACK) {
        SCOPED_TRACE(name);
        const Rect r = RectOf(name);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.xMax(), 540);
        EXPECT_NEAR(r.center().x, 270, 0.5f);
        EXPECT_LE(r.yMax(), above);
        EXPECT_GT(r.height, 0);
        above = r.y;
    }
    // Each part lies below the one before, so checking the last is enough to keep all of them
    // above the bottom edge.
    EXPECT_GE(above, 0);
}

TEST_F(EngineDemoTest, TheScreenshotShowsEachPartWhereItsRectangleIs) {
    const auto shot = host.Screenshot();
    // Taken near the lower-left corner; the next check shows that the strip along the bottom has
    // the same colour.
    const Color32 background = shot->GetPixel32(2, 2);
    EXPECT_EQ(PixelsUnlike(*shot, {0, 0, 540, 60}, background), 0) << "the bottom is empty";

    // Texts leave ink on the background, in English and in Korean alike.
    for (const char* name : {"Title", "Greeting", "Counter"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(PixelsUnlike(*shot, RectOf(name), background), 100);
    }
    // The heart's middle is red, its corners white; the gradient runs from green to yellow.
    const Rect heart = RectOf("Picture");
    const Color32 middle =
        shot->GetPixel32(static_cast<int>(heart.center().x), static_cast<int>(heart.center().y));
    EXPECT_GT(middle.r, 180);
    EXPECT_LT(middle.g, 100);
    const Color32 corner =
        shot->GetPixel32(static_cast<int>(heart.x) + 3, static_cast<int>(heart.y) + 3);
    // The sum reaches 765 only when all three channels are at 255.
    EXPECT_EQ(corner.r + corner.g + corner.b, 3 * 255);
    const Rect gradient = RectOf("Gradient");
    const int row = static_cast<int>(gradient.center().y);
    const Color32 left = shot->GetPixel32(static_cast<int>(gradient.x) + 2, row);
    const Color32 right = shot->GetPixel32(static_cast<int>(gradient.xMax()) - 3, row);
    EXPECT_GT(left.g, left.r);
    // Going from green to yellow means adding red, so the right end is compared with the left in
    // that channel.
    EXPECT_GT(right.r, left.r);
    // The button's face shows at its edge, its label in the middle.
    const Rect button = RectOf("Button");
    const Color32 face =
        shot->GetPixel32(static_cast<int>(button.x) + 3, static_cast<int>(button.y) + 3);
    EXPECT_GT(face.b, face.r + 80);
    // Compared with the button's own face rather than the background, so only what is drawn on the
    // face counts.
    EXPECT_GT(PixelsUnlike(*shot, button, face), 100);
}

TEST_F(EngineDemoTest, KoreanComesFromAFaceThatHasIt) {
    EXPECT_FALSE(host.fonts().FaceFileFor(U'한').empty()) << "run scripts/setup.sh";
}

TEST_F(EngineDemoTest, EachTapOfTheButtonCounts) {
    // Read once, so the button has to stay under this point while the counter's text changes.
    const Vector2 centre = RectOf("Button").center();
    for (int taps = 1; taps <= 3; ++taps) {
        // A centre at y = 200 is tapped at 760. No Step follows, so the new text must be in place
        // when Tap returns.
        host.Tap(centre.x, 960 - centre.y);
        EXPECT_EQ(host.engine().Find("Counter")->GetComponent<Text>()->text,
                  EngineDemo::CounterText(taps));
    }
}

TEST_F(EngineDemoTest, EverythingStaysOnScreenWhateverItsShape) {
    // Wide, very tall, small and square, then back to the starting size, all on one host, so each
    // layout follows from a different one.
    for (const Vector2Int size : {Vector2Int{960, 540}, Vector2Int{1080, 2520},
                                  Vector2Int{300, 300}, Vector2Int{540, 960}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        host.Resize(size.x, size.y);
        // The rectangles are read only after a frame has run at the new size.
        host.Step();
        for (const char* name : STACK) {
            SCOPED_TRACE(name);
            const Rect r = RectOf(name);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.xMax(), size.x);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.yMax(), size.y);
        }
    }
}

}  // namespace
}  // namespace engine
