/*
 * Passes the battle's calls on to the HUD. Most of them look it up afresh through hud() and do
 * nothing when it is absent or not on screen. Victory, defeat, trial progress and the ranking have
 * a second path without it, because the battle still needs their results. No pointer is kept
 * between calls, so a HUD may come and go during a battle.
 */
#include "game/battle/battle_hud.h"

#include "game/battle/battle_rules.h"
#include "game/battle/global.h"

namespace fh {

// Empty until a screen installs its function through the returned reference, so callers test it
// before calling.
std::function<void()>& HUD显示() {
    static std::function<void()> show;
    return show;
}

namespace hudcall {

namespace {
// The HUD while it is shown: a HUD left for the system menu or the faction screen is not there.
BattleHud* hud() {
    BattleHud* h = 全局::O ? 全局::O->hud : nullptr;
    return h && h->在场() ? h : nullptr;
}
}  // namespace

bool 有HUD() {
    return 全局::O && 全局::O->hud;
}
void 提示(const std::string& s, int t) {
    if (BattleHud* h = hud()) h->提示(s, t);
}
void 胜利处理(const std::string& name) {
    if (BattleHud* h = hud())
        h->胜利处理(name);
    else
        决出(true);
}
void 失败处理() {
    if (BattleHud* h = hud())
        h->失败处理();
    else
        决出(false);
}
void 进度更改() {
    if (BattleHud* h = hud()) {
        h->进度更改();
        return;
    }
    if (全局* o = 全局::O) {
        const 试炼进度 v = 计算试炼进度(*o);
        // A battle already decided has t above 0 and must not be decided again.
        if (o->t > 0) return;
        // Progress is tested before time, so if both reach 1000 in the same call the trial is won.
        if (v.progress >= 1000)
            决出(true);
        else if (v.time >= 1000)
            决出(false);
    }
}
bool 生成奖励() {
    BattleHud* h = hud();
    if (!h) return false;
    h->生成奖励();
    return true;
}
bool 奖励隐藏() {
    BattleHud* h = hud();
    return !h || !h->奖励显示();
}
void 势力强弱统计() {
    if (BattleHud* h = hud())
        h->势力强弱统计();
    else if (全局::O)
        全局::O->排名重建();
}
void 清理() {
    if (BattleHud* h = hud()) h->清理();
}
void 退出() {
    if (BattleHud* h = hud()) h->退出();
}
void 显示() {
    // An installed function takes over completely; the existing HUD is shown again only when there
    // is none.
    if (HUD显示()) {
        HUD显示()();
        return;
    }
    // This reads the pointer directly because hud() returns null for a HUD that has been left,
    // which is the very one to bring back.
    if (全局::O && 全局::O->hud) 全局::O->hud->重新显示();
}
void 时间label(const std::string& s) {
    if (BattleHud* h = hud()) h->时间label(s);
}
void 金label(const std::string& s) {
    if (BattleHud* h = hud()) h->金label(s);
}
void 将印刷新label(const std::string& s) {
    if (BattleHud* h = hud()) h->将印刷新label(s);
}
void 庆典label(const std::string& s) {
    if (BattleHud* h = hud()) h->庆典label(s);
}
void 地图名label(const std::string& s) {
    if (BattleHud* h = hud()) h->地图名label(s);
}
void 建筑花费label(const std::string& s) {
    if (BattleHud* h = hud()) h->建筑花费label(s);
}
void 兵种label(const std::string& s) {
    if (BattleHud* h = hud()) h->兵种label(s);
}
void 庆典后处理(int x, bool free, float dt) {
    // The celebration is started with or without a HUD; the HUD hears of it only if the start
    // succeeded.
    if (!开始庆典(x, free, dt)) return;
    if (BattleHud* h = hud()) h->庆典开始(x);
}
void 更新庆典() {
    if (BattleHud* h = hud()) h->更新庆典();
}
void 显示结算(bool success, bool fail) {
    if (BattleHud* h = hud()) h->显示结算(success, fail);
}
bool 城市信息(const std::string& 兵种label, const std::string* 信息) {
    BattleHud* h = hud();
    return h && h->城市信息显示(兵种label, 信息);
}
bool 城市信息展开() {
    BattleHud* h = hud();
    return h && h->城市信息展开();
}
void 清空城市信息() {
    if (BattleHud* h = hud()) h->清空城市信息();
}
void 隐藏选城框() {
    if (BattleHud* h = hud()) h->隐藏选城框();
}
void 显示建筑(城& c) {
    if (BattleHud* h = hud()) h->显示建筑(c);
}
void 对应政策() {
    if (BattleHud* h = hud()) h->对应政策();
}
void 地图选国(int 所属) {
    if (BattleHud* h = hud()) h->地图选国(所属);
}
void 右下按钮调节() {
    if (BattleHud* h = hud()) h->右下按钮调节();
}
void 判断教程() {
    if (BattleHud* h = hud()) h->判断教程();
}
void mode调节() {
    if (BattleHud* h = hud()) h->mode调节();
}

}  // namespace hudcall

}  // namespace fh
