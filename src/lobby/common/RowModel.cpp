#include "lobby/common/RowModel.h"

#include <QJSEngine>
#include <QSet>

namespace {

// Beyond this many separate changes the view is told to start afresh, which costs it only the rows on screen.
constexpr int maxChanges = 64;

/// The runs of consecutive rows that `isIn` picks.
int runsIn(const QList<QObject *> &rows, const std::function<bool(QObject *)> &isIn)
{
    int runs = 0;
    for (int i = 0; i < rows.size(); ++i)
        runs += isIn(rows[i]) && (i == 0 || !isIn(rows[i - 1]));
    return runs;
}

} // namespace

RowModel::~RowModel()
{
    for (QObject *row : std::as_const(_rows))
        _release(row);
}

void RowModel::setRows(const QList<QObject *> &rows)
{
    // Every step takes time in proportion to the rows, so that a list of thousands is never felt.
    const int formerCount = rowCount();
    const QSet<QObject *> wanted(rows.cbegin(), rows.cend());
    const QSet<QObject *> former(_rows.cbegin(), _rows.cend());
    const auto isGone = [&](QObject *row) { return !wanted.contains(row); };
    const auto isNew = [&](QObject *row) { return !former.contains(row); };

    QList<QObject *> gone;
    for (QObject *row : std::as_const(_rows)) {
        if (isGone(row))
            gone.append(row);
    }
    for (QObject *row : rows) {
        if (isNew(row) && !row->parent())
            row->setParent(this);
    }

    if (runsIn(_rows, isGone) + runsIn(rows, isNew) > maxChanges || !_patch(rows, isGone)) {
        beginResetModel();
        _rows = rows;
        endResetModel();
    }
    for (QObject *row : std::as_const(gone))
        _release(row);

    if (rowCount() != formerCount)
        Q_EMIT countChanged();
}

bool RowModel::_patch(const QList<QObject *> &rows, const std::function<bool(QObject *)> &isGone)
{
    for (int last = rowCount() - 1; last >= 0; --last) {
        if (!isGone(_rows[last]))
            continue;
        int first = last;
        while (first > 0 && isGone(_rows[first - 1]))
            --first;
        beginRemoveRows({}, first, last);
        _rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }

    // The rows that stay, in their new order. A friend whose presence changed has moved up or down, alone.
    QList<QObject *> kept;
    const QSet<QObject *> staying(_rows.cbegin(), _rows.cend());
    for (QObject *row : rows) {
        if (staying.contains(row))
            kept.append(row);
    }
    qsizetype budget = 4 * kept.size() + 256;
    int moves = 0;
    for (int i = 0; i < kept.size(); ++i) {
        if (_rows[i] == kept[i])
            continue;
        if (++moves > maxChanges)
            return false;
        const int from = int(_rows.indexOf(kept[i], i));
        int distance = from - i;
        if (from == i + 1) { // One row has sunk: moving it spares moving all those that it passed.
            const int to = int(kept.indexOf(_rows[i], i));
            distance = to - i;
            _move(i, to);
        } else {
            _move(from, i);
        }
        budget -= distance;
        if (budget < 0)
            return false;
    }

    for (int i = 0; i < rows.size(); ++i) {
        if (_rows.value(i) == rows[i])
            continue;
        int end = i + 1;
        while (end < rows.size() && rows[end] != _rows.value(i))
            ++end;
        beginInsertRows({}, i, end - 1);
        _rows.insert(i, end - i, nullptr);
        std::copy(rows.begin() + i, rows.begin() + end, _rows.begin() + i);
        endInsertRows();
        i = end - 1;
    }
    return true;
}

void RowModel::remove(QObject *row)
{
    if (_withdrawn.remove(row)) {
        row->setParent(this);
        _release(row);
        return;
    }
    QList<QObject *> rest = _rows;
    rest.removeOne(row);
    setRows(rest);
}

void RowModel::withdraw(QObject *row)
{
    const qsizetype place = _rows.indexOf(row);
    if (place < 0 || row->parent() != this)
        return;
    _withdrawn.insert(row, int(place));
    row->setParent(&_held);
    QList<QObject *> rest = _rows;
    rest.remove(place);
    setRows(rest);
}

void RowModel::restore(QObject *row)
{
    if (!_withdrawn.contains(row))
        return;
    QList<QObject *> rows = _rows;
    rows.insert(std::min<qsizetype>(_withdrawn.take(row), rows.size()), row);
    row->setParent(nullptr);
    setRows(rows);
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(_rows.value(index.row())) : QVariant();
}

void RowModel::_release(QObject *row)
{
    if (row->parent() != this)
        return;
    // A view lets go of the delegate only at its next layout, and until then that still reads the row.
    // So a row that QML has seen is left to its garbage collector.
    if (qjsEngine(row)) {
        row->setParent(nullptr);
        QJSEngine::setObjectOwnership(row, QJSEngine::JavaScriptOwnership);
    } else {
        row->deleteLater();
    }
}

void RowModel::_move(int from, int to)
{
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    _rows.move(from, to);
    endMoveRows();
}
