/*
 * Hands a request two callbacks that store into one object, so that a test can wait for isDone()
 * and then read either result.
 */
#pragma once

#include "core/net/Delegate.h"

#include <optional>

/// Catches what a request reports.
template<typename T>
struct Outcome : QObject
{
    std::optional<T> value;
    std::optional<QString> error;

    Callback<T> onSuccess()
    {
        return {this, [this](const T &result) { value = result; }};
    }
    Delegate::ErrorDelegate onError()
    {
        return {this, [this](const QString &text) { error = text; }};
    }
    bool isDone() const { return value || error; }
};
