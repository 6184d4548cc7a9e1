// The map editor driven through the headless input as a designer drives it: from the mode choice into
// the editor, a city moved, one built, one disabled by a range box, a city and its faction edited, the
// map saved; the saved file holds every edit and plays headless to a winner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "headless_play.h"
#include "records/binary_data_mgr.h"
#include "records/map_load.h"
#include "support/temp_dirs.h"
#include "ui/entries/faction_entries.h"
#include "ui/faction_editor_panel.h"
#include "ui/faction_pick_panel.h"
#include "ui/map_editor_panel.h"
#include "ui/mode_panel.h"

namespace fh::app {
namespace {

class MapEditorPlay : public HeadlessPlay {
  protected:
    void SetUp() override {
        HeadlessPlay::SetUp();
        o_ = StartGame(tmp_.root);
        ASSERT_NE(o_, nullptr);
        ui::UIManager::O().ShowPanel<ui::选战役Panel>();
        Frames(30);
    }
    // From the mode choice's second page into the editor.
    ui::地编Panel* 进入编辑器() {
        auto* mode = ui::UIManager::O().GetPanel<ui::选战役Panel>();
        EXPECT_NE(mode, nullptr);
        if (!mode) return nullptr;
        Click(mode->右);
        Click(mode->模式s[4]);
        Frames(30);
        return ui::UIManager::O().GetPanel<ui::地编Panel>();
    }
    Vec2 Pixel(Vec3 world) const {
        const Vec3 s = OrthoCamera::Main()->WorldToScreenPoint(world);
        return {s.x, float(runner_->stage().height()) - s.y};
    }
    Vec3 World(Vec2 px) const {
        return OrthoCamera::Main()->ScreenToWorldPoint({px.x, float(runner_->stage().height()) - px.y, 0});
    }
    // On screen, clear of every control.
    bool Free(Vec2 p) const {
        return p.x > 20 && p.y > 20 && p.x < runner_->stage().width() - 20 &&
               p.y < runner_->stage().height() - 20 && !widgets::PointerOverUi(p.x, p.y);
    }
    // A screen point over open ground: no city within 3 world units, clear of the controls.
    Vec2 Open(Vec2 not_near = {-1000, -1000}) const {
        for (float y = 40; y < 700; y += 23)
            for (float x = 40; x < 1240; x += 23) {
                if (!Free({x, y}) || Vec2::Distance({x, y}, not_near) < 200) continue;
                const Vec2 w = World({x, y}).xy();
                bool near = false;
                for (城* c : o_->listC) near = near || Vec2::Distance(c->position().xy(), w) < 3;
                if (!near) return {x, y};
            }
        ADD_FAILURE() << "no open ground on screen";
        return {};
    }
    // A city on screen, clear of the controls, whose owner passes `want`.
    template <class F>
    城* OnScreen(F&& want) const {
        for (城* c : o_->listC)
            if (!c->S->禁用 && Free(Pixel(c->position())) && want(*c)) return c;
        return nullptr;
    }

    test::临时目录 tmp_{"map-editor-play"};
    全局* o_ = nullptr;
};

TEST_F(MapEditorPlay, EditsThroughTheInputAreSavedAndTheMapPlays) {
    ui::地编Panel* e = 进入编辑器();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(o_->mapping);
    ASSERT_FALSE(o_->gaming);
    ASSERT_TRUE(o_->当前战役);
    const int id = o_->当前战役->id;

    // Zoomed out, so that more cities are in view.
    runner_->script().Wheel(runner_->frame(), {640, 400}, -6);
    Frames(3);
    ASSERT_GT(OrthoCamera::Main()->orthographicSize, 9);

    // The city of a faction, to edit, and a city of another faction that is no ally, to move.
    城* edited = OnScreen([](const 城& c) { return c.S->所属 > 0; });
    ASSERT_NE(edited, nullptr);
    const int kO = edited->S->所属;
    城* moved = OnScreen([&](const 城& c) { return c.S->所属 > 0 && c.S->所属 != kO && !o_->is同盟(kO, c.S->所属); });
    ASSERT_NE(moved, nullptr);
    const int kM = moved->S->所属;

    // Move.
    Tap(Pixel(moved->position()));
    ASSERT_EQ(o_->所选城, moved);
    Click(e->城市迁移bt);
    ASSERT_TRUE(e->迁移);
    const Vec2 to = Open();
    Tap(to);
    EXPECT_NEAR(moved->position().x, World(to).x, 1e-3f);
    EXPECT_NEAR(moved->position().y, World(to).y, 1e-3f);
    Click(e->城市迁移bt);
    ASSERT_FALSE(e->迁移);

    // Build.
    Click(e->筑城bt);
    const size_t n = o_->listC.size();
    const Vec2 at = Open(to);
    Tap(at);
    ASSERT_EQ(o_->listC.size(), n + 1);
    城* built = o_->listC.back();
    EXPECT_NEAR(built->position().x, World(at).x, 1e-3f);
    Tap(Pixel(built->position()));  // too close to a city: nothing
    EXPECT_EQ(o_->listC.size(), n + 1);
    Click(e->筑城bt);

    // Disable by a range box round one city.
    城* dropped = OnScreen([&](const 城& c) { return &c != edited && &c != moved && &c != built; });
    ASSERT_NE(dropped, nullptr);
    Click(e->确定范围bt);
    const Vec2 d = Pixel(dropped->position());
    runner_->script().Drag(runner_->frame(), {d.x - 6, d.y - 6}, {d.x + 6, d.y + 6}, 4);
    Frames(8);
    EXPECT_TRUE(dropped->S->禁用);
    Click(e->确定范围bt);

    // A city's garrison, then its faction: gold, an ally, a truce, a relation, the leader's name.
    Tap(Pixel(edited->position()));
    ASSERT_EQ(o_->所选城, edited);
    Type(e->兵力, "4321");
    EXPECT_EQ(edited->S->兵力, 4321);
    Click(e->势力信息);
    auto* f = ui::UIManager::O().GetPanel<ui::势编Panel>();
    ASSERT_NE(f, nullptr);
    Type(f->黄金, "23456");
    int ally = -1, other = -1;
    for (int i = 1; i < o_->listGx.Count(); ++i)
        if (i != kO && i != kM && o_->Gx(i)->兵力 > 0 && !o_->is同盟(kO, i) && other < 0)
            (ally < 0 ? ally : other) = i;
    ASSERT_GT(other, 0);
    Click(f->同盟设定);
    auto* P = ui::UIManager::O().GetPanel<ui::势力选择Panel>();
    ASSERT_NE(P, nullptr);
    for (size_t i = 0; i < P->sv->content()->child_count(); ++i)
        if (auto* en = dynamic_cast<ui::势力选择条目*>(P->sv->content()->child(i)); en && en->势力 == ally)
            Click(en);
    Click(P->btnR);
    Frames(30);
    ASSERT_EQ(o_->is同盟n(kO, ally), 1);
    auto 数值 = [&](int mode, int who, const std::string& v) {
        Click(mode == 1 ? f->关系设定 : f->停战设定);
        auto* T = ui::UIManager::O().GetPanel<ui::势力数值Panel>();
        ASSERT_NE(T, nullptr);
        for (size_t i = 0; i < T->sv->content()->child_count(); ++i)
            if (auto* en = dynamic_cast<ui::势力数值条目*>(T->sv->content()->child(i)); en && en->势力 == who)
                Type(en->数值, v);
        EXPECT_EQ(mode == 1 ? (*o_->Gx(who)->关系->TryGet(kO)) / 100 : Get停战(*o_->Gx(kO), who), std::stoi(v));
        Click(T->quit);
        Frames(30);
    };
    数值(2, other, "7");
    数值(1, other, "-40");
    if (!f->领袖名->ActiveInHierarchy()) Click(f->可添加);
    Type(f->领袖名, "试编领袖");
    Click(f->返回);
    Frames(30);
    ASSERT_TRUE(o_->mapping);
    ASSERT_TRUE(e->gameObject().activeSelf());

    // The rest of the map goes, so the saved map is a short battle: the three cities and the new one.
    for (城* c : o_->listC)
        if (c != edited && c != moved && c != built && !c->S->禁用) e->逆转禁用(c);
    Click(e->保存);

    const fs::path file = BinaryDataMgr::PathOf("zhanyi/else/" + std::to_string(id));
    auto saved = 读地图文件(file);
    ASSERT_TRUE(saved) << saved.message();
    const 战役& m = **saved;
    ASSERT_EQ(m.listCd.Count(), 3);
    bool hasMoved = false, hasBuilt = false, hasEdited = false;
    for (const auto& c : *m.listCd) {
        EXPECT_NE(c->nameX.str(), dropped->S->nameX.str());
        if (c->所属 == kM && std::abs(c->位置x - World(to).x) < 1e-3f) hasMoved = true;
        if (c->nameX.str() == "新城") hasBuilt = true;
        if (c->兵力 == 4321 && c->所属 == kO) hasEdited = true;
    }
    EXPECT_TRUE(hasMoved);
    EXPECT_TRUE(hasBuilt);
    EXPECT_TRUE(hasEdited);
    const 国x& g = *(*m.listGx)[size_t(kO)];
    EXPECT_EQ(g.金, 23456);
    EXPECT_EQ(g.p->NameX.str(), "试编领袖");
    EXPECT_NE(std::find(g.同盟->begin(), g.同盟->end(), ally), g.同盟->end());
    EXPECT_EQ(Get停战(g, other), 7);
    EXPECT_EQ(Get停战(*(*m.listGx)[size_t(other)], kO), 7);
    const int* rel = (*m.listGx)[size_t(other)]->关系->TryGet(kO);
    ASSERT_NE(rel, nullptr);
    EXPECT_EQ(*rel, -4000);

    // Played headless from the file: set up as the editor showed it, and decided.
    std::ostringstream out, err;
    ASSERT_EQ(Main({"--data-dir", (tmp_.root / "play").string(), "--headless", "battle", "--map-file",
                    file.string(), "--observe", "--seed", "3", "--seconds", "900"},
                   out, err),
              0)
        << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("winner: "), std::string::npos) << text;
}

TEST_F(MapEditorPlay, EscWhileTypingEndsTheTypingAndKeepsTheEditor) {
    ui::地编Panel* e = 进入编辑器();
    ASSERT_NE(e, nullptr);
    城* c = OnScreen([](const 城& k) { return k.S->所属 > 0; });
    ASSERT_NE(c, nullptr);
    Tap(Pixel(c->position()));
    ASSERT_EQ(o_->所选城, c);
    const int garrison = c->S->兵力;

    Click(e->兵力);
    ASSERT_TRUE(e->兵力->editing());
    runner_->script().Type(runner_->frame(), "7");
    Frames(2);
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::地编Panel>(), e) << "the editor and its unsaved map stay";
    EXPECT_TRUE(o_->mapping);
    EXPECT_FALSE(e->兵力->editing());
    EXPECT_EQ(c->S->兵力, garrison) << "Esc drops what was typed";
    EXPECT_EQ(e->兵力->text(), std::to_string(garrison));

    // Not typing, Esc leaves the editor.
    runner_->script().Press(runner_->frame(), Key::Escape);
    Frames(30);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::地编Panel>(), nullptr);
    EXPECT_FALSE(o_->mapping);
}

}  // namespace
}  // namespace fh::app
