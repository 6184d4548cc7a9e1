/*
 * Keeps a map from a screen's name to a reference to its live panel, and makes, finds and destroys
 * screens through it. Show returns the live panel or instantiates the template under the canvas;
 * Hide destroys the screen at once or from the callback of its fade. Map and canvas belong to one
 * scene, so the lookups go through FollowScene first.
 */
#include "ui/ui_manager.h"

namespace fh::ui {

UIManager& UIManager::O() {
    static UIManager instance;
    return instance;
}

void UIManager::FollowScene() {
    if (scene_ == Scene::Current()) return;
    panelDic.clear();
    canvas_ = ObjectRef();
    scene_ = Scene::Current();
}

GameObject* UIManager::canvasTrans() {
    FollowScene();
    if (GameObject* g = canvas_.get()) return g;
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    GameObject* g = s->FindByName("Canvas0");
    if (!g) g = GameObject::Create("Canvas0");
    canvas_ = ObjectRef(g);
    return g;
}

BasePanel* UIManager::Get(std::string_view name) {
    FollowScene();
    auto it = panelDic.find(name);
    if (it == panelDic.end()) return nullptr;
    BasePanel* p = it->second.get();
    // A screen destroyed with its scene leaves no entry behind.
    if (!p) panelDic.erase(it);
    return p;
}

BasePanel* UIManager::Show(std::string_view name) {
    if (BasePanel* p = Get(name)) {
        // Showing a screen that fades out cancels the fade; its callback never runs.
        p->isShow = true;
        p->hideCallBack = nullptr;
        return p;
    }
    std::string path = "UI/" + std::string(name);
    if (!Templates::Has(path)) return nullptr;
    GameObject* g = Templates::Instantiate(path, canvasTrans());
    if (!g) return nullptr;
    BasePanel* p = g->GetComponent<BasePanel>();
    if (!p) {
        // An object without a BasePanel cannot be tracked, so it is destroyed instead of staying
        // under the canvas with no entry.
        Destroy(g);
        return nullptr;
    }
    // Entered before ShowMe runs, so a Show of the same name from inside it finds this panel and
    // makes no second one.
    panelDic[std::string(name)] = ComponentRef<BasePanel>(p);
    p->ShowMe();
    return p;
}

void UIManager::Hide(std::string_view name, bool isFade) {
    BasePanel* p = Get(name);
    if (!p) return;
    std::string key(name);
    if (isFade) {
        // The fade ends later, so the callback holds its own copy of the name and looks the panel
        // up again: by then it may be gone.
        p->HideMe([this, key] {
            if (BasePanel* q = Get(key)) {
                Destroy(&q->gameObject());
                panelDic.erase(key);
            }
        });
    } else {
        Destroy(&p->gameObject());
        panelDic.erase(key);
    }
}

std::vector<std::string> UIManager::LiveNames() {
    FollowScene();
    std::vector<std::string> out;
    for (auto it = panelDic.begin(); it != panelDic.end();) {
        if (it->second.get()) {
            out.push_back(it->first);
            ++it;
        } else {
            it = panelDic.erase(it);
        }
    }
    return out;
}

void UIManager::Clear() {
    FollowScene();
    for (auto& [name, ref] : panelDic)
        if (BasePanel* p = ref.get()) Destroy(&p->gameObject());
    panelDic.clear();
    canvas_ = ObjectRef();
}

}  // namespace fh::ui
