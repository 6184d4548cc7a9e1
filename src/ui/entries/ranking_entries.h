#pragma once
// The ranking screen's record row "UI/条目/排行条目": one two-line text label "t".

namespace fh::ui {

inline constexpr const char* k排行条目 = "UI/条目/排行条目";

// Registers the row unless it is registered already.
void 注册排行条目();

}  // namespace fh::ui
