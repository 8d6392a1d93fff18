/*
 * Draws random words and keeps a list of those played, which is emptied once it is as long as the
 * word list.
 */
#include "games/common/stage/WordPicker.h"

#include <QRandomGenerator>

void WordPicker::setWords(QStringList words)
{
    words.removeAll(QString());
    if (!words.isEmpty())
        _words = std::move(words);
}

QString WordPicker::pick()
{
    if (_used.size() >= _words.size())
        _used.clear();

    QString word;
    // There are at most as many tries as words, so a run of unlucky draws still ends, with a
    // repeat.
    for (qsizetype attempt = 0; attempt < _words.size(); ++attempt) {
        if (word = pickAny(); !_used.contains(word))
            break;
    }
    _used.append(word);
    return word;
}

QString WordPicker::pickAny() const
{
    return _words.isEmpty() ? QString() : _words.at(QRandomGenerator::global()->bounded(_words.size()));
}

void WordPicker::markUsed(const QString &word)
{
    if (!_used.contains(word))
        _used.append(word);
}
