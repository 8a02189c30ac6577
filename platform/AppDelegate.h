#pragma once
// The application delegate: what the platform instantiates and calls at
// launch, on going to the background and on returning to the foreground.
#include "stage/application.h"

class AppDelegate : public stage::Application {
public:
    static constexpr const char* C_View_Title = "Ironvaunt: Tarvish Zodu";

    AppDelegate() = default;
    // Shuts the platform's audio engine down.
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // 8 bits per colour channel and alpha, 24-bit depth, 8-bit stencil.
    stage::GraphicsAttributes graphics_attributes() const override;
    // View, frame interval, design resolution, the scene, and only then the
    // engine root's set-up, whose result does not stop the launch.
    bool on_launch() override;
    // Stops the render loop and pauses the music, then tells the GUI layer.
    void on_background() override;
    // Restarts the render loop and resumes the music, then tells the GUI layer.
    void on_foreground() override;
};
