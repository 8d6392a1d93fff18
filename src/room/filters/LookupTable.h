#pragma once

#include <QImage>

#include <optional>

/// A look: what becomes of each colour. make_tables.py makes the textures, and says how they are laid out.
class LookupTable
{
public:
    /// Nothing, unless a look has exactly this name.
    static std::optional<LookupTable> named(const QString &name);

    /// Blends the eight nearest entries. For whole frames there is ColorGrading.
    QRgb map(QRgb colour) const;

private:
    explicit LookupTable(const QImage &texture);

    QImage _texture;
};
