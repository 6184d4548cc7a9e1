/*
 * Finds which colliders began to overlap since the last step and answers point, line and circle
 * queries over a uniform grid. Colliders hold pose and switches; their pieces carry copies in hot_
 * for the inner loops. Place and Relist list moving pieces in cells at once, while changes to
 * static ones only set dirty flags, settled by EnsureStaticCells and EnsureStaticPairs before the
 * static lists are read. Step marks overlapping pairs in pairs_ and reports the new ones. Const
 * queries write shared stamps and caches, so two threads must not query one grid at once.
 */
#include "engine/core/physics/trigger_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fh::physics {

namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Edges count: boxes that only touch pass, which the exact tests after it rely on, since they
// accept touching shapes too.
bool AabbOverlap(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
           a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}

// Above 0 when a, b, c turn left, below 0 when they turn right, 0 when they lie on one line.
// (0,0), (1,0), (1,1) gives 1.
float Cross(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return b2Cross(b - a, c - a);
}

// Box2D builds a hull and asserts on degenerate input; check what it would choke on first.
std::string CheckConvex(std::span<const Vec2> pts) {
    // The upper limit also guards AddPolygon, which copies the points into an array of
    // b2_maxPolygonVertices.
    const size_t n = pts.size();
    if (n < 3 || n > b2_maxPolygonVertices) {
        return "a polygon piece needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points, not " +
               std::to_string(n);
    }
    for (Vec2 p : pts) {
        if (!Finite(p)) return "a polygon point is not a finite number";
    }
    const float weld = 2 * b2_linearSlop;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (b2DistanceSquared(ToB2(pts[i]), ToB2(pts[j])) < weld * weld) {
                return "two polygon points are too close together";
            }
        }
    }
    // Either winding is accepted, but all corners must turn the same way. The first corner sets
    // the sign and the others are held to it.
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(ToB2(pts[i]), ToB2(pts[(i + 1) % n]), ToB2(pts[(i + 2) % n]));
        int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
        if (s == 0) return "a polygon has three points on one line";
        if (sign != 0 && s != sign) return "a polygon piece is not convex";
        sign = s;
    }
    // A star traced around twice turns the same way at every corner; its area gives it away.
    float area = 0;
    // The shoelace sum, twice the signed area; only its distance from 0 matters here.
    for (size_t i = 0; i < n; ++i) area += b2Cross(ToB2(pts[i]), ToB2(pts[(i + 1) % n]));
    // The signed turns at the corners add up to one full circle for a simple convex outline. A
    // square makes four turns of 90 degrees, 360 in all, and passes; a five-pointed star makes
    // five of 144 degrees, 720 in all, and is refused.
    float turn = 0;
    for (size_t i = 0; i < n; ++i) {
        b2Vec2 e0 = ToB2(pts[(i + 1) % n]) - ToB2(pts[i]);
        b2Vec2 e1 = ToB2(pts[(i + 2) % n]) - ToB2(pts[(i + 1) % n]);
        turn += std::atan2(b2Cross(e0, e1), b2Dot(e0, e1));
    }
    if (std::fabs(std::fabs(turn) - 2 * b2_pi) > 0.01f || std::fabs(area) < b2_epsilon) {
        return "a polygon piece is not convex";
    }
    return {};
}

}  // namespace

// Throws std::invalid_argument when the bounds or the cell size cannot make a grid. The cell
// counts are worked out and limited as doubles, before the casts to int, because a value too large
// for int must not be cast.
TriggerGrid::TriggerGrid(GridConfig config) : config_(config) {
    const bool ok = Finite(config.min) && Finite(config.max) && std::isfinite(config.cellSize) &&
                    config.cellSize > 0 && config.max.x > config.min.x && config.max.y > config.min.y;
    if (!ok) throw std::invalid_argument("trigger grid: bounds or cell size are not usable");
    // Rounded up so the cells cover the whole width: 10 units with cells of 4 give 2.5, so 3
    // cells, the last reaching past the edge.
    const double cx = std::ceil((double(config.max.x) - config.min.x) / config.cellSize);
    const double cy = std::ceil((double(config.max.y) - config.min.y) / config.cellSize);
    // Cell coordinates are stored as int16_t in pieces and used cells, hence the limit on each
    // side besides the one on the total.
    if (cx * cy > 4'000'000 || cx > INT16_MAX || cy > INT16_MAX)
        throw std::invalid_argument("trigger grid: too many cells for these bounds");
    nx_ = std::max(1, static_cast<int>(cx));
    ny_ = std::max(1, static_cast<int>(cy));
    invCell_ = 1.0f / config.cellSize;
    lastX_ = static_cast<float>(nx_ - 1);
    lastY_ = static_cast<float>(ny_ - 1);
    const size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
    // One entry more than there are cells, so the pieces of cell c are always the range from
    // staticStart_[c] to staticStart_[c + 1], the last cell included.
    staticStart_.assign(cells + 1, 0);
    staticCellLayers_.assign(cells, 0);
    movingCells_.Resize(cells);
    // UINT32_MAX marks a cell that holds no moving piece and so has no place in movingUsed_.
    movingUsedAt_.assign(cells, UINT32_MAX);
}

// Null for an id whose collider is gone, even if its slot has a new tenant: Remove raises the
// generation, so the old id no longer matches. The pointer lasts only until Add grows colliders_.
TriggerGrid::Collider* TriggerGrid::Get(ColliderId id) {
    if (id.slot >= colliders_.size()) return nullptr;
    Collider& c = colliders_[id.slot];
    return c.alive && c.generation == id.generation ? &c : nullptr;
}

const TriggerGrid::Collider* TriggerGrid::Get(ColliderId id) const {
    return const_cast<TriggerGrid*>(this)->Get(id);
}

// Returns a default id when the layer is not registered or the pose is not finite. The collider
// starts without pieces, so no cell or cached pair changes until AddPiece.
ColliderId TriggerGrid::Add(const ColliderDef& def) {
    if (def.layer < 0 || def.layer >= layers_.count()) return {};
    if (!Finite(def.position) || !std::isfinite(def.angle)) return {};
    uint32_t slot;
    // A reused slot keeps the generation Remove left in it, and its forgotten_ mark too if no Step
    // has run since. Pairs of the new collider therefore count as new, not as those of the former
    // tenant.
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
        // These arrays run parallel to colliders_ and must grow with it; 0 is a stamp that
        // NextStamp never hands out.
        colliderStamp_.push_back(0);
        colliderHit_.push_back(0);
        forgotten_.push_back(0);
    }
    Collider& c = colliders_[slot];
    c.owner = def.owner;
    // Serials only grow while slots are reused, so they give the order of creation and break ties
    // in the sorted results.
    c.serial = nextSerial_++;
    c.xf.Set(ToB2(def.position), def.angle);
    c.angle = def.angle;
    c.pieces.clear();
    c.order = def.order;
    c.layer = static_cast<int8_t>(def.layer);
    c.motion = def.motion;
    c.enabled = def.enabled;
    c.alive = true;
    ++liveColliders_;
    return {slot, c.generation};
}

ShapeResult TriggerGrid::AddCircle(ColliderId id, Vec2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius <= 0) {
        return {"a circle needs a finite centre and a radius above 0"};
    }
    b2CircleShape c;
    c.m_p = ToB2(center);
    c.m_radius = radius;
    return AddPiece(id, true, &c, nullptr);
}

ShapeResult TriggerGrid::AddBox(ColliderId id, Vec2 halfSize, Vec2 center, float angle) {
    if (!Finite(halfSize) || !Finite(center) || !std::isfinite(angle) || halfSize.x < b2_linearSlop ||
        halfSize.y < b2_linearSlop) {
        return {"a box needs finite numbers and half sizes of at least " + std::to_string(b2_linearSlop)};
    }
    b2PolygonShape p;
    p.SetAsBox(halfSize.x, halfSize.y, ToB2(center), angle);
    return AddPiece(id, false, nullptr, &p);
}

// Points may come in either winding. CheckConvex has to run first: it keeps the count within pts
// and turns away input that Set would assert on.
ShapeResult TriggerGrid::AddPolygon(ColliderId id, std::span<const Vec2> points) {
    if (std::string why = CheckConvex(points); !why.empty()) return {why};
    b2Vec2 pts[b2_maxPolygonVertices];
    for (size_t i = 0; i < points.size(); ++i) pts[i] = ToB2(points[i]);
    b2PolygonShape p;
    p.Set(pts, static_cast<int32>(points.size()));
    return AddPiece(id, false, nullptr, &p);
}

// Takes a shape already checked by its caller, stores it in a free or new piece and attaches it to
// the collider. Exactly one of c and poly is read, chosen by circle. Success returns a default
// result, an unknown id a message.
ShapeResult TriggerGrid::AddPiece(ColliderId id, bool circle, const b2CircleShape* c,
                                  const b2PolygonShape* poly) {
    Collider* col = Get(id);
    if (!col) return {"no such collider"};
    uint32_t piece;
    if (!freePieces_.empty()) {
        piece = freePieces_.back();
        freePieces_.pop_back();
    } else {
        // hot_, shapes_ and pieceStamp_ share one index and must grow together.
        piece = static_cast<uint32_t>(hot_.size());
        hot_.emplace_back();
        shapes_.emplace_back();
        pieceStamp_.push_back(0);
    }
    PieceShape& s = shapes_[piece];
    if (circle) {
        s.circle = *c;
    } else {
        s.polygon = *poly;
        // No skin: overlaps are exact at the edge.
        s.polygon.m_radius = 0;
    }
    // A reused piece must not keep the state of its former life. Clearing it leaves listed false,
    // so RefreshPieces below enters a moving, enabled piece into its cells afresh.
    hot_[piece] = PieceHot{};
    hot_[piece].circle = circle;
    hot_[piece].used = true;
    if (circle) {
        hot_[piece].local = s.circle.m_p;
        hot_[piece].radius = s.circle.m_radius;
    }
    hot_[piece].collider = id.slot;
    col->pieces.push_back(piece);
    RefreshPieces(*col, id.slot);
    Touch(*col);
    return {};
}

// Returns whether the piece changed cells.
inline bool TriggerGrid::Move(PieceHot& h, uint32_t piece, const b2Transform& xf) {
    if (h.circle) {
        // From the hot copy: the shapes are large and far apart in memory.
        h.center = b2Mul(xf, h.local);
        const b2Vec2 r(h.radius, h.radius);
        h.aabb.lowerBound = h.center - r;
        h.aabb.upperBound = h.center + r;
    } else {
        shapes_[piece].polygon.ComputeAABB(&h.aabb, xf, 0);
    }
    const int x0 = CellX(h.aabb.lowerBound.x), y0 = CellY(h.aabb.lowerBound.y);
    const int x1 = CellX(h.aabb.upperBound.x), y1 = CellY(h.aabb.upperBound.y);
    const CellBox old = h.cells;
    // Each XOR is 0 only when the two numbers are equal, so the OR is 0 only when all four cell
    // bounds stayed the same.
    const int changed = (x0 ^ old.x0) | (y0 ^ old.y0) | (x1 ^ old.x1) | (y1 ^ old.y1);
    h.cells = {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
               static_cast<int16_t>(y1)};
    return changed != 0;
}

// Recomputes a piece's box and cells, then corrects the moving lists if it changed cells or its
// right to be listed changed. Static pieces get new cells here too, but reach their lists in the
// next EnsureStaticCells.
void TriggerGrid::Place(uint32_t piece) {
    PieceHot& h = hot_[piece];
    // Kept before Move overwrites it: Relist needs the cells where the piece is listed now.
    const CellBox old = h.cells;
    const bool moved = Move(h, piece, colliders_[h.collider].xf);
    const bool listed = h.used && h.active && h.moving;
    if (listed != h.listed || (listed && moved)) Relist(piece, old);
}

// Hands out a block of the given size class, a returned one if there is one, else new space at the
// end of the pool. Growing the pool can move it in memory, so blocks are named by index and
// pointers must be taken afterwards.
uint32_t TriggerGrid::CellLists::Take(uint32_t size) {
    std::vector<uint32_t>& free = free_[size];
    if (!free.empty()) {
        const uint32_t at = free.back();
        free.pop_back();
        return at;
    }
    const auto at = static_cast<uint32_t>(pool_.size());
    pool_.resize(pool_.size() + Capacity(size));
    return at;
}

// Adds the piece at its sorted place and returns the new count, so 1 tells the caller that the
// cell was empty. The piece must not be in the list already, as duplicates are not looked for.
uint32_t TriggerGrid::CellLists::Insert(size_t cell, uint32_t piece) {
    Cell& c = cells_[cell];
    if (c.size == 0) {
        c.at = Take(1);
        c.size = 1;
    } else if (c.n == Capacity(c.size)) {
        // A full block is copied to one of the next class and the old one goes back to its own
        // class's free list.
        const uint32_t at = Take(c.size + 1);
        std::copy_n(pool_.begin() + c.at, c.n, pool_.begin() + at);
        free_[c.size].push_back(c.at);
        c.at = at;
        ++c.size;
    }
    // Taken only now, since Take above may have moved the pool.
    uint32_t* first = pool_.data() + c.at;
    uint32_t* last = first + c.n;
    uint32_t* to = std::lower_bound(first, last, piece);
    std::copy_backward(to, last, last + 1);
    *to = piece;
    return ++c.n;
}

// Removes a piece that must be in this list, found by binary search because the list is kept
// ascending. Returns how many remain.
uint32_t TriggerGrid::CellLists::Erase(size_t cell, uint32_t piece) {
    Cell& c = cells_[cell];
    uint32_t* first = pool_.data() + c.at;
    uint32_t* last = first + c.n;
    uint32_t* at = std::lower_bound(first, last, piece);
    std::copy(at + 1, last, at);
    if (--c.n == 0) {
        // An empty list gives its block back, and size 0 makes the next Insert take a new one.
        free_[c.size].push_back(c.at);
        c.size = 0;
    }
    return c.n;
}

void TriggerGrid::ListIn(int cell, uint32_t piece) {
    // A count of 1 means the cell was empty until now, so it joins the cells Step walks.
    // movingUsedAt_ remembers its place there for UnlistFrom.
    if (movingCells_.Insert(static_cast<size_t>(cell), piece) == 1) {
        movingUsedAt_[static_cast<size_t>(cell)] = static_cast<uint32_t>(movingUsed_.size());
        movingUsed_.push_back({static_cast<uint32_t>(cell), static_cast<int16_t>(cell % nx_),
                               static_cast<int16_t>(cell / nx_)});
    }
}

void TriggerGrid::UnlistFrom(int cell, uint32_t piece) {
    if (movingCells_.Erase(static_cast<size_t>(cell), piece) == 0) {
        const uint32_t at = movingUsedAt_[static_cast<size_t>(cell)];
        // The last used cell fills the gap, so removal costs the same wherever the cell stands.
        // With cells 7, 3, 9 in the list, emptying 7 moves 9 to index 0 and leaves 9, 3.
        movingUsedAt_[movingUsed_.back().cell] = at;
        movingUsed_[at] = movingUsed_.back();
        movingUsed_.pop_back();
        // Written last, so it also holds when the emptied cell was itself the last entry and the
        // line that moved the index wrote to it.
        movingUsedAt_[static_cast<size_t>(cell)] = UINT32_MAX;
    }
}

// Only the cells the piece left or entered change.
void TriggerGrid::Relist(uint32_t piece, CellBox old) {
    // `old` must be the cells where the piece stands in the lists; h.cells already holds the new
    // ones. Going from columns 2..3 to 3..4 in one row takes it out of 2, puts it into 4 and
    // leaves 3 alone. When it was not listed, `old` is not read; when it no longer may be, it
    // leaves all its old cells.
    PieceHot& h = hot_[piece];
    const bool wasListed = h.listed;
    const bool listed = h.used && h.active && h.moving;
    auto inside = [](const CellBox& r, int x, int y) {
        return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
    };
    const CellBox now = h.cells;
    if (wasListed) {
        for (int y = old.y0; y <= old.y1; ++y)
            for (int x = old.x0; x <= old.x1; ++x)
                if (!listed || !inside(now, x, y)) UnlistFrom(CellIndex(x, y), piece);
    }
    if (listed) {
        for (int y = now.y0; y <= now.y1; ++y)
            for (int x = now.x0; x <= now.x1; ++x)
                if (!wasListed || !inside(old, x, y)) ListIn(CellIndex(x, y), piece);
    }
    h.listed = listed;
}

// Copies the collider's state into its pieces, which the inner loops read instead of the collider.
// It must run after a change of layer or switch; otherwise pieces go on acting under the old
// values.
void TriggerGrid::RefreshPieces(const Collider& c, uint32_t slot) {
    for (uint32_t p : c.pieces) {
        PieceHot& h = hot_[p];
        h.collider = slot;
        h.owner = c.owner;
        h.layer = c.layer;
        h.active = c.alive && c.enabled;
        h.moving = c.motion == Motion::Moving;
        Place(p);
    }
}

// Marks the static caches for rebuilding. Moving colliders need nothing here because Relist keeps
// their cells current. With cellsChanged false only the pair list is renewed and the costlier
// cells and overlaps stay.
void TriggerGrid::Touch(const Collider& c, bool cellsChanged) {
    if (c.motion == Motion::Static) {
        if (cellsChanged) staticCellsDirty_ = true;
        staticPairsDirty_ = true;
    }
}

// Marked, not erased: a troop switches its probes every frame, and the next step's comparison with the
// last step's pairs reads the marks.
void TriggerGrid::ForgetPairsOf(uint32_t slot) {
    // A slot enters the list once however often it is switched, and Step clears only the listed
    // marks.
    if (forgotten_[slot]) return;
    forgotten_[slot] = 1;
    forgottenSlots_.push_back(slot);
}

bool TriggerGrid::Forgotten(uint64_t pair) const {
    // Undoes PairKey: the lower slot is in the high half, the higher slot in the low half.
    const uint32_t a = static_cast<uint32_t>(pair >> 32), b = static_cast<uint32_t>(pair);
    return forgotten_[a] || forgotten_[b];
}

// Frees the pieces, then the slot. Static cell lists may still name a freed piece, but Touch has
// marked them dirty and they are rebuilt before they are next read. Returns false for an id
// already gone.
bool TriggerGrid::Remove(ColliderId id) {
    Collider* c = Get(id);
    if (!c) return false;
    Touch(*c);
    for (uint32_t p : c->pieces) {
        PieceHot& h = hot_[p];
        // Cleared before Relist, which then sees that the piece may not be listed and takes it out
        // of all its cells.
        h.active = false;
        h.used = false;
        if (h.listed) Relist(p, h.cells);
        freePieces_.push_back(p);
    }
    c->pieces.clear();
    c->alive = false;
    // Makes every id handed out for this collider stale before the slot can be reused.
    ++c->generation;
    freeColliders_.push_back(id.slot);
    --liveColliders_;
    ForgetPairsOf(id.slot);
    return true;
}

// Looks through all slots, since no index by owner is kept. Remove never resizes colliders_, so
// the loop may call it as it goes.
void TriggerGrid::RemoveOwner(ObjectId owner) {
    for (uint32_t slot = 0; slot < colliders_.size(); ++slot) {
        const Collider& c = colliders_[slot];
        if (c.alive && c.owner == owner) Remove({slot, c.generation});
    }
}

// Sets where the collider stands for the next Step; the way between two poses is not swept, so a
// jump over another collider reports nothing. Moving a static collider forces a rebuild of the
// static cells.
bool TriggerGrid::SetPose(ColliderId id, Vec2 position, float angle) {
    Collider* c = Get(id);
    if (!c || !Finite(position) || !std::isfinite(angle)) return false;
    c->xf.p = ToB2(position);
    SetAngle(*c, angle);
    // A pose changes no piece's switch, so a piece is listed as before and only its cells may change.
    for (uint32_t p : c->pieces) {
        PieceHot& h = hot_[p];
        const CellBox old = h.cells;
        if (Move(h, p, c->xf) && h.listed) [[unlikely]]
            Relist(p, old);
    }
    Touch(*c);
    return true;
}

// Troops move without turning; skip the sine and cosine then.
void TriggerGrid::SetAngle(Collider& c, float angle) {
    // An exact comparison is enough, because c.angle always holds the angle that xf.q was last
    // built from.
    if (angle == c.angle) return;
    c.angle = angle;
    c.xf.q.Set(angle);
}

// Switching off forgets the collider's pairs, so off and on again between two steps reports its
// overlaps as new. Setting the state it already has changes nothing and forgets nothing.
bool TriggerGrid::Switch(ColliderId id, bool enabled) {
    Collider* c = Get(id);
    if (!c) return false;
    if (c->enabled == enabled) return true;
    c->enabled = enabled;
    RefreshPieces(*c, id.slot);
    // Static cells keep switched-off pieces, so switching probes on and off costs no rebuild.
    Touch(*c, false);
    if (!enabled) ForgetPairsOf(id.slot);
    return true;
}

bool TriggerGrid::SetLayer(ColliderId id, int layer) {
    Collider* c = Get(id);
    if (!c || layer < 0 || layer >= layers_.count()) return false;
    // Pairs are not forgotten here: one that still collides on the new layer goes on without a
    // second report.
    c->layer = static_cast<int8_t>(layer);
    RefreshPieces(*c, id.slot);
    // The static cells know which layers they hold.
    Touch(*c, true);
    return true;
}

bool TriggerGrid::Contains(ColliderId id) const {
    return Get(id) != nullptr;
}

bool TriggerGrid::Enabled(ColliderId id) const {
    const Collider* c = Get(id);
    return c && c->enabled;
}

ObjectId TriggerGrid::Owner(ColliderId id) const {
    const Collider* c = Get(id);
    return c ? c->owner : 0;
}

int TriggerGrid::Layer(ColliderId id) const {
    const Collider* c = Get(id);
    return c ? c->layer : -1;
}

// An unknown id gives a default Vec2, which could also be a real position; Contains tells them
// apart.
Vec2 TriggerGrid::Position(ColliderId id) const {
    const Collider* c = Get(id);
    return c ? FromB2(c->xf.p) : Vec2{};
}

// Clamped as floats, without branches: below 0 and NaN give 0, and the last cell takes the rest.
inline int TriggerGrid::CellX(float x) const {
    // With min.x 0, cells of 2 and lastX_ 4, x = 5 gives cell 2, x = -3 cell 0 and x = 100 cell 4.
    // Pieces and queries beyond the bounds thus meet in the border cells and are not lost.
    const float f = (x - config_.min.x) * invCell_;
    return static_cast<int>(std::min(f > 0 ? f : 0.0f, lastX_));
}

inline int TriggerGrid::CellY(float y) const {
    const float f = (y - config_.min.y) * invCell_;
    return static_cast<int>(std::min(f > 0 ? f : 0.0f, lastY_));
}

TriggerGrid::CellRange TriggerGrid::Cells(const b2AABB& box) const {
    return {CellX(box.lowerBound.x), CellY(box.lowerBound.y), CellX(box.upperBound.x),
            CellY(box.upperBound.y)};
}

// A pair whose boxes share several cells is taken only in the cell holding the corner of their overlap
// (cell numbers grow with the coordinates, so that corner's cell is the larger of the first cells).
bool TriggerGrid::RefCell(const PieceHot& p, const PieceHot& q, int x, int y) {
    // Columns 2..4 and 3..6 share 3 and 4; the larger first column is 3, so the pair is taken
    // there and skipped in 4.
    return std::max(p.cells.x0, q.cells.x0) == x && std::max(p.cells.y0, q.cells.y0) == y;
}

inline bool TriggerGrid::CirclesOverlap(const PieceHot& a, const PieceHot& b) {
    // Compared as squares to save the root. Touching counts: radii 1 and 2 at distance 3 give 9 <=
    // 9.
    const float r = a.radius + b.radius;
    return b2DistanceSquared(a.center, b.center) <= r * r;
}

// Exact test for two pieces whose boxes already overlap. Circles use the hot copies alone; the
// other cases need the shapes and the colliders' transforms.
bool TriggerGrid::PiecesOverlap(uint32_t p, uint32_t q) const {
    const PieceHot& a = hot_[p];
    const PieceHot& b = hot_[q];
    if (a.circle && b.circle) return CirclesOverlap(a, b);
    const b2Transform& xa = colliders_[a.collider].xf;
    const b2Transform& xb = colliders_[b.collider].xf;
    if (a.circle != b.circle) {
        // Box2D's polygon-circle routine is exact with no polygon skin and far cheaper than GJK.
        b2Manifold m;
        // The routine takes the polygon first, so the arguments change places with the kinds of p
        // and q. It leaves no contact points when the shapes are apart.
        if (a.circle) {
            b2CollidePolygonAndCircle(&m, &shapes_[q].polygon, xb, &shapes_[p].circle, xa);
        } else {
            b2CollidePolygonAndCircle(&m, &shapes_[p].polygon, xa, &shapes_[q].circle, xb);
        }
        return m.pointCount > 0;
    }
    const b2Shape* sa = a.circle ? static_cast<const b2Shape*>(&shapes_[p].circle) : &shapes_[p].polygon;
    const b2Shape* sb = b.circle ? static_cast<const b2Shape*>(&shapes_[q].circle) : &shapes_[q].polygon;
    return b2TestOverlap(sa, 0, sb, 0, xa, xb);
}

uint64_t TriggerGrid::PairKey(uint32_t a, uint32_t b) {
    // Ordered first, so both orders give one key: slots 7 and 3, or 3 and 7, give 3 in the high
    // half and 7 in the low.
    if (a > b) std::swap(a, b);
    return (uint64_t{a} << 32) | b;
}

void TriggerGrid::BuildCells(const std::vector<CellSpan>& spans, std::vector<uint32_t>& start,
                             std::vector<uint32_t>& slots) const {
    // Take three cells, span 0 over cells 0 and 1, span 1 over cell 1. The counts 1, 2, 0, 0 sum
    // to 1, 3, 3, 3; filling backwards leaves start as 0, 1, 3, 3 and slots as 0, 0, 1. Cell 1 is
    // then slots 1 and 2, holding spans 0 and 1, and cell 2 is empty. slots holds span numbers,
    // not pieces.
    std::fill(start.begin(), start.end(), 0);
    // Count each cell, sum so that start[c] is the end of cell c, then fill from the last span back:
    // each start steps down to its cell's beginning and every cell comes out in increasing order.
    // start[cells] stays the total.
    for (const CellSpan& h : spans) {
        for (int y = h.y0; y <= h.y1; ++y) {
            for (int x = h.x0; x <= h.x1; ++x) ++start[static_cast<size_t>(CellIndex(x, y))];
        }
    }
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    slots.resize(start.back());
    for (uint32_t k = static_cast<uint32_t>(spans.size()); k-- > 0;) {
        const CellSpan& h = spans[k];
        for (int y = h.y0; y <= h.y1; ++y) {
            for (int x = h.x0; x <= h.x1; ++x) slots[--start[static_cast<size_t>(CellIndex(x, y))]] = k;
        }
    }
}

// Rebuilds the static cell lists, their layer masks and the overlaps between static pieces, if
// anything static changed. Several changes before the next Step or query cost one rebuild.
void TriggerGrid::EnsureStaticCells() const {
    if (!staticCellsDirty_) return;
    spans_.clear();
    for (uint32_t p = 0; p < hot_.size(); ++p) {
        const PieceHot& h = hot_[p];
        // Switched-off pieces are taken in as well, so whoever reads the lists must check active.
        // Going by piece index keeps each cell's list ascending.
        if (h.used && !h.moving) spans_.push_back({p, h.cells.x0, h.cells.y0, h.cells.x1, h.cells.y1});
    }
    BuildCells(spans_, staticStart_, slots_);
    staticItems_.resize(slots_.size());
    staticItemLayers_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        staticItems_[i] = spans_[slots_[i]].piece;
        // Layers lie beside the items so that Step can pass over an unseen one without loading its
        // piece.
        staticItemLayers_[i] = hot_[staticItems_[i]].layer;
    }
    staticOverlaps_.clear();
    for (size_t cell = 0; cell < staticCellLayers_.size(); ++cell) {
        const uint32_t b = staticStart_[cell], e = staticStart_[cell + 1];
        LayerMask m = 0;
        for (uint32_t i = b; i < e; ++i) m |= Layers::Bit(staticItemLayers_[i]);
        staticCellLayers_[cell] = m;
        // The shapes stay put until the cells are rebuilt, so their overlaps are found here once; switches
        // and the layer matrix are applied to them when the pairs are wanted.
        const int x = static_cast<int>(cell) % nx_, y = static_cast<int>(cell) / nx_;
        for (uint32_t i = b; i < e; ++i) {
            const uint32_t p = staticItems_[i];
            for (uint32_t j = i + 1; j < e; ++j) {
                const uint32_t q = staticItems_[j];
                const PieceHot& a = hot_[p];
                const PieceHot& o = hot_[q];
                if (a.owner != o.owner && AabbOverlap(a.aabb, o.aabb) && RefCell(a, o, x, y) &&
                    PiecesOverlap(p, q))
                    staticOverlaps_.push_back({p, q});
            }
        }
    }
    staticCellsDirty_ = false;
    // The pair list was drawn from the old overlaps, so it must be made again.
    staticPairsDirty_ = true;
}

// Filters the stored overlaps by switches and layer matrix. The matrix has no link back to the
// grid, so a change there is noticed by its version.
void TriggerGrid::EnsureStaticPairs() const {
    EnsureStaticCells();
    if (!staticPairsDirty_ && staticPairsLayers_ == layers_.version()) return;
    staticPairsLayers_ = layers_.version();
    staticPairs_.clear();
    for (const auto [p, q] : staticOverlaps_) {
        const PieceHot& a = hot_[p];
        const PieceHot& o = hot_[q];
        if (a.active && o.active && layers_.Collides(a.layer, o.layer))
            staticPairs_.push_back(PairKey(a.collider, o.collider));
    }
    // Colliders with several pieces can overlap more than once; sorting brings equal keys together
    // for unique to drop.
    std::sort(staticPairs_.begin(), staticPairs_.end());
    staticPairs_.erase(std::unique(staticPairs_.begin(), staticPairs_.end()), staticPairs_.end());
    staticPairsDirty_ = false;
}

// The pair goes into the table, which drops repeats and answers the next step's "was it touching"; only
// the pairs that began are sorted (in Step), so the pairs may come in any order.
inline void TriggerGrid::Overlapping(uint32_t a, uint32_t b) {
    const uint64_t k = PairKey(a, b);
    // Marked even when nothing began: a pair left unmarked in this step would look new in the
    // next. The forgotten check is tied to LastStep so that a repeat within one step is not
    // reported again.
    const PairTable::Seen seen = pairs_.Mark(k);
    if (seen == PairTable::Seen::No ||
        (seen == PairTable::Seen::LastStep && !forgottenSlots_.empty() && Forgotten(k))) [[unlikely]]
        Began(k);
}

void TriggerGrid::Began(uint64_t k) {
    const uint32_t sa = static_cast<uint32_t>(k >> 32), sb = static_cast<uint32_t>(k);
    const Collider& ca = colliders_[sa];
    const Collider& cb = colliders_[sb];
    Contact c{ca.owner, cb.owner, {sa, ca.generation}, {sb, cb.generation}};
    // The lower owner comes first and its collider moves with it. Owner 9 in slot 1 against owner
    // 4 in slot 2 is reported as a = 4 with slot 2, b = 9 with slot 1.
    if (c.a > c.b || (c.a == c.b && ca.serial > cb.serial)) {
        std::swap(c.a, c.b);
        std::swap(c.colliderA, c.colliderB);
    }
    begins_.push_back(c);
}

// Returns the pairs that overlap now but did not at the last step, or were forgotten since. Pairs
// that ended are not reported. The span points into begins_ and is good until the next Step.
std::span<const Contact> TriggerGrid::Step() {
    // Comes first: it also rebuilds the static cells that the loop below reads.
    EnsureStaticPairs();
    begins_.clear();
    pairs_.BeginStep();
    // Static pairs are marked in each step although they seldom change, or they would begin again.
    for (const uint64_t k : staticPairs_)
        Overlapping(static_cast<uint32_t>(k >> 32), static_cast<uint32_t>(k));
    // Cell by cell, each with its moving pieces in index order: a pair of moving pieces comes once per
    // cell with the lower piece first, as PiecesOverlap always took it, and is kept in the cell of its
    // corner only. Every listed piece is active; a collider has one owner, so other owners mean other
    // colliders.
    for (const UsedCell& used : movingUsed_) {
        const uint32_t cell = used.cell;
        const std::span<const uint32_t> items = movingCells_[cell];
        const int x = used.x, y = used.y;
        const size_t n = items.size();
        // Cells of only unseen layers (terrain, probes) are passed without reading their pieces.
        if (const LayerMask here = staticCellLayers_[cell]) {
            const uint32_t sb = staticStart_[cell], se = staticStart_[cell + 1];
            for (const uint32_t p : items) {
                const PieceHot& h = hot_[p];
                const LayerMask sees = layers_.Sees(h.layer);
                // One mask test settles the whole cell for this piece when it sees none of the
                // layers here.
                if (!(here & sees)) continue;
                for (uint32_t i = sb; i < se; ++i) {
                    if (!((sees >> staticItemLayers_[i]) & 1u)) continue;
                    const uint32_t q = staticItems_[i];
                    const PieceHot& o = hot_[q];
                    // active is checked because static lists keep switched-off pieces; moving
                    // lists hold none.
                    if (AabbOverlap(h.aabb, o.aabb) && RefCell(h, o, x, y) && o.active &&
                        o.owner != h.owner &&
                        (h.circle && o.circle ? CirclesOverlap(h, o) : PiecesOverlap(p, q))) {
                        Overlapping(h.collider, o.collider);
                    }
                }
            }
        }
        // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
        for (size_t i = 0; i + 1 < n; ++i) {
            const PieceHot& h = hot_[items[i]];
            const b2AABB box = h.aabb;
            const ObjectId owner = h.owner;
            const LayerMask sees = layers_.Sees(h.layer);
            // Both boxes reach this cell, so its corner is here unless both came in from the left or both
            // from below; a piece starting here takes every pair.
            const bool left = h.cells.x0 == x, below = h.cells.y0 == y;
            // Same rule as RefCell, cheaper because both pieces are known to reach this cell. In
            // one row, pieces on columns 2..4 and 3..5 meet in 3 and 4: in 3 the second one
            // starts, so the pair is taken; in 4 neither starts and it is skipped. Asking only
            // what h sees is enough, since SetCollides keeps the matrix symmetric.
            const bool home = left && below;
            for (size_t k = i + 1; k < n; ++k) {
                const PieceHot& o = hot_[items[k]];
                // Most often failed first: crowds overlap, and a pair reaching over several cells is
                // seen in each.
                if (!AabbOverlap(box, o.aabb) ||
                    (!home && !((left || o.cells.x0 == x) && (below || o.cells.y0 == y))) ||
                    o.owner == owner || !((sees >> o.layer) & 1u))
                    continue;
                // Troops are circles: their test needs nothing beyond the two lines at hand.
                if (h.circle && o.circle ? CirclesOverlap(h, o) : PiecesOverlap(items[i], items[k]))
                    Overlapping(h.collider, o.collider);
            }
        }
    }
    // Owners first, then order of creation, so the result does not depend on the order of cells or
    // on slot reuse.
    std::sort(begins_.begin(), begins_.end(), [this](const Contact& l, const Contact& r) {
        if (l.a != r.a) return l.a < r.a;
        if (l.b != r.b) return l.b < r.b;
        const uint64_t la = colliders_[l.colliderA.slot].serial, ra = colliders_[r.colliderA.slot].serial;
        if (la != ra) return la < ra;
        return colliders_[l.colliderB.slot].serial < colliders_[r.colliderB.slot].serial;
    });
    // Cleared only after all pairs were compared, as Overlapping reads the marks throughout the
    // step.
    for (uint32_t slot : forgottenSlots_) forgotten_[slot] = 0;
    forgottenSlots_.clear();
    return begins_;
}

// Answers from the last Step, not from the present poses: a collider moved since then still counts
// as before. Switching off or removing either one ends it at once through the forgotten marks.
bool TriggerGrid::Touching(ColliderId a, ColliderId b) const {
    if (!Get(a) || !Get(b)) return false;
    const uint64_t k = PairKey(a.slot, b.slot);
    return !Forgotten(k) && pairs_.Found(k);
}

// A new number for each query makes all earlier visit marks void without clearing them. After
// 4294967295 the counter wraps to 0; the arrays are then zeroed and counting restarts at 1, so
// that no old mark can match.
uint32_t TriggerGrid::NextStamp() const {
    if (++stamp_ == 0) {
        std::fill(pieceStamp_.begin(), pieceStamp_.end(), 0);
        std::fill(colliderStamp_.begin(), colliderStamp_.end(), 0);
        stamp_ = 1;
    }
    return stamp_;
}

template <class F>
void TriggerGrid::ForEachPieceIn(const b2AABB& box, F&& f) const {
    // Calls f once for each active piece whose box meets `box`, even if it lies in several cells.
    // Layers are left to f. f must not start another query on this grid: that would stamp the
    // pieces anew and they could be visited twice.
    EnsureStaticCells();
    const uint32_t stamp = NextStamp();
    const CellRange r = Cells(box);
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const int cell = CellIndex(x, y);
            auto visit = [&](uint32_t p) {
                if (pieceStamp_[p] == stamp) return;
                pieceStamp_[p] = stamp;
                if (hot_[p].active && AabbOverlap(hot_[p].aabb, box)) f(p, stamp);
            };
            for (uint32_t i = staticStart_[cell], e = staticStart_[cell + 1]; i < e; ++i)
                visit(staticItems_[i]);
            for (const uint32_t p : movingCells_[static_cast<size_t>(cell)]) visit(p);
        }
    }
}

// Lists each collider under the point once, highest order first and the newest first among equals.
// A point that is not finite gives an empty list.
void TriggerGrid::OverlapPointAll(Vec2 p, LayerMask mask, std::vector<Hit>& out) const {
    out.clear();
    if (!Finite(p)) return;
    const b2Vec2 bp = ToB2(p);
    // A box of no size still covers the one cell the point falls in.
    ForEachPieceIn(b2AABB{bp, bp}, [&](uint32_t piece, uint32_t stamp) {
        const PieceHot& h = hot_[piece];
        if (!((mask >> h.layer) & 1u) || colliderStamp_[h.collider] == stamp) return;
        const Collider& c = colliders_[h.collider];
        const bool inside = h.circle ? b2DistanceSquared(h.center, bp) <= h.radius * h.radius
                                     : shapes_[piece].polygon.TestPoint(c.xf, bp);
        if (!inside) return;
        // Stamped only on a hit, so after a miss the collider's other pieces are still tried.
        colliderStamp_[h.collider] = stamp;
        out.push_back({{h.collider, c.generation}, c.owner});
    });
    std::sort(out.begin(), out.end(), [this](const Hit& l, const Hit& r) {
        const Collider& a = colliders_[l.collider.slot];
        const Collider& b = colliders_[r.collider.slot];
        if (a.order != b.order) return a.order > b.order;
        return a.serial > b.serial;
    });
}

std::optional<Hit> TriggerGrid::OverlapPoint(Vec2 p, LayerMask mask) const {
    // scratch_ keeps its memory between calls. The whole list is found and sorted, then its first
    // entry, the topmost collider, is returned.
    OverlapPointAll(p, mask, scratch_);
    if (scratch_.empty()) return std::nullopt;
    return scratch_.front();
}

// Gives one hit per collider, the nearest along the line, sorted by distance from `from`. All
// cells in the line's bounding box are searched, so a long diagonal costs far more than a level
// line.
void TriggerGrid::LineCast(Vec2 from, Vec2 to, LayerMask mask, std::vector<RayHit>& out) const {
    out.clear();
    if (!Finite(from) || !Finite(to)) return;
    const b2Vec2 a = ToB2(from), b = ToB2(to);
    const float length = b2Distance(a, b);
    b2AABB box{b2Min(a, b), b2Max(a, b)};
    // The 1 limits the ray to the segment, so fractions run from 0 at `from` to 1 at `to`.
    b2RayCastInput input{a, b, 1.0f};
    ForEachPieceIn(box, [&](uint32_t piece, uint32_t stamp) {
        const PieceHot& h = hot_[piece];
        if (!((mask >> h.layer) & 1u)) return;
        const Collider& c = colliders_[h.collider];
        const b2Shape& shape =
            h.circle ? static_cast<const b2Shape&>(shapes_[piece].circle) : shapes_[piece].polygon;
        // Filled in as a hit at the very start; the ray cast below replaces these values unless
        // the line begins inside.
        RayHit hit{{h.collider, c.generation}, c.owner, from, {}, 0, 0};
        if (shape.TestPoint(c.xf, a)) {
            // Starting inside counts as a hit at the start, facing back along the line.
            b2Vec2 n = a - b;
            // A line of no length has no direction, so its normal stays as it was set.
            if (n.Normalize() > 0) hit.normal = FromB2(n);
        } else {
            b2RayCastOutput o;
            if (!shape.RayCast(&o, input, c.xf, 0)) return;
            // From (0,0) to (10,0) with a side at x = 4, the fraction is 0.4, the point (4,0) and
            // the distance 4.
            hit.fraction = o.fraction;
            hit.point = FromB2(a + o.fraction * (b - a));
            hit.normal = FromB2(o.normal);
            hit.distance = o.fraction * length;
        }
        if (colliderStamp_[h.collider] == stamp) {
            // Another piece of this collider was hit already: keep the nearer.
            RayHit& prev = out[colliderHit_[h.collider]];
            if (hit.fraction < prev.fraction) prev = hit;
            return;
        }
        colliderStamp_[h.collider] = stamp;
        // The index is good only while the stamp matches and out is not yet sorted; both hold
        // until the last piece has been visited.
        colliderHit_[h.collider] = static_cast<uint32_t>(out.size());
        out.push_back(hit);
    });
    std::sort(out.begin(), out.end(), [this](const RayHit& l, const RayHit& r) {
        if (l.fraction != r.fraction) return l.fraction < r.fraction;
        return colliders_[l.collider.slot].serial < colliders_[r.collider.slot].serial;
    });
}

std::vector<RayHit> TriggerGrid::LineCast(Vec2 from, Vec2 to, LayerMask mask) const {
    std::vector<RayHit> out;
    LineCast(from, to, mask, out);
    return out;
}

// Lists each collider the circle touches once, by owner and then by order of creation, unlike the
// top-first order of the point query. Radius 0 is allowed and tests a single point; a negative one
// gives an empty list.
void TriggerGrid::OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Hit>& out) const {
    out.clear();
    if (!Finite(center) || !std::isfinite(radius) || radius < 0) return;
    b2CircleShape probe;
    probe.m_p = ToB2(center);
    probe.m_radius = radius;
    // The probe is already in world coordinates, so it needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    const b2Vec2 r(radius, radius);
    ForEachPieceIn(b2AABB{probe.m_p - r, probe.m_p + r}, [&](uint32_t piece, uint32_t stamp) {
        const PieceHot& h = hot_[piece];
        if (!((mask >> h.layer) & 1u) || colliderStamp_[h.collider] == stamp) return;
        const Collider& c = colliders_[h.collider];
        bool hit;
        if (h.circle) {
            const float rr = h.radius + radius;
            hit = b2DistanceSquared(h.center, probe.m_p) <= rr * rr;
        } else {
            hit = b2TestOverlap(&shapes_[piece].polygon, 0, &probe, 0, c.xf, identity);
        }
        if (!hit) return;
        colliderStamp_[h.collider] = stamp;
        out.push_back({{h.collider, c.generation}, c.owner});
    });
    std::sort(out.begin(), out.end(), [this](const Hit& l, const Hit& r) {
        if (l.owner != r.owner) return l.owner < r.owner;
        return colliders_[l.collider.slot].serial < colliders_[r.collider.slot].serial;
    });
}

std::vector<Hit> TriggerGrid::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
    std::vector<Hit> out;
    OverlapCircle(center, radius, mask, out);
    return out;
}

}  // namespace fh::physics
