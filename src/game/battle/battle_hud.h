#pragma once
// Every call of the battle on the HUD. The HUD's rules implement BattleHud and stand in 全局.hud while a
// battle HUD lives; the battle calls it only through the free functions of hudcall::, which reach it
// while it is shown and otherwise do what the battle needs without a HUD (mostly nothing).

#include <functional>
#include <string>

namespace fh {

class 城;

class BattleHud {
  public:
    virtual ~BattleHud() = default;
    // Shown: not left for another screen and its object active.
    virtual bool 在场() const = 0;
    virtual void 提示(const std::string& s, int t) = 0;
    virtual void 胜利处理(const std::string& name) = 0;
    virtual void 失败处理() = 0;
    virtual void 进度更改() = 0;
    virtual void 生成奖励() = 0;
    virtual bool 奖励显示() const = 0;
    virtual void 势力强弱统计() = 0;
    virtual void 清理() = 0;
    virtual void 退出() = 0;
    // Shown again after it was left.
    virtual void 重新显示() = 0;
    virtual void 显示结算(bool success, bool fail) = 0;
    virtual void 庆典开始(int x) = 0;
    virtual void 更新庆典() = 0;
    virtual void 时间label(const std::string& s) = 0;
    virtual void 金label(const std::string& s) = 0;
    virtual void 将印刷新label(const std::string& s) = 0;
    virtual void 庆典label(const std::string& s) = 0;
    virtual void 地图名label(const std::string& s) = 0;
    virtual void 建筑花费label(const std::string& s) = 0;
    virtual void 兵种label(const std::string& s) = 0;
    virtual bool 城市信息显示(const std::string& 兵种label, const std::string* 信息) = 0;
    virtual bool 城市信息展开() const = 0;
    virtual void 清空城市信息() = 0;
    virtual void 隐藏选城框() = 0;
    virtual void 显示建筑(城& c) = 0;
    virtual void 对应政策() = 0;
    virtual void 地图选国(int 所属) = 0;
    virtual void 右下按钮调节() = 0;
    virtual void 判断教程() = 0;
    virtual void mode调节() = 0;
};

// Shows the battle HUD screen when a battle is set up (游戏状态初始化). The screens install it; without it
// (headless battles, tests of the battle alone) there is no HUD screen, and a HUD added by hand is only
// shown again.
std::function<void()>& HUD显示();

namespace hudcall {

// Whether a HUD exists, shown or not.
bool 有HUD();
void 提示(const std::string& s, int t);
// Victory or defeat: normal speed, 全局.t = 1 and success or fail; nothing once the battle is decided.
void 胜利处理(const std::string& name);
void 失败处理();
// The trial's bars; without a HUD the trial is still decided by them.
void 进度更改();
// Offers a reward; true when the HUD is there to show it.
bool 生成奖励();
// Whether the reward box is hidden (no offer on screen); true without a HUD.
bool 奖励隐藏();
// The ranking; without a HUD only the order is rebuilt.
void 势力强弱统计();
void 清理();
void 退出();
void 显示();
void 时间label(const std::string& s);
void 金label(const std::string& s);
void 将印刷新label(const std::string& s);
void 庆典label(const std::string& s);
void 地图名label(const std::string& s);
// The building price line of the selected city.
void 建筑花费label(const std::string& s);
// The troop-type button of the selected city.
void 兵种label(const std::string& s);
// Starts celebration kind x (1 to 3) for the player (开始庆典), then relabels the HUD's celebration.
void 庆典后处理(int x, bool free, float dt);
void 更新庆典();
// Shows the result button and the victory or defeat picture.
void 显示结算(bool success, bool fail);
// False without a HUD or while it is hidden (隐藏); otherwise shows the top-right group 右上, labels the
// troop-type button 兵种 with 兵种label and, unless 信息 is null, sets the text 城市信息 (480 × 550).
bool 城市信息(const std::string& 兵种label, const std::string* 信息);
// Whether the selected city's information is on screen.
bool 城市信息展开();
void 清空城市信息();
void 隐藏选城框();
// Rebuilds the HUD's building list for city c.
void 显示建筑(城& c);
// Relabels the policy button from the selected city.
void 对应政策();
// A tap on a city while choosing: remembers its owner.
void 地图选国(int 所属);
void 右下按钮调节();
void 判断教程();
void mode调节();

}  // namespace hudcall

}  // namespace fh
