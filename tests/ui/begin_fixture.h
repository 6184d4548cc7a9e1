#pragma once
// The start screen's world: a game scene with its manager (the battle's templates included), fresh
// private and package data folders with a profile, and the tutorial map in the package.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/demo_map.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "records/binary_data_mgr.h"
#include "records/map_load.h"
#include "records/profile.h"
#include "support/temp_dirs.h"
#include "ui/ui_manager.h"

namespace fh::ui::begin_test {

// The rising notices placed under a widget (a notice is a child of the widget it rises over).
inline std::vector<widgets::Widget*> Notices(const widgets::Widget& over) {
    std::vector<widgets::Widget*> out;
    for (size_t i = 0; i < over.child_count(); ++i)
        if (widgets::Widget* n = over.child(i); n && !n->destroyed() && n->name() != "Text") out.push_back(n);
    return out;
}
// Every label text of a notice, depth first.
inline std::vector<std::string> Texts(const widgets::Widget& w) {
    std::vector<std::string> out;
    if (auto* l = dynamic_cast<const widgets::Label*>(&w); l && !l->text().empty()) out.push_back(l->text());
    for (size_t i = 0; i < w.child_count(); ++i)
        for (auto& t : Texts(*w.child(i))) out.push_back(t);
    return out;
}
// The label of a notice whose text is `text`, or null.
inline const widgets::Label* NoticeLabel(const widgets::Widget& over, std::string_view text) {
    for (widgets::Widget* n : Notices(over)) {
        std::vector<widgets::Widget*> stack{n};
        while (!stack.empty()) {
            widgets::Widget* w = stack.back();
            stack.pop_back();
            if (auto* l = dynamic_cast<widgets::Label*>(w); l && l->text() == text) return l;
            for (size_t i = 0; i < w->child_count(); ++i) stack.push_back(w->child(i));
        }
    }
    return nullptr;
}

class BeginWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        dirs_ = std::make_unique<test::临时数据目录>("begin", true);
        root_ = dirs_->root;
        Log::SetStderr(false);
        Time::Reset();
        Time::timeScale = 1;
        Random::Seed(5);
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
        world = std::make_unique<无窗战场>();
        o = &world->o();
        o->初始屏障 = GameObject::Create("初始屏障");
        auto pd = PlayerData::CreateNewPlayerData();
        ASSERT_TRUE(pd) << pd.message();
        auto map = 演示地图();
        map->id = 101;
        map->name = "教程";
        ASSERT_TRUE(Save战役(map, root_ / "package"));
    }
    void TearDown() override {
        UIManager::O().Clear();
        world->scene().Frame(0);
        widgets::Widget::FlushDestroyed();
        world.reset();
        ResetHooks();
        dirs_.reset();
        Clock::Reset();
        Time::Reset();
        Time::timeScale = 1;
        Log::SetStderr(true);
    }

    // Frames of 1/60 s real time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->scene().Frame(1.0f / 60);
    }
    Ref<PlayerData> Profile() {
        auto pd = LoadPlayerData();
        EXPECT_TRUE(pd && *pd) << pd.message();
        return pd ? *pd : nullptr;
    }
    void SaveProfile(const Ref<PlayerData>& pd) { ASSERT_TRUE(SavePlayerData(pd)); }
    // The profile file's bytes, to show that nothing wrote it.
    std::string ProfileBytes() {
        auto b = ReadFile(BinaryDataMgr::PathOf(PlayerData::kFile));
        return b ? *b : std::string();
    }
    // A click as the player makes it, at the widget's centre.
    static void Press(const widgets::Widget& w) {
        auto c = w.ScreenRect().Center();
        widgets::PointerDown(c.x, c.y);
        widgets::PointerUp(c.x, c.y);
    }

    std::unique_ptr<test::临时数据目录> dirs_;
    fs::path root_;
    std::unique_ptr<无窗战场> world;
    全局* o = nullptr;
};

}  // namespace fh::ui::begin_test
