#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/physics/layers.h"
#include "engine/core/vec.h"

namespace fh::physics {

// The scene object that owns a collider.
using ObjectId = uint64_t;

using fh::Vec2;

// Static colliders are filed into their cells when they change; moving ones change cells as they move.
enum class Motion : uint8_t { Static, Moving };

struct ColliderId {
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t slot = kNone;
    uint32_t generation = 0;
    bool valid() const { return slot != kNone; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

struct ColliderDef {
    ObjectId owner = 0;
    int layer = 0;
    Motion motion = Motion::Moving;
    Vec2 position{};
    float angle = 0;  // radians, counter-clockwise
    bool enabled = true;
    // Point queries report the highest order first; equal orders put the later collider on top.
    int order = 0;
};

// A begin-overlap between two objects' colliders; a < b.
struct Contact {
    ObjectId a = 0;
    ObjectId b = 0;
    ColliderId colliderA{};
    ColliderId colliderB{};
};

struct Hit {
    ColliderId collider{};
    ObjectId owner = 0;
};

struct RayHit {
    ColliderId collider{};
    ObjectId owner = 0;
    Vec2 point{};
    Vec2 normal{};
    float fraction = 0;  // 0 at the start of the line, 1 at its end; 0 when it starts inside
    float distance = 0;
};

struct GridConfig {
    // Shapes outside the bounds still work: they fall into the border cells.
    Vec2 min{-64, -64};
    Vec2 max{64, 64};
    float cellSize = 2;  // about a city's size
};

// Empty when the shape was taken; otherwise why it was refused (nothing changed).
struct ShapeResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// Trigger colliders in a uniform grid: begin-overlap contacts per step, and point, line and circle queries.
// A collider is one or more convex pieces (circle, box, polygon) moving as one; two colliders touch when
// any of their pieces overlap, touching edges included. Colliders of the same object never touch.
class TriggerGrid {
  public:
    explicit TriggerGrid(GridConfig config = {});  // throws std::invalid_argument for a bad config

    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }

    // A collider without pieces; add them with the calls below. An unknown layer is refused (invalid id).
    ColliderId Add(const ColliderDef& def);
    // Piece coordinates are local to the collider's pose.
    ShapeResult AddCircle(ColliderId id, Vec2 center, float radius);
    ShapeResult AddBox(ColliderId id, Vec2 halfSize, Vec2 center = {}, float angle = 0);
    // A convex polygon of 3 to 8 points in either winding.
    ShapeResult AddPolygon(ColliderId id, std::span<const Vec2> points);

    bool Remove(ColliderId id);
    void RemoveOwner(ObjectId owner);
    // Non-finite values are refused and the old pose stays.
    bool SetPose(ColliderId id, Vec2 position, float angle = 0);
    // A disabled collider touches nothing and is not found by queries; its contacts end, so enabling it
    // again while still overlapping reports them anew.
    bool SetEnabled(ColliderId id, bool enabled) {
        // A sync of every collider each step mostly finds the switch as it was.
        if (id.slot < colliders_.size()) {
            const Collider& c = colliders_[id.slot];
            if (c.alive && c.generation == id.generation && c.enabled == enabled) return true;
        }
        return Switch(id, enabled);
    }
    bool SetLayer(ColliderId id, int layer);

    bool Contains(ColliderId id) const;
    bool Enabled(ColliderId id) const;
    ObjectId Owner(ColliderId id) const;
    int Layer(ColliderId id) const;
    Vec2 Position(ColliderId id) const;
    size_t colliderCount() const { return liveColliders_; }

    // Finds the overlapping pairs and returns the pairs that began since the last step, sorted by the
    // object ids (then by the colliders' creation order).
    std::span<const Contact> Step();
    std::span<const Contact> contacts() const { return begins_; }
    // Whether the two colliders overlapped at the last step.
    bool Touching(ColliderId a, ColliderId b) const;

    // Queries see the current poses, not those of the last step.
    std::optional<Hit> OverlapPoint(Vec2 p, LayerMask mask = kAllLayers) const;
    // Every collider under p, the top one first.
    void OverlapPointAll(Vec2 p, LayerMask mask, std::vector<Hit>& out) const;
    // Every collider the line from..to crosses, one hit per collider, nearest first.
    void LineCast(Vec2 from, Vec2 to, LayerMask mask, std::vector<RayHit>& out) const;
    std::vector<RayHit> LineCast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers) const;
    // Every collider overlapping the circle, ordered by owner id.
    void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Hit>& out) const;
    std::vector<Hit> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers) const;

  private:
    // A collider's pieces: almost always one, held in place so a pose change reads no other memory.
    class PieceList {
      public:
        void clear() {
            n_ = 0;
            more_.clear();
        }
        void push_back(uint32_t p) {
            if (n_ < kInline) {
                inline_[n_] = p;
            } else {
                if (n_ == kInline) more_.assign(inline_, inline_ + kInline);
                more_.push_back(p);
            }
            ++n_;
        }
        const uint32_t* begin() const { return n_ <= kInline ? inline_ : more_.data(); }
        const uint32_t* end() const { return begin() + n_; }

      private:
        static constexpr uint32_t kInline = 2;
        uint32_t inline_[kInline] = {};
        uint32_t n_ = 0;
        std::vector<uint32_t> more_;
    };
    struct Collider {
        // First what a sync of every collider reads each step (lookup, switch, pose), then the rest.
        uint32_t generation = 0;
        int8_t layer = 0;
        Motion motion = Motion::Moving;
        bool enabled = true;
        bool alive = false;
        float angle = 0;
        b2Transform xf;
        PieceList pieces;
        ObjectId owner = 0;
        uint64_t serial = 0;
        int order = 0;
    };
    struct CellBox {
        int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // What the pair search reads, one cache line each: first what every pair test reads, then the shape.
    struct alignas(64) PieceHot {
        b2AABB aabb;
        ObjectId owner = 0;
        uint32_t collider = 0;
        CellBox cells;  // covered
        int8_t layer = 0;
        bool circle = true;
        bool used = false;    // belongs to a collider
        bool active = false;  // and that collider is enabled
        bool moving = false;
        bool listed = false;  // in the moving cells, under `cells`
        b2Vec2 center;        // world centre of a circle
        b2Vec2 local;         // its centre in the collider's frame
        float radius = 0;
    };
    struct PieceShape {
        b2CircleShape circle;
        b2PolygonShape polygon;
    };
    struct CellRange {
        int x0, y0, x1, y1;
    };

    bool Switch(ColliderId id, bool enabled);
    Collider* Get(ColliderId id);
    const Collider* Get(ColliderId id) const;
    ShapeResult AddPiece(ColliderId id, bool circle, const b2CircleShape* c, const b2PolygonShape* poly);
    void Place(uint32_t piece);
    bool Move(PieceHot& h, uint32_t piece, const b2Transform& xf);
    void RefreshPieces(const Collider& c, uint32_t slot);
    void Touch(const Collider& c, bool cellsChanged = true);
    void ForgetPairsOf(uint32_t slot);
    bool Forgotten(uint64_t pair) const;

    int CellX(float x) const;
    int CellY(float y) const;
    CellRange Cells(const b2AABB& box) const;
    int CellIndex(int x, int y) const { return y * nx_ + x; }
    static bool RefCell(const PieceHot& p, const PieceHot& q, int x, int y);
    bool PiecesOverlap(uint32_t p, uint32_t q) const;
    static bool CirclesOverlap(const PieceHot& a, const PieceHot& b);
    static uint64_t PairKey(uint32_t a, uint32_t b);
    // A pair of colliders found overlapping in this step.
    void Overlapping(uint32_t a, uint32_t b);
    void Began(uint64_t pair);

    // The cells a piece covers, copied out so the cell lists are built without rereading the pieces.
    struct CellSpan {
        uint32_t piece;
        int16_t x0, y0, x1, y1;
    };
    // Cell lists of the spans: the entries of cell c are at start[c] .. start[c + 1] of `slots`, each an
    // index into spans, in increasing order.
    void BuildCells(const std::vector<CellSpan>& spans, std::vector<uint32_t>& start,
                    std::vector<uint32_t>& slots) const;
    void SetAngle(Collider& c, float angle);
    void EnsureStaticCells() const;
    void EnsureStaticPairs() const;
    // Keeps a moving piece's cells up to date: listed under its cells while active, under none otherwise.
    void Relist(uint32_t piece, CellBox old);
    void ListIn(int cell, uint32_t piece);
    void UnlistFrom(int cell, uint32_t piece);
    template <class F>
    void ForEachPieceIn(const b2AABB& box, F&& f) const;
    uint32_t NextStamp() const;

    Layers layers_;
    GridConfig config_;
    float invCell_ = 0;
    float lastX_ = 0, lastY_ = 0;  // the last cell's numbers
    int nx_ = 0;
    int ny_ = 0;

    std::vector<Collider> colliders_;
    std::vector<uint32_t> freeColliders_;
    std::vector<PieceHot> hot_;
    std::vector<PieceShape> shapes_;
    std::vector<uint32_t> freePieces_;
    size_t liveColliders_ = 0;
    uint64_t nextSerial_ = 1;

    // Cells as compressed lists: items of cell i are items[start[i] .. start[i + 1]).
    mutable std::vector<uint32_t> staticStart_, staticItems_;
    mutable std::vector<LayerMask> staticCellLayers_;  // the layers present in each static cell
    // Scratch for a rebuild.
    mutable std::vector<CellSpan> spans_;
    mutable std::vector<uint32_t> slots_;
    // The moving pieces of each cell in index order, kept up to date as they move (a troop mostly stays in
    // its cells from one step to the next), and the cells holding any, each cell's place among them in
    // movingUsedAt_.
    // Sorted lists of pieces, one per cell, in blocks of 4, 8, 16... entries of one pool; an emptied
    // cell's block goes back for reuse, so a warm grid allocates nothing as pieces move.
    class CellLists {
      public:
        void Resize(size_t cells) { cells_.assign(cells, {}); }
        std::span<const uint32_t> operator[](size_t cell) const {
            const Cell& c = cells_[cell];
            return {pool_.data() + c.at, c.n};
        }
        // Both return the list's new length.
        uint32_t Insert(size_t cell, uint32_t piece);
        uint32_t Erase(size_t cell, uint32_t piece);

      private:
        struct Cell {
            uint32_t at = 0;
            uint32_t n = 0;
            uint32_t size = 0;  // the block's size class: 4 << (size - 1) entries, 0 for none
        };
        static uint32_t Capacity(uint32_t size) { return 4u << (size - 1); }
        uint32_t Take(uint32_t size);
        std::vector<Cell> cells_;
        std::vector<uint32_t> pool_;
        std::array<std::vector<uint32_t>, 30> free_;  // blocks to reuse, by size class
    };
    CellLists movingCells_;
    struct UsedCell {
        uint32_t cell;
        int16_t x, y;
    };
    std::vector<UsedCell> movingUsed_;
    std::vector<uint32_t> movingUsedAt_;
    // Overlapping static pieces of different objects, each pair once, the lower cell entry first.
    struct PiecePair {
        uint32_t p, q;
    };
    mutable std::vector<PiecePair> staticOverlaps_;
    // Beside the items, what the pair search tests before it reads a piece: a static item's layer.
    mutable std::vector<int8_t> staticItemLayers_;
    mutable bool staticCellsDirty_ = true;
    mutable bool staticPairsDirty_ = true;
    mutable std::vector<uint64_t> staticPairs_;
    mutable uint32_t staticPairsLayers_ = 0;  // the layer matrix's version they were found with

    // The overlapping pairs of recent steps, each with the last step that found it: open addressing, so
    // one probe tells whether a pair was found already this step, at the last step, or not. Pairs the
    // last step did not find are dropped when the table is rebuilt. No key is all ones (slots stay below
    // ColliderId::kNone).
    class PairTable {
      public:
        enum class Seen { ThisStep, LastStep, No };
        void BeginStep() {
            ++step_;
            if (2 * used_ > slots_.size()) Rebuild(step_ - 1);
        }
        // Marks the pair as found at this step.
        Seen Mark(uint64_t k) {
            for (size_t i = Home(k);; i = (i + 1) & mask_) {
                Slot& s = slots_[i];
                if (s.key == k) {
                    const Seen seen =
                        s.step == step_ ? Seen::ThisStep : (s.step + 1 == step_ ? Seen::LastStep : Seen::No);
                    s.step = step_;
                    return seen;
                }
                if (s.key == kEmpty) {
                    s = {k, step_};
                    if (4 * ++used_ > 3 * slots_.size()) Rebuild(step_ - 1);
                    return Seen::No;
                }
            }
        }
        // Whether the last step begun found the pair.
        bool Found(uint64_t k) const {
            for (size_t i = Home(k);; i = (i + 1) & mask_) {
                if (slots_[i].key == k) return slots_[i].step == step_;
                if (slots_[i].key == kEmpty) return false;
            }
        }

      private:
        struct Slot {
            uint64_t key = kEmpty;
            uint64_t step = 0;
        };
        static constexpr uint64_t kEmpty = ~uint64_t{0};
        size_t Home(uint64_t k) const {
            return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
        }
        // Keeps the pairs found since step `from`, with room for as many again.
        void Rebuild(uint64_t from) {
            size_t live = 0;
            for (const Slot& s : slots_) live += s.key != kEmpty && s.step >= from;
            size_t cap = 64;
            while (cap < 3 * live) cap <<= 1;
            // The old slots stay as the spare for the next rebuild, so steps allocate nothing once warm.
            spare_.assign(cap, Slot{});
            spare_.swap(slots_);
            mask_ = cap - 1;
            used_ = live;
            for (const Slot& s : spare_) {
                if (s.key == kEmpty || s.step < from) continue;
                size_t i = Home(s.key);
                while (slots_[i].key != kEmpty) i = (i + 1) & mask_;
                slots_[i] = s;
            }
        }
        std::vector<Slot> slots_ = std::vector<Slot>(64);
        std::vector<Slot> spare_;
        size_t mask_ = 63;
        size_t used_ = 0;
        uint64_t step_ = 0;
    };
    PairTable pairs_;
    // Colliders removed or switched off since the last step: their pairs found at the last step no longer
    // count. A mark per collider slot, and the slots marked.
    std::vector<uint8_t> forgotten_;
    std::vector<uint32_t> forgottenSlots_;
    std::vector<Contact> begins_;

    // Per-query marks, so a piece spread over many cells is looked at once.
    mutable std::vector<uint32_t> pieceStamp_;
    mutable std::vector<uint32_t> colliderStamp_;
    mutable std::vector<uint32_t> colliderHit_;
    mutable uint32_t stamp_ = 0;
    mutable std::vector<Hit> scratch_;
};

// Hands each contact to both objects, the lower id first: deliver(receiver, other, receiverCollider,
// otherCollider). A delivery is skipped when either object is no longer live or either collider was
// removed or disabled by an earlier delivery of the same dispatch.
template <class IsLive, class Deliver>
void DispatchContacts(std::span<const Contact> contacts, const TriggerGrid& grid, IsLive&& isLive,
                      Deliver&& deliver) {
    auto usable = [&](const Contact& c) {
        return grid.Enabled(c.colliderA) && grid.Enabled(c.colliderB) && isLive(c.a) && isLive(c.b);
    };
    for (const Contact& c : contacts) {
        if (usable(c)) deliver(c.a, c.b, c.colliderA, c.colliderB);
        if (usable(c)) deliver(c.b, c.a, c.colliderB, c.colliderA);
    }
}

}  // namespace fh::physics
