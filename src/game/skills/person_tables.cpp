/*
 * Builds leaders, rolls their growth, migrates old records and gives the other leader rules their
 * profile access. Both GetPerson forms go through NewPerson, which sets the id and growth weights,
 * and then add growth, attribute points and first skills in that order. The current notice
 * receiver and the last id given are state shared by the whole process. 工作档案 tells its callers
 * through `loaded` whether saving falls to them.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/skills/person_rules.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

template <size_t N>
Arr<int> 权重行(const std::array<std::array<int, 6>, N>& table, int i) {
    if (i < 0 || i >= static_cast<int>(N)) return nullptr;
    const auto& row = table[static_cast<size_t>(i)];
    return Arr<int>::New(std::vector<int>(row.begin(), row.end()));
}

// Six entries, keeping what a short array holds.
void 补足六项(Arr<int>& a) {
    if (!a)
        a = Arr<int>::Zeros(6);
    else if (a->size() < 6)
        a->resize(6, 0);
}

class 静默通知 final : public 界面通知 {};

界面通知*& 当前通知() {
    // Held inside the function, the pointer is ready on first use, even from another static's
    // initialiser.
    static 界面通知* n = nullptr;
    return n;
}

}  // namespace

Arr<int> 成长表行(int k) {
    return 权重行(成长表, k);
}

Arr<int> 预设成长行(int 模板) {
    return 权重行(预设成长, 模板);
}

void Set界面通知(界面通知* n) {
    当前通知() = n;
}

界面通知& 通知() {
    static 静默通知 silent;
    return 当前通知() ? *当前通知() : silent;
}

DateTime 新领袖id() {
    static int64_t last = 0;
    DateTime t = Clock::Now();
    // If the clock still reads 500 after id 500 was given, or has been set back, the next id is
    // 501. `last` starts at 0 in each run and knows nothing of stored ids; 加将保底 settles clashes
    // with those.
    if (t.ticks <= last) t.ticks = last + 1;
    last = t.ticks;
    return t;
}

Ref<Person> NewPerson(std::string_view nameX, std::string_view pic, int mode, std::vector<Ref<技能>> lj) {
    auto p = New<Person>();
    p->id = 新领袖id();
    p->NameX = Str(nameX);
    p->pic = Str(pic.empty() ? nameX : pic);
    p->mode = mode;
    p->lj = List<Ref<技能>>::New(std::move(lj));
    return p;
}

Ref<Person> NewPerson(std::string_view nameX, int mode, std::vector<Ref<技能>> lj) {
    auto p = NewPerson(nameX, nameX, mode, std::move(lj));
    // A name outside the roster has no row and keeps the default weights.
    if (auto row = 成长表行(将序(*p))) p->成长 = row;
    return p;
}

Ref<Person> CopyPerson(const Person& p) {
    auto c = New<Person>();
    c->id = 新领袖id();
    c->NameX = p.NameX;
    c->mode = p.mode;
    c->pic = p.pic;
    if (p.lj) c->lj = List<Ref<技能>>::New(*p.lj);
    return c;
}

int 成长等级(float g) {
    // Checked from the highest bound down: 0.19 misses 0.21 but reaches 0.18 at i = 3, giving
    // grade 4. A positive rate below 0.12 is grade 1.
    for (int i = 4; i >= 1; i--)
        if (g >= 成长下限[static_cast<size_t>(i)]) return i + 1;
    return g > 0 ? 1 : 0;
}

int Get成长(const Person& p) {
    return 成长等级(p.总成长);
}

std::string_view 成长名(int grade) {
    static constexpr std::array<std::string_view, 6> names{"", "卒", "尉", "将", "帅", "王"};
    return grade >= 0 && grade <= 5 ? names[static_cast<size_t>(grade)] : "";
}

float 成长档(int band) {
    switch (band) {
        case 0: {
            const float base = Random::Range(0.21f, 0.22f);
            const float a = Random::Range(0.f, 0.12f);
            // The product of two draws adds at most 0.0144 and is usually far smaller, so rates
            // near the top of about 0.234 are rare.
            return base + a * Random::Range(0.f, 0.12f);
        }
        case 1:
            return Random::Range(0.18f, 0.21f);
        case 2:
            return Random::Range(0.15f, 0.18f);
        case 3:
            return Random::Range(0.12f, 0.15f);
        default:
            return Random::Range(0.08f, 0.12f);
    }
}

float 最终成长(int x) {
    // Each scroll id above 4 drops one more of the worst bands. Scroll 6 keeps three with weights
    // 5 + 12 + 25 = 42, so 王 rises from 5 in 100 to 5 in 42. There, r = 16 passes the first sum of
    // 5 and stops at 17, band 1.
    const int n = std::clamp(9 - x, 1, static_cast<int>(成长p.size()));
    int w = 0;
    for (int i = 0; i < n; i++) w += 成长p[static_cast<size_t>(i)];
    const int r = Random::Range(0, w);
    int sum = 0;
    for (int i = 0; i < n; i++) {
        sum += 成长p[static_cast<size_t>(i)];
        if (sum > r) return 成长档(i);
    }
    return 成长档(n - 1);
}

Ref<Person> GetPerson(int x, float 总成长x, float 属性sum, int lvx, std::string_view nameX) {
    if (lvx < 1 || lvx > static_cast<int>(经验表.size())) return nullptr;
    const int roster = static_cast<int>(文字::将名.size());
    // The second modulo brings negative values into range, so −1 selects the last roster name.
    const int k = (x % roster + roster) % roster;
    auto p = NewPerson(文字::将名[static_cast<size_t>(k)], 0);
    p->lv = lvx;
    p->exp = 经验表[static_cast<size_t>(lvx - 1)];
    p->总成长 = 总成长x;
    升级各属性(*p, 属性sum, nullptr);
    技能初始化(*p);
    // One draw for each level above the first, on top of the first skills: level 5 adds four.
    for (int i = 1; i < lvx; i++) 升级_技能(*p);
    // The given name goes into nameX only; NameX keeps the roster name, by which 将序 finds the
    // leader.
    p->nameX = Str(nameX);
    return p;
}

Ref<Person> GetPerson(int x, int 卷轴) {
    const int roster = static_cast<int>(文字::将名.size());
    const int k = (x % roster + roster) % roster;
    auto p = NewPerson(文字::将名[static_cast<size_t>(k)], 0);
    p->lv = 1;
    p->总成长 = 最终成长(卷轴);
    // Reads the growth set just before: for scroll 4, a 帅 (grade 4) starts its range at 5. Scroll
    // 8 starts at 6 whatever the growth.
    const int low = 卷轴 == 4 ? Get成长(*p) + 1 : 卷轴 - 2;
    升级各属性(*p, static_cast<float>(Random::Range(low, 11)), nullptr);
    技能初始化(*p);
    return p;
}

void 更新(Person& p) {
    if (p.level > 0) {
        p.exp = Tool::SaturateToInt(int64_t{100} * p.level - 100);
        // Clearing the old level makes the conversion run once. A legacy level 5 becomes 400
        // experience, which 经验表 places at level 2.
        p.level = 0;
        Getlv(p);
    }
    // The roll is never 0, so a later migration keeps it.
    if (p.总成长 == 0) p.总成长 = Random::Range(0.08f, 0.19f);
    if (!p.成长 || p.成长->size() < 6)
        if (auto row = 成长表行(将序(p))) p.成长 = row;
    补足六项(p.属性);
    if (!p.宝石) p.宝石 = List<int>::New();
    if (!p.lj) p.lj = List<Ref<技能>>::New();
}

void 注册领袖迁移() {
    SetPersonUpdater([](Person& p) { 更新(p); });
}

Ref<PlayerData> 工作档案(const Ref<PlayerData>& pd0, bool& loaded) {
    loaded = false;
    if (pd0) return pd0;
    auto pd = LoadPlayerData();
    if (!pd) {
        Log::Error("读取玩家档案失败：" + pd.message());
        return nullptr;
    }
    // A read that succeeds without finding a profile returns null without a log entry, unlike a
    // failed read.
    if (!*pd) return nullptr;
    loaded = true;
    return *pd;
}

int 找领袖(const PlayerData& pd, const DateTime& id) {
    for (int i = 0; i < pd.persons.Count(); i++) {
        const auto& e = (*pd.persons)[static_cast<size_t>(i)];
        if (e && e->id == id) return i;
    }
    return -1;
}

Ref<Person> 存档领袖(const PlayerData& pd, const DateTime& id) {
    const int at = 找领袖(pd, id);
    return at < 0 ? nullptr : (*pd.persons)[static_cast<size_t>(at)];
}

bool 保存档案(const Ref<PlayerData>& pd) {
    if (auto r = SavePlayerData(pd); !r) {
        Log::Error("保存玩家档案失败：" + r.message());
        return false;
    }
    return true;
}

}  // namespace fh
