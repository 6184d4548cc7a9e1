// The whole frame headless: scripted input reaches a scene component, which moves the camera object;
// the drawn frame shows the map moved with the pointer.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"

namespace fh::headless {
namespace {

// Pans like the map: the world point under the pointer stays under it while the button is held.
class Pan : public Component {
  public:
    OrthoCamera* cam = nullptr;
    InputState* input = nullptr;
    void Update(float) override {
        Vec3 now = cam->ScreenToWorldPoint(input->mousePosition());
        if (input->GetMouseButton(0) && !input->GetMouseButtonDown(0)) {
            Vec3 p = cam->gameObject().localPosition();
            p.x += last_.x - now.x;
            p.y += last_.y - now.y;
            cam->gameObject().SetLocalPosition(p);
            now = cam->ScreenToWorldPoint(input->mousePosition());
        }
        last_ = now;
    }

  private:
    Vec3 last_;
};

// Centre of the red pixels in the frame.
Vec2 RedCentre(const std::vector<uint8_t>& px, int w, int h) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if (p[0] > 200 && p[1] < 50) sx += x, sy += y, ++n;
        }
    return n ? Vec2{float(sx / n), float(sy / n)} : Vec2{-1, -1};
}

TEST(SceneFrame, DragPansTheCameraAndTheFrameFollows) {
    auto r = Runner::Create({.width = 320, .height = 200, .offscreen = true});
    ASSERT_TRUE(r) << r.message();
    Runner& runner = *r.value();
    Time::Reset();
    Scene scene;
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<OrthoCamera>();
    cam->orthographicSize = 5;  // 20 px a world unit
    GameObject* marker = GameObject::Create("城");
    auto* dot = marker->AddComponent<SpriteRenderer>();
    dot->r.shape = gfx::Shape::Circle;
    dot->r.size = {1, 1};
    dot->r.baseColor = {1, 0, 0, 1};
    auto* pan = GameObject::Create("InputX")->AddComponent<Pan>();
    pan->cam = cam;
    pan->input = &runner.input();
    runner.script().Drag(3, {100, 100}, {160, 60}, 6);
    auto frame = [&](float dt) {
        scene.Frame(dt);
        cam->ApplyToStage();
        return Time::deltaTime;
    };
    runner.Run(2, frame);
    Vec2 before = RedCentre(runner.stage().canvas()->ReadPixels(), 320, 200);
    EXPECT_NEAR(before.x, 160, 1.5f);
    EXPECT_NEAR(before.y, 100, 1.5f);
    runner.Run(10, frame);
    Vec2 after = RedCentre(runner.stage().canvas()->ReadPixels(), 320, 200);
    // The map moved with the pointer: 60 px right and 40 px up.
    EXPECT_NEAR(after.x, 220, 1.5f);
    EXPECT_NEAR(after.y, 60, 1.5f);
    EXPECT_NEAR(camObj->localPosition().x, -3, 0.01f);
    EXPECT_NEAR(camObj->localPosition().y, -2, 0.01f);
    // Hiding the marker's object hides its sprite in the next frame.
    marker->SetActive(false);
    runner.Step(frame);
    EXPECT_EQ(RedCentre(runner.stage().canvas()->ReadPixels(), 320, 200), (Vec2{-1, -1}));
}

}  // namespace
}  // namespace fh::headless
