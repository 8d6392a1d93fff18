#pragma once

#include <QStringList>

/// Draws words at random, and tries not to repeat one until all have been played.
class WordPicker
{
public:
    /// An empty list leaves the words as they are: a game needs at least one.
    void setWords(QStringList words);
    const QStringList &words() const { return _words; }

    /// Empty only when there are no words.
    QString pick();
    /// Any word, used or not, which does not count as played.
    QString pickAny() const;
    /// Notes a word that another device picked.
    void markUsed(const QString &word);

private:
    QStringList _words;
    QStringList _used;
};
