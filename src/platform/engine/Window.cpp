#include "platform/engine/Window.h"

#include "platform/engine/Heap.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QTimer>

namespace {

// OpenGL without a GPU keeps each video frame's texture on the heap, and glibc often can't reuse the holes that those
// leave: a recording grew by 20 MB a second. So their pages are given back.
void trimHeapUnderSoftwareOpenGL(QObject *owner)
{
    const QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return;
    const QByteArray renderer(reinterpret_cast<const char *>(context->functions()->glGetString(GL_RENDERER)));
    if (!renderer.contains("llvmpipe"))
        return;
    auto *timer = new QTimer(owner);
    timer->callOnTimeout(&Heap::trim);
    timer->start(std::chrono::seconds(2));
}

} // namespace

void Window::chooseRenderLoop()
{
    // The threaded loop would bring an animation driver of its own, and the frame loop sets the pace, not the display.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format;
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

Window::Window()
    : _canvas(new QQuickItem(contentItem()))
{
    setColor(Qt::black);
    _canvas->setSize(canvasSize);
    _canvas->setClip(true);
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    connect(this, &QQuickWindow::sceneGraphInitialized, this, [this] { trimHeapUnderSoftwareOpenGL(this); });
    connect(this, &QWindow::widthChanged, this, &Window::_fitCanvas);
    connect(this, &QWindow::heightChanged, this, &Window::_fitCanvas);

    setMinimumSize(canvasSize / 4);
    resize(canvasSize.scaled((screen()->availableSize() * 0.9).boundedTo(canvasSize), Qt::KeepAspectRatio));
    _fitCanvas();
}

void Window::_fitCanvas()
{
    // On whole pixels, or what a scene covers shows in a line down each side.
    const QSize fitted = QSizeF(canvasSize).scaled(size(), Qt::KeepAspectRatio).toSize();
    _canvas->setScale(qreal(fitted.width()) / canvasSize.width());
    _canvas->setPosition(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2));
}
