#pragma once
// The registry of screens: one live screen per class, shown by class, hidden by class with a fade.
// There is no navigation stack: each screen shows the next one and hides itself.
//
// A screen class T derives from BasePanel and declares `static constexpr const char* kName` (its short
// class name) and returns it from PanelName(). Its template "UI/" + kName is registered on first use.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "ui/base_panel.h"

namespace fh::ui {

class UIManager {
  public:
    static UIManager& O();

    template <class T>
    T* ShowPanel() {
        Register<T>();
        return dynamic_cast<T*>(Show(T::kName));
    }
    template <class T>
    void HidePanel(bool isFade) {
        Hide(T::kName, isFade);
    }
    template <class T>
    T* GetPanel() {
        return dynamic_cast<T*>(Get(T::kName));
    }

    // Makes the template "UI/" + T::kName (a scene object with a T) known, once.
    template <class T>
    static void Register() {
        std::string name = T::kName;
        if (!Templates::Has("UI/" + name))
            Templates::Register("UI/" + name, [](GameObject& g) { g.AddComponent<T>(); });
    }

    // The same by name (shots, tests). Show returns null when the template is unknown.
    BasePanel* Show(std::string_view name);
    void Hide(std::string_view name, bool isFade);
    BasePanel* Get(std::string_view name);

    // The scene object "Canvas0" every screen lives under, made in the current scene when missing.
    GameObject* canvasTrans();
    // Names of the live screens.
    std::vector<std::string> LiveNames();
    // Destroys every live screen at once (a new scene, tests).
    void Clear();

  private:
    // Entries of a scene that is no longer the current one are dropped unread.
    void FollowScene();
    Scene* scene_ = nullptr;
    std::map<std::string, ComponentRef<BasePanel>, std::less<>> panelDic;
    ObjectRef canvas_;
};

}  // namespace fh::ui
