#pragma once
// The watch-ad control the warehouse and settlement screens carry: it shows whether a rewarded video
// can be watched and what it grants, runs the cooldown line, shows the video through the rewarded-video
// manager when pressed, and grants the screen's offer into the profile once the video was watched. The
// screens decide the offer (rewardItem, rewardAmount) and the limits, then call UpdateButtonState.

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/player_data.h"

namespace fh::ui {

class 仓库Panel;
class 结算Panel;

class SimpleAdManager : public Component {
  public:
    static constexpr const char* k请求中 = "请求中...";
    static constexpr const char* k暂无 = "暂无可用视频";
    static constexpr const char* k加载中 = "正在打开视频...";
    // Caption colours: waiting in grey, an offer in green.
    static constexpr Color k灰{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color k可用{0, 0.9f, 0, 1};

    widgets::Button* watchAdButton = nullptr;
    widgets::Label* buttonText = nullptr;
    // Seconds of cooldown left; set by the warehouse.
    float t = 0;
    widgets::Label* 冷却 = nullptr;
    // The screen carrying this control: exactly one is set, and it marks the variant.
    仓库Panel* panel仓 = nullptr;
    结算Panel* panel结 = nullptr;
    // The daily limit is reached; set by the warehouse.
    bool fb = false;
    int rewardItem = 200;
    int rewardAmount = 10;
    widgets::Widget* loadingPanel = nullptr;

    void Start() override;
    // The cooldown line: counts t down in game time, then shows the ads left today (warehouse) or
    // nothing.
    void Update(float dt) override;
    void OnDestroy() override;

    // Subscribes to the manager and gets a video ready: a start, a load, or nothing while one runs.
    void InitializeAds();
    // Whether a video is loaded and can be shown now.
    bool AdReady() const;
    // Whether a start or a load is outstanding, so a video may still come.
    bool Requesting() const;
    // The button follows the manager: interactable with the offer's caption when a video is ready;
    // greyed with "请求中..." while one is asked for, else with "暂无可用视频".
    void UpdateButtonState();
    void ShowLoading(bool show);
    void OnWatchAdClicked();
    // The caption of a ready video: "观看广告获得" + amount + the item's name.
    std::string OfferText() const;
    // Applies the offer to the profile once a video was watched to its end: the items, the counts, the
    // warehouse's next offer or the settlement's stamp, one save, then the notice. False when the
    // profile could not be read or written (nothing is granted then).
    bool GivePlayerReward();

    void OnSDKInitialized(bool success);
    void OnAdLoaded(bool success);
    void OnRewardGiven(bool success, const std::string& rewardInfo);
    void OnAdError(const std::string& error);

    // Operations a template may bind to a control; no screen calls them.
    void PreloadAd();
    void ShowAdAtGameEvent(const std::string& eventName);
    void TestAdLoad();
    void TestAdShow();

    // A video is opening or on screen, or the privacy question is open: the screen's leave key waits.
    bool 占屏() const;

    // The number of the video this button showed and has not yet been rewarded for; 0 when none.
    int64_t shownVideo() const { return shown_; }

  private:
    void Show(const std::string& placement);
    bool subscribed_ = false;
    int subs_[4] = {};
    int64_t shown_ = 0;
};

// The watch-ad button of a screen: the control on an object under `owner`, its button at `position`
// (top-left anchored, 420 × 60) with its caption, and the loading panel over `root`. The warehouse also
// has the status line beside the button.
SimpleAdManager* 建广告按钮(GameObject& owner, widgets::Widget& root, Vec2 position, bool 冷却行);

}  // namespace fh::ui
