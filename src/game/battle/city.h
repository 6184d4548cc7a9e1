#pragma once
// A city on the battle map: a component on the object made from the template "城", holding its saved
// record S (the map's own object), its roads, its timed routes and the objects that draw it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/road.h"
#include "records/city_records.h"
#include "records/faction_record.h"

namespace fh {

class 兵;
class SpriteRenderer;
class WorldText;
struct Person;

// Trigger layers of a city: its body (troops touch it, taps pick it) and its path probe (road casts).
inline constexpr const char* k城层 = "city";
inline constexpr const char* k路径层 = "cityD";

class 城 : public Component {
  public:
    Ref<城Data> S = New<城Data>();
    WorldText* 调试 = nullptr;
    GameObject* 城横 = nullptr;  // label group of the new style
    WorldText* 显示兵力 = nullptr;
    WorldText* 显示城名 = nullptr;
    WorldText* 显示首字 = nullptr;
    WorldText* 标记 = nullptr;
    SpriteRenderer* 旗色 = nullptr;
    GameObject* 城防条 = nullptr;
    GameObject* 皇冠 = nullptr;
    GameObject* 王血 = nullptr;
    GameObject* 城底 = nullptr;  // label group of the old style
    WorldText* 显示兵力old = nullptr;
    WorldText* 显示城名old = nullptr;
    WorldText* 标记old = nullptr;
    SpriteRenderer* 底色old = nullptr;
    SpriteRenderer* 框色old = nullptr;
    GameObject* 城防条old = nullptr;
    GameObject* 皇冠old = nullptr;
    GameObject* 王血old = nullptr;
    SpriteRenderer* 城体 = nullptr;
    GameObject* 选环 = nullptr;
    GameObject* 检测路径 = nullptr;  // path probe on the layer "cityD", enabled only while roads are measured
    GameObject* 道路容器 = nullptr;
    std::vector<路> 邻城;
    std::vector<城*> 定时目标s;
    GameObject* 兵线容器 = nullptr;
    std::vector<GameObject*> lines;  // one route line per entry of 定时目标s
    float fogt = 0;
    bool 天火 = false;
    bool 瘟疫 = false;
    // The friendship mark for the player's view: "盟", "停" or "" (hidden); the drawing shows it in 标记 or
    // 标记old as the settings choose.
    std::string 标记文字;
    std::string 标记已显;  // what the mark shows now

    // The picture path 换模 chose last ("模型/县城" ...); the drawing turns it into a shape.
    std::string 模型图;

    // Life cycle and display (city.cpp).
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    // The fog-of-war step of the per-frame update.
    void 迷雾检测(float dt);
    // The text of the HUD's city information (信息显示 shows it).
    std::string 信息文字() const;
    void 变兵力();
    void 王血变();
    void 显示城防();
    void 显();
    void 隐();
    void 变色();
    void 变();
    void 变UI();
    void 变更所属局外();
    void 换模(bool 强制);
    void 信息显示(int mode);
    void Add特效(const std::string& path, float life, float r);
    void AddBuff(const Ref<效果>& xg, int 释放者, float life, float 间隔, float 前摇);
    void AddBuff(const List<Ref<效果>>& xgs, int 释放者, float life, float 间隔, float 前摇);
    void LoadBuffs();
    static 城* 由id(int id);
    static 城* 找城(std::string_view str);
    城* 最近城市(int 势力, int mode);
    static 城* 随机城(int 所属);
    城* 最近城();
    Vec3 position() const { return gameObject().position(); }
    // The city's object is active (an inactive city is skipped by most rules).
    bool active() const { return gameObject().activeInHierarchy(); }

    // Economy (city_economy.cpp).
    void 产率计算();
    void 城t5();
    void 荒废回复();
    float 技能结算(const 国x& g, int code, float x);
    static float 技能结算xs(const 国x& g, int code, int 所属, 城* c);
    static float 技能结算add(const 国x& g, int code, int 所属, 城* c);
    float 技能结算建筑(const Person& p, const Building& bd, float x);

    // Drawing (city_draw.cpp): the template "城" with its body, labels, crowns, wall bars, selection ring,
    // colliders and containers; the body's shape follows 模型图 and 类型.
    static void 注册模板();
    void 画模型();
    // Writes 标记文字 into the current style's mark (hidden when empty); the per-frame update calls it
    // when the text changed.
    void 显示标记();

    // Buildings: answered by the installed building hooks (battle_hooks.h).
    int 有建筑(int id) const;
    void 建筑瞬发(int id);

    // Dispatch (city_dispatch.cpp).
    // The timed-route step of the per-frame update for a city of the player.
    void 定时路线(float dt);
    兵* 出兵(int b, 城* c, bool 手动);
    static 兵* 兵模(int 兵种);
    void 亲征处理(兵* obj);

    // Change of owner (city_owner.cpp).
    void 变更所属(int 所属);
    void 寻找新都(国x& g失);
    void 逃(int n, int pop);
    void 放弃城市(bool 撤退, int newb);

    // Roads (roads.cpp).
    void 检测邻城();
    void 邻城补充(城* c, bool battle);
    bool 邻城contain(int idx) const;
    void 邻城画路(bool id);
    void 画路(Vec3 pos0, Vec3 pos);

    // Routes (commands.cpp).
    void 画线Add(Vec3 pos0, Vec3 pos);
    void 清空全兵线();
    void 清空某兵线(城* c);
    void 清空某兵线(int i);
};

}  // namespace fh
