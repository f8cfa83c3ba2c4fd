// Loading Mesa's software OpenGL driver away from the interface thread.
#pragma once

namespace tallyvane::host {

// On a machine without a graphics device, where OpenGL can only be Mesa's software driver,
// loads that driver on a thread of its own and returns when it is loaded; the interface thread
// runs its event loop meanwhile.
//
// The driver brings LLVM: some 80 milliseconds of loading, all the while holding the dynamic
// loader's lock. The QML engine's loading thread, reading the interface at the same time, has
// the interface thread set up each module it imports, and would wait for it while the driver
// loaded there. Load the QML plug-ins before: one loaded while the driver loads waits for the
// loader's lock.
//
// Does nothing with a graphics device (its driver may be another vendor's), when the driver's
// choice is left to settings in the environment, when Qt Quick will not draw with OpenGL, or
// when the build found no Mesa software driver.
void warmUpSoftwareOpenGl();

}  // namespace tallyvane::host
