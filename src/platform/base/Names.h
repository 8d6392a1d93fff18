#pragma once

#include <QString>

/// What a player may call themselves. Others see the name beside their picture, so it must show as what it is.
namespace Names {

/// False for an empty or overlong name, for one with a control, zero-width, ignorable or direction-changing character,
/// a noncharacter, a private or unassigned one or a space other than the plain one, for a pile of marks on one letter
/// or a mark on none, and for one with no letter, digit or symbol. The joiners stay where their script needs them, and
/// a variation selector after an emoji, an ideograph or a Mongolian letter.
bool isFit(const QString &name);

/// The name without the characters that `isFit` refuses wherever they stand. A field takes them out as they are typed,
/// so that none of them turns the rest of the name around while it is being written.
QString withoutHidden(const QString &name);

/// The name as it is kept and shown: composed, so that a letter typed with its accent apart is the same name as one
/// typed whole.
QString composed(const QString &name);

/// True when `after` replaces `before` rather than goes on from it: the edit took away a selection or the whole text,
/// not one character typed or erased. A notice about what was taken out of the old name has nothing to say of the new.
bool replaces(const QString &before, const QString &after);

} // namespace Names
