/*
 * Turns two kinds of text into checked objects: a place table into projected points, and a map
 * source into a 战役 with its cities and factions. Both are read line by line into words, and the
 * first fault returns at once as an error naming file and line. The map reader needs the place
 * table first, because a city line gives only a place name and takes its position from there.
 * Faction lines are held aside until the whole source is read, since a line may refer to a faction
 * declared further down; only then are references checked and the lists filled. The name check
 * runs on a finished map.
 */
#include "tools/map_compiler/map_source.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/files.h"

namespace fh::maps {

namespace {

// Faction ids run 0 to 41. Id 0 can own cities or be the player without a 势力 line, and such a line
// cannot declare it.
constexpr int k势力数 = 42;

// Yields no empty words, which is why callers may read t[0][0] once t is known not to be empty.
// Carriage returns count as blanks, so files with CRLF line ends read the same. There is no
// quoting: a value cannot hold a space.
std::vector<std::string> 分词(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Keeps empty pieces: "1,,2" gives three, and the middle one then fails as a number instead of
// vanishing. Empty text gives no pieces at all, so "同盟=" means an empty list.
std::vector<std::string> 拆(std::string_view s, char sep) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    size_t i = 0;
    while (true) {
        const size_t j = s.find(sep, i);
        out.emplace_back(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    return out;
}

// The whole text must be one number: "12a", "+5", an empty string and a value too big for long
// long all give nullopt.
std::optional<long long> 整数(std::string_view s) {
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> 小数(std::string_view s) {
    // from_chars for float is in GCC 12's library; strtof would read a locale's comma.
    float v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan", so the finite test is needed to keep them out of
    // coordinates.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// One line's reader: every message names the file and line.
struct 行 {
    // A view, not a copy: the file name must outlive this reader.
    std::string_view file;
    int no = 0;
    Error 错(const std::string& what) const {
        return Err(std::string(file) + ":" + std::to_string(no) + ": " + what, ErrorCode::invalid);
    }
};

// Parsing as long long first lets 3000000000 be reported as out of range, not as a malformed
// number. Callers must pass bounds that fit an int, or the final cast would lose bits.
Result<int> 读整数(const 行& l, std::string_view key, std::string_view v, long long lo, long long hi) {
    auto n = 整数(v);
    if (!n) return l.错(std::string(key) + " 不是整数：" + std::string(v));
    if (*n < lo || *n > hi)
        return l.错(std::string(key) + " 超出范围 " + std::to_string(lo) + "..." + std::to_string(hi) + "：" +
                    std::string(v));
    return static_cast<int>(*n);
}

// Checks each item but not how many there are; a caller that needs a fixed count tests the size
// itself.
Result<std::vector<int>> 读整数表(const 行& l, std::string_view key, std::string_view v, int lo, int hi) {
    std::vector<int> out;
    for (const std::string& s : 拆(v, ',')) {
        auto n = 读整数(l, key, s, lo, hi);
        if (!n) return n.error();
        out.push_back(*n);
    }
    return out;
}

int 类型号(std::string_view s) {
    if (s == "城") return 0;
    if (s == "关") return 1;
    if (s == "港") return 2;
    return -1;
}

// Takes a name or its number, so "枪兵" and "3" both give 3. The order of the names fixes the
// numbers; -1 means neither form matched.
int 兵种号(std::string_view s) {
    static constexpr std::string_view k[] = {"步兵", "骑兵", "弓兵", "枪兵", "冲车", "象兵"};
    for (int i = 0; i < 6; ++i)
        if (s == k[i]) return i;
    if (auto n = 整数(s); n && *n >= 0 && *n < 6) return static_cast<int>(*n);
    return -1;
}

// The fields a city line (or a 默认 line before it) must give, and their ranges.
struct 城字段 {
    const char* key;
    long long lo, hi;
};
// The order matters: 编译地图 reads the values back by position, v[0] for 所属 through v[8] for 模型. A
// field inserted in the middle shifts every one after it.
constexpr 城字段 k城字段[] = {
    {"所属", 0, k势力数 - 1},    {"兵力", 0, 1000000},     {"基础max", 1, 1000000},
    {"人口", 1, 5000000},        {"人口上限", 1, 5000000}, {"最大城防", 0, 1000000},
    {"基础城防回复", 0, 100000}, {"坚城", 0, 10},          {"模型", 0, 8},
};

// One 势力 line as read, kept until all lines are in. 停战 holds pairs of faction and months; 属性 is
// either empty or exactly six values.
struct 势力源 {
    int line = 0;
    std::string 领袖;
    std::vector<int> 同盟;
    std::vector<std::pair<int, int>> 停战;
    std::vector<int> 属性;
};

// A compiled map is the same bytes on every build: its dates are fixed, not the clock's at build time
// (which made every rebuild of the data a different battle state).
DateTime 编译日期() {
    return DateTime::FromParts(2020, 1, 1);
}

}  // namespace

Result<std::vector<地点>> 读地点表(std::string_view text, std::string_view fileName) {
    std::vector<地点> out;
    std::set<std::string> names;
    std::istringstream in{std::string(text)};
    std::string raw;
    行 l{fileName, 0};
    while (std::getline(in, raw)) {
        // Counted before blank and # lines are skipped, so messages match the line numbers an
        // editor shows.
        ++l.no;
        auto t = 分词(raw);
        if (t.empty() || t[0][0] == '#') continue;
        if (t.size() != 4) return l.错("地点应为 名称 类型 经度 纬度");
        地点 p;
        p.name = t[0];
        p.类型 = 类型号(t[1]);
        if (p.类型 < 0) return l.错("未知的地点类型：" + t[1]);
        auto lon = 小数(t[2]), lat = 小数(t[3]);
        if (!lon || !lat) return l.错("经纬度不是数字：" + t[2] + " " + t[3]);
        // The bounds below are in projected map units, so the projection has to come before the
        // test.
        p.x = 投影::X(*lon);
        p.y = 投影::Y(*lat);
        if (p.x < kMinX || p.x > kMaxX || p.y < kMinY || p.y > kMaxY)
            return l.错("地点 " + p.name + " 落在地图之外");
        if (!names.insert(p.name).second) return l.错("地点重复：" + p.name);
        out.push_back(std::move(p));
    }
    return out;
}

Result<std::vector<地点>> 读地点表文件(const std::string& path) {
    auto text = ReadFile(path);
    if (!text) return Err("无法读取地点表 " + path + "：" + text.message(), text.code());
    return 读地点表(*text, path);
}

Result<Ref<战役>> 编译地图(std::string_view text, std::string_view fileName,
                           const std::vector<地点>& places) {
    // Points into `places`, which must stay unchanged for the whole call. If a name occurs twice,
    // the later place wins.
    std::map<std::string, const 地点*> 地名;
    for (const 地点& p : places) 地名[p.name] = &p;

    auto m = New<战役>();
    m->author = "官方";
    m->创建时间 = 编译日期();
    bool 有id = false, 有名 = false;
    // Remembered because the player's faction may be declared further down; the check after the
    // loop then blames this line.
    int 玩家行 = 0;
    std::map<int, 势力源> 势力;
    std::map<std::string, std::string> 默认;
    struct 城行 {
        int line;
        Ref<城Data> c;
    };
    std::vector<城行> 城s;
    std::set<std::string> 城名;

    std::istringstream in{std::string(text)};
    std::string raw;
    行 l{fileName, 0};
    while (std::getline(in, raw)) {
        ++l.no;
        auto t = 分词(raw);
        if (t.empty() || t[0][0] == '#') continue;
        const std::string& kw = t[0];
        auto 单值 = [&]() -> Result<std::string> {
            if (t.size() != 2) return l.错(kw + " 应有一个值");
            return t[1];
        };
        if (kw == "地图") {
            auto v = 单值();
            if (!v) return v.error();
            auto n = 读整数(l, kw, *v, 1, 999);
            if (!n) return n.error();
            m->id = *n;
            有id = true;
        } else if (kw == "名称") {
            auto v = 单值();
            if (!v) return v.error();
            m->name = *v;
            有名 = true;
        } else if (kw == "玩家") {
            auto v = 单值();
            if (!v) return v.error();
            auto n = 读整数(l, kw, *v, 0, k势力数 - 1);
            if (!n) return n.error();
            m->player = *n;
            玩家行 = l.no;
        } else if (kw == "起始") {
            auto v = 单值();
            if (!v) return v.error();
            auto n = 读整数(l, kw, *v, 1, 999);
            if (!n) return n.error();
            m->起始时间 = *n;
        } else if (kw == "规模惩罚基数") {
            auto v = 单值();
            if (!v) return v.error();
            auto f = 小数(*v);
            if (!f || *f < 0) return l.错("规模惩罚基数 不是非负数：" + *v);
            m->规模惩罚基数 = *f;
        } else if (kw == "势力") {
            if (t.size() < 2) return l.错("势力 缺少编号");
            auto id = 读整数(l, "势力", t[1], 1, k势力数 - 1);
            if (!id) return id.error();
            if (势力.count(*id)) return l.错("势力重复：" + t[1]);
            势力源 s;
            s.line = l.no;
            for (size_t i = 2; i < t.size(); ++i) {
                // Splits at the first '=', so the value itself may contain more of them.
                const size_t eq = t[i].find('=');
                if (eq == std::string::npos) return l.错("应为 键=值：" + t[i]);
                const std::string k = t[i].substr(0, eq), v = t[i].substr(eq + 1);
                if (k == "领袖") {
                    s.领袖 = v;
                } else if (k == "同盟") {
                    auto r = 读整数表(l, k, v, 1, k势力数 - 1);
                    if (!r) return r.error();
                    s.同盟 = *r;
                } else if (k == "停战") {
                    // "3:12,5:6" becomes the pairs (3, 12) and (5, 6).
                    for (const std::string& pair : 拆(v, ',')) {
                        auto ab = 拆(pair, ':');
                        if (ab.size() != 2) return l.错("停战 应为 势力:月数：" + pair);
                        auto a = 读整数(l, k, ab[0], 1, k势力数 - 1);
                        if (!a) return a.error();
                        auto b = 读整数(l, k, ab[1], 1, 100000);
                        if (!b) return b.error();
                        s.停战.emplace_back(*a, *b);
                    }
                } else if (k == "属性") {
                    auto r = 读整数表(l, k, v, 0, 999);
                    if (!r) return r.error();
                    if (r->size() != 6) return l.错("属性 应有六项");
                    s.属性 = *r;
                } else {
                    return l.错("未知的势力字段：" + k);
                }
            }
            if (s.领袖.empty()) return l.错("势力 " + t[1] + " 没有领袖");
            势力[*id] = std::move(s);
        } else if (kw == "默认" || kw == "城") {
            // Index of the first key=value word: 1 after 默认, 2 after 城 and its place name.
            size_t i = 1;
            std::string 地;
            if (kw == "城") {
                if (t.size() < 2) return l.错("城 缺少地名");
                地 = t[1];
                i = 2;
            }
            // A city starts from a copy of the defaults so far, and its own keys overwrite them.
            // The erasing below therefore leaves 默认 intact for the next city.
            std::map<std::string, std::string> kv = kw == "城" ? 默认 : std::map<std::string, std::string>{};
            for (; i < t.size(); ++i) {
                const size_t eq = t[i].find('=');
                if (eq == std::string::npos) return l.错("应为 键=值：" + t[i]);
                kv[t[i].substr(0, eq)] = t[i].substr(eq + 1);
            }
            if (kw == "默认") {
                // Merges instead of replacing: after 兵力=500 人口=9000, a second 默认 with 兵力=800
                // leaves 人口 at 9000. Values are not checked here, only when a city uses them.
                for (auto& [k, v] : kv) 默认[k] = v;
                continue;
            }
            auto it = 地名.find(地);
            if (it == 地名.end()) return l.错("地点表里没有 " + 地);
            const 地点& p = *it->second;
            auto c = New<城Data>();
            c->nameX = kv.count("名") ? kv["名"] : p.name;
            // Each key is erased once handled, so whatever is left at the end is an unknown field.
            kv.erase("名");
            if (!城名.insert(c->nameX.str()).second) return l.错("城名重复：" + c->nameX.str());
            c->位置x = p.x;
            c->位置y = p.y;
            c->类型 = p.类型;
            if (kv.count("类型")) {
                c->类型 = 类型号(kv["类型"]);
                if (c->类型 < 0) return l.错("未知的城市类型：" + kv["类型"]);
                kv.erase("类型");
            }
            if (kv.count("兵种")) {
                c->兵种 = 兵种号(kv["兵种"]);
                if (c->兵种 < 0) return l.错("未知的兵种：" + kv["兵种"]);
                kv.erase("兵种");
            } else {
                return l.错("城 " + c->nameX.str() + " 缺少 兵种");
            }
            int v[std::size(k城字段)];
            for (size_t f = 0; f < std::size(k城字段); ++f) {
                const 城字段& d = k城字段[f];
                auto kvIt = kv.find(d.key);
                if (kvIt == kv.end()) return l.错("城 " + c->nameX.str() + " 缺少 " + d.key);
                auto n = 读整数(l, d.key, kvIt->second, d.lo, d.hi);
                if (!n) return n.error();
                v[f] = *n;
                kv.erase(kvIt);
            }
            if (!kv.empty()) return l.错("未知的城市字段：" + kv.begin()->first);
            c->所属 = v[0];
            c->兵力 = v[1];
            // The 实际 values start equal to their base values, as 城防 below starts at its maximum.
            c->基础max = c->实际max = v[2];
            c->人口 = v[3];
            c->人口上限 = c->实际人口上限 = v[4];
            c->最大城防 = c->城防 = v[5];
            c->基础城防回复 = c->实际城防回复 = v[6];
            c->坚城 = v[7];
            c->模型 = v[8];
            if (c->人口 > c->人口上限) return l.错("城 " + c->nameX.str() + " 的人口高于人口上限");
            if (c->兵力 > c->基础max) return l.错("城 " + c->nameX.str() + " 的兵力高于基础max");
            // Comparing with the earlier cities only still tests every pair once: the third city
            // meets the first and second.
            for (const 城行& o : 城s) {
                const float d = std::hypot(o.c->位置x - c->位置x, o.c->位置y - c->位置y);
                if (d < k最小城距)
                    return l.错("城 " + c->nameX.str() + " 与第 " + std::to_string(o.line) + " 行的 " +
                                o.c->nameX.str() + " 相距不足 2.5");
            }
            城s.push_back({l.no, c});
        } else {
            return l.错("未知的行：" + kw);
        }
    }

    // Faults of the map as a whole have no line of their own, so they are reported at the last
    // line read.
    行 end{fileName, l.no};
    if (!有id) return end.错("缺少 地图 编号");
    if (!有名) return end.错("缺少 名称");
    if (城s.empty()) return end.错("地图没有城市");
    if (m->player != 0 && !势力.count(m->player))
        return 行{fileName, 玩家行}.错("玩家势力 " + std::to_string(m->player) + " 没有声明");
    for (const 城行& c : 城s)
        if (c.c->所属 != 0 && !势力.count(c.c->所属))
            return 行{fileName, c.line}.错("城 " + c.c->nameX.str() + " 的所属 " + std::to_string(c.c->所属) +
                                           " 不是声明的势力");
    // Allies and truces can name factions declared later, so they are checked only now. A faction
    // naming itself is refused too.
    for (const auto& [id, s] : 势力) {
        for (int a : s.同盟)
            if (!势力.count(a) || a == id)
                return 行{fileName, s.line}.错("同盟 " + std::to_string(a) + " 不是另一个声明的势力");
        for (auto [a, b] : s.停战)
            if (!势力.count(a) || a == id)
                return 行{fileName, s.line}.错("停战 " + std::to_string(a) + " 不是另一个声明的势力");
    }

    for (const 城行& c : 城s) m->listCd->push_back(c.c);
    // Adds one entry for every id, declared or not, so that position in listGx equals faction id;
    // the alliance step below indexes by it.
    for (int id = 0; id < k势力数; ++id) {
        auto it = 势力.find(id);
        if (it == 势力.end()) {
            m->listGx->push_back(New<国x>(id, 0, 0, nullptr));
            continue;
        }
        const 势力源& s = it->second;
        // The id adds map * 100 + faction to the fixed date: map 3, faction 5 gives 305 ticks.
        // Factions stop at 41, so two maps' ranges cannot overlap.
        auto p = New<Person>();
        // Distinct for every map and faction, so a map leader kept in the roster never meets another.
        p->id = 编译日期().AddTicks(int64_t{m->id} * 100 + id);
        p->NameX = s.领袖;
        p->pic = s.领袖;
        p->mode = 1;
        // Without a 属性 field all six are 20.
        for (size_t i = 0; i < 6; ++i) (*p->属性)[i] = s.属性.empty() ? 20 : s.属性[i];
        auto g = New<国x>(id, 0, 0, p);
        for (int a : s.同盟) g->同盟->push_back(a);
        for (auto [a, b] : s.停战) g->停战s->push_back(New<int2>(a, b));
        m->listGx->push_back(g);
    }
    // An alliance holds both ways even when a source names it once.
    for (const auto& [id, s] : 势力)
        for (int a : s.同盟) {
            auto& other = (*m->listGx)[static_cast<size_t>(a)]->同盟;
            // If 1 names 2, then 1 is added to 2's list; if 2 names 1 as well, the search finds it
            // and adds nothing.
            bool has = false;
            for (int x : *other) has = has || x == id;
            if (!has) other->push_back(id);
        }
    return m;
}

Result<Ref<战役>> 编译地图文件(const std::string& path, const std::vector<地点>& places) {
    auto text = ReadFile(path);
    // Passes on the read error's own code, so a caller can still tell it from a fault in the
    // source, which is ErrorCode::invalid.
    if (!text) return Err("无法读取地图源 " + path + "：" + text.message(), text.code());
    return 编译地图(*text, path, places);
}

}  // namespace fh::maps

#include "records/map_load.h"
#include "records/text_tables.h"

namespace fh::maps {

// Ids from 301 on take their name from 天道试炼 while it has entries: 305 gives remainder 5, so index
// 4. Others, 300 included, use Get战役名, and an empty name there means the id is refused.
Result<void> 核对名称(const 战役& m, std::string_view fileName) {
    std::string want = Get战役名(m.id);
    if (m.id / 100 == 3 && m.id % 100 >= 1 && m.id % 100 <= static_cast<int>(文字::天道试炼.size()))
        want = std::string(文字::天道试炼[static_cast<size_t>(m.id % 100 - 1)]);
    if (want.empty())
        return Err(std::string(fileName) + ": 地图编号 " + std::to_string(m.id) + " 不在关卡表里");
    if (m.name.str() != want)
        return Err(std::string(fileName) + ": 地图 " + std::to_string(m.id) + " 应名为 " + want +
                   "，源里是 " + m.name.str());
    return Ok();
}

}  // namespace fh::maps
