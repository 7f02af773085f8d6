#pragma once

#include "platform/HelpFile.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// One line of a topic as the help window shows it.
struct HelpLine {
    std::string text;
    int link = 0;       // the topic this line opens when chosen; 0 for plain text
    bool title = false; // the topic's title, drawn larger
    int indent = 0;     // pixels, for list items and links
};

// What the help window shows: a topic of the help file broken into lines that fit the window,
// the first line in view, and the topics visited before (for Back). It never fails: a missing
// file or topic opens a topic that says so.
class HelpViewer {
public:
    using Measure = std::function<int(const std::string& text)>;

    // Opens the topic of the file (read again when it is another file or was not read yet).
    void show(const std::string& path, int context);
    void close();
    bool isOpen() const { return open_; }

    // Lines are broken to this width (pixels) as measured; a page holds visibleLines lines. A text
    // measures the sum of its characters' widths, as in the UI font.
    void setLayout(int width, int visibleLines, Measure measure);
    const std::vector<HelpLine>& lines() const { return lines_; }
    int firstLine() const { return first; }
    int visibleLines() const { return pageLines; }
    const HelpTopic& topic() const { return current; }

    void scrollBy(int lines);
    void scrollTo(int line);
    // Opens the topic a line links to (it joins the history); false when the line is no link.
    bool choose(int line);
    // Opens a topic; the one shown now joins the history.
    void goTo(int context);
    // The topic shown before this one; false when there is none.
    bool back();
    // Up, Down, Page Up, Page Down, Home and End scroll; Backspace goes back; Esc closes.
    // Answers whether the key was the viewer's.
    bool handleKey(int code);

    static constexpr int LIST_INDENT = 16;

private:
    void showContext(int context);
    void layout();
    void wrapInto(const std::string& text, int indent, int link, bool title);

    HelpFile file;
    std::string filePath;
    bool loaded = false;
    std::string error;
    HelpTopic current;
    std::vector<int> history;
    std::vector<HelpLine> lines_;
    int first = 0;
    int width = 400;
    int pageLines = 20;
    Measure measure;
    bool open_ = false;
};

// The program's one help window: its model lives with the window system's state, so that
// stopping the layer forgets it.
HelpViewer& helpViewer();
// Shows the topic of that help file in the help window, drawn over the game, and gives it the keys.
void showHelp(const std::string& path, int context);
void closeHelp();

} // namespace platform
