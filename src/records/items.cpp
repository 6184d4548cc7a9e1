/*
 * Turns item ids into names and keeps the count held of each id in the player profile. An id is
 * matched in a fixed order: the few fixed names, then the roster from 100 up, then the seals from
 * 10000 up. The inventory calls first settle on a profile, the caller's or one loaded here, and
 * give it an item dictionary if it has none. Adding and removing leave the saving to the caller
 * when the caller supplied the profile.
 */
#include "records/items.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "records/profile.h"
#include "records/text_tables.h"

namespace fh {

namespace {

// Indexed by id % 100; the seven entries match the upper bound of 6 in IsSeal and Item::Beast.
const char* const kBeasts[] = {"朱雀", "玄武", "鲲鹏", "白虎", "青龙", "麒麟", "祖龙"};
// One numeral per tier, so raising Item::maxBL needs more entries here.
const char* const kTierNumerals[] = {"I", "II", "III", "IV", "V"};

const char* FixedName(int id) {
    switch (id) {
        case 1:
            return "将印";
        case 2:
            return "试炼之匙";
        case 3:
            return "太初精粹";
        case 5:
            return "苍木灵笺";
        case 6:
            return "青云策书";
        case 7:
            return "紫微星符";
        case 8:
            return "昊天金诏";
        case 9:
            return "赤帝巡天";
        case 10:
            return "洪荒敕神";
        case 200:
            return "五彩精魂";
        default:
            return nullptr;
    }
}

// The hundreds carry the tier and the last two digits the kind: 10203 gives tier 102 - 99 = 3 and
// kind 3, named 白虎III. 10007 fails on its kind, 10500 on its tier of 6.
bool IsSeal(int id) {
    int tier = id / 100 - 99, kind = id % 100;
    return id >= 10000 && tier >= 1 && tier <= Item::maxBL && kind >= 0 && kind <= 6;
}

int RosterSize() {
    return static_cast<int>(std::size(文字::将名));
}

// The profile to work on: the caller's, or loaded here (then `loaded` is set). Null when there is none.
Result<Ref<PlayerData>> Profile(const Ref<PlayerData>& pd0, bool& loaded) {
    loaded = false;
    if (pd0) return pd0;
    auto pd = LoadPlayerData();
    if (!pd) return pd.error();
    // A load that succeeds but yields no profile becomes the missing code, which GetNum answers
    // with 0 without logging.
    if (!*pd) return Err("玩家档案不存在", ErrorCode::missing);
    loaded = true;
    return pd;
}

// The sum arrives in 64 bits, so a total above INT_MAX is clamped instead of overflowing; a
// negative one becomes 0.
int Saturate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, INT_MAX));
}

}  // namespace

const char* Item::Beast(int kind) {
    return kind >= 0 && kind <= 6 ? kBeasts[kind] : "";
}

bool Item::InCatalogue(int id) {
    if (FixedName(id)) return true;
    if (id >= 100 && id < 100 + RosterSize()) return true;
    return IsSeal(id);
}

std::string Item::Name(int id) {
    // Fixed names go first, so 200 keeps its own name even if the roster reaches that far.
    if (const char* n = FixedName(id)) return n;
    if (id >= 100 && id < 100 + RosterSize()) return std::string(文字::将名[id - 100]) + "精魂";
    if (IsSeal(id)) return std::string(kBeasts[id % 100]) + kTierNumerals[id / 100 - 100];
    return "物品" + std::to_string(id);
}

int Item::GetNum(int id, const Ref<PlayerData>& pd0) {
    bool loaded;
    auto pd = Profile(pd0, loaded);
    if (!pd) {
        if (pd.code() != ErrorCode::missing) Log::Error("读取物品失败：" + pd.message());
        return 0;
    }
    auto& p = *pd;
    if (!p->items) {
        p->items = New<SerizlizerDictionary<int, int>>();
        if (auto r = SavePlayerData(p); !r) Log::Error("保存档案失败：" + r.message());
    }
    return p->items->Get(id);
}

Result<void> Item::Add(const Ref<PlayerData>& pd0, const std::vector<int>& x) {
    bool loaded;
    auto pd = Profile(pd0, loaded);
    if (!pd) return pd.error();
    auto& p = *pd;
    if (!p->items) p->items = New<SerizlizerDictionary<int, int>>();
    for (size_t i = 0; i + 1 < x.size(); i += 2) {
        int id = x[i], n = x[i + 1];
        if (!InCatalogue(id) || n <= 0) continue;
        if (int* held = p->items->TryGet(id)) {
            *held = Saturate(int64_t{*held} + n);
        } else {
            p->items->Add(id, n);
            // Only a new key can disturb the key order; a changed count cannot.
            p->items->SortByKey();
        }
    }
    if (loaded) return SavePlayerData(p);
    return Ok();
}

bool Item::Remove(int id, int n, const Ref<PlayerData>& pd0) {
    if (n < 0) return false;  // a negative amount would add
    bool loaded;
    auto pd = Profile(pd0, loaded);
    if (!pd) return false;
    auto& p = *pd;
    if (!p->items) p->items = New<SerizlizerDictionary<int, int>>();
    int* held = p->items->TryGet(id);
    // An id without an entry fails even for n = 0. A count that falls to 0 keeps its entry.
    if (!held || *held < n) return false;
    *held -= n;
    if (loaded) {
        if (auto r = SavePlayerData(p); !r) {
            Log::Error("保存档案失败：" + r.message());
            return false;
        }
    }
    return true;
}

}  // namespace fh
