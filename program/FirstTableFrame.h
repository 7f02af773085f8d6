#pragma once

#include "platform/Backend.h"

#include <functional>
#include <memory>

// The program's back end with one addition, for the start-up benchmark: the first frame presented
// once the table room is in place is announced on stderr ("YARLO_STARTUP first table frame"), and
// then `after` runs once.
class FirstTableFrame : public platform::Backend {
public:
    FirstTableFrame(std::unique_ptr<platform::Backend> inner, std::function<void()> after);

    uint64_t milliseconds() override { return inner->milliseconds(); }
    void sleep(uint64_t ms) override { inner->sleep(ms); }
    uint32_t randomSeed() override { return inner->randomSeed(); }
    platform::SystemFacts systemFacts() override { return inner->systemFacts(); }
    platform::MessageBoxAnswer showMessageBox(const platform::MessageBoxRequest& request) override {
        return inner->showMessageBox(request);
    }
    bool openScreen(int width, int height, const char* title) override {
        return inner->openScreen(width, height, title);
    }
    void closeScreen() override { inner->closeScreen(); }
    void setTitle(const char* title) override { inner->setTitle(title); }
    void present(const uint32_t* pixels, int width, int height, const platform::Rect& changed) override;
    void setFullScreen(bool on) override { inner->setFullScreen(on); }
    void setCursor(platform::CursorShape shape) override { inner->setCursor(shape); }
    void pollInput(std::vector<platform::RawEvent>& events) override { inner->pollInput(events); }
    bool pointerPosition(int& x, int& y) override { return inner->pointerPosition(x, y); }
    bool inputExhausted() override { return inner->inputExhausted(); }
    platform::SoundVoice* soundVoice() override { return inner->soundVoice(); }

private:
    std::unique_ptr<platform::Backend> inner;
    std::function<void()> after;
    bool announced = false;
};
