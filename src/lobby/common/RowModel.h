#pragma once

#include <QAbstractListModel>
#include <QHash>

#include <QtQml/qqmlregistration.h>
#include <functional>

/// A list of objects, each handed to its delegate as `cell`.
///
/// A row that stays keeps its delegate, and with it its picture and a press that is under way.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a controller.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    /// A scene that goes deletes its controllers, and with them their lists, before the views that show them: the rows
    /// that QML has seen outlive their delegates, as a row taken out of the list does.
    ~RowModel() override;

    /// Shows these, by as few removals, moves and insertions as it finds, in time that grows with the rows. It adopts
    /// those without a parent, and deletes those of its own that are no longer listed.
    void setRows(const QList<QObject *> &rows);
    void append(QObject *row) { setRows(_rows + QList{row}); }
    /// Removes a row that shows, or lets go of one withdrawn.
    void remove(QObject *row);
    void clear() { setRows({}); }
    /// Takes a row out of the view but keeps it, for a change that the backend has yet to take.
    void withdraw(QObject *row);
    /// Shows a withdrawn row again where it stood.
    void restore(QObject *row);
    QList<QObject *> withdrawnRows() const { return _withdrawn.keys(); }

    template<typename Cell>
    QList<Cell *> cells() const
    {
        QList<Cell *> cells;
        for (QObject *row : _rows)
            cells.append(static_cast<Cell *>(row));
        return cells;
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

Q_SIGNALS:
    void countChanged();

private:
    /// Shows `rows` by a few removals, moves and insertions. False when that would take too many; `_rows` is then
    /// still a list that the view knows.
    bool _patch(const QList<QObject *> &rows, const std::function<bool(QObject *)> &isGone);
    void _release(QObject *row);
    void _move(int from, int to);

    QList<QObject *> _rows;
    /// The rows withdrawn, each with the place it had; `_held` keeps them meanwhile.
    QHash<QObject *, int> _withdrawn;
    QObject _held;
};
