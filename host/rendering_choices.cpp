#include "host/rendering_choices.h"

#include <QOffscreenSurface>
#include <QQuickWindow>
#include <QtGui/qtguiglobal.h>
#include <string_view>

#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#endif

#include "host/software_renderer.h"

namespace tallyvane::host {
namespace {

#if QT_CONFIG(opengl)
// The GL_RENDERER of the default OpenGL context, or empty when none can be made current.
QByteArray openGlRenderer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return {};
    QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return renderer;
}
#endif

}  // namespace

RenderingChoices::RenderingChoices() {
#if QT_CONFIG(opengl)
    const bool loopNamed = qEnvironmentVariableIsSet("QSG_RENDER_LOOP");
    const bool textNamed = qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING");
    if (loopNamed && textNamed) return;
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL) return;
    // Loading the driver here costs nothing extra: the first window would load it anyway.
    const QByteArray renderer = openGlRenderer();
    if (!isSoftwareRenderer(std::string_view(renderer.constData(), static_cast<size_t>(renderer.size())))) return;
    if (!loopNamed) {
        set("QSG_RENDER_LOOP", "basic");
        // Qt would make one more throwaway context to learn whether its render thread is safe
        // with this driver: moot for the basic loop.
        if (!qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK")) set("QT_OPENGL_NO_SANITY_CHECK", "1");
    }
    if (!textNamed) set("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
#endif
}

RenderingChoices::~RenderingChoices() {
    for (const char* name : set_) qunsetenv(name);
}

void RenderingChoices::set(const char* name, const QByteArray& value) {
    qputenv(name, value);
    set_.push_back(name);
}

}  // namespace tallyvane::host
