// Every screen the shot command can draw, held to the canvas' text check: each frame's glyphs come from
// the atlas build the font texture holds, with that texture, at that build's place for their code
// point, and from the atlas built ahead, so no screen builds it again. A screen added to the shot
// command is checked here without a line of its own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/widgets/font_cache.h"
#include "engine/widgets/ui_layer.h"
#include "support/temp_dirs.h"

namespace fh::app {
namespace {

std::vector<std::string> Screens() {
    RegisterScreens();
    std::vector<std::string> names = ShotScreenNames();
    names.insert(names.begin(), "");  // the test scene
    return names;
}

class ShotText : public ::testing::TestWithParam<std::string> {};

TEST_P(ShotText, EveryFrameDrawsItsTextFromTheUploadedAtlas) {
    test::临时目录 tmp{"shot-text"};
    const fs::path dir = tmp.root;
    SetPackageDataDir(fs::path(FH_BINARY_DIR) / "data");
    Log::SetStderr(false);
    std::vector<std::string> args{"--data-dir", (dir / "home").string(), "--headless", "shot", "--out",
                                  (dir / "shot.png").string()};
    if (!GetParam().empty()) args.insert(args.end(), {"--screen", GetParam()});
    std::ostringstream out, err;
    const int rc = Main(args, out, err);
    Log::SetStderr(true);
    const bool atlasAhead = fs::exists(fs::path(FH_BINARY_DIR) / "data" / widgets::kFontAtlasFile);
    ResetDataDirs();
    EXPECT_EQ(rc, 0) << err.str();
    // The screen drew every text with the atlas built ahead from the glyph list: a text with a character
    // that no source or data file holds makes the atlas build again mid-screen (a pause in the window,
    // and a world text drawn in that frame lacks the character).
    if (atlasAhead) {
        EXPECT_TRUE(widgets::FontsFromFile()) << "the atlas was built again for this screen";
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = "s" + std::to_string(info.index);
    for (char c : info.param)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, ShotText, ::testing::ValuesIn(Screens()), TestName);

}  // namespace
}  // namespace fh::app
