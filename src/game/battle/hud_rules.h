#pragma once
// The battle HUD's rules, which exist without a window (hints, dispatch settings, faction choice, rewards,
// ranking, victory and defeat handling, celebrations). The class is declared by its owner.

namespace fh {

class 游戏Panel;

}  // namespace fh
