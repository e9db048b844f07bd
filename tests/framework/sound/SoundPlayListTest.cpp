/*
 * Tests a component that plays a list of clips one after another on a single audio player and
 * starts over at the end. Adding the first clip starts playback, and frames then move the list on
 * whenever a clip has run out. The recording backend supplies the names of the clips started, in
 * order, which is what most tests compare. Initialize has to come before adding or removing clips,
 * since it provides the player.
 */
#include "framework/sound/SoundPlayList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/framework/sound/SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioSource;
using soundtest::Kind;
using testing_support::SilentClip;

// Sets up an initialised, still empty list on its own object.
class SoundPlayListTest : public soundtest::SoundFixture {
protected:
    SoundPlayListTest() {
        object = engine::GameObject::Create("Radio");
        list = object->AddComponent<SoundPlayList>();
        list->Initialize();
        // Read after Initialize, because that call is what adds the player to the object.
        player = object->GetComponent<AudioSource>();
    }

    // The clips the player started, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& e : recorder->Of(Kind::Play, player))
            names.push_back(e.clip);
        return names;
    }

    engine::GameObject* object = nullptr;
    SoundPlayList* list = nullptr;
    AudioSource* player = nullptr;
    // Half a second is 30 frames, so 31 frames carry the list just past one clip.
    std::shared_ptr<engine::AudioClip> a = SilentClip("A", 0.5);
    std::shared_ptr<engine::AudioClip> b = SilentClip("B", 0.5);
    std::shared_ptr<engine::AudioClip> c = SilentClip("C", 0.5);
};

TEST_F(SoundPlayListTest, InitializeAddsAPlayerThatNeitherStartsNorLoops) {
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_FALSE(player->loop);
    EXPECT_FALSE(list->IsPlaying());

    // A given player is used as it is, set the same way.
    auto* own = engine::GameObject::Create("Own")->AddComponent<AudioSource>();
    own->loop = true;
    own->playOnAwake = true;
    auto* other = engine::GameObject::Create("Other")->AddComponent<SoundPlayList>();
    other->Initialize(own);
    EXPECT_FALSE(own->loop);
    EXPECT_FALSE(own->playOnAwake);
    // When a player is passed in, no second one is added to the list's own object.
    EXPECT_EQ(other->gameObject()->GetComponent<AudioSource>(), nullptr);
    other->AddSound(a);
    EXPECT_EQ(own->clip(), a);
}

TEST_F(SoundPlayListTest, PlaysTheClipsInOrderRoundAndRound) {
    list->AddSound(a);
    list->AddSound(b);
    list->AddSound(c);
    EXPECT_TRUE(list->IsPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"A"}));

    Frames(31);  // just past one clip
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B"}));
    Frames(31 * 3);
    // Three more steps of 31 frames start C, then A after wrapping round, then B.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "C", "A", "B"}));
}

TEST_F(SoundPlayListTest, AClipIsListedOnce) {
    list->AddSound(a);
    list->AddSound(a);
    list->AddSound(b);
    Frames(31 * 2);
    // The repeated add is ignored. Had it been listed twice, the second clip started would be A
    // again.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(SoundPlayListTest, OneClipRepeats) {
    list->AddSound(a);
    Frames(31 * 2);
    // The player itself does not loop, so each repeat is a new start made by the list as it wraps
    // round to its only entry.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "A", "A"}));
}

TEST_F(SoundPlayListTest, RemovingTheClipThatPlaysSwitchesToTheFirstClip) {
    list->AddSound(a);
    list->AddSound(b);
    list->AddSound(c);
    Frames(31);  // B plays
    list->RemoveSound(b);
    // Playback goes back to the start of the list and not on to C, the clip that followed the
    // removed one.
    EXPECT_EQ(player->clip(), a);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "A"}));
    Frames(31);
    // With B gone, C comes directly after A.
    EXPECT_EQ(player->clip(), c);
}

TEST_F(SoundPlayListTest, RemovingAnotherClipLeavesThePlayerAlone) {
    list->AddSound(a);
    list->AddSound(b);
    list->AddSound(c);
    list->RemoveSound(b);
    list->RemoveSound(b);  // no longer listed
    EXPECT_EQ(Played(), (std::vector<std::string>{"A"}));
    Frames(31);
    // A was never interrupted, and the list steps over the removed clip when A ends.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(SoundPlayListTest, RemovingTheLastClipStopsTheList) {
    list->AddSound(a);
    list->RemoveSound(a);
    EXPECT_FALSE(list->IsPlaying());
    // Emptying the list also takes the clip from the player, so nothing stays loaded.
    EXPECT_EQ(player->clip(), nullptr);
    EXPECT_FALSE(player->isPlaying());

    // An idle player starts again with the next clip added.
    list->AddSound(b);
    EXPECT_TRUE(list->IsPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(SoundPlayListTest, AnInactivePlayerIsNotAdvanced) {
    list->AddSound(a);
    list->AddSound(b);
    player->SetEnabled(false);
    // Twice the length of a clip passes, yet a disabled player is not taken for one that has
    // finished.
    Frames(62);
    EXPECT_EQ(Played(), (std::vector<std::string>{"A"}));
    player->SetEnabled(true);
    Frames(1);
    // Once enabled, the player is seen to have stopped, and a single frame is enough to start the
    // next clip.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(SoundPlayListTest, AddingBeforeInitializeIsAWarning) {
    testing_support::LogCapture log;
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<SoundPlayList>();
    fresh->AddSound(a);
    fresh->RemoveSound(a);
    // One warning for the add and one for the remove.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_FALSE(fresh->IsPlaying());
}

}  // namespace
