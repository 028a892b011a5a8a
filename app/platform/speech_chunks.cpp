#include "platform/speech_chunks.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tavrinex {
namespace {

bool endsSentence(QChar character)
{
    return character == u'.' || character == u'!' || character == u'?' || character == u'\u0964' ||
           character == u'\u0965';
}

bool endsClause(QChar character) { return character == u',' || character == u';' || character == u':'; }

bool isLineBreak(QChar character) { return character == u'\n' || character == u'\r'; }

// Where the piece starting at `start` ends: an index after `start`, at most `start + maxLength`.
qsizetype cutAfter(const QString& text, qsizetype start, qsizetype maxLength)
{
    const qsizetype limit = start + maxLength;
    qsizetype sentence = -1;
    qsizetype clause = -1;
    qsizetype blank = -1;
    // A blank right after the limit still marks a cut at the limit.
    for (qsizetype i = start; i <= limit && i < text.size(); ++i) {
        if (!text.at(i).isSpace())
            continue;
        // The blank run from i stays with the earlier piece, as far as it fits.
        qsizetype end = i;
        bool lineBreak = false;
        while (end < text.size() && text.at(end).isSpace()) {
            lineBreak = lineBreak || isLineBreak(text.at(end));
            ++end;
        }
        const qsizetype cut = std::min(end, limit);
        const QChar before = i > start ? text.at(i - 1) : QChar();
        if (lineBreak || endsSentence(before))
            sentence = cut;
        else if (endsClause(before))
            clause = cut;
        else
            blank = cut;
        i = end - 1;
    }
    for (const qsizetype cut : {sentence, clause, blank}) {
        if (cut > start)
            return cut;
    }
    const QString window = text.mid(start, maxLength + 1);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, window);
    graphemes.setPosition(maxLength);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    if (graphemes.position() > 0)
        return start + graphemes.position();
    // A single character longer than a whole piece: cut between code points at least.
    return text.at(limit - 1).isHighSurrogate() && limit - 1 > start ? limit - 1 : limit;
}

}  // namespace

QStringList speechChunks(const QString& text, int maxLength)
{
    QStringList chunks;
    qsizetype start = 0;
    while (text.size() - start > maxLength) {
        const qsizetype end = cutAfter(text, start, maxLength);
        chunks << text.mid(start, end - start);
        start = end;
    }
    chunks << text.mid(start);
    return chunks;
}

}  // namespace tavrinex
