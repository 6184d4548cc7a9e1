#include <utility>

#include "app/app.h"
#include "app/screens.h"
#include "ads/ad_initializer.h"
#include "ads/platform_sdk_initializer.h"
#include "ads/reward_ad_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/sdl/stage.h"
#include "engine/widgets/glyphs.h"
#include "game/battle/global.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_text.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "ui/begin_panel.h"

namespace fh::app {

namespace {
struct NamedStep {
    std::string name;
    StartupStep step;
};

std::vector<NamedStep>& Steps() {
    static std::vector<NamedStep> steps;
    return steps;
}

std::string PathText(const fs::path& p) {
    auto u8 = p.u8string();
    return {reinterpret_cast<const char*>(u8.data()), u8.size()};
}

Result<void> DataFolders(const Options& o) {
    if (o.dataDir) SetPrivateDataDir(*o.dataDir);
    fs::path dir = PrivateDataDir();
    if (dir.empty()) return Err("找不到私有数据文件夹: 请设置 FENGHUO_HOME 或使用 --data-dir");
    if (auto r = EnsureDir(dir); !r) return Err("无法创建数据文件夹 " + PathText(dir) + ": " + r.message());
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return Err("数据文件夹不是文件夹: " + PathText(dir));
    // What a killed save left behind; the files it was writing are whole, old or new.
    if (const int n = RemoveStaleTemporaryFiles(dir); n > 0)
        Log::Info("已删除 " + std::to_string(n) + " 个中断写入留下的临时文件");
    fs::path pkg = PackageDataDir();
    if (!fs::is_directory(pkg, ec)) Log::Once("startup.nodata", "找不到游戏数据文件夹: " + PathText(pkg));
    return Ok();
}

// The game's own start-up steps, run after the engine's, in this order. Later layers add theirs here.
void RegisterGameSteps() {
    注册领袖迁移();  // the profile migration brings old leader records up to date
    绑定战场查询();  // the skill catalogue's reward offer and texts read the running battle
    AddStartupStep("玩家档案", 全局::档案启动);  // the game manager's first-frame profile steps
    RegisterScreens();
}
// Every text the game can show goes into the font atlas up front, so the atlas is built once: the
// characters of the sources and data files (listed at build time), the tables' and the start screen's
// texts (for a package folder without the list).
void RegisterGameTexts() {
    if (auto list = ReadFile(PackageDataDir() / "glyphs.txt")) widgets::Glyphs::AddText(*list);
    for (std::string_view t : 文字::AllTexts()) widgets::Glyphs::AddText(t);
    for (const std::string& t : 技能文字()) widgets::Glyphs::AddText(t);
    for (const auto& [version, note] : ui::BeginPanel::公告s()) widgets::Glyphs::AddText(version + note);
    widgets::Glyphs::AddText(ui::BeginPanel::kTitle);
}
// The ad settings of this run. Headless commands show no video: their runs stay as they were.
void 配置广告(const Options& o) {
    AdSettings s = AdSettings::Load();
    if (o.headless) s.mode = AdSettings::Mode::none;
    RewardAdManager::Configure(nullptr, s);
    AdInitializer::SetSettings(s);
    安装平台事件();
    广告设置() = std::move(s);
}
}  // namespace

AdSettings& 广告设置() {
    static AdSettings s;
    return s;
}

void AddStartupStep(std::string name, StartupStep step) {
    Steps().push_back({std::move(name), std::move(step)});
}

void RemoveStartupStep(const std::string& name) {
    std::erase_if(Steps(), [&](const NamedStep& s) { return s.name == name; });
}

std::vector<std::string> StartupStepNames() {
    std::vector<std::string> names{"数据文件夹", "偏好", "日志", "字体"};
    for (const NamedStep& s : Steps()) names.push_back(s.name);
    return names;
}

Result<void> Startup(const Options& options, Stage* stage) {
    static bool registered = (RegisterGameSteps(), true);
    (void)registered;
    if (auto r = DataFolders(options); !r) return r;
    Prefs::Reload();
    配置广告(options);
    Log::Info(std::string("烽火 ") + Device::AppVersion() + ", 数据文件夹 " + PathText(PrivateDataDir()));
    if (stage) {
        static bool texts = (RegisterGameTexts(), true);
        (void)texts;
        stage->ui().BuildFonts();
    }
    for (const NamedStep& s : Steps()) {
        if (auto r = s.step(); !r) return Err(s.name + ": " + r.message());
    }
    return Ok();
}

}  // namespace fh::app
