// Which of Qt Quick's render loops draws the window.
#pragma once

namespace tallyvane::host {

// Chooses the basic render loop, which draws on the interface thread, when the scene graph
// will draw with OpenGL on the processor (no graphics card: virtual machines, remote
// desktops). There the render thread only competes with the interface thread for the same
// cores, and starting it costs the first frame more than it saves. A loop named in
// QSG_RENDER_LOOP stands; elsewhere Qt's own choice stands. Call before the first Qt Quick
// window is created: Qt takes the loop then.
void chooseRenderLoop();

}  // namespace tallyvane::host
