/*
 * Runs the watch-ad button, its cooldown line and the payout of a reward. Update counts t down and
 * writes the label, while the button's look follows AdReady whenever UpdateButtonState is called.
 * GivePlayerReward makes its changes on one loaded profile and saves it once at the end.
 */
#include "ads/simple_ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_notice.h"
#include "records/items.h"
#include "records/profile.h"

namespace fh {

void SimpleAdManager::Start() {
    if (watchAdButton) watchAdButton->on_click.AddListener([this] { OnWatchAdClicked(); });
    UpdateButtonState();
}

void SimpleAdManager::Update(float dt) {
    if (fb) return;
    if (t > 0) {
        t -= dt;
        if (冷却) 冷却->set_text("冷却" + std::to_string(static_cast<int>(t)) + "秒");
    }
    // Setting t back to 0 makes this run once per cooldown, so the profile isn't loaded every
    // frame. With t at 0.01 and dt at 0.02, t becomes -0.01 and the final text replaces the
    // countdown.
    if (t < 0) {
        t = 0;
        if (!冷却) return;
        if (panel仓) {
            auto pd = LoadPlayerData();
            // An unreadable profile counts as no ads watched and shows 10/10.
            const int today = pd && *pd ? (*pd)->todayAd : 0;
            冷却->set_text("剩余" + std::to_string(10 - today) + "/10");
        } else {
            冷却->set_text("");
        }
    }
}

std::string SimpleAdManager::OfferText() const {
    return "观看广告获得" + std::to_string(rewardAmount) + Item::Name(rewardItem);
}

void SimpleAdManager::UpdateButtonState() {
    if (!watchAdButton) return;
    const bool ready = AdReady();
    watchAdButton->set_interactable(ready);
    if (!buttonText) return;
    buttonText->set_text(ready ? OfferText() : k请求中);
    buttonText->set_color(ready ? k可用 : k灰);
}

void SimpleAdManager::ShowLoading(bool show) {
    if (loadingPanel) loadingPanel->SetActive(show);
    if (watchAdButton) watchAdButton->set_interactable(!show);
}

void SimpleAdManager::OnWatchAdClicked() {
    // Without a ready video a press only asks for one, and there is no video player to ask.
    if (t > 0 || fb || !AdReady()) return;
    ShowLoading(true);
}

bool SimpleAdManager::GivePlayerReward() {
    auto loaded = LoadPlayerData();
    if (!loaded || !*loaded) {
        Log::Error("广告奖励未能发放：档案无法读取");
        return false;
    }
    const Ref<PlayerData>& pd = *loaded;
    // The warehouse puts its next offer in before the notice of this one.
    const int item = rewardItem, amount = rewardAmount;
    if (auto r = Item::Add(pd, {item, amount}); !r) Log::Error("广告奖励未能加入：" + r.message());
    if (!pd->生涯) pd->生涯 = New<生涯Data>();
    pd->生涯->adNum += 1;
    const DateTime now = Clock::Now();
    if (auto* 仓 = dynamic_cast<仓库广告*>(panel仓)) {
        // Compare before lastAd2 is overwritten: a stamp from another day restarts the count at 1,
        // while 3 ads earlier today become 4.
        pd->todayAd = pd->lastAd2.Date() != now.Date() ? 1 : pd->todayAd + 1;
        pd->lastAd2 = now;
        // Called before the save so that the next offer is stored with this reward.
        仓->广告已领(pd);
    } else if (panel结) {
        pd->lastAd = now;
        if (watchAdButton) watchAdButton->SetActive(false);
    }
    // The notice appears only after a successful save.
    if (auto r = SavePlayerData(pd); !r) {
        Log::Error("广告奖励未能保存：" + r.message());
        return false;
    }
    通知().上升变淡Show(Item规则::GetPic(item), std::to_string(amount), Item::Name(item), false);
    return true;
}

}  // namespace fh
