#include "toolkit/ColumnWidths.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace quillory {

using Unit = ColumnWidth::Unit;

namespace {

constexpr double kWidest = 10'000; // the expressions come from files
constexpr int kNarrowestDrag = 12;

} // namespace

ColumnWidth ColumnWidth::FromText(QStringView expression)
{
    expression = expression.trimmed();
    if (expression.isEmpty() || expression == u"*")
        return {};
    const Unit unit = expression.endsWith(u'*')   ? Unit::Share
                      : expression.endsWith(u'%') ? Unit::Percent
                                                  : Unit::Pixels;
    return {std::clamp(LeadingNumber(expression), 0.0, kWidest), unit};
}

QString ColumnWidth::Text() const
{
    switch (unit) {
    case Unit::Percent:
        return FormatNumber(amount, "0.###") + u'%';
    case Unit::Share:
        return FormatNumber(amount, "0.####") + u'*';
    case Unit::Pixels:
        break;
    }
    return FormatNumber(amount, "0");
}

QList<int> LayOutColumns(const QStringList& expressions, int available, int smallestShare)
{
    available = std::max(available, 0);
    QList<ColumnWidth> widths;
    double left = available;
    double shares = 0;
    for (const QString& expression : expressions) {
        ColumnWidth width = ColumnWidth::FromText(expression);
        if (width.unit == Unit::Percent)
            width = {std::min(width.amount * available / 100, kWidest), Unit::Pixels};
        if (width.unit == Unit::Share)
            shares += width.amount;
        else
            left -= width.amount;
        widths << width;
    }

    // Rounding the edges rather than the widths makes them add up.
    QList<int> pixels;
    double edge = 0;
    for (const ColumnWidth& width : widths) {
        const double start = edge;
        if (width.unit == Unit::Pixels)
            edge += width.amount;
        else if (!width.IsHidden())
            edge += std::max<double>(left * width.amount / shares, smallestShare);
        pixels << (width.IsHidden() ? 0 : std::max(ToInt(std::round(edge) - std::round(start)), 1));
    }
    return pixels;
}

QStringList WithColumnDragged(QStringList expressions, QList<int> actual, int available, int column,
                              int width)
{
    width = std::max(width, kNarrowestDrag);
    QList<int> shares;
    for (int each = 0; each < expressions.size(); ++each) {
        if (ColumnWidth::FromText(expressions[each]).unit == Unit::Share && actual[each] > 0)
            shares << each;
    }

    const qsizetype place = shares.indexOf(column);
    if (place < 0 || shares.size() == 1) {
        const bool percent =
            ColumnWidth::FromText(expressions[column]).unit == Unit::Percent && available > 0;
        const ColumnWidth dragged = percent ? ColumnWidth{100.0 * width / available, Unit::Percent}
                                            : ColumnWidth{double(width), Unit::Pixels};
        expressions[column] = dragged.Text();
        return expressions;
    }
    if (place == shares.size() - 1)
        return expressions; // its right edge is where the shares end

    const int next = shares[place + 1];
    const int gained = std::min(width - actual[column], std::max(actual[next] - kNarrowestDrag, 0));
    actual[column] += gained;
    actual[next] -= gained;

    const int narrowest = actual[std::ranges::min(shares, {}, [&](int each) { return actual[each]; })];
    for (const int each : shares)
        expressions[each] = ColumnWidth{double(actual[each]) / narrowest, Unit::Share}.Text();
    return expressions;
}

} // namespace quillory
