#pragma once

// Fixtures shared by the tests of archives, pictures and palettes: a trace capture, a scratch
// folder made current, archives read from memory, and an application stand-in behind the hooks.

#include "engine/Palette.h"
#include "engine/ResourceFile.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/Trace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <unistd.h>
#include <vector>

namespace fixtures {

class TraceCapture {
public:
    TraceCapture() { setTraceSink(&TraceCapture::sink, this); }
    ~TraceCapture() { setTraceSink(nullptr, nullptr); }
    bool contains(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines)
            n += line == text;
        return n;
    }
    std::vector<std::string> lines;

private:
    static void sink(const char* text, void* self) {
        static_cast<TraceCapture*>(self)->lines.push_back(text);
    }
};

// A fresh folder tree under the system's temporary folder; "work" inside it is the current folder
// for the life of the object.
class ScratchFolder {
public:
    ScratchFolder() {
        previous = std::filesystem::current_path();
        root = std::filesystem::temp_directory_path() /
               ("yarlo-resources-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "work");
        std::filesystem::current_path(root / "work");
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    // Writes a file at a path relative to "work" (it may climb with "..").
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = root / "work" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::filesystem::path root;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path previous;
};

// Archives opened on bytes in memory, kept alive as long as the object.
class MemoryArchives {
public:
    ResourceFile* open(std::vector<uint8_t> bytes) {
        buffers.push_back(std::move(bytes));
        std::vector<uint8_t>& kept = buffers.back();
        auto* archive = new ResourceFile;
        archive->attach(fmemopen(kept.data(), kept.size(), "rb"));
        return archive;
    }
    // A library without archives of its own, searching these in memory (the last added first).
    ResourceLibrary* library(const std::vector<std::vector<uint8_t>>& archives) {
        auto* result = new ResourceLibrary("no archive of this name");
        for (const auto& bytes : archives)
            result->addArchive(open(bytes));
        return result;
    }

private:
    std::list<std::vector<uint8_t>> buffers;
};

// The application's part of the hooks: a default library, the current palette, error boxes and the
// screen's palette, all recorded for the test. It starts from empty hooks.
class TestApplication {
public:
    TestApplication() {
        resourceHooks = ResourceHooks{};
        current() = this;
        resourceHooks.defaultLibrary = [] { return current()->library; };
        resourceHooks.currentPalette = [] { return current()->palette; };
        resourceHooks.setCurrentPalette = [](Palette* p) { current()->palette = p; };
        resourceHooks.showError = [](const char* text, const char* caption) {
            current()->errors.push_back(std::string(caption) + ": " + text);
        };
        resourceHooks.realizePalette = [](Palette* p) {
            current()->realized.push_back(p->serial);
            return 256;
        };
        resourceHooks.cdDriveLetter = [] { return current()->cdDrive; };
    }
    ~TestApplication() {
        resourceHooks = ResourceHooks{};
        current() = nullptr;
    }
    ResourceLibrary* library = nullptr;
    Palette* palette = nullptr;
    char cdDrive = 0;
    std::vector<std::string> errors;
    std::vector<int32_t> realized; // the serials of the palettes shown, in order

private:
    static TestApplication*& current() {
        static TestApplication* instance = nullptr;
        return instance;
    }
};

} // namespace fixtures
