#include "platform/HelpViewer.h"

#include "platform/Message.h"

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

constexpr int KEY_BACKSPACE_CODE = 8;
constexpr int KEY_ESCAPE_CODE = 27;

// Without a font to measure with, every byte counts as an average character.
int roughWidth(const std::string& text) {
    return int(text.size()) * 7;
}

} // namespace

void HelpViewer::show(const std::string& path, int context) {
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
    first = 0;
    layout();
}

void HelpViewer::setLayout(int newWidth, int visible, Measure newMeasure) {
    width = std::max(newWidth, 40);
    pageLines = std::max(visible, 1);
    measure = std::move(newMeasure);
    layout();
}

void HelpViewer::wrapInto(const std::string& text, int indent, int link, bool title) {
    const auto widthOf = [this](const std::string& s) { return measure ? measure(s) : roughWidth(s); };
    const int room = width - indent;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && widthOf(longer) > room) {
            lines_.push_back({line, link, title, indent});
            line = word;
        } else {
            line = longer;
        }
        // A word wider than the window is cut where it no longer fits.
        while (line.size() > 1 && widthOf(line) > room) {
            size_t fits = line.size() - 1;
            while (fits > 1 && widthOf(line.substr(0, fits)) > room)
                --fits;
            lines_.push_back({line.substr(0, fits), link, title, indent});
            line = line.substr(fits);
        }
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
            if (!blank)
                lines_.push_back({});
            blank = true;
            continue;
        }
        blank = false;
        if (line.rfind("> ", 0) == 0) {
            const std::string rest = line.substr(2);
            const size_t space = rest.find(' ');
            const int link = helpContextOf(rest.substr(0, space));
            const std::string words = space == std::string::npos ? rest : rest.substr(space + 1);
            wrapInto(words, LIST_INDENT, link, false);
        } else if (line.rfind("- ", 0) == 0) {
            const size_t before = lines_.size();
            wrapInto(line.substr(2), LIST_INDENT, 0, false);
            if (lines_.size() > before)
                lines_[before].text = "\xE2\x80\xA2 " + lines_[before].text;
        } else {
            wrapInto(line, 0, 0, false);
        }
    }
    scrollTo(first);
}

void HelpViewer::scrollTo(int line) {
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
    history.push_back(current.context);
    showContext(context);
}

bool HelpViewer::back() {
    if (history.empty())
        return false;
    const int context = history.back();
    history.pop_back();
    showContext(context);
    return true;
}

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
