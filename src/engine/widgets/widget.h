#pragma once
// The retained widget tree. Screens own their widgets as fields (raw pointers into the tree, which owns
// them); handlers change the widgets' state and tests call them without drawing. Coordinates are screen
// pixels with y down; a widget's rectangle is placed by anchors and a pivot like a UI rectangle.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/vec.h"
#include "engine/widgets/action.h"

namespace fh::widgets {

using Vec2 = fh::Vec2;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Rect Intersect(const Rect& o) const;
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

enum class LayoutAxis { kVertical, kHorizontal };
enum class Align { kStart, kCenter, kEnd };

// Puts the shown children one after another along an axis (a vertical or horizontal layout group).
struct LayoutSpec {
    LayoutAxis axis = LayoutAxis::kVertical;
    float spacing = 0;
    float pad_left = 0, pad_top = 0, pad_right = 0, pad_bottom = 0;
    Align cross_align = Align::kStart;  // where children sit across the axis
    bool stretch_cross = false;         // children take the whole cross size
    bool fit_content = false;           // this widget's size along the axis follows its children
};

class DrawContext;
class Widget;

// Where a pointer event happened and what it is doing.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  // movement since the last event (drags)
};

class Widget {
  public:
    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // --- tree
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    Widget* parent() const { return parent_; }
    std::size_t child_count() const { return children_.size(); }
    Widget* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    // Makes a child of type T, appended last (drawn on top of its siblings).
    template <class T = Widget, class... A>
    T* Add(std::string name, A&&... args) {
        static_assert(std::is_base_of_v<Widget, T>);
        auto owned = std::make_unique<T>(std::move(name), std::forward<A>(args)...);
        T* raw = owned.get();
        Adopt(std::move(owned));
        return raw;
    }
    Widget* Adopt(std::unique_ptr<Widget> child);
    // Moves this widget under another parent, appended last, keeping its own layout values.
    void SetParent(Widget& new_parent);
    // Takes this widget out of the tree and hands it to the caller.
    std::unique_ptr<Widget> Detach();
    // Takes this widget and its children out of the tree at once; they are deleted by the next
    // FlushDestroyed (end of a frame or of an input event), so a handler may destroy its own popup.
    void Destroy();
    bool destroyed() const { return destroyed_; }
    // Removes every child (entries of a list).
    void DestroyChildren();

    // A descendant by child path ("desc/标签/name"); empty segments are skipped.
    Widget* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }
    // The first descendant with this name, depth first.
    Widget* FindDeep(std::string_view name) const;
    std::string Path() const;

    int sibling_index() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // --- shown state: an inactive widget hides its children and keeps its state
    bool active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool ActiveInHierarchy() const;

    // --- rectangle
    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    // One anchor point: the size is the widget's own.
    void SetAnchor(Vec2 anchor) { anchor_min_ = anchor_max_ = anchor; }
    // Two anchors: the size adds to the span of the parent between them.
    void SetAnchors(Vec2 min, Vec2 max) { anchor_min_ = min, anchor_max_ = max; }
    // Fills the parent, optionally inset.
    void Stretch(float inset = 0);
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 pivot) { pivot_ = pivot; }
    // The pivot's offset from the anchor point, in the parent's units.
    Vec2 position() const { return position_; }
    void set_position(Vec2 position) { position_ = position; }
    // The size, or with two anchors the size added to their span.
    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    void set_scale(float s) { scale_ = {s, s}; }

    // The unscaled size after anchoring.
    Vec2 RectSize() const;
    // The rectangle on the screen, scale included.
    Rect ScreenRect() const;
    Vec2 ScreenScale() const;
    // A screen point in this widget's own units, origin at its top-left corner.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    // A screen point relative to this widget's pivot, y up, in its own units (the local coordinates
    // of a UI rectangle).
    Vec2 ScreenToPivotLocal(Vec2 screen) const;
    // This widget's pivot in its parent's pivot coordinates (its local position).
    Vec2 PivotInParent() const;

    // --- fading group: one opacity for this widget and everything under it
    float alpha() const { return alpha_; }
    void set_alpha(float alpha);
    float EffectiveAlpha() const;
    // When false, nothing in this subtree takes the pointer (a group that lets clicks through).
    bool blocks_raycasts() const { return blocks_raycasts_; }
    void set_blocks_raycasts(bool blocks) { blocks_raycasts_ = blocks; }

    // --- pointer
    // Whether this widget itself is found by the hit test; plain groups are not, so the map gets the
    // drags over the empty parts of a screen.
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool target) { raycast_target_ = target; }
    Action<> on_pointer_enter;
    Action<> on_pointer_exit;
    Action<Vec2> on_pointer_down;
    Action<Vec2> on_pointer_up;
    Action<Vec2> on_pointer_click;

    // The input router calls these; controls override them and call the base for the actions.
    virtual void PointerEnter() { on_pointer_enter.Invoke(); }
    virtual void PointerExit() { on_pointer_exit.Invoke(); }
    virtual void PointerDown(const PointerEvent& e) { on_pointer_down.Invoke(e.position); }
    virtual void PointerUp(const PointerEvent& e) { on_pointer_up.Invoke(e.position); }
    virtual void PointerClick(const PointerEvent& e) { on_pointer_click.Invoke(e.position); }
    virtual void Drag(const PointerEvent&) {}
    virtual void Scroll(float /*wheel*/) {}
    // Whether a press on this widget (or a child that does not handle it) is this widget's.
    virtual bool HandlesPress() const;
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    // A press that moved this far becomes a drag for a widget that handles drags.
    static constexpr float kDragThreshold = 8.0f;

    // --- layout group
    const std::optional<LayoutSpec>& layout() const { return layout_; }
    void SetLayout(const LayoutSpec& spec) { layout_ = spec; }
    void ClearLayout() { layout_.reset(); }
    // Places the children of every layout group in this subtree, innermost first, so that a list
    // that fits its content sees its entries' final sizes.
    void RebuildLayout();
    // The size a layout gives this widget when it fits content (labels: their text).
    virtual Vec2 PreferredSize() const { return RectSize(); }

    // --- drawing
    virtual void OnDraw(DrawContext&) {}
    // Drawn over the children (a list's scroll bar).
    virtual void OnDrawOver(DrawContext&) {}
    // A viewport clips its children in drawing and hit tests.
    virtual bool ClipsChildren() const { return false; }

    // Deletes the widgets destroyed so far.
    static void FlushDestroyed();
    // Told of every widget being deleted, so the input router drops its pointers to it.
    using DeleteHook = void (*)(const Widget*);
    static void SetDeleteHook(DeleteHook hook);

  private:
    void PlaceChildren();
    struct Transform {
        Vec2 origin;  // screen position of the local (0, 0)
        Vec2 scale;
    };
    Transform ScreenTransform() const;

    std::string name_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    bool active_ = true;
    bool destroyed_ = false;
    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_;
    Vec2 size_{100, 100};
    Vec2 scale_{1, 1};
    float alpha_ = 1;
    bool blocks_raycasts_ = true;
    bool raycast_target_ = false;
    std::optional<LayoutSpec> layout_;
};

}  // namespace fh::widgets
