#pragma once

#include <QString>

/// What a player may call themselves. Others see the name beside their picture, so it must show as what it is.
namespace Names {

/// False for an empty or overlong name, for one with a control, zero-width, ignorable or direction-changing character
/// or a noncharacter, and for one that shows nothing at all.
bool isFit(const QString &name);

/// The name without the characters that `isFit` refuses wherever they stand. A field takes them out as they are typed,
/// so that none of them turns the rest of the name around while it is being written.
QString withoutHidden(const QString &name);

} // namespace Names
