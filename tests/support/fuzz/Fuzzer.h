/*
 * Draws indexes, JSON values, JSON objects and damaged bytes from one seeded generator. Each draw
 * moves that generator on, so an extra or reordered call changes everything drawn after it.
 */
#pragma once

#include "platform/base/Json.h"

#include <QRandomGenerator>

/// The same seed always gives the same input. ZIB_FUZZ_ROUNDS makes a run longer, and ZIB_FUZZ_SEED another.
class Fuzzer
{
public:
    explicit Fuzzer(const QStringList &meaningfulTexts)
        : _texts(meaningfulTexts)
    {
    }

    // The variable can only lengthen a run: unset or unreadable it counts as 0, and 50 against a
    // usual 200 still gives 200.
    static int rounds(int usual) { return qMax(usual, qEnvironmentVariableIntValue("ZIB_FUZZ_ROUNDS")); }

    int below(qsizetype limit) { return _random.bounded(int(limit)); }
    bool onceIn(int tries) { return below(tries) == 0; }
    template<typename T>
    const T &pick(const QList<T> &list)
    {
        // The list must not be empty, as there is no index to draw from it.
        return list[below(list.size())];
    }

    Json value()
    {
        static const QList<Json> odd = {Json(), true, false, 0, -1, 1e308, UINT64_MAX, Json::array(), Json::object()};
        switch (below(10)) {
        case 0:
        // One draw in ten nests two more values, 0.2 on average for each value, so the recursion
        // dies out.
        case 1:
            return pick(odd);
        case 2:
            return Json::array({value(), {{"p", value()}}});
        default:
            return pick(_texts);
        }
    }

    Json object(const QStringList &keys)
    {
        Json object = Json::object();
        for (const QString &key : keys) {
            if (below(5) > 0)
                object[key.toStdString()] = value();
        }
        return object;
    }

    QByteArray damage(QByteArray bytes)
    {
        static const QByteArrayList pieces
            = {"\r\n", "\n", "-", ":", " ", "\"", "{", "[", "\\", "%", "\xff", "99999999999"};
        // One to four edits, each putting a piece in place of up to two bytes; the position may be
        // the very end, so empty input grows too.
        for (int i = below(4); i >= 0; --i)
            bytes.replace(below(bytes.size() + 1), below(3), pick(pieces));
        return bytes;
    }

private:
    QRandomGenerator _random{2024U + qEnvironmentVariableIntValue("ZIB_FUZZ_SEED")};
    QStringList _texts;
};
