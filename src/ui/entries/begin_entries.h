#pragma once
// The start screen's list entries: "UI/条目/更新公告条目" (one text label "t", its height follows the
// text) and "UI/条目/奖励条目" (picture "pic", name label "t0", amount label "t1").

namespace fh::ui {

inline constexpr const char* k更新公告条目 = "UI/条目/更新公告条目";
inline constexpr const char* k奖励条目 = "UI/条目/奖励条目";

// Registers both templates unless they are registered already.
void 注册开始条目();

}  // namespace fh::ui
