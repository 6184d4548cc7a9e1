#pragma once
// The desktop's stand-in for a rewarded video: a modal screen that says plainly it is no
// advertisement and counts down in real time. At zero the video reports it was played through with a
// valid reward; closing earlier reports it skipped, and nothing is granted. Only its own button closes
// it.

#include <memory>

#include "ads/sdk/desktop_sdk.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "ui/base_panel.h"

namespace fh::ui {

class StandInVideoPanel : public BasePanel {
  public:
    static constexpr const char* kName = "StandInVideoPanel";
    const char* PanelName() const override { return kName; }
    static constexpr const char* k说明 = "桌面版没有广告：倒计时结束即可领取奖励";
    static constexpr const char* k领取 = "领取并关闭";
    static constexpr const char* k提前关闭 = "提前关闭（不领取奖励）";
    static constexpr const char* k播放完毕 = "播放完毕";

    widgets::Label* 说明 = nullptr;
    widgets::Label* 倒计时 = nullptr;
    widgets::Image* 条 = nullptr;
    widgets::Button* 关闭 = nullptr;
    // Seconds in all and seconds left.
    float 总秒 = 15;
    float 剩余 = 15;
    bool 完成 = false;
    std::shared_ptr<adsdk::DesktopVideo> video;

    // Puts the video on screen with a countdown of `seconds`.
    static StandInVideoPanel* Play(std::shared_ptr<adsdk::DesktopVideo> video, float seconds);
    // A stand-in video is on screen (the screens under it keep their leave keys to themselves).
    static bool 播放中();

    // The countdown by `seconds` of real time; at zero, the reward.
    void 走(float seconds);
    void 关闭b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    void 显示();
};

// Makes the desktop stand-in of the running rewarded-video manager show its videos on this screen.
void 安装视频面板();

}  // namespace fh::ui
