#pragma once
// The settings of the rewarded videos and the platform SDK, in one place. The public ones come from the
// package's "ads.cfg"; the platform token only from the environment or a private file, never from the
// package, and no log line ever holds it.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace fh {

struct AdSettings {
    enum class Mode { none, desktop };
    Mode mode = Mode::none;
    float standinLoadSeconds = 1;
    float standinSeconds = 15;

    std::string appId;
    std::string slotCode;
    std::string userIdPrefix;
    std::array<std::string, 4> customApps;
    std::string networkKey, networkValue;
    std::string layerKey, layerValue;
    std::string hostPreferenceFile;
    std::string consentKey = "PrivacyAgreed";

    std::string clientId;
    // Empty unless a valid token was found.
    std::string clientToken;

    static constexpr const char* kTokenEnv = "FENGHUO_PLATFORM_TOKEN";
    static constexpr const char* kTokenFile = "platform_token";

    // Reads `text` (the form of "ads.cfg") over the defaults. Unknown keys are ignored; a bad value is
    // logged by its key and turns its feature off; a token key is refused.
    void Parse(std::string_view text);
    // The package's "ads.cfg" (a missing file keeps the defaults, videos off), then the token.
    static AdSettings Load();
    // FENGHUO_PLATFORM_TOKEN, else the private file; empty when neither holds 40 letters and digits or
    // the file can be read by others.
    static std::string LoadToken();
    static bool ValidToken(std::string_view token);
    // What a log line may say of a secret.
    static const char* Configured(std::string_view secret) { return secret.empty() ? "未配置" : "已配置"; }
};

}  // namespace fh
