/*
 * Turns the command line into an Options value and runs the command it selects. Commands sit in
 * one registry, filled with the built-in ones when it is first read through Commands(); the entry
 * with an empty name is the window and runs when --headless is absent. Main parses, answers --help
 * before anything else, then dispatches. Exit code 2 means a bad command line or option value, 1
 * that the work itself failed.
 */
#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "app/app.h"
#include "app/screens.h"

namespace fh::app {

namespace {
// A function-local static, so it exists on first use even when another file's static initializer
// adds a command.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

void RegisterBuiltins();

// The pointer goes into the registry's vector: an AddCommand call while it is held can leave it
// dangling.
const Command* FindCommand(const std::string& name) {
    for (const Command& c : Commands())
        if (c.name == name) return &c;
    return nullptr;
}

std::string CommandNames() {
    std::string s;
    for (const Command& c : Commands())
        if (!c.name.empty()) s += (s.empty() ? "" : ", ") + c.name;
    return s;
}
}  // namespace

void AddCommand(Command command) {
    auto& r = Registry();
    // Registering a name again replaces the earlier entry and moves it to the end, also in the
    // help text. The erase has to come before the move below, because it reads command.name.
    std::erase_if(r, [&](const Command& c) { return c.name == command.name; });
    r.push_back(std::move(command));
}

const std::vector<Command>& Commands() {
    // The comma expression runs the registration once, on the first call. RegisterBuiltins must
    // use Registry() and not Commands(), which would re-enter this initialization.
    static bool once = (RegisterBuiltins(), true);
    (void)once;
    return Registry();
}

Result<Options> ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    const Command* cmd = nullptr;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // These first three options are matched before or after the command name, so a command
        // cannot define options with the same names.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Err("--data-dir 需要一个文件夹");
            // The char8_t cast makes the path read the argument as UTF-8 and not in the platform's
            // narrow encoding.
            o.dataDir = fs::path(reinterpret_cast<const char8_t*>(args[++i].c_str()));
        } else if (a == "--headless") {
            o.headless = true;
        } else if (o.headless && !cmd && !a.starts_with("-")) {
            // An empty argument must not reach FindCommand, where "" would match the window's
            // entry.
            cmd = a.empty() ? nullptr : FindCommand(a);
            if (!cmd) return Err("未知的命令: " + a + " (可用: " + CommandNames() + ")");
            o.command = a;
        } else if (cmd && a.starts_with("--")) {
            auto it = cmd->options.find(a);
            if (it == cmd->options.end()) return Err("未知的选项: " + a + " (命令 " + cmd->name + ")");
            // The mapped bool says whether the option takes a value. The value is taken as it
            // stands, even with a leading dash: "--out --help" stores "--help" as the file name. A
            // repeated option keeps its last value.
            if (it->second) {
                if (i + 1 >= args.size()) return Err("选项 " + a + " 需要一个值");
                o.args[a] = args[++i];
            } else {
                o.args[a] = "";
            }
        } else if (a.starts_with("-")) {
            return Err("未知的选项: " + a);
        } else {
            return Err(o.headless ? "多余的参数: " + a
                                  : "未知的命令: " + a + " (无窗口的命令要写在 --headless 之后)");
        }
    }
    // Help is exempt, so "--headless --help" works without a command.
    if (o.headless && !cmd && !o.help)
        return Err("--headless 之后需要一个命令 (可用: " + CommandNames() + ")");
    return o;
}

std::string HelpText() {
    std::ostringstream s;
    s << "用法:\n"
      << "  fenghuo [--data-dir DIR]                 打开游戏窗口\n"
      << "  fenghuo [--data-dir DIR] --headless COMMAND [OPTIONS]   无窗口运行一个命令\n"
      << "  fenghuo --help                           显示本帮助\n\n"
      << "选项:\n"
      << "  --data-dir DIR   私有数据文件夹 (否则 $FENGHUO_HOME, 否则 ~/.local/share/fenghuo)\n\n"
      << "无窗口命令:\n";
    for (const Command& c : Commands())
        if (!c.name.empty()) s << "  " << c.name << " " << c.usage << "\n      " << c.help << "\n";
    return s.str();
}

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto parsed = ParseCommandLine(args);
    if (!parsed) {
        err << "fenghuo: " << parsed.message() << "\n用 fenghuo --help 查看命令和选项\n";
        return 2;
    }
    const Options& o = parsed.value();
    if (o.help) {
        out << HelpText();
        return 0;
    }
    if (!o.headless) {
        const Command* window = FindCommand("");
        return window ? window->run(o, out, err) : 1;
    }
    // Needs no null check: without help, ParseCommandLine accepts --headless only with a command
    // it has found.
    return FindCommand(o.command)->run(o, out, err);
}

namespace {
int RunShot(const Options& o, std::ostream& out, std::ostream& err);

void RegisterBuiltins() {
    Command window;  // no name: what runs without --headless
    window.run = RunWindow;
    Registry().push_back(window);
    Registry().push_back({"shot",
                          "--out FILE.png [--screen NAME] [--width W] [--height H]",
                          "把测试画面 (或 --screen 指定的界面) 离屏渲染成 PNG",
                          {{"--out", true}, {"--screen", true}, {"--width", true}, {"--height", true}},
                          RunShot});
    Registry().push_back(BattleCommand());
    // Later layers add their headless commands here with AddCommand.
}

std::optional<int> ParseSize(const Options& o, const std::string& key, int fallback, std::ostream& err) {
    auto it = o.args.find(key);
    if (it == o.args.end()) return fallback;
    try {
        size_t used = 0;
        int v = std::stoi(it->second, &used);
        // "640px" is refused here: stoi reads 640 but uses 3 of the 5 characters. Text without a
        // number or beyond int throws, and ends in the same message below.
        if (used == it->second.size() && v >= 16 && v <= 8192) return v;
    } catch (...) {
    }
    err << "fenghuo: " << key << " 必须是 16 到 8192 之间的整数, 而不是 \"" << it->second << "\"\n";
    return std::nullopt;
}

int RunShot(const Options& o, std::ostream& out, std::ostream& err) {
    auto it = o.args.find("--out");
    if (it == o.args.end() || it->second.empty()) {
        err << "fenghuo: shot 需要 --out FILE.png\n";
        return 2;
    }
    std::string screen = o.args.contains("--screen") ? o.args.at("--screen") : "";
    // The screens register at start-up, which has not run yet.
    RegisterScreens();
    if (!screen.empty() && !HasShotScreen(screen)) {
        err << "fenghuo: 未知的界面: " << screen << "\n";
        return 2;
    }
    // Both sizes are parsed before either is checked, so one run reports both mistakes.
    auto w = ParseSize(o, "--width", 1280, err), h = ParseSize(o, "--height", 720, err);
    if (!w || !h) return 2;
    fs::path file(reinterpret_cast<const char8_t*>(it->second.c_str()));
    // The bytes are PNG: a name that says otherwise is refused, as is a folder that is not there.
    std::string ext = file.extension().string();
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values.
    // ".PNG" passes too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".png") {
        err << "fenghuo: --out 需要以 .png 结尾的文件名, 而不是 \"" << it->second << "\"\n";
        return 2;
    }
    std::error_code ec;
    // A bare file name has an empty parent and means the current folder, so it skips the check.
    // The error_code overload reports trouble as false and does not throw.
    if (const fs::path dir = file.parent_path(); !dir.empty() && !fs::is_directory(dir, ec)) {
        err << "fenghuo: --out 的文件夹不存在: " << dir.string() << "\n";
        return 2;
    }
    if (auto r = RenderShot(o, file, screen, *w, *h); !r) {
        err << "fenghuo: " << r.message() << "\n";
        return 1;
    }
    out << "已保存 " << it->second << "\n";
    return 0;
}
}  // namespace

}  // namespace fh::app
