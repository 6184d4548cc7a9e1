#pragma once
// Starts the game-platform SDK on the first frame. Nothing in the game waits for it or reads its
// results; without a valid client token it is left unstarted.

#include <memory>
#include <string>

#include "ads/sdk/ad_sdk.h"
#include "engine/core/scene.h"
#include "game/battle/platform_events.h"

namespace fh {

// The game manager's side: the profile id goes to the SDK as its event user id.
class 平台事件SDK : public 平台事件 {
  public:
    void SetEventUserId(const std::string& id) override;
};
// The one 平台事件SDK, installed as the game's (Set平台事件).
void 安装平台事件();

class PlatformSdkInitializer : public Component {
  public:
    static constexpr const char* k完成 = "平台SDK初始化完成";
    static constexpr const char* k未配置 = "平台SDK未配置";

    // The SDK the game talks to (the desktop stand-in unless a test sets another).
    static adsdk::PlatformSdk& Sdk();
    static void SetSdk(std::shared_ptr<adsdk::PlatformSdk> sdk);
    // The user id of the SDK's event reporting; it may come before the start.
    static void SetEventUserId(const std::string& id);

    std::string clientId;
    std::string clientToken;

    void Start() override;
    void Update(float dt) override;
    void InitializePlatformSDK();
};

}  // namespace fh
