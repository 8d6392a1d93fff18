#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Published.h"
#include "platform/engine/Task.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <any>
#include <optional>

/// The base of every controller: an object with a part in the frame loop.
///
/// Its timed sequences, delayed calls, listeners and pending replies all end when it is destroyed, or as soon as its
/// scene is unloaded. A component that another one owns takes that one as its parent, and so shares its fate.
class Component : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    explicit Component(QObject *parent = nullptr);
    ~Component() override;

    /// Calls a method once, after a delay in seconds.
    template<typename T, typename Result>
    void invoke(Result (T::*method)(), double delay)
    {
        _schedule(method, _bind(method), delay, std::nullopt);
    }

    /// Calls a method after a delay and then at every interval, in seconds.
    template<typename T, typename Result>
    void invokeRepeating(Result (T::*method)(), double delay, double interval)
    {
        _schedule(method, _bind(method), delay, interval);
    }

    /// A delayed call that needs arguments, or is too small for a method.
    void after(double delay, std::function<void()> function);

    template<typename T, typename Result>
    void cancelInvoke(Result (T::*method)())
    {
        _cancel(_is(method));
    }

    template<typename T, typename Result>
    bool isInvoking(Result (T::*method)()) const
    {
        return _isPending(_is(method));
    }

    /// Cancels all delayed and repeating calls of this component.
    void cancelInvoke();
    /// Stops the timed sequences of this component.
    void stopTasks();

    /// Its scene has been unloaded, and it only waits to be deleted.
    bool isRetired() const { return _phase == Phase::Retired; }

protected:
    /// Called once, when the whole scene exists and every instance() is published; in the order of declaration.
    virtual void start() {}
    /// Called every frame after start(), before that frame's delayed calls and sequences.
    virtual void update() {}
    /// Called when the scene is unloaded, while all of its objects still exist.
    virtual void onDestroy() {}

    void classBegin() override;
    void componentComplete() override;

private:
    friend class Engine;
    friend class SceneManager;

    enum class Phase { Loading, Loaded, Started, Retired };
    using Filter = std::function<bool(const std::any &method)>;

    template<typename T, typename Result>
    std::function<void()> _bind(Result (T::*method)())
    {
        return [self = static_cast<T *>(this), method] { (self->*method)(); };
    }

    template<typename Method>
    static Filter _is(Method method)
    {
        return [method](const std::any &other) {
            const auto *candidate = std::any_cast<Method>(&other);
            return candidate && *candidate == method;
        };
    }

    void _schedule(std::any method, std::function<void()> function, double delay, std::optional<double> interval);
    void _cancel(const Filter &filter);
    bool _isPending(const Filter &filter) const;
    void _retire();

    Phase _phase = Phase::Loaded;
};
