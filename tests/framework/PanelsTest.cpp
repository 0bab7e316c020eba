/*
 * Checks the life of panels, toasts, the loading overlay and the rating prompt as their animations
 * play out. Setup functions such as Dress and SlideIn wire a component's parts while Place creates
 * it; tests then start an animation, run a stretch of time and look at the state between the
 * steps. Many durations sit just before or just after the end of an animation, so a change to its
 * length shows up here.
 */
#include "framework/General/Persistence.h"
#include "framework/General/RateUsController.h"
#include "framework/UI/Panels/BigPanel.h"
#include "framework/UI/Panels/UIManager.h"
#include "framework/UI/Panels/UIPopUps.h"
#include "framework/UI/UILoaderBetween.h"
#include "standins/LocalServices.h"
#include "tests/framework/UIKitTest.h"

namespace NoxPlugin {
namespace {

using PanelsTest = UIKitTest;

// The object is switched off first, so a panel is not visible until it is shown. Parts are created
// under Window, the object that the opening animation scales.
void Dress(PopupPanel& panel) {
    Object& object = panel.Owner().SetActive(false);
    panel.Background = object.Add<Image>();
    panel.ScalableRect = object.AddChild("Window");
    panel.InnerCGroup = panel.ScalableRect->Add<CanvasGroup>();
    panel.CloseButton = panel.ScalableRect->AddChild("Close").Add<Button>();
}

TEST_F(PanelsTest, APopupOpensAndClosesWhilePaused) {
    auto& popup = Place<PopupPanel>(Dress);
    // The popup has to survive its own closing, because the second round opens the same one and
    // proves that nothing was left over from the first.
    popup.DeleteOnClose = false;
    // The animations must run on unscaled time; with scaled time a popup opened in a paused game
    // would stay stuck at its first frame.
    Time::SetScale(0);
    for (int round = 0; round < 2; ++round) {
        popup.Show();
        Run(0.1);
        // A Close during the opening is ignored, and the window takes no pointer input until the
        // opening has ended. At this point the scale has overshot 1 and has yet to settle.
        popup.Close();
        EXPECT_FALSE(popup.IsClosing());
        EXPECT_FALSE(popup.InnerCGroup->BlocksPointer);
        EXPECT_GT(popup.ScalableRect->LocalScale().x, 1);
        Run(0.4);
        EXPECT_TRUE(popup.InnerCGroup->BlocksPointer);
        EXPECT_FLOAT_EQ(popup.ScalableRect->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(popup.Background->Tint.a, 0.82f);

        popup.CloseButton->Clicked();
        Run(0.5);
        // The window has shrunk to nothing before the closing as a whole is over; the object is
        // switched off only after that, within the next 0.1 s.
        EXPECT_EQ(popup.ScalableRect->LocalScale(), Vec2{});
        EXPECT_TRUE(popup.IsClosing());
        Run(0.1);
        EXPECT_FALSE(popup.Owner().Active());
    }
}

TEST_F(PanelsTest, ABarePopupStillOpensAndCloses) {
    // No parts are wired here, so showing and closing must cope with a missing background, window
    // and button. The Ref turns null because a popup is deleted on closing unless told otherwise.
    const Ref<PopupPanel> popup = Place<PopupPanel>();
    popup->Show();
    Run(0.5);
    Time::SetScale(0);
    popup->Close();
    Run(0.6);
    EXPECT_FALSE(popup);
}

TEST_F(PanelsTest, TheManagerClosesTheTopPanelAndDeletesIt) {
    auto& manager = UIManager::I();
    std::string heard;
    manager.PanelStartShowEvent.Subscribe(this, [&](IPanel&) { heard += "show "; });
    manager.PanelStartCloseEvent.Subscribe(this, [&](IPanel&) { heard += "closing "; });
    manager.PanelFinishCloseEvent.Subscribe(this, [&](IPanel&) { heard += "closed "; });
    auto& big = Place<BigPanel>([](BigPanel& p) { p.CGroup = p.Owner().Add<CanvasGroup>(); });
    const Ref<PopupPanel> popup = Place<PopupPanel>(Dress);
    manager.ShowPanel(big);
    manager.ShowPanel(*popup);
    Run(0.5);

    manager.CloseTopPanel();
    // Long enough for the popup to finish closing and be deleted, which takes it off the manager's
    // list and leaves big on top.
    Run(0.6);
    EXPECT_FALSE(popup);
    EXPECT_EQ(manager.OpenPanels(), std::vector<IPanel*>{&big});
    EXPECT_EQ(heard, "show show closing closed ");

    manager.CloseTopPanel();
    Run(0.4);
    // Unlike the popup, a BigPanel keeps its object active when closed; it is only transparent and
    // lets the pointer through.
    EXPECT_TRUE(big.Owner().Active());
    EXPECT_EQ(big.CGroup->Alpha, 0);
    EXPECT_FALSE(big.CGroup->BlocksPointer || big.IsShown());
}

TEST_F(PanelsTest, ASceneLoadClosesEveryPanelThatIsLeft) {
    // Showing and closing finish inside the call that starts them, so a panel can leave the
    // manager's list while the manager is still going through it. None of the others may be
    // skipped because of that.
    struct Instant : Panel {
        void OnShowStart() override { OnShowFinish(); }
        void OnCloseStart() override { OnCloseFinish(); }
    };
    std::vector<Ref<Instant>> panels;
    for (int i = 0; i < 4; ++i) {
        panels.emplace_back(Object::Create("Panel").Add<Instant>());
        // Panel 0 goes down with the old scene, so the checks begin at 1; the other three outlive
        // the load and have to be closed by the manager.
        if (i != 0) panels.back()->Owner().KeepAcrossScenes();
        UIManager::I().ShowPanel(*panels.back());
    }
    Scenes::Register("Next", [](Object& scene) { scene.AddChild("Canvas").Add<Canvas>(); });
    Scenes::Load("Next");
    Frame();
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(panels[i]->IsShown()) << i;
    EXPECT_TRUE(UIManager::I().OpenPanels().empty());
    EXPECT_EQ(UIManager::I().PopupsContainer->Name, "Canvas");
}

TEST_F(PanelsTest, TheManagerForgetsAPanelThatWasRemovedFromItsObject) {
    auto& popup = Place<PopupPanel>(Dress);
    UIManager::I().ShowPanel(popup);
    // Only the component goes, not its object. The reference is dead after the next frame, and
    // CloseAll must not reach for it either.
    popup.Remove();
    Frame();
    ASSERT_TRUE(UIManager::I().OpenPanels().empty());
    UIManager::I().CloseAll();
}

void SlideIn(UIShowHideElement& element) {
    element.bMove = true;
    element.HiddenPosition = {0, -400};
}

TEST_F(PanelsTest, AShowCancelsAHideButAHideOverridesAShow) {
    auto& element = Place<UIShowHideElement>(SlideIn);
    const Object& object = element.Owner();
    Time::SetScale(0);
    element.Hide(false);
    Run(0.2);
    // Show(true) starts from the hidden position even though the hide was only part of the way.
    // The hide would have ended 0.1 s later and switched the object off, so finding it active
    // after 0.3 s shows that it was cancelled.
    element.Show(true);
    EXPECT_EQ(object.AnchoredPosition(), element.HiddenPosition);
    Run(0.3);
    EXPECT_TRUE(object.Active());
    EXPECT_EQ(object.AnchoredPosition(), element.ShownPosition);

    element.bScale = true;
    element.Show(true);
    element.Delay = 0.1f;
    element.Hide(false);
    // The hide takes 24 frames, 0.4 s: the delay of 0.1 s and 0.3 s of movement. The show begun
    // just before must not keep the object active beyond that.
    Frame(23);
    EXPECT_TRUE(object.Active());
    Frame();
    EXPECT_FALSE(object.Active());
    EXPECT_EQ(object.AnchoredPosition(), element.HiddenPosition);
}

class ToastsTest : public UIKitTest {
protected:
    // Member initialisers run before the constructor's body, so "Toast" is not registered yet when
    // this component is placed; the name can only be resolved later, when a toast is asked for.
    UIPopUps& Toasts = Place<UIPopUps>([](UIPopUps& toasts) { toasts.InfoPanelRef = "Toast"; });

    ToastsTest() {
        Assets::Register("Toast", [](Object& o) {
            auto& toast = o.Add<UIPopupMessage>();
            toast.Description = o.Add<Text>();
            toast.SHE = o.Add<UIShowHideElement>();
            SlideIn(*toast.SHE);
        });
    }

    /// The texts of the toasts that are up, from the bottom to the top.
    std::string Showing() const {
        // Texts are joined in the order of the children, so the result also shows whether a reused
        // toast has moved to the end.
        std::string texts;
        for (const Text* text : Toasts.Owner().GetAllInChildren<Text>()) {
            if (text->Owner().Active()) texts += text->Value;
        }
        return texts;
    }

    void Say(std::string_view letters) {
        // All letters are sent within one frame, and only then does a frame pass.
        for (const char letter : letters) Toasts.ShowInfoPanel({letter});
        Frame();
    }
};

TEST_F(ToastsTest, TheFourthReusesTheOldestAndRestartsItsCountdown) {
    Time::SetScale(0);
    Say("abc");
    Run(1);
    // The toast that said a now says d with a fresh countdown. After another 1.1 s b and c are
    // gone while d stays, though it would have gone too on the countdown of a. The final count of
    // three children shows that no fourth toast was made.
    Say("d");
    EXPECT_EQ(Showing(), "bcd");
    Run(1.1);
    EXPECT_EQ(Showing(), "d");
    Run(0.5);
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Toasts.Owner().ChildCount(), 3);
}

TEST_F(ToastsTest, OnlyThoseThatHaveArrivedAndStillExistCount) {
    // None of the first three has arrived when d is asked for, so a fourth toast is made. A frame
    // later they count, and e takes over a.
    Say("abcd");
    Say("e");
    EXPECT_EQ(Showing(), "bcde");
    // Destroying b and c leaves two toasts, so f gets a new one. That makes three again, and g
    // takes over d, the oldest.
    Toasts.Owner().Child(0).DestroyNow();
    Toasts.Owner().Child(0).DestroyNow();
    Say("f");
    Say("g");
    EXPECT_EQ(Showing(), "efg");
}

class OverlayTest : public UIKitTest {
protected:
    UILoaderBetween& Overlay = Place<UILoaderBetween>([](UILoaderBetween& overlay) {
        overlay.LoaderBcgrImages = {overlay.Owner().SetActive(false).Add<Image>()};
        overlay.HintObject = overlay.Owner().AddChild("Hint");
    });
    std::vector<float> AlphasAtCallback;
    // Has to be declared after Overlay, whose address its initialiser takes.
    UILoaderBetween::Callback Note{&Overlay,
                                   [this] { AlphasAtCallback.push_back(Overlay.LoaderBcgrImages[0]->Tint.a); }};
};

TEST_F(OverlayTest, CoversTheScreenBeforeItCallsBack) {
    Overlay.ShowHideOverlay(Note);
    EXPECT_FALSE(Overlay.HintObject->Active());
    // The cover takes 30 frames, half a second. The callback must come exactly once and not before
    // the image is all but opaque, since whatever it changes would otherwise be seen; the overlay
    // then hides by itself.
    Frame(29);
    EXPECT_TRUE(AlphasAtCallback.empty());
    Frame();
    EXPECT_THAT(AlphasAtCallback, testing::ElementsAre(testing::Gt(0.998f)));
    Run(0.5);
    EXPECT_FALSE(Overlay.Owner().Active());
}

TEST_F(OverlayTest, AShowDuringAHideStillCallsBack) {
    Overlay.Hide();
    Run(0.25);
    // The interrupted hide must neither swallow the callback nor switch the overlay off when its
    // own time would have run out.
    Overlay.Show(Note);
    Run(0.5);
    EXPECT_TRUE(Overlay.Owner().Active());
    EXPECT_THAT(AlphasAtCallback, testing::ElementsAre(testing::Gt(0.998f)));
}

class RateUsTest : public UIKitTest {
protected:
    struct Controller : RateUsController {
        // Leaves the decision to the test, so that only the remembered answer and its age can hold
        // the prompt back.
        bool ShowRateUsCondition(int, bool won, float) override { return won; }
    };

    Controller& Rating = Place<Controller>([](Controller& controller) { controller.UIInfoPanelRef = "RateUs"; });

    RateUsTest() {
        Assets::Register("RateUs", [](Object& o) {
            auto& panel = o.Add<UIRateUs>();
            Dress(panel);
            panel.YesButton = o.AddChild("Yes").Add<Button>();
            panel.NoButton = o.AddChild("No").Add<Button>();
        });
    }

    bool Asks(bool won = true) {
        Rating.ShowRateUs(0, won, 0);
        // Gives the prompt time to open fully, because a popup ignores Close while it is still
        // opening.
        Run(0.6);
        return Rating.UIRateUsInstance;
    }

    void Answer(std::string_view button) {
        Rating.UIRateUsInstance->Owner().Find(button)->Require<Button>().Clicked();
        // Lets the prompt close and be deleted; until then the instance would still be set and the
        // next Asks would wrongly report a new prompt.
        Run(0.7);
    }
};

TEST_F(RateUsTest, ARefusalHoldsForThreeDaysAndAYesForEver) {
    EXPECT_FALSE(Asks(false));
    ASSERT_TRUE(Asks());
    for (const char* refusal : {"Close", "No"}) {
        Answer(refusal);
        EXPECT_EQ(Rating.GetRateUsResult(), -1);
        // Three days are 259,200 s. This stops ten seconds short, and the later skip, with the
        // time run in between, passes the limit.
        Device->SkipWallClock(259'190);
        EXPECT_FALSE(Asks());
        Device->SkipWallClock(10);
        ASSERT_TRUE(Asks());
    }

    // The store's failure is logged but does not undo the yes: some 115 days later the prompt
    // still stays away.
    Device->Local().GetStoreReview().LaunchError = "Quota";
    Answer("Yes");
    EXPECT_EQ(Errors(), Lines{"Quota"});
    Device->SkipWallClock(1e7);
    EXPECT_FALSE(Asks());
}

TEST_F(RateUsTest, AnUnreadableTimeCountsAsLongAgo) {
    // -1 is the stored result of a refusal, so the outcome depends on the time alone. Text that is
    // not a date must not block the prompt for good.
    Persistence::SaveEncrypted("RateUsResult", -1);
    Persistence::SaveEncrypted("RateUsLastShow", std::string("someday"));
    EXPECT_TRUE(Asks());
}

}  // namespace
}  // namespace NoxPlugin
