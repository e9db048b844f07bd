/*
 * Drives the popup manager through its singleton and checks drawing order, hiding, closing,
 * animated entry and exit, and removal of popups. The fixture makes the popups hidden under a
 * canvas, and a test hands them to MakeMgr, which registers them by asking for the instance. From
 * then on popups are entered by id, either on the state machine or through the manager's animated
 * calls. Result callbacks write into the shared results list, so a test can see which popup closed
 * and with what message.
 */
#include "framework/popups/PopupMgr.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/popups/ScaleTweenPopupAnimation.h"
#include "tests/framework/popups/PopupFixture.h"

namespace {

using Quillfen::Popups::CallbackPopup;
using Quillfen::Popups::Popup;
using Quillfen::Popups::PopupMgr;
using Results = std::vector<std::string>;

// Like the play flow's fail popup: it can only be left through its own buttons.
class StubbornPopup : public CallbackPopup {
public:
    // Doing nothing here lets a test tell being asked to close apart from having closed.
    void Close() override {}
};

class PopupMgrTest : public testing_support::PopupFixture {
protected:
    // The fields are filled in after AddComponent, so the popups can be registered no earlier than
    // the Instance() call below. Set the list and the holder before that call.
    PopupMgr* MakeMgr(std::vector<Popup*> popups, engine::GameObject* holder = nullptr) {
        auto* mgr = engine::GameObject::Create("PopupMgr")->AddComponent<PopupMgr>();
        mgr->popups = std::move(popups);
        mgr->popupHolder = holder;
        EXPECT_EQ(mgr, PopupMgr::Instance());
        return mgr;
    }

    // The holder's children from back to front.
    static std::vector<std::string> DrawOrder(engine::GameObject* holder) {
        std::vector<std::string> names;
        for (size_t i = 0; i < holder->childCount(); ++i)
            names.push_back(holder->GetChild(i)->name);
        return names;
    }
};

TEST_F(PopupMgrTest, NewPopupsGoBehindAndTheOneOpenedLastComesToTheFront) {
    engine::GameObject* holder = engine::GameObject::Create("Holder", canvas);
    CallbackPopup* pause = MakePopup("Pause");
    CallbackPopup* option = MakePopup("Option");
    PopupMgr* mgr = MakeMgr({pause, option}, holder);
    // Pause is registered first and Option after it. Each newcomer goes to index 0, so Option ends
    // up behind Pause.
    EXPECT_EQ((std::vector<std::string>{"Option", "Pause"}), DrawOrder(holder));

    mgr->RegisterState(*MakePopup("HowTo"));
    EXPECT_EQ((std::vector<std::string>{"HowTo", "Option", "Pause"}), DrawOrder(holder));

    // Entering moves a popup to the last place: HowTo, Option, Pause becomes HowTo, Pause, Option
    // and then Pause, Option, HowTo.
    mgr->StateMachine().Enter("Option", {});
    mgr->StateMachine().Enter("HowTo", {});
    EXPECT_EQ((std::vector<std::string>{"Pause", "Option", "HowTo"}), DrawOrder(holder));

    // No frame runs before the checks, so the new order and the current state must be in place as
    // soon as the call returns, whatever the animation still has to do.
    mgr->EnterWithAnimation("Pause",
                            std::make_shared<Quillfen::Popups::ScaleTweenPopupAnimation>());
    EXPECT_EQ((std::vector<std::string>{"Option", "HowTo", "Pause"}), DrawOrder(holder));
    EXPECT_EQ(pause, mgr->StateMachine().CurrentState());
}

TEST_F(PopupMgrTest, RegistrationHidesThePopupAndKeepsItsPlaceOnScreen) {
    CallbackPopup* pause = MakePopup("Pause");
    pause->gameObject()->SetActive(true);
    pause->transform().anchoredPosition = {30, -40};
    // The anchored position has just changed, so layout runs before the world position is read for
    // the later comparison.
    engine.ForceLayout();
    const engine::Vector3 place = pause->transform().position();

    PopupMgr* mgr = MakeMgr({pause});
    EXPECT_EQ(mgr->gameObject(), pause->gameObject()->parent()) << "no holder: the manager";
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_EQ(place, pause->transform().position());
    EXPECT_EQ(&mgr->StateMachine(), pause->stateMachine);

    mgr->UnRegisterState(*pause);
    EXPECT_THROW(mgr->StateMachine().Enter("Pause", {}), std::out_of_range);
}

TEST_F(PopupMgrTest, CloseOpenedPopupClosesTheTopPopupThroughItsClose) {
    CallbackPopup* pause = MakePopup("Pause");
    CallbackPopup* option = MakePopup("Option");
    auto* fail = MakePopup<StubbornPopup>("Fail");
    PopupMgr* mgr = MakeMgr({pause, option, fail});
    EXPECT_FALSE(mgr->CloseOpenedPopup()) << "nothing open";

    // Entering Option leaves Pause entered beneath it, which is why Pause is current again once
    // Option closes.
    mgr->StateMachine().Enter("Pause", {Recorder("Pause")});
    mgr->StateMachine().Enter("Option", {Recorder("Option")});
    EXPECT_TRUE(mgr->CloseOpenedPopup());
    EXPECT_EQ((Results{"Option:null"}), results);
    EXPECT_EQ(pause, mgr->StateMachine().CurrentState());

    mgr->StateMachine().Enter("Fail", {Recorder("Fail")});
    // The return value says that an open popup was asked, not that it went away.
    EXPECT_TRUE(mgr->CloseOpenedPopup()) << "there was a popup to ask";
    EXPECT_EQ(fail, mgr->StateMachine().CurrentState()) << "but it would not close";
    EXPECT_EQ((Results{"Option:null"}), results);
}

TEST_F(PopupMgrTest, ClosesWithAnAnimationLikeTheSceneMachine) {
    CallbackPopup* pause = MakePopup("Pause");
    PopupMgr* mgr = MakeMgr({pause});
    mgr->EnterWithAnimation("Pause", std::make_shared<Quillfen::Popups::ScaleTweenPopupAnimation>(),
                            {Recorder("Pause")});
    Frames(30);
    mgr->ExitWithAnimation("Pause", {std::string("list")});
    // The exit has only begun here: the popup stays visible while its animation plays, and 30
    // frames (half a second) are enough to finish it.
    EXPECT_TRUE(pause->IsShowing());
    Frames(30);
    EXPECT_FALSE(pause->IsShowing());
    EXPECT_EQ((Results{"Pause:list"}), results);
}

TEST_F(PopupMgrTest, UnregisteringAnOpenPopupClosesItWithoutAResult) {
    CallbackPopup* pause = MakePopup("Pause");
    CallbackPopup* option = MakePopup("Option");
    PopupMgr* mgr = MakeMgr({pause, option});
    mgr->StateMachine().Enter("Pause", {Recorder("Pause")});

    // The callback still runs, but with an empty optional, which the recorder writes as "null".
    mgr->UnRegisterState(*pause);

    EXPECT_EQ((Results{"Pause:null"}), results);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_EQ(nullptr, mgr->StateMachine().CurrentState());
    mgr->StateMachine().ChangeState("Option", {});
    EXPECT_EQ(option, mgr->StateMachine().CurrentState());
}

}  // namespace
