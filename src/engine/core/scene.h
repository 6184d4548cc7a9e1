#pragma once
// Scene objects, components and the frame loop.
//
// A frame (Scene::Frame) runs in one fixed order so that a seeded run repeats:
//   1. Time::Advance
//   2. the trigger phase (ITriggerPhase::Step, set by the physics layer)
//   3. Start of every component created before this frame that has not started
//   4. Update of every started component, in creation order (also at time scale 0, with dt 0)
//   5. tweens
//   6. the actions queued with NextFrame during the previous frame
//   7. destroys: objects destroyed this frame and delayed destroys that fell due (scaled time); each
//      object's components get OnDestroy, children go with their parent.
// Awake runs when a component is added (for a template, after the whole template is built).
// Start and Update run only while the object is active in the hierarchy and the component enabled.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/vec.h"

namespace fh {

class GameObject;
class Scene;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    // The default marks the component as having no Update, and the scene stops calling it: an
    // override must not call this one.
    virtual void Update(float dt) {
        (void)dt;
        noUpdate_ = true;
    }
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnTriggerEnter(GameObject& other) { (void)other; }

    GameObject& gameObject() const { return *owner_; }
    // Shorthands for the owner's state.
    Scene& scene() const;
    bool started() const { return started_; }
    // Set at once by Destroy (of the component or its object).
    bool destroyed() const { return destroyed_; }
    // Increasing in creation order, never reused within a run.
    uint64_t serial() const { return serial_; }
    // A disabled component gets no Start or Update (it still gets OnDestroy and triggers).
    bool enabled = true;

  private:
    friend class GameObject;
    friend class Scene;
    friend void Destroy(Component*);
    // The flags sit beside `enabled` and the owner, which the frame reads with them.
    bool started_ = false;
    bool destroyed_ = false;
    bool goneCalled_ = false;  // OnDestroy has run
    bool noUpdate_ = false;    // its Update is the default one
    // Where the scene holds it: awaiting Start, set aside until its object is active, updated.
    bool waiting_ = false;
    bool parked_ = false;
    bool ticking_ = false;
    GameObject* owner_ = nullptr;
    int64_t createdFrame_ = 0;
    size_t slot_ = 0;  // index in the scene's list of every component
    uint64_t serial_ = 0;
};

class GameObject {
  public:
  private:
    // Transform: local position, scale and rotation about z in degrees, relative to the parent. First
    // in the object and next to the parent and the flags: frames read these for thousands of objects.
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    // active_ here and in every ancestor; kept by SetActive, SetParent and Create, read for every
    // component twice a frame.
    bool activeInTree_ = true;
    bool destroyed_ = false;
    bool freeing_ = false;  // in the batch the scene frees now
    // Bumped by every change of the world pose, the hierarchy's active state or the destroyed flag.
    uint32_t changes_ = 0;
    // The world pose as position() and rotation() compute it, kept until a local value here or in an
    // ancestor changes, or the parent does. A dirty object's descendants are all dirty too, so marking
    // a subtree stops at the first object already marked.
    mutable bool worldDirty_ = true;
    mutable bool chainPlain_ = false;  // this object and every ancestor plain
    mutable float worldRotation_ = 0;
    mutable Vec3 worldPosition_;

  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // A new object under `parent`, or under the current scene's root when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    GameObject* AddChild(std::string name) { return Create(std::move(name), this); }

    std::string name;
    // Increasing in creation order; never reused within a run.
    uint64_t id() const { return id_; }
    Scene& scene() const { return *scene_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Moves this object under `parent` (null: the root), keeping its local transform. Refused (false)
    // for the root, for a destroyed object, or when `parent` is this object or one of its children.
    bool SetParent(GameObject* parent);
    // The child at a path of names separated by '/' ("desc/标签/name"), or null. Inactive children count.
    GameObject* Find(std::string_view path) const;
    // The first object named `name` in this subtree (depth first, this object included), or null.
    GameObject* FindDeep(std::string_view name);

    // An inactive object keeps its state; it and its children get no Start or Update and no triggers.
    void SetActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInTree_; }
    // Set at once by Destroy; the object goes away at the end of the frame.
    bool destroyed() const { return destroyed_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Vec3& localScale() const { return localScale_; }
    float localRotation() const { return localRotation_; }
    // A value of the same bits changes nothing and keeps the cached world pose.
    void SetLocalPosition(Vec3 p);
    void SetLocalScale(Vec3 s);
    void SetLocalRotation(float degrees);

    // The world transform, through the parents (cached until something on the way changes).
    Vec3 position() const {
        if (worldDirty_) FillWorld();
        return worldPosition_;
    }
    float rotation() const {
        if (worldDirty_) FillWorld();
        return worldRotation_;
    }
    // Changes whenever position(), rotation(), activeInHierarchy() or destroyed() may have changed: a copy
    // of them taken with the stamp is current while the stamp stays.
    uint32_t changeStamp() const { return changes_; }
    // Whether this object and every ancestor have no offset, unit scale and no turn: a child's position()
    // and rotation() are then its local ones plus +0.
    bool PlainChain() const {
        if (worldDirty_) FillWorld();
        return chainPlain_;
    }
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    // World point of a local point, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    template <std::derived_from<Component> T, class... A>
    T* AddComponent(A&&... a) {
        auto c = std::make_unique<T>(std::forward<A>(a)...);
        T* p = c.get();
        Attach(std::move(c));
        return p;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !c->destroyed_) return p;
        return nullptr;
    }
    // This object first, then its children depth first; inactive ones too when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        Visit(includeInactive, [&](GameObject& g) {
            found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Visit(includeInactive, [&](GameObject& g) {
            for (auto& c : g.components_)
                if (auto p = dynamic_cast<T*>(c.get()); p && !c->destroyed_) out.push_back(p);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* p = g->GetComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnTriggerEnter(other) on this object's components; stops as soon as either object is
    // destroyed or inactive, so a contact is never delivered to an object destroyed earlier.
    void SendTriggerEnter(GameObject& other);

  private:
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);
    GameObject(Scene& scene, std::string n);
    void Attach(std::unique_ptr<Component> c);
    // Recomputes the cached hierarchy state of this subtree under a parent whose state is parentActive.
    void RefreshActive(bool parentActive);
    void FillWorld() const;
    // Marks this subtree's world pose stale.
    void MoveSubtree();
    // Depth first, this object included; `f` returns false to stop.
    template <class F>
    bool Visit(bool includeInactive, F&& f) {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!f(*this)) return false;
        for (size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->Visit(includeInactive, f)) return false;
        return true;
    }

    Scene* scene_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t id_ = 0;
};

// Destroys `obj` and its children at the end of this frame; they are flagged destroyed at once.
void Destroy(GameObject* obj);
// Destroys `obj` once `delaySeconds` of scaled game time have passed; until then it updates and receives
// contacts as usual. A delay of 0 or less is Destroy(obj).
void Destroy(GameObject* obj, float delaySeconds);
// Removes one component at the end of the frame (OnDestroy called then).
void Destroy(Component* c);

// The physics layer's step and contact dispatch, run by the scene before Start and Update.
class ITriggerPhase {
  public:
    virtual ~ITriggerPhase() = default;
    virtual void Step(Scene& scene) = 0;
};

class Scene {
  public:
    // The newest living scene is the current one (GameObject::Create without a parent uses it).
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    static Scene* Current();

    GameObject& root() { return *root_; }
    // One frame of `unscaledDt` real seconds (see the order at the top of this file).
    void Frame(float unscaledDt);
    // Frames run by this scene.
    int64_t frame() const { return frame_; }

    void SetTriggerPhase(ITriggerPhase* phase) { trigger_ = phase; }
    ITriggerPhase* triggerPhase() const { return trigger_; }

    // Runs `action` in the next frame, after Update.
    void NextFrame(std::function<void()> action);
    // A living (not destroyed) object by id, or null.
    GameObject* Find(uint64_t id) const;
    // The first active object named `name`, depth first from the root.
    GameObject* FindByName(std::string_view name);
    // Sends OnApplicationFocus to the components of active objects.
    void SendFocus(bool focused);
    // Destroys every object with OnDestroy: now, or at the end of the frame when called during one.
    void Clear();
    // Objects alive in the scene, the root excluded.
    size_t objectCount() const { return byId_.size(); }

    // While a template is being built, Awake waits until the whole template exists.
    void BeginBuild() { ++building_; }
    void EndBuild();

  private:
    friend class GameObject;
    friend void Destroy(GameObject*);
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);

    void Register(GameObject* g);
    void Register(Component* c);
    void MarkDestroyed(GameObject* g);
    void RunDestroys();
    void DestroyPending();
    // Takes a component being freed out of the scene's lists.
    void Unlist(Component* c);
    // Puts back the components of an object now active that were set aside while it was not.
    void Wake(GameObject& g);
    struct Entry {
        uint64_t serial;
        Component* c;  // null once it left the list
    };
    // Lists of entries stay sorted by serial (creation order), holes included, so one is found by search.
    void Insert(std::vector<Entry>& list, Component* c);
    static void Remove(std::vector<Entry>& list, const Component* c, size_t& holes);

    std::unique_ptr<GameObject> root_;
    Scene* previous_ = nullptr;
    ITriggerPhase* trigger_ = nullptr;
    int64_t frame_ = 0;
    double gameTime_ = 0;  // scaled seconds, for delayed destroys
    // Every component in creation order, null where one was freed.
    std::vector<Component*> updates_;
    // The frame reads two shorter lists: components awaiting Start whose object is active (or was
    // when last seen), and started ones whose Update is not known to be the default.
    std::vector<Entry> unstarted_;
    std::vector<Entry> ticks_;
    size_t holes_ = 0, tickHoles_ = 0, unstartedHoles_ = 0;
    static constexpr size_t kNotScanning = static_cast<size_t>(-1);
    size_t startScan_ = kNotScanning;  // the Start step's place in unstarted_ while it runs
    std::vector<Component*> awakeQueue_;
    int building_ = 0;
    bool inFrame_ = false;
    std::unordered_map<uint64_t, GameObject*> byId_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<GameObject*> scratchObjects_;
    std::vector<Component*> scratchComponents_;
    std::vector<GameObject*> scratchParents_;
    bool destroying_ = false;
    struct Delayed {
        double due;
        uint64_t id;
    };
    std::vector<Delayed> delayed_;
    struct Deferred {
        int64_t frame;
        std::function<void()> action;
    };
    std::vector<Deferred> deferred_, deferredRun_;
};

// A reference that turns null when its object is destroyed (a raw pointer would dangle).
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(GameObject* g) : scene_(g ? &g->scene() : nullptr), id_(g && !g->destroyed() ? g->id() : 0) {}
    GameObject* get() const { return scene_ && id_ ? scene_->Find(id_) : nullptr; }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    uint64_t id() const { return id_; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

  private:
    Scene* scene_ = nullptr;
    uint64_t id_ = 0;
};

// The same for a component: null once the component or its object is destroyed.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* c) : object_(c ? &c->gameObject() : nullptr), serial_(c ? c->serial() : 0) {}
    T* get() const {
        GameObject* g = object_.get();
        if (!g) return nullptr;
        // By serial, not by address: a freed component's address may be reused.
        for (auto& p : g->components())
            if (p->serial() == serial_) return p->destroyed() ? nullptr : static_cast<T*>(p.get());
        return nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    ObjectRef object_;
    uint64_t serial_ = 0;
};

// Templates are factories keyed by resource path ("城", "UI/漂浮文字"): the factory fills a new object with
// its components and children.
class Templates {
  public:
    using Factory = std::function<void(GameObject&)>;
    static void Register(std::string path, Factory factory);
    static bool Has(std::string_view path);
    // A new object named after the path's last segment under `parent` (the current scene's root when
    // null), built by the factory. An unknown path logs one error and gives null.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, GameObject* parent, Vec3 worldPosition);
    static void Unregister(std::string_view path);
    static void Clear();
};

}  // namespace fh
