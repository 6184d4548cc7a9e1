/*
 * Chooses the icon of a skill: picture path, background colour, glyph and frame. GetPic takes the
 * picture name from the skill's template or first effect through PicName, and the class from its
 * id. 图标 then combines the two, so skills sharing a picture still differ in colour when their
 * classes differ. The lookup tables are built on first use and stay unchanged afterwards.
 */
#include "game/skills/skill_labels.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/skills/skill_codes.h"

namespace fh {

const std::map<int, std::string_view>& 技能池::skillPic() {
    static const std::map<int, std::string_view> m = [] {
        std::map<int, std::string_view> t;
        const std::pair<std::vector<int>, std::string_view> rows[] = {
            {{效果码::征兵速度}, "征兵"},
            {{效果码::兵力上限}, "天禄"},
            {{效果码::人口增长, 效果码::人口上限}, "人口"},
            {{效果码::城市税收, 效果码::损失换金, 效果码::杀伤换金}, "金币"},
            {{效果码::直辖, 效果码::建筑花费}, "减少"},
            {{效果码::荒废恢复, 效果码::造成荒废, 效果码::荒废惩罚}, "废土"},
            {{效果码::技能威力, 效果码::技能急速, 效果码::天火范围, 效果码::受技能伤害, 效果码::技能冷却,
              效果码::奖励时间},
             "迷魂"},
            {{效果码::有兵不败}, "游牧"},
            {{效果码::战斗力}, "战斗力"},
            {{效果码::攻城战斗力, 效果码::攻城时城防}, "攻城"},
            {{效果码::守城战斗力, 效果码::城防回复, 效果码::城防效果, 效果码::城防损耗}, "守城"},
            {{效果码::野战战斗力, 效果码::范围伤害}, "野战"},
            {{效果码::地形损耗}, "地形"},
            {{效果码::移动速度}, "速度"},
            {{效果码::暴击率, 效果码::暴击伤害, 效果码::溢出暴击, 效果码::受暴击率, 效果码::受暴击伤害},
             "暴击"},
            {{效果码::胜后回复, 效果码::胜后吸收}, "吸收"},
            {{效果码::庆典时长, 效果码::庆典黄金, 效果码::庆典系数, 效果码::开庆典}, "庆典"},
            {{效果码::赠礼效果}, "同盟"},
            {{效果码::属性计入, 效果码::属性效果, 效果码::得属性, 效果码::属性机会}, "属性"},
            {{效果码::范围加减速}, "范围"},
            {{效果码::范围撤退}, "撤退"},
        };
        for (auto& [codes, name] : rows)
            for (int c : codes) t.emplace(c, name);
        return t;
    }();
    return m;
}

// Indexed by a template's 流派, so the order matters. PicName checks against a literal 15, which has
// to change together with the size of this array. Entries 0 and 10 share one picture.
const std::array<std::string_view, 15>& 技能池::流派Pic() {
    static const std::array<std::string_view, 15> v = {"天禄", "征兵", "精英", "狂攻", "破军",
                                                       "暴击", "迷魂", "废土", "游牧", "庆典",
                                                       "天禄", "同盟", "神将", "速度", "巨富"};
    return v;
}

namespace {

// One glyph per picture, so two icons of one colour still tell apart.
std::string GlyphOf(std::string_view name) {
    // Often not the name's first character: 征兵 shows 兵 and 人口 shows 民. A new picture whose first
    // character is already in use needs a row here to stay distinct.
    static const std::map<std::string_view, std::string_view> glyphs = {
        {"征兵", "兵"}, {"天禄", "禄"}, {"人口", "民"},   {"金币", "金"}, {"减少", "减"}, {"废土", "废"},
        {"迷魂", "魂"}, {"游牧", "牧"}, {"战斗力", "战"}, {"攻城", "攻"}, {"守城", "守"}, {"野战", "野"},
        {"地形", "地"}, {"速度", "速"}, {"暴击", "暴"},   {"吸收", "吸"}, {"庆典", "庆"}, {"同盟", "盟"},
        {"属性", "属"}, {"范围", "范"}, {"撤退", "退"},   {"精英", "精"}, {"狂攻", "狂"}, {"破军", "破"},
        {"神将", "神"}, {"巨富", "富"}, {"天火", "火"},   {"瘟疫", "疫"}, {"雷霆", "雷"}, {"业火", "业"},
        {"赐福", "福"},
    };
    if (auto it = glyphs.find(name); it != glyphs.end()) return std::string(it->second);
    if (name.empty()) return "?";
    return std::string(FirstChar(name));  // an unlisted name shows its first character
}

Color ColourOf(技能类别 k) {
    switch (k) {
        case 技能类别::通用:
            return Color::FromBytes(86, 120, 160);
        case 技能类别::核心:
            return Color::FromBytes(120, 80, 170);
        case 技能类别::都城:
            return Color::FromBytes(200, 160, 50);
        case 技能类别::主动:
            return Color::FromBytes(190, 60, 50);
        case 技能类别::资源:
            return Color::FromBytes(70, 150, 80);
        case 技能类别::地形:
            return Color::FromBytes(140, 110, 70);
        case 技能类别::天道:
            return Color::FromBytes(40, 40, 48);
        case 技能类别::特殊:
            return Color::FromBytes(60, 150, 150);
        case 技能类别::建筑:
            return Color::FromBytes(210, 120, 50);
        case 技能类别::专属:
            return Color::FromBytes(160, 30, 60);
    }
    // Grey serves a class value that matches none of the cases.
    return Color::FromBytes(128, 128, 128);
}

图标框 FrameOf(技能类别 k) {
    switch (k) {
        case 技能类别::核心:
            return 图标框::双线;
        case 技能类别::主动:
            return 图标框::圆;
        case 技能类别::专属:
        case 技能类别::天道:
            return 图标框::金边;
        default:
            return 图标框::方;
    }
}

// A core skill takes the picture of its template's 流派, an active one its template's own name, and
// the classes in the default branch that of their first effect. Cases that find nothing break out
// of the switch to the logged fallback at the end. The result is a view, which 图标 copies into the
// icon.
std::string_view PicName(const 技能& j) {
    const int id = j.id;
    // Ids of 0 or below get the fallback picture without a log entry.
    if (id <= 0) return "天禄";
    switch (类别(id)) {
        case 技能类别::核心: {
            const 技能模板* t = 技能池::模板(id);
            if (t && t->流派 >= 0 && t->流派 < 15) return 技能池::流派Pic()[static_cast<size_t>(t->流派)];
            break;
        }
        case 技能类别::主动: {
            const 技能模板* t = 技能池::模板(id);
            if (t && !t->name.null()) return t->name.str();
            break;
        }
        case 技能类别::专属:
            return "天禄";
        default: {
            // Only the first effect counts. A building skill that starts with code 61 shows 暴击
            // whatever follows, while one that starts with 264, which has no row in skillPic,
            // falls back to 天禄.
            if (j.效果s.Count() == 0 || !(*j.效果s)[0]) break;
            auto& m = 技能池::skillPic();
            if (auto it = m.find((*j.效果s)[0]->id); it != m.end()) return it->second;
            break;
        }
    }
    Log::Debug("未找到");
    return "天禄";
}

}  // namespace

技能图标 图标(std::string_view name, 技能类别 k) {
    技能图标 icon;
    icon.name = std::string(name);
    // The path has no file extension; 攻城 gives Skill/pic/攻城.
    icon.path = "Skill/pic/" + icon.name;
    icon.底色 = ColourOf(k);
    icon.字 = GlyphOf(name);
    icon.框 = FrameOf(k);
    return icon;
}

技能图标 技能池::GetPic(const 技能& j) {
    return 图标(PicName(j), 类别(j.id));
}

}  // namespace fh
