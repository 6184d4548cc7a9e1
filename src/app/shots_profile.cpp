// The profile's screens over a seeded profile in the shot's data folder: the warehouse with scrolls,
// essences and seals, the summon screen idle and mid-roll, the roster with a few leaders, and a
// stand-in video over the warehouse.
#include "app/app.h"
#include "app/screens.h"
#include "ads/ad_settings.h"
#include "engine/core/random.h"
#include "engine/sdl/stage.h"
#include "game/battle/global.h"
#include "records/items.h"
#include "records/profile.h"
#include "game/skills/person_rules.h"
#include "ui/roster_panel.h"
#include "ui/standin_video_panel.h"
#include "ui/summon_panel.h"
#include "ui/ui_manager.h"
#include "ui/warehouse_panel.h"

namespace fh::app {

namespace {

// The game scene (the settings live in its manager) and a profile holding some of everything.
Ref<PlayerData> 种档案() {
    Stage* stage = Stage::Current();
    if (stage) BuildGameScene(*stage);
    Random::Seed(19);
    auto pd = LoadPlayerData();
    if (!pd || !*pd) return nullptr;
    Ref<PlayerData> p = *pd;
    (void)Item::Add(p, {1, 240, 3, 2, 5, 3, 6, 12, 8, 1, 101, 860, 105, 2400, 200, 4, 10002, 7, 10103, 12, 10406,
                        1});
    // The trial begun, so the roster offers its seal view.
    if (p->生涯) p->生涯->天道 = -1;
    // Five leaders of several kinds and levels, the second locked.
    for (int i = 0; i < 5; ++i) {
        Ref<Person> q = GetPerson(i * 5 + 1, 5 + i);
        q->exp = 经验表[static_cast<size_t>(i * 2)];
        Getlv(*q);
        q->锁定 = i == 1;
        加将保底(q, false, p);
    }
    (void)SavePlayerData(p);
    return p;
}

}  // namespace

void RegisterProfileShots() {
    RegisterShotScreen("仓库Panel", [] {
        if (种档案()) ui::UIManager::O().ShowPanel<ui::仓库Panel>();
    });
    RegisterShotScreen("抽奖Panel", [] {
        if (种档案()) ui::抽奖Panel::ShowX(8);
    });
    RegisterShotScreen("抽奖Panel/滚动", [] {
        if (!种档案()) return;
        ui::抽奖Panel::ShowX(6);
        if (auto* s = ui::UIManager::O().GetPanel<ui::抽奖Panel>()) s->开始b();
    });
    // A stand-in video six seconds into its countdown, over the warehouse that showed it.
    RegisterShotScreen("StandInVideoPanel", [] {
        if (!种档案()) return;
        ui::UIManager::O().ShowPanel<ui::仓库Panel>();
        static adsdk::CallbackQueue queue;
        queue.Clear();
        auto video = std::make_shared<adsdk::DesktopVideo>(queue, nullptr);
        if (auto* p = ui::StandInVideoPanel::Play(video, 广告设置().standinSeconds)) p->走(6);
    });
    RegisterShotScreen("将Panel", [] {
        if (种档案()) ui::UIManager::O().ShowPanel<ui::将Panel>();
    });
}

}  // namespace fh::app
