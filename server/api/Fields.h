#pragma once

#include "platform/base/Json.h"

#include <QStringList>

/// The keys of each endpoint's body, written once: every key that an endpoint reads, or that the app sends it, with
/// its shape. A body that holds any other key, a key in another shape, or lacks a key that the endpoint can't do
/// without, is refused before the endpoint runs, so nothing is stored or answered as done that was not meant. Every
/// route must have its row: the server does not start while one is missing.
namespace Fields {

enum class Shape {
    Text,
    Flag,
    /// A text, or a whole number, as the sign-up page sends an age.
    TextOrWhole,
    Texts,
    /// A list of objects, each with the fields of `records`.
    Records,
};

struct Field
{
    QString name;
    Shape shape = Shape::Text;
    bool isRequired = false;
    const QList<Field> *records = nullptr;
};

using List = QList<Field>;

const List *ofEndpoint(const QString &path);
QStringList endpoints();

/// What is wrong with the body, in words for the one who sent it; empty when nothing is.
QString faultIn(const List &fields, const Json &body);

} // namespace Fields
