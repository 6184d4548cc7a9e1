#pragma once
// What the game manager tells the game-platform SDK, through an interface the ads layer implements.
// Without one installed (tests, the battle command) nothing is told.

#include <string>

namespace fh {

class 平台事件 {
  public:
    virtual ~平台事件() = default;
    // The user id of the platform's event reporting: the profile's id. No result is read.
    virtual void SetEventUserId(const std::string& id) = 0;
};

// The caller keeps the object alive; null takes it out.
void Set平台事件(平台事件* events);
平台事件* Get平台事件();

}  // namespace fh
