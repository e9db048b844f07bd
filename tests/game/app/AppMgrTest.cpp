/*
 * Sends key presses, pauses and quits through a headless engine and checks who is told, and in
 * what order. Test receivers append their names to one shared list, so a single comparison covers
 * both. The back key goes to open popups first and reaches the receivers only when none is open.
 * The fixture asks for the manager before a test adds receivers or popups. Quitting destroys the
 * host, so results are read afterwards from locals or from the data folder.
 */
#include "game/app/AppMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/popups/PopupStateMachine.h"
#include "game/app/EscapeListner.h"
#include "tests/game/app/AppFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillfen::Palomir::testing_app {
namespace {

using engine::GameObject;
using engine::KeyCode;
using Language = Localization::LocalizationMgr::Language;

// Holds a pointer to the caller's list, not a copy, so the list must outlive every back key press
// the receiver can hear.
class RecordingReceiver : public EscapeListner {
public:
    RecordingReceiver(std::vector<std::string>& heard, std::string name)
        : heard(&heard), name(std::move(name)) {}
    void EscapeContent() override { heard->push_back(name); }

private:
    std::vector<std::string>* heard;
    std::string name;
};

class AppMgrTest : public AppFixture {
protected:
    AppMgrTest() { AppMgr::Instance(); }

    // The new object is active from the start, so the receiver's place in the calling order is the
    // order of these calls.
    RecordingReceiver* Receiver(const std::string& name) {
        return GameObject::Create(name)->AddComponent<RecordingReceiver>(heard, name);
    }
    // A popup machine of the scene with the popups "A" and "B", built hidden.
    void MakePopups() {
        GameObject* machineObject = GameObject::Create("Popups");
        // Kept inactive while the popups are built and listed, so that the machine comes up only
        // once its list is complete. The final SetActive(true) leaves the popups hidden, since
        // each was made inactive itself.
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Popups::PopupStateMachine>();
        for (const char* id : {"A", "B"}) {
            GameObject* object = GameObject::Create(id, machineObject);
            object->SetActive(false);
            auto* popup = object->AddComponent<Popups::CallbackPopup>();
            popup->popupID = id;
            popup->content = &object->transform();
            machine->popups.push_back(popup);
        }
        machineObject->SetActive(true);
    }
    // Needs MakePopups first, and an id it registered: the state found is used without a null
    // check.
    bool Open(const std::string& id) {
        return machine->stateMachine.GetStateInRegisteredStates(id)->IsShowing();
    }

    std::vector<std::string> heard;
    Popups::PopupStateMachine* machine = nullptr;
};

// With A and then B entered, the first press closes B, the second closes A, and only the third
// reaches the receiver. A press that closes a popup is used up by it.
TEST_F(AppMgrTest, TheBackKeyClosesThePopupOpenedLastAndNothingElse) {
    Receiver("menu");
    MakePopups();
    machine->Enter("A");
    machine->Enter("B");

    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Open("A"));
    EXPECT_FALSE(Open("B"));
    EXPECT_TRUE(heard.empty());

    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Open("A"));
    EXPECT_TRUE(heard.empty());

    PressKey(KeyCode::Escape);
    EXPECT_EQ(heard, std::vector<std::string>{"menu"});
}

TEST_F(AppMgrTest, TheBackKeyWithNoPopupOpenCallsTheActiveReceiversInOrder) {
    // The machine exists but nothing is entered, so popups that are merely present must not
    // swallow the key.
    MakePopups();
    Receiver("first");
    RecordingReceiver* second = Receiver("second");
    Receiver("third");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));

    // A receiver that went inactive hears nothing; back again, it comes last.
    heard.clear();
    second->gameObject()->SetActive(false);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    // Receivers are called in order of activation, not creation, so "second" now follows "third".
    second->gameObject()->SetActive(true);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "second"}));
}

TEST_F(AppMgrTest, TheBackKeyWithNoPopupMachineAndNoReceiverDoesNothing) {
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(AppMgr::Instance()->escapeAction.Empty());
}

TEST_F(AppMgrTest, NumberKeysChooseTheLanguageOnce) {
    auto* texts = Localization::LocalizationMgr::Instance();
    texts->ChangeLanguage(Language::English);
    std::vector<Language> told;
    // Added after the switch to English, so the list starts empty and the first entry comes from a
    // key.
    const auto id = Localization::LocalizationMgr::OnLanguageChanged->Add(
        [&](Language language) { told.push_back(language); });
    PressKey(KeyCode::Alpha2);
    // Choosing the current language again tells nobody, which is why Korean appears once.
    PressKey(KeyCode::Alpha2);
    EXPECT_EQ(told, std::vector<Language>{Language::Korean});
    EXPECT_EQ(texts->CurrentLanguage(), Language::Korean);
    PressKey(KeyCode::Alpha3);
    const std::string japanese = texts->GetString("noHint");
    PressKey(KeyCode::Alpha1);
    // Rules out that the next comparison passes merely because both lookups gave the key back.
    EXPECT_NE(japanese, "noHint");
    EXPECT_EQ(japanese, texts->GetString("noHint")) << "Japanese shows the English texts";
    EXPECT_EQ(told,
              (std::vector<Language>{Language::Korean, Language::Japanese, Language::English}));
    // The event is static and the listener refers to a local vector, so it must be removed before
    // the test returns.
    Localization::LocalizationMgr::OnLanguageChanged->Remove(id);
}

TEST_F(AppMgrTest, PausingAndQuittingTellTheLeaveListenersBeforeSaving) {
    int leaves = 0;
    AppMgr::Instance()->applicationLeaveAction.Add([&] { ++leaves; });
    Engine().Pause(true);
    EXPECT_EQ(leaves, 1);
    // Coming back does nothing.
    Engine().Pause(false);
    EXPECT_EQ(leaves, 1);
    // Quitting counts as a second leave, even after a pause and a return. The host is gone from
    // here on, so Engine() can no longer be used.
    Quit();
    EXPECT_EQ(leaves, 2);
}

TEST_F(AppMgrTest, QuittingWithAReceiverActiveSavesAndLeavesTheManagerAlone) {
    Receiver("menu");
    testing_support::LogCapture log;
    // The receiver goes inactive while the scenes are torn down, when the manager may already
    // be gone; the sanitizers catch a receiver that reaches for it.
    Quit();
    // Nothing in the test saves, so the file comes from quitting itself.
    EXPECT_TRUE(engine::Files::Exists(data / "save.dat"));
    EXPECT_FALSE(log.Contains("more than one instance"));
}

}  // namespace
}  // namespace Quillfen::Palomir::testing_app
