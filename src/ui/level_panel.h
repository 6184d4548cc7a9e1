#pragma once
// Level choice: where a battle is configured and started. It shows the chosen map, difficulty and
// leader, offers each in a list on the right, holds the match rules in a fold-out panel, remembers the
// choices in the profile's settings (保存偏好) and starts the battle through the game manager. In the
// trial ("天道试炼", mode 3) the rules are the defaults, the list offers the tiers reached, and a start
// costs one "试炼之匙".

#include <memory>
#include <vector>

#include "engine/widgets/controls.h"
#include "records/option_rows.h"
#include "records/player_data.h"
#include "ui/base_panel.h"
#include "ui/person_p.h"

namespace fh::ui {

class 选关Panel : public BasePanel {
  public:
    static constexpr const char* kName = "选关Panel";
    const char* PanelName() const override { return kName; }
    static constexpr int k试炼 = 3;
    static constexpr int k试炼之匙 = 2;
    static constexpr const char* k试炼说明 = "15分钟内击败足够多的势力和敌军, 敌人不会互相攻击。";
    static constexpr const char* k展开 = " \r\n展\r\n开\r\n设\r\n置";
    static constexpr const char* k收起 = " \r\n收\r\n起\r\n设\r\n置";

    std::vector<std::shared_ptr<UIMode>> modeXs;
    std::vector<std::shared_ptr<UIBool>> boolXs;
    int 右侧显示 = 0;  // 0 leader preview, 1 level list, 2 difficulty list
    widgets::Button* 选关 = nullptr;
    widgets::ScrollView* sv选关 = nullptr;
    widgets::Label* 关卡描述 = nullptr;
    widgets::Button* 选难度 = nullptr;
    widgets::ScrollView* sv选难度 = nullptr;
    widgets::Label* 难度描述 = nullptr;
    widgets::Button* 开始 = nullptr;
    widgets::Button* 选人显示 = nullptr;
    widgets::Widget* 选人集合 = nullptr;
    PersonP pp;
    widgets::Button* 选人 = nullptr;
    widgets::ScrollView* sv选人 = nullptr;
    widgets::Button* 主菜单 = nullptr;
    widgets::Button* 问号 = nullptr;
    widgets::Button* 问号说明 = nullptr;
    widgets::Widget* 设置bk = nullptr;
    widgets::Button* 展开设置 = nullptr;
    widgets::Button* 人口mode = nullptr;
    widgets::Button* 地形适应 = nullptr;
    widgets::Button* 玩家幸运 = nullptr;
    widgets::Button* ai建筑 = nullptr;
    widgets::Button* 禁止建筑 = nullptr;
    widgets::Button* 禁止政策 = nullptr;
    widgets::Button* 禁止兵种 = nullptr;
    widgets::Button* 逃杀模式 = nullptr;

    void ShowMe() override;
    void UpdatePanel();
    void 选人显示b();
    void 选关b();
    void 选难度b();
    // A difficulty entry was chosen.
    void 选定难度(int n, std::string_view name);
    void 保存偏好();
    void 开始b();
    void 选人b();
    void 逃杀模式b();
    void 主菜单b();
    void 展开设置b();

    // The poison-circle step and its label.
    static int 逃杀下一档(int v);
    static std::string 逃杀文字(int v);
    // A list of map numbers per game mode: six zeros when missing, padded to six when short.
    static void 补全关卡(const Ref<SetData>& set);

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;

  private:
    bool 试炼() const;
    void 建选项行();
    // The choices into the given profile (the trial start passes the one it took the key from).
    void 写入偏好(PlayerData& pd);
    std::unique_ptr<OptionButton> adapters_[8];
};

}  // namespace fh::ui
