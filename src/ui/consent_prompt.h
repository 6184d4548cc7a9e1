#pragma once
// The privacy question of the rewarded videos as a popup: what is asked, and that on the desktop
// nothing leaves the machine; "同意" or "不同意".

#include "ads/ad_initializer.h"

namespace fh::ui {

class 隐私弹窗 : public IConsentPrompt {
  public:
    static constexpr const char* k标题 = "隐私政策";
    void Ask(std::function<void(bool agreed)> answer) override;
};

// Makes the ad start-up ask through the popup.
void 安装隐私弹窗();

}  // namespace fh::ui
