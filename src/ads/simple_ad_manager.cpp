#include "ads/simple_ad_manager.h"

#include "records/items.h"

namespace fh {

void SimpleAdManager::Start() {
    if (watchAdButton) watchAdButton->on_click.AddListener([this] { OnWatchAdClicked(); });
    UpdateButtonState();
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

}  // namespace fh
