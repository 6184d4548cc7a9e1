/*
 * Carries out the system menu's actions on the running battle and on the player's profile. Saving
 * and restarting first ask the matching refusal rule, and what can fail reports through Result.
 * Restarting and leaving both credit the battle to the career before its tables are reset. The
 * settings functions load the profile, change it and save it at once.
 */
#include "game/battle/system_menu.h"

#include "engine/core/log.h"
#include "game/battle/battle_check.h"
#include "game/battle/battle_hud.h"
#include "game/battle/battle_save.h"
#include "game/battle/city.h"
#include "game/battle/experience.h"
#include "game/battle/global.h"
#include "game/battle/input.h"
#include "records/binary_data_mgr.h"
#include "records/profile.h"

namespace fh::系统菜单 {

namespace {

// The loaded profile, or an error when there is none to write into.
Result<Ref<PlayerData>> 档案() {
    // Loading can succeed and still yield an empty reference, so both cases become errors and
    // callers may dereference the result.
    auto pd = LoadPlayerData();
    if (!pd) return pd.error();
    if (!*pd) return Err("档案不存在");
    return *pd;
}

// A failure is only logged, so a profile that cannot be written does not keep the player from
// restarting or leaving.
void 记入生涯(全局& o) {
    if (auto r = 生涯结束(o); !r) Log::Warn("生涯未能记入档案：" + r.message());
}

}  // namespace

bool 禁止存档(const 全局& o) {
    return o.select || o.战役模式 == 3;
}

bool 禁止重开(const 全局& o) {
    return o.战役模式 == 3;
}

Result<void> 存档(全局& o) {
    if (禁止存档(o)) return Err(k禁止存档);
    // Once the clock has passed the next reward time, the offer moves back before the save is
    // written, so the saved state already holds the delay and an empty list.
    if (o.st && o.jc && o.st->回合时长 > o.下个奖励时间()) {
        o.st->奖励延迟 += 10;
        if (o.lj)
            o.lj->clear();
        else
            o.lj = List<Ref<技能>>::New();
    }
    return 存档::Save(o);
}

Result<std::string> 可加载存档() {
    // The checks run from the outside in: unreadable file, empty slot (missing), then a save that
    // is refused or badly built (invalid). The map name is read only after all of them pass.
    auto read = BinaryDataMgr::Instance().Load<SaveGame>(SaveGame::kSlot);
    if (!read) {
        Log::Error("存档错误：" + read.message());
        return read.error();
    }
    const Ref<SaveGame>& sg = *read;
    if (!sg) return Err("没有存档", ErrorCode::missing);
    if (!存档::检查存档(*sg)) return Err("存档不可用", ErrorCode::invalid);
    if (std::string why = 存档::结构错误(*sg); !why.empty()) return Err(why, ErrorCode::invalid);
    return std::string(std::string_view(sg->mapName));
}

Result<void> 重开(全局& o) {
    if (禁止重开(o)) return Err(k禁止重开);
    if (!o.当前战役) return Err("没有可重开的地图");
    const 国x* g = o.Gx(o.player);
    Ref<Person> p = o.处理领袖(g ? g->p : Ref<Person>());
    // The map is read before anything of the running battle goes.
    auto map = 读取战役(o.当前战役->id, static_cast<int>(o.listG.size()));
    if (!map) {
        Log::Error(map.message());
        return map.error();
    }
    // The battle being left is credited before the set-up clears its clock and counters.
    记入生涯(o);
    // These assignments wait until the map has been read, because the error return above must
    // leave 当前战役 in place.
    o.预备p = p;
    o.当前战役 = std::move(map).value();
    o.游戏状态初始化(false, false);
    o.地图初始化(false);
    return Ok();
}

void 继续(全局& o) {
    if (!o.select) {
        o.gaming = true;
        if (o.music) o.music->UnPause();
    }
    hudcall::显示();
    hudcall::地图名label(o.mapName);
    if (o.所选城) o.所选城->信息显示(0);
    hudcall::判断教程();
}

void 退出战斗(全局& o) {
    // This has to come first: 关卡国家兵种初始化 empties listG and listGx, and with them the faction
    // records of the battle being credited.
    记入生涯(o);
    o.关卡国家兵种初始化();
    o.select = false;
    if (InputX::O && InputX::O->剑标) InputX::O->剑标->SetPosition({100, 100, 0});
    o.迷雾end();
}

void 重画城市(全局& o) {
    for (城* c : o.listC) {
        if (!c) continue;
        c->变UI();
        c->显示城防();
    }
    o.同盟标记();
}

int 下个时间显示模式(int m) {
    return m == 0 || m == 1 ? m + 1 : 0;
}

Result<void> 换时间显示模式(全局& o) {
    if (!o.mode) o.mode = New<ModeX>();
    const int v = 下个时间显示模式(o.mode->时间显示模式);
    // The battle takes the new mode before the profile is touched, so the clock changes even when
    // loading or saving then returns an error.
    o.mode->时间显示模式 = v;
    auto pd = 档案();
    if (!pd) return pd.error();
    PlayerData& d = **pd;
    if (!d.set) d.set = New<SetData>();
    if (!d.set->mode) d.set->mode = New<ModeX>();
    d.set->mode->时间显示模式 = v;
    return SavePlayerData(*pd);
}

Result<void> 存设置(const 全局& o) {
    auto pd = 档案();
    if (!pd) return pd.error();
    // A battle without settings leaves those of the profile as they are; the profile is still
    // saved.
    if (o.set) (*pd)->set = o.set;
    return SavePlayerData(*pd);
}

}  // namespace fh::系统菜单
