#pragma once
// Skill icons. No art exists yet, so an icon is data the drawing layer paints: the sprite path it will
// load once art exists, a background colour by category, a glyph and a frame style.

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

// Icon names by the code of a skill's first effect.
const std::map<int, std::string_view>& skillPic();
// Icon names of the core schools, by `流派`.
const std::array<std::string_view, 15>& 流派Pic();

// The icon of a named picture for a skill of category k.
技能图标 图标(std::string_view name, 技能类别 k);
// The icon of a skill; a lookup that finds nothing logs "未找到" and gives the "天禄" icon.
技能图标 GetPic(const 技能& j);

}  // namespace fh
