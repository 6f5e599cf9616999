#include "toolkit/ListboxGlobals.h"

#include "platform/Text.h"
#include "toolkit/ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace quillory::ListboxGlobals {

using Unit = ColumnWidth::Unit;

void SetPercentageWidths(Listbox& list)
{
    const QList<int> widths = list.ActualWidths();
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (int column = 0; total > 0 && column < widths.size(); ++column)
        list.SetColumnWidthExpression(column,
                                      ColumnWidth{100 * widths[column] / total, Unit::Percent}.Text());
    list.SetScrollsSideways(true);
}

void SetRelativeWidths(Listbox& list)
{
    if (list.ColumnCount() == 0)
        return;
    SetPercentageWidths(list);

    const QList<int> widths = list.ActualWidths();
    double narrowest = 9999;
    for (const int width : widths)
        narrowest = width > 0 ? std::min<double>(narrowest, width) : narrowest;
    for (int column = 0; column < widths.size(); ++column) {
        const ColumnWidth share{widths[column] / narrowest, Unit::Share};
        list.SetColumnWidthExpression(column, share.IsHidden() ? "0" : share.Text());
    }
    list.SetScrollsSideways(false);
}

void FitColumnsToText(Listbox& list, const QString& mode)
{
    constexpr int kCellMargin = 5;
    constexpr int kColumnMargin = 10;
    const QFontMetrics metrics = list.fontMetrics();
    const QList<int> widths = list.ActualWidths();

    for (int column = 0; column < widths.size(); ++column) {
        if (widths[column] == 0)
            continue;
        int needed = metrics.horizontalAdvance(list.Heading(column));
        for (int row = 0; row < list.ListCount(); ++row)
            needed = std::max(needed, metrics.horizontalAdvance(list.Cell(row, column)) + kCellMargin);
        list.SetColumnWidthExpression(column, QString::number(needed + kColumnMargin));
    }

    if (EqualsNoCase(mode, u"Percentage"))
        SetPercentageWidths(list);
    else if (EqualsNoCase(mode, u"Relative"))
        SetRelativeWidths(list);
}

} // namespace quillory::ListboxGlobals
