/*
 * Turns the key=value lines of ads.cfg into an AdSettings and looks up the platform token by a
 * separate route. Load hands the file's text to Parse, then lets LoadToken fill clientToken. Parse
 * writes over what the object already holds, so a key missing from the text keeps its default. A
 * bad video value does not stop the parsing: it is remembered, and the mode is forced to none at
 * the end.
 */
#include "ads/ad_settings.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"

namespace fh {

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the value only when the whole of it is a number from 0 to 3600; `out` is untouched on
// failure. "15" gives 15, while for "15s" from_chars stops at the "s", so `end` falls short and
// the value is refused. Writing !(f >= 0) rather than f < 0 also turns away NaN.
bool ParseSeconds(std::string_view v, float& out) {
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    if (ec != std::errc() || end != v.data() + v.size() || !(f >= 0) || f > 3600) return false;
    out = f;
    return true;
}

}  // namespace

bool AdSettings::ValidToken(std::string_view token) {
    if (token.size() != 40) return false;
    for (char c : token)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

void AdSettings::Parse(std::string_view text) {
    // The two tables run in parallel: strings[i] receives the value of names[i]. A new setting
    // needs an entry at the same place in both, as the lookup is bounded by `names` alone.
    std::string* strings[] = {&appId,         &slotCode,      &userIdPrefix,  &customApps[0],
                              &customApps[1], &customApps[2], &customApps[3], &networkKey,
                              &networkValue,  &layerKey,      &layerValue,    &hostPreferenceFile,
                              &consentKey,    &clientId};
    const char* names[] = {"ads.app_id",      "ads.slot_code",     "ads.user_id_prefix", "ads.custom_app1",
                           "ads.custom_app2", "ads.custom_app3",   "ads.custom_app4",    "ads.network_key",
                           "ads.network_value", "ads.layer_key",   "ads.layer_value",    "ads.host_preference_file",
                           "ads.consent_key", "platform.client_id"};
    bool badVideo = false;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // A last line without a newline works too, since substr accepts npos as "to the end". Trim
        // also removes the "\r" of Windows line ends.
        std::string_view line = Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        // Only the first "=" splits, so "a = b=c" gives key "a" and value "b=c".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        if (key == "platform.client_token") {
            // A secret in the package would ship with every copy of the game.
            Log::Error("ads.cfg: platform.client_token 不能写在包里，已忽略");
            continue;
        }
        if (key == "ads.mode") {
            if (value == "desktop")
                mode = Mode::desktop;
            else if (value == "none")
                mode = Mode::none;
            else {
                Log::Warn("ads.cfg: ads.mode 的值无效，视频关闭");
                badVideo = true;
            }
            continue;
        }
        if (key == "ads.standin_load_seconds" || key == "ads.standin_seconds") {
            float& target = key == "ads.standin_seconds" ? standinSeconds : standinLoadSeconds;
            if (!ParseSeconds(value, target)) {
                Log::Warn("ads.cfg: " + std::string(key) + " 的值无效，视频关闭");
                badVideo = true;
            }
            continue;
        }
        for (size_t i = 0; i < std::size(names); ++i)
            if (key == names[i]) *strings[i] = std::string(value);
    }
    // Applied after the loop, so an ads.mode=desktop further down cannot switch the videos back
    // on.
    if (badVideo) mode = Mode::none;
}

std::string AdSettings::LoadToken() {
    // A set but invalid variable ends the search without trying the file; an unset or empty one
    // falls through to it.
    if (const char* env = std::getenv(kTokenEnv); env && *env) {
        if (ValidToken(env)) return env;
        Log::Warn(std::string(kTokenEnv) + " 的值无效，平台SDK不启动");
        return "";
    }
    fs::path file = PrivateDataDir() / kTokenFile;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "";
    // One bit for group or others is enough to refuse: mode 0640 fails on S_IRGRP, 0600 passes.
    if (st.st_mode & (S_IRGRP | S_IROTH | S_IWGRP | S_IWOTH)) {
        Log::Warn(std::string(kTokenFile) + " 可被他人读写，已拒绝；请改为只有本人可读 (chmod 600)");
        return "";
    }
    auto bytes = ReadFile(file);
    if (!bytes.ok()) {
        Log::Warn(std::string(kTokenFile) + " 读不出: " + bytes.message());
        return "";
    }
    // The file may end in a newline, which would otherwise make the length 41; the environment
    // value is not trimmed.
    std::string token(Trim(*bytes));
    if (!ValidToken(token)) {
        Log::Warn(std::string(kTokenFile) + " 的内容无效，平台SDK不启动");
        return "";
    }
    return token;
}

AdSettings AdSettings::Load() {
    AdSettings s;
    fs::path path = PackageDataDir() / "ads.cfg";
    auto text = ReadFile(path);
    if (text.ok())
        s.Parse(*text);
    else if (text.code() != ErrorCode::missing)
        Log::Warn("ads.cfg 读不出: " + text.message());
    s.clientToken = LoadToken();
    Log::Info(std::string("平台令牌: ") + Configured(s.clientToken));
    return s;
}

}  // namespace fh
