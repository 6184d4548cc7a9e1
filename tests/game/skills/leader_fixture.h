#pragma once
// A fresh data folder with a saved profile, a notice recorder in place of the screens, and a seeded
// generator, for the leader and item rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/skills/person_notice.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/temp_data_dir.h"
#include "records/text_tables.h"

namespace fh::testing {

// Every notice the rules raise, as one line each.
class 通知记录 : public 界面通知 {
  public:
    std::vector<std::string> lines;
    void 上升变淡Show(const std::string& pic, const std::string& str1, const std::string& str2,
                      bool 仓库标志物) override {
        lines.push_back("Show " + pic + " " + str1 + " " + str2 + (仓库标志物 ? " 仓库" : ""));
    }
    void 上升变淡Show文字(const std::string& str, Color c) override {
        lines.push_back("文字 " + str);
        color = c;
    }
    void 上升变淡Show1(const std::string& pic, const std::string& str1) override {
        lines.push_back("Show1 " + pic + " " + str1);
    }
    void 抽奖ShowX(int x) override { lines.push_back("抽奖 " + std::to_string(x)); }
    void 仓库Update左(int x) override { lines.push_back("仓库 " + std::to_string(x)); }
    Color color;
};

class LeaderProfile : public TempDataDir {
  protected:
    void SetUp() override {
        TempDataDir::SetUp();
        Random::Seed(7);
        Set界面通知(&notices);
        ASSERT_TRUE(SavePlayerData(New<PlayerData>()));
    }
    void TearDown() override {
        Set界面通知(nullptr);
        TempDataDir::TearDown();
    }
    static Ref<PlayerData> Load() {
        auto pd = LoadPlayerData();
        EXPECT_TRUE(pd && *pd);
        return pd && *pd ? *pd : New<PlayerData>();
    }
    static void Save(const Ref<PlayerData>& pd) { ASSERT_TRUE(SavePlayerData(pd)); }
    // A roster leader of roster index k stored in the profile.
    static Ref<Person> Stored(int k, int lv, int exp, float growth) {
        auto p = NewPerson(文字::将名[static_cast<size_t>(k)], 0);
        p->lv = lv;
        p->exp = exp;
        p->总成长 = growth;
        auto pd = Load();
        pd->persons->push_back(p);
        Save(pd);
        return p;
    }
    static int Count(int id) { return Item::GetNum(id); }

    通知记录 notices;
};

}  // namespace fh::testing
