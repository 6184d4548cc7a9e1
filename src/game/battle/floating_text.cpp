// Floating texts: battle ratios, terrain losses and the skill words over the map.

#include "game/battle/floating_text.h"

#include <algorithm>
#include <array>

#include "engine/draw/components.h"
#include "engine/draw/pictures.h"
#include "game/battle/art_paths.h"
#include "game/battle/global.h"

namespace fh {

namespace {

constexpr int k漂浮层序 = 40;  // above cities, troops and lines

WorldText* 加文字(GameObject& g, float height, Color color, Color outline) {
    WorldText* t = g.AddComponent<WorldText>();
    (*t)->height = height;
    (*t)->color = color;
    (*t)->outline = outline;
    (*t)->sortingOrder = k漂浮层序;
    return t;
}

// The first registration of a path wins. That makes 注册漂浮模板 repeatable, which 放出 relies on when it
// calls it for each text.
void 注册(const char* path, Templates::Factory f) {
    if (!Templates::Has(path)) Templates::Register(path, std::move(f));
}

// The parent of every floating text; made when the scene did not supply one.
GameObject* 容器() {
    全局* o = 全局::O;
    if (!o) return nullptr;
    if (!o->漂浮容器 || o->漂浮容器->destroyed()) o->漂浮容器 = GameObject::Create("漂浮容器");
    return o->漂浮容器;
}

// Returns null when there is no manager or no template under path, so callers must check before
// touching the result. y lifts the start above point.
GameObject* 放出(const std::string& path, Vec3 point, float y, float life) {
    注册漂浮模板();
    GameObject* parent = 容器();
    if (!parent || !Templates::Has(path)) return nullptr;
    GameObject* g = Templates::Instantiate(path, parent, point + Vec3{0, y, 0});
    if (!g) return nullptr;
    // The fade and the removal run from the same life, so the text reaches zero alpha about when
    // Destroy takes it. The floor of 0.01 keeps the fade's divisor above zero.
    if (漂浮* f = g->GetComponent<漂浮>()) f->life = std::max(life, 0.01f);
    Destroy(g, life);
    return g;
}

// Children come before the object itself: on the critical template the root holds the fixed tag
// and the child the figure, so asking the root first would overwrite the tag. The plain template
// has no child and falls through to its own text.
WorldText* 子文字(GameObject* g) {
    if (!g) return nullptr;
    for (const auto& child : g->children())
        if (WorldText* t = child->GetComponentInChildren<WorldText>(true)) return t;
    return g->GetComponent<WorldText>();
}

}  // namespace

void 漂浮::Update(float dt) {
    t += dt;
    GameObject& g = gameObject();
    Vec3 p = g.localPosition();
    p.y += 速度 * dt;
    g.SetLocalPosition(p);
    const float a = std::clamp(1 - t / std::max(life, 0.01f), 0.f, 1.f);
    // Full strength for the first half of the life, then fading out.
    const float alpha = std::min(1.f, 2 * a);
    for (WorldText* w : g.GetComponentsInChildren<WorldText>(true)) {
        // Alpha is overwritten, not multiplied, so an alpha set by the caller lasts only until the
        // first update. The outline can only go down: it holds 0.85 until the text fades below
        // that.
        w->r.color.a = alpha;
        w->r.outline.a = std::min(w->r.outline.a, alpha);
    }
    for (SpriteRenderer* s : g.GetComponentsInChildren<SpriteRenderer>(true)) s->r.color.a = alpha;
}

void 注册漂浮模板() {
    const Color 描边{0, 0, 0, 0.85f};
    // 描边 is captured by value because the factory can run after this function has returned.
    注册("UI/漂浮文字", [描边](GameObject& g) {
        加文字(g, 0.55f, {1, 1, 1, 1}, 描边);
        g.AddComponent<漂浮>();
    });
    注册("UI/漂浮战斗系数", [描边](GameObject& g) {
        加文字(g, 0.6f, {1, 0.92f, 0.3f, 1}, 描边);
        g.AddComponent<漂浮>();
    });
    注册("UI/漂浮暴击系数", [描边](GameObject& g) {
        // A red "暴击" tag over the figure, which sits on the child.
        加文字(g, 0.4f, {1, 0.3f, 0.2f, 1}, 描边)->r.text = "暴击";
        g.AddComponent<漂浮>();
        GameObject* n = GameObject::Create("系数", &g);
        n->SetLocalPosition({0, -0.5f, 0});
        加文字(*n, 0.8f, {1, 0.45f, 0.15f, 1}, 描边);
    });
    // The skill words drawn large in the brush colours they stand for.
    struct 字样 {
        const char* path;
        const char* text;
        Color color;
    };
    static constexpr std::array<Color, 4> k字色{{
        {0.3f, 0.85f, 1, 1},
        {1, 0.25f, 0.2f, 1},
        {0.85f, 0.85f, 1, 1},
        {1, 0.15f, 0.1f, 1},
    }};
    static_assert(k字色.size() == 资源::k字样.size());
    for (size_t i = 0; i < k字色.size(); ++i) {
        const std::string word(资源::k字样[i]);
        const std::string path = std::string(资源::k字图) + word;
        const Color color = k字色[i];
        // path serves as both template key and picture name. The picture is looked up when the
        // factory runs, not at registration.
        注册(path.c_str(), [word, path, color, 描边](GameObject& g) {
            WorldText* t = 加文字(g, 1.2f, color, 描边);
            t->r.text = word;
            // The painted word replaces the drawn one when the package has it.
            if (pictures::Available(path)) {
                t->r.visible = false;
                GameObject* pic = g.AddChild("字图");
                SpriteRenderer* s = pic->AddComponent<SpriteRenderer>();
                (*s)->image = path;
                (*s)->size = {1.6f, 1.6f};
                (*s)->sortingOrder = k漂浮层序;
            }
            g.AddComponent<漂浮>();
        });
    }
}

void 全局::漂浮文字(const std::string& s, Color color, Vec3 point, float y, float life) {
    GameObject* g = 放出("UI/漂浮文字", point, y, life);
    if (WorldText* t = g ? g->GetComponent<WorldText>() : nullptr) {
        (*t)->text = s;
        (*t)->color = color;
    }
}

// The word picks the template, so "斩" looks up "字/斩", and a word with no such template shows
// nothing.
void 全局::漂浮文字(const std::string& s, Vec3 point, float y, float life) {
    放出("字/" + s, point, y, life);
}

void 全局::漂浮系数(const std::string& s, Vec3 point, bool 暴击, float y, float life) {
    GameObject* g = 放出(暴击 ? "UI/漂浮暴击系数" : "UI/漂浮战斗系数", point, y, life);
    if (!g) return;
    WorldText* t = 暴击 ? 子文字(g) : g->GetComponent<WorldText>();
    if (t) (*t)->text = s;
}

void 全局::漂浮地形伤(const std::string& s, Vec3 point, Color color, float y, float life) {
    GameObject* g = 放出("UI/漂浮战斗系数", point, y, life);
    if (!g) return;
    if (WorldText* t = 子文字(g)) {
        (*t)->text = s;
        (*t)->color = color;
    }
    // Multiplies the scale the template already has, so art with its own scale shrinks in
    // proportion.
    g->SetLocalScale(g->localScale() * 0.7f);
}

}  // namespace fh
