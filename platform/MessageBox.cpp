#include "platform/MessageBox.h"

#include "platform/Platform.h"
#include "platform/PlatformState.h"

namespace platform {

MessageBoxAnswer messageBox(const char* text, const char* caption, MessageBoxButtons buttons,
                            MessageBoxIcon icon) {
    MessageBoxRequest request;
    request.text = text ? text : "";
    request.caption = caption ? caption : "";
    request.buttons = buttons;
    request.icon = icon;
    PlatformState& s = state();
    s.shownBoxes.push_back(request);
    if (!s.scriptedAnswers.empty()) {
        const MessageBoxAnswer answer = s.scriptedAnswers.front();
        s.scriptedAnswers.pop_front();
        return answer;
    }
    // The window system will draw the boxes of the running game itself; until then, and always
    // before the window exists, the system's own box serves.
    return backend().showMessageBox(request);
}

MessageBoxAnswer cautiousAnswer(MessageBoxButtons buttons) {
    switch (buttons) {
    case MessageBoxButtons::YesNo:
        return MessageBoxAnswer::No;
    case MessageBoxButtons::OkCancel:
        return MessageBoxAnswer::Cancel;
    default:
        return MessageBoxAnswer::Ok;
    }
}

void scriptMessageBoxAnswer(MessageBoxAnswer answer) {
    state().scriptedAnswers.push_back(answer);
}

int scriptedAnswersLeft() {
    return static_cast<int>(state().scriptedAnswers.size());
}

const std::vector<MessageBoxRequest>& shownMessageBoxes() {
    return state().shownBoxes;
}

} // namespace platform
