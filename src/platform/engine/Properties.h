#pragma once

#include <QObject>

// Both go at the top of a class, after Q_OBJECT.

/// An object that the scene hands to its controller. A scene that leaves it out fails to load, by name.
#define ZIB_SCENE_OBJECT(Type, name)                                                                                   \
    Q_PROPERTY(Type *name MEMBER name REQUIRED)                                                                        \
public:                                                                                                                \
    Type *name = nullptr;                                                                                              \
                                                                                                                       \
private:

/// A value that QML can bind to, with `name()`, its setter and `nameChanged()`. Any further arguments initialise it.
#define ZIB_PROPERTY(Type, name, setter, ...)                                                                          \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                                  \
public:                                                                                                                \
    Type const &name() const                                                                                           \
    {                                                                                                                  \
        return _##name;                                                                                                \
    }                                                                                                                  \
    void setter(Type const &value)                                                                                     \
    {                                                                                                                  \
        if (_##name == value)                                                                                          \
            return;                                                                                                    \
        _##name = value;                                                                                               \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Type _##name{__VA_ARGS__};
