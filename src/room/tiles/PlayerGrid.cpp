#include "room/tiles/PlayerGrid.h"

#include <vector>

namespace {

/// A place in a grid that is two columns wide.
struct Cell
{
    int row;
    int column;
    int columnSpan = 1;
};

/// By the number of players, then by slot.
const std::vector<std::vector<Cell>> layouts{
    {},
    {{0, 0, 2}},
    {{1, 0, 2}, {0, 0, 2}},
    {{1, 0, 2}, {0, 0}, {0, 1}},
    {{1, 1}, {1, 0}, {0, 1}, {0, 0}},
    {{2, 0, 2}, {0, 0}, {0, 1}, {1, 0}, {1, 1}},
    {{2, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}},
};

} // namespace

QRectF PlayerGrid::slotRect(QSizeF area, int players, int slot)
{
    if (slot < 0 || slot >= players || players >= std::ssize(layouts))
        return {};

    const std::vector<Cell> &layout = layouts[players];
    const int rows = layout.front().row + 1;
    const QSizeF unit(area.width() / 2, area.height() / rows);
    const Cell &cell = layout[slot];
    return {cell.column * unit.width(), cell.row * unit.height(), cell.columnSpan * unit.width(), unit.height()};
}
