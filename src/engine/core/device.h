#pragma once
// The device and the application: identifiers, version, flags, quit, clipboard and the screen's sleep
// time-out. The SDL layer installs the real hooks; headless keeps plain values.

#include <functional>
#include <string>
#include <vector>

namespace fh {

class Device {
  public:
    // A stable id of this machine for this game: a hash of /etc/machine-id salted with the game's
    // name (the raw id never leaves the machine); where none is readable, a generated id kept in the
    // private data folder. 40 lowercase hex digits.
    static const std::string& UniqueIdentifier();
    // A new random GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lowercase hex. Does not touch the
    // game's random generators.
    static std::string NewGuid();
    static const char* AppVersion();
    static const char* Platform() { return "Linux"; }
    // FH_DEV=1 in the environment.
    static bool IsDevelopmentRun();

    static void RequestQuit() { quit_ = true; }
    static bool QuitRequested() { return quit_; }
    static void ClearQuit() { quit_ = false; }

    // Screen sleep time-out in seconds, or kNeverSleep / kSystemSetting.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int SleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int value);
    // Back to the system's setting.
    static void RestoreSleepTimeout() { SetSleepTimeout(kSystemSetting); }
    // Called with every new value (the SDL layer turns the screen saver off and on).
    static void InstallSleepHook(std::function<void(int)> hook);

    static void SetClipboardText(const std::string& text);
    static std::string ClipboardText();
    struct ClipboardHooks {
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };
    static void InstallClipboardHooks(ClipboardHooks hooks);

    // Forgets the cached id and the hooks (tests).
    static void ResetForTesting();
    // Where the machine id is read from (tests point it elsewhere; an empty list means none).
    static void SetMachineIdFilesForTesting(std::vector<std::string> files);

  private:
    static inline bool quit_ = false;
    static inline int sleepTimeout_ = kSystemSetting;
};

}  // namespace fh
