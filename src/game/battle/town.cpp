/*
 * Lays out a random town as child objects of its own object: a grid of roads, the blocks between
 * them, and rows of houses inside the blocks. Data runs one way: the road list gives the blocks,
 * the blocks give the rows, and each house tried is checked against the roads and the houses
 * already standing. The road and occupied-area lists are therefore shared state that must be
 * filled in that order. Roads are drawn last, from the same list, and a rebuild first destroys the
 * objects of the previous town.
 */
#include "game/battle/town.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/components.h"
#include "engine/draw/input.h"
#include "engine/draw/view.h"

namespace fh {

namespace {

RandomCityGenerator2D_Fixed::Rect Grown(RandomCityGenerator2D_Fixed::Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

void RandomCityGenerator2D_Fixed::Update(float) {
    const InputState* in = input;
    if (!in && View::Current()) in = &View::Current()->input();
    if (in && in->GetKeyDown(Key::R)) {
        ClearCity();
        GenerateCity();
    }
}

// Clears first, so a direct call replaces the old town instead of piling a second one on it.
// GenerateRoads must come before the blocks and houses, since both DivideCityIntoBlocks and
// CheckOverlap read `roads`.
void RandomCityGenerator2D_Fixed::GenerateCity() {
    ClearCity();
    GenerateRoads();
    for (const Block& b : DivideCityIntoBlocks()) GenerateHousesInBlock(b);
    VisualizeCity();
}

void RandomCityGenerator2D_Fixed::ClearCity() {
    // The references may have gone empty if a child was destroyed elsewhere, so each is resolved
    // before Destroy.
    for (ObjectRef& h : visualHouses)
        if (GameObject* g = h.get()) Destroy(g);
    for (ObjectRef& r : roadObjects)
        if (GameObject* g = r.get()) Destroy(g);
    visualHouses.clear();
    houses.clear();
    occupiedAreas.clear();
    roadObjects.clear();
    roads.clear();
}

void RandomCityGenerator2D_Fixed::GenerateRoads() {
    roads.clear();
    const float W = citySize.x, H = citySize.y, m = roadMargin;
    const int h = rng().Range(2, 5);
    const int v = rng().Range(2, 5);
    for (int i = 0; i < h; ++i) {
        const float lo = m - H / 2, hi = H / 2 - m;
        // Dividing by h + 1 spaces the roads evenly and keeps them off the margin itself. With a
        // height of 100, a margin of 10 and three roads, lo is -40 and hi is 40, so they lie at
        // -20, 0 and 20.
        roads.push_back({true, lo + static_cast<float>(i + 1) / static_cast<float>(h + 1) * (hi - lo),
                         m - W / 2, W / 2 - m});
    }
    for (int j = 0; j < v; ++j) {
        const float lo = m - W / 2, hi = W / 2 - m;
        roads.push_back({false, lo + static_cast<float>(j + 1) / static_cast<float>(v + 1) * (hi - lo),
                         m - H / 2, H / 2 - m});
    }
}

// Cuts the town at the road centre lines and at its outer edges, so h horizontal and v vertical
// roads give (h + 1) * (v + 1) cells before the small ones are dropped. Without roads in both
// directions there are no blocks.
std::vector<RandomCityGenerator2D_Fixed::Block> RandomCityGenerator2D_Fixed::DivideCityIntoBlocks() const {
    std::vector<float> ys, xs;
    for (const Road& r : roads) (r.isHorizontal ? ys : xs).push_back(r.position);
    std::vector<Block> out;
    if (ys.empty() || xs.empty()) return out;
    // Neighbouring entries become the two sides of a block, so they must ascend. A margin over
    // half the town's size makes lo exceed hi in GenerateRoads, and the roads then arrive in
    // descending order.
    std::sort(ys.begin(), ys.end());
    std::sort(xs.begin(), xs.end());
    ys.insert(ys.begin(), -citySize.y / 2);
    ys.push_back(citySize.y / 2);
    xs.insert(xs.begin(), -citySize.x / 2);
    xs.push_back(citySize.x / 2);
    for (size_t i = 0; i + 1 < ys.size(); ++i)
        for (size_t j = 0; j + 1 < xs.size(); ++j) {
            const Block b{xs[j], xs[j + 1], ys[i], ys[i + 1]};
            // A first sieve that leaves out the road width; GenerateHousesInBlock measures again
            // after taking that off.
            if (b.right - b.left > minHouseWidth + 2 * houseToRoadGap &&
                b.top - b.bottom > minHouseHeight + 2 * houseToRoadGap)
                out.push_back(b);
        }
    return out;
}

void RandomCityGenerator2D_Fixed::GenerateHousesInBlock(const Block& b) {
    // Block sides are road centre lines, so half a road and the gap come off each side. With a
    // road width of 4 and a gap of 1, a block from -20 to 0 leaves -17 to -3. Outer sides are
    // inset equally, though no road runs there.
    const float half = roadWidth / 2, gap = houseToRoadGap;
    const float left = b.left + gap + half, right = b.right - gap - half;
    const float bottom = b.bottom + gap + half, top = b.top - gap - half;
    const float w = right - left, h = top - bottom;
    // Negated, so a NaN setting places nothing.
    if (!(w >= minHouseWidth) || !(h >= minHouseHeight)) return;
    // Rows run along the longer side; a square block gets vertical ones.
    if (w > h)
        GenerateHousesHorizontally(left, right, bottom, top);
    else
        GenerateHousesVertically(left, right, bottom, top);
}

namespace {
// Rows that fit across `extent` with `each` per row: none, one, or two. Compared as floats, so a zero
// or negative spacing cannot turn into an out-of-range integer.
int RowCount(float extent, float each) {
    // An extent of 14 with 5 per row gives 2.8, floored to two rows. For a positive extent, a zero
    // spacing divides to infinity and gives two rows, while a negative or NaN one gives none.
    const float r = std::floor(extent / each);
    if (!(r >= 1)) return 0;
    return r < 2 ? 1 : 2;
}
}  // namespace

void RandomCityGenerator2D_Fixed::GenerateHousesHorizontally(float left, float right, float bottom,
                                                             float top) {
    Rows(left, right, bottom, top - bottom, minHouseHeight, true);
}

void RandomCityGenerator2D_Fixed::GenerateHousesVertically(float left, float right, float bottom, float top) {
    Rows(bottom, top, left, right - left, minHouseWidth, false);
}

// Works for both directions: `start` and `end` run along the row, `across` and `extent` over the
// other axis. For vertical rows the former are y values and the latter x values.
void RandomCityGenerator2D_Fixed::Rows(float start, float end, float across, float extent, float smallest,
                                       bool isHorizontal) {
    const int k = RowCount(extent, smallest + houseToHouseGap);
    if (k == 0) return;
    // With an extent of 12 and two rows, s is 4 and the row centres lie 2 and 6 beyond `across`.
    const float s = extent / static_cast<float>(k + 1);
    for (int i = 0; i < k; ++i)
        GenerateHouseRow(start, end, across + s * (static_cast<float>(i) + 0.5f), isHorizontal, i);
}

// Walks from `start` to `end`, drawing a new size at each try. The count begins at zero on each
// call, so maxHousesPerBlock limits one row, and a block with two rows can hold twice that.
int RandomCityGenerator2D_Fixed::GenerateHouseRow(float start, float end, float fixedPos, bool isHorizontal,
                                                  int) {
    int placed = 0;
    while (start < end && placed < maxHousesPerBlock) {
        const float w = rng().Range(minHouseWidth, maxHouseWidth);
        const float h = rng().Range(minHouseHeight, maxHouseHeight);
        const float along = isHorizontal ? w : h;
        const float centre = start + along / 2;
        // The first house that would pass the end closes the row, even if a smaller draw might
        // still fit.
        if (centre + along / 2 > end) break;
        const Rect rect = isHorizontal ? Rect{centre - w / 2, fixedPos - h / 2, w, h}
                                       : Rect{fixedPos - w / 2, centre - h / 2, w, h};
        // A row that cannot move on would retry for ever (a zero minimum size, or a start so large that
        // the step is lost in rounding): it ends there instead.
        float next;
        if (CheckOverlap(rect)) {
            // Moves on by half the smallest house and tries again with a new size, so a blocked
            // spot doesn't end the row.
            next = start + (isHorizontal ? minHouseWidth : minHouseHeight) / 2;
        } else {
            // This also records the footprint in `occupiedAreas`, so the next CheckOverlap already
            // sees this house.
            CreateHouseVisual(isHorizontal ? Vec2{centre, fixedPos} : Vec2{fixedPos, centre}, w, h, false);
            ++placed;
            next = start + along + houseToHouseGap;
        }
        if (!(next > start)) break;
        start = next;
    }
    return placed;
}

bool RandomCityGenerator2D_Fixed::CheckOverlap(const Rect& rect) const {
    for (const Rect& o : occupiedAreas)
        if (rect.Overlaps(o)) return true;
    const float half = roadWidth / 2;
    for (const Road& r : roads) {
        // Roads are stored as centre lines, so the band is rebuilt around them. It is then grown
        // by the gap on all sides, its ends included.
        const Rect band = r.isHorizontal ? Rect{r.start, r.position - half, r.end - r.start, roadWidth}
                                         : Rect{r.position - half, r.start, roadWidth, r.end - r.start};
        if (rect.Overlaps(Grown(band, houseToRoadGap))) return true;
    }
    return false;
}

// `position` is the centre of the house. Nothing is checked here: the caller must have passed the
// same rectangle through CheckOverlap.
GameObject* RandomCityGenerator2D_Fixed::CreateHouseVisual(Vec2 position, float width, float height, bool) {
    GameObject* g = gameObject().AddChild("House");
    g->SetPosition({position.x, position.y, 0});
    SpriteRenderer* s = g->AddComponent<SpriteRenderer>();
    (*s)->shape = gfx::Shape::Rect;
    (*s)->sortingOrder = kHouseOrder;
    if (!houseSprite.empty()) {
        (*s)->image = houseSprite;
        const float r = rng().Range(0.8f, 1.2f);
        const float gr = rng().Range(0.8f, 1.2f);
        const float b = rng().Range(0.8f, 1.2f);
        (*s)->color = {r, gr, b, 1};
    } else if (!houseMaterial.empty()) {
        // Drawn into named values because C++ leaves the evaluation order of function arguments
        // open; drawn inside the call, the same seed could give other colours under another
        // compiler.
        const float h = rng().Range(0.f, 1.f);
        const float sat = rng().Range(0.4f, 0.8f);
        const float v = rng().Range(0.6f, 0.9f);
        (*s)->color = HsvToRgb(h, sat, v);
    } else {
        // The index below relies on Range(0, 4) leaving out 4, so the table size and that bound
        // must change together.
        static constexpr std::array<Color, 4> k色{{
            {0.8f, 0.6f, 0.4f, 1},
            {0.7f, 0.7f, 0.8f, 1},
            {0.8f, 0.8f, 0.7f, 1},
            {0.9f, 0.7f, 0.7f, 1},
        }};
        (*s)->color = k色[static_cast<size_t>(rng().Range(0, 4))];
    }
    g->SetLocalScale({width, height, 1});
    // For example, a house 6 wide and 4 high turned by 90 degrees gets the scale 4 by 6, which
    // again covers 6 by 4 once turned.
    if (rng().Value() > 0.7f) {
        const int quarter = rng().Range(0, 4);
        g->SetLocalRotation(90.f * static_cast<float>(quarter));
        // A quarter turn would swap the house's footprint and lay it over the road or its neighbour: the
        // picture turns, the footprint stays the checked rectangle.
        if (quarter % 2 == 1) g->SetLocalScale({height, width, 1});
    }
    visualHouses.emplace_back(g);
    // Stores the lower-left corner and the unturned size, matching the rectangle that was checked.
    occupiedAreas.push_back({position.x - width / 2, position.y - height / 2, width, height});
    return g;
}

// Draws no random numbers, so changes to the road's look leave the houses of a given seed as they
// were.
void RandomCityGenerator2D_Fixed::VisualizeCity() {
    for (const Road& r : roads) CreateRoadBand(r.start, r.end, r.position, roadWidth, r.isHorizontal);
}

void RandomCityGenerator2D_Fixed::CreateRoadBand(float start, float end, float position, float width,
                                                 bool isHorizontal) {
    const float half = width / 2;
    // The edge lines lie half a width either side of the centre: a road at 10 with width 4 gets
    // lines at 8 and 12.
    for (const float side : {position - half, position + half}) {
        if (isHorizontal)
            CreateRoadLine({start, side}, {end, side});
        else
            CreateRoadLine({side, start}, {side, end});
    }
    // The absolute values keep the sizes positive when a large margin puts `end` before `start`: a
    // town 20 wide with a margin of 15 gives 5 and -5, so the length is 10.
    const float mid = (start + end) / 2, length = std::abs(end - start), across = std::abs(width);
    if (isHorizontal)
        CreateRoadArea({mid, position}, {length, across});
    else
        CreateRoadArea({position, mid}, {across, length});
}

GameObject* RandomCityGenerator2D_Fixed::CreateRoadLine(Vec2 from, Vec2 to) {
    GameObject* g = gameObject().AddChild("RoadLine");
    g->SetPosition({0, 0, -1});
    LineRenderer* l = g->AddComponent<LineRenderer>();
    (*l)->points = {from, to};
    (*l)->width = 0.2f * roadWidth;
    (*l)->startColor = (*l)->endColor = {1, 1, 1, 1};
    (*l)->sortingOrder = kRoadLineOrder;
    // Lines and surfaces share this list, so ClearCity removes both in one loop.
    roadObjects.emplace_back(g);
    return g;
}

GameObject* RandomCityGenerator2D_Fixed::CreateRoadArea(Vec2 center, Vec2 size) {
    GameObject* g = gameObject().AddChild("RoadArea");
    g->SetPosition({center.x, center.y, -1.1f});
    SpriteRenderer* s = g->AddComponent<SpriteRenderer>();
    (*s)->shape = gfx::Shape::Rect;
    (*s)->image = houseSprite;
    (*s)->color = {0.5f, 0.5f, 0.5f, 1};
    (*s)->sortingOrder = kRoadAreaOrder;
    g->SetLocalScale({size.x, size.y, 1});
    roadObjects.emplace_back(g);
    return g;
}

// Reads the current road list, so before a town is generated only the box of the town's bounds
// comes back.
std::vector<RandomCityGenerator2D_Fixed::GizmoBox> RandomCityGenerator2D_Fixed::OnDrawGizmosSelected() const {
    std::vector<GizmoBox> out;
    out.push_back({{0, 0, 0}, {citySize.x, citySize.y, 0.1f}, {0, 0, 1, 1}, true});
    for (const Road& r : roads) {
        const float mid = (r.start + r.end) / 2, length = r.end - r.start;
        if (r.isHorizontal)
            out.push_back({{mid, r.position, 0}, {length, roadWidth, 0.1f}, {0.4f, 0.4f, 0.4f, 0.3f}});
        else
            out.push_back({{r.position, mid, 0}, {roadWidth, length, 0.1f}, {0.4f, 0.4f, 0.4f, 0.3f}});
    }
    return out;
}

void 注册城镇模板() {
    // The check makes repeated calls harmless: the template is registered once.
    if (!Templates::Has("零件/随机城镇"))
        Templates::Register("零件/随机城镇",
                            [](GameObject& g) { g.AddComponent<RandomCityGenerator2D_Fixed>(); });
}

}  // namespace fh
