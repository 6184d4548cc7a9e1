// The stand-in SDKs answer later, from a pump, never inside the asking call; the scripted one gives the
// answers it was set to.

#include <gtest/gtest.h>

#include "ads/sdk/desktop_sdk.h"
#include "ads/sdk/scripted_sdk.h"

namespace fh::adsdk {
namespace {

// One object listens both to the load and to the playing, so a single list shows the order across
// the two. It also keeps the loaded video, which the tests need in order to show it.
struct Events : IRewardVideoListener, IRewardInteractionListener {
    std::vector<std::string> seen;
    std::shared_ptr<RewardVideo> video;
    void OnError(int code, const std::string& m) override { seen.push_back("error " + std::to_string(code) + " " + m); }
    void OnRewardVideoAdLoad(std::shared_ptr<RewardVideo> v) override {
        video = v;
        seen.push_back("loaded");
    }
    void OnRewardVideoCached() override {}
    void OnRewardVideoCached(std::shared_ptr<RewardVideo>) override {}
    void OnAdShow() override { seen.push_back("show"); }
    void OnAdVideoBarClick() override {}
    void OnAdClose() override { seen.push_back("close"); }
    void OnVideoComplete() override { seen.push_back("complete"); }
    void OnSkippedVideo() override { seen.push_back("skipped"); }
    void OnVideoError() override { seen.push_back("video error"); }
    // Only the validity is kept; the amount and the name are left out of the text.
    void OnRewardArrived(bool valid, int, const std::string&) override {
        seen.push_back(valid ? "reward" : "invalid reward");
    }
};

TEST(CallbackQueueTest, WaitsForFramesAndSecondsAndKeepsWhatIsPostedWhileRunning) {
    CallbackQueue q;
    std::vector<std::string> order;
    q.Post([&] { order.push_back("a"); }, 0);
    q.Post([&] { order.push_back("b"); }, 2);
    // Both waits must be over. After the first pump this one has had its frame but only 0.5 of its
    // 1.0 second; the second pump brings the full second.
    q.Post([&] { order.push_back("c"); }, 1, 1.0f);
    // Posts from inside a running callback. The new entry must survive the pump in progress and
    // wait for the next one, so "e" is missing from the first result.
    q.Post([&] {
        order.push_back("d");
        q.Post([&] { order.push_back("e"); });
    });
    EXPECT_TRUE(order.empty());
    q.Pump(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d"}));
    q.Pump(0.5f);
    // Callbacks that fall due in the same pump run in the order they were posted: "b" and "c" were
    // queued before the first pump and "e" during it.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "b", "c", "e"}));
    EXPECT_EQ(q.pending(), 0u);
}

TEST(ScriptedAdSdkTest, AnswersAsScriptedAndOnlyFromThePump) {
    ScriptedAdSdk sdk;
    sdk.startSucceeds = false;
    sdk.startMessage = "no network";
    sdk.startFrames = 2;
    std::vector<std::string> starts;
    // With startFrames at 2 the first pump stays silent and the second one delivers the failure
    // with its message.
    sdk.Start([&](bool ok, const std::string& m) { starts.push_back((ok ? "ok " : "fail ") + m); });
    sdk.Pump(0.1f);
    EXPECT_TRUE(starts.empty());
    sdk.Pump(0.1f);
    EXPECT_EQ(starts, std::vector<std::string>{"fail no network"});

    ScriptedLoad noFill;
    noFill.ok = false;
    noFill.code = 3;
    noFill.message = "no fill";
    ScriptedLoad late;
    // Played one event per pump this gives show, invalid reward, valid reward and close in four
    // pumps. The last reward is due three frames after the close, which leaves room to release the
    // video in between.
    late.onShow = {{ScriptedVideoEvent::show},
                   {ScriptedVideoEvent::reward, 1, false},
                   {ScriptedVideoEvent::reward},
                   {ScriptedVideoEvent::close},
                   {ScriptedVideoEvent::reward, 3}};
    // Requests take these answers in order: the first load fails, the second gets the video.
    sdk.loads = {noFill, late};
    auto events = std::make_shared<Events>();
    auto loader = sdk.CreateLoader();
    SlotRequest slot;
    slot.codeId = "slot";
    loader->LoadRewardVideo(slot, events);
    slot.codeId = "slot2";
    loader->LoadRewardVideo(slot, events);
    EXPECT_TRUE(events->seen.empty());
    sdk.Pump(0.1f);
    // One pump answers both requests, in the order they were made.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"error 3 no fill", "loaded"}));
    ASSERT_EQ(sdk.slots.size(), 2u);
    EXPECT_EQ(sdk.slots[1].codeId, "slot2");

    events->seen.clear();
    // The listener for playing is set separately from the one given to the load, and it has to be
    // in place before the show.
    events->video->SetInteractionListener(events);
    events->video->Show();
    EXPECT_TRUE(events->seen.empty());
    for (int i = 0; i < 4; ++i) sdk.Pump(0.1f);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"show", "invalid reward", "reward", "close"}));
    // Released before its late reward: a released video stays silent unless told otherwise.
    events->video->Release();
    // Three pumps reach the frame in which the late reward was due, so the unchanged count means
    // it was dropped and not merely still waiting.
    for (int i = 0; i < 3; ++i) sdk.Pump(0.1f);
    EXPECT_EQ(events->seen.size(), 4u);
    EXPECT_EQ(sdk.shows, 1);
    EXPECT_EQ(sdk.releases, 1);
}

TEST(ScriptedHostBridgeTest, FailsAtTheScriptedStepAndReadsAMissingFlagAsTheFallback) {
    ScriptedHostBridge bridge;
    auto cls = bridge.OpenClass("player");
    ASSERT_TRUE(cls.ok());
    auto prefs = bridge.GetSharedPreferences(*cls, "host", 0);
    ASSERT_TRUE(prefs.ok());
    // The fallback passed in is false while value_or would give true, so a failed call cannot pass
    // for a flag read as false. The check after setting the flag swaps the two for the same
    // reason.
    EXPECT_EQ(bridge.GetBoolean(*prefs, "PrivacyAccepted", false).value_or(true), false);
    bridge.flag = true;
    EXPECT_EQ(bridge.GetBoolean(*prefs, "PrivacyAccepted", false).value_or(false), true);
    bridge.Release(*prefs);
    bridge.Release(*cls);
    EXPECT_EQ(bridge.released, (std::vector<std::string>{"preferences", "class"}));
    // The failure is tied to one step: the calls made earlier succeeded, and now StaticField
    // returns a failed result.
    bridge.failAt = ScriptedHostBridge::staticField;
    EXPECT_FALSE(bridge.StaticField(*cls, "currentActivity").ok());
}

TEST(DesktopAdSdkTest, StartsAFrameLaterAndLoadsALocalVideoAfterItsDelay) {
    // Videos are on and a load takes one second, so the two half-second pumps below fall on either
    // side of the arrival.
    DesktopAdSdk sdk(true, 1.0f);
    std::shared_ptr<DesktopVideo> onScreen;
    sdk.SetPresenter([&](std::shared_ptr<DesktopVideo> v) { onScreen = v; });
    int started = 0;
    // Adds 1 for a success and 0 for a failure, so the final 1 means exactly one successful
    // answer.
    sdk.Start([&](bool ok, const std::string&) { started += ok; });
    EXPECT_EQ(started, 0);
    sdk.Pump(0.016f);
    EXPECT_EQ(started, 1);

    auto events = std::make_shared<Events>();
    auto loader = sdk.CreateLoader();
    loader->LoadRewardVideo({}, events);
    sdk.Pump(0.5f);
    EXPECT_TRUE(events->seen.empty());
    sdk.Pump(0.5f);
    ASSERT_EQ(events->seen, std::vector<std::string>{"loaded"});

    events->video->SetInteractionListener(events);
    events->video->Show();
    // The presenter receives the video inside Show, before any pump.
    ASSERT_TRUE(onScreen);
    // The screen reports only that the video was completed; the listener gets both "complete" and
    // a reward from it.
    onScreen->ReportCompleted();
    onScreen->ReportClosed();
    sdk.Pump(0.016f);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"loaded", "show", "complete", "reward", "close"}));
}

TEST(DesktopAdSdkTest, WithVideosOffTheStartFailsAndWithoutAScreenAShowFails) {
    DesktopAdSdk off(false, 1.0f);
    std::string message;
    // Starts as true, so only the callback can make the check for false pass.
    bool result = true;
    off.Start([&](bool ok, const std::string& m) {
        result = ok;
        message = m;
    });
    off.Pump(0.016f);
    EXPECT_FALSE(result);
    EXPECT_EQ(message, "桌面版没有视频");

    DesktopAdSdk on(true, 0);
    auto events = std::make_shared<Events>();
    on.CreateLoader()->LoadRewardVideo({}, events);
    on.Pump(0.016f);
    ASSERT_TRUE(events->video);
    events->video->SetInteractionListener(events);
    // No presenter was set, so there is nowhere to play. The listener gets an error and then a
    // close, so code that waits for the close can still go on.
    events->video->Show();
    on.Pump(0.016f);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"loaded", "video error", "close"}));
}

TEST(DesktopPlatformSdkTest, KeepsAnEventUserIdThatCameBeforeItsStart) {
    DesktopPlatformSdk sdk;
    // Set before the start on purpose: the start must not lose or clear the id.
    sdk.SetEventUserId("abc");
    bool done = false;
    sdk.Start([&](bool ok) { done = ok; });
    // Start only queues its answer; both the callback and started() change with the pump.
    EXPECT_FALSE(sdk.started());
    sdk.Pump(0.016f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(sdk.started());
    EXPECT_EQ(sdk.eventUserId(), "abc");
}

}  // namespace
}  // namespace fh::adsdk
