#pragma once
// The game manager's calls on the HUD's rules, in one place. Each does nothing without a HUD (tests of
// the manager alone, the map editor), except the ranking and the decision of victory or defeat, which the
// battle's rules need either way.

#include <cstdint>
#include <string>

namespace fh::hudcall {

void 提示(const std::string& s, int t);
// Victory or defeat: normal speed, 全局.t = 1 and success or fail; nothing once the battle is decided.
void 胜利处理(const std::string& name);
void 失败处理();
void 进度更改();
// Offers a reward; true when the HUD is there to show it.
bool 生成奖励();
// Whether the reward box is hidden (no offer on screen); true without a HUD.
bool 奖励隐藏();
void 势力强弱统计();
int64_t 庆典花费();
void 清理();
void 退出();
void 显示();
void 时间label(const std::string& s);
void 金label(const std::string& s);
void 将印刷新label(const std::string& s);
void 庆典label(const std::string& s);
// Starts celebration kind x (1 to 3) for the player, without paying when free, for dt seconds as the
// player's effect 81 adjusts them (游戏Panel.庆典后处理; immediate effect 106).
void 庆典后处理(int x, bool free, float dt);
// Shows the result button and the victory or defeat picture.
void 显示结算(bool success, bool fail);

}  // namespace fh::hudcall
