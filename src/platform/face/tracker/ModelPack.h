#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The one file that holds MediaPipe's face models end to end. scripts/fetch-models gets it.
class ModelPack
{
public:
    /// Reads the file from that folder and checks its digest, so that nothing after this has to doubt its bytes.
    static std::optional<ModelPack> load(const QString &folder, QString &error);

    QByteArrayView mesh() const { return _slice(0, 2'495'952); }
    QByteArrayView canonicalFace() const { return _slice(3'737'848, 3'757'224); }
    QByteArrayView detector() const { return _slice(3'757'224, 3'986'256); }

private:
    QByteArrayView _slice(qsizetype from, qsizetype to) const { return QByteArrayView(_bytes).sliced(from, to - from); }

    QByteArray _bytes;
};
