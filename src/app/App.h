#pragma once

#include "app/Options.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Window.h"

#include <memory>

class SceneManager;
struct Services;

/// The whole app, put together. Its members are made from top to bottom, and the scenes are the first to go.
class App
{
public:
    explicit App(const Options &options);
    ~App();

    /// Opens the window and runs until it closes. A service that is made before this call replaces the app's own.
    int run(double timeScale = 1);

private:
    QString _firstScene;
    Application _application;
    Engine _engine;
    Window _window;
    std::unique_ptr<Services> _services;
    std::unique_ptr<SceneManager> _scenes;
};
