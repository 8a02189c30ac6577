#pragma once
// The map layer: carries the whole map and everything drawn on it, under the
// GUI layer. (Being completed: the camera and zoom come with the map
// renderer; only the zoom bounds exist so far.)
#include "stage/scene.h"

class AppGameLayer : public stage::Layer {
public:
    static constexpr float C_Min_Scale = 0.3f;
    static constexpr float C_Max_Scale = 1.1f;

    AppGameLayer() = default;
    bool init() override;
    // Stores the frame time.
    void update(float dt) override;

    float Get_GameLayer_Scale_MIN() const { return m_MinScale; }
    float Get_GameLayer_Scale_MAX() const { return m_MaxScale; }
    void Set_GameLayer_Scale_MIN(float scale) { m_MinScale = scale; }
    float Get_Frame_Time() const { return m_FrameTime; }

    const char* type_name() const override { return "AppGameLayer"; }

protected:
    ~AppGameLayer() override;

private:
    float m_FrameTime = 0.0f;
    float m_MinScale = C_Min_Scale;
    float m_MaxScale = C_Max_Scale;
};

// Null before the scene is built, after the GUI layer's Shutdown and after
// the layer goes.
extern AppGameLayer* pAppGameLayer;
