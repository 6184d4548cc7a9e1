/*
 * Shared base for tests that drive the editor screens through UIManager instead of drawing them.
 * SetUp builds the battle and hands the screens their faction through 所选城; a test then opens the
 * editor with 编辑, moves time with Frames and reads list rows back with 条目 or 列出. UIManager, Time
 * and the log are shared by the whole process, so SetUp resets the clock and pointer, and TearDown
 * clears the screens before the battle that served them is released.
 */
#pragma once
// A game manager in a scene with temporary data folders, its 42 faction rows, factions 1 to 13 with
// soldiers, and one city of faction 2 selected, as the map editor leaves it when the faction editor opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "records/profile.h"
#include "support/temp_dirs.h"
#include "support/test_city.h"
#include "ui/entries/faction_entries.h"
#include "ui/faction_editor_panel.h"
#include "ui/faction_pick_panel.h"
#include "ui/ui_manager.h"

namespace fh::ui::editor_test {

class FactionEditorTest : public ::testing::Test {
  protected:
    static constexpr int kO = 2;  // the edited faction

    void SetUp() override {
        dirs_ = std::make_unique<test::临时数据目录>("faction-editor", true);
        Log::SetStderr(false);
        Time::Reset();
        Time::timeScale = 1;
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
        StartupSettings() = nullptr;
        b_ = std::make_unique<无窗战场>();
        for (int i = 1; i <= 13; ++i) G(i).兵力 = 1000 * i;
        城_ = test::新城(o(), test::城来源::组件, 0, kO, 500, {});
        城_->S->nameX = "襄阳";
        o().所选城 = 城_;
        o().mapping = false;
    }
    void TearDown() override {
        // Screens leave before their scene: the zero-length frame and the flush run while b_ still
        // holds it, and the folders go last.
        UIManager::O().Clear();
        b_->scene().Frame(0);
        widgets::Widget::FlushDestroyed();
        b_.reset();
        dirs_.reset();
        Log::SetStderr(true);
    }
    全局& o() { return b_->o(); }
    国x& G(int id) { return *o().Gx(id); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) b_->scene().Frame(1.0f / 60);
    }
    // The faction editor, shown and past its first frame.
    势编Panel* 编辑() {
        auto* e = UIManager::O().ShowPanel<势编Panel>();
        Frames(1);
        return e;
    }
    template <class Entry>
    static std::vector<Entry*> 条目(widgets::ScrollView* sv) {
        std::vector<Entry*> out;
        // A redrawn list can still hold rows marked destroyed until the flush, so those are
        // skipped; otherwise old and new rows would both count.
        for (size_t i = 0; i < sv->content()->child_count(); ++i)
            if (auto* e = dynamic_cast<Entry*>(sv->content()->child(i)); e && !e->destroyed()) out.push_back(e);
        return out;
    }
    template <class Entry>
    static std::vector<int> 列出(widgets::ScrollView* sv) {
        std::vector<int> ids;
        for (Entry* e : 条目<Entry>(sv)) ids.push_back(e->势力);
        return ids;
    }
    // A missing ally list and an empty one both read as empty here.
    std::vector<int> 盟友(int id) { return G(id).同盟 ? std::vector<int>(G(id).同盟->begin(), G(id).同盟->end()) : std::vector<int>(); }

    std::unique_ptr<test::临时数据目录> dirs_;
    std::unique_ptr<无窗战场> b_;
    城* 城_ = nullptr;
};

}  // namespace fh::ui::editor_test
