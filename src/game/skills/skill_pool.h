#pragma once
// The skill catalogue: one pool of template rows per skill category, built on first use and read-only
// afterwards (the building pool is filled once at start-up), with the generators that turn rows into
// live skills and the label lookups by id.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/skills/skill_template.h"
#include "records/person.h"

namespace fh {

struct 技能图标;  // skill_labels.h

// Skill categories by id range.
enum class 技能类别 { 通用, 核心, 都城, 主动, 资源, 地形, 天道, 特殊, 建筑, 专属 };

namespace 技能id {
constexpr int 核心 = 1000;
constexpr int 都城 = 2000;
constexpr int 主动 = 3000;
constexpr int 资源 = 4000;
constexpr int 地形 = 5000;
constexpr int 天道 = 6000;
constexpr int 特殊 = 7000;
constexpr int 建筑 = 10000;
constexpr int 专属 = 20000;
constexpr int 盟友征兵 = 9000;  // the allies' share of effect 404
constexpr int 攻城建造 = 9001;  // the trial trait that builds on capture
constexpr int 传送门 = 19;      // position of the door trait in the trait pool
}  // namespace 技能id

技能类别 类别(int id);
// Building kind of a building skill id.
inline int 建筑种类(int id) {
    return id / 100 - 100;
}

// What the reward offer reads of the running battle: the player's leader (may be null), the battle time
// in seconds and the player's city count.
struct 奖励环境 {
    Person* leader = nullptr;
    float 回合时长 = 0;
    int 城数 = 0;
};

class 技能池 {
  public:
    static const std::vector<技能模板>& 通用();
    static const std::vector<技能模板>& 核心();
    static const std::vector<技能模板>& 都城();
    static const std::vector<技能模板>& 主动();
    static const std::vector<技能模板>& 资源();
    static const std::vector<技能模板>& 地形();
    static const std::vector<技能模板>& 天道();
    static const std::vector<技能模板>& 特殊();
    static const std::vector<技能模板>& 建筑();
    static const std::vector<技能模板>& 专属();
    static const std::vector<std::string>& 天道Des();
    static const std::array<std::string_view, 9>& 特效();

    // The row of a skill id, null when the catalogue has none.
    static const 技能模板* 模板(int id);
    // Every row of every pool, in build order (building rows only once filled).
    static std::vector<const 技能模板*> 全部();

    // Fills the building pool once; later calls do nothing.
    static void 建筑技能池();

    // Index drawn by weight: r = R(0, sum), the first entry whose running sum exceeds r; −1 when the
    // weights sum to 0 or less.
    static int 权重抽取(const std::vector<int>& 权重);

    static Ref<技能> Get通用(Person& p, bool 加);
    static Ref<技能> Get都城(Person& p, bool 加);
    static Ref<技能> Get建筑(Person& p, bool 加);  // null while the building pool is empty
    static Ref<技能> Get主动(Person& p, bool 加);
    static Ref<技能> Get主动(int y, float rx);  // null when y is no row
    static Ref<技能> Get资源(float 回合时长, int 城数);
    static Ref<技能> Get核心(Person& p);
    static Ref<技能> Up核心(const 技能& j0, Person& p);
    static Ref<技能> Get天道(Person& p, bool door);  // null when p already holds every trait it may get
    static Ref<技能> Get地形(int tr, Person& p);     // null for a kind outside 1..6
    static bool Get专属(Person& p, bool 加);

    // One reward candidate (null when the draw falls on the still empty building pool), and n candidates
    // with distinct ids (fewer when the pools cannot give n).
    static Ref<技能> Get技能总(const 奖励环境& env);
    static List<Ref<技能>> Get技能总(int n, const 奖励环境& env);
    // The forms the HUD calls, reading the battle through the source it set.
    static void Set奖励环境源(std::function<奖励环境()> source);
    static Ref<技能> Get技能总();
    static List<Ref<技能>> Get技能总(int n);

    static std::string GetD(int id);
    static std::string GetD0(int id);
    // Icon names by the code of a skill's first effect, and of the core schools by `流派` (skill_labels.cpp).
    static const std::map<int, std::string_view>& skillPic();
    static const std::array<std::string_view, 15>& 流派Pic();
    // The icon (skill_labels.h); a lookup that finds nothing logs "未找到" and gives the "天禄" icon.
    static 技能图标 GetPic(const 技能& j);
};

}  // namespace fh
