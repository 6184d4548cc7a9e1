#pragma once
// The battle HUD's list entries: "UI/条目/提示条目" (a hint line: label "t") and "UI/条目/统计条目" (one
// faction of the legacy ranking: the entry is an image tinted in the faction's colour, label "t").

namespace fh::ui {

inline constexpr const char* k提示条目 = "UI/条目/提示条目";
inline constexpr const char* k统计条目 = "UI/条目/统计条目";

// Registers both templates unless they are registered already.
void 注册战斗条目();

}  // namespace fh::ui
