// The program: its command line, the one start-up sequence the window and every headless command run,
// and the commands themselves.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"

namespace fh {
struct AdSettings;
class Stage;
class 全局;
class InputX;
}

namespace fh::app {

struct Options {
    std::optional<fs::path> dataDir;  // --data-dir
    bool headless = false;            // --headless
    bool help = false;                // --help
    std::string command;              // after --headless: "shot", "battle" ...
    // The command's own options, "--out" -> "FILE" ("" for a flag).
    std::map<std::string, std::string> args;
};

// A headless command: its name, its options (name -> whether it takes a value), a line of help, and
// what it runs. Returns the exit code.
struct Command {
    std::string name;
    std::string usage;  // "--out FILE.png [--screen NAME]"
    std::string help;
    std::map<std::string, bool> options;
    std::function<int(const Options&, std::ostream& out, std::ostream& err)> run;
};
void AddCommand(Command command);
// `--headless battle` (battle_command.cpp).
Command BattleCommand();
const std::vector<Command>& Commands();

// Parses argv (without the program name). An unknown command or option is an error naming it.
Result<Options> ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

// ---- start-up ------------------------------------------------------------------------------------
// Steps run in the order they were added; the first that fails stops start-up with its message.
using StartupStep = std::function<Result<void>()>;
void AddStartupStep(std::string name, StartupStep step);
void RemoveStartupStep(const std::string& name);
std::vector<std::string> StartupStepNames();

// The one start-up sequence: data folders, preferences, log, fonts (when `stage` has a UI), then the
// game's steps. A folder that cannot be created is an error; a missing package folder or font is one
// log line and start-up goes on.
Result<void> Startup(const Options& options, Stage* stage);
// The ad and platform settings the last start-up read (videos off for headless commands).
AdSettings& 广告设置();

// ---- the program ---------------------------------------------------------------------------------
// Runs the program; returns the exit code. Output and errors go to the given streams.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Opens the game window and runs until it is closed.
int RunWindow(const Options& options, std::ostream& out, std::ostream& err);

// The placeholder scene the window opens and the test shot draws: procedural shapes, world labels and
// a few widgets with Chinese text. Lives until the next call or ClearTestScene.
void BuildTestScene(Stage& stage);
void ClearTestScene();

// The objects every screen and battle lives with: the map camera, the game manager with its map input, the
// scene's terrain, the video manager and the platform start-up, and the templates (battle_view.cpp).
// Runs the manager's first frame.
struct GameScene {
    全局* manager = nullptr;
    InputX* input = nullptr;
    bool terrain = false;  // the shared terrain loaded (else the demo map's zones stand in)
};
GameScene BuildGameScene(Stage& stage);
// The game scene with a battle on the tutorial map (the demo map without package data), the player's
// faction leading.
void BuildBattleView(Stage& stage);

// The game scene with the start screen over it, and the ad start-up that may ask for consent: what the
// window opens.
void BuildStartScreen(Stage& stage);

// What the window opens after start-up (the start screen unless set).
void SetStartScene(std::function<void(Stage&)> build);

// Renders the test scene (or a registered screen) offscreen and writes a PNG.
Result<void> RenderShot(const Options& options, const fs::path& out, const std::string& screen, int width,
                        int height);

// Runs a shot on `stage`, a window or an offscreen target: start-up, the screen (the test scene when
// empty), then 30 frames of a sixtieth of a second of which only the last is drawn; `onLastFrame` runs
// while the screen still stands. Every frame is held to the canvas' text check, and a fault is an error.
Result<void> RunShotFrames(const Options& options, Stage& stage, const std::string& screen,
                           const std::function<void()>& onLastFrame = {});

// Screens the shot command can draw by class name; the UI layer registers its screens here.
void RegisterShotScreen(std::string name, std::function<void()> show);
bool HasShotScreen(const std::string& name);
// Every screen the shot command can draw, by name (after start-up registered them).
std::vector<std::string> ShotScreenNames();

}  // namespace fh::app
