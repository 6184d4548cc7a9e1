#pragma once
// The engine's two audio sources behind the battle's music and jingles.

namespace fh {
class 全局;
class AudioSystem;
}  // namespace fh

namespace fh::app {

// Puts `audio`'s music and jingle sources behind `o.music` and `o.music1`, held by a component on o's
// object. `audio` must outlive o.
void 接上声音(全局& o, AudioSystem& audio);

}  // namespace fh::app
