#pragma once

#include "core/net/Parser.h"

#include <QList>

#include <algorithm>

/// One record for each element of a JSON list; none when `list` is anything else.
template<class R>
QList<R> recordsFrom(const Json &list)
{
    QList<R> records;
    if (list.is_array()) {
        for (const Json &element : list)
            records.append(R(element));
    }
    return records;
}

/// Sets each field from its key. An absent key resets the field, but leaves a list alone.
struct FieldReader
{
    const Json &obj;

    void operator()(const char *key, QString &field) const { field = Parser::getString(obj, key); }
    void operator()(const char *key, int &field) const { field = Parser::getInt(obj, key); }
    void operator()(const char *key, float &field) const { field = Parser::getFloat(obj, key); }
    void operator()(const char *key, bool &field) const { field = Parser::getBoolean(obj, key); }

    template<class R>
    void operator()(const char *key, QList<R> &field) const
    {
        if (const Json list = Parser::getObject(obj, key); list.is_array())
            field = recordsFrom<R>(list);
    }
};

/// Whether each key that is there holds what its field takes: a record that holds a number for a name is no record.
/// A key that is missing, or null, is left to the record's own rule.
struct FieldChecker
{
    const Json &obj;
    bool &fits;

    void operator()(const char *key, const QString &) const { check(key, Parser::getObject(obj, key).is_string()); }
    void operator()(const char *key, const int &) const { check(key, Parser::getObject(obj, key).is_number()); }
    void operator()(const char *key, const float &) const { check(key, Parser::getObject(obj, key).is_number()); }
    void operator()(const char *key, const bool &) const { check(key, Parser::getObject(obj, key).is_boolean()); }

    template<class R>
    void operator()(const char *key, const QList<R> &) const
    {
        const Json list = Parser::getObject(obj, key);
        check(key, list.is_array() && std::all_of(list.begin(), list.end(), [](const Json &r) { return R::fits(r); }));
    }

private:
    void check(const char *key, bool isOfItsKind) const
    {
        if (!isOfItsKind && !Parser::getObject(obj, key).is_null())
            fits = false;
    }
};

/// Writes each field that is not empty, zero or false, and every list.
struct FieldWriter
{
    Json &dictionary;

    template<class T>
    void operator()(const char *key, const T &field) const
    {
        if (field != T{})
            dictionary[key] = field;
    }

    template<class R>
    void operator()(const char *key, const QList<R> &field) const
    {
        Json &list = dictionary[key] = Json::array();
        for (const R &record : field)
            list.push_back(record.getDictionary());
    }
};

/// Base of the backend's records, which are plain values. A record lists its JSON keys once, in a static
/// `fields(self, field)`, and both directions follow from that list, as does the check of a reply. `idKey` names the
/// key that every record of its kind carries; null for none.
template<class R>
struct Record
{
    /// Does nothing unless `obj` is a JSON object.
    void parse(const Json &obj)
    {
        if (obj.is_object())
            R::fields(static_cast<R &>(*this), FieldReader{obj});
    }

    /// Whether `obj` is such a record as the backend sends: an object with its id, each key of its field's kind.
    static bool fits(const Json &obj)
    {
        bool fits = obj.is_object() && (!R::idKey || !Parser::getString(obj, R::idKey).isEmpty());
        if (const R none; fits)
            R::fields(none, FieldChecker{obj, fits});
        return fits;
    }

    Json getDictionary() const
    {
        Json dictionary = Json::object();
        R::fields(static_cast<const R &>(*this), FieldWriter{dictionary});
        return dictionary;
    }

    QString stringify() const { return toText(static_cast<const R &>(*this).getDictionary()); }
};
