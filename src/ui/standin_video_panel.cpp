/*
 * Counts a desktop video down on a modal screen and reports its outcome to the video object. Play
 * takes the video and resets the countdown, Tick feeds real time to 走, and 走 reports completion
 * when the seconds run out. 关闭b reports the close, preceded by a skip if the countdown was
 * unfinished, and then hides the panel. 安装视频面板 makes Play the presenter of the desktop ad SDK.
 */
#include "ui/standin_video_panel.h"

#include <cmath>
#include <string>

#include "ads/reward_ad_manager.h"
#include "engine/core/time.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;

StandInVideoPanel* StandInVideoPanel::Play(std::shared_ptr<adsdk::DesktopVideo> v, float seconds) {
    auto* p = UIManager::O().ShowPanel<StandInVideoPanel>();
    if (!p) return nullptr;
    // A video still on screen ends as closed early: two never share the screen.
    if (p->video && p->video != v && !p->完成) {
        p->video->ReportSkipped();
        p->video->ReportClosed();
    }
    p->video = std::move(v);
    p->总秒 = seconds > 0 ? seconds : 0;
    p->剩余 = p->总秒;
    p->完成 = false;
    p->显示();
    // With nothing to wait for, the video completes within this call instead of at the next tick.
    if (p->总秒 <= 0) p->走(0);
    return p;
}

// A panel that is fading out after its close no longer counts as playing.
bool StandInVideoPanel::播放中() {
    auto* p = UIManager::O().GetPanel<StandInVideoPanel>();
    return p && !p->FadingOut();
}

void StandInVideoPanel::Build(widgets::Widget& root) {
    // Over everything, taking every press: the video is modal.
    auto* 底 = th::面板(root, "底", Color{0, 0, 0, 0.85f}, 0);
    底->Stretch();
    auto* 框 = th::面板(root, "框", th::墨浅, 8);
    th::放(*框, {0.5f, 0.5f}, {0, 0}, {720, 380});
    auto* 题 = th::文字(*框, "题", "奖励视频", th::字大, th::金);
    th::放(*题, {0.5f, 0}, {0, 24}, {660, 40}, {0.5f, 0});
    题->set_h_align(widgets::HAlign::kCenter);
    说明 = th::文字(*框, "说明", k说明, th::字中, th::纸);
    th::放(*说明, {0.5f, 0}, {0, 90}, {660, 36}, {0.5f, 0});
    说明->set_h_align(widgets::HAlign::kCenter);
    倒计时 = th::文字(*框, "倒计时", "", th::字大, th::纸);
    th::放(*倒计时, {0.5f, 0}, {0, 150}, {660, 40}, {0.5f, 0});
    倒计时->set_h_align(widgets::HAlign::kCenter);
    倒计时->set_wrap(false);
    auto* 槽 = th::面板(*框, "槽", th::墨, 6);
    th::放(*槽, {0.5f, 0}, {0, 210}, {600, 24}, {0.5f, 0});
    条 = th::面板(*槽, "条", th::玉, 6);
    条->Stretch();
    条->set_fill_amount(0);
    关闭 = th::按钮(*框, "关闭", k提前关闭, th::赭, th::字中);
    th::放(*关闭, {0.5f, 1}, {0, -28}, {320, 60}, {0.5f, 1});
}

void StandInVideoPanel::Init() {
    关闭->on_click.Bind([this] { 关闭b(); });
}

void StandInVideoPanel::Tick(float) {
    // Real time: a paused battle does not stop the countdown.
    if (isShow) 走(Time::unscaledDeltaTime);
}

void StandInVideoPanel::走(float seconds) {
    // 完成 latches, so completion is reported once however many ticks follow.
    if (完成) return;
    剩余 -= seconds;
    if (剩余 <= 0) {
        剩余 = 0;
        完成 = true;
        if (video) video->ReportCompleted();
    }
    显示();
}

void StandInVideoPanel::显示() {
    // Rounding up keeps an unfinished countdown from reading 0: with 0.2 seconds left it still
    // shows 1.
    倒计时->set_text(完成 ? std::string(k播放完毕)
                          : "还需观看 " + std::to_string(static_cast<int>(std::ceil(剩余))) + " 秒");
    // With 6 of 15 seconds left the bar stands at 0.6; a total of zero shows it full and avoids
    // the division.
    条->set_fill_amount(总秒 > 0 ? 1 - 剩余 / 总秒 : 1);
    关闭->SetText(完成 ? k领取 : k提前关闭);
    关闭->set_tint(完成 ? th::玉 : th::赭);
}

void StandInVideoPanel::关闭b() {
    if (FadingOut()) return;
    if (video) {
        if (!完成) video->ReportSkipped();
        video->ReportClosed();
        // Dropping the video after its close is reported leaves a later call nothing to report.
        video.reset();
    }
    UIManager::O().HidePanel<StandInVideoPanel>(true);
}

void 安装视频面板() {
    RewardAdManager* m = RewardAdManager::Instance();
    // The cast gives null when the manager runs on another SDK, and then no presenter is set.
    auto* desktop = dynamic_cast<adsdk::DesktopAdSdk*>(m->sdk());
    if (!desktop) return;
    // The length is read once and copied into the presenter, so a later change of the setting does
    // not reach it.
    const float seconds = m->settings().standinSeconds;
    desktop->SetPresenter(
        [seconds](std::shared_ptr<adsdk::DesktopVideo> v) { StandInVideoPanel::Play(v, seconds); });
}

}  // namespace fh::ui
