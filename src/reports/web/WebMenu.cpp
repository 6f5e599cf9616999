#include "reports/web/WebMenu.h"

#include "platform/Text.h"

#include <QStringBuilder>

namespace quillory {
namespace {

constexpr QStringView kFormStart =
    uR"(<form name="form_report" method="post" action="">Select Report: <select )"
    uR"(onChange="window.location.href=this.options[this.selectedIndex].value" name="SelectReport">)"
    u"<!--BEGIN REPORT MENU -->";
constexpr QStringView kFormEnd = u"<!--END REPORT MENU --></select></form>";

} // namespace

void WebMenu::Add(const QString& link, const QString& name)
{
    m_options += "<option value=\"" + EscapeHtml(link) + u'"';
    m_markPlaces << m_options.size();
    m_options += u'>' + EscapeHtml(name) + "</option>";
}

QString WebMenu::Html(qsizetype selected) const
{
    const QStringView options = m_options;
    const qsizetype place = m_markPlaces.value(selected, 0);
    const QStringView mark = place > 0 ? u" selected" : u"";
    return kFormStart % options.first(place) % mark % options.sliced(place) % kFormEnd;
}

} // namespace quillory
