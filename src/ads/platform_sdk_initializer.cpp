/*
 * Hands the client settings and the event user id to one shared platform SDK and pumps it each
 * frame. The SDK is made at its first use, so a replacement has to be set before that to receive
 * all the calls. Options are passed on even when an invalid token then prevents the start.
 */
#include "ads/platform_sdk_initializer.h"

#include "ads/ad_settings.h"
#include "ads/sdk/desktop_sdk.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace fh {

namespace {
std::shared_ptr<adsdk::PlatformSdk> sdk_;
}  // namespace

adsdk::PlatformSdk& PlatformSdkInitializer::Sdk() {
    if (!sdk_) sdk_ = std::make_shared<adsdk::DesktopPlatformSdk>();
    return *sdk_;
}

void PlatformSdkInitializer::SetSdk(std::shared_ptr<adsdk::PlatformSdk> sdk) { sdk_ = std::move(sdk); }

void PlatformSdkInitializer::SetEventUserId(const std::string& id) { Sdk().SetEventUserId(id); }

void 平台事件SDK::SetEventUserId(const std::string& id) { PlatformSdkInitializer::SetEventUserId(id); }

void 安装平台事件() {
    // Static, because the installed pointer must outlive this call.
    static 平台事件SDK events;
    Set平台事件(&events);
}

void PlatformSdkInitializer::Start() { InitializePlatformSDK(); }

// Uses real time in place of the scaled step, so callbacks still fall due while the game is paused
// or slowed.
void PlatformSdkInitializer::Update(float) { Sdk().Pump(Time::unscaledDeltaTime); }

void PlatformSdkInitializer::InitializePlatformSDK() {
    adsdk::PlatformOptions options;
    options.clientId = clientId;
    options.clientToken = clientToken;
    options.enableLog = true;
    options.region = adsdk::PlatformRegion::mainland;
    options.language = adsdk::PlatformLanguage::simplifiedChinese;
    Sdk().SetOptions(options);
    if (!AdSettings::ValidToken(clientToken)) {
        Log::Info(k未配置);
        return;
    }
    Sdk().Start([](bool ok) {
        if (ok) Log::Debug(k完成);
    });
}

}  // namespace fh
