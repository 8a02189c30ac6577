/*
 * Carries the platform's launch and its moves to and from the background over to the frame driver,
 * the audio engine and the GUI layer. The layer is reached through the global that the scene build
 * in on_launch sets, so both moves test it for null first.
 */
#include "platform/AppDelegate.h"

#include "engine/core/CXInternalRoot.h"
#include "platform/AppGUILayer.h"
#include "stage/audio.h"
#include "stage/frame_driver.h"

AppDelegate::~AppDelegate() { stage::audio().end(); }

stage::GraphicsAttributes AppDelegate::graphics_attributes() const {
    stage::GraphicsAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    return attributes;
}

bool AppDelegate::on_launch() {
    stage::FrameDriver& driver = stage::driver();
    if (!driver.has_view()) driver.create_view(C_View_Title);
    driver.set_frame_interval(1.0 / 60.0);
    driver.set_design_resolution(stage::kDesignSize, stage::DesignFit::ShowAll);
    stage::Scene* pScene = AppGUILayer::createScene();
    // Without a scene nothing is run, yet the engine root is still set up and the launch still
    // reports success.
    if (pScene != nullptr) driver.run_scene(pScene);
    // A failed set-up leaves the engine root not ready; the frames then do nothing.
    qv::rootInternal.Setup();
    return true;
}

void AppDelegate::on_background() {
    stage::driver().stop_loop();
    stage::audio().pause_music();
    if (pAppGUILayer != nullptr) pAppGUILayer->My_applicationDidEnterBackground();
}

void AppDelegate::on_foreground() {
    stage::driver().restart_loop();
    stage::audio().resume_music();
    if (pAppGUILayer != nullptr) pAppGUILayer->My_applicationWillEnterForeground();
}
