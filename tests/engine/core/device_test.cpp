/*
 * Covers the process-wide services of Device: generated ids, the id of the machine, the sleep
 * timeout, the clipboard, and the development and quit flags. All of this is static state, so each
 * test starts and ends with a reset. The machine id files, the sleep setting and the clipboard are
 * redirected through setters and hooks, which lets the tests run without a window and without
 * reading the host's own id.
 */
#include "engine/core/device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <regex>
#include <set>

#include "engine/core/files.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

// The temporary folder is a member, so it exists before SetUp and is removed after TearDown; both
// resets run while it is still there.
class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override { Device::ResetForTesting(); }
    void TearDown() override { Device::ResetForTesting(); }
    test::临时数据目录 home{"core"};
};

TEST_F(DeviceTest, GuidsAreVersion4TextAndDistinct) {
    // The fixed 4 is the version digit of a random UUID, and the group starting with 8, 9, a or b
    // carries its variant bits.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string g = Device::NewGuid();
        ASSERT_TRUE(std::regex_match(g, shape)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(DeviceTest, IdIsAHashOfTheMachineIdNeverTheIdItself) {
    // The file has the shape of a Linux machine-id: 32 hex digits and a newline.
    const fs::path mid = home.privateDir / "machine-id";
    ASSERT_TRUE(WriteFileAtomic(mid, "0123456789abcdef0123456789abcdef\n"));
    Device::SetMachineIdFilesForTesting({mid.string()});
    const std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("^[0-9a-f]{40}$"))) << id;
    // The raw id repeats these 16 digits, so the search would find either half of it.
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueIdentifier(), id);

    // Another machine, another id.
    ASSERT_TRUE(WriteFileAtomic(mid, "ffffffffffffffffffffffffffffffff\n"));
    // The file list is set again after the rewrite. The test does not promise that a changed file
    // alone gives a new id.
    Device::SetMachineIdFilesForTesting({mid.string()});
    EXPECT_NE(Device::UniqueIdentifier(), id);
}

TEST_F(DeviceTest, WithoutAMachineIdAGeneratedIdIsKept) {
    // With no readable machine id, an id of the same length is made up and stored as device-id in
    // the private folder. Without that file each run would look like a new device.
    Device::SetMachineIdFilesForTesting({(home.privateDir / "absent").string()});
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 40u);
    EXPECT_TRUE(FileExists(home.privateDir / "device-id"));
    // A later run reads the same one back.
    Device::SetMachineIdFilesForTesting({(home.privateDir / "absent").string()});
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST_F(DeviceTest, SleepTimeoutCanBeSetAndRestoredThroughTheHook) {
    std::vector<int> seen;
    // The hook refers to the local vector, so it must not be called once this test body has ended.
    Device::InstallSleepHook([&](int v) { seen.push_back(v); });
    EXPECT_EQ(Device::SleepTimeout(), Device::kSystemSetting);
    Device::SetSleepTimeout(Device::kNeverSleep);
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    Device::RestoreSleepTimeout();
    EXPECT_EQ(Device::SleepTimeout(), Device::kSystemSetting);
    // Exactly two calls: installing the hook and reading the timeout do not trigger it.
    EXPECT_EQ(seen, (std::vector<int>{Device::kNeverSleep, Device::kSystemSetting}));
}

TEST_F(DeviceTest, ClipboardKeepsTextWithoutAWindow) {
    Device::SetClipboardText("123456789");
    EXPECT_EQ(Device::ClipboardText(), "123456789");
    std::string host;
    // The added "!" proves that reading asks the hook and does not return a copy kept by Device.
    Device::InstallClipboardHooks({[&](const std::string& s) { host = s; }, [&] { return host + "!"; }});
    Device::SetClipboardText("群号");
    EXPECT_EQ(host, "群号");
    EXPECT_EQ(Device::ClipboardText(), "群号!");
}

TEST_F(DeviceTest, FlagsAndVersion) {
    setenv("FH_DEV", "1", 1);
    EXPECT_TRUE(Device::IsDevelopmentRun());
    // "0" counts as off, just like an unset variable.
    setenv("FH_DEV", "0", 1);
    EXPECT_FALSE(Device::IsDevelopmentRun());
    unsetenv("FH_DEV");
    EXPECT_FALSE(Device::IsDevelopmentRun());
    EXPECT_STRNE(Device::AppVersion(), "");
    // This relies on the reset in SetUp, since a requested quit stays set.
    EXPECT_FALSE(Device::QuitRequested());
    Device::RequestQuit();
    EXPECT_TRUE(Device::QuitRequested());
}

}  // namespace
}  // namespace fh
