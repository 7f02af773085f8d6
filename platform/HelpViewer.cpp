/*
 * Keeps one help topic laid out as wrapped lines, with a scroll position and a history of the
 * topics left behind. show() loads the file when needed, showContext() copies the topic into
 * current, and layout() rebuilds lines_ from that copy; setLayout() runs the same step for new
 * dimensions. Each line made from a link carries its context, which choose() follows through
 * goTo().
 */
#include "platform/HelpViewer.h"

#include "platform/Message.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace platform {

namespace {

constexpr int KEY_BACKSPACE_CODE = 8;
constexpr int KEY_ESCAPE_CODE = 27;

// Without a font to measure with, every byte counts as an average character.
int roughWidth(const std::string& text) {
    return int(text.size()) * 7;
}

// Bytes of the character at `at`: a UTF-8 lead byte with the continuation bytes that follow it, so
// that a cut never falls inside a character.
size_t characterLength(const std::string& text, size_t at) {
    // Made unsigned because char may be signed, and bytes from 0x80 up would then compare as
    // negative. A lead byte of 0xC3 expects 2 bytes; a stray continuation byte counts as 1.
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t length = 1;
    while (length < expected && at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

void HelpViewer::show(const std::string& path, int context) {
    // A load that failed leaves loaded false, so the next show() tries the file again.
    if (!loaded || path != filePath) {
        filePath = path;
        error.clear();
        loaded = file.load(path, error);
        if (!loaded)
            file.topics.clear();
    }
    history.clear();
    showContext(context);
    open_ = true;
}

void HelpViewer::close() {
    open_ = false;
    history.clear();
    // Read again next time: the file may have been replaced meanwhile.
    loaded = false;
}

void HelpViewer::showContext(int context) {
    if (const HelpTopic* found = file.topic(context)) {
        current = *found;
    } else if (!loaded) {
        current =
            HelpTopic{context, "Help is not available",
                      "The help file could not be read:\n" + error + "\n\nReinstall the game to restore it."};
    } else {
        current =
            HelpTopic{context, "Topic not found",
                      "The help file has no topic " + helpContextName(context) + ".\n\n> contents Contents"};
    }
    // Reset before layout(), which ends by scrolling to first.
    first = 0;
    layout();
}

void HelpViewer::setLayout(int newWidth, int visible, Measure newMeasure) {
    // The lower bounds keep a tiny window from giving a page of no lines, which would stop the
    // page keys from moving.
    width = std::max(newWidth, 40);
    pageLines = std::max(visible, 1);
    measure = std::move(newMeasure);
    layout();
}

// Fills lines greedily, word by word, with runs of spaces collapsed to one. At 7 a byte and a room
// of 105, "Texas Hold'em rules" becomes "Texas Hold'em" (91) and "rules", since all 19 characters
// would need 133.
void HelpViewer::wrapInto(const std::string& text, int indent, int link, bool title) {
    const auto widthOf = [this](const std::string& s) { return measure ? measure(s) : roughWidth(s); };
    const int room = width - indent;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        if (!line.empty()) {
            std::string longer = line + " " + word;
            if (widthOf(longer) <= room) {
                line = std::move(longer);
                continue;
            }
            lines_.push_back({line, link, title, indent});
        }
        line = std::move(word);
        if (widthOf(line) <= room)
            continue;
        // A word wider than the window is cut where it no longer fits, each piece as many
        // characters as fit (at least one). Widths add up character by character, so each
        // character is measured once however long the word.
        size_t start = 0;
        int used = 0;
        for (size_t at = 0; at < line.size();) {
            const size_t length = characterLength(line, at);
            const int characterWidth = widthOf(line.substr(at, length));
            if (at > start && used + characterWidth > room) {
                lines_.push_back({line.substr(start, at - start), link, title, indent});
                start = at;
                used = 0;
            }
            used += characterWidth;
            at += length;
        }
        // The last piece stays in line, so that the following words can join it. With a room of 70
        // at 7 a character, a word of 25 gives two lines of 10 and leaves 5 here.
        line.erase(0, start);
    }
    if (!line.empty())
        lines_.push_back({line, link, title, indent});
}

void HelpViewer::layout() {
    lines_.clear();
    wrapInto(current.title, 0, 0, true);
    lines_.push_back({});
    std::istringstream in(current.text);
    std::string line;
    bool blank = false;
    while (std::getline(in, line)) {
        if (line.empty()) {
            // A run of blank lines shows as a single one.
            if (!blank)
                lines_.push_back({});
            blank = true;
            continue;
        }
        blank = false;
        if (line.rfind("> ", 0) == 0) {
            const std::string rest = line.substr(2);
            const size_t space = rest.find(' ');
            // An unknown name gives 0, and the words then show as a line that choose() refuses.
            const int link = helpContextOf(rest.substr(0, space));
            const std::string words = space == std::string::npos ? rest : rest.substr(space + 1);
            wrapInto(words, LIST_INDENT, link, false);
        } else if (line.rfind("- ", 0) == 0) {
            const size_t before = lines_.size();
            wrapInto(line.substr(2), LIST_INDENT, 0, false);
            // The bullet goes on the first line of the item alone. An item with no words adds no
            // line, hence the check before indexing.
            if (lines_.size() > before)
                lines_[before].text = "\xE2\x80\xA2 " + lines_[before].text;
        } else {
            wrapInto(line, 0, 0, false);
        }
    }
    scrollTo(first);
}

void HelpViewer::scrollTo(int line) {
    // With 50 lines and a page of 20 the last start is 30; a topic shorter than the page stays at
    // 0.
    const int last = std::max(0, int(lines_.size()) - pageLines);
    first = std::clamp(line, 0, last);
}

void HelpViewer::scrollBy(int lines) {
    scrollTo(first + lines);
}

bool HelpViewer::choose(int line) {
    if (line < 0 || line >= int(lines_.size()) || lines_[size_t(line)].link == 0)
        return false;
    goTo(lines_[size_t(line)].link);
    return true;
}

void HelpViewer::goTo(int context) {
    // Recorded before showContext() overwrites current.
    history.push_back(current.context);
    showContext(context);
}

bool HelpViewer::back() {
    if (history.empty())
        return false;
    const int context = history.back();
    history.pop_back();
    // Calls showContext() and not goTo(), which would push the topic being left and make back()
    // swing between two topics.
    showContext(context);
    return true;
}

// True means the key was used, even if nothing moved, as with Backspace on an empty history; false
// leaves it to the caller.
bool HelpViewer::handleKey(int code) {
    switch (code) {
    case KEY_UP:
        scrollBy(-1);
        return true;
    case KEY_DOWN:
        scrollBy(1);
        return true;
    case KEY_PAGE_UP:
        scrollBy(-pageLines);
        return true;
    case KEY_PAGE_DOWN:
        scrollBy(pageLines);
        return true;
    case KEY_HOME:
        scrollTo(0);
        return true;
    case KEY_END:
        // Past the end on purpose: scrollTo() clamps it to the last full page.
        scrollTo(int(lines_.size()));
        return true;
    case KEY_BACKSPACE_CODE:
        back();
        return true;
    case KEY_ESCAPE_CODE:
        close();
        return true;
    default:
        return false;
    }
}

} // namespace platform
