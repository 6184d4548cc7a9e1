/*
 * Checks how the program reads its arguments, starts up and writes a screen picture. Most tests
 * call Main with an argument list and two string streams, then look at the exit code, the text and
 * the files left behind. Bad input is expected to give 2, a data folder that cannot be made gives
 * 1, and success gives 0. The data folders and the list of startup steps are shared by the whole
 * process, so the fixture resets the folders after each test, and a test that adds steps removes
 * them itself.
 */
#include "app/app.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/temp_dirs.h"

namespace fh::app {
namespace {

class AppTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetDataDirs(); }
    // Empties both streams first, so a check sees only the text of the latest run.
    int Run(std::vector<std::string> args) {
        out_.str(""), err_.str("");
        return Main(args, out_, err_);
    }
    test::临时目录 tmp_{"app"};
    // Taken from tmp_, which therefore has to be declared before it.
    fs::path dir_ = tmp_.root;
    std::ostringstream out_, err_;
};

TEST(CommandLine, ParsesTheGlobalAndCommandOptions) {
    auto o = ParseCommandLine(
        {"--data-dir", "/tmp/甲", "--headless", "shot", "--out", "a.png", "--screen", "BeginPanel"});
    ASSERT_TRUE(o) << o.message();
    EXPECT_EQ(o->dataDir, fs::path("/tmp/甲"));
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->command, "shot");
    EXPECT_EQ(o->args.at("--out"), "a.png");
    EXPECT_EQ(o->args.at("--screen"), "BeginPanel");
    // No arguments at all is valid and means the window: not headless and no data folder chosen.
    auto window = ParseCommandLine({});
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->headless);
    EXPECT_FALSE(window->dataDir);
}

TEST(CommandLine, RejectsWhatItDoesNotKnowAndNamesIt) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // The message has to name the part at fault: an option that is unknown, an option whose value
    // is absent, or a stray word. An empty command name is refused as unknown, even though the
    // window has a nameless entry of its own.
    const Case cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"play"}, "play"},
        {{"--headless"}, "--headless"},
        {{"--headless", "fly"}, "fly"},
        {{"--headless", ""}, "未知的命令"},
        {{"--headless", "shot", "--colour", "red"}, "--colour"},
        {{"--headless", "shot", "--out"}, "--out"},
        {{"--data-dir"}, "--data-dir"},
        {{"--headless", "shot", "--out", "a.png", "extra"}, "extra"},
    };
    for (const Case& c : cases) {
        auto o = ParseCommandLine(c.args);
        ASSERT_FALSE(o) << c.named;
        EXPECT_NE(o.message().find(c.named), std::string::npos) << o.message();
    }
}

TEST_F(AppTest, UnknownInputExitsNonZeroWithAMessage) {
    EXPECT_EQ(Run({"--nope"}), 2);
    EXPECT_NE(err_.str().find("--nope"), std::string::npos);
    EXPECT_NE(err_.str().find("--help"), std::string::npos);
    EXPECT_EQ(Run({"--headless", "shot"}), 2);
    EXPECT_NE(err_.str().find("--out"), std::string::npos);
    EXPECT_EQ(Run({"--headless", "shot", "--out", (dir_ / "x.png").string(), "--screen", "没有这个Panel"}),
              2);
    EXPECT_NE(err_.str().find("没有这个Panel"), std::string::npos);
    // The whole value must be a number; the leading 12 is not accepted on its own.
    EXPECT_EQ(Run({"--headless", "shot", "--out", (dir_ / "x.png").string(), "--width", "12abc"}), 2);
    EXPECT_NE(err_.str().find("12abc"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

TEST_F(AppTest, ShotRefusesAMissingFolderAndANameThatIsNotPng) {
    struct Case {
        fs::path out;
        std::string named;
    };
    // Only the final extension counts, so "x.png.bak" is refused although ".png" appears in it.
    const Case cases[] = {
        {dir_ / "absent" / "deeper" / "x.png", "absent"},
        {dir_ / "x.jpg", ".png"},
        {dir_ / "x", ".png"},
        {dir_ / "x.png.bak", ".png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out.string());
        EXPECT_EQ(Run({"--data-dir", (dir_ / "home").string(), "--headless", "shot", "--out", c.out.string()}), 2);
        EXPECT_NE(err_.str().find(c.named), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(c.out));
    }
    // The refused run must not have created the missing folders on its way to the error.
    EXPECT_FALSE(fs::exists(dir_ / "absent"));
}

TEST_F(AppTest, HelpListsTheCommands) {
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* part : {"--data-dir", "--headless", "shot", "--out"})
        EXPECT_NE(out_.str().find(part), std::string::npos) << part;
    EXPECT_TRUE(err_.str().empty());
    // Every listed command has its name and its help; the window's nameless entry is not listed.
    EXPECT_EQ(out_.str().find("   \n"), std::string::npos);
}

TEST_F(AppTest, DataFolderThatCannotBeCreatedIsAClearError) {
    // A plain file stands where the parent folder would have to be, so creating the folder below
    // it must fail.
    std::ofstream(dir_ / "文件") << "x";
    fs::path bad = dir_ / "文件" / "子";
    EXPECT_EQ(Run({"--data-dir", bad.string(), "--headless", "shot", "--out", (dir_ / "x.png").string()}), 1);
    EXPECT_NE(err_.str().find("无法创建数据文件夹"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(bad.string()), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

TEST_F(AppTest, StartupRunsTheStepsInOrderAndStopsAtAFailure) {
    std::vector<std::string> ran;
    AddStartupStep("甲", [&]() -> Result<void> {
        ran.push_back("甲");
        return Ok();
    });
    AddStartupStep("乙", [&]() -> Result<void> {
        ran.push_back("乙");
        return Err("存档损坏");
    });
    AddStartupStep("丙", [&]() -> Result<void> {
        ran.push_back("丙");
        return Ok();
    });
    Options o;
    o.dataDir = dir_ / "home";
    auto r = Startup(o, nullptr);
    // The steps refer to this test's local list, so they are removed before the first ASSERT,
    // which could leave the function early and let a later startup call them.
    for (const char* n : {"甲", "乙", "丙"}) RemoveStartupStep(n);
    ASSERT_FALSE(r);
    // The message is the failed step's name, a colon and the step's own error.
    EXPECT_EQ(r.message(), "乙: 存档损坏");
    EXPECT_EQ(ran, (std::vector<std::string>{"甲", "乙"}));
    // The folder step ran first and made the folder.
    EXPECT_TRUE(fs::is_directory(dir_ / "home"));
    EXPECT_EQ(PrivateDataDir(), dir_ / "home");
}

TEST_F(AppTest, MissingPackageDataIsOneLogLineAndStartupGoesOn) {
    SetPackageDataDir(dir_ / "没有");
    // Forgets which once-only lines were already written; otherwise an earlier test could have
    // used this one up and the count would be 0.
    Log::ResetOnce();
    Log::Capture log;
    Options o;
    o.dataDir = dir_ / "home";
    EXPECT_TRUE(Startup(o, nullptr));
    EXPECT_TRUE(Startup(o, nullptr));
    EXPECT_EQ(log.CountContaining("找不到游戏数据文件夹"), 1u);
}

TEST_F(AppTest, ShotWritesAPictureWithTheTestScene) {
    fs::path png = dir_ / "图" / "shot.png";
    // The shot command refuses a missing folder, so it is made here first.
    fs::create_directories(png.parent_path());
    ASSERT_EQ(Run({"--data-dir", (dir_ / "home").string(), "--headless", "shot", "--out", png.string()}), 0)
        << err_.str();
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, so each pixel is four bytes and can be read
    // as one 32-bit value below.
    unsigned char* px = stbi_load(png.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    std::set<uint32_t> colours;
    // Looks at every seventh pixel, which is plenty to tell a drawn picture from a blank one.
    for (int i = 0; i < w * h; i += 7) colours.insert(reinterpret_cast<uint32_t*>(px)[i]);
    EXPECT_GT(colours.size(), 50u);  // shapes, lines, text: far from blank
    // The title "烽火连天 · 测试画面" is drawn in its gold colour inside the panel's title row.
    int gold = 0;
    for (int y = 36; y < 80; ++y)
        for (int x = 44; x < 424; ++x) {
            // Rows follow one another without gaps: with a width of 1280, the pixel at x 44, y 36
            // starts at byte (36 * 1280 + 44) * 4 = 184496.
            const unsigned char* p = px + (size_t(y) * size_t(w) + size_t(x)) * 4;
            // Adds 1 for a pixel with red above 200, green from 161 to 234 and blue below 140.
            gold += p[0] > 200 && p[1] > 160 && p[1] < 235 && p[2] < 140;
        }
    EXPECT_GT(gold, 300);
    stbi_image_free(px);
}

}  // namespace
}  // namespace fh::app
