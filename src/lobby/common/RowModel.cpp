#include "lobby/common/RowModel.h"

#include <QJSEngine>
#include <QSet>

void RowModel::setRows(const QList<QObject *> &rows)
{
    const int formerCount = rowCount();
    const QSet<QObject *> wanted(rows.cbegin(), rows.cend());
    for (int i = rowCount() - 1; i >= 0; --i) {
        if (!wanted.contains(_rows[i]))
            _removeAt(i);
    }

    for (int i = 0; i < rows.size(); ++i) {
        if (_rows.value(i) == rows[i])
            continue;
        const int from = int(_rows.indexOf(rows[i], i));
        if (from < 0)
            _insert(i, rows[i]);
        else if (from == i + 1) // One row has sunk: moving it spares moving all those that it passed.
            _move(i, std::min(int(rows.indexOf(_rows[i], i)), rowCount() - 1));
        else
            _move(from, i);
    }

    if (rowCount() != formerCount)
        Q_EMIT countChanged();
}

void RowModel::remove(QObject *row)
{
    QList<QObject *> rest = _rows;
    rest.removeOne(row);
    setRows(rest);
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(_rows.value(index.row())) : QVariant();
}

void RowModel::_removeAt(int index)
{
    beginRemoveRows({}, index, index);
    QObject *row = _rows.takeAt(index);
    endRemoveRows();
    // A view lets go of the delegate only at its next layout, and until then that still reads the row.
    // So a row that QML has seen is left to its garbage collector.
    if (row->parent() != this)
        return;
    if (qjsEngine(row)) {
        row->setParent(nullptr);
        QJSEngine::setObjectOwnership(row, QJSEngine::JavaScriptOwnership);
    } else {
        row->deleteLater();
    }
}

void RowModel::_insert(int index, QObject *row)
{
    if (!row->parent())
        row->setParent(this);
    beginInsertRows({}, index, index);
    _rows.insert(index, row);
    endInsertRows();
}

void RowModel::_move(int from, int to)
{
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    _rows.move(from, to);
    endMoveRows();
}
