/*
 * Checks that a Log::Capture records the lines logged after it is built, nested captures included,
 * and that Log::Once drops repeats of a key until Log::ResetOnce.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace fh {
namespace {

TEST(Log, CaptureSeesLinesSinceItBegan) {
    Log::Info("before");
    Log::Capture outer;
    Log::Warn("不存在/Data/PlayerData.qbxw");
    {
        Log::Capture inner;
        // Both live captures get this line: inner takes nothing away from outer, which lists it
        // between the other two.
        Log::Error("存档错误");
        EXPECT_EQ(inner.texts(), (std::vector<std::string>{"存档错误"}));
        EXPECT_EQ(inner.lines()[0].level, LogLevel::error);
    }
    Log::Debug("after");
    EXPECT_EQ(outer.texts(), (std::vector<std::string>{"不存在/Data/PlayerData.qbxw", "存档错误", "after"}));
    EXPECT_TRUE(outer.Contains("PlayerData"));
    EXPECT_FALSE(outer.Contains("before"));
    outer.Clear();
    Log::Info("x");
    EXPECT_EQ(outer.texts(), (std::vector<std::string>{"x"}));
}

TEST(Log, OnceLogsAKeyOnlyOnce) {
    // Clears keys that other tests may have used.
    Log::ResetOnce();
    Log::Capture cap;
    for (int i = 0; i < 3; ++i) Log::Once("no-audio", "没有音频设备");
    Log::Once("other", "没有字体");
    EXPECT_EQ(cap.CountContaining("没有音频设备"), 1u);
    EXPECT_EQ(cap.CountContaining("没有字体"), 1u);
    Log::ResetOnce();
    Log::Once("no-audio", "没有音频设备");
    EXPECT_EQ(cap.CountContaining("没有音频设备"), 2u);
}

}  // namespace
}  // namespace fh
