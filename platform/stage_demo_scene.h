#pragma once
// A temporary start-up scene that exercises the engine stand-in (sprites from
// the demo atlas in a batch, labels, vector drawing, particles, actions,
// input and sound). It goes once the game's own start-up exists.
#include <string>

#include "stage/application.h"
#include "stage/input.h"

namespace qv {

class StageDemoApp final : public stage::Application {
public:
    bool on_launch() override;
    void on_background() override;
    void on_foreground() override;

    // Frames the scene has updated (the headless run reports it).
    long updates() const { return m_updates; }
    // The last input line shown on screen.
    const std::string& last_input() const { return m_last_input; }

private:
    void show_input(const std::string& text);

    long m_updates = 0;
    std::string m_last_input;
    stage::ListenerHandle m_touch;
    stage::ListenerHandle m_keys;
};

}  // namespace qv
