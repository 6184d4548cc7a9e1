/*
 * Checks the orthographic camera's conversions between world units, screen points and pixels.
 * Screen points count y upwards from the lower edge and pixels count it downwards from the top, so
 * the two add up to the viewport height. Points are first carried there and back in several views,
 * then the centre, a corner, the scale and zooming are checked against worked numbers.
 */
#include <gtest/gtest.h>

#include "engine/draw/gfx.h"

namespace fh::gfx {
namespace {

struct CameraCase {
    Vec3 position;
    float size;
    int w, h;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenWorldScreen) {
    const CameraCase& c = GetParam();
    Camera cam;
    cam.position = c.position;
    cam.orthographicSize = c.size;
    cam.SetViewport(c.w, c.h);
    // The last point lies outside the view: conversion must not clamp to the viewport.
    for (Vec3 s :
         {Vec3{0, 0, 0}, Vec3{float(c.w), float(c.h), 0}, Vec3{13.5f, 700.25f, 0}, Vec3{-40, 2000, 0}}) {
        Vec3 w = cam.ScreenToWorldPoint(s);
        Vec3 back = cam.WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        Vec2 px = cam.WorldToPixel({w.x, w.y});
        EXPECT_NEAR(px.x, s.x, 1e-2f);
        EXPECT_NEAR(px.y, float(c.h) - s.y, 1e-2f);
        Vec2 again = cam.PixelToWorld(px);
        EXPECT_NEAR(again.x, w.x, 1e-3f);
        EXPECT_NEAR(again.y, w.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, CameraRoundTrip,
                         ::testing::Values(CameraCase{{0, 0, -10}, 5, 1280, 720},
                                           CameraCase{{12.5f, -30, -10}, 0.5f, 1280, 720},
                                           CameraCase{{-38, 34, -10}, 17, 1920, 1080},
                                           CameraCase{{3, 4, -10}, 6, 800, 1200}));

TEST(Camera, CentreAndCornersFollowSizeAndAspect) {
    Camera cam;
    cam.position = {2, 3, -10};
    cam.orthographicSize = 6;
    cam.SetViewport(1280, 720);
    Vec3 centre = cam.ScreenToWorldPoint({640, 360, 0});
    EXPECT_FLOAT_EQ(centre.x, 2);
    EXPECT_FLOAT_EQ(centre.y, 3);
    // The screen point's z is added to the camera's.
    EXPECT_FLOAT_EQ(centre.z, -10);
    EXPECT_FLOAT_EQ(cam.ScreenToWorldPoint({0, 0, 10}).z, 0);
    Vec3 lowerLeft = cam.ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(lowerLeft.y, 3 - 6, 1e-5f);
    // The size is half the visible height. Half the width is 6 * 1280 / 720 = 10.67, which puts
    // the left edge at 2 - 10.67 = -8.67.
    EXPECT_NEAR(lowerLeft.x, 2 - 6 * 1280.f / 720.f, 1e-4f);
    EXPECT_NEAR(cam.UnitsPerPixel(), 12.f / 720.f, 1e-7f);
}

TEST(Camera, ZoomAroundThePointerKeepsThatPointStill) {
    // The map's wheel zoom: change the size, then move the camera by (before - after) of the pointer's
    // world point.
    Camera cam;
    cam.position = {5, -2, -10};
    cam.orthographicSize = 6;
    cam.SetViewport(1280, 720);
    Vec3 pointer{1000, 150, 0};
    Vec3 before = cam.ScreenToWorldPoint(pointer);
    cam.orthographicSize = 2.4f;
    Vec3 after = cam.ScreenToWorldPoint(pointer);
    // The pointer is 360 pixels right of the centre: 6 units at size 6, but 2.4 at size 2.4. The
    // camera moves 3.6 to the right to make up for it.
    cam.position.x += before.x - after.x;
    cam.position.y += before.y - after.y;
    Vec3 now = cam.ScreenToWorldPoint(pointer);
    EXPECT_NEAR(now.x, before.x, 1e-4f);
    EXPECT_NEAR(now.y, before.y, 1e-4f);
}

}  // namespace
}  // namespace fh::gfx
