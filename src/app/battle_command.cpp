// `fenghuo --headless battle`: a whole battle without a window, at a fixed 1/60 s frame, for tests and
// benchmarks. Nobody is waited for: an observer's reward offers are only counted, a player takes the
// first offer at once.

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_save.h"
#include "game/battle/system_menu.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "records/map_load.h"
#include "records/nrbf/nrbf.h"

namespace fh::app {

namespace {

constexpr float kFrame = 1.f / 60.f;

// One timed drag of the script: from the player's cities to a target city.
struct 脚本命令 {
    float t = 0;
    std::vector<int> from;
    int to = 0;
    int line = 0;
};

std::string Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

std::optional<int> ParseInt(std::string_view s) {
    const std::string t = Trim(s);
    if (t.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const long v = std::stol(t, &used);
        if (used != t.size() || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<double> ParseNumber(std::string_view s) {
    const std::string t = Trim(s);
    // Decimal only: the library would also read "0x10" as 16 and "inf" as a number.
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        const double v = std::stod(t, &used);
        if (used != t.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

// Lines "t=12.5 drag 3,4 -> 7"; blank lines and text after '#' are skipped. A bad line is an error naming
// its number, and nothing of the script is kept.
Result<std::vector<脚本命令>> 解析战斗脚本(std::string_view text) {
    std::vector<脚本命令> out;
    std::istringstream in{std::string(text)};
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        std::string line = raw.substr(0, raw.find('#'));
        line = Trim(line);
        if (line.empty()) continue;
        auto bad = [&](const std::string& why) {
            return Err("脚本第 " + std::to_string(n) + " 行: " + why +
                       " (应为 \"t=12.5 drag 3,4 -> 7\"): " + raw);
        };
        if (!line.starts_with("t=")) return bad("缺少时间 t=");
        const size_t sp = line.find_first_of(" \t");
        if (sp == std::string::npos) return bad("缺少命令");
        auto t = ParseNumber(std::string_view(line).substr(2, sp - 2));
        if (!t || *t < 0) return bad("时间不是非负的数");
        std::string rest = Trim(std::string_view(line).substr(sp));
        if (!rest.starts_with("drag")) return bad("未知的命令");
        rest = Trim(std::string_view(rest).substr(4));
        const size_t arrow = rest.find("->");
        if (arrow == std::string::npos) return bad("缺少 ->");
        脚本命令 c;
        c.t = static_cast<float>(*t);
        c.line = n;
        std::string_view froms = std::string_view(rest).substr(0, arrow);
        while (!froms.empty()) {
            const size_t comma = froms.find(',');
            auto id = ParseInt(froms.substr(0, comma));
            if (!id) return bad("出发城市编号不是整数");
            c.from.push_back(*id);
            if (comma == std::string_view::npos) break;
            froms.remove_prefix(comma + 1);
        }
        auto to = ParseInt(std::string_view(rest).substr(arrow + 2));
        if (c.from.empty() || !to) return bad("目标城市编号不是整数");
        c.to = *to;
        out.push_back(std::move(c));
    }
    std::stable_sort(out.begin(), out.end(), [](const 脚本命令& a, const 脚本命令& b) { return a.t < b.t; });
    return out;
}

namespace {

// A finished drag as the input component would report it: the listed cities, then the target.
class 脚本划线 : public 划线输入 {
  public:
    const std::vector<城*>& 经过城() const override { return 经过; }
    城* 目标城() const override { return 目标; }
    bool 在UI上() const override { return false; }
    城* 城在屏幕点(Vec3) const override { return 经过.empty() ? nullptr : 经过.front(); }
    void clear经过城() override {
        经过.clear();
        目标 = nullptr;
    }
    std::vector<城*> 经过;
    城* 目标 = nullptr;
};

std::string 秒(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string 势力名(const 全局& o, int id) {
    const 国* row = o.G(id);
    return row && !row->nameX.empty() ? row->nameX : "势力" + std::to_string(id);
}

// "1:2,2:2,3:1": cities per owning faction, by id; unowned cities are left out.
std::string 城数表(const 全局& o) {
    std::map<int, int> n;
    for (const 城* c : o.listC)
        if (c && c->S && c->S->所属 > 0) n[c->S->所属] += 1;
    std::string s;
    for (auto [id, k] : n) s += (s.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(k);
    return s.empty() ? "-" : s;
}

Result<Ref<战役>> 读地图(const Options& o) {
    const bool byNumber = o.args.count("--map") > 0, byFile = o.args.count("--map-file") > 0;
    if (byNumber == byFile) return Err("需要 --map N 或 --map-file PATH 其中之一");
    if (byFile)
        return 读地图文件(fs::path(reinterpret_cast<const char8_t*>(o.args.at("--map-file").c_str())));
    auto id = ParseInt(o.args.at("--map"));
    if (!id || *id < 0) return Err("--map 需要一个地图编号, 而不是 \"" + o.args.at("--map") + "\"");
    return Load战役文件(*id);
}

int RunBattle(const Options& opt, std::ostream& out, std::ostream& err) {
    auto fail = [&](const std::string& why) {
        err << "fenghuo battle: " << why << "\n";
        return 2;
    };
    const auto arg = [&](const char* k) -> const std::string* {
        auto it = opt.args.find(k);
        return it == opt.args.end() ? nullptr : &it->second;
    };
    uint64_t seed = 1;
    if (const std::string* s = arg("--seed")) {
        auto v = ParseNumber(*s);
        if (!v || *v < 0 || *v != std::floor(*v) || *v > 9e15) return fail("--seed 需要一个非负整数");
        seed = static_cast<uint64_t>(*v);
    }
    double seconds = 300;
    if (const std::string* s = arg("--seconds")) {
        auto v = ParseNumber(*s);
        if (!v || *v <= 0 || *v > 1e6) return fail("--seconds 需要一个 0 到 1000000 之间的正数");
        seconds = *v;
    }
    double saveAt = -1;
    if (const std::string* s = arg("--save-at")) {
        auto v = ParseNumber(*s);
        if (!v || *v <= 0 || *v > seconds) return fail("--save-at 需要一个 0 到 --seconds 之间的正数");
        saveAt = *v;
    }
    int 难度 = 0;
    if (const std::string* s = arg("--difficulty")) {
        auto v = ParseInt(*s);
        if (!v || *v < 0 || *v > 10) return fail("--difficulty 需要 0 到 10 之间的整数");
        难度 = *v;
    }
    const bool observe = arg("--observe") != nullptr;
    std::optional<int> choose;
    if (const std::string* s = arg("--player")) {
        choose = ParseInt(*s);
        if (!choose || *choose <= 0) return fail("--player 需要一个正的势力编号");
    }
    if (observe && choose) return fail("--observe 和 --player 不能同时使用");
    std::vector<脚本命令> script;
    if (const std::string* s = arg("--script")) {
        if (observe) return fail("观察者不能执行脚本 (--script 与 --observe 不能同时使用)");
        auto text = ReadFile(fs::path(reinterpret_cast<const char8_t*>(s->c_str())));
        if (!text) return fail("无法读取脚本 " + *s + ": " + text.message());
        auto parsed = 解析战斗脚本(*text);
        if (!parsed) return fail(parsed.message());
        script = std::move(parsed).value();
    }

    if (auto r = Startup(opt, nullptr); !r) return fail(r.message());
    auto map = 读地图(opt);
    if (!map) return fail(map.message());
    const Ref<战役> m = std::move(map).value();

    // The same seed gives the same battle on any day: leaders made during the battle take their ids from
    // the clock, so the clock stands still at a fixed date for the run.
    Clock::SetFixed(DateTime::FromParts(2020, 1, 1));
    struct 复钟 {
        ~复钟() { Clock::Reset(); }
    } clockBack;
    Random::Seed(seed);
    Time::Reset();
    无窗战场 battle;
    全局& o = battle.o();
    battle.挂HUD();
    // The shipped maps share the scene's terrain zones; the test map (0) is laid out without them.
    if (m->id != 0) battle.建场景地形();
    脚本划线 input;
    设置划线输入(&input);
    struct 复原 {
        ~复原() { 设置划线输入(nullptr); }
    } restore;

    const int mode = std::clamp(m->id / 100, 0, 3);
    // Free conquest always lets the player choose, as does a map without a player faction.
    const bool mapChooses = mode == 0 || m->player == 0;
    if (choose && !mapChooses)
        return fail("地图已指定玩家势力 " + std::to_string(m->player) + ", 不能用 --player 选择");
    if (!observe && !choose && mapChooses) return fail("这张地图要选择势力: 请用 --player N 或 --observe");
    if (auto r = battle.开局(m, mode, 难度, observe || choose.has_value()); !r) return fail(r.message());
    if (choose) {
        bool owns = false;
        for (const 城* c : o.listC) owns = owns || c->S->所属 == *choose;
        if (!owns) return fail("势力 " + std::to_string(*choose) + " 在这张地图上没有城市");
        o.选择国家(*choose);
    } else if (observe) {
        o.观察者开局();
    }
    for (const 脚本命令& c : script) {
        for (int id : c.from)
            if (!城::由id(id))
                return fail("脚本第 " + std::to_string(c.line) + " 行: 没有城市 " + std::to_string(id));
        if (!城::由id(c.to))
            return fail("脚本第 " + std::to_string(c.line) + " 行: 没有城市 " + std::to_string(c.to));
    }

    size_t next = 0;
    double t = 0;
    int minute = 1;
    const int64_t frames = static_cast<int64_t>(std::ceil(seconds / kFrame));
    for (int64_t f = 0; f < frames; ++f) {
        while (next < script.size() && script[next].t <= t) {
            const 脚本命令& c = script[next++];
            input.经过.clear();
            for (int id : c.from) input.经过.push_back(城::由id(id));
            input.目标 = 城::由id(c.to);
            const Vec3 press = input.经过.front()->position();
            o.划线操作(press, input.目标->position());
            input.clear经过城();
        }
        battle.帧(kFrame);
        t += kFrame;
        if (saveAt > 0 && t + 1e-6 >= saveAt) {
            saveAt = -1;
            if (auto r = 系统菜单::存档(o); !r) return fail("保存失败：" + r.message());
            if (auto r = 存档::Load(o); !r) return fail("读档失败：" + r.message());
        }
        if (t + 1e-6 >= 60.0 * minute) {
            char hash[20];
            std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(状态哈希(o)));
            out << "t=" << 60 * minute << " hash=" << hash << " cities=" << 城数表(o) << "\n";
            ++minute;
        }
        if (o.success) {
            // A watched battle is won by the faction holding the map, not by the observer.
            const int w = o.player == 0 ? o.判断统一() : o.player;
            out << "winner: " << 势力名(o, w > 0 ? w : o.player) << " at " << 秒(t) << " s\n";
            return 0;
        }
        // Watched or lost: the battle is over once one faction and its allies hold every owned city.
        const int unified = o.player == 0 || o.fail ? o.判断统一() : -1;
        if (unified > 0) {
            out << "winner: " << 势力名(o, unified) << " at " << 秒(t) << " s\n";
            return 0;
        }
        if (o.fail) break;
    }
    out << "no winner at " << 秒(t) << " s\n";
    return 0;
}

}  // namespace

Command BattleCommand() {
    return {"battle",
            "(--map N | --map-file PATH) [--seed S] [--seconds T] [--player N | --observe] [--script FILE] "
            "[--difficulty D] [--save-at T2]",
            "无窗口运行一场战斗, 每个游戏分钟输出状态哈希, 最后输出胜者",
            {{"--map", true},
             {"--map-file", true},
             {"--seed", true},
             {"--seconds", true},
             {"--player", true},
             {"--observe", false},
             {"--script", true},
             {"--difficulty", true},
             {"--save-at", true}},
            RunBattle};
}

}  // namespace fh::app
