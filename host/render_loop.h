// Which of Qt Quick's render loops draws the window.
#pragma once

#include <QByteArray>
#include <vector>

namespace tallyvane::host {

// While it lives, makes Qt Quick choose the basic render loop, which draws on the interface
// thread, when the scene graph will draw with OpenGL on the processor (no graphics card:
// virtual machines, remote desktops). There the render thread only competes with the
// interface thread for the same cores, and starting it costs the first frame more than it
// saves. A loop named in QSG_RENDER_LOOP stands; elsewhere Qt's own choice stands.
//
// The choice goes through Qt's environment variables, which Qt reads when the first Qt Quick
// window is created: create that window while this object lives. Its end takes the variables
// back, so that programs started later (the browser) do not inherit them.
class RenderLoopChoice {
public:
    RenderLoopChoice();
    ~RenderLoopChoice();
    RenderLoopChoice(const RenderLoopChoice&) = delete;
    RenderLoopChoice& operator=(const RenderLoopChoice&) = delete;

private:
    void set(const char* name, const QByteArray& value);

    std::vector<const char*> set_;
};

}  // namespace tallyvane::host
