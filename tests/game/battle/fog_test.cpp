/*
 * Checks the default fog: its state before a battle, whom its vision disc follows, when its scale
 * is fixed, and how a city uses it to decide what the player can see. The fog is one shared
 * object, so the fixture calls ResetHooks after the city set-up to bring it back to its first
 * state. Tests then place cities and troops, switch the fog on for a faction and step it through
 * Update or a city's 迷雾检测. The last two tests cover the gate city template and the field order of
 * two map records.
 */
#include "game/battle/fog.h"

#include <gtest/gtest.h>

#include "city_fixture.h"
#include "game/battle/troop.h"

namespace fh::city_test {
namespace {

class FogTest : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        ResetHooks();
    }
    战争迷雾& fog = 默认迷雾();

    // Makes a troop without the dispatch rules and enters it in the manager's listB by hand; its
    // id is what a faction's 行在 refers to.
    兵* Troop(int id, Vec3 pos) {
        GameObject* go = GameObject::Create("兵");
        go->SetPosition(pos);
        兵* b = go->AddComponent<兵>();
        b->S->id = id;
        o->listB.push_back(b);
        return b;
    }
};

TEST_F(FogTest, InstalledByDefaultAndOffBeforeABattle) {
    EXPECT_EQ(Hooks().迷雾, &fog);
    EXPECT_TRUE(fog.生效());
    EXPECT_EQ(fog.r(), 12);
    EXPECT_EQ(fog.g(), nullptr);
    EXPECT_FALSE(fog.显示());
    EXPECT_EQ(fog.视野(), Vec3{});
}

TEST_F(FogTest, SwitchingOnTracksTheFactionWithRadius14AndOffDropsIt) {
    城* cap = City(1, 1000, 5, 2);
    G(1).都城 = cap->S->id;
    fog.开启(&G(1));
    EXPECT_TRUE(fog.显示());
    EXPECT_EQ(fog.r(), 14);
    EXPECT_EQ(fog.g(), &G(1));
    // No Update has run yet: switching on is enough to bring the disc to the capital.
    EXPECT_EQ(fog.视野(), (Vec3{5, 2, 0}));
    fog.关闭();
    EXPECT_FALSE(fog.显示());
    EXPECT_EQ(fog.g(), nullptr);
    // Nobody is tracked: the disc stays where it was.
    cap->gameObject().SetPosition({9, 9, 0});
    EXPECT_EQ(fog.视野(), (Vec3{5, 2, 0}));
}

// Where the disc goes: the capital first, else the troop carrying the leader, else it stays put.
struct FollowCase {
    const char* name;
    bool capital;
    bool troop;
    Vec3 expected;
};
class FogFollow : public FogTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FogFollow, DiscFollowsTheLeader) {
    const auto& k = GetParam();
    城* cap = City(1, 1000, 3, 4);
    Troop(77, {-6, 1, 0});
    fog.开启(&G(1));
    // Both ids are cleared after switching on, so the first Update has no one to follow and the
    // disc stays at the origin.
    G(1).都城 = -1;
    G(1).行在 = -1;
    fog.Update();
    EXPECT_EQ(fog.视野(), Vec3{}) << "nothing to follow yet";
    G(1).都城 = k.capital ? cap->S->id : -1;
    G(1).行在 = k.troop ? 77 : 12345;  // an id no troop has
    fog.Update();
    EXPECT_EQ(fog.视野(), k.expected);
}

// The first case sets both a capital and a troop, so it proves that the capital wins.
INSTANTIATE_TEST_SUITE_P(Fog, FogFollow,
                         ::testing::Values(FollowCase{"capital", true, true, {3, 4, 0}},
                                           FollowCase{"marchingLeader", false, true, {-6, 1, 0}},
                                           FollowCase{"neither", false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scale is two thirds of the radius at the first Update: 14 * 2 / 3 is about 9.33 with the fog
// on, 12 * 2 / 3 = 8 before that. Once fixed it stays, so switching on afterwards raises the
// radius but leaves the scale at 8.
TEST_F(FogTest, FirstFrameFixesTheScaleFromTheRadiusOfThatMoment) {
    fog.开启(&G(1));
    EXPECT_FLOAT_EQ(fog.缩放(), 0);
    fog.Update();
    EXPECT_FLOAT_EQ(fog.缩放(), 14.f * 2 / 3);
    ResetHooks();
    fog.Update();  // before any switching on
    EXPECT_FLOAT_EQ(fog.缩放(), 8);
    fog.开启(&G(1));
    fog.Update();
    EXPECT_FLOAT_EQ(fog.缩放(), 8);
}

// The tracked faction is matched by object, not by id. A state from elsewhere, or null, leaves
// nobody tracked, yet the fog itself is still switched on.
TEST_F(FogTest, AFactionStateOutsideTheManagersListIsNotFollowed) {
    国x stray;
    stray.id = 1;  // same id as a listed faction, but another object
    fog.开启(&stray);
    EXPECT_EQ(fog.g(), nullptr);
    fog.开启(nullptr);
    EXPECT_EQ(fog.g(), nullptr);
    EXPECT_TRUE(fog.显示());
}

TEST_F(FogTest, ResetHooksPutsTheFogBackInItsFirstState) {
    // A local object: ResetHooks must take its address out of the hooks before the test returns.
    FogHooks passive;
    Hooks().迷雾 = &passive;
    City(1, 1000, 3, 4);
    G(1).都城 = 0;
    fog.开启(&G(1));
    fog.Update();
    ResetHooks();
    EXPECT_EQ(Hooks().迷雾, &fog);
    EXPECT_EQ(fog.r(), 12);
    EXPECT_EQ(fog.g(), nullptr);
    EXPECT_EQ(fog.视野(), Vec3{});
    EXPECT_FLOAT_EQ(fog.缩放(), 0);
}

// The cities' fog step against the installed disc, centred on the player's capital at the origin.
struct SightCase {
    const char* name;
    float x;
    bool exposed;
    float fogt;
};
class FogSight : public FogTest, public ::testing::WithParamInterface<SightCase> {};

// The city's owner becomes exposed at a distance of 13.9 but not at exactly 14, the radius. At 28
// the city's fogt grows to 4 / 1.5, about 2.67.
TEST_P(FogSight, OnlyStrictlyInsideTheRadiusIsInSight) {
    const auto& k = GetParam();
    G(1).都城 = City(1, 1000, 0, 0)->S->id;
    o->foging = true;
    fog.开启(&G(1));
    城* c = City(2, 1000, k.x, 0);
    // Cleared first, so that a true afterwards can only come from the step below.
    G(2).暴露 = false;
    c->迷雾检测(0.1f);
    EXPECT_EQ(G(2).暴露, k.exposed);
    EXPECT_EQ(c->城横->activeSelf(), k.exposed);
    EXPECT_NEAR(c->fogt, k.fogt, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fog, FogSight,
                         ::testing::Values(SightCase{"inside", 13.9f, true, 1},
                                           SightCase{"onTheEdge", 14, false, 1},
                                           SightCase{"twiceTheRadius", 28, false, 4.f / 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FogTest, WithTheFogOffACityNeverChanges) {
    o->foging = false;
    fog.开启(&G(1));
    // At 30 the city lies well outside the radius of 14, so its values would be open to change if
    // the fog were on.
    城* c = City(41, 300, 30, 0);
    c->fogt = 0;
    c->S->fogX = 500;
    c->迷雾检测(0.1f);
    EXPECT_FLOAT_EQ(c->fogt, 0);
    EXPECT_FLOAT_EQ(c->S->fogX, 500);
    EXPECT_EQ(c->S->所属, 41);
}

TEST_F(FogTest, GateCityTemplateIsRegistered) {
    注册门城模板();
    ASSERT_TRUE(Templates::Has("UI/工具/门城"));
    GameObject* go = Templates::Instantiate("UI/工具/门城", nullptr, Vec3{1, 2, 0});
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<DoorCity>(), nullptr);
}

// The constructor of 天灾 takes r before x, while Fields visits x before r. The two orders are
// independent, and the Fields order is the one tied to the file.
TEST(MapRecords, DisasterAndBlessingKeepTheirConstructorsArgumentOrder) {
    const 天灾 t(2, 1.5f, 30, 60);
    EXPECT_EQ(t.mode, 2);
    EXPECT_FLOAT_EQ(t.r, 1.5f);
    EXPECT_FLOAT_EQ(t.x, 30);
    EXPECT_FLOAT_EQ(t.maxT, 60);
    EXPECT_FLOAT_EQ(t.t, 0);
    const 赐福 b(3, 0.25f, 45);
    EXPECT_EQ(b.mode, 3);
    EXPECT_FLOAT_EQ(b.x, 0.25f);
    EXPECT_FLOAT_EQ(b.maxT, 45);
    EXPECT_FLOAT_EQ(b.t, 0);
    // Fields in the order the file holds them.
    std::string order;
    天灾 u = t;
    u.Fields([&](const char* n, auto&) { order += std::string(n) + ","; });
    EXPECT_EQ(order, "mode,x,r,t,maxT,");
    order.clear();
    赐福 v = b;
    v.Fields([&](const char* n, auto&) { order += std::string(n) + ","; });
    EXPECT_EQ(order, "mode,x,t,maxT,");
}

}  // namespace
}  // namespace fh::city_test
