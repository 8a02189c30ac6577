#pragma once
// A temporary scene that exercises the engine stand-in (sprites from the demo
// atlas in a batch, labels, vector drawing, particles, actions, input and
// sound). The stand-in application shows it on the GUI layer until the
// game's own screens exist.
#include <string>

#include "stage/input.h"
#include "stage/node.h"

namespace qv {

class StageDemo {
public:
    // The demo's node, covering the whole design view; null when it cannot
    // be made. It plays the demo music and listens to touches and keys.
    stage::Node* Build();

    // Frames the demo has updated.
    long updates() const { return m_updates; }
    // The last input line shown on screen.
    const std::string& last_input() const { return m_last_input; }

private:
    void show_input(const std::string& text);

    long m_updates = 0;
    std::string m_last_input;
    stage::Node* m_root = nullptr;
    stage::ListenerHandle m_touch;
    stage::ListenerHandle m_keys;
};

}  // namespace qv
