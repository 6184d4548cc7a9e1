/*
 * Runs whole battles through the headless battle command and checks the printed lines, the exit
 * code and the saved file. A run prints a hash of the battle for every game minute and then a
 * result line, so two runs can be compared as plain text: the same seed and orders must repeat it,
 * and another seed or script must change it. Other tests build small maps in memory, write them
 * out with nrbf and pass them in as files. Refused input must give a message and print no hash
 * line, which shows that no battle ran.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "records/map_record.h"
#include "records/nrbf/nrbf.h"
#include "support/temp_dirs.h"

namespace fh::app {
namespace {

// Each test works in its own temporary folder, which holds the data folder of the runs as well as
// the scripts and maps it writes.
class BattleCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The package's map 0 is the test map.
        SetPackageDataDir(fs::path(FH_SOURCE_DIR) / "data");
        // Keeps log lines off the terminal. The checks do not depend on them, since Main writes
        // its messages to the stream it is given.
        Log::SetStderr(false);
    }
    void TearDown() override {
        Log::SetStderr(true);
        ResetDataDirs();
    }

    // Runs `fenghuo --data-dir <tmp> --headless battle <args>`; out_ and err_ hold what it printed.
    int Battle(std::vector<std::string> args) {
        // The data folder lies inside the temporary one, so saves and map copies never reach a
        // real player's files.
        std::vector<std::string> all{"--data-dir", (dir_ / "home").string(), "--headless", "battle"};
        all.insert(all.end(), args.begin(), args.end());
        out_.str("");
        err_.str("");
        return Main(all, out_, err_);
    }
    // Written in binary mode, because the same helper stores map files whose bytes must not be
    // changed by line-end conversion.
    std::string File(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_.str());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    test::临时目录 tmp_{"battle-cmd"};
    fs::path dir_ = tmp_.root;
    std::ostringstream out_, err_;
};

TEST_F(BattleCommandTest, PrintsAHashLineEachGameMinuteAndALastLine) {
    ASSERT_EQ(Battle({"--map", "0", "--observe", "--seed", "4", "--seconds", "180"}), 0) << err_.str();
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 1u) << out_.str();
    // A line holds the time, 16 hex digits and the cities, which are either a single "-" or pairs
    // of numbers such as 1:2,3:4.
    const std::regex minute(R"(t=(\d+) hash=[0-9a-f]{16} cities=(-|\d+:\d+(,\d+:\d+)*))");
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, minute)) << lines[i];
        EXPECT_EQ(m[1].str(), std::to_string(60 * (i + 1)));
    }
    // Either someone holds every owned city before the time is up, or all three minutes are printed.
    const std::regex winner(R"(winner: \S+ at \d+(\.\d+)? s)");
    if (lines.back().starts_with("winner: ")) {
        EXPECT_TRUE(std::regex_match(lines.back(), winner)) << lines.back();
        // At most three minute lines and the winner line can appear within 180 seconds, so five
        // would be too many.
        EXPECT_LT(lines.size(), 5u);
    } else {
        // Minutes 60, 120 and 180 and the closing line make four.
        EXPECT_EQ(lines.size(), 4u) << out_.str();
        EXPECT_EQ(lines.back(), "no winner at 180 s");
    }
}

TEST_F(BattleCommandTest, SameSeedAndCommandsGiveTheSameOutput) {
    // The script also covers what the reader must accept: a comment, a blank line, a time with a
    // fraction and several source cities in one drag.
    const std::string script =
        File("drags.txt", "# the player's drags\nt=1 drag 0,1 -> 5\n\nt=20.5 drag 0 -> 2\n");
    // Covers a watched battle, a player with scripted orders and a player who gives none, since
    // each takes its own way through the command.
    const std::vector<std::vector<std::string>> runs{
        {"--map", "0", "--observe", "--seed", "9", "--seconds", "240"},
        {"--map", "0", "--player", "1", "--seed", "9", "--seconds", "240", "--script", script},
        {"--map", "0", "--player", "2", "--seed", "9", "--seconds", "120"},
    };
    for (const auto& args : runs) {
        ASSERT_EQ(Battle(args), 0) << err_.str();
        // Copied, because the next run empties the stream.
        const std::string first = out_.str();
        ASSERT_EQ(Battle(args), 0) << err_.str();
        EXPECT_EQ(out_.str(), first) << args[2] << " " << args[3];
    }
}

TEST_F(BattleCommandTest, OtherSeedOrScriptChangesTheHashes) {
    ASSERT_EQ(Battle({"--map", "0", "--player", "1", "--seed", "1", "--seconds", "60"}), 0) << err_.str();
    const std::string seed1 = out_.str();
    ASSERT_EQ(Battle({"--map", "0", "--player", "1", "--seed", "2", "--seconds", "60"}), 0) << err_.str();
    EXPECT_NE(out_.str(), seed1);
    const std::string script = File("take.txt", "t=0.5 drag 0,1 -> 5\n");
    // Map, player, seed and length are those of the first run, so only the drag can account for a
    // different output.
    ASSERT_EQ(Battle({"--map", "0", "--player", "1", "--seed", "1", "--seconds", "60", "--script", script}),
              0)
        << err_.str();
    EXPECT_NE(out_.str(), seed1) << "the drag changed the battle";
}

// The packaged map is reached once by number and once by path. The two outputs must match to the
// letter, so the way a map is opened has no influence on the battle.
TEST_F(BattleCommandTest, MapFileRunsLikeTheMapNumber) {
    ASSERT_EQ(Battle({"--map", "0", "--observe", "--seed", "5", "--seconds", "60"}), 0) << err_.str();
    const std::string byNumber = out_.str();
    const std::string path = (fs::path(FH_SOURCE_DIR) / "data/zhanyi/main/0.qbxw").string();
    ASSERT_EQ(Battle({"--map-file", path, "--observe", "--seed", "5", "--seconds", "60"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), byNumber);
}

TEST_F(BattleCommandTest, WatchedBattleEndsWhenOneFactionHoldsEveryOwnedCity) {
    auto m = New<战役>();
    m->name = "一统";
    m->id = 1;
    for (int i = 0; i < 3; ++i) {
        auto c = New<城Data>();
        c->nameX = "城" + std::to_string(i);
        c->位置x = 5.f * static_cast<float>(i);
        // Cities 0 and 1 belong to faction 2 and the third to nobody. Unowned cities do not stand
        // in the way of a win, so the battle is decided from the start.
        c->所属 = i < 2 ? 2 : 0;
        c->兵力 = 1000;
        m->listCd->push_back(c);
    }
    const std::vector<uint8_t> bytes = nrbf::Write(m);
    // Built from the two iterators so that zero bytes inside the map are kept.
    const std::string path = File("one.qbxw", std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(Battle({"--map-file", path, "--observe", "--seconds", "120"}), 0) << err_.str();
    const auto lines = Lines();
    // The win comes before the first full minute, so there is no hash line, only the result.
    ASSERT_EQ(lines.size(), 1u) << out_.str();
    // rfind with position 0 can match only at the very start, so this asks whether the line begins
    // with the word.
    EXPECT_EQ(lines[0].rfind("winner: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("无主"), std::string::npos) << "the observer is not the winner: " << lines[0];
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), " s");
}

// The headless save goes through the system menu's rules: the trial refuses it as the menu does.
TEST_F(BattleCommandTest, SaveAtSavesACampaignBattleAndRefusesTheTrial) {
    auto bytes = ReadFile(fs::path(FH_SOURCE_DIR) / "data/zhanyi/main/0.qbxw");
    ASSERT_TRUE(bytes) << bytes.message();
    struct Case {
        int id;
        int rc;
        const char* err;
    };
    // The same map is used twice and only its id differs: 101 is saved with exit code 0, while 301
    // is refused with 2 and the message that saving is forbidden.
    for (const Case k : {Case{101, 0, ""}, Case{301, 2, "禁止存档"}}) {
        SCOPED_TRACE(k.id);
        // Removes the save of the previous round, which would otherwise look like one made by the
        // refused run.
        fs::remove(dir_ / "home" / "Data" / "AutoSave.qbxw");
        auto m = nrbf::Read<战役>(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
        ASSERT_TRUE(m && *m) << m.message();
        (*m)->id = k.id;
        const std::vector<uint8_t> out = nrbf::Write(*m);
        const std::string path = File("map.qbxw", std::string(out.begin(), out.end()));
        EXPECT_EQ(Battle({"--map-file", path, "--seconds", "30", "--save-at", "10"}), k.rc)
            << err_.str();
        EXPECT_NE(err_.str().find(k.err), std::string::npos) << err_.str();
        // The file must exist exactly when the command reported success, so a refusal may not
        // leave one behind.
        EXPECT_EQ(FileExists(dir_ / "home" / "Data" / "AutoSave.qbxw"), k.rc == 0);
    }
}

// A map whose owners or player name no faction is refused as its own save would be, before any battle.
TEST_F(BattleCommandTest, AMapWithAnOwnerOrPlayerOfNoFactionIsRefused) {
    struct Case {
        const char* name;
        int owner, player;
        std::string why;
    };
    // Owners are tried below zero, far above the real factions and at the lowest int, where
    // careless arithmetic on the number could overflow. The last case has a valid owner, so only
    // the player can be the reason for the refusal.
    const Case cases[] = {
        {"owner -1", -1, 0, "地图读取失败：地图的城市属于不存在的势力"},
        {"owner 100000", 100000, 0, "地图读取失败：地图的城市属于不存在的势力"},
        {"owner the lowest int", std::numeric_limits<int>::min(), 0, "地图读取失败：地图的城市属于不存在的势力"},
        {"player -1", 2, -1, "地图读取失败：地图的玩家势力不存在"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto m = New<战役>();
        m->id = 1;
        m->player = k.player;
        for (int i = 0; i < 2; ++i) {
            auto c = New<城Data>();
            c->位置x = 5.f * static_cast<float>(i);
            // Only the first city gets the owner under test; the second belongs to faction 2, so
            // one bad city is enough to refuse the map.
            c->所属 = i == 0 ? k.owner : 2;
            c->兵力 = 100;
            m->listCd->push_back(c);
        }
        const std::vector<uint8_t> bytes = nrbf::Write(m);
        const std::string path = File("bad-owner.qbxw", std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(Battle({"--map-file", path, "--observe", "--seconds", "5"}), 2);
        EXPECT_NE(err_.str().find(k.why), std::string::npos) << err_.str();
        EXPECT_EQ(out_.str().find("hash="), std::string::npos);
    }
}

// The packaged map is there; only its private copy cannot be written (here a file stands where its
// folder goes): the message says so instead of calling the map missing.
TEST_F(BattleCommandTest, AMapCopyThatCannotBeWrittenSaysWhy) {
    fs::create_directories(dir_ / "home" / "Data");
    // Creating a folder fails where a file of that name already exists, so the copy has nowhere to
    // go.
    std::ofstream(dir_ / "home" / "Data" / "zhanyi") << "x";
    EXPECT_NE(Battle({"--map", "0", "--observe", "--seconds", "5"}), 0);
    EXPECT_EQ(err_.str().find("找不到地图"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("地图 0 无法复制"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("zhanyi"), std::string::npos) << err_.str();
}

TEST_F(BattleCommandTest, BadInputIsAClearMessageAndANonZeroExit) {
    const std::string garbage = File("bad.qbxw", "not a map at all");
    const std::string badScript = File("bad.txt", "t=1 drag 0 -> 5\nt=x drag 0 -> 1\n");
    // Well formed, but it names a city the map does not have, which can only be found out by
    // comparing the script with the loaded map.
    const std::string farScript = File("far.txt", "t=1 drag 0 -> 99\n");
    const std::string verbScript = File("verb.txt", "t=3 click 0\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;  // part of the error text
    };
    // Each message must name the option, file, line or city at fault. Values such as 0x10, inf and
    // 0x1p4 are numbers to the C library's strtod, but the command must take plain decimal ones
    // only. Giving both ways to name a map is refused with the same text as giving neither.
    const std::vector<Case> cases{
        {{"--map", "0", "--observe", "--bogus"}, "--bogus"},
        {{"--map", "7", "--observe"}, "找不到地图 7"},
        {{"--map", "abc", "--observe"}, "--map"},
        {{"--observe"}, "--map N 或 --map-file PATH"},
        {{"--map", "0", "--map-file", garbage, "--observe"}, "--map N 或 --map-file PATH"},
        {{"--map-file", garbage, "--observe"}, "bad.qbxw"},
        {{"--map-file", (dir_ / "none.qbxw").string(), "--observe"}, "none.qbxw"},
        {{"--map", "0"}, "--player N 或 --observe"},
        {{"--map", "0", "--player", "9"}, "势力 9"},
        {{"--map", "0", "--player", "0"}, "--player"},
        {{"--map", "0", "--player", "1", "--observe"}, "不能同时使用"},
        {{"--map", "0", "--player", "1", "--script", badScript}, "第 2 行"},
        {{"--map", "0", "--player", "1", "--script", farScript}, "没有城市 99"},
        {{"--map", "0", "--player", "1", "--script", verbScript}, "未知的命令"},
        {{"--map", "0", "--player", "1", "--script", (dir_ / "missing.txt").string()}, "missing.txt"},
        {{"--map", "0", "--observe", "--seconds", "-1"}, "--seconds"},
        {{"--map", "0", "--observe", "--seed", "1.5"}, "--seed"},
        {{"--map", "0", "--observe", "--seconds", "0x10"}, "--seconds"},
        {{"--map", "0", "--observe", "--seconds", "inf"}, "--seconds"},
        {{"--map", "0", "--observe", "--seconds", "60", "--save-at", "0x1p4"}, "--save-at"},
    };
    for (const Case& k : cases) {
        const int rc = Battle(k.args);
        // The test asks only for an exit code other than zero, so it does not fix which one each
        // mistake gives.
        EXPECT_NE(rc, 0) << k.args[0] << " " << k.message;
        EXPECT_NE(err_.str().find(k.message), std::string::npos)
            << "wanted \"" << k.message << "\" in: " << err_.str();
        EXPECT_EQ(out_.str().find("hash="), std::string::npos) << "no battle ran";
    }
}

}  // namespace
}  // namespace fh::app
