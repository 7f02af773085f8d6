#pragma once

// A test on the headless platform in a scratch folder of its own: the working folder and the
// program folder both, as when the game runs from the build. A box that no test answered fails.

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/yarlo-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The game also reads the folder above its own (archives, help): that one is private too,
        // never the shared temporary folder where other programs leave their files.
        root = pattern;
        folder = root + "/game";
        std::filesystem::create_directory(folder);
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        platform::setProgramFolder(folder);
        session.backend.onUnansweredBox = [](const platform::MessageBoxRequest& box) {
            ADD_FAILURE() << "Unanswered message box \"" << box.caption << "\": " << box.text;
        };
    }

    void TearDown() override {
        std::filesystem::current_path(previousFolder);
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    platform::headless::HeadlessBackend& backend() { return session.backend; }

    // A fresh platform on the same back end, with the machine facts of a new one.
    void restartPlatform() {
        session.backend.facts = platform::headless::HeadlessBackend().facts;
        platform::start(session.backend);
        platform::setProgramFolder(folder);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    void writeFile(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << contents;
    }

    std::string readFile(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    platform::headless::HeadlessSession session;
    std::string root;
    std::string folder;
    std::filesystem::path previousFolder;
};
