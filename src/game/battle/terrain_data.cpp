/*
 * Reads the terrain zones from text, checks them and builds them as scene objects. 建场景地形 drives
 * the whole path: the file is read, each line becomes a 地形区, and 建地形块 gives each zone its
 * collider, its rule values and its picture. The reader stops at the first fault, so one bad line
 * means no zone is built. Corners leave it counter-clockwise, which the inside test and the
 * drawing code both rely on.
 */
#include "game/battle/terrain_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/physics/trigger_world.h"
#include "engine/draw/components.h"
#include "game/battle/city.h"
#include "game/battle/map_draw.h"
#include "game/battle/terrain.h"
#include "game/battle/terrain_draw.h"
#include "records/text_tables.h"

namespace fh {

namespace {

// The map's bounds; a zone beyond them could never be reached.
constexpr float kMinX = -38, kMaxX = 38, kMinY = -34.5f, kMaxY = 34;
// Box2D's polygons hold at most eight corners.
constexpr size_t k最多角 = 8;

// The pieces are views into the line, so they are valid only while it is unchanged. A carriage
// return counts as a blank, which lets files with Windows line ends be read.
std::vector<std::string_view> 分词(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole piece must be one finite number: 0.5x fails because characters remain, and inf or nan
// fail the last test.
bool 读数(std::string_view s, float& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Positive when the path o, a, b turns left: (0,0), (1,0), (0,1) gives 1. Zero means the three
// points lie on one line.
float 叉(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

Result<std::vector<地形区>> 读地形数据(std::string_view text, std::string_view fileName) {
    std::vector<地形区> out;
    std::istringstream in{std::string(text)};
    std::string raw;
    int no = 0;
    auto 错 = [&](const std::string& what) {
        return Err(std::string(fileName) + ":" + std::to_string(no) + ": " + what, ErrorCode::invalid);
    };
    while (std::getline(in, raw)) {
        ++no;
        auto t = 分词(raw);
        if (t.empty() || t[0][0] == '#') continue;
        // Four leading fields and at least three corners make seven.
        if (t.size() < 7) return 错("地形应为 种类 概率 损伤 名称 和至少三个角");
        地形区 z;
        // The search starts at 1 because 0 doubles as the mark for a kind that was not found.
        for (size_t k = 1; k < 文字::地形.size(); ++k)
            if (t[0] == 文字::地形[k]) z.terrain = static_cast<int>(k);
        if (z.terrain == 0) return 错("未知的地形种类：" + std::string(t[0]));
        if (!读数(t[1], z.概率) || z.概率 < 0 || z.概率 > 1)
            return 错("概率应在 0 到 1 之间：" + std::string(t[1]));
        if (!读数(t[2], z.损伤) || z.损伤 < 0 || z.损伤 > 10)
            return 错("损伤应在 0 到 10 之间：" + std::string(t[2]));
        // Copied into a string, since t points into raw and the next line overwrites that.
        z.name = std::string(t[3]);
        for (size_t i = 4; i < t.size(); ++i) {
            // Only the first comma splits; a second one stays in the y part and makes 读数 refuse
            // it.
            const size_t comma = t[i].find(',');
            Vec2 p;
            if (comma == std::string_view::npos || !读数(t[i].substr(0, comma), p.x) ||
                !读数(t[i].substr(comma + 1), p.y))
                return 错("角应为 x,y：" + std::string(t[i]));
            if (p.x < kMinX || p.x > kMaxX || p.y < kMinY || p.y > kMaxY)
                return 错("角在地图之外：" + std::string(t[i]));
            z.points.push_back(p);
        }
        if (z.points.size() > k最多角) return 错("一块地形最多八个角，请分成几块");
        // Convex: every turn the same way, and some area.
        const size_t n = z.points.size();
        int sign = 0;
        for (size_t i = 0; i < n; ++i) {
            const float c = 叉(z.points[i], z.points[(i + 1) % n], z.points[(i + 2) % n]);
            // Also catches a corner repeated right after itself, whose cross product is 0.
            if (std::fabs(c) < 1e-6f) return 错("地形 " + z.name + " 有三个角在一条线上");
            const int s = c > 0 ? 1 : -1;
            if (sign != 0 && s != sign) return 错("地形 " + z.name + " 不是凸多边形");
            sign = s;
        }
        float area2 = 0;
        for (size_t i = 0; i < n; ++i)
            area2 += z.points[i].x * z.points[(i + 1) % n].y - z.points[(i + 1) % n].x * z.points[i].y;
        // A star outline turns one way at every corner yet winds twice: its area disagrees with its turns.
        if ((area2 > 0) != (sign > 0)) return 错("地形 " + z.name + " 不是凸多边形");
        // Clockwise input is accepted and turned round, because the tests that follow take the
        // left of every side as inside.
        if (sign < 0) std::reverse(z.points.begin(), z.points.end());
        out.push_back(std::move(z));
    }
    return out;
}

fs::path 地形文件路径() {
    return PackageDataDir() / "terrain.txt";
}

Result<std::vector<地形区>> 读地形文件(const fs::path& path) {
    auto text = ReadFile(path);
    // The reader's error code is kept and only the path is added to the text, so callers can still
    // tell the kinds of failure apart.
    if (!text) return Err("无法读取地形文件 " + path.string() + "：" + text.message(), text.code());
    return 读地形数据(*text, path.string());
}

bool 地形区含(const 地形区& z, Vec2 p) {
    const size_t n = z.points.size();
    if (n < 3) return false;
    // The point must lie to the left of every side or on it, which is right only for convex
    // corners in counter-clockwise order.
    for (size_t i = 0; i < n; ++i)
        if (叉(z.points[i], z.points[(i + 1) % n], p) < 0) return false;
    return true;
}

地形* 建地形块(GameObject* parent, const 地形区& z) {
    Vec2 c;
    for (Vec2 p : z.points) c += p;
    // The object sits at the mean of the corners and the shape is stored relative to it: corners
    // (2,2), (4,2), (4,4), (2,4) give the centre (3,3) and a first local corner of (-1,-1). The
    // max avoids a division by zero for a zone without corners.
    c = c * (1.0f / static_cast<float>(std::max<size_t>(z.points.size(), 1)));
    std::vector<Vec2> local;
    for (Vec2 p : z.points) local.push_back(p - c);
    GameObject* go = GameObject::Create("地形", parent);
    go->SetPosition({c.x, c.y, 0});
    // Without a current trigger world the zone gets no collider but is still created and painted.
    if (physics::TriggerWorld* w = physics::TriggerWorld::Current()) {
        auto* col =
            go->AddComponent<physics::TriggerCollider>(w->layers().Id(k路径层), physics::Motion::Static);
        col->AddPolygon(local);
    }
    地形* t = go->AddComponent<地形>();
    t->terrain = z.terrain;
    t->概率 = z.概率;
    t->损伤 = z.损伤;
    // The shape is local but the seed comes from the map corners, so equal shapes in different
    // places look different, and each zone looks the same every time it is built.
    画地形(*go, z.terrain, local, 地形种子(z.terrain, z.points));
    return t;
}

int 建场景地形(GameObject* parent) {
    auto zones = 读地形文件();
    if (!zones) {
        Log::Error(zones.message());
        return 0;
    }
    for (const 地形区& z : *zones) 建地形块(parent, z);
    return static_cast<int>(zones->size());
}

}  // namespace fh
