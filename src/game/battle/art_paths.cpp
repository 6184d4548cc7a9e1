/*
 * Builds the list of pictures, each with the kind, glyph, colour and level that go with it, and
 * the list of sounds. Entries come from the path constants, the troop, faction, item and skill
 * tables, and the maps passed in. They all go through one collector that keeps the first entry for
 * a path and drops later ones. The order of the blocks therefore decides which glyph and colour a
 * shared path gets, not just its place in the list.
 */
#include "game/battle/art_paths.h"

#include <set>

#include "engine/core/utf8.h"
#include "game/battle/global.h"
#include "game/skills/item_rules.h"
#include "game/skills/skill_labels.h"
#include "records/text_tables.h"

namespace fh::资源 {

namespace {

// The troop-type and faction tables as a battle sets them up, read without a battle.
const 全局& 表() {
    static 全局 t;
    // The comma gives the call a value, so it can initialise a static and run exactly once. The
    // tables sit in this function's own 全局 object, apart from the running battle's 全局::O.
    [[maybe_unused]] static const bool filled = (t.关卡国家兵种初始化(), true);
    return t;
}

class 清单 {
  public:
    void Add(图 g) {
        // The insert reports false for a path seen before, so the test and the bookkeeping are one
        // step.
        if (g.path.empty() || !seen_.insert(g.path).second) return;
        list_.push_back(std::move(g));
    }
    // Moves the list out, so the collector is finished after this call.
    std::vector<图> Take() { return std::move(list_); }

  private:
    std::set<std::string> seen_;
    std::vector<图> list_;
};

constexpr Color k朱{0.78f, 0.22f, 0.15f, 1};
constexpr Color k白{1, 1, 1, 1};

图 项(std::string path, 图类 k, std::string glyph = {}, Color c = k白, int level = 0) {
    图 g;
    g.path = std::move(path);
    g.类 = k;
    g.字 = std::move(glyph);
    g.色 = c;
    g.级 = level;
    return g;
}

}  // namespace

std::string 兵像(int 兵种) {
    const auto& bz = 表().listBZ;
    // The sign is tested before the cast, since a negative id would turn into a huge index.
    // Unknown ids use entry 0, and an empty table falls back to a fixed name.
    const size_t t = 兵种 >= 0 && static_cast<size_t>(兵种) < bz.size() ? static_cast<size_t>(兵种) : 0;
    return std::string(k兵像) + (bz.empty() ? "步兵" : bz[t].name);
}

std::vector<图> 图片清单(const std::vector<Ref<战役>>& maps) {
    清单 out;
    for (int i = 0; i < static_cast<int>(k城模型.size()); ++i)
        out.Add(项(std::string(k城模型[size_t(i)]), 图类::城, "", k白, i));
    out.Add(项(std::string(k关左下), 图类::关, "", k白, 0));
    out.Add(项(std::string(k关右下), 图类::关, "", k白, 1));
    out.Add(项(std::string(k港), 图类::港));
    for (const 兵种& b : 表().listBZ) out.Add(项(兵像(b.id), 图类::兵, b.name, k白, b.id));

    // Portraits: the faction table's leaders in their colours, the roster, then the maps' leaders.
    const auto& rows = 表().listG;
    // The first row with a positive id and this name gives the colour; a name that no row has gets
    // k朱.
    auto 色of = [&](std::string_view name) {
        for (const 国& r : rows)
            if (r.id > 0 && r.nameX == name) return r.color;
        return k朱;
    };
    auto 头像 = [&](std::string_view pic, Color c) {
        if (!pic.empty())
            out.Add(项(std::string(k头像) + std::string(pic), 图类::头像, std::string(FirstChar(pic)), c));
    };
    for (const 国& r : rows)
        if (r.id > 0) 头像(r.nameX, r.color);
    for (std::string_view n : 文字::将名) 头像(n, 色of(n));
    for (const Ref<战役>& m : maps) {
        if (!m || !m->listGx) continue;
        for (const Ref<国x>& g : *m->listGx) {
            if (!g || !g->p || g->p->pic.null()) continue;
            // The faction's id serves as the row index. Id 0 or one past the table has no row, and
            // the colour is then looked up by the portrait's name.
            const 国* row =
                g->id > 0 && g->id < static_cast<int>(rows.size()) ? &rows[size_t(g->id)] : nullptr;
            const std::string pic = g->p->pic.str();
            头像(pic, row ? row->color : 色of(pic));
        }
    }

    for (const auto& [id, pic] : Item规则::itemPic()) out.Add(项("物品/" + pic, 图类::物品, pic));
    for (int k = 0; k <= 6; ++k) {
        const std::string beast = Item::Beast(k);
        out.Add(项("物品/" + beast, 图类::物品, beast));
    }

    auto 技能 = [&](std::string_view name, 技能类别 k) {
        技能图标 icon = 图标(name, k);
        out.Add(项(icon.path, 图类::技能, icon.字, icon.底色, static_cast<int>(icon.框)));
    };
    for (const auto& [code, name] : 技能池::skillPic()) 技能(name, 技能类别::通用);
    for (std::string_view name : 技能池::流派Pic()) 技能(name, 技能类别::核心);
    for (const 技能模板& t : 技能池::主动())
        if (!t.name.null()) 技能(t.name.str(), 技能类别::主动);
    技能("天禄", 技能类别::专属);
    out.Add(项(std::string(k问号), 图类::技能, "?", {0.45f, 0.42f, 0.38f, 1}, 0));

    for (std::string_view w : k字样)
        out.Add(项(std::string(k字图) + std::string(w), 图类::字, std::string(w)));
    for (std::string_view p : k标题图)
        out.Add(项(std::string(p), 图类::标题, std::string(p.substr(p.find('/') + 1))));
    for (size_t i = 0; i < k级图.size(); ++i) {
        std::string_view p = k级图[i];
        // The glyph is what follows the last slash: "图标/级/王" gives "王". The title pictures above
        // cut at their first slash, which is their only one.
        out.Add(项(std::string(p), 图类::级, std::string(p.substr(p.rfind('/') + 1)), k白, int(i)));
    }
    for (size_t i = 0; i < k标记图.size(); ++i)
        out.Add(项(std::string(k标记图[i]), 图类::标记, "", k白, int(i)));
    return out.Take();
}

std::vector<std::string> 声音清单() {
    // The two city jingles come first, then the tracks in the order of k曲目.
    std::vector<std::string> out{std::string(k破城), std::string(k被破城)};
    for (std::string_view m : k曲目) out.emplace_back(m);
    return out;
}

}  // namespace fh::资源
