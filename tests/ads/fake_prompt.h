#pragma once
// A consent prompt that records the question and keeps the answer for the test to give.

#include <functional>

#include "ads/ad_initializer.h"

namespace fh::test {

struct FakePrompt : IConsentPrompt {
    int asked = 0;
    std::function<void(bool)> answer;
    void Ask(std::function<void(bool)> a) override {
        ++asked;
        answer = std::move(a);
    }
};

}  // namespace fh::test
