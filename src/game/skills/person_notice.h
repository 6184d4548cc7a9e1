#pragma once
// What the leader and item rules show on screens, through an interface the screens implement. Without
// screens (headless runs, tests) every call does nothing.

#include <array>
#include <string>

#include "engine/core/color.h"

namespace fh {

// The screens' rising notices (上升变淡) and the warehouse and summon screens the item actions open.
class 界面通知 {
  public:
    virtual ~界面通知() = default;
    // Item gained: icon, amount, name; at the warehouse's marker when 仓库标志物 is set, else at the main
    // canvas' centre.
    virtual void 上升变淡Show(const std::string& pic, const std::string& str1, const std::string& str2,
                              bool 仓库标志物) {
        (void)pic, (void)str1, (void)str2, (void)仓库标志物;
    }
    // A plain text at the main canvas' centre.
    virtual void 上升变淡Show文字(const std::string& str, Color color) { (void)str, (void)color; }
    // Item lacking: icon and text.
    virtual void 上升变淡Show1(const std::string& pic, const std::string& str1) { (void)pic, (void)str1; }
    // Summon screen with scroll kind x.
    virtual void 抽奖ShowX(int x) { (void)x; }
    // Rebuilds the warehouse list, selecting item x (the first item when x is negative).
    virtual void 仓库Update左(int x) { (void)x; }
};

// The screens install theirs; null puts back the silent one. The caller keeps the object alive.
void Set界面通知(界面通知* n);
界面通知& 通知();

// The part of the leader widget (the screens' PersonP) that level-ups and inlays write: the flag that
// shows attribute increments and the points each attribute received.
struct PersonP显示 {
    bool 展示属性加 = false;
    std::array<int, 6> add{};
    // Sets the flag and starts counting afresh.
    void 开始() {
        展示属性加 = true;
        add = {};
    }
};

}  // namespace fh
