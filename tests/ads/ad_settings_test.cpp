// The ad settings: public values from ads.cfg, the platform token only from the environment or a file
// only its owner can read, and never in a log line.

#include "ads/ad_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

// 40 letters and digits, the form the loader accepts; the cases below shorten or alter it.
const std::string kToken = "Abcdefghij0123456789Abcdefghij0123456789";

// Sets the token variable for one scope, or removes it when value is null, so that a value from
// the shell cannot reach the test. The destructor removes it and does not bring back an earlier
// one.
struct TokenEnv {
    explicit TokenEnv(const char* value) {
        if (value)
            setenv(AdSettings::kTokenEnv, value, 1);
        else
            unsetenv(AdSettings::kTokenEnv);
    }
    ~TokenEnv() { unsetenv(AdSettings::kTokenEnv); }
};

TEST(AdSettingsTest, TheShippedFileGivesThePublicValues) {
    // The cleared variable and the fresh data directory leave no source for a token, so an empty
    // clientToken is expected whatever the machine has set up.
    TokenEnv env(nullptr);
    test::临时数据目录 dir("ads-cfg");
    AdSettings s = AdSettings::Load();
    EXPECT_EQ(s.mode, AdSettings::Mode::desktop);
    EXPECT_FLOAT_EQ(s.standinLoadSeconds, 1);
    EXPECT_FLOAT_EQ(s.standinSeconds, 15);
    EXPECT_EQ(s.consentKey, "PrivacyAgreed");
    EXPECT_EQ(s.appId, "");
    EXPECT_EQ(s.clientId, "");
    EXPECT_EQ(s.clientToken, "");
}

// An unknown key passes silently. A bad value turns the mode to none even where ads.mode = desktop
// was read before it, and the warning names the key without repeating the value.
TEST(AdSettingsTest, UnknownKeysAreIgnoredAndABadValueIsLoggedByKeyAndTurnsVideosOff) {
    struct Case {
        const char* text;
        AdSettings::Mode mode;
        const char* logged;  // a key the log names, or "" for no warning
    };
    const Case cases[] = {
        {"ads.mode = desktop\nads.colour = red\n", AdSettings::Mode::desktop, ""},
        {"ads.mode = none\n", AdSettings::Mode::none, ""},
        {"ads.mode = 全开\n", AdSettings::Mode::none, "ads.mode"},
        {"ads.mode = desktop\nads.standin_seconds = 十五\n", AdSettings::Mode::none, "ads.standin_seconds"},
        {"ads.mode = desktop\nads.standin_load_seconds = -1\n", AdSettings::Mode::none, "ads.standin_load_seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Log::Capture log;
        AdSettings s;
        s.Parse(c.text);
        EXPECT_EQ(s.mode, c.mode);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
            EXPECT_FALSE(log.Contains("全开"));
            EXPECT_FALSE(log.Contains("十五"));
        } else {
            EXPECT_TRUE(log.texts().empty());
        }
    }
    AdSettings s;
    // Covers what the parser tolerates: a note line, blanks around a line, an equals sign with or
    // without blanks, and a line without one. The app keys count from 1, so custom_app4 lands in
    // index 3.
    s.Parse("# a note\n ads.app_id = 5001 \nads.custom_app4=a.b\nads.consent_key = Agreed\nno equals sign\n");
    EXPECT_EQ(s.appId, "5001");
    EXPECT_EQ(s.customApps[3], "a.b");
    EXPECT_EQ(s.consentKey, "Agreed");
}

TEST(AdSettingsTest, ATokenInThePackageFileIsRefusedAndNeverLogged) {
    Log::Capture log;
    AdSettings s;
    // The warning has to name the key while leaving out the value.
    s.Parse("platform.client_token = " + kToken + "\n");
    EXPECT_EQ(s.clientToken, "");
    EXPECT_TRUE(log.Contains("platform.client_token"));
    EXPECT_FALSE(log.Contains(kToken));
}

TEST(AdSettingsTest, TheTokenComesFromTheEnvironmentOrAnOwnerOnlyPrivateFile) {
    struct Case {
        const char* env;
        const char* file;  // null: no file
        // Permission bits of the file: 0640 lets the group read it and 0604 everyone else, and
        // either one is enough for a refusal.
        mode_t mode;
        std::string expected;
    };
    const std::string shortToken = kToken.substr(1);
    // Still 40 characters long, so it is the dash that has to be rejected and not the length.
    const std::string badToken = kToken.substr(1) + "-";
    const std::string withNewline = kToken + "\n";
    const Case cases[] = {
        {kToken.c_str(), nullptr, 0600, kToken},
        {shortToken.c_str(), kToken.c_str(), 0600, ""},  // a bad env value is not overruled by the file
        {nullptr, nullptr, 0600, ""},
        {nullptr, withNewline.c_str(), 0600, kToken},
        {nullptr, kToken.c_str(), 0640, ""},
        {nullptr, kToken.c_str(), 0604, ""},
        {nullptr, badToken.c_str(), 0600, ""},
    };
    for (const auto& c : cases) {
        // The mode is printed in decimal, so 0600 shows up as 384 in a failure message.
        SCOPED_TRACE(std::string(c.env ? "env " : "file ") + std::to_string(c.mode));
        TokenEnv env(c.env);
        test::临时数据目录 dir("ads-token");
        if (c.file) {
            auto path = dir.privateDir / AdSettings::kTokenFile;
            ASSERT_TRUE(WriteFileAtomic(path, c.file).ok());
            // Set explicitly after the write, so the case does not depend on the mode the file was
            // created with.
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        }
        Log::Capture log;
        AdSettings s = AdSettings::Load();
        EXPECT_EQ(s.clientToken, c.expected);
        EXPECT_TRUE(log.Contains(c.expected.empty() ? "平台令牌: 未配置" : "平台令牌: 已配置"));
        // Looks for 30 characters from inside the token, so a line with a cut-off token is caught
        // too. The short and the bad token contain the same piece.
        for (const auto& line : log.texts()) EXPECT_EQ(line.find(kToken.substr(1, 30)), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace fh
