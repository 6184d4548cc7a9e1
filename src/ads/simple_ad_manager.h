#pragma once
// The watch-ad control the warehouse and settlement screens carry: it shows whether a rewarded video
// can be watched and what it grants. The screens decide the offer (rewardItem, rewardAmount) and the
// limits, then call UpdateButtonState. This build has no video player, so no video is ever ready: the
// button stays greyed with "请求中..." and a press asks for nothing.

#include <string>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/player_data.h"

namespace fh {

// The warehouse's side of a reward: the offer is used up, the next one is rolled with the limits, and
// the list is rebuilt (on pd, which the caller saves).
class 仓库广告 {
  public:
    virtual ~仓库广告() = default;
    virtual void 广告已领(const Ref<PlayerData>& pd) = 0;
};

class SimpleAdManager : public Component {
  public:
    static constexpr const char* k请求中 = "请求中...";
    // Caption colours: waiting in grey, an offer in the screens' text colour.
    static constexpr Color k灰{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color k可用 = Color::FromBytes(0xef, 0xe4, 0xcc);

    widgets::Button* watchAdButton = nullptr;
    widgets::Label* buttonText = nullptr;
    // Seconds of cooldown left; set by the warehouse.
    float t = 0;
    widgets::Label* 冷却 = nullptr;
    // The screen carrying this control: exactly one is set, and it marks the variant.
    Component* panel仓 = nullptr;
    Component* panel结 = nullptr;
    // The daily limit is reached; set by the warehouse.
    bool fb = false;
    int rewardItem = 200;
    int rewardAmount = 10;
    widgets::Widget* loadingPanel = nullptr;

    void Start() override;
    // The cooldown line: counts t down, then shows the ads left today (warehouse) or nothing.
    void Update(float dt) override;

    // Whether a video is loaded and can be shown now.
    bool AdReady() const { return false; }
    // The button follows the ready state: interactable with the offer's caption, else greyed with
    // "请求中...".
    void UpdateButtonState();
    void ShowLoading(bool show);
    void OnWatchAdClicked();
    // The caption of a ready video: "观看广告获得" + amount + the item's name.
    std::string OfferText() const;
    // Applies the offer to the profile once a video was watched to its end: the items, the notice, the
    // counts, the warehouse's next offer or the settlement's stamp, one save. False when the profile
    // could not be read or written (nothing is granted then).
    bool GivePlayerReward();
};

}  // namespace fh
