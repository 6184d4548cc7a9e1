// The platform SDK starts on the first frame with a valid token, and stays unstarted without one.

#include "ads/platform_sdk_initializer.h"

#include <gtest/gtest.h>

#include "ads/sdk/scripted_sdk.h"
#include "engine/core/log.h"
#include "game/battle/global.h"
#include "records/profile.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

// Runs a launch with a full token, one two characters short and an empty one. In the last two the
// SDK still receives its options but must not be started.
TEST(PlatformSdkInitializerTest, StartsWithAValidTokenAndKeepsAnEarlyUserId) {
    const std::string token = "Abcdefghij0123456789Abcdefghij0123456789";
    struct Case {
        std::string token;
        bool started;
    };
    for (const Case& c : {Case{token, true}, Case{token.substr(2), false}, Case{"", false}}) {
        SCOPED_TRACE(c.started);
        auto sdk = std::make_shared<adsdk::ScriptedPlatformSdk>();
        PlatformSdkInitializer::SetSdk(sdk);
        // Capturing begins before the scene exists and lasts past its end, so the log checks cover
        // the component's whole life.
        Log::Capture log;
        {
            Scene scene;
            auto* p = GameObject::Create("PlatformSdkInitializer")->AddComponent<PlatformSdkInitializer>();
            p->clientId = "client";
            p->clientToken = c.token;
            // The id arrives before any frame has run, so it has to be kept until the start;
            // userIdAtStart shows that it was there in time.
            PlatformSdkInitializer::SetEventUserId("profile-id");  // same first frame, before the start
            for (int i = 0; i < 3; ++i) scene.Frame(1.0f / 60);
        }
        ASSERT_EQ(sdk->options.size(), 1u);
        EXPECT_EQ(sdk->options[0].clientId, "client");
        EXPECT_TRUE(sdk->options[0].enableLog);
        EXPECT_EQ(sdk->options[0].region, adsdk::PlatformRegion::mainland);
        EXPECT_EQ(sdk->options[0].language, adsdk::PlatformLanguage::simplifiedChinese);
        EXPECT_EQ(sdk->started, c.started);
        EXPECT_EQ(sdk->userIdAtStart, c.started ? "profile-id" : "");
        EXPECT_TRUE(log.Contains(c.started ? "平台SDK初始化完成" : "平台SDK未配置"));
        EXPECT_FALSE(log.Contains("profile-id"));
        if (!c.token.empty()) {
            EXPECT_FALSE(log.Contains(c.token.substr(2, 30)));
        }
    }
    // The SDK is held statically, so it is taken out again for the tests that follow.
    PlatformSdkInitializer::SetSdk(nullptr);
}

TEST(PlatformSdkInitializerTest, TheGameManagersStartUpHandsOnTheProfileIdUnlogged) {
    test::临时数据目录 dir{"platform-id"};
    auto sdk = std::make_shared<adsdk::ScriptedPlatformSdk>();
    PlatformSdkInitializer::SetSdk(sdk);
    // Installed before the profile start-up, which reports the id through these events. No
    // initializer component and no frame take part, so the id reaches the SDK by this route alone.
    安装平台事件();
    Log::Capture log;
    ASSERT_TRUE(全局::档案启动());
    auto pd = LoadPlayerData();
    // Two checks in one: the load can fail, and a load that succeeds can still hold no profile.
    ASSERT_TRUE(pd && *pd);
    const std::string id = (*pd)->id.str();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(sdk->eventUserId, id);
    EXPECT_FALSE(log.Contains(id));
    Set平台事件(nullptr);
    PlatformSdkInitializer::SetSdk(nullptr);
}

}  // namespace
}  // namespace fh
