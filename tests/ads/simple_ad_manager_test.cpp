// The watch-ad control without a video player: whatever the offer, the button waits greyed and a press
// does nothing.

#include "ads/simple_ad_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/widgets/ui_layer.h"

namespace fh {
namespace {

TEST(SimpleAdManagerTest, WithoutAReadyVideoTheButtonIsGreyedAndAPressDoesNothing) {
    Scene scene;
    auto* root = widgets::UiRoot().Add<widgets::Widget>("广告");
    auto* button = root->Add<widgets::Button>("watchAdButton", "观看广告");
    auto* loading = root->Add<widgets::Widget>("loadingPanel");
    loading->SetActive(false);
    auto* ad = GameObject::Create("adM")->AddComponent<SimpleAdManager>();
    ad->watchAdButton = button;
    ad->buttonText = button->label();
    ad->loadingPanel = loading;
    ad->rewardItem = 6;
    ad->rewardAmount = 3;
    ad->UpdateButtonState();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->label()->text(), "请求中...");
    EXPECT_EQ(ad->OfferText(), "观看广告获得3青云策书");

    scene.Frame(1.0f / 60);  // Start binds the press
    EXPECT_EQ(button->on_click.listener_count(), 1u);
    ad->OnWatchAdClicked();
    button->set_interactable(true);
    button->Click();
    EXPECT_FALSE(loading->active());
    ad->UpdateButtonState();
    EXPECT_FALSE(button->interactable());

    // A control whose template has no button or caption is left alone.
    auto* bare = GameObject::Create("bare")->AddComponent<SimpleAdManager>();
    bare->UpdateButtonState();
    bare->OnWatchAdClicked();
    root->Destroy();
    widgets::Widget::FlushDestroyed();
}

}  // namespace
}  // namespace fh
