#pragma once

#include "core/net/Delegate.h"
#include "platform/engine/Component.h"

#include <QDebug>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// Where a list that the backend fills stands, so that its screen tells a failed load from an empty list.
///
/// Every load of such a list goes through `load()`, and only this class sets the phases; one that failed loads again
/// by itself once the backend answers again after it could not be reached.
class LoadState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a list.")

public:
    enum Phase { Loading, Loaded, Failed };
    Q_ENUM(Phase)

private:
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
    Phase phase() const { return _phase; }
    /// Apps that failed together come back at different moments within this, in seconds.
    static constexpr double reloadSpread = 2;

    explicit LoadState(QObject *parent);

    /// What loads the list again: "Try again", and the backend's return.
    void setReload(std::function<void()> reload) { _reload = std::move(reload); }

    /// Makes the list's request through `send`, with the callbacks that it is handed: Loading now, then Loaded once
    /// `onLoaded` has shown the reply, or Failed. A newer load, or `settle()`, drops the reply of the one before.
    template<class T>
    void load(const std::function<void(Callback<T>, Delegate::ErrorDelegate)> &send,
              std::function<void(const T &)> onLoaded)
    {
        _reply = std::make_unique<QObject>();
        setPhase(Loading);
        // What the reply shows may begin the next load, as the player's club begins its first rooms.
        const auto onData = [this, onLoaded, load = ++_loads](const T &data) {
            onLoaded(data);
            if (load == _loads)
                setPhase(Loaded);
        };
        const auto onError = [this](const QString &error) {
            qInfo().noquote() << "[LoadState]" << parent()->metaObject()->className() << "failed:" << error;
            setPhase(Failed);
        };
        send(Callback<T>(_reply.get(), onData), Delegate::ErrorDelegate(_reply.get(), onError));
    }
    /// The list was emptied or filled otherwise: it is loaded, and a load under way is dropped.
    void settle();
    /// The list was emptied until its next load, which it awaits: a load under way is dropped.
    void reset();

    Q_INVOKABLE void retry();

Q_SIGNALS:
    void phaseChanged();

private:
    void setPhase(Phase phase);

    Phase _phase = Loading;
    int _loads = 0;
    std::function<void()> _reload;
    std::unique_ptr<QObject> _reply;
    Component _timer{this};
};
