#pragma once
// The screens the shot command can draw, registered by the screens' owners, one function each.

namespace fh::app {

void RegisterScreens();
// Start screen and mode choice.
void RegisterBeginShots();
// Level, leader choice and the leader widget.
void RegisterChoiceShots();
// The battle HUD over a battle.
void RegisterHudShots();
// The charts, ranking and settlement after a short battle.
void RegisterAfterBattleShots();
// The warehouse, summon and roster screens over a seeded profile.
void RegisterProfileShots();
// Notices and popups.
void RegisterNoticeShots();
// The map's own pieces: the fog's veil over a battle, a decorative town.
void RegisterMapShots();
// The painted map: the whole sheet, a close view, each terrain kind side by side.
void RegisterTerrainShots();
// The encyclopedia, and the widget effects caught mid-animation.
void RegisterEffectShots();
// The faction editor, its faction picker and its value table over a map.
void RegisterFactionEditorShots();

// The map editor over a map.
void RegisterMapEditorShots();

}  // namespace fh::app
