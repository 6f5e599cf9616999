#include "render/ColumnWidths.h"

#include "model/lists/ListFieldsClass.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace quillory {
namespace {

constexpr double kHtmlTablePixels = 900;
constexpr double kPercentPerShare = 5;

struct Width {
    enum class Unit { Share, Percent, Pixels };

    Unit unit = Unit::Pixels;
    double amount = 0;
};

using enum Width::Unit;

Width Parse(const QString& text)
{
    const QString number = QString(text).remove(u'*').trimmed();
    if (number.isEmpty())
        return {Share, 1};
    return {text.contains(u'*')   ? Share
            : text.contains(u'%') ? Percent
                                  : Pixels,
            std::max(LeadingNumber(number), 0.0)};
}

int Rounded(double value)
{
    return ToInt(std::round(value));
}

QString HiddenWidth(const QString& stored, Width::Unit shownUnit)
{
    const Width width = Parse(stored);
    if (width.unit == Share && shownUnit == Percent)
        return NumberText(width.amount * kPercentPerShare) + u'%';
    if (width.unit == Percent && shownUnit == Share)
        return NumberText(width.amount / kPercentPerShare) + u'*';
    return stored;
}

// Shares, if any column has one: only then is there room that can be shared.
Width::Unit CommonUnit(const QStringList& widths)
{
    Width::Unit unit = Pixels;
    for (const QString& text : widths) {
        if (const Width width = Parse(text); width.amount > 0)
            unit = std::min(unit, width.unit);
    }
    return unit;
}

} // namespace

bool HasWidth(const QString& width)
{
    return Parse(width).amount > 0;
}

void UpdateColWidths(Database& db, RowId listID, const QStringList& widths)
{
    const QList<ListFieldsClass> fields = LoadListFields(db, listID);
    const Width::Unit shownUnit = CommonUnit(widths);

    Transaction transaction(db);
    for (qsizetype at = 0; at < std::min(fields.size(), widths.size()); ++at) {
        const ListFieldsClass& field = fields[at];
        db.Execute("UPDATE ListFields SET colWidth = ? WHERE ID = ?",
                   field.Show ? widths[at] : HiddenWidth(field.colWidth, shownUnit), field.ID);
    }
    transaction.Commit();
}

QList<int> HtmlColumnWidths(const QStringList& widths)
{
    const auto weight = [](Width width) {
        return width.amount < 1 ? width.amount : std::trunc(width.amount);
    };
    const auto fixedPercent = [](Width width) {
        return width.unit == Percent ? width.amount : width.amount * 100 / kHtmlTablePixels;
    };

    double taken = 0;
    double weights = 0;
    for (const QString& text : widths) {
        if (const Width width = Parse(text); width.unit == Share)
            weights += weight(width);
        else
            taken += std::trunc(fixedPercent(width));
    }

    QList<int> percentages;
    for (const QString& text : widths) {
        const Width width = Parse(text);
        if (width.amount == 0)
            percentages << 0;
        else if (width.unit == Share)
            percentages << std::max(Rounded(weight(width) * (100 - taken) / weights), 1);
        else
            percentages << std::max(Rounded(fixedPercent(width)), 1);
    }
    return percentages;
}

QList<int> PrintedColumnWidths(const QStringList& widths, int tableWidth)
{
    const auto fixedPoints = [&](Width width) {
        return width.unit == Percent ? Rounded(width.amount * tableWidth / 100) : ToInt(width.amount);
    };

    double left = tableWidth;
    double weights = 0;
    for (const QString& text : widths) {
        if (const Width width = Parse(text); width.unit == Share)
            weights += width.amount;
        else
            left -= fixedPoints(width);
    }

    QList<int> points;
    for (const QString& text : widths) {
        const Width width = Parse(text);
        if (width.unit == Share)
            points << (weights > 0 ? Rounded(width.amount * left / weights) : 0);
        else
            points << fixedPoints(width);
    }
    return points;
}

} // namespace quillory
