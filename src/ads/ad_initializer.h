#pragma once
// Starts the rewarded videos once at launch, and only with the player's consent: the host
// application's flag, the game's own flag, or the player's answer to the consent question.

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_settings.h"
#include "ads/sdk/ad_sdk.h"
#include "engine/core/scene.h"

namespace fh {

// Asks the player; the screens implement it with a popup.
class IConsentPrompt {
  public:
    virtual ~IConsentPrompt() = default;
    // `answer(true)` for "同意", `answer(false)` for "不同意".
    virtual void Ask(std::function<void(bool agreed)> answer) = 0;
};

class AdInitializer : public Component {
  public:
    static constexpr const char* kHostPlayerClass = "AndroidPlayer";
    static constexpr const char* kHostFlag = "PrivacyAccepted";
    // A refusal is kept apart from the agreement flag, whose stored meaning stays as it was.
    static constexpr const char* kRefusedKey = "PrivacyRefused";
    static constexpr const char* kQuestion =
        "观看奖励视频前需要你同意隐私政策：视频服务会用到设备标识。桌面版只在本机播放一段倒计时，"
        "不会向外发送或下载任何数据。是否同意？";
    static constexpr const char* k同意 = "同意";
    static constexpr const char* k不同意 = "不同意";

    // Test and start-up seams; the defaults are the desktop bridge and no prompt.
    static void SetHostBridge(std::shared_ptr<adsdk::HostBridge> bridge);
    static void SetConsentPrompt(std::shared_ptr<IConsentPrompt> prompt);
    // The host's preference file, the local flag's key, and whether videos are on at all (with them
    // off nothing is asked or started).
    static void SetSettings(const AdSettings& settings);
    // The initializer of the running scene, when there is one.
    static AdInitializer* Existing();

    bool useAndroidNativePrivacy = true;
    bool _hasInitializedAds = false;
    bool _privacyAccepted = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckPrivacyStatus();
    void CheckAndroidPrivacyStatus();
    void CheckLocalPrivacyStatus();
    void OnLocalPrivacyAgreed();
    void InitializeAds();
    void OnSDKInitializedCallback(bool success);
    // The question again (from the watch-ad button after a refusal); nothing while one is open.
    void AskConsent();
    bool asking() const { return asking_; }
    // Agreement withdrawn: the flag back to 0 and the videos stopped for this run.
    static void WithdrawConsent();
    // The game's own flag reads agreed.
    static bool Agreed();

  private:
    void OnAnswer(bool agreed);
    int subscription_ = 0;
    bool asking_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fh
