// The window's loop and the offscreen shot: both run the same start-up and the same frame.
#include <chrono>
#include <ostream>
#include <thread>

#include "app/app.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "engine/sdl/stage.h"

namespace fh::app {

namespace {
// Maps a screen name to the function that shows it. The map is ordered, so ShotScreenNames returns
// the names sorted.
std::map<std::string, std::function<void()>>& ShotScreens() {
    static std::map<std::string, std::function<void()>> screens;
    return screens;
}

std::function<void(Stage&)>& StartScene() {
    static std::function<void(Stage&)> build = BuildStartScreen;
    return build;
}

// The scene's frame, then the main camera becomes the drawing camera. Returns the scaled frame time.
float SceneFrame(Scene& scene, float dt) {
    scene.Frame(dt);
    // Applied after the scene's frame, so a camera moved by a component during this frame is used
    // at its new position.
    if (OrthoCamera* cam = OrthoCamera::Main()) cam->ApplyToStage();
    return Time::deltaTime;
}
}  // namespace

// An empty function brings back the default start screen. It must be set before RunWindow builds
// its scene.
void SetStartScene(std::function<void(Stage&)> build) {
    StartScene() = build ? std::move(build) : BuildStartScreen;
}

void RegisterShotScreen(std::string name, std::function<void()> show) {
    ShotScreens()[std::move(name)] = std::move(show);
}
bool HasShotScreen(const std::string& name) {
    return ShotScreens().contains(name);
}

int RunWindow(const Options& options, std::ostream&, std::ostream& err) {
    // The stage starts without a canvas because Startup needs it before the window is open;
    // SetCanvas hands the window over below.
    Stage stage(nullptr);
    if (auto r = Startup(options, &stage); !r) {
        err << "fenghuo: " << r.message() << "\n";
        return 1;
    }
    auto canvas = Canvas::OpenWindow({});
    if (!canvas) {
        err << "fenghuo: " << canvas.message() << "\n";
        return 1;
    }
    stage.SetCanvas(std::move(canvas.value()));
    Log::Info("渲染器: " + stage.canvas()->rendererName());
    // A text drawn wrong is reported once in the log, with the frame it showed up in.
    stage.canvas()->SetTextCheck(true);
    Time::Reset();
    // The scene has to exist before the start function runs, since BuildGameScene gives up without
    // a current one. Declared after the stage, it is also destroyed before it.
    Scene scene;
    StartScene()(stage);
    using clock = std::chrono::steady_clock;
    // Read after the scene is built, so the loading time does not count into the first frame's dt.
    auto last = clock::now();
    bool focused = true;
    while (!Device::QuitRequested()) {
        stage.BeginInput();
        if (!stage.canvas()->PollEvents(stage.input())) break;
        // Only changes are passed on. The flag starts as true, so a window that opens unfocused
        // tells the scene on its first frame.
        if (stage.input().focused() != focused) {
            focused = stage.input().focused();
            scene.SendFocus(focused);
        }
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        stage.Frame(dt, [&](float d) { return SceneFrame(scene, d); });
        if (!stage.canvas()->textFaults().empty()) {
            for (const std::string& f : stage.canvas()->textFaults()) Log::Error("文字画错了: " + f);
            stage.canvas()->SetTextCheck(false);
        }
        // Without vsync the loop would spin: hold it near 60 frames a second.
        auto next = now + std::chrono::microseconds(16'000);
        // The target counts from the start of the frame: one that took 5 ms sleeps about 11 ms,
        // one that took 20 ms does not sleep.
        if (clock::now() < next) std::this_thread::sleep_until(next);
    }
    ClearTestScene();
    Device::RestoreSleepTimeout();
    return 0;
}

std::vector<std::string> ShotScreenNames() {
    std::vector<std::string> names;
    for (const auto& [name, show] : ShotScreens()) names.push_back(name);
    return names;
}

// The canvas may be null, in which case the frames run without the text check. An empty screen
// name builds the test scene.
Result<void> RunShotFrames(const Options& options, Stage& stage, const std::string& screen,
                           const std::function<void()>& onLastFrame) {
    if (auto r = Startup(options, &stage); !r) return r;
    Canvas* canvas = stage.canvas();
    if (canvas) canvas->SetTextCheck(true);
    Time::Reset();
    Scene scene;
    if (screen.empty()) {
        BuildTestScene(stage);
    } else {
        auto it = ShotScreens().find(screen);
        if (it == ShotScreens().end()) return Err("未知的界面: " + screen);
        it->second();
    }
    // A few frames: components start, layouts settle, particles rise. Only the last is drawn.
    constexpr int kFrames = 30;
    // A fixed step, not the clock, so a shot does not depend on the machine's speed: 30 frames
    // make half a second of unscaled time.
    constexpr float kFrameTime = 1.f / 60.f;
    stage.set_drawing(false);
    for (int i = 0; i < kFrames; ++i) {
        if (i == kFrames - 1) stage.set_drawing(true);
        stage.BeginInput();
        stage.Frame(kFrameTime, [&](float d) { return SceneFrame(scene, d); });
    }
    // Runs between the last drawn frame and the clearing of the scene, while the picture is still
    // there to save.
    if (onLastFrame) onLastFrame();
    ClearTestScene();
    // The callback has already run, so a shot with text faults can leave its file behind and still
    // return an error.
    if (canvas && !canvas->textFaults().empty()) {
        std::string msg = "文字画错了:";
        for (const std::string& f : canvas->textFaults()) msg += "\n  " + f;
        return Err(msg);
    }
    return Ok();
}

Result<void> RenderShot(const Options& options, const fs::path& out, const std::string& screen, int width,
                        int height) {
    headless::Options ho;
    ho.offscreen = true;
    ho.width = width;
    ho.height = height;
    auto runner = headless::Runner::Create(ho);
    if (!runner) return runner.error();
    // The callback returns nothing, so the result of saving leaves through this variable. An error
    // from the frames takes precedence over it.
    Result<void> saved = Ok();
    auto ran = RunShotFrames(options, runner.value()->stage(), screen,
                             [&] { saved = runner.value()->SavePng(out); });
    if (!ran) return ran;
    return saved;
}

}  // namespace fh::app
