// The game driven as a player drives it: the window's start-up and start screen, then only clicks and
// drags through the headless input, from the first start to the end of a battle.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/headless/headless.h"
#include "engine/sdl/components.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/skills/person_rules.h"
#include "records/profile.h"
#include "ui/begin_panel.h"
#include "ui/entries/skill_entries.h"
#include "ui/hud/game_panel.h"
#include "ui/level_panel.h"
#include "ui/mode_panel.h"
#include "ui/person_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {
namespace {

class PlayThrough : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("fh_play_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        Log::SetStderr(false);
    }
    void TearDown() override {
        ui::UIManager::O().Clear();
        if (scene_) scene_->Frame(0);
        widgets::Widget::FlushDestroyed();
        scene_.reset();
        runner_.reset();
        Log::SetStderr(true);
        Time::timeScale = 1;
        std::error_code ec;
        fs::remove_all(home_, ec);
    }

    // The window's start: start-up, the game scene and the start screen.
    void Start() {
        auto r = headless::Runner::Create({});
        ASSERT_TRUE(r) << r.message();
        runner_ = std::move(r).value();
        Options opt;
        opt.dataDir = home_;
        ASSERT_TRUE(Startup(opt, &runner_->stage()));
        Time::Reset();
        scene_ = std::make_unique<Scene>();
        BuildStartScreen(runner_->stage());
        ASSERT_NE(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    }
    void Frames(int n) {
        runner_->Run(n, [&](float d) {
            scene_->Frame(d);
            if (OrthoCamera* cam = OrthoCamera::Main()) cam->ApplyToStage();
            return Time::deltaTime;
        });
    }
    // A click on a shown widget, as the pointer would make it, then a few frames.
    void Click(widgets::Widget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->ActiveInHierarchy()) << w->Path();
        widgets::UiRoot().RebuildLayout();
        runner_->script().Click(runner_->frame(), w->ScreenRect().Center());
        Frames(3);
    }
    Vec2 Pixel(城* c) const {
        const Vec3 s = OrthoCamera::Main()->WorldToScreenPoint(c->position());
        return {s.x, float(runner_->stage().height()) - s.y};
    }
    bool OnScreen(Vec2 p) const {
        return p.x > 4 && p.y > 4 && p.x < runner_->stage().width() - 4 &&
               p.y < runner_->stage().height() - 4;
    }
    void Drag(Vec2 from, Vec2 to) {
        runner_->script().Drag(runner_->frame(), from, to, 6);
        Frames(9);
    }
    static bool Shown(widgets::Widget* w) { return w && w->ActiveInHierarchy(); }

    // The start screen past its intro, with the first start's windows read and closed.
    ui::BeginPanel* PastIntro() {
        auto* begin = ui::UIManager::O().GetPanel<ui::BeginPanel>();
        EXPECT_NE(begin, nullptr);
        if (!begin) return nullptr;
        Frames(180);  // the two-second intro
        for (int i = 0; i < 4; ++i) {
            if (Shown(begin->公告hide)) Click(begin->公告hide);
            if (Shown(begin->福利hide)) Click(begin->福利hide);
        }
        return begin;
    }

    // Plays the running battle to its end: reads the tutorial, folds the city panel, speeds up, takes
    // reward offers and sends troops from each of the player's cities to the nearest city it can take,
    // as a patient player would.
    void PlayToTheEnd(int maxRounds) {
        全局* o = 全局::O;
        auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
        ASSERT_NE(hud, nullptr);
        while (Shown(hud->教程)) Click(hud->教程);
        Click(hud->加速);
        for (int round = 0; round < maxRounds && !o->已分胜负(); ++round) {
            if (Shown(hud->奖励.奖励)) {
                Click(hud->奖励.卡[0]);
                Click(hud->奖励.确定奖励);
                ++offers;
                continue;
            }
            // The selected city's panel would cover the right of the map.
            if (Shown(hud->收起城市)) Click(hud->收起城市);
            for (城* mine : o->listC) {
                if (mine->S->所属 != o->player) continue;
                城* target = Target(*mine);
                if (!target) continue;
                const size_t before = o->listB.size();
                Drag(Pixel(mine), Pixel(target));
                drags += o->listB.size() > before;
            }
            Frames(30);
        }
    }
    // The nearest city on screen, clear of the HUD, not the player's or an ally's, that this city's
    // garrison can take.
    城* Target(城& from) const {
        全局* o = 全局::O;
        if (!OnScreen(Pixel(&from)) || widgets::PointerOverUi(Pixel(&from).x, Pixel(&from).y)) return nullptr;
        城* best = nullptr;
        float d = std::numeric_limits<float>::max();
        for (城* c : o->listC) {
            const int owner = c->S->所属;
            if (owner == o->player || (owner > 0 && o->is同盟(o->player, owner))) continue;
            if (from.S->兵力 < 2 * c->S->兵力 + 1000) continue;
            const Vec2 p = Pixel(c);
            if (!OnScreen(p) || widgets::PointerOverUi(p.x, p.y)) continue;
            const Vec3 a = c->position(), b = from.position();
            const float dd = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
            if (dd < d) d = dd, best = c;
        }
        return best;
    }

    fs::path home_;
    std::unique_ptr<headless::Runner> runner_;
    std::unique_ptr<Scene> scene_;
    int offers = 0, drags = 0;
};

TEST_F(PlayThrough, AFreshProfilePlaysTheTutorialToVictoryAndTheResultButton) {
    Start();
    ui::BeginPanel* begin = PastIntro();
    ASSERT_NE(begin, nullptr);
    Click(begin->btnNew);
    Frames(30);
    全局* o = 全局::O;
    ASSERT_TRUE(o->gaming);
    ASSERT_NE(o->当前战役, nullptr);
    EXPECT_EQ(o->当前战役->id, 101);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
    ASSERT_NE(hud, nullptr);

    PlayToTheEnd(1500);
    ASSERT_TRUE(o->success) << "drags " << drags << ", fail " << o->fail;
    EXPECT_GT(drags, 0);
    for (int i = 0; i < 600 && !Shown(hud->终局.结算); ++i) Frames(1);
    ASSERT_TRUE(Shown(hud->终局.结算));
    Click(hud->终局.结算);
    EXPECT_FALSE(o->gaming);
    // The screens after a battle are not in the game yet: the player is back at the start screen.
    Frames(30);
    EXPECT_NE(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::游戏Panel>(), nullptr);
}

TEST_F(PlayThrough, AReturningPlayerGoesThroughModeLevelAndLeaderChoiceIntoFreeConquest) {
    Start();
    // A profile that has played before, with one leader of its own.
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    (*pd)->将印 = 5;
    auto guan = New<Person>();
    guan->id = DateTime::FromUnixSeconds(1700000000);
    guan->NameX = Str("关羽");
    guan->pic = Str("关羽");
    (*pd)->persons->push_back(guan);
    ASSERT_TRUE(SavePlayerData(*pd));

    ui::BeginPanel* begin = PastIntro();
    ASSERT_NE(begin, nullptr);
    Click(begin->btnNew);
    Frames(30);
    auto* mode = ui::UIManager::O().GetPanel<ui::选战役Panel>();
    ASSERT_NE(mode, nullptr) << "a returning player chooses the mode";
    EXPECT_EQ(ui::UIManager::O().GetPanel<ui::BeginPanel>(), nullptr);
    Click(mode->模式s.at(1));  // 自由征服
    Frames(30);
    auto* level = ui::UIManager::O().GetPanel<ui::选关Panel>();
    ASSERT_NE(level, nullptr);
    全局* o = 全局::O;
    EXPECT_EQ(o->战役模式, 0);
    ASSERT_TRUE(o->当前战役);
    const int mapId = o->当前战役->id;
    EXPECT_GE(mapId, 1);
    EXPECT_LE(mapId, 7);

    Click(level->选人);
    Frames(30);
    auto* pick = ui::UIManager::O().GetPanel<ui::选人Panel>();
    ASSERT_NE(pick, nullptr);
    ui::领袖条目* entry = nullptr;
    for (size_t i = 0; i < pick->svLeft->content()->child_count() && !entry; ++i)
        entry = dynamic_cast<ui::领袖条目*>(pick->svLeft->content()->child(i));
    ASSERT_NE(entry, nullptr) << "the roster lists the profile's leader";
    Click(entry->btnSelf);
    ASSERT_TRUE(o->预备p);
    EXPECT_EQ(o->预备p->NameX, "关羽");
    Click(pick->btnR);
    Frames(30);
    level = ui::UIManager::O().GetPanel<ui::选关Panel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->选人显示->label()->text(), "关羽");

    Click(level->开始);
    Frames(30);
    auto* hud = ui::UIManager::O().GetPanel<ui::游戏Panel>();
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(o->listC.empty());
    EXPECT_FALSE(o->gaming) << "free conquest waits for the player's faction";
    ASSERT_TRUE(Shown(hud->选择国家));
    // Click a faction's city on the map, then the choose button.
    城* pickCity = nullptr;
    for (城* c : o->listC) {
        const Vec2 p = Pixel(c);
        if (c->S->所属 > 0 && OnScreen(p) && !widgets::PointerOverUi(p.x, p.y)) {
            pickCity = c;
            break;
        }
    }
    ASSERT_NE(pickCity, nullptr);
    const int faction = pickCity->S->所属;
    widgets::UiRoot().RebuildLayout();
    runner_->script().Click(runner_->frame(), Pixel(pickCity));
    Frames(3);
    Click(hud->选择国家);
    Frames(30);
    EXPECT_TRUE(o->gaming);
    EXPECT_EQ(o->player, faction);
    ASSERT_NE(o->Gx(faction), nullptr);
    ASSERT_TRUE(o->Gx(faction)->p);
    EXPECT_EQ(o->Gx(faction)->p->NameX, "关羽") << "the chosen leader leads the chosen faction";
    // The battle runs on under the player's hand.
    const float t0 = Time::time;
    Frames(120);
    EXPECT_GT(Time::time, t0);
    EXPECT_FALSE(o->已分胜负());
}

}  // namespace
}  // namespace fh::app
