#pragma once

/// Gives T an `instance()`: the object that was constructed last, or null when there is none.
///
/// Controllers find each other this way. So are services found: the app constructs the real one, a test a fake.
template<typename T>
class Published
{
public:
    Published(const Published &) = delete;
    Published &operator=(const Published &) = delete;

    static T *instance() { return static_cast<T *>(_instance); }

protected:
    Published() { _instance = this; }
    ~Published()
    {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline Published *_instance = nullptr;
};
