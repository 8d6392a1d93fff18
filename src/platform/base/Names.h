#pragma once

#include <QString>

/// What a player may call themselves. Others see the name beside their picture, so it must show as what it is.
namespace Names {

/// False for an empty or overlong name, for one with a control, zero-width, ignorable or direction-changing character,
/// a noncharacter, a private or unassigned one or a space other than the plain one, for a pile of marks on one letter,
/// and for one that shows nothing at all. The joiners stay where their script needs them, and a variation selector
/// after an emoji or an ideograph.
bool isFit(const QString &name);

/// The name without the characters that `isFit` refuses wherever they stand. A field takes them out as they are typed,
/// so that none of them turns the rest of the name around while it is being written.
QString withoutHidden(const QString &name);

} // namespace Names
