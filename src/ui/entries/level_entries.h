#pragma once
// The entries of level choice's lists: a map with its best recorded difficulty, a difficulty grade or
// trial tier, and the ranking screen's plain map entry.

#include <string>
#include <string_view>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/player_data.h"

namespace fh::ui {

// "UI/条目/关卡条目"
class 关卡条目 : public widgets::Button {
  public:
    explicit 关卡条目(std::string name);
    widgets::Button* btnSelf = this;
    widgets::Label* nameX = nullptr;
    widgets::Label* 难度 = nullptr;
    int id = 0;
    // `records`: the profile's won battles by map number, best first.
    void InitInfo(int id, const Dict<int, List<Ref<Record>>>& records);
    // Loads the map and shows the leader preview of a live level choice.
    void 点击();
    static constexpr const char* kPath = "UI/条目/关卡条目";
};

// "UI/条目/难度条目"
class 难度条目 : public widgets::Button {
  public:
    explicit 难度条目(std::string name);
    widgets::Button* btnSelf = this;
    widgets::Label* nameX = nullptr;
    int 难度 = 0;
    void InitInfo(int n);
    void 点击();
    // The display name of a grade, or with td of a trial tier ("一重天" for 0); nd adds "难度" to a grade.
    static std::string 难度名(int n, bool nd, bool td);
    static constexpr const char* kPath = "UI/条目/难度条目";
};

// "UI/条目/关卡条目1": a map name in the ranking screen's list (that screen binds the click).
class 关卡条目1 : public widgets::Button {
  public:
    explicit 关卡条目1(std::string name);
    widgets::Button* btnSelf = this;
    widgets::Label* nameX = nullptr;
    void InitInfo(std::string_view g);
    static constexpr const char* kPath = "UI/条目/关卡条目1";
};

void 注册关卡条目();

}  // namespace fh::ui
