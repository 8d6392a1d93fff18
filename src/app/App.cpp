/*
 * Puts the window, the services and the scene manager together, then runs the Qt event loop
 * between loading the first scene and dropping all scenes.
 */
#include "app/App.h"

#include "app/Services.h"
#include "platform/base/Program.h"
#include "platform/engine/SceneManager.h"
#include "ui/text/Fonts.h"

#include <QGuiApplication>

App::App(const Options &options)
    : _firstScene(options.isDemoLobby ? "DemoLoader" : "Loader")
{
    _application.version = ZIB_VERSION;
    _application.persistentDataPath = options.profile;
    _application.startLink = options.link;
    _application.follow(&_window);
    _window.setTitle("Zib");
    Fonts::install();

    _services = std::make_unique<Services>(options);
    _scenes = std::make_unique<SceneManager>(_window.canvas());
}

// Defined here, where Services and SceneManager are complete types, as their unique_ptr members
// need in order to delete them.
App::~App() = default;

int App::run(double timeScale)
{
    Program::quitOnSignals();
    _scenes->load(_firstScene);
    _window.show();
    _engine.run(timeScale);

    const int exitCode = QGuiApplication::exec();
    // The scenes must go while the services, the window and the engine still stand; those are
    // members and end later, with the App.
    _scenes.reset();
    return exitCode;
}
