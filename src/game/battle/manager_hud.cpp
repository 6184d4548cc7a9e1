/*
 * Free functions for the battle's HUD calls; those that depend on a HUD look it up through 全局::O
 * at each call, so no pointer to it is kept here.
 */
#include "game/battle/manager_hud.h"

#include "game/battle/global.h"
#include "game/battle/hud_rules.h"

namespace fh::hudcall {

namespace {
// Null both without a 全局 and with one that has no HUD, so callers need a single check.
游戏Panel* hud() {
    return 全局::O ? 全局::O->hud : nullptr;
}
}  // namespace

void 提示(const std::string& s, int t) {
    (void)s, (void)t;
    if (!hud()) return;
}
void 胜利处理(const std::string& name) {
    (void)name;
    if (!hud()) return;
}
void 失败处理() {}
void 进度更改() {}
bool 生成奖励() {
    return hud() != nullptr;
}
bool 奖励隐藏() {
    return true;
}
void 势力强弱统计() {
    // Tests 全局::O rather than hud(), since the ranking is rebuilt even when no HUD is registered.
    if (全局::O) 全局::O->排名重建();
}
int64_t 庆典花费() {
    return 0;
}
void 清理() {}
void 退出() {}
void 显示() {}
void 时间label(const std::string& s) {
    (void)s;
}
void 金label(const std::string& s) {
    (void)s;
}
void 将印刷新label(const std::string& s) {
    (void)s;
}
void 庆典label(const std::string& s) {
    (void)s;
}
void 显示结算(bool success, bool fail) {
    (void)success, (void)fail;
}

}  // namespace fh::hudcall
