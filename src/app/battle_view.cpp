// The game scene every screen and battle lives in, the start screen over it, and a ready battle on the
// tutorial map for shots.

#include <memory>

#include "app/app.h"
#include "app/engine_audio.h"
#include "ads/ad_initializer.h"
#include "ads/platform_sdk_initializer.h"
#include "ads/reward_ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/draw/components.h"
#include "engine/sdl/stage.h"
#include "game/battle/battle_check.h"
#include "game/battle/city.h"
#include "game/battle/demo_map.h"
#include "game/battle/fog.h"
#include "game/battle/global.h"
#include "game/battle/input.h"
#include "game/battle/map_draw.h"
#include "game/battle/terrain_data.h"
#include "game/battle/terrain_draw.h"
#include "game/battle/troop.h"
#include "ui/begin_panel.h"
#include "ui/consent_prompt.h"
#include "ui/standin_video_panel.h"
#include "ui/hud/game_panel.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {
// The view's trigger world outlives the scene's colliders.
std::unique_ptr<physics::TriggerWorld>& 视图世界() {
    static std::unique_ptr<physics::TriggerWorld> w;
    return w;
}
}  // namespace

GameScene BuildGameScene(Stage& stage) {
    GameScene out;
    Scene* scene = Scene::Current();
    if (!scene) return out;
    视图世界() = std::make_unique<physics::TriggerWorld>();
    scene->SetTriggerPhase(视图世界().get());
    城::注册模板();
    兵::注册模板();
    注册地图模板();

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<OrthoCamera>();
    cam->orthographicSize = 6;

    GameObject* go = GameObject::Create("全局");
    全局* o = go->AddComponent<全局>();
    全局::O = o;
    接上声音(*o, stage.audio());
    o->城表 = GameObject::Create("城表");
    o->兵表 = GameObject::Create("兵表");
    o->漂浮容器 = GameObject::Create("漂浮容器");
    o->特效 = GameObject::Create("特效");
    o->关卡国家兵种初始化();
    // The scene's shared terrain under every shipped map; the demo map's own zones when it is missing.
    GameObject* 地形表 = GameObject::Create("地形");
    建地图纸底(地形表);
    out.terrain = 建场景地形(地形表) > 0;
    if (!out.terrain) {
        Log::Info("地形数据不可用, 改用演示地图的地形");
        for (const 演示地形& z : 演示地形表()) 建地形区(地形表, z.kind, z.center, z.size);
    }

    // Dark over what the player cannot see while the fog is on; draws nothing otherwise.
    建迷雾幕();

    InputX* in = go->AddComponent<InputX>();
    in->cameraX = cam;
    in->输入 = &stage.input();
    out.manager = o;
    out.input = in;

    // The video manager and the platform SDK start on the same first frame; nothing waits for them.
    RewardAdManager::Instance();
    ui::安装视频面板();
    GameObject* ads = GameObject::Create("广告");
    auto* platform = ads->AddComponent<PlatformSdkInitializer>();
    platform->clientId = 广告设置().clientId;
    platform->clientToken = 广告设置().clientToken;

    // The manager's first frame (its start-up and tables) comes before any battle, as in the game.
    scene->Frame(0);
    return out;
}

void BuildBattleView(Stage& stage) {
    GameScene g = BuildGameScene(stage);
    if (!g.manager) return;
    全局* o = g.manager;
    // The tutorial map; the demo map when the package maps or the terrain are missing.
    Ref<战役> map;
    if (g.terrain)
        if (auto m = 读取战役(101, static_cast<int>(o->listG.size()))) map = std::move(m).value();
    if (!map) {
        Log::Info("教程地图不可用, 改用演示地图");
        map = 演示地图();
    }
    Random::Seed(1);
    o->战役模式 = 1;  // campaign rules: the map's player leads, no faction choice
    o->难度 = 0;
    o->游戏状态初始化(false, false);
    o->当前战役 = map;
    o->地图初始化(false);
    if (o->listC.empty()) Log::Error("地图没有城市");
    画全图道路(*o);
    g.input->FitCamera();
}

void BuildStartScreen(Stage& stage) {
    if (!BuildGameScene(stage).manager) return;
    // Every battle set up from here on shows the HUD (the headless battle command has none).
    ui::安装游戏界面();
    // The ad start-up with its privacy question, over the start screen.
    ui::安装隐私弹窗();
    GameObject::Create("AdInitializer")->AddComponent<AdInitializer>();
    ui::UIManager::O().ShowPanel<ui::BeginPanel>();
}

}  // namespace fh::app
