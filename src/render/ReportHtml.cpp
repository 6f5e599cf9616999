#include "render/ReportHtml.h"

#include "model/util/Strings.h"
#include "platform/Text.h"
#include "platform/Yield.h"
#include "render/ColumnWidths.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace quillory {
namespace {

constexpr QStringView kTableAttributes = u"width=100% border=0 cellpadding=3 cellspacing=0 align=\"center\"";
constexpr QStringView kSortableAttributes = u"class= sortable  id= unique_1 ";
constexpr QStringView kHeadingClass = u"tableheadings";
constexpr QStringView kOddRowClass = u"tablerow";
constexpr QStringView kEvenRowClass = u"alternaterow";

QString Content(const QString& text)
{
    return Globals::ConvertCRtoBR(EscapeHtml(text));
}

QString Attribute(const QString& name, const QString& value)
{
    return u' ' + name + "=\"" + EscapeHtml(value) + u'"';
}

// One <img> with those of its attributes that can run nothing; for any other mark-up, nothing at all.
QString RebuiltImage(const QString& markup)
{
    using Regex = QRegularExpression;
    static const Regex element(R"(\A\s*<img\s((?:"[^"]*"|'[^']*'|[^<>"'])*?)/?>\s*\z)",
                               Regex::CaseInsensitiveOption);
    static const Regex attribute(R"re(([^\s=]+)\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S*)))re");
    static const QStringList plain = {"src",   "alt",    "title",  "width",  "height",
                                      "align", "border", "hspace", "vspace", "class"};

    QString attributes;
    bool hasSource = false;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(element.match(markup).captured(1))) {
        const QString name = match.captured(1).toLower();
        const QString value = match.captured(2).replace("&amp;", "&");
        if (name == u"src" && !IsSafeLinkTarget(value))
            return {};
        hasSource = hasSource || name == u"src";
        if (plain.contains(name))
            attributes += Attribute(name, value);
    }
    return hasSource ? "<img" + attributes + u'>' : QString();
}

QString CheckForLink(const ReportTable& table, int row, int column)
{
    QString text = Content(table.CellText(row, column));
    const QString tag = table.CellTag(row, column);
    if (tag.isEmpty())
        return text;
    if (ContainsNoCase(tag, u"#correct#"))
        return "<span class=\"cor\">" + text + "</span>";
    if (ContainsNoCase(tag, u"#strikethru#"))
        return "<span class=\"inc\">" + text + "</span>";
    if (const qsizetype image = tag.indexOf(u"#image#", 0, Qt::CaseInsensitive); image >= 0)
        return RebuiltImage(tag.first(image)) + text;
    return IsSafeLinkTarget(tag) ? "<a" + Attribute("href", tag) + u'>' + text + "</a>" : text;
}

class TableWriter {
public:
    explicit TableWriter(const ReportTable& table)
        : m_table(table), m_columns(table.VisibleColumns()), m_widths(HtmlColumnWidths(table.ColumnWidths()))
    {
    }

    QString Write(const HtmlTableOptions& options)
    {
        const int first = std::max(options.first, 0);
        const int end =
            options.last < 0 || options.last >= m_table.RowCount() ? m_table.RowCount() : options.last + 1;
        const bool hasTotals = first < end && m_table.TotalsRow(end - 1);

        BeginTable(options.table_is_sortable);
        if (options.headings)
            CreateHeading();
        for (int row = first; row < end - (hasTotals ? 1 : 0); ++row) {
            AddRow(row, row % 2 == 0 ? kOddRowClass : kEvenRowClass, Widths::Without);
            Yield();
        }
        m_html += u"</table>";

        if (hasTotals) {
            BeginTable(false);
            AddRow(end - 1, {}, Widths::With);
            m_html += u"</table>";
        }
        return m_html;
    }

private:
    enum class Widths { Without, With };

    void BeginTable(bool sortable)
    {
        m_html.append(u"<table ").append(sortable ? kSortableAttributes : QStringView());
        m_html.append(kTableAttributes).append(u'>');
    }

    void BeginRow(QStringView styleClass)
    {
        if (styleClass.isEmpty())
            m_html += u"<tr>";
        else
            m_html.append(u"<tr class=\"").append(styleClass).append(u"\">");
    }

    void CreateHeading()
    {
        BeginRow(kHeadingClass);
        for (const int column : m_columns)
            m_html += Cell(Content(m_table.Column(column).heading), Align::Default, m_widths[column]);
        m_html += u"</tr>";
    }

    void AddRow(int row, QStringView styleClass, Widths widths)
    {
        BeginRow(styleClass);
        for (const int column : m_columns) {
            const auto cell = [&] {
                return Cell(CheckForLink(m_table, row, column), m_table.Column(column).alignment,
                            widths == Widths::With ? std::optional(m_widths[column]) : std::nullopt);
            };
            const std::optional<double> number = m_table.CellNumber(row, column);
            if (number && widths == Widths::Without) {
                QString& known = m_numberCells[{column, *number}];
                if (known.isEmpty())
                    known = cell();
                m_html += known;
            } else {
                m_html += cell();
            }
        }
        m_html += u"</tr>";
    }

    static QString Cell(const QString& content, Align alignment, std::optional<int> percent)
    {
        const QStringView align = alignment == Align::Center  ? uR"( align="center")"
                                  : alignment == Align::Right ? uR"( align="right")"
                                                              : u"";
        if (percent)
            return u"<td" % align % u" width=\"" % QString::number(*percent) % u"%\">" % content % u"</td>";
        return u"<td" % align % u'>' % content % u"</td>";
    }

    const ReportTable& m_table;
    const QList<int> m_columns;
    const QList<int> m_widths;
    QString m_html;

    // A column of statistics holds few different values, so the cell of each is written only once.
    QHash<std::pair<int, double>, QString> m_numberCells;
};

} // namespace

QString CreateHTML(const ReportTable& table, const HtmlTableOptions& options)
{
    return TableWriter(table).Write(options);
}

bool IsSafeLinkTarget(const QString& target)
{
    static const QRegularExpression scheme(R"(\A([A-Za-z][A-Za-z0-9+.-]*):)");
    static const QStringList allowed = {"http", "https", "ftp", "mailto", "tel"};

    // Browsers read past blanks and control characters, so those must not hide a scheme.
    QString address = target;
    address.removeIf([](QChar c) { return c <= u' '; });
    const QRegularExpressionMatch match = scheme.match(address);
    return !match.hasMatch() || allowed.contains(match.captured(1), Qt::CaseInsensitive);
}

} // namespace quillory
