#pragma once
// The profile's life cycle: loading and saving "PlayerData", the start-up check that a profile of this
// device or installation exists, the installation id, setting a foreign or damaged profile aside, and the
// start-up steps that the app runs before any screen.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "records/person.h"
#include "records/player_data.h"

namespace fh {

// Loads "PlayerData": null when the file is missing, an error when it cannot be read or is damaged.
Result<Ref<PlayerData>> LoadPlayerData();
Result<void> SavePlayerData(const Ref<PlayerData>& pd);

// The file name a set-aside profile gets from its device id: no path separators or control characters,
// never empty, never the name of a game file, at most 96 bytes, and not yet taken in the Data folder.
std::string SetAsideName(std::string_view id);

// Leader migration, registered by the game layer (records cannot reach the leader rules).
void SetPersonUpdater(std::function<void(Person&)> updater);

// The profile steps of the first frame, in order: the start-up check, load, migration, take the
// settings, normal speed. Returns the profile with its settings (never null), or why start-up must stop.
struct ProfileStart {
    Ref<PlayerData> profile;
    Ref<SetData> set;
    bool migrated = false;
};
Result<ProfileStart> ProfileStartup();

// ProfileStartup as a step of the app's start-up sequence: keeps the settings for the game manager in
// StartupSettings().
Result<void> ProfileStartupStep();
// The settings taken by the last start-up; null before it ran.
Ref<SetData>& StartupSettings();
// What the start screen tells the player about the last start-up's profile (a damaged profile set
// aside and replaced); empty when there is nothing to tell. The screen clears it once shown.
std::string& StartupNotice();

// Test seam: the write used when a profile is set aside (default WriteFileAtomic).
void SetSetAsideWriterForTest(std::function<Result<void>(const fs::path&, std::string_view)> writer);

}  // namespace fh
