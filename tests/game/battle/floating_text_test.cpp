// Floating texts: which template, where, what text and colour, and how long they last in game time.

#include "game/battle/floating_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"

namespace fh {
namespace {

// Each test shows a text through the static calls of 全局 and then looks into the manager's 漂浮容器,
// where a new text ends up as the last child.
class FloatingTextTest : public ::testing::Test {
  protected:
    GameObject* 容器() { return b.o().漂浮容器; }
    // Null when the container is missing, which also fails the test, or when it is empty; callers
    // check the result before using it.
    GameObject* 最后() {
        EXPECT_NE(容器(), nullptr);
        if (!容器() || 容器()->children().empty()) return nullptr;
        return 容器()->children().back().get();
    }
    // The text of the object itself, or of its first child with one when `child`.
    static WorldText* 文字(GameObject* g, bool child) {
        if (!g) return nullptr;
        if (!child) return g->GetComponent<WorldText>();
        return g->children().empty() ? nullptr : g->children().front()->GetComponent<WorldText>();
    }
    fixture::试验战场 b;
};

// All five calls share the position {1, 2, 0} and a y shift of 1.2, so every object must stand at
// y = 2 + 1.2 = 3.2.
TEST_F(FloatingTextTest, EachVariantUsesItsTemplateAndPutsTheTextWhereItBelongs) {
    struct Case {
        const char* what;
        void (*show)();
        const char* name;  // the template's last segment
        bool child;        // the string sits on a child's text
        const char* text;
        Color color;
        float scale;
    };
    const Case cases[] = {
        {"coloured",
         [] {
             全局::漂浮文字("援军", {0.2f, 0.4f, 1, 1}, {1, 2, 0}, 1.2f, 1.5f);
         },
         "漂浮文字",
         false,
         "援军",
         {0.2f, 0.4f, 1, 1},
         1},
        {"ratio",
         [] {
             全局::漂浮系数("1.25", {1, 2, 0}, false, 1.2f, 1.5f);
         },
         "漂浮战斗系数",
         false,
         "1.25",
         {1, 0.92f, 0.3f, 1},
         1},
        {"critical ratio",
         [] {
             // The critical template keeps its string on the first child instead of on the object
             // itself, hence child = true.
             全局::漂浮系数("3.50", {1, 2, 0}, true, 1.2f, 1.5f);
         },
         "漂浮暴击系数",
         true,
         "3.50",
         {1, 0.45f, 0.15f, 1},
         1},
        {"terrain loss",
         [] {
             // Shares the plain ratio's template; the caller's colour and the scale of 0.7 set it
             // apart.
             全局::漂浮地形伤("-245", {1, 2, 0}, {0, 1, 0, 1}, 1.2f, 1.5f);
         },
         "漂浮战斗系数",
         false,
         "-245",
         {0, 1, 0, 1},
         0.7f},
        {"word",
         [] {
             // The overload without a colour uses the word itself as the template name, so name
             // and text are equal.
             全局::漂浮文字("斩", {1, 2, 0}, 1.2f, 1.5f);
         },
         "斩",
         false,
         "斩",
         {1, 0.25f, 0.2f, 1},
         1},
    };
    // No frame runs between the cases, so the texts of earlier cases are still in the container
    // and the newest must be read from its end.
    for (const Case& c : cases) {
        c.show();
        GameObject* g = 最后();
        ASSERT_NE(g, nullptr) << c.what;
        EXPECT_EQ(g->name, c.name) << c.what;
        EXPECT_NEAR(g->position().x, 1, 1e-5f) << c.what;
        EXPECT_NEAR(g->position().y, 3.2f, 1e-5f) << c.what;  // moved up by y
        EXPECT_FLOAT_EQ(g->localScale().x, c.scale) << c.what;
        WorldText* t = 文字(g, c.child);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->r.text, c.text) << c.what;
        EXPECT_EQ(t->r.color, c.color) << c.what;
    }
}

// The life is 2 s. After 90 frames (1.5 s) the text is still there, higher and partly faded; 40
// more make 130 / 60, about 2.17 s, and it is gone.
TEST_F(FloatingTextTest, ATextGoesAfterItsLifeInGameTimeAndFadesOnTheWay) {
    全局::漂浮系数("2.00", {0, 0, 0}, false, 1, 2);
    GameObject* g = 最后();
    ASSERT_NE(g, nullptr);
    b.帧(90);  // 1.5 s
    ASSERT_EQ(容器()->children().size(), 1u);
    EXPECT_GT(g->position().y, 1.5f);  // it rises
    EXPECT_LT(g->GetComponent<WorldText>()->r.color.a, 1.f);
    b.帧(40);
    EXPECT_TRUE(容器()->children().empty());
}

TEST_F(FloatingTextTest, AWordWithoutItsPictureShowsNothingAndBreaksNothing) {
    全局::漂浮文字("无此字", {0, 0, 0}, 1.2f, 1.5f);
    // The container may not exist at all at this point, so a null one also counts as nothing
    // shown.
    EXPECT_TRUE(容器() == nullptr || 容器()->children().empty());
}

TEST_F(FloatingTextTest, WithoutAGameManagerNothingIsShown) {
    全局* o = 全局::O;
    全局::O = nullptr;
    全局::漂浮系数("1.00", {0, 0, 0}, true, 1, 1);
    // The pointer goes back before the check, so that the fixture finds its manager again.
    全局::O = o;
    EXPECT_TRUE(容器() == nullptr || 容器()->children().empty());
}

}  // namespace
}  // namespace fh
