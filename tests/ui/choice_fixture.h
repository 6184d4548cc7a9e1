/*
 * Prepares and dismantles the surroundings of the choice screen tests. Set-up goes from the ground
 * up: folders, maps, an emptied settings slot, then the battle and the notice recorder; tear-down
 * starts with the panels, which need the scene to still be alive. Tests move time with Frames and
 * reach the profile through its file.
 */
#pragma once
// A game manager in a scene with temporary data folders, the packaged test map copied under the map
// numbers the choice screens ask for, and a profile made by the manager's start-up; notices are recorded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "game/skills/person_notice.h"
#include "records/map_load.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "support/temp_dirs.h"
#include "ui/ui_manager.h"

namespace fh::ui::choice_test {

// Keeps only the text of each notice and sorts it by the call it came through; pictures and
// colours are dropped.
struct 记录通知 : 界面通知 {
    std::vector<std::string> 缺少, 文字;
    void 上升变淡Show1(const std::string&, const std::string& s) override { 缺少.push_back(s); }
    void 上升变淡Show文字(const std::string& s, Color) override { 文字.push_back(s); }
};

class ChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dirs_ = std::make_unique<test::临时数据目录>("choice", true);
        root_ = dirs_->root;
        Log::SetStderr(false);
        Time::Reset();
        Time::timeScale = 1;
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
        auto base = 读地图文件(fs::path(FH_SOURCE_DIR) / "data/zhanyi/main/0.qbxw");
        ASSERT_TRUE(base) << base.message();
        for (int id : {1, 2, 101, 102, 201, 301}) {
            // Read afresh for each id, because the number and name are written into the object
            // itself.
            Ref<战役> m = *读地图文件(fs::path(FH_SOURCE_DIR) / "data/zhanyi/main/0.qbxw");
            m->id = id;
            m->name = Str(std::string(文字::战役名(id)));
            ASSERT_TRUE(Save战役(m, root_ / "package"));
        }
        StartupSettings() = nullptr;  // so the manager's first frame makes this test's profile
        b_ = std::make_unique<无窗战场>();
        Set界面通知(&通知_);
    }
    void TearDown() override {
        UIManager::O().Clear();
        // A frame of no length and the flush free the cleared widgets while scene and recorder
        // still exist.
        b_->scene().Frame(0);
        widgets::Widget::FlushDestroyed();
        Set界面通知(nullptr);
        b_.reset();
        dirs_.reset();
        Log::SetStderr(true);
        Time::timeScale = 1;
    }
    全局& o() { return b_->o(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) b_->scene().Frame(1.0f / 60);
    }
    Ref<PlayerData> 档案() {
        auto r = LoadPlayerData();
        EXPECT_TRUE(r && *r);
        // A failed read is reported and then yields null.
        return r ? *r : nullptr;
    }
    void 存档(const Ref<PlayerData>& pd) { ASSERT_TRUE(SavePlayerData(pd)); }
    // A roster leader of that name, stored in the profile.
    Ref<Person> 加领袖(const std::string& name, int exp = 0) {
        auto pd = 档案();
        auto p = New<Person>();
        // The roster size is added to the seconds, so leaders added in turn get different ids:
        // 1700000000, then 1700000001.
        p->id = DateTime::FromUnixSeconds(1700000000 + pd->persons.Count());
        p->NameX = Str(name);
        p->pic = Str(name);
        p->exp = exp;
        pd->persons->push_back(p);
        存档(pd);
        return p;
    }
    std::string 档案字节() {
        // A missing file reads as an empty string.
        auto b = ReadFile(root_ / "private/Data/PlayerData.qbxw");
        return b ? *b : std::string();
    }

    std::unique_ptr<test::临时数据目录> dirs_;
    fs::path root_;
    std::unique_ptr<无窗战场> b_;
    记录通知 通知_;
};

}  // namespace fh::ui::choice_test
