#pragma once
// One row of the skill catalogue: how to make a live skill of one id, how likely it is drawn and how its
// values grow with the skill's strength. The builders below are the only way the catalogue makes rows.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/skill_records.h"

namespace fh {

using 系数表 = std::vector<std::vector<float>>;

struct 技能模板 {
    int id = 0;
    int 权重 = 0;
    Str name;  // null for rows labelled by school or category
    int mode = 0;
    bool 可局外 = false;
    int 流派 = 0;
    std::vector<int> 角色;
    List<Ref<效果>> 效果s = List<Ref<效果>>::New();
    List<Ref<条件>> 条件s;  // null when the row has no conditions
    系数表 效果系数;
    系数表 效果初始;  // empty when the row has none
    float x0 = 0.35f;
    int max = 2;

    技能模板() = default;
    技能模板(int id_, int mode_) : id(id_), mode(mode_) {}

    static constexpr std::array<std::string_view, 11> mode名{
        "", "通用", "核心", "主动", "专属", "建筑增益", "都城", "资源", "地形", "特殊", "天道"};
    static constexpr std::array<std::string_view, 15> 流派名{"通用", "人海", "精英", "狂攻", "铁壁",
                                                             "暴击", "技能", "废土", "游牧", "庆典",
                                                             "建筑", "同盟", "神将", "移速", "巨富"};

    // Long label: "[category][school]name:".
    std::string Desc0() const;
    // Short label: the name, else the school, else the category, else "通用".
    std::string Desc() const;

    static 技能模板 模板1(int id, int w, const Ref<效果>& xg, const Ref<条件>& tj, float 系数, int mode);
    static 技能模板 模板H(int id, int w, int 流派, int max, const Ref<效果>& xg, const Ref<条件>& tj,
                          std::vector<float> 系数);
    static 技能模板 模板H(int id, int w, int 流派, int max, std::vector<Ref<效果>> xgs, const Ref<条件>& tj,
                          系数表 系数);
    static 技能模板 模板H(int id, int w, int 流派, int max, const Ref<效果>& xg, const Ref<条件>& tj,
                          float 系数);
    static 技能模板 模板H(int id, int w, int 流派, int max, const Ref<效果>& xg, const Ref<条件>& tj1,
                          const Ref<条件>& tj2, float 系数);
    static 技能模板 模板D(int id, Str name, int w, std::vector<Ref<效果>> xgs, 系数表 系数, 系数表 初始);
    static 技能模板 模板Z(int id, Str name, int w, int pid, float x, const Ref<效果>& xg, const Ref<条件>& tj,
                          std::vector<float> 系数);
    static 技能模板 模板Z(int id, Str name, int w, int pid, float x, std::vector<Ref<效果>> xgs, 系数表 系数,
                          系数表 初始);
    static 技能模板 模板Z(int id, Str name, int w, int pid, float x, std::vector<Ref<效果>> xgs,
                          const Ref<条件>& tj, 系数表 系数, 系数表 初始);
    static 技能模板 模板Z(int id, Str name, int w, int pid, float x, std::vector<Ref<效果>> xgs,
                          std::vector<Ref<条件>> tjs, 系数表 系数, 系数表 初始);
    static 技能模板 模板bl(int id, int w, const Ref<效果>& xg, const Ref<条件>& tj, float 系数);
    static 技能模板 模板td(int id, Str name, int w, const Ref<效果>& xg, const Ref<条件>& tj);
    static 技能模板 模板td(int id, Str name, int w, std::vector<Ref<效果>> xgs, std::vector<Ref<条件>> tjs);
};

// Older effect template rows; only `get效果` reads them.
struct 效果模板 {
    int id = 0;
    bool 百分比 = false;
    float 基数 = 0;
    float 起点 = 0;
    float 上限 = 0;
    float 下限 = 0;
    int 递进方式 = 0;
};

// Older condition template rows; nothing reads their values.
struct 条件模板 {
    int id = 0;
    bool 正 = true;
    float f = 1;
    int 默认 = 0;
    int 默认max = 0;
    int 默认2 = 0;
    int 默认2max = 0;
};

const std::vector<效果模板>& 效果mb();
const std::vector<条件模板>& 条件mb();

// A new effect of code id and flag b whose value approaches the row's bounds with diminishing returns;
// jn (may be null) is the skill being improved. Null when no row has that code and flag.
Ref<效果> get效果(const 技能* jn, int id, bool b, float f);

}  // namespace fh
