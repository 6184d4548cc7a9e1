#include "engine/core/scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace fh {

namespace {

std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> s;
    return s;
}

uint64_t gNextId = 0;

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Float tests by the bits, without the unordered-compare dance: only +0 and -0 equal 0, only one
// pattern equals 1.
bool IsZero(float f) {
    return (std::bit_cast<uint32_t>(f) << 1) == 0;
}

Vec3 Rotate(Vec3 p, float degrees) {
    if (IsZero(degrees)) return p;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

float SafeDiv(float a, float b) {
    return b == 0 ? 0.f : a / b;
}

bool Unit(Vec3 s) {
    constexpr uint32_t kOne = std::bit_cast<uint32_t>(1.f);
    return ((std::bit_cast<uint32_t>(s.x) ^ kOne) | (std::bit_cast<uint32_t>(s.y) ^ kOne) |
            (std::bit_cast<uint32_t>(s.z) ^ kOne)) == 0;
}

// No offset (+0 only), unit scale and no turn, tested on the bits at once: the root and the tables that
// hold the cities and troops, which every world position passes through.
inline bool Plain(const GameObject& g) {
    constexpr uint32_t kOne = std::bit_cast<uint32_t>(1.f);
    const Vec3& p = g.localPosition();
    const Vec3& s = g.localScale();
    return (std::bit_cast<uint32_t>(p.x) | std::bit_cast<uint32_t>(p.y) | std::bit_cast<uint32_t>(p.z) |
            std::bit_cast<uint32_t>(g.localRotation()) | (std::bit_cast<uint32_t>(s.x) ^ kOne) |
            (std::bit_cast<uint32_t>(s.y) ^ kOne) | (std::bit_cast<uint32_t>(s.z) ^ kOne)) == 0;
}

// A point in g's frame to its parent's, and back. A unit scale is skipped: multiplying or dividing by
// one changes no bit. A plain level adds or takes away +0, as the full sums do (-0 becomes +0 on the
// way up).
Vec3 ToParent(const GameObject& g, Vec3 p) {
    const Vec3 s = g.localScale();
    if (!Unit(s)) p = {p.x * s.x, p.y * s.y, p.z * s.z};
    return g.localPosition() + Rotate(p, g.localRotation());
}

Vec3 FromParent(const GameObject& g, Vec3 p) {
    if (Plain(g)) return {p.x - 0.f, p.y - 0.f, p.z - 0.f};
    const Vec3 r = Rotate(p - g.localPosition(), -g.localRotation());
    const Vec3 s = g.localScale();
    if (Unit(s)) return r;
    return {SafeDiv(r.x, s.x), SafeDiv(r.y, s.y), SafeDiv(r.z, s.z)};
}

}  // namespace

// ---- Component ----

Scene& Component::scene() const {
    return owner_->scene();
}

// ---- GameObject ----

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Scene* scene = parent ? parent->scene_ : Scene::Current();
    if (!scene) {
        Log::Error("没有场景，无法创建对象：" + name);
        return nullptr;
    }
    if (!parent) parent = scene->root_.get();
    auto g = std::unique_ptr<GameObject>(new GameObject(*scene, std::move(name)));
    GameObject* p = g.get();
    p->parent_ = parent;
    p->activeInTree_ = parent->activeInTree_;
    parent->children_.push_back(std::move(g));
    scene->Register(p);
    // A child made under an object that is going away goes with it.
    if (parent->destroyed_) scene->MarkDestroyed(p);
    return p;
}

bool GameObject::SetParent(GameObject* parent) {
    if (!parent_ || destroyed_) return false;
    if (!parent) parent = scene_->root_.get();
    if (parent->scene_ != scene_) return false;
    for (GameObject* a = parent; a; a = a->parent_)
        if (a == this) return false;
    if (parent == parent_) return true;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    MoveSubtree();
    RefreshActive(parent->activeInTree_);
    if (parent->destroyed_) scene_->MarkDestroyed(this);
    return true;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* g = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : g->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        g = next;
    }
    return const_cast<GameObject*>(g);
}

GameObject* GameObject::FindDeep(std::string_view n) {
    GameObject* found = nullptr;
    Visit(true, [&](GameObject& g) {
        if (!g.destroyed_ && g.name == n) found = &g;
        return found == nullptr;
    });
    return found;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActive(parent_ ? parent_->activeInTree_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = active_ && parentActive;
    // Every child's state follows this one's, so an unchanged state leaves the subtree as it is.
    if (now == activeInTree_) return;
    activeInTree_ = now;
    ++changes_;
    if (now) scene_->Wake(*this);
    for (auto& c : children_) c->RefreshActive(now);
}

Vec3 GameObject::TransformPoint(Vec3 p) const {
    // A level whose whole chain is known plain adds +0 for itself and every level above: a troop or a
    // city sits under two plain levels.
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!g->worldDirty_ && g->chainPlain_) return {p.x + 0.f, p.y + 0.f, p.z + 0.f};
        p = ToParent(*g, p);
    }
    return p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Taking away +0 changes no value, so a chain of plain levels gives the point back as it is.
    if (PlainChain()) return world;
    // From the top down: the nearest ancestors in a small array, any deeper ones first by recursion.
    constexpr int kChain = 16;
    const GameObject* chain[kChain];
    int n = 0;
    const GameObject* g = this;
    for (; g && n < kChain; g = g->parent_) chain[n++] = g;
    Vec3 p = g ? g->InverseTransformPoint(world) : world;
    while (n > 0) p = FromParent(*chain[--n], p);
    return p;
}

void GameObject::FillWorld() const {
    // The same sums as a walk up the chain: a plain level adds +0, which changes -0 to +0 and nothing else.
    const bool plain = Plain(*this);
    const GameObject* p = parent_;
    if (!p) {
        chainPlain_ = plain;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_ + 0.f;
    } else {
        if (p->worldDirty_) p->FillWorld();
        chainPlain_ = plain && p->chainPlain_;
        worldRotation_ = localRotation_ + p->worldRotation_;
        worldPosition_ = p->chainPlain_
                             ? Vec3{localPosition_.x + 0.f, localPosition_.y + 0.f, localPosition_.z + 0.f}
                             : p->TransformPoint(localPosition_);
    }
    worldDirty_ = false;
}

void GameObject::MoveSubtree() {
    // A stale object has had no copy of its pose taken since it was marked (taking one fills it).
    if (worldDirty_) return;
    worldDirty_ = true;
    ++changes_;
    for (auto& c : children_) c->MoveSubtree();
}

namespace {
bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
}  // namespace

void GameObject::SetLocalPosition(Vec3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MoveSubtree();
}

void GameObject::SetLocalScale(Vec3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MoveSubtree();
}

void GameObject::SetLocalRotation(float degrees) {
    if (std::bit_cast<uint32_t>(degrees) == std::bit_cast<uint32_t>(localRotation_)) return;
    localRotation_ = degrees;
    MoveSubtree();
}

void GameObject::SetPosition(Vec3 world) {
    const GameObject* p = parent_;
    if (!p || p->worldDirty_ || !p->chainPlain_) {
        SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
        return;
    }
    // Under a plain chain the local position is the world one, and the new world pose is known at once:
    // the turn stays, the position is the local one plus +0, as FillWorld would sum it.
    const bool known = !worldDirty_;
    SetLocalPosition(world);
    if (known) {
        worldPosition_ = {world.x + 0.f, world.y + 0.f, world.z + 0.f};
        chainPlain_ = Plain(*this);
        worldDirty_ = false;
    }
}

Vec3 GameObject::lossyScale() const {
    const Vec3 p = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* p = c.get();
    p->owner_ = this;
    p->destroyed_ = destroyed_;
    components_.push_back(std::move(c));
    scene_->Register(p);
}

void GameObject::SendTriggerEnter(GameObject& other) {
    if (destroyed_ || other.destroyed_ || !activeInHierarchy()) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        c->OnTriggerEnter(other);
        if (destroyed_ || other.destroyed_) break;
    }
}

// ---- Destroy ----

void Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_ || !obj->parent_) return;  // the root stays
    obj->scene_->MarkDestroyed(obj);
    obj->scene_->pendingObjects_.push_back(obj);
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->destroyed_ || !obj->parent_) return;
    if (!(delaySeconds > 0)) return Destroy(obj);
    Scene& s = *obj->scene_;
    s.delayed_.push_back({s.gameTime_ + delaySeconds, obj->id_});
}

void Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    c->destroyed_ = true;
    c->owner_->scene_->pendingComponents_.push_back(c);
}

// ---- Scene ----

Scene::Scene() : root_(new GameObject(*this, "")) {
    LiveScenes().push_back(this);
}

Scene::~Scene() {
    Clear();
    auto& live = LiveScenes();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Scene* Scene::Current() {
    auto& live = LiveScenes();
    return live.empty() ? nullptr : live.back();
}

void Scene::Register(GameObject* g) {
    g->id_ = ++gNextId;
    byId_[g->id_] = g;
}

void Scene::Register(Component* c) {
    static uint64_t serials = 0;
    c->serial_ = ++serials;
    c->createdFrame_ = frame_;
    c->slot_ = updates_.size();
    updates_.push_back(c);
    c->waiting_ = true;
    unstarted_.push_back({c->serial_, c});  // the newest serial: the list stays sorted
    if (building_ > 0)
        awakeQueue_.push_back(c);
    else if (!c->destroyed_)
        c->Awake();
}

void Scene::EndBuild() {
    if (building_ > 0 && --building_ == 0 && !awakeQueue_.empty()) {
        std::vector<Component*> queue;
        queue.swap(awakeQueue_);
        for (Component* c : queue)
            if (!c->destroyed_) c->Awake();
    }
}

void Scene::MarkDestroyed(GameObject* g) {
    g->destroyed_ = true;
    ++g->changes_;
    for (auto& c : g->components_) c->destroyed_ = true;
    for (auto& ch : g->children_) MarkDestroyed(ch.get());
}

void Scene::NextFrame(std::function<void()> action) {
    if (action) deferred_.push_back({frame_, std::move(action)});
}

GameObject* Scene::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->destroyed_ ? nullptr : it->second;
}

GameObject* Scene::FindByName(std::string_view name) {
    GameObject* found = nullptr;
    for (auto& c : root_->children_) {
        c->Visit(false, [&](GameObject& g) {
            if (!g.destroyed_ && g.name == name) found = &g;
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

void Scene::SendFocus(bool focused) {
    const size_t n = updates_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updates_[i];
        if (c && !c->destroyed_ && c->owner_->activeInHierarchy()) c->OnApplicationFocus(focused);
    }
}

void Scene::Frame(float unscaledDt) {
    ++frame_;
    inFrame_ = true;
    Time::Advance(unscaledDt);
    gameTime_ += Time::deltaTime;

    if (trigger_) trigger_->Step(*this);

    // Components made during this frame wait for the next one, so their creators can fill them first.
    // The waiting list keeps creation order, so Start runs in the order a scan of every component gives.
    // A Start may wake set-aside components (Insert keeps the scan's place) or make new ones (too new
    // to start).
    for (startScan_ = 0; startScan_ < unstarted_.size(); ++startScan_) {
        Component* c = unstarted_[startScan_].c;
        if (!c || c->destroyed_ || !c->enabled || c->createdFrame_ >= frame_) continue;
        unstarted_[startScan_].c = nullptr;
        ++unstartedHoles_;
        c->waiting_ = false;
        if (!c->owner_->activeInHierarchy()) {
            c->parked_ = true;  // until Wake
            continue;
        }
        c->started_ = true;
        c->ticking_ = true;
        Insert(ticks_, c);
        c->Start();
    }
    startScan_ = kNotScanning;

    const float dt = Time::deltaTime;
    const size_t n = ticks_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = ticks_[i].c;
        if (c && !c->destroyed_ && c->enabled && c->owner_->activeInHierarchy()) {
            c->Update(dt);
            if (c->noUpdate_) {
                ticks_[i].c = nullptr;
                c->ticking_ = false;
                ++tickHoles_;
            }
        }
    }

    Tweens::Update(Time::deltaTime, Time::unscaledDeltaTime);

    if (!deferred_.empty()) {
        // Actions queued during this frame stay for the next; the rest run in the order queued.
        deferredRun_.swap(deferred_);
        for (auto& d : deferredRun_)
            if (d.frame >= frame_) deferred_.push_back(std::move(d));
        for (auto& d : deferredRun_)
            if (d.frame < frame_ && d.action) d.action();
        deferredRun_.clear();
    }

    RunDestroys();
    inFrame_ = false;
}

void Scene::RunDestroys() {
    if (!delayed_.empty()) {
        // Due entries go in the order they were queued; the list is only rewritten when one falls due.
        bool any = false;
        for (auto& d : delayed_) {
            if (d.due > gameTime_ + 1e-6) continue;
            any = true;
            if (GameObject* g = Find(d.id)) Destroy(g);
            d.id = 0;
        }
        if (any)
            delayed_.erase(
                std::remove_if(delayed_.begin(), delayed_.end(), [](auto& d) { return d.id == 0; }),
                delayed_.end());
    }
    DestroyPending();
}

void Scene::DestroyPending() {
    // A Clear from an OnDestroy below only queues; this loop finishes the work.
    if (destroying_) return;
    destroying_ = true;
    // Kept between frames so that a frame with destroys allocates nothing.
    auto& objects = scratchObjects_;
    auto& comps = scratchComponents_;
    auto& parents = scratchParents_;
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        objects.swap(pendingObjects_);
        comps.swap(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();

        // First every OnDestroy, while every object still exists.
        for (Component* c : comps)
            if (!c->goneCalled_) {
                c->goneCalled_ = true;
                c->OnDestroy();
            }
        for (GameObject* g : objects)
            g->Visit(true, [](GameObject& o) {
                for (size_t i = 0; i < o.components_.size(); ++i) {
                    Component* c = o.components_[i].get();
                    if (!c->goneCalled_) {
                        c->goneCalled_ = true;
                        c->OnDestroy();
                    }
                }
                return true;
            });

        // Then free them. An object whose ancestor is also going is freed with the ancestor.
        for (Component* c : comps) {
            GameObject* o = c->owner_;
            if (o->destroyed_) continue;
            if (Tweens::activeCount() > 0) Tweens::Kill(static_cast<const void*>(c));
            Unlist(c);
            auto& list = o->components_;
            list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
        }
        // Decided for all before any is freed: a root may sit under another root of this batch.
        std::erase_if(objects, [](GameObject* g) {
            for (GameObject* a = g->parent_; a; a = a->parent_)
                if (a->destroyed_) return true;
            return false;
        });
        for (GameObject* g : objects) {
            g->Visit(true, [this](GameObject& o) {
                if (Tweens::activeCount() > 0) Tweens::Kill(static_cast<const void*>(&o));
                for (auto& c : o.components_) {
                    if (Tweens::activeCount() > 0) Tweens::Kill(static_cast<const void*>(c.get()));
                    Unlist(c.get());
                }
                byId_.erase(o.id_);
                return true;
            });
            g->freeing_ = true;
            if (std::find(parents.begin(), parents.end(), g->parent_) == parents.end())
                parents.push_back(g->parent_);
        }
        // One pass over each parent's children for all of its children going: a battle frees several
        // troops from the one table of a thousand.
        for (GameObject* p : parents)
            std::erase_if(p->children_, [](const std::unique_ptr<GameObject>& c) { return c->freeing_; });
        parents.clear();
        objects.clear();
        comps.clear();
    }
    // A list is rewritten only once a quarter of it is holes: a frame skips a hole cheaply, and a battle
    // frees a few troops almost every frame.
    auto sparse = [](size_t holes, size_t size) { return holes > 0 && holes * 4 >= size; };
    if (sparse(holes_, updates_.size())) {
        size_t w = 0;
        for (Component* c : updates_)
            if (c) {
                c->slot_ = w;
                updates_[w++] = c;
            }
        updates_.resize(w);
        holes_ = 0;
    }
    auto gone = [](const Entry& e) { return e.c == nullptr; };
    if (sparse(tickHoles_, ticks_.size())) {
        std::erase_if(ticks_, gone);
        tickHoles_ = 0;
    }
    if (sparse(unstartedHoles_, unstarted_.size())) {
        std::erase_if(unstarted_, gone);
        unstartedHoles_ = 0;
    }
    destroying_ = false;
}

void Scene::Unlist(Component* c) {
    updates_[c->slot_] = nullptr;
    ++holes_;
    if (c->ticking_) Remove(ticks_, c, tickHoles_);
    if (c->waiting_) Remove(unstarted_, c, unstartedHoles_);
}

void Scene::Wake(GameObject& g) {
    for (auto& c : g.components_)
        if (c->parked_) {
            c->parked_ = false;
            c->waiting_ = true;
            Insert(unstarted_, c.get());
        }
}

namespace {
bool BySerial(const auto& e, uint64_t serial) {
    return e.serial < serial;
}
}  // namespace

void Scene::Insert(std::vector<Entry>& list, Component* c) {
    auto at = list.end();
    if (!list.empty() && list.back().serial > c->serial_)
        at = std::lower_bound(list.begin(), list.end(), c->serial_, BySerial<Entry>);
    const auto pos = static_cast<size_t>(at - list.begin());
    list.insert(at, {c->serial_, c});
    // An entry put before the Start step's place moves that place along.
    if (&list == &unstarted_ && startScan_ != kNotScanning && pos <= startScan_) ++startScan_;
}

void Scene::Remove(std::vector<Entry>& list, const Component* c, size_t& holes) {
    // Holes left by the same component may share its serial.
    for (auto at = std::lower_bound(list.begin(), list.end(), c->serial_, BySerial<Entry>);
         at != list.end() && at->serial == c->serial_; ++at)
        if (at->c == c) {
            at->c = nullptr;
            ++holes;
            return;
        }
}

void Scene::Clear() {
    for (auto& c : root_->children_) Destroy(c.get());
    // Queued steps belonged to the objects that are going.
    delayed_.clear();
    deferred_.clear();
    if (!inFrame_) DestroyPending();  // else the frame's own destroy step finishes the work
}

// ---- Templates ----

namespace {
std::map<std::string, Templates::Factory, std::less<>>& Factories() {
    static std::map<std::string, Templates::Factory, std::less<>> m;
    return m;
}
}  // namespace

void Templates::Register(std::string path, Factory factory) {
    Factories()[std::move(path)] = std::move(factory);
}

bool Templates::Has(std::string_view path) {
    return Factories().contains(path);
}

namespace {
GameObject* Build(std::string_view path, GameObject* parent, const Vec3* worldPosition) {
    auto& m = Factories();
    auto it = m.find(path);
    if (it == m.end()) {
        Log::Once("template:" + std::string(path), "未找到资源：" + std::string(path), LogLevel::error);
        return nullptr;
    }
    Scene* scene = parent ? &parent->scene() : Scene::Current();
    if (!scene) {
        Log::Error("没有场景，无法创建：" + std::string(path));
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    GameObject* g = GameObject::Create(
        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
    // Placed before it is built, so Awake sees its place.
    if (worldPosition) g->SetPosition(*worldPosition);
    // A copy: the factory may register templates itself.
    const Templates::Factory factory = it->second;
    scene->BeginBuild();
    factory(*g);
    scene->EndBuild();
    return g;
}
}  // namespace

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    return Build(path, parent, nullptr);
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent, Vec3 worldPosition) {
    return Build(path, parent, &worldPosition);
}

void Templates::Unregister(std::string_view path) {
    auto& m = Factories();
    if (auto it = m.find(path); it != m.end()) m.erase(it);
}

void Templates::Clear() {
    Factories().clear();
}

}  // namespace fh
