// The faction editor driven through the headless input: typed gold, a picker left with Esc and one
// confirmed, a truce typed into the value table, and Esc back to the map, screen by screen.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/battle_check.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "headless_play.h"
#include "support/temp_dirs.h"
#include "ui/entries/faction_entries.h"
#include "ui/faction_editor_panel.h"
#include "ui/faction_pick_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {
namespace {

class FactionEditorPlay : public HeadlessPlay {
  protected:
    void SetUp() override {
        HeadlessPlay::SetUp();
        o_ = StartGame(tmp_.root);
        ASSERT_NE(o_, nullptr);
        auto map = 读取战役(201, static_cast<int>(o_->listG.size()));
        ASSERT_TRUE(map) << map.message();
        Random::Seed(1);
        o_->战役模式 = 2;
        o_->游戏状态初始化(false, false);
        o_->当前战役 = *map;
        o_->地图初始化(false);
        // As the map editor leaves it: a city selected, the edit flag off while the faction editor is up.
        for (城* c : o_->listC)
            if (c && c->S->所属 > 0) {
                o_->所选城 = c;
                break;
            }
        ASSERT_NE(o_->所选城, nullptr);
        kO = o_->所选城->S->所属;
        o_->mapping = false;
        o_->gaming = false;  // no battle runs under the editors
        e_ = ui::UIManager::O().ShowPanel<ui::势编Panel>();
        ASSERT_NE(e_, nullptr);
        Frames(3);
    }
    void Esc() {
        runner_->script().Press(runner_->frame(), Key::Escape);
        Frames(30);
    }
    template <class Entry>
    Entry* 项(widgets::ScrollView* sv, int id) {
        for (size_t i = 0; i < sv->content()->child_count(); ++i)
            if (auto* e = dynamic_cast<Entry*>(sv->content()->child(i)); e && e->势力 == id) return e;
        return nullptr;
    }
    // A listed faction that is neither ally nor at truce with the edited one.
    int 外人() {
        for (int i = 1; i < o_->listGx.Count(); ++i)
            if (i != kO && o_->Gx(i)->兵力 > 0 && !o_->is同盟(kO, i)) return i;
        return -1;
    }
    国x& G(int id) { return *o_->Gx(id); }

    test::临时目录 tmp_{"faction-editor-play"};
    全局* o_ = nullptr;
    ui::势编Panel* e_ = nullptr;
    int kO = 0;
};

TEST_F(FactionEditorPlay, GoldAlliesTrucesAndEscBackToTheMap) {
    Type(e_->黄金, "12345");
    EXPECT_EQ(G(kO).金, 12345);
    EXPECT_EQ(e_->信息->text().rfind("黄金1.2万\r\n", 0), 0u) << e_->信息->text();
    Type(e_->黄金, "600000");
    EXPECT_EQ(G(kO).金, 12345);
    EXPECT_EQ(e_->黄金->text(), "12345");

    const int f = 外人();
    ASSERT_GT(f, 0);
    const size_t allies = G(kO).同盟.Count();
    Click(e_->同盟设定);
    auto* P = ui::UIManager::O().GetPanel<ui::势力选择Panel>();
    ASSERT_NE(P, nullptr);
    Click(项<ui::势力选择条目>(P->sv, f));
    EXPECT_TRUE(项<ui::势力选择条目>(P->sv, f)->已选);
    Esc();  // the picker closes without a confirm; the editor stays
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::势力选择Panel>(), nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::势编Panel>(), e_);
    EXPECT_EQ(G(kO).同盟.Count(), allies);
    EXPECT_FALSE(o_->mapping);

    Click(e_->同盟设定);
    P = ui::UIManager::O().GetPanel<ui::势力选择Panel>();
    Click(项<ui::势力选择条目>(P->sv, f));
    Click(P->btnR);
    EXPECT_EQ(o_->is同盟n(kO, f), 1);
    EXPECT_NE(e_->信息->text().find(o_->G(f)->nameX + " "), std::string::npos);
    Frames(30);

    Click(e_->停战设定);
    auto* T = ui::UIManager::O().GetPanel<ui::势力数值Panel>();
    ASSERT_NE(T, nullptr);
    const int g = 外人();
    ASSERT_GT(g, 0);
    Type(项<ui::势力数值条目>(T->sv, g)->数值, "12");
    EXPECT_EQ(Get停战(G(kO), g), 12);
    EXPECT_EQ(Get停战(G(g), kO), 12);
    Esc();
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::势力数值Panel>(), nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::势编Panel>(), e_);
    Esc();
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::势编Panel>(), nullptr);
    EXPECT_TRUE(o_->mapping);
}

}  // namespace
}  // namespace fh::app
