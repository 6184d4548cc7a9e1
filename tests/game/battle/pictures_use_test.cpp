// Where the battle uses the package's pictures: the city body shows its model picture, a troop figure its
// type's picture, and a floating skill word its painted word; each draws its shapes or text without one.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/draw/components.h"
#include "engine/draw/pictures.h"
#include "engine/draw/view.h"
#include "game/battle/art_paths.h"
#include "game/battle/city.h"
#include "game/battle/floating_text.h"
#include "game/battle/troop_detail.h"
#include "game/battle/troop_fixture.h"
#include "support/temp_dirs.h"

namespace fh::test {
namespace {

class PicturesInBattle : public TroopWorld {
  protected:
    View view_;  // troops build their figures only where a view draws them
    void SetUp() override {
        TroopWorld::SetUp();
        SetPackageDataDir(dir_);
        pictures::Forget();
        Log::ResetOnce();
    }
    void TearDown() override {
        TroopWorld::TearDown();
        pictures::Forget();
        ResetDataDirs();
    }
    void Picture(std::string_view path) {
        fs::path f = dir_ / fs::path(std::u8string(path.begin(), path.end()));
        f += ".png";
        fs::create_directories(f.parent_path());
        std::vector<uint8_t> px(8 * 8 * 4, 255);
        ASSERT_TRUE(stbi_write_png(f.string().c_str(), 8, 8, 4, px.data(), 32));
        pictures::Forget();
    }
    static gfx::DrawList Drawn(const SpriteRenderer& s) {
        gfx::DrawList dl;
        s.r.Draw(dl);
        return dl;
    }
    test::临时目录 tmp_{"battle-pictures"};
    fs::path dir_ = tmp_.root;
};

TEST_F(PicturesInBattle, TheCityBodyShowsItsModelPictureOrItsOutline) {
    城::注册模板();
    GameObject* go = Templates::Instantiate("城");
    ASSERT_NE(go, nullptr);
    城* c = go->GetComponent<城>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->城体, nullptr);
    struct Case {
        int 类型, 模型, 人口;
        std::string_view path;
    } cases[] = {{0, 0, 50000, 资源::k城模型[0]},  {0, 0, 150000, 资源::k城模型[2]},
                 {0, 0, 400000, 资源::k城模型[4]}, {0, 5, 50000, 资源::k城模型[1]},
                 {0, 7, 50000, 资源::k城模型[3]},  {1, 0, 50000, 资源::k关左下},
                 {1, 3, 50000, 资源::k关右下},     {2, 0, 50000, 资源::k港}};
    for (const Case& k : cases) {
        c->S->类型 = k.类型;
        c->S->模型 = k.模型;
        c->S->人口 = k.人口;
        c->换模(true);
        EXPECT_EQ((*c->城体)->image, k.path) << k.path;
        // No picture in the package: the outline is drawn.
        gfx::DrawList outline = Drawn(*c->城体);
        EXPECT_TRUE(outline.images().empty()) << k.path;
        EXPECT_FALSE(outline.vertices().empty()) << k.path;
    }
    Picture(资源::k港);
    gfx::DrawList pic = Drawn(*c->城体);
    ASSERT_EQ(pic.images().size(), 1u);
    EXPECT_EQ(pic.images()[0].path, 资源::k港);
    EXPECT_TRUE(pic.vertices().empty());
    // Larger than the outline it replaces, so the painted walls read at the outline's size.
    const Vec2 size = (*c->城体)->size;
    EXPECT_GT(pic.images()[0].corners[2].x - pic.images()[0].corners[0].x, size.x);
}

TEST_F(PicturesInBattle, ATroopFigureShowsItsTypesPicture) {
    for (int t = 0; t < 6; ++t) {
        兵* b = Troop(1, 1000, {0, float(t)}, nullptr, nullptr, t);
        b->建模();
        troop_detail::画类型(*b);
        ASSERT_NE(b->animator, nullptr);
        EXPECT_EQ((*b->animator)->image, 资源::兵像(t)) << t;
    }
    // A type outside the table wears the default figure.
    兵* odd = Troop(1, 1000, {0, 9}, nullptr, nullptr, 17);
    odd->建模();
    troop_detail::画类型(*odd);
    EXPECT_EQ((*odd->animator)->image, 资源::兵像(0));
}

TEST_F(PicturesInBattle, AFloatingWordShowsThePaintedWordWhenThereIsOne) {
    GameObject* box = GameObject::Create("漂浮容器");
    O->漂浮容器 = box;
    Picture(std::string(资源::k字图) + "斩");
    全局::漂浮文字("斩", {0, 0, 0}, 1.2f, 1.5f);
    全局::漂浮文字("夺", {0, 0, 0}, 1.2f, 1.5f);  // no picture of this one
    ASSERT_EQ(box->children().size(), 2u);
    GameObject* painted = box->children()[0].get();
    GameObject* written = box->children()[1].get();
    auto* s = painted->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ((*s)->image, std::string(资源::k字图) + "斩");
    EXPECT_FALSE(painted->GetComponent<WorldText>()->r.visible);
    EXPECT_EQ(written->GetComponentInChildren<SpriteRenderer>(), nullptr);
    EXPECT_TRUE(written->GetComponent<WorldText>()->r.visible);
    EXPECT_EQ(written->GetComponent<WorldText>()->r.text, "夺");
    // The picture fades with the text's life.
    Frames(70);  // past half of 1.5 s
    EXPECT_LT((*s)->color.a, 1.f);
}

}  // namespace
}  // namespace fh::test
