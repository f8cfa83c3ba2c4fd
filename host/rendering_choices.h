// How Qt Quick draws the window when OpenGL runs on the processor.
#pragma once

#include <QByteArray>
#include <vector>

namespace tallyvane::host {

// While it lives, makes Qt Quick draw more cheaply when the scene graph will draw with OpenGL
// on the processor (no graphics card: virtual machines, remote desktops):
// - the basic render loop, which draws on the interface thread: a render thread there only
//   competes with the interface thread for the same cores, and starting it costs the first
//   frame more than it saves;
// - greyscale text: the sub-pixel text shader samples each glyph five times for every pixel,
//   which made the first frame some 20 milliseconds slower.
// A render loop named in QSG_RENDER_LOOP, or a text smoothing in
// QSG_DISTANCEFIELD_ANTIALIASING, stands; with a graphics card Qt's own choices stand.
//
// The choices go through Qt's environment variables, which Qt reads when the first Qt Quick
// window is created: create that window while this object lives. Its end takes the variables
// back, so that programs started later (the browser) do not inherit them.
class RenderingChoices {
public:
    RenderingChoices();
    ~RenderingChoices();
    RenderingChoices(const RenderingChoices&) = delete;
    RenderingChoices& operator=(const RenderingChoices&) = delete;

private:
    void set(const char* name, const QByteArray& value);

    std::vector<const char*> set_;
};

}  // namespace tallyvane::host
