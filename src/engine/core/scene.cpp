#include "engine/core/scene.h"

#include <algorithm>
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

Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

float SafeDiv(float a, float b) {
    return b == 0 ? 0.f : a / b;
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

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->active_) return false;
    return true;
}

Vec3 GameObject::TransformPoint(Vec3 p) const {
    const Vec3 s = localScale;
    const Vec3 inParent = localPosition + Rotate({p.x * s.x, p.y * s.y, p.z * s.z}, localRotation);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 r = Rotate(inParent - localPosition, -localRotation);
    return {SafeDiv(r.x, localScale.x), SafeDiv(r.y, localScale.y), SafeDiv(r.z, localScale.z)};
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::rotation() const {
    return localRotation + (parent_ ? parent_->rotation() : 0.f);
}

Vec3 GameObject::lossyScale() const {
    const Vec3 p = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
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
    const size_t n = updates_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updates_[i];
        if (c && !c->started_ && !c->destroyed_ && c->enabled && c->createdFrame_ < frame_ &&
            c->owner_->activeInHierarchy()) {
            c->started_ = true;
            c->Start();
        }
    }

    const float dt = Time::deltaTime;
    for (size_t i = 0; i < n; ++i) {
        Component* c = updates_[i];
        if (c && c->started_ && !c->destroyed_ && c->enabled && c->owner_->activeInHierarchy()) c->Update(dt);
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
            updates_[c->slot_] = nullptr;
            ++holes_;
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
                    updates_[c->slot_] = nullptr;
                    ++holes_;
                }
                byId_.erase(o.id_);
                return true;
            });
            auto& siblings = g->parent_->children_;
            siblings.erase(
                std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == g; }));
        }
        objects.clear();
        comps.clear();
    }
    if (holes_ > 0) Compact();
    destroying_ = false;
}

void Scene::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < updates_.size(); ++r) {
        if (Component* c = updates_[r]) {
            c->slot_ = w;
            updates_[w++] = c;
        }
    }
    updates_.resize(w);
    holes_ = 0;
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
