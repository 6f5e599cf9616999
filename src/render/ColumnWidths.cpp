#include "render/ColumnWidths.h"

#include "model/lists/ListFieldsClass.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace quillory {
namespace {

constexpr double kHtmlTablePixels = 900;
constexpr double kPercentPerShare = 5;

using enum ColumnWidth::Unit;

int Rounded(double value)
{
    return ToInt(std::round(value));
}

QString HiddenWidth(const QString& stored, ColumnWidth::Unit shownUnit)
{
    const ColumnWidth width = ColumnWidth::FromText(stored);
    if (width.unit == Share && shownUnit == Percent)
        return ColumnWidth{width.amount * kPercentPerShare, Percent}.Text();
    if (width.unit == Percent && shownUnit == Share)
        return ColumnWidth{width.amount / kPercentPerShare, Share}.Text();
    return stored;
}

QString HiddenWidthInMode(const QString& stored, ColumnWidth::Unit mode)
{
    const ColumnWidth width = ColumnWidth::FromText(stored);
    if (width.unit == mode)
        return stored;
    if (mode == Percent)
        return ColumnWidth{std::trunc(width.amount) * kPercentPerShare, Percent}.Text();
    return ColumnWidth{width.amount / kPercentPerShare, Share}.Text();
}

void StoreWidths(Database& db, RowId listID, const QStringList& widths,
                 const std::function<QString(const QString&)>& hidden)
{
    const QList<ListFieldsClass> fields = LoadListFields(db, listID);
    Transaction transaction(db);
    for (qsizetype at = 0; at < std::min(fields.size(), widths.size()); ++at) {
        const ListFieldsClass& field = fields[at];
        db.Execute("UPDATE ListFields SET colWidth = ? WHERE ID = ?",
                   field.Show ? widths[at] : hidden(field.colWidth), field.ID);
    }
    transaction.Commit();
}

} // namespace

ColumnWidth::Unit CommonUnit(const QStringList& widths)
{
    ColumnWidth::Unit unit = Pixels;
    for (const QString& text : widths) {
        const ColumnWidth width = ColumnWidth::FromText(text);
        if (!width.IsHidden() && unit != Share && width.unit != Pixels)
            unit = width.unit;
    }
    return unit;
}

void UpdateColWidths(Database& db, RowId listID, const QStringList& widths)
{
    const ColumnWidth::Unit shownUnit = CommonUnit(widths);
    StoreWidths(db, listID, widths, [=](const QString& stored) { return HiddenWidth(stored, shownUnit); });
}

void UpdateColWidths(Database& db, RowId listID, const QStringList& widths, ColumnWidth::Unit mode)
{
    StoreWidths(db, listID, widths, [=](const QString& stored) { return HiddenWidthInMode(stored, mode); });
}

QList<int> HtmlColumnWidths(const QStringList& widths)
{
    const auto weight = [](ColumnWidth width) {
        return width.amount < 1 ? width.amount : std::trunc(width.amount);
    };
    const auto fixedPercent = [](ColumnWidth width) {
        return width.unit == Percent ? width.amount : width.amount * 100 / kHtmlTablePixels;
    };

    double taken = 0;
    double weights = 0;
    for (const QString& text : widths) {
        if (const ColumnWidth width = ColumnWidth::FromText(text); width.unit == Share)
            weights += weight(width);
        else
            taken += std::trunc(fixedPercent(width));
    }

    QList<int> percentages;
    for (const QString& text : widths) {
        const ColumnWidth width = ColumnWidth::FromText(text);
        if (width.IsHidden())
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
    const auto fixedPoints = [&](ColumnWidth width) {
        return width.unit == Percent ? Rounded(width.amount * tableWidth / 100) : ToInt(width.amount);
    };

    double left = tableWidth;
    double weights = 0;
    for (const QString& text : widths) {
        if (const ColumnWidth width = ColumnWidth::FromText(text); width.unit == Share)
            weights += width.amount;
        else
            left -= fixedPoints(width);
    }

    QList<int> points;
    for (const QString& text : widths) {
        const ColumnWidth width = ColumnWidth::FromText(text);
        if (width.unit == Share)
            points << (weights > 0 ? Rounded(width.amount * left / weights) : 0);
        else
            points << fixedPoints(width);
    }
    return points;
}

} // namespace quillory
