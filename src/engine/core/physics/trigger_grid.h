#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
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

// Static colliders stay in their cells until they change; moving ones are placed anew every step.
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
    // What the pair search reads, kept small and together.
    struct PieceHot {
        b2AABB aabb;
        b2Vec2 center;  // world centre of a circle
        b2Vec2 local;   // its centre in the collider's frame
        float radius = 0;
        uint32_t collider = 0;
        ObjectId owner = 0;
        int8_t layer = 0;
        bool circle = true;
        bool used = false;    // belongs to a collider
        bool active = false;  // and that collider is enabled
        bool moving = false;
        // Cells covered.
        int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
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
    bool MayPair(const PieceHot& p, const PieceHot& q) const;
    static uint64_t PairKey(uint32_t a, uint32_t b);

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
    void EnsureMoving() const;
    // The moving items of a cell: begin and end in movingItems_ and movingCell_.
    std::pair<uint32_t, uint32_t> MovingIn(int cell) const;
    template <class F>
    void ForEachPieceIn(const b2AABB& box, F&& f) const;
    uint32_t NextStamp() const;

    Layers layers_;
    GridConfig config_;
    float invCell_ = 0;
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
    // Moving items grouped by cell: movingItems_ holds each item's piece, and a run per cell in use (in
    // the order first met, ending with a mark) where its items begin. A cell is in use this rebuild when
    // its stamp is movingStamp_; cellRun_ is then its run.
    mutable std::vector<uint32_t> movingItems_;
    struct MovingEntry {
        uint32_t run;
        uint32_t item;  // in movingPieces_
    };
    mutable std::vector<MovingEntry> movingEntries_;
    struct MovingRun {
        uint32_t cell;
        uint32_t begin;
    };
    mutable std::vector<MovingRun> movingRuns_{{UINT32_MAX, 0}};
    mutable std::vector<uint32_t> cellStamp_, cellRun_;
    mutable uint32_t movingStamp_ = 0;
    // Static cells holding two items or more, where static pairs can be.
    mutable std::vector<int> staticShared_;
    // Beside the items, what the pair search tests before it reads a piece: a static item's layer, and
    // a moving item's box, cells and identity (moving cells are rebuilt whenever a moving piece changes).
    mutable std::vector<int8_t> staticItemLayers_;
    struct MovingItem {
        b2AABB aabb;
        ObjectId owner;
        uint32_t collider;
        int16_t x0, y0, x1, y1;
        int8_t layer;
    };
    mutable std::vector<MovingItem> movingCell_;
    mutable std::vector<MovingItem> movingCopies_;  // one per moving piece, in movingPieces_ order
    mutable bool staticCellsDirty_ = true;
    mutable bool movingCellsDirty_ = true;
    mutable bool staticPairsDirty_ = true;
    mutable std::vector<uint64_t> staticPairs_;
    mutable uint32_t staticPairsLayers_ = 0;  // the layer matrix's version they were found with

    std::vector<uint32_t> movingAll_;             // the pieces of moving colliders, in index order
    mutable std::vector<uint32_t> movingPieces_;  // the active ones among them: the first movingCount_
    mutable size_t movingCount_ = 0;
    std::vector<uint64_t> movingPairs_;
    // A set of pair keys: open addressing, cleared for each step. No key is all ones (slots stay below
    // ColliderId::kNone).
    class PairSet {
      public:
        void Reset(size_t expected) {
            size_t cap = 64;
            while (cap < 2 * expected) cap <<= 1;
            if (slots_.size() == cap)
                std::fill(slots_.begin(), slots_.end(), kEmpty);
            else
                slots_.assign(cap, kEmpty);
            mask_ = cap - 1;
        }
        // False when the key was there already.
        bool Insert(uint64_t k) {
            for (size_t i = Home(k);; i = (i + 1) & mask_) {
                if (slots_[i] == k) return false;
                if (slots_[i] == kEmpty) {
                    slots_[i] = k;
                    return true;
                }
            }
        }
        bool Contains(uint64_t k) const {
            if (slots_.empty()) return false;
            for (size_t i = Home(k);; i = (i + 1) & mask_) {
                if (slots_[i] == k) return true;
                if (slots_[i] == kEmpty) return false;
            }
        }
        void swap(PairSet& o) noexcept {
            slots_.swap(o.slots_);
            std::swap(mask_, o.mask_);
        }

      private:
        static constexpr uint64_t kEmpty = ~uint64_t{0};
        size_t Home(uint64_t k) const { return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask_; }
        std::vector<uint64_t> slots_;
        size_t mask_ = 0;
    };
    PairSet pairs_;     // this step's overlapping collider pairs
    PairSet previous_;  // last step's
    // Colliders removed or switched off since the last step: their pairs in previous_ no longer count.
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
