/*
 * Keeps a tree of widgets in which each parent owns its children through unique_ptr and children
 * point back with a raw parent_. Nothing geometric is cached: size, scale and opacity are worked
 * out on each query by walking up to the root, so a change to a parent shows in the next call.
 * RebuildLayout is the step that writes geometry, setting the anchors, sizes and positions that
 * those queries then read. Destroy parks a subtree in a process-wide graveyard, and FlushDestroyed
 * deletes it later, telling the delete hook of each widget.
 */
#include "engine/widgets/widget.h"

#include <algorithm>

namespace fh::widgets {
namespace {

Widget::DeleteHook g_delete_hook = nullptr;

std::vector<std::unique_ptr<Widget>>& Graveyard() {
    static std::vector<std::unique_ptr<Widget>> graveyard;
    return graveyard;
}

}  // namespace

// Rectangles that don't overlap give zero width or height, never a negative one: x 0..10 against x
// 20..25 gives l = 20, r = 10, w = 0, and Contains is then false for every point.
Rect Rect::Intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

Widget::Widget(std::string name) : name_(std::move(name)) {}

Widget::~Widget() {
    // The derived part is already gone here, so the hook should use the pointer only as an
    // identity. The children are still alive: they are members, destroyed after this body, so a
    // parent is reported before its children.
    if (g_delete_hook) g_delete_hook(this);
}

void Widget::SetDeleteHook(DeleteHook hook) {
    g_delete_hook = hook;
}

Widget* Widget::Adopt(std::unique_ptr<Widget> child) {
    if (!child) return nullptr;
    if (child->parent_) {
        // Already in a tree: treat as a move.
        Widget* raw = child.release();
        // SetParent takes ownership out of the old parent's list; a second unique_ptr to the same
        // widget would delete it twice.
        raw->SetParent(*this);
        return raw;
    }
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

void Widget::SetParent(Widget& new_parent) {
    // The walk starts at new_parent itself, so moving a widget under itself or under a descendant
    // is silently ignored.
    for (const Widget* p = &new_parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    if (parent_ == &new_parent) {
        SetAsLastSibling();
        return;
    }
    std::unique_ptr<Widget> self = Detach();
    // A widget without a parent is owned elsewhere and can't be taken over here, so the call
    // changes nothing.
    if (!self) return;
    self->parent_ = &new_parent;
    new_parent.children_.push_back(std::move(self));
}

std::unique_ptr<Widget> Widget::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    // Ownership must leave the slot before the erase, which would otherwise delete this widget in
    // the middle of its own method.
    std::unique_ptr<Widget> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Widget::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    std::unique_ptr<Widget> self = Detach();
    // A widget without a parent is owned by whoever holds it (a root or a test). The others are
    // deleted later: the handler that destroyed a popup may be running on one of its buttons.
    if (self) Graveyard().push_back(std::move(self));
}

// Destroy erases the child from children_, which would invalidate an iterator, hence the loop on
// the last element.
void Widget::DestroyChildren() {
    while (!children_.empty()) children_.back()->Destroy();
}

// Duplicate names resolve to the first sibling with no backtracking: if only the second "row"
// holds "x", "row/x" gives null. A path with no real segment ("" or "/") also gives null, not this
// widget.
Widget* Widget::Find(std::string_view path) const {
    const Widget* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // npos + 1 wraps to 0, so without the special case the last segment would be looked up
        // again under the widget just found.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Widget* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Widget*>(at);
}

// A child's whole subtree is searched before its next sibling, so a nested match can win over a
// direct child further on.
Widget* Widget::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Widget* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

// The root's name is included unless it is empty, while Find starts below the widget it is called
// on.
std::string Widget::Path() const {
    if (!parent_) return name_;
    const std::string above = parent_->Path();
    return above.empty() ? name_ : above + "/" + name_;
}

int Widget::sibling_index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Widget::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = sibling_index();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The target is the final position, so it needs no adjustment after the erase: moving B to 3
    // in A B C D leaves A C D, and inserting at 3 gives A C D B.
    const int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    std::unique_ptr<Widget> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

bool Widget::ActiveInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->active_ || w->destroyed_) return false;
    return true;
}

void Widget::Stretch(float inset) {
    anchor_min_ = {0, 0};
    anchor_max_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    position_ = {0, 0};
    // With two anchors the size adds to the span: an inset of 10 in a 200 wide parent gives 200 -
    // 20 = 180, and the centred pivot leaves 10 on each side.
    size_ = {-2 * inset, -2 * inset};
}

Vec2 Widget::RectSize() const {
    if (!parent_) return size_;
    const Vec2 ps = parent_->RectSize();
    return {(anchor_max_.x - anchor_min_.x) * ps.x + size_.x,
            (anchor_max_.y - anchor_min_.y) * ps.y + size_.y};
}

Widget::Transform Widget::ScreenTransform() const {
    // For a root, position_ is the top-left corner itself; anchors and pivot play no part.
    if (!parent_) return {position_, scale_};
    const Transform p = parent_->ScreenTransform();
    const Vec2 ps = parent_->RectSize();
    const Vec2 rs = RectSize();
    // The pivot's place in the parent: the anchor point (between the two anchors, by the pivot) plus
    // the offset.
    const Vec2 pivot_at{ps.x * (anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x) + position_.x,
                        ps.y * (anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y) + position_.y};
    // Using the scaled size keeps the pivot fixed while scaling: with the pivot at 210, centred,
    // and a width of 100, the left edge is 160 at scale 1 and 110 at scale 2.
    const Vec2 top_left{pivot_at.x - pivot_.x * rs.x * scale_.x, pivot_at.y - pivot_.y * rs.y * scale_.y};
    return {{p.origin.x + p.scale.x * top_left.x, p.origin.y + p.scale.y * top_left.y},
            {p.scale.x * scale_.x, p.scale.y * scale_.y}};
}

Rect Widget::ScreenRect() const {
    const Transform t = ScreenTransform();
    const Vec2 rs = RectSize();
    Rect r{t.origin.x, t.origin.y, rs.x * t.scale.x, rs.y * t.scale.y};
    // A negative scale mirrors the widget; keep the rectangle's size positive.
    if (r.w < 0) r.x += r.w, r.w = -r.w;
    if (r.h < 0) r.y += r.h, r.h = -r.h;
    return r;
}

Vec2 Widget::ScreenScale() const {
    return ScreenTransform().scale;
}

Vec2 Widget::ScreenToLocal(Vec2 screen) const {
    const Transform t = ScreenTransform();
    // An axis scaled to zero has no inverse, so it reports 0 instead of dividing by zero.
    return {t.scale.x != 0 ? (screen.x - t.origin.x) / t.scale.x : 0,
            t.scale.y != 0 ? (screen.y - t.origin.y) / t.scale.y : 0};
}

Vec2 Widget::LocalToScreen(Vec2 local) const {
    const Transform t = ScreenTransform();
    return {t.origin.x + local.x * t.scale.x, t.origin.y + local.y * t.scale.y};
}

Vec2 Widget::ScreenToPivotLocal(Vec2 screen) const {
    const Vec2 local = ScreenToLocal(screen);
    const Vec2 rs = RectSize();
    // The y term is reversed to point up: pivot 0.5, height 100 and a local y of 20 give 30 above
    // the pivot.
    return {local.x - pivot_.x * rs.x, pivot_.y * rs.y - local.y};
}

Vec2 Widget::PivotInParent() const {
    const Vec2 rs = RectSize();
    const Vec2 at = LocalToScreen({pivot_.x * rs.x, pivot_.y * rs.y});
    return parent_ ? parent_->ScreenToPivotLocal(at) : at;
}

void Widget::set_alpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float Widget::EffectiveAlpha() const {
    float a = 1;
    for (const Widget* w = this; w; w = w->parent_) a *= w->alpha_;
    return a;
}

bool Widget::HandlesPress() const {
    return !on_pointer_down.empty() || !on_pointer_up.empty() || !on_pointer_click.empty();
}

void Widget::RebuildLayout() {
    // Children go first because PlaceChildren reads their sizes. Hidden ones are skipped and keep
    // their old placement until a rebuild after they are shown.
    for (const auto& c : children_)
        if (c->active_ && !c->destroyed_) c->RebuildLayout();
    if (layout_) PlaceChildren();
}

void Widget::PlaceChildren() {
    const LayoutSpec& spec = *layout_;
    const bool vertical = spec.axis == LayoutAxis::kVertical;
    std::vector<Widget*> shown;
    for (const auto& c : children_)
        if (c->active_ && !c->destroyed_) shown.push_back(c.get());

    // Fitting the content changes only the size along the axis, so the room across is known now.
    const Vec2 before = RectSize();
    const float cross_room =
        vertical ? before.x - spec.pad_left - spec.pad_right : before.y - spec.pad_top - spec.pad_bottom;
    // Children take their cross size first: a wrapping label's height depends on its width.
    std::vector<Vec2> sizes;
    sizes.reserve(shown.size());
    float along = vertical ? spec.pad_top + spec.pad_bottom : spec.pad_left + spec.pad_right;
    for (Widget* c : shown) {
        if (spec.stretch_cross) {
            // The current size has to be read before the anchors collapse, since the span between
            // them may be part of it.
            const Vec2 cur = c->RectSize();
            c->anchor_min_ = c->anchor_max_ = {0, 0};
            c->size_ = vertical ? Vec2{cross_room, cur.y} : Vec2{cur.x, cross_room};
        }
        Vec2 cs = c->PreferredSize();
        if (spec.stretch_cross) (vertical ? cs.x : cs.y) = cross_room;
        sizes.push_back(cs);
        along += vertical ? cs.y : cs.x;
    }
    // Spacing goes only between children: three of 20 with spacing 5 and padding 10 + 10 come to
    // 20 + 60 + 10 = 90.
    if (shown.size() > 1) along += spec.spacing * static_cast<float>(shown.size() - 1);
    if (spec.fit_content) {
        // Anchors along the axis collapse to one point so that the size is the content's.
        if (vertical) {
            anchor_max_.y = anchor_min_.y;
            size_.y = along;
        } else {
            anchor_max_.x = anchor_min_.x;
            size_.x = along;
        }
    }

    float cursor = vertical ? spec.pad_top : spec.pad_left;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Widget* c = shown[i];
        const Vec2 cs = sizes[i];
        float cross = 0;
        const float cross_size = vertical ? cs.x : cs.y;
        // A child larger than the room gets a negative offset here and sticks out equally on both
        // sides.
        if (spec.cross_align == Align::kCenter)
            cross = (cross_room - cross_size) / 2;
        else if (spec.cross_align == Align::kEnd)
            cross = cross_room - cross_size;
        const Vec2 top_left =
            vertical ? Vec2{spec.pad_left + cross, cursor} : Vec2{cursor, spec.pad_top + cross};
        c->anchor_min_ = c->anchor_max_ = {0, 0};
        c->size_ = cs;
        // Position is the pivot's place, so a child 20 high with pivot 0.5 at cursor 10 gets y =
        // 20. The child's own scale isn't counted, so a scaled one can overlap its neighbours.
        c->position_ = {top_left.x + c->pivot_.x * cs.x, top_left.y + c->pivot_.y * cs.y};
        cursor += (vertical ? cs.y : cs.x) + spec.spacing;
    }
}

void Widget::FlushDestroyed() {
    // Destructors may destroy more widgets; swap until nothing is left.
    while (!Graveyard().empty()) {
        // The batch is moved to a local first because a destructor that calls Destroy pushes into
        // Graveyard(), which must not be the vector being cleared.
        auto dead = std::move(Graveyard());
        Graveyard().clear();
        dead.clear();
    }
}

}  // namespace fh::widgets
