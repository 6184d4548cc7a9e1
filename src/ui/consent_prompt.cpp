/*
 * Asks for ad consent in a popup and hands the choice back through a callback.
 */
#include "ui/consent_prompt.h"

#include <memory>

#include "ui/notices.h"

namespace fh::ui {

void 隐私弹窗::Ask(std::function<void(bool agreed)> answer) {
    弹窗* w = 弹窗O::取().Show();
    // Without a popup the question ends here and answer is not called.
    if (!w) return;
    w->init(k标题, AdInitializer::kQuestion, {AdInitializer::k同意, AdInitializer::k不同意});
    w->actions.push_back([answer] { answer(true); });
    w->actions.push_back([answer] { answer(false); });
}

void 安装隐私弹窗() {
    AdInitializer::SetConsentPrompt(std::make_shared<隐私弹窗>());
}

}  // namespace fh::ui
