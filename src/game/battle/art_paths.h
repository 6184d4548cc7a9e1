#pragma once
// The resource paths of the game's pictures and sounds, and the whole list of them: the drawing and the
// sound code use these constants, and the build-time art generator paints every path of the list.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "records/map_record.h"

namespace fh::资源 {

// City pictures: ordinary cities by size, passes, ports.
inline constexpr std::array<std::string_view, 5> k城模型{"模型/县城", "模型/郡城", "模型/府城", "模型/都城",
                                                         "模型/皇城"};
inline constexpr std::string_view k港 = "模型/港";
inline constexpr std::string_view k关左下 = "模型/关左下";
inline constexpr std::string_view k关右下 = "模型/关右下";
// Troop figures: this folder plus the troop type's name (type 0 is the figure while types are off).
inline constexpr std::string_view k兵像 = "模型/兵/";
inline constexpr std::string_view k头像 = "头像/";
// The word pictures that float over a skill's target: "字/" plus the word.
inline constexpr std::string_view k字图 = "字/";
inline constexpr std::array<std::string_view, 4> k字样{"夺", "斩", "空", "杀"};
// Pictures the screens name.
inline constexpr std::array<std::string_view, 3> k标题图{"图标/号令诸侯", "图标/草长莺飞", "图标/白马银枪"};
inline constexpr std::array<std::string_view, 5> k级图{"图标/级/王", "图标/级/帅", "图标/级/将", "图标/级/尉",
                                                       "图标/级/卒"};
inline constexpr std::array<std::string_view, 3> k标记图{"图标/上锁", "图标/未锁", "图标/问号"};
inline constexpr std::string_view k问号 = "Skill/pic/问号";

// The battle music and the jingles of a city won and lost.
inline constexpr std::array<std::string_view, 4> k曲目{"Music/真正强大的力量", "Music/重型战斗角沉重",
                                                       "Music/准备战争30秒", "Music/持不同政见者剪切"};
inline constexpr std::string_view k破城 = "Music/破城";
inline constexpr std::string_view k被破城 = "Music/被破城";

enum class 图类 { 城, 关, 港, 兵, 头像, 物品, 技能, 字, 标题, 级, 标记 };

struct 图 {
    std::string path;
    图类 类 = 图类::城;
    std::string 字;        // the glyph the picture carries, when it has one
    Color 色{1, 1, 1, 1};  // the owner's or category's colour
    int 级 = 0;            // city size 0..4, troop type 0..5, skill frame style, a pass's side
};

// The troop figure of a type id (any id outside the table gives type 0's).
std::string 兵像(int 兵种);

// Every picture the game names, each path once, in a fixed order. The leaders of `maps` add their
// portraits to the roster's and the faction table's.
std::vector<图> 图片清单(const std::vector<Ref<战役>>& maps = {});
// Every sound the game names.
std::vector<std::string> 声音清单();

}  // namespace fh::资源
