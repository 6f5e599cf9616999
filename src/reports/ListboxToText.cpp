#include "reports/ListboxToText.h"

#include "platform/Yield.h"

#include <algorithm>

namespace quillory::ListboxToText {
namespace {

// The headings, then each row.
QList<QStringList> VisibleTexts(const ReportTable& table)
{
    const QList<int> columns = table.VisibleColumns();
    QList<QStringList> lines(table.RowCount() + 1);
    for (const int column : columns)
        lines.first() << table.Column(column).heading;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (const int column : columns)
            lines[row + 1] << table.CellText(row, column);
        Yield();
    }
    return lines;
}

qsizetype CharacterCount(const QString& text)
{
    return std::ranges::count_if(text, [](QChar unit) { return !unit.isLowSurrogate(); });
}

QList<qsizetype> ColumnLengths(const QList<QStringList>& lines)
{
    QList<qsizetype> lengths(lines.first().size());
    for (const QStringList& line : lines) {
        for (qsizetype column = 0; column < line.size(); ++column)
            lengths[column] = std::max(lengths[column], CharacterCount(line[column]));
    }
    return lengths;
}

QString AddSpaces(const QString& text, qsizetype width)
{
    return text + QString(width - CharacterCount(text), u' ');
}

} // namespace

QString ToTabDelimitedText(const ReportTable& table)
{
    QString text;
    for (const QStringList& line : VisibleTexts(table)) {
        for (const QString& field : line)
            text += field + u'\t';
        text += u'\n';
    }
    return text;
}

QString ToSpaceDelimitedText(const ReportTable& table, int extra)
{
    const QList<QStringList> lines = VisibleTexts(table);
    const QList<qsizetype> lengths = ColumnLengths(lines);

    QString text;
    for (const QStringList& line : lines) {
        for (qsizetype column = 0; column < line.size(); ++column)
            text += AddSpaces(line[column], lengths[column] + extra);
        text += u'\n';
    }
    return text;
}

} // namespace quillory::ListboxToText
