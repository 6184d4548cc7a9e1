// The window's battle drawn with the build's pictures: the cities show their model pictures and a
// marching troop its figure, and nothing is logged missing.

#include <gtest/gtest.h>

#include <set>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/draw/pictures.h"
#include "engine/headless/headless.h"
#include "game/battle/art_paths.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "support/temp_dirs.h"

namespace fh::app {
namespace {

// Starts the app on an offscreen stage, builds the battle view, sends one troop marching and runs
// ten frames. It then looks up picture paths in the stage's draw list, so it checks which images
// were submitted, not their pixels. Pictures, data folders and the game manager are global state,
// reset around the run.
TEST(BattlePictures, TheBattleViewDrawsCityAndTroopPictures) {
    test::临时目录 tmp{"battle-pictures"};
    const fs::path home = tmp.root;
    SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
    pictures::Forget();
    Log::ResetOnce();
    // Capturing starts before Startup, so the log checks at the end cover loading and building as
    // well as drawing.
    Log::Capture log;
    headless::Options ho;
    ho.offscreen = true;
    auto runner = headless::Runner::Create(ho);
    ASSERT_TRUE(runner) << runner.message();
    Stage& stage = runner.value()->stage();
    Options o;
    o.dataDir = home;
    ASSERT_TRUE(Startup(o, &stage));
    Time::Reset();
    {
        Scene scene;
        BuildBattleView(stage);
        全局* g = 全局::O;
        ASSERT_NE(g, nullptr);
        // A troop from a player's city toward a neighbour.
        城* from = nullptr;
        // There is no break, so the last matching city in the list wins.
        for (城* c : g->listC)
            if (c && c->S->所属 == g->player) from = c;
        ASSERT_NE(from, nullptr);
        城* to = nullptr;
        // Nearest by straight-line distance; the strict comparison keeps the earlier city on a
        // tie: distances 5, 3, 3 pick the second.
        for (城* c : g->listC)
            if (c && c != from &&
                (!to ||
                 (c->position() - from->position()).Length() < (to->position() - from->position()).Length()))
                to = c;
        ASSERT_NE(to, nullptr);
        ASSERT_NE(from->出兵(500, to, true), nullptr);
        auto frame = [&](float d) {
            scene.Frame(d);
            if (OrthoCamera* cam = OrthoCamera::Main()) cam->ApplyToStage();
            return Time::deltaTime;
        };
        runner.value()->Run(10, frame);
        std::set<std::string> drawn;
        for (const gfx::ImageQuad& q : stage.drawList().images()) drawn.insert(q.path);
        bool city = false;
        // One matching model is enough, whichever cities are in view.
        for (auto p : 资源::k城模型) city = city || drawn.contains(std::string(p));
        EXPECT_TRUE(city);
        bool figure = false;
        for (int t = 0; t < 6; ++t) figure = figure || drawn.contains(资源::兵像(t));
        EXPECT_TRUE(figure);
        scene.Clear();
        // The static pointer would otherwise outlive the scene and its manager.
        全局::O = nullptr;
    }
    EXPECT_FALSE(log.Contains("找不到图片"));
    EXPECT_FALSE(log.Contains("图片无法读取"));
    pictures::Forget();
    ResetDataDirs();
}

}  // namespace
}  // namespace fh::app
