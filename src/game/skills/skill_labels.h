#pragma once
// Skill icons: the sprite path (the build paints a picture there from this same data), and the
// background colour by category, glyph and frame style a drawing without the picture uses.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/skills/skill_pool.h"

namespace fh {

enum class 图标框 { 方, 双线, 圆, 金边 };

struct 技能图标 {
    std::string name;  // icon name under "Skill/pic/"
    std::string path;  // "Skill/pic/" + name
    Color 底色;
    std::string 字;  // one glyph
    图标框 框 = 图标框::方;
};

// The icon of a named picture for a skill of category k. A skill's icon is 技能池::GetPic.
技能图标 图标(std::string_view name, 技能类别 k);

}  // namespace fh
