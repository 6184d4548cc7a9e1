#pragma once
// The map editor: works on the live map of the game manager (its city records and faction states are the
// very objects on screen), so every edit shows at once and saving writes them back into the map. While
// it is the active screen 全局.mapping is on and the map input turns taps and drags into its actions.
//
//   地编Panel::进入();   // from the mode choice: edit mode, the mode's first map, then the screen

#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "game/battle/input.h"
#include "ui/base_panel.h"

namespace fh {
class 城;
}

namespace fh::ui {

// "UI/条目/关卡条目地编": one map of the editor's map list (the whole entry is its button btnSelf, with
// the map's name in nameX).
inline constexpr const char* k关卡条目地编 = "UI/条目/关卡条目地编";

class 地编Panel : public BasePanel, public 地编接口 {
  public:
    static constexpr const char* kName = "地编Panel";
    const char* PanelName() const override { return kName; }

    widgets::Button* 保存 = nullptr;
    widgets::Button* 加载 = nullptr;
    widgets::Button* 退出 = nullptr;
    widgets::Button* 禁用bt = nullptr;
    widgets::Button* 筑城bt = nullptr;
    widgets::Button* 确定范围bt = nullptr;
    widgets::Button* 城市迁移bt = nullptr;
    widgets::Button* 势力信息 = nullptr;
    widgets::Button* 模型左 = nullptr;
    widgets::Button* 模型右 = nullptr;
    widgets::Label* 模型 = nullptr;
    widgets::Label* 战役名 = nullptr;
    widgets::Button* 战役左 = nullptr;
    widgets::Button* 战役右 = nullptr;
    int 统计mode = 0;  // 0 strength, 1 territory, 2 alliances
    widgets::Widget* 左上按钮 = nullptr;
    widgets::Button* 力量 = nullptr;
    widgets::Button* 领土 = nullptr;
    widgets::Button* 盟友 = nullptr;
    widgets::Button* 收起 = nullptr;
    widgets::Button* 展开 = nullptr;
    bool 迁移 = false;
    bool 筑城 = false;
    bool 范围 = false;
    widgets::ScrollView* sv选关 = nullptr;
    widgets::Widget* 选关头 = nullptr;  // the mode's name and arrows over the map list
    widgets::ScrollView* svLeft = nullptr;
    widgets::TextInput* 地图名 = nullptr;
    widgets::TextInput* id输入 = nullptr;
    widgets::TextInput* 时间 = nullptr;
    widgets::TextInput* 默认势力 = nullptr;
    widgets::TextInput* 城名 = nullptr;
    widgets::TextInput* 所属 = nullptr;
    widgets::TextInput* 兵力 = nullptr;
    widgets::TextInput* 兵力上限 = nullptr;
    widgets::TextInput* 人口 = nullptr;
    widgets::TextInput* 人口上限 = nullptr;
    widgets::TextInput* 城防 = nullptr;
    widgets::TextInput* 城防上限 = nullptr;
    widgets::TextInput* 坚城 = nullptr;
    widgets::TextInput* 荒废 = nullptr;

    // The map numbers of the map list's entries, in list order.
    std::vector<int> 关卡ids;
    // The statistics list's size before the screen's scale: width 600, height min(30 + 60 × rows, 450).
    Vec2 svLeftsize{600, 30};

    // Edit mode on, the battle flags off (the trial becomes free conquest), the mode's first shipped map
    // loaded and laid out for editing, then the screen. Null without a game manager.
    static 地编Panel* 进入();

    void ShowMe() override;

    void 加载b();
    // Writes the map; a failure says "保存失败" in grey.
    void 保存b();
    void 退出b();
    void 迁移b();
    void 筑城b();
    void 确定范围b();
    void 禁用b();
    void 势力信息b();
    // The faction editor's return: edit mode back on, this screen back, the city fields refilled.
    void 重新激活();
    void 战役左b();
    void 战役右b();
    void 模型左b();
    void 模型右b();
    // Loads shipped map id for editing; a map that cannot be read says "地图读取失败" and changes nothing.
    void 选关(int id);
    void 信息显示();
    void 更新战役信息();
    void 更换战役();
    void 延迟收起统计();
    void 延迟展开统计();
    // The label of the city's model (0..7 named, any other "未知"), and the type its model implies.
    static std::string 模型名(const 城& c);
    static void Re类型(城& c);

    // 地编接口: what the map input calls.
    bool 迁移开() const override { return 迁移; }
    bool 筑城开() const override { return 筑城; }
    bool 范围开() const override { return 范围; }
    void 新建城市(Vec2 pos) override;
    void 更换选城(城* c) override;
    void 逆转禁用(城* c) override;
    void 显示势力统计() override;
    void 更新按钮() override;

    void OnDestroy() override;

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    void 绑定地图输入();
    void 绑定城市输入();
    void 统计b(int mode);
    void 显示选关(bool on);
};

}  // namespace fh::ui
