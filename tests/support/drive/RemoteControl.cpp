/*
 * Lets a test steer the app over standard input and output. The notifier wakes _read(), which cuts
 * the input into lines, has _answer() find and run a handler for each, and prints the result.
 * Handlers that have to wait use retry(), which runs the app in nested event loops while the
 * notifier is off.
 */
#include "support/drive/RemoteControl.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <array>
#include <iostream>
#include <unistd.h>

namespace {
bool isQuitting = false;
}

RemoteControl::RemoteControl()
    : _input(STDIN_FILENO, QSocketNotifier::Read)
{
    // There is nothing to control before the loader scene has given way to the next.
    _input.setEnabled(false);
    connect(SceneManager::instance(), &SceneManager::loaded, this, [this](const QString &scene) {
        if (scene.endsWith("Loader"))
            return;
        _input.setEnabled(true);
        // A later scene change must not switch the notifier back on while _read() has it off.
        SceneManager::instance()->disconnect(this);
    });
    connect(&_input, &QSocketNotifier::activated, this, &RemoteControl::_read);
}

void RemoteControl::add(const std::string &key, Handler handler)
{
    _handlers[key] = std::move(handler);
}

Json RemoteControl::failure(const QString &error)
{
    return {{"ok", false}, {"error", error}};
}

void RemoteControl::passFrame()
{
    constexpr int frameEnded = 1;
    QEventLoop loop;
    connect(Engine::instance(), &Engine::frameEnded, &loop, [&loop] { loop.exit(frameEnded); });
    // When the app quits, the loop ends with another code, and retry() stops waiting for frames.
    isQuitting = loop.exec() != frameEnded;
}

Json RemoteControl::retry(const Json &request, double defaultSeconds, const std::function<Json()> &attempt)
{
    // Without the clamp, a negative time could give a deadline that never expires. With 0 there is
    // still one attempt.
    const QDeadlineTimer deadline(qRound64(std::max(0.0, request.value("seconds", defaultSeconds)) * 1000));
    Json answer = attempt();
    while (answer.contains("error") && !deadline.hasExpired() && !isQuitting) {
        passFrame();
        answer = attempt();
    }
    return answer;
}

void RemoteControl::_read()
{
    // A request may run frames, and the next one must wait for its answer.
    _input.setEnabled(false);

    std::array<char, 4096> buffer{};
    const ssize_t size = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (size <= 0) {
        QCoreApplication::exit();
        return;
    }
    // Input comes in pieces of any length: of one and a half lines, the first is answered and the
    // half stays in _pending until its rest arrives.
    _pending.append(buffer.data(), size);
    for (qsizetype end = 0; (end = _pending.indexOf('\n')) >= 0; _pending.remove(0, end + 1))
        std::cout << toUtf8(_answer(_pending.first(end))).toStdString() << std::endl;
    _input.setEnabled(true);
}

Json RemoteControl::_answer(const QByteArray &line)
{
    const Json request = parseJson(line);
    if (!request.is_object() || request.empty())
        return failure("a request is a JSON object");

    const auto keys = request.items();
    const auto key
        = std::find_if(keys.begin(), keys.end(), [this](const auto &item) { return _handlers.contains(item.key()); });
    if (key == keys.end())
        return failure("unknown request");

    try {
        // The handler's fields go over this one, so failure() turns "ok" to false, and a null
        // result leaves a plain {"ok": true}.
        Json answer = {{"ok", true}};
        if (const Json result = _handlers.at(key.key())(request); result.is_object())
            answer.update(result);
        return answer;
    } catch (const Json::exception &error) {
        return failure(error.what());
    }
}
